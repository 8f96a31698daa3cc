#pragma once

#include <memory>
#include <string>

#include "game/tools/SingletonCore.h"

namespace plat {
class SimulatedStore;
}

namespace sproutwar {

// The game's way to the store: the simulated store of this build, made at the start of the
// "Gameplay" scene over the catalogue in the game's data files and the purchase ledger in the
// data folder. Without a data folder nothing can be written down, so nothing is sold.
class StoreService : public SingletonCore<StoreService> {
  public:
    // The store, or nullptr when it could not be opened (logged).
    plat::SimulatedStore* Store() { return store_.get(); }
    // The store's price of a product as it shows it, empty when the product is not sold.
    std::string PriceOf(const std::string& productId) const;
    // The product's title in the game's language, empty when it is not sold.
    std::string TitleOf(const std::string& productId) const;

  protected:
    void AwakeService() override;

  private:
    std::unique_ptr<plat::SimulatedStore> store_;
};

}  // namespace sproutwar
