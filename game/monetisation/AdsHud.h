#pragma once

#include <string>
#include <vector>

namespace sproutwar {

// What the ad policy asks of the panels above it; the scene's wiring provides it in the
// service registry. Without it, an ad's close leaves the game clock running and the
// remove-ads offer is only logged.
class AdsHud {
  public:
    virtual ~AdsHud() = default;

    // Tells the panel hub that an ad has gone; returns the names of the popup panels open
    // and shown, top first.
    virtual std::vector<std::string> SettlePopupsAfterAd() = 0;
    virtual void OpenRemoveAdsOffer() = 0;
};

}  // namespace sproutwar
