#pragma once

#include <filesystem>
#include <functional>

#include "game/monetisation/AdsCampaign.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class RawImage;
}

namespace sproutwar {

// A house-ad interstitial: the campaign's picture over the whole screen with a close button.
// The game clock stops while it shows; a press on the picture opens the campaign's page.
class OrvoInterstitialAds : public BehaviourCore {
  public:
    // Scene path targets for scripted runs.
    static constexpr const char* kViewName = "HouseInterstitial";
    static constexpr const char* kCloseButtonName = "HouseAdClose";

    static OrvoInterstitialAds* Open(eng::Node& parent, const AdsElement& element,
                                     const std::filesystem::path& file,
                                     std::function<void()> onClick, std::function<void()> onClose);

    AdsElement adsData;
    eng::RawImage* adsImage = nullptr;

    // Removes the view, restarts the game clock and reports the ad closed.
    void Close();

  private:
    std::function<void()> onClose_;
    bool closed_ = false;
};

}  // namespace sproutwar
