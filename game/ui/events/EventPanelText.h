#pragma once

#include <string>

#include "game/core/GameDataTypes.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

// Texts and icons the event and ladder panels share: countdowns and the cycle reward's look.
namespace event_text {

inline constexpr const char* kContinueSpinKey = "EV_CONTINUE_SPIN";
// The numbers come two-digit: "Continue spin in 09m:05s".
inline constexpr const char* kContinueSpin = "Continue spin in {0}m:{1}s";

// "{0:00}:{1:00}:{2:00}": total hours, minutes, seconds; 0 for a time already over.
std::string HoursMinutesSecondsText(double seconds);
// "{0:00}m {1:00}s".
std::string MinutesSecondsText(double seconds);
std::string ContinueSpinText(double seconds);
// The picture of a cycle reward kind (the drone level's plant for plants).
std::string CycleRewardIcon(BrainCycleRewardType type);
// "x{qty}" and the plant level for plants, on the given widgets (any may be missing).
void ShowCycleReward(eng::Image* icon, eng::Text* qty, eng::Text* level, BrainCycleRewardType type,
                     int amount);
// A short name of what was paid, e.g. "5 Gems".
std::string CycleRewardName(BrainCycleRewardType type, int qty);

}  // namespace event_text

}  // namespace sproutwar
