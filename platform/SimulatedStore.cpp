/*
 * Runs one purchase at a time through an open sheet, whose product and two handlers are the shared
 * state; sheetProduct_ holding a value is what marks the sheet as open. StartPurchase fills that
 * state, and Confirm or Cancel empties it before calling a handler. Confirm first uses up a
 * simulated outcome from the settings, then records a normal or pending purchase in the ledger. At
 * a later start TakeUndelivered reads the ledger back, and FinishTransaction marks a purchase as
 * granted so that it drops out of that list.
 */
#include "platform/SimulatedStore.h"

#include <cstdio>
#include <random>

#include "engine/Log.h"
#include "platform/Settings.h"

namespace plat {

const char* PurchaseFailureName(PurchaseFailure failure) {
    switch (failure) {
        case PurchaseFailure::Cancelled:
            return "cancelled";
        case PurchaseFailure::Failed:
            return "failed";
        case PurchaseFailure::Pending:
            return "pending";
        case PurchaseFailure::Unavailable:
            return "unavailable";
    }
    // Reached only for a value outside the enumerators; leaving default out of the switch lets the
    // compiler point out a newly added one.
    return "failed";
}

// The settings pointer is kept, not owned, so a non-null Settings must outlive the store.
SimulatedStore::SimulatedStore(StoreCatalogue catalogue, const std::filesystem::path& dataFolder,
                               Settings* settings)
    : catalogue_(std::move(catalogue)),
      ledger_(dataFolder / PurchaseLedger::kFileName),
      settings_(settings) {}

void SimulatedStore::StartPurchase(const std::string& productId, CompleteHandler onComplete,
                                   FailHandler onFail) {
    // The open sheet is tested first, so its reason wins when both apply. A refusal leaves that
    // sheet's product and handlers untouched, and onFail runs before this call returns.
    const char* refusal = sheetProduct_                 ? "another purchase waits for its answer"
                          : !catalogue_.Find(productId) ? "the catalogue does not sell it"
                                                        : nullptr;
    if (refusal) {
        eng::LogWarning("Simulated store: purchase of \"" + productId + "\" refused: " + refusal);
        if (onFail) onFail(productId, PurchaseFailure::Unavailable);
        return;
    }
    sheetProduct_ = productId;
    onComplete_ = std::move(onComplete);
    onFail_ = std::move(onFail);
    eng::Log("Simulated store: sheet open for " + productId);
}

void SimulatedStore::Cancel() {
    if (sheetProduct_) EndSheet(PurchaseFailure::Cancelled);
}

void SimulatedStore::Confirm() {
    if (!sheetProduct_) return;
    std::optional<PurchaseFailure> outcome = TakeSimulatedOutcome();
    // A simulated failure or cancellation ends here without a ledger entry. Past this point an
    // outcome that holds a value can only be Pending.
    if (outcome && *outcome != PurchaseFailure::Pending) {
        EndSheet(outcome);
        return;
    }
    const bool pending = outcome.has_value();
    // The last two fields are completed and granted: a normal purchase starts as true, false and a
    // pending one as false, false. The entry copies the product id, which is still needed after
    // sheetProduct_ is reset.
    const LedgerEntry entry{NewTransactionId(), *sheetProduct_, !pending, false};
    if (ledger_.Add(entry) != PurchaseLedger::AddResult::Added) {
        // Nothing is taken for a purchase the store could not write down.
        EndSheet(PurchaseFailure::Failed);
        return;
    }
    eng::Log("Simulated store: " + entry.productId + " " + (pending ? "pending" : "bought") +
             " as " + entry.transactionId);
    if (pending) {
        EndSheet(PurchaseFailure::Pending);
        return;
    }
    // The handler is moved out and the sheet closed before the call, so a purchase started inside
    // the handler finds no open sheet and its own handlers are not wiped afterwards.
    CompleteHandler onComplete = std::move(onComplete_);
    onFail_ = nullptr;
    sheetProduct_.reset();
    if (onComplete) onComplete({entry.transactionId, entry.productId});
}

// The sheet closes before anyone hears the answer, so a handler may start the next purchase.
void SimulatedStore::EndSheet(std::optional<PurchaseFailure> outcome) {
    // The sheet must be open, since reading an empty optional is undefined; Confirm and Cancel
    // both check first. The id is copied because the reset below destroys it.
    const std::string productId = *sheetProduct_;
    FailHandler onFail = std::move(onFail_);
    onComplete_ = nullptr;
    sheetProduct_.reset();
    const PurchaseFailure failure = outcome.value_or(PurchaseFailure::Failed);
    eng::Log("Simulated store: " + productId + " " + PurchaseFailureName(failure));
    if (onFail) onFail(productId, failure);
}

std::optional<PurchaseFailure> SimulatedStore::TakeSimulatedOutcome() {
    // The first non-zero setting wins and the later ones are not looked at. With both fail and
    // cancel set to 1, this confirmation fails and the next one is cancelled.
    if (TakeSetting(kFailNextSetting)) return PurchaseFailure::Failed;
    if (TakeSetting(kCancelNextSetting)) return PurchaseFailure::Cancelled;
    if (TakeSetting(kPendingNextSetting)) return PurchaseFailure::Pending;
    return std::nullopt;
}

bool SimulatedStore::TakeSetting(const char* key) {
    if (!settings_ || !settings_->Has(key)) return false;
    const bool set = settings_->GetInt(key, 0) != 0;
    // The key goes even when its value is 0 or not a whole number, so an unusable setting is used
    // up too. It is read before the removal, which also writes the settings file.
    settings_->Remove(key);
    return set;
}

// Unique across runs without a clock: 64 random bits and the ledger's length.
std::string SimulatedStore::NewTransactionId() {
    static std::random_device device;
    const unsigned long long bits = (static_cast<unsigned long long>(device()) << 32) ^
                                    static_cast<unsigned long long>(device());
    char text[40];
    // The count is the position the new entry would take, and the bits are padded to 16 hex
    // digits: with an empty ledger the id is "sim-1-" followed by those digits.
    std::snprintf(text, sizeof text, "sim-%zu-%016llx", ledger_.Entries().size() + 1, bits);
    return text;
}

std::vector<StorePurchase> SimulatedStore::TakeUndelivered() {
    std::vector<StorePurchase> owed;
    for (const LedgerEntry& entry : ledger_.Entries()) {
        if (!entry.completed) {
            // A purchase whose completion could not be marked is not handed out; it is left for a
            // later call to try again.
            if (!ledger_.MarkCompleted(entry.transactionId)) continue;
            eng::Log("Simulated store: pending " + entry.productId + " completed");
        }
        // Handing a purchase out does not mark it, so a second call returns it again until
        // FinishTransaction has recorded the grant.
        if (!entry.granted) owed.push_back({entry.transactionId, entry.productId});
    }
    return owed;
}

bool SimulatedStore::IsGranted(const std::string& transactionId) const {
    const LedgerEntry* entry = ledger_.Find(transactionId);
    // An unknown id gives false, just like a purchase still waiting for its grant.
    return entry && entry->granted;
}

void SimulatedStore::FinishTransaction(const std::string& transactionId) {
    if (!ledger_.MarkGranted(transactionId))
        eng::LogWarning("Simulated store: the grant of " + transactionId + " is not on disk yet");
}

std::vector<std::string> SimulatedStore::PendingProductIds() const {
    std::vector<std::string> pending;
    for (const LedgerEntry& entry : ledger_.Entries())
        if (!entry.completed) pending.push_back(entry.productId);
    return pending;
}

}  // namespace plat
