#pragma once

#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The free-gem videos. The gem shop's: one watched to its end gives a few gems and starts the
// wait until the next one, which the gem shop page counts down. The HUD's: a few videos in a
// row, each offering its gems on the double-gem panel, then a cool-down.
class GemShopHandler : public BehaviourCore {
  public:
    static constexpr int kFreeGems = 3;
    static constexpr double kWaitSeconds = 6.0 * 3600.0;
    static constexpr float kInterstitialDelaySeconds = 1.0f;

    // Shows the video when the wait is over; the reward comes only with a video watched to
    // its end.
    void OnWatchFreeGem();
    // The video's reward: the gems and the next wait; a moment later an interstitial may show.
    void OnWatch();

    // The HUD's free-gem button: a notice during the cool-down, else a video that ends in
    // OnWatchDone only when watched to its end.
    void OnWatch2();
    // Offers a drawn number of gems on the double-gem panel and counts the video.
    void OnWatchDone();
};

}  // namespace sproutwar
