#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/Pixels.h"
#include "engine/Routine.h"
#include "game/monetisation/AdsCampaign.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class RawImage;
}  // namespace eng

namespace sproutwar {

// A small house-ad icon placed on a screen of the game. Each time it is shown it stays
// unseen for `delay` seconds of game time, then shows the icon picture of a wholly cached
// campaign, picked at random, in a white frame and reports it shown; a press opens the
// campaign's page. Without such a campaign, or for a player who removed ads (house ads are
// ads too, so it also goes the moment ads are removed), it hides until it is shown again.
class OrvoAdsIcon : public BehaviourCore {
  public:
    // The icon's node under `parent`, a square of `side` world units at `position`.
    static OrvoAdsIcon* Create(eng::Node& parent, const std::string& name, eng::Vec2 position,
                               float side, int delay);

    AdsElement adsData;
    eng::RawImage* adsImage = nullptr;
    eng::Image* adsImageBorder = nullptr;
    int delay = 0;

    // Whether a campaign's icon is on show.
    bool IsShowingAd() const { return !adsData.id.empty(); }
    void OnClick();

    void OnEnable() override;

  private:
    static std::optional<std::pair<AdsElement, eng::PixelsPtr>> PickPicture();
    eng::Routine IShow();
    void SetOpacity(uint8_t alpha);

    eng::RoutineHandle show_;
};

}  // namespace sproutwar
