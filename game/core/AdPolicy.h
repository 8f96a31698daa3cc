#pragma once

namespace sproutwar {

// What play asks of the ad policy, which sits above the battlefield and the panels: how long
// until an interstitial may show, and the gate every interstitial opportunity goes through.
// The ad policy provides it in the service registry; without one, no interstitial shows.
class AdPolicy {
  public:
    virtual ~AdPolicy() = default;

    // Seconds left of the interstitial cool-down; 0 when one may show.
    virtual int InterstitialCooldownLeft() const = 0;
    // Shows an interstitial unless the cool-down runs or ads are off, and counts the attempt
    // towards the remove-ads offer.
    virtual void ShowInterstitialAds() = 0;
};

}  // namespace sproutwar
