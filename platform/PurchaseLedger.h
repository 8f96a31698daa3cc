#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// One purchase the store has taken: pending while the store has not settled it (it completes
// at a later start), completed once paid; granted once the game has delivered its contents.
struct LedgerEntry {
    std::string transactionId;
    std::string productId;
    bool completed = false;
    bool granted = false;
};

// The lasting list of the store's purchases in the data folder, one file rewritten
// atomically on every change, so a purchase once paid is never forgotten and a grant once
// noted is never repeated, whatever moment the game dies at. A file that cannot be read as a
// ledger is kept aside as "<name>.bad" (logged) and the ledger starts empty, so the game
// starts. Main-loop use only.
class PurchaseLedger {
  public:
    static constexpr const char* kFileName = "purchases.json";

    explicit PurchaseLedger(std::filesystem::path file);

    enum class AddResult { Added, Known, WriteFailed };
    // Notes a new transaction; Known (nothing changes) when its id is already there.
    AddResult Add(const LedgerEntry& entry);
    // Each returns whether the change reached the file; false for an unknown id.
    bool MarkCompleted(const std::string& transactionId);
    bool MarkGranted(const std::string& transactionId);

    const LedgerEntry* Find(const std::string& transactionId) const;
    const std::vector<LedgerEntry>& Entries() const { return entries_; }

  private:
    void Load();
    void KeepDamagedCopy(const std::string& reason);
    bool Write();
    LedgerEntry* FindMutable(const std::string& transactionId);

    std::filesystem::path file_;
    std::vector<LedgerEntry> entries_;
};

}  // namespace plat
