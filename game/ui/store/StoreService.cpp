/*
 * Opens the simulated store when the service awakes and answers title and price lookups from its
 * catalogue. AwakeService must run first, because store_ stays null until then. The lookups treat
 * a missing store like an unknown product and return an empty string, so callers need no check of
 * their own.
 */
#include "game/ui/store/StoreService.h"

#include "engine/Log.h"
#include "game/config/Language.h"
#include "platform/DataFile.h"
#include "platform/SimulatedStore.h"

namespace sproutwar {

namespace {

// An unreadable catalogue leaves the store open with nothing on sale: the game plays on and
// every purchase button says so when pressed.
plat::StoreCatalogue ReadCatalogue(const std::filesystem::path& file) {
    const plat::DataFileRead read = plat::ReadRegularFile(file);
    if (read.status != plat::DataFileStatus::Read) {
        eng::LogError("Store: cannot read the catalogue " + file.string() +
                      (read.error.empty() ? "" : " (" + read.error + ")") + "; nothing is sold");
        return {};
    }
    // Bytes that do not parse give the same empty catalogue as an unreadable file, so the store is
    // still created.
    std::optional<plat::StoreCatalogue> catalogue = plat::StoreCatalogue::Parse(read.bytes);
    return catalogue ? std::move(*catalogue) : plat::StoreCatalogue{};
}

}  // namespace

void StoreService::AwakeService() {
    const GameContext& context = GameContext::Get();
    // Returning here leaves store_ null, which Store() hands on to its callers.
    if (context.dataFolder.empty()) {
        eng::LogError("Store: no data folder for the purchase ledger; nothing is sold");
        return;
    }
    store_ = std::make_unique<plat::SimulatedStore>(
        ReadCatalogue(context.assetsFolder / plat::SimulatedStore::kCatalogueFile),
        context.dataFolder, context.settings);
}

std::string StoreService::PriceOf(const std::string& productId) const {
    const plat::StoreProduct* product = store_ ? store_->Catalogue().Find(productId) : nullptr;
    return product ? product->price : std::string();
}

std::string StoreService::TitleOf(const std::string& productId) const {
    const plat::StoreProduct* product = store_ ? store_->Catalogue().Find(productId) : nullptr;
    if (!product) return {};
    // Every language other than vn gets the en title.
    const bool vietnamese = Language::State().CurrentLanguage == Languages::vn;
    return product->Title(vietnamese ? "vn" : "en");
}

}  // namespace sproutwar
