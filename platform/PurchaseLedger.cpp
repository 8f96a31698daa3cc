/*
 * Keeps purchases in memory and mirrors them to a JSON file. Construction loads the file whole or
 * not at all, and each change goes through a lookup by transaction id and then rewrites the full
 * document. Callers learn from the return value whether the change was stored, so they should act
 * on a purchase only after a successful result.
 */
#include "platform/PurchaseLedger.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"

namespace plat {

namespace {

// Reads one purchase strictly: both texts must be present and not empty, and both flags must be
// real booleans, so a 1 or "true" is refused rather than guessed at.
std::optional<LedgerEntry> ReadEntry(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto text = [&item](const char* key) -> std::optional<std::string> {
        const auto found = item.find(key);
        if (found == item.end() || !found->is_string() || found->get<std::string>().empty())
            return std::nullopt;
        return found->get<std::string>();
    };
    const auto flag = [&item](const char* key) -> std::optional<bool> {
        const auto found = item.find(key);
        if (found == item.end() || !found->is_boolean()) return std::nullopt;
        return found->get<bool>();
    };
    std::optional<std::string> transaction = text("transaction");
    std::optional<std::string> product = text("product");
    std::optional<bool> completed = flag("completed");
    std::optional<bool> granted = flag("granted");
    if (!transaction || !product || !completed || !granted) return std::nullopt;
    return LedgerEntry{*transaction, *product, *completed, *granted};
}

}  // namespace

PurchaseLedger::PurchaseLedger(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PurchaseLedger::Load() {
    const DataFileRead read = ReadDataFile(file_);
    // No file yet is the normal first start: the ledger stays empty and nothing is logged.
    if (read.status == DataFileStatus::Missing) return;
    if (read.status != DataFileStatus::Read) {
        KeepDamagedCopy(read.error);
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which is tested
    // next.
    const nlohmann::json document = nlohmann::json::parse(read.bytes, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("purchases") ||
        !document["purchases"].is_array()) {
        KeepDamagedCopy("not a ledger document");
        return;
    }
    // Gathered apart from `entries_`, so one bad purchase late in the list does not leave a
    // half-loaded ledger behind.
    std::vector<LedgerEntry> entries;
    for (const nlohmann::json& item : document["purchases"]) {
        std::optional<LedgerEntry> entry = ReadEntry(item);
        if (!entry) {
            KeepDamagedCopy("a purchase without its transaction, product or flags");
            return;
        }
        entries.push_back(std::move(*entry));
    }
    entries_ = std::move(entries);
}

// A ledger we cannot read may still tell someone what was bought: it is moved aside rather
// than overwritten by the next purchase.
void PurchaseLedger::KeepDamagedCopy(const std::string& reason) {
    std::filesystem::path aside = file_;
    aside += ".bad";
    std::error_code failure;
    // The error code form does not throw, so a failed move is only logged and the game still
    // starts.
    std::filesystem::rename(file_, aside, failure);
    eng::LogError("Purchase ledger: " + file_.string() + " cannot be read (" + reason + "); " +
                  (failure ? "it could not be moved aside (" + failure.message() + ")"
                           : "kept as " + aside.filename().string()) +
                  "; starting with no purchases");
}

PurchaseLedger::AddResult PurchaseLedger::Add(const LedgerEntry& entry) {
    if (Find(entry.transactionId)) return AddResult::Known;
    entries_.push_back(entry);
    if (Write()) return AddResult::Added;
    // Takes the entry back out so that memory matches the file and the same transaction can be
    // added again later instead of being answered as Known.
    entries_.pop_back();
    return AddResult::WriteFailed;
}

bool PurchaseLedger::MarkCompleted(const std::string& transactionId) {
    LedgerEntry* entry = FindMutable(transactionId);
    if (!entry) return false;
    // The flag stays set in memory if the write fails; the next successful write, for whichever
    // purchase, carries it to the file.
    entry->completed = true;
    return Write();
}

bool PurchaseLedger::MarkGranted(const std::string& transactionId) {
    LedgerEntry* entry = FindMutable(transactionId);
    if (!entry) return false;
    entry->granted = true;
    return Write();
}

// The pointer leads into `entries_`, so a later Add may invalidate it; use it at once and do not
// keep it.
const LedgerEntry* PurchaseLedger::Find(const std::string& transactionId) const {
    for (const LedgerEntry& entry : entries_)
        if (entry.transactionId == transactionId) return &entry;
    return nullptr;
}

LedgerEntry* PurchaseLedger::FindMutable(const std::string& transactionId) {
    // Shares the one search in Find; the cast is allowed because this method is not const, so the
    // entries are not either.
    return const_cast<LedgerEntry*>(Find(transactionId));
}

// Writes the full list each time under the same keys that ReadEntry demands; a key changed in only
// one place would make the next load set the file aside.
bool PurchaseLedger::Write() {
    nlohmann::json purchases = nlohmann::json::array();
    for (const LedgerEntry& entry : entries_) {
        purchases.push_back({{"transaction", entry.transactionId},
                             {"product", entry.productId},
                             {"completed", entry.completed},
                             {"granted", entry.granted}});
    }
    const nlohmann::json document = {{"purchases", std::move(purchases)}};
    std::string error;
    if (WriteFileAtomic(file_, document.dump(1), &error)) return true;
    eng::LogError("Purchase ledger: cannot write " + file_.string() + ": " + error);
    return false;
}

}  // namespace plat
