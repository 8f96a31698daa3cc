#pragma once

#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The gem shop's free-gem video: one watched to its end gives a few gems and starts the wait
// until the next one, which the gem shop page counts down.
class GemShopHandler : public BehaviourCore {
  public:
    static constexpr int kFreeGems = 3;
    static constexpr double kWaitSeconds = 6.0 * 3600.0;

    // Shows the video when the wait is over; the reward comes only with a video watched to
    // its end.
    void OnWatchFreeGem();
    // The video's reward: the gems and the next wait.
    void OnWatch();
};

}  // namespace sproutwar
