#pragma once

#include <random>
#include <string>
#include <vector>

#include "game/config/EventConfig.h"
#include "game/core/GameData.h"

namespace sproutwar {

// The scheduler's rules, kept free of the engine: which events take part, which one comes
// next, the countdown text, the reset of a new event and the clocks a wall clock moved back
// must not stretch.
namespace event_schedule {

// Every event runs two days, back to back.
inline constexpr double kEventSeconds = 2.0 * 86400.0;
// The longest the five-minute golden seed booster and the golden-spin window can still have
// to run (the brain bonus runs event_cycles::kBonusBrainSeconds).
inline constexpr double kSeedBoosterSeconds = 300.0;
inline constexpr double kGoldenSpinWindowSeconds = 600.0;

// The ids of the entries that take part in the rotation, in list order.
std::vector<EventActivatedType> EnabledEvents(const EventConfig& config);

bool Contains(const std::vector<EventActivatedType>& events, EventActivatedType event);

// The event after `running`: one of the enabled events other than it, drawn uniformly. When
// the event that ended is the only one enabled, it runs again. None when none is enabled.
EventActivatedType PickNextEvent(const std::vector<EventActivatedType>& enabled,
                                 EventActivatedType running, std::mt19937& random);

// "{0}d {1}h" while whole days remain, else "{0}h {1}m" while whole hours remain, else
// "{0}m {1}s"; numbers without leading zeros, negative time as none.
std::string CountdownText(double remainingSeconds);

// Clears the brain, key and seed progress of the event that ended. The seed booster's end
// time and the first-bubble hint carry over.
void ResetEventProgress(GameData& record);

// A wall clock moved back leaves end times further ahead than their own length: each one is
// brought back to at most its length from `now`, so an event never runs longer than two days
// and a timed bonus never runs longer than it was sold for. Returns how many moved (logged).
int CapEventClocks(GameData& record, double now);

}  // namespace event_schedule

}  // namespace sproutwar
