#pragma once

#include <string>
#include <vector>

namespace sproutwar {

// What the ad policy and the ad network's listeners ask of the panels above them; the scene's
// wiring provides it in the service registry. Without it, an ad's close leaves the game clock
// running, the remove-ads offer is only logged and the HUD is left as it is.
class AdsHud {
  public:
    virtual ~AdsHud() = default;

    // Tells the panel hub that an ad has gone; returns the names of the popup panels open
    // and shown, top first.
    virtual std::vector<std::string> SettlePopupsAfterAd() = 0;
    virtual void OpenRemoveAdsOffer() = 0;
    // Moves the HUD's bottom bar to this vertical anchor, in canvas pixels: lifted above a
    // banner, or down where the banner was.
    virtual void PlaceBottomBar(float anchorY) = 0;
    // A rewarded video became available: the free-gem button may be usable again.
    virtual void RecheckFreeGemButton() = 0;
    virtual void ShowAdNotice(const std::string& text) = 0;
};

}  // namespace sproutwar
