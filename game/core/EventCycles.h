#pragma once

#include <random>
#include <vector>

#include "game/config/BoosterTables.h"
#include "game/config/EventConfig.h"
#include "game/core/GameData.h"

namespace sproutwar {

// The milestone cycles and cycle rewards of the brain and seed collections, kept free of the
// engine: each draw takes the generator it uses, so a seeded run replays the same cycles.
namespace event_cycles {

// A whole number n with low <= n < high; `low` when high <= low.
int DrawBelow(int low, int high, std::mt19937& random);

// How the upper bound of a gap grows with the cycle count: the seed cycles widen one cycle
// ahead of the brain cycles.
enum class GapGrowth { Brain, Seed };

// The next cycle of 2 to 4 ascending milestones after `previous` (the cycle just completed,
// empty for the first), for cycle count `cycle`. The first cycle, and a cycle with no
// previous one to follow (a record from before the event data), starts at `entry.start`.
std::vector<int> NextCycle(const std::vector<int>& previous, int cycle,
                           const EventMultiplier& entry, GapGrowth growth, std::mt19937& random);

// Draws the brain cycle's reward kind among those unlocked at the record's stage and grows
// that kind's quantity up to its cap.
void GrowBrainReward(GameData& record, const BrainEventRewardConfig& rewards,
                     const UnlockBoostConfig& unlocks, std::mt19937& random);

// Offers one kind already earned in this event as the bonus, for 30 minutes from `now`; from
// the second cycle on only. Returns whether a bonus was set.
bool PickBonusBrainReward(GameData& record, double now, std::mt19937& random);

// Draws the seed cycle's reward kind (plants or gems) and grows its quantity up to its cap.
void GrowSeedReward(GameData& record, const SeedEventRewardConfig& rewards, std::mt19937& random);

inline constexpr double kBonusBrainSeconds = 1800.0;

}  // namespace event_cycles

// The random source of the live events: the game's own generator, so a seeded run replays
// the same draws, or a fixed-seed one of its own when the application handed none over.
std::mt19937& EventRandom();

}  // namespace sproutwar
