// Feeds arbitrary bytes as the purchase ledger "purchases.json" and as the store's catalogue
// through their loaders, then asks the store what it owes and sells: nothing may throw or trip
// a sanitizer, whatever the files hold.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/SimulatedStore.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path ledger = PutFuzzFile(plat::PurchaseLedger::kFileName, data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<plat::StoreCatalogue> catalogue = plat::StoreCatalogue::Parse(text);
    plat::SimulatedStore store(catalogue ? *catalogue : plat::StoreCatalogue{},
                               ledger.parent_path(), nullptr);
    for (const plat::StorePurchase& owed : store.TakeUndelivered()) {
        store.Catalogue().Find(owed.productId);
        store.FinishTransaction(owed.transactionId);
    }
    store.PendingProductIds();
    return 0;
}
