// The simulated store on its own: its catalogue file, its ledger on disk and the answers a
// purchase can get.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Settings.h"
#include "platform/SimulatedStore.h"
#include "tests/support/TempFolder.h"

namespace {

using plat::PurchaseFailure;

constexpr const char* kCatalogue = R"({"products": [
  {"id": "p.gem1", "type": "consumable", "price": "$0.99", "titles": {"en": "60 gems", "vn": "60 kim cương"}},
  {"id": "p.noads", "type": "non_consumable", "price": "$2.99"},
  {"id": "p.gem1", "type": "consumable", "price": "$9.99"},
  {"id": "p.free", "type": "consumable"},
  {"id": "p.odd", "type": "subscription", "price": "$1.00"},
  7
]})";

TEST(StoreCatalogueTest, KeepsTheUsableProductsAndTheFirstOfARepeatedId) {
    std::optional<plat::StoreCatalogue> catalogue = plat::StoreCatalogue::Parse(kCatalogue);
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->Products().size(), 2u);
    const plat::StoreProduct* gems = catalogue->Find("p.gem1");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->price, "$0.99");
    EXPECT_EQ(gems->Title("vn"), "60 kim cương");
    EXPECT_EQ(gems->Title("de"), "60 gems");
    EXPECT_EQ(catalogue->Find("p.noads")->Title("vn"), "p.noads");
    EXPECT_EQ(catalogue->Find("p.noads")->type, plat::ProductType::NonConsumable);
    for (const char* bad : {"", "[]", "{\"products\": 3}", "{\"products\": [}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(plat::StoreCatalogue::Parse(bad));
    }
}

class SimulatedStoreTest : public testing::Test {
  protected:
    plat::SimulatedStore MakeStore() {
        return plat::SimulatedStore(*plat::StoreCatalogue::Parse(kCatalogue), folder_.Path(),
                                    &settings_);
    }
    // Starts a purchase of `product`, answers the sheet and says what came of it.
    struct Outcome {
        std::optional<plat::StorePurchase> completed;
        std::optional<PurchaseFailure> failed;
    };
    static Outcome Buy(plat::SimulatedStore& store, const std::string& product, bool confirm) {
        Outcome outcome;
        store.StartPurchase(
            product, [&outcome](const plat::StorePurchase& p) { outcome.completed = p; },
            [&outcome](const std::string&, PurchaseFailure f) { outcome.failed = f; });
        if (store.SheetProductId()) confirm ? store.Confirm() : store.Cancel();
        return outcome;
    }

    test_support::TempFolder folder_;
    plat::Settings settings_{folder_.Path() / "settings.json"};
};

TEST_F(SimulatedStoreTest, EachAnswerAndSimulatedOutcome) {
    struct Case {
        const char* setting;  // nullptr: none
        bool confirm;
        std::optional<PurchaseFailure> failure;  // nullopt: completed
        size_t ledgerEntries;
    };
    const std::vector<Case> cases = {
        {nullptr, true, std::nullopt, 1},
        {nullptr, false, PurchaseFailure::Cancelled, 0},
        {plat::SimulatedStore::kFailNextSetting, true, PurchaseFailure::Failed, 0},
        {plat::SimulatedStore::kCancelNextSetting, true, PurchaseFailure::Cancelled, 0},
        {plat::SimulatedStore::kPendingNextSetting, true, PurchaseFailure::Pending, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "none");
        std::filesystem::remove(folder_.Path() / plat::PurchaseLedger::kFileName);
        if (c.setting) settings_.SetInt(c.setting, 1);
        plat::SimulatedStore store = MakeStore();
        const Outcome outcome = Buy(store, "p.gem1", c.confirm);
        EXPECT_EQ(outcome.failed, c.failure);
        EXPECT_EQ(outcome.completed.has_value(), !c.failure.has_value());
        EXPECT_FALSE(store.SheetProductId());
        EXPECT_EQ(store.Ledger().Entries().size(), c.ledgerEntries);
        if (c.setting) {
            EXPECT_FALSE(settings_.Has(c.setting));
        }
    }
}

TEST_F(SimulatedStoreTest, RefusesAnUnknownProductAndASecondSheet) {
    plat::SimulatedStore store = MakeStore();
    EXPECT_EQ(Buy(store, "p.none", true).failed, PurchaseFailure::Unavailable);
    store.StartPurchase("p.gem1", nullptr, nullptr);
    std::optional<PurchaseFailure> second;
    store.StartPurchase("p.noads", nullptr,
                        [&second](const std::string&, PurchaseFailure f) { second = f; });
    EXPECT_EQ(second, PurchaseFailure::Unavailable);
    EXPECT_EQ(store.SheetProductId(), "p.gem1");
}

TEST_F(SimulatedStoreTest, OwedPurchasesAreHandedOutEveryStartUntilFinished) {
    settings_.SetInt(plat::SimulatedStore::kPendingNextSetting, 1);
    {
        plat::SimulatedStore store = MakeStore();
        Buy(store, "p.gem1", true);
        Buy(store, "p.noads", true);
        EXPECT_EQ(store.PendingProductIds(), std::vector<std::string>{"p.gem1"});
    }
    std::string first;
    {
        plat::SimulatedStore store = MakeStore();
        const std::vector<plat::StorePurchase> owed = store.TakeUndelivered();
        ASSERT_EQ(owed.size(), 2u);
        EXPECT_EQ(owed[0].productId, "p.gem1");
        EXPECT_EQ(owed[1].productId, "p.noads");
        EXPECT_NE(owed[0].transactionId, owed[1].transactionId);
        EXPECT_TRUE(store.PendingProductIds().empty());
        first = owed[0].transactionId;
        store.FinishTransaction(first);
    }
    plat::SimulatedStore store = MakeStore();
    const std::vector<plat::StorePurchase> owed = store.TakeUndelivered();
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].productId, "p.noads");
    EXPECT_TRUE(store.IsGranted(first));
}

TEST_F(SimulatedStoreTest, ADamagedLedgerIsKeptAsideAndAReplayedIdIsRefused) {
    const std::filesystem::path ledger = folder_.Path() / plat::PurchaseLedger::kFileName;
    for (const char* damage : {"not json", R"({"purchases": [{"transaction": "t"}]})", "[]"}) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(plat::WriteFileAtomic(ledger, damage));
        plat::PurchaseLedger read(ledger);
        EXPECT_TRUE(read.Entries().empty());
        EXPECT_EQ(plat::ReadFileBytes(folder_.Path() / "purchases.json.bad"), damage);
        EXPECT_FALSE(std::filesystem::exists(ledger));
    }
    plat::PurchaseLedger fresh(ledger);
    const plat::LedgerEntry entry{"t-1", "p.gem1", true, false};
    EXPECT_EQ(fresh.Add(entry), plat::PurchaseLedger::AddResult::Added);
    EXPECT_EQ(fresh.Add(entry), plat::PurchaseLedger::AddResult::Known);
    EXPECT_TRUE(fresh.MarkGranted("t-1"));
    EXPECT_FALSE(fresh.MarkGranted("t-9"));
    const plat::PurchaseLedger again(ledger);
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_TRUE(again.Entries()[0].granted);
}

}  // namespace
