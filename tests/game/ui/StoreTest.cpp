// Purchases through the real purchase buttons and panels, and their delivery across starts:
// each product's grant, the offers' choices, failures, and exactly-once delivery when the
// game dies or a completion comes twice.
#include <functional>
#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/PurchaseDelivery.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "game/ui/store/StorePanelKit.h"
#include "game/ui/store/StoreSheet.h"
#include "game/ui/store/ValueGemPanel.h"
#include "game/ui/store/ValueGemsPaidUser.h"
#include "platform/DataFile.h"
#include "tests/game/ui/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace store_test {
namespace {

constexpr const char* kPrefix = "com.orvonix.sproutwar.";

// What a record holds that purchases change.
struct Holdings {
    // The order counts, because the grant cases fill it by position: {40, 10, 5, 8, 8, 0, 4, 0} is
    // 40 gems, 10 angry, 5 fastGen, 8 doubleRich, 8 autoMerge, no slowDown, 4 of value and a last
    // type of 0.
    int gem, angry, fastGen, doubleRich, autoMerge, slowDown;
    float totalInApp;
    int lastIAPType;

    static Holdings Of(const GameData& r) {
        return {r.Gem,           r.BoostAngry, r.BoostFastGen, r.BoostDoubleRich, r.BoostAutoMerge,
                r.BoostSlowDown, r.TotalInApp, r.LastIAPType};
    }
};

// The button lives on the current run's canvas, so a pointer from before Restart or StartFresh
// must not be used afterwards.
IAPBtn* PlaceButton(const std::string& productId) {
    return store_kit::AddIAPButton(*StoreRun::Ui().Canvas, "TestBuy", productId, {0.0f, 0.0f},
                                   {3.0f, 1.0f});
}

// Presses the button and answers the sheet that opens with Buy.
void BuyWith(StoreRun& run, IAPBtn& button) {
    button.OnPress();
    // A failed ASSERT leaves only this helper, so the test itself goes on without a purchase and
    // its own checks fail too.
    ASSERT_EQ(StoreRun::Store().SheetProductId(), button.productId);
    run.Step();
    // The purchase is completed inside this call: tests read the record right after BuyWith
    // without another step.
    StoreRun::Store().Confirm();
}

// Some products hand over their contents through a reward panel that has to be claimed; with none
// open this does nothing, so it can follow a purchase of any product.
void ClaimOpenReward() {
    RewardPanel* reward = StoreRun::Ui().Rewards.Reward;
    if (reward && reward->IsOpen) reward->OnClaim();
}

struct GrantCase {
    const char* product;
    Holdings added;  // gems and charges added, value added; lastIAPType -1: unchanged
    std::function<bool(const GameData&)> flags;
};

TEST_F(StoreTest, EachProductGrantsItsContentsThroughItsButton) {
    const auto none = [](const GameData&) { return true; };
    // The last number is the LastIAPType expected afterwards, not a difference: gem6 leaves 6, a
    // combo 0, and -1 means the 4 set before the purchase stays.
    const std::vector<GrantCase> cases = {
        {"gem1", {60, 0, 0, 0, 0, 0, 1, 1}, none},
        {"gem6", {5700, 0, 0, 0, 0, 0, 100, 6}, none},
        {"combo2", {40, 10, 5, 8, 8, 0, 4, 0}, none},
        {"christmas3", {3510, 5, 2, 0, 3, 5, 20, 0}, [](auto& r) { return r.XmasPack3; }},
        {"starterboost",
         {40, 15, 8, 10, 10, 0, 4, 0},
         [](auto& r) {
             return r.BoughtStarterBoost && r.BoughtStaterBoostStage == 3 && r.PermRemoveAds;
         }},
        {"removead", {0, 0, 0, 0, 0, 0, 0, 0}, [](auto& r) { return r.PermRemoveAds; }},
        {"boosterparty3",
         {440, 15, 0, 0, 0, 0, 0, -1},
         [](auto& r) { return r.BoosterPartyCount == 3; }},
        {"gemstorm4", {1920, 0, 0, 0, 0, 0, 0, -1}, none},
        {"goldenseed", {0, 0, 0, 0, 0, 0, 0, -1}, [](auto& r) { return r.BoughtGoldenSeedPack; }},
        {"superluckyspin", {0, 0, 0, 0, 0, 0, 0, -1}, none},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.product);
        // The seasonal packs' flags last only through the season.
        StartFresh(c.product == std::string("christmas3") ? "2024-12-20T10:00:00"
                                                          : "2024-05-01T10:00:00");
        Record().CurrentStage = 3;
        // No row expects a written value of 4, so a purchase that should leave the type alone can
        // be told from one that sets 0, 1 or 6.
        Record().LastIAPType = 4;
        const Holdings before = Holdings::Of(Record());
        BuyWith(Run(), *PlaceButton(kPrefix + std::string(c.product)));
        ClaimOpenReward();
        Run().Seconds(1.5);
        const Holdings after = Holdings::Of(Record());
        EXPECT_EQ(after.gem - before.gem, c.added.gem);
        EXPECT_EQ(after.angry - before.angry, c.added.angry);
        EXPECT_EQ(after.fastGen - before.fastGen, c.added.fastGen);
        EXPECT_EQ(after.doubleRich - before.doubleRich, c.added.doubleRich);
        EXPECT_EQ(after.autoMerge - before.autoMerge, c.added.autoMerge);
        EXPECT_EQ(after.slowDown - before.slowDown, c.added.slowDown);
        EXPECT_FLOAT_EQ(after.totalInApp - before.totalInApp, c.added.totalInApp);
        EXPECT_EQ(after.lastIAPType, c.added.lastIAPType < 0 ? 4 : c.added.lastIAPType);
        EXPECT_TRUE(c.flags(Record()));
        // Each product has a new data folder, so its purchase is the only entry. The grant is
        // noted twice, in the ledger and in the record; the replay tests below depend on having
        // both.
        ASSERT_EQ(Store().Ledger().Entries().size(), 1u);
        EXPECT_TRUE(Store().Ledger().Entries()[0].granted);
        EXPECT_EQ(Dm().PurchaseGranted(Store().Ledger().Entries()[0].transactionId), true);
    }
}

TEST_F(StoreTest, TheSheetShowsTheProductAndItsPriceAndTheGemShopSellsThroughIt) {
    Ui().ShopPanel->OnOpen();
    eng::Node* button = Ui().ShopPanel->node()->Find("Board/Offers/GemPacks/GemPack1/BtnGemPack1");
    ASSERT_NE(button, nullptr);
    auto* pack = button->GetComponent<IAPBtn>();
    EXPECT_EQ(pack->priceText->text, "$0.99");
    pack->OnPress();
    Run().Step();
    StoreSheet& sheet = *Ui().Store.Sheet;
    EXPECT_TRUE(sheet.Sheet->ActiveSelf());
    EXPECT_EQ(sheet.TxtProduct->text, "60 gems");
    EXPECT_EQ(sheet.TxtPrice->text, "$0.99");

    const int gems = Record().Gem;
    Store().Cancel();
    Run().Step();
    EXPECT_FALSE(sheet.Sheet->ActiveSelf());
    EXPECT_EQ(Record().Gem, gems);
    // A cancelled sheet leaves nothing in the ledger, so there is nothing to hand out at the next
    // start.
    EXPECT_TRUE(Store().Ledger().Entries().empty());

    BuyWith(Run(), *pack);
    EXPECT_EQ(Record().Gem, gems + 60);
    EXPECT_EQ(Record().LastIAPType, 1);
}

TEST_F(StoreTest, GemThreeTwiceThenThePaidOfferSellsGemFourWithItsBonus) {
    BuyWith(Run(), *PlaceButton(purchase_grant::GemPackId(3)));
    BuyWith(Run(), *PlaceButton(purchase_grant::GemPackId(3)));
    EXPECT_FLOAT_EQ(Record().TotalInApp, 20.0f);
    EXPECT_EQ(Record().LastIAPType, 3);

    ValueGemsPaidUser& offer = *Ui().Store.ValueGemsPaid;
    offer.OnOpen();
    // The offer sells the pack after the last one: 3 + 1 = 4, with a bonus of a tenth, 960 / 10 =
    // 96, so the purchase adds 1056 gems.
    EXPECT_EQ(offer.Btn->productId, purchase_grant::GemPackId(4));
    EXPECT_EQ(offer.TxtGem->text, "960");
    EXPECT_EQ(offer.GemBonus, 96);
    const int gems = Record().Gem;
    BuyWith(Run(), *offer.Btn);
    EXPECT_EQ(Record().Gem, gems + 960 + 96);
    EXPECT_FALSE(offer.IsOpen);
}

TEST_F(StoreTest, AComboAfterAGemPackResetsTheLastPackSoThePaidOfferSellsGemOne) {
    BuyWith(Run(), *PlaceButton(purchase_grant::GemPackId(2)));
    BuyWith(Run(), *PlaceButton(std::string(purchase_grant::kComboPrefix) + "1"));
    // A combo puts the type back to 0, so the offer starts over at 0 + 1 = gem1; without the
    // reset, the gem2 bought before it would lead to gem3.
    EXPECT_EQ(Record().LastIAPType, 0);
    ValueGemsPaidUser& offer = *Ui().Store.ValueGemsPaid;
    offer.OnOpen();
    EXPECT_EQ(offer.Btn->productId, purchase_grant::GemPackId(1));
    // The label shows what the pack gives, and the bonus is a tenth of it.
    EXPECT_EQ(offer.TxtGem->text, "60");
    EXPECT_EQ(offer.GemBonus, 6);
}

TEST_F(StoreTest, TheGemOfferGrowsWithThePacksBoughtFromIt) {
    struct Case {
        int bought;
        int first, second;
        const char *firstGems, *secondGems, *save;
    };
    for (const Case& c :
         {Case{0, 1, 2, "60", "180", "Save\n80%"}, Case{2, 3, 4, "420", "960", "Save\n30%"},
          Case{7, 5, 6, "2550", "5700", "Save\n30%"}}) {
        SCOPED_TRACE(c.bought);
        Record().ValueGemPackBought = c.bought;
        ValueGemPanel& offer = *Ui().Store.ValueGem;
        UIController::OpenGemOffer();
        ASSERT_TRUE(offer.IsOpen);
        EXPECT_EQ(offer.Btn1->productId, purchase_grant::GemPackId(c.first));
        EXPECT_EQ(offer.Btn2->productId, purchase_grant::GemPackId(c.second));
        EXPECT_EQ(offer.TxtGem1->text, c.firstGems);
        EXPECT_EQ(offer.TxtGem2->text, c.secondGems);
        EXPECT_EQ(offer.TxtSave->text, c.save);
        offer.OnClose();
        Run().Seconds(0.5);
    }
    // The count is still 7 from the last row, so Btn2 sells gem6: 5700 gems without a bonus, and
    // the count goes to 8.
    UIController::OpenGemOffer();
    const int gems = Record().Gem;
    BuyWith(Run(), *Ui().Store.ValueGem->Btn2);
    EXPECT_EQ(Record().ValueGemPackBought, 8);
    EXPECT_EQ(Record().Gem, gems + 5700);
}

TEST_F(StoreTest, TheStarterBoostOnSaleCountsThreePointsElseFour) {
    for (bool sale : {true, false}) {
        SCOPED_TRACE(sale);
        // TotalInApp is compared as a whole, not as a difference, so each round needs a new player
        // whose total starts at zero.
        StartFresh();
        Record().SaleStarterBoost = sale;
        BuyWith(Run(), *PlaceButton(purchase_grant::kStarterBoost));
        EXPECT_FLOAT_EQ(Record().TotalInApp, sale ? 3.0f : 4.0f);
    }
}

TEST_F(StoreTest, FailedCancelledAndOfflinePurchasesGrantNothing) {
    const int gems = Record().Gem;
    IAPBtn& button = *PlaceButton(purchase_grant::GemPackId(1));
    for (const char* setting :
         {plat::SimulatedStore::kFailNextSetting, plat::SimulatedStore::kCancelNextSetting}) {
        SCOPED_TRACE(setting);
        // Armed through the run's own settings, for one purchase. The key is gone once that
        // purchase is over, so the second round meets only its own setting.
        Run().settings.SetInt(setting, 1);
        BuyWith(Run(), button);
        EXPECT_FALSE(Run().settings.Has(setting));  // it was for the next purchase only
        EXPECT_FALSE(Store().SheetProductId());
    }
    Run().reachability.SetNetworkAvailable(false);
    Ui().Store.RemoveAds->OnOpen();
    // Pressed directly because BuyWith expects a sheet, and offline none may open; the panel
    // closes and a notice appears instead.
    Ui().Store.RemoveAds->Handler->BtnBuy->OnPress();
    EXPECT_FALSE(Store().SheetProductId());
    EXPECT_EQ(Run().Notice(), "You must connect to internet to purchase!");
    EXPECT_FALSE(Ui().Store.RemoveAds->IsOpen);

    EXPECT_EQ(Record().Gem, gems);
    EXPECT_FALSE(Record().PermRemoveAds);
    EXPECT_TRUE(Store().Ledger().Entries().empty());
}

TEST_F(StoreTest, APendingPurchaseIsDeliveredOnceAtTheNextStart) {
    Run().settings.SetInt(plat::SimulatedStore::kPendingNextSetting, 1);
    const int gems = Record().Gem;
    BuyWith(Run(), *PlaceButton(purchase_grant::BoosterPartyId(2)));
    EXPECT_EQ(Record().Gem, gems);
    EXPECT_EQ(Store().PendingProductIds(),
              std::vector<std::string>{purchase_grant::BoosterPartyId(2)});

    Restart();
    EXPECT_TRUE(Store().PendingProductIds().empty());
    Run().Seconds(1.5);
    EXPECT_EQ(Record().BoosterPartyCount, 2);
    // The party count comes with the delivery, but the gems are checked only after the reward
    // panel is claimed.
    ClaimOpenReward();
    EXPECT_EQ(Record().Gem, gems + 190);
    EXPECT_EQ(Record().BoostAngry, 10);

    // The claim must have been saved by now: the gems survive this start, and no reward panel is
    // opened again.
    Restart();
    Run().Seconds(1.5);
    EXPECT_EQ(Record().Gem, gems + 190);
    EXPECT_FALSE(Ui().Rewards.Reward->IsOpen);
}

// The store wrote the purchase down and the game died before granting it: the next start
// grants it, and the one after grants nothing more.
TEST_F(StoreTest, AGameKilledBetweenCompletionAndGrantGrantsAtTheNextStartOnce) {
    const int gems = Record().Gem;
    // Writes the purchase straight into the ledger, past the button and the delivery, as it would
    // stand after a kill between the two.
    ASSERT_EQ(Store().Ledger().Add({"t-1", purchase_grant::GemPackId(4), true, false}),
              plat::PurchaseLedger::AddResult::Added);
    Restart();
    Run().Seconds(1.5);
    EXPECT_EQ(Record().Gem, gems + 960);
    EXPECT_TRUE(Store().IsGranted("t-1"));
    Restart();
    Run().Seconds(1.5);
    EXPECT_EQ(Record().Gem, gems + 960);
}

// The record holds the grant but the game died before the ledger noted it: the purchase is
// handed out again at the next start and grants nothing, and a completion that comes twice
// grants once.
TEST_F(StoreTest, AReplayedTransactionGrantsNothing) {
    const int gems = Record().Gem;
    ASSERT_EQ(Store().Ledger().Add({"t-2", purchase_grant::GemPackId(2), true, false}),
              plat::PurchaseLedger::AddResult::Added);
    // Only the note goes into the record, with no gems, so an unchanged count afterwards shows
    // that the replay was recognised by its transaction id.
    Dm().NotePurchaseGranted("t-2");
    Dm().Save(false);
    // The record has to be on disk before the restart, which loads it again; without the note
    // there the purchase would be granted.
    DataManager::WaitForSaves();
    Restart();
    Run().Seconds(1.5);
    EXPECT_EQ(Record().Gem, gems);
    // Nothing is added, but the ledger is brought level with the record, so the purchase is not
    // handed out again at later starts.
    EXPECT_TRUE(Store().IsGranted("t-2"));

    const plat::StorePurchase purchase{"t-3", purchase_grant::GemPackId(1)};
    ASSERT_EQ(Store().Ledger().Add({purchase.transactionId, purchase.productId, true, false}),
              plat::PurchaseLedger::AddResult::Added);
    EXPECT_TRUE(purchase_delivery::Deliver(purchase));
    EXPECT_FALSE(purchase_delivery::Deliver(purchase));
    EXPECT_EQ(Record().Gem, gems + 60);
}

TEST_F(StoreTest, ADamagedLedgerIsKeptAsideAndTheGameStarts) {
    // The run is ended first so that a live ledger does not meet the changed file, and folder_ is
    // kept, since StartFresh would move to a new one.
    run_.reset();
    ASSERT_TRUE(plat::WriteFileAtomic(LedgerFile(), "{\"purchases\": [ {\"product\": 7"));
    // Must exist before the run starts, because the ledger is read and the message logged during
    // the start.
    test_support::LogCapture log;
    run_.emplace(Folder());
    EXPECT_TRUE(Dm().DataLoaded);
    std::filesystem::path aside = LedgerFile();
    aside += ".bad";
    EXPECT_EQ(plat::ReadFileBytes(aside), "{\"purchases\": [ {\"product\": 7");
    EXPECT_TRUE(log.Contains("kept as purchases.json.bad"));

    // The game goes on without the damaged ledger, and the next purchase writes a new file under
    // the usual name.
    const int gems = Record().Gem;
    BuyWith(Run(), *PlaceButton(purchase_grant::GemPackId(1)));
    EXPECT_EQ(Record().Gem, gems + 60);
    EXPECT_TRUE(std::filesystem::exists(LedgerFile()));
}

TEST_F(StoreTest, AnUnknownProductInTheLedgerIsLoggedAndNeverGranted) {
    const int gems = Record().Gem;
    ASSERT_EQ(Store().Ledger().Add({"t-4", std::string(kPrefix) + "gem99", true, false}),
              plat::PurchaseLedger::AddResult::Added);
    Restart();
    // Captured only from after the restart, so the message has to come from the delivery in the
    // steps that follow, not from loading the scene.
    test_support::LogCapture log;
    Run().Seconds(1.5);
    EXPECT_EQ(Record().Gem, gems);
    EXPECT_TRUE(log.Contains("unknown product \"com.orvonix.sproutwar.gem99\""));
    EXPECT_FALSE(Store().IsGranted("t-4"));
}

}  // namespace
}  // namespace store_test
