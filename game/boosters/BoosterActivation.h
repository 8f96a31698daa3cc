#pragma once

#include "game/boosters/BoosterRules.h"

namespace sproutwar {

class BoosterEffects;
class DataManager;

// One activation of a booster, whichever way it was paid for (gems, a video, the stock or a
// tutorial's free use): the booster's time and running flag, its own first-use steps and
// effects, the daily-mission report and the usage count. Closing the panel is the panel's.
namespace booster_activation {

// The seconds after which the auto-merge tutorial may follow a fast-generation activation.
inline constexpr double kAutoMergeTutDelaySeconds = 5.0;

void Activate(BoosterType type, const BoosterValues& values, DataManager& data,
              BoosterEffects& effects);

// The HUD button's use of one free activation from the stock: taken (and the stock saved)
// only when there is stock and the cap allows it. False: the paid panel opens instead.
bool TakeFromStock(BoosterType type, const BoosterValues& values, DataManager& data);

}  // namespace booster_activation

}  // namespace sproutwar
