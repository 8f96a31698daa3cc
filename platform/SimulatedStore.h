#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PurchaseLedger.h"
#include "platform/StoreCatalogue.h"

namespace plat {

class Settings;

// A purchase the store has been paid for, to be delivered by the game.
struct StorePurchase {
    std::string transactionId;
    std::string productId;
};

// Why a purchase did not complete. Pending: the store took it but settles it later; it is
// delivered at a later start.
enum class PurchaseFailure { Cancelled, Failed, Pending, Unavailable };
const char* PurchaseFailureName(PurchaseFailure failure);

// The store of this build: a stand-in that takes no money and says so. A purchase opens the
// store's own confirmation sheet (which the game draws from SheetProductId), and the answer
// completes it, fails it or cancels it. Settings make the next purchase fail, be cancelled
// or stay pending until the next start, for tests and scripted runs; each is used once.
// Every purchase is written to the purchase ledger before anyone hears of it, and a completed
// purchase counts as delivered only once the game reports its grant (FinishTransaction): the
// purchases still owed are handed out again at every start until then. Main-loop use only.
class SimulatedStore {
  public:
    static constexpr const char* kCatalogueFile = "store_catalogue.json";
    // Settings keys: a non-zero number makes the next confirmed purchase fail, be cancelled
    // or stay pending; the key is removed once used.
    static constexpr const char* kFailNextSetting = "store_simulated_fail";
    static constexpr const char* kCancelNextSetting = "store_simulated_cancel";
    static constexpr const char* kPendingNextSetting = "store_simulated_pending";

    using CompleteHandler = std::function<void(const StorePurchase&)>;
    using FailHandler = std::function<void(const std::string& productId, PurchaseFailure)>;

    // `settings` may be null (no simulated outcomes).
    SimulatedStore(StoreCatalogue catalogue, const std::filesystem::path& dataFolder,
                   Settings* settings);

    const StoreCatalogue& Catalogue() const { return catalogue_; }
    PurchaseLedger& Ledger() { return ledger_; }
    const PurchaseLedger& Ledger() const { return ledger_; }

    // Opens the sheet for `productId`. Refused (onFail with Unavailable, logged) for a product
    // the catalogue does not sell or while another sheet waits for its answer.
    void StartPurchase(const std::string& productId, CompleteHandler onComplete,
                       FailHandler onFail);
    // The product of the sheet waiting for an answer, if any.
    const std::optional<std::string>& SheetProductId() const { return sheetProduct_; }
    // The sheet's two answers; nothing while no sheet is open.
    void Confirm();
    void Cancel();

    // At start-up: completes the purchases an earlier run left pending and returns every
    // completed purchase whose grant has not been reported, in the order they were bought.
    std::vector<StorePurchase> TakeUndelivered();
    bool IsGranted(const std::string& transactionId) const;
    // The game has delivered this purchase; it is not handed out again.
    void FinishTransaction(const std::string& transactionId);
    // Products of the purchases that wait for a later start.
    std::vector<std::string> PendingProductIds() const;

  private:
    std::optional<PurchaseFailure> TakeSimulatedOutcome();
    bool TakeSetting(const char* key);
    std::string NewTransactionId();
    void EndSheet(std::optional<PurchaseFailure> outcome);

    StoreCatalogue catalogue_;
    PurchaseLedger ledger_;
    Settings* settings_;
    std::optional<std::string> sheetProduct_;
    CompleteHandler onComplete_;
    FailHandler onFail_;
};

}  // namespace plat
