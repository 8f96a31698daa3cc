#pragma once

#include <random>
#include <string>
#include <vector>

#include "game/boosters/BoosterType.h"
#include "game/config/BoosterTables.h"
#include "game/core/GameData.h"

namespace sproutwar {

// One rung of the endless harvest: a store pack (one of its variants is on offer) or a free
// chest of gems or booster charges.
struct HarvestRung {
    enum class Kind { Pack, Chest };
    Kind kind = Kind::Chest;
    // Pack: the store products of its variants; variant 0 is the one offered to a player who
    // has not bought the starter boost when `isPack3` is set.
    std::vector<std::string> variants;
    bool isPack3 = false;
    // Chest: gems from gemMin to gemMax inclusive, or `booster` charges of one booster.
    int gemMin = 0;
    int gemMax = 0;
    int booster = 0;
};

// One rung of the endless seed ladder: gems, or booster charges when `booster` is above 0;
// free or for a rewarded video.
struct SeedRung {
    bool isFree = false;
    int gemMin = 0;
    int gemMax = 0;
    int booster = 0;
};

// What a chest or seed rung hands to the reward panel.
struct LadderReward {
    int gem = 0;
    BoosterType booster = BoosterType::ab;
    int charges = 0;
};

// The two ladders: only the current rung can be taken, rungs before it are done, after it
// locked. The harvest restarts every four days, the seed ladder every six hours.
namespace endless_ladders {

inline constexpr double kHarvestRestartSeconds = 4.0 * 24.0 * 3600.0;
inline constexpr double kSeedRestartSeconds = 6.0 * 3600.0;
// Past this rung the harvest shows when it comes back.
inline constexpr int kHarvestComebackAfter = 12;
inline constexpr int kVisibleHarvestRungs = 3;

const std::vector<HarvestRung>& HarvestRungs();
const std::vector<SeedRung>& SeedRungs();

// Restarts a ladder whose time is up (true when it did). A restart time more than a whole
// period ahead was set on a clock since moved back: it is brought back to one period from now
// and the rungs taken stay taken.
bool RestartHarvestIfDue(GameData& record, double now);
bool RestartSeedIfDue(GameData& record, double now);

// The pack variant a rung shows, drawing the record's variant when it is still open (-1).
int PackVariant(GameData& record, const HarvestRung& rung, bool starterBoostBought,
                std::mt19937& random);

// The boosters a ladder can give at the 0-based `stage`.
std::vector<BoosterType> UnlockedBoosters(const UnlockBoostConfig& unlocks, int stage);
// A harvest chest: a coin toss between its gems and its booster charges.
LadderReward DrawChestReward(const HarvestRung& rung, const UnlockBoostConfig& unlocks, int stage,
                             std::mt19937& random);
// A seed rung: its booster charges when it has any, else its gems.
LadderReward DrawSeedReward(const SeedRung& rung, const UnlockBoostConfig& unlocks, int stage,
                            std::mt19937& random);

}  // namespace endless_ladders

}  // namespace sproutwar
