/*
 * Defines two reward ladders, harvest and seed, with the rules for restarting them and drawing
 * their rewards. The rung tables are fixed, while the player's count, restart time and chosen pack
 * variant live in GameData. Restart does the clock work for both ladders, and Draw turns a rung's
 * numbers into either gems or booster charges. The caller supplies the time and the random
 * generator; a drawn reward is only returned, not added to the record.
 */
#include "game/prizes/EndlessLadders.h"

#include <algorithm>

#include "engine/Log.h"

namespace sproutwar {

namespace endless_ladders {

namespace {

int Between(int low, int high, std::mt19937& random) {
    // Both ends are included. A high below low is raised to low, because the distribution requires
    // an ordered range: Between(5, 3, random) gives 5.
    return std::uniform_int_distribution<int>(low, std::max(low, high))(random);
}

HarvestRung Chest(int gemMin, int gemMax, int booster) {
    return {HarvestRung::Kind::Chest, {}, false, gemMin, gemMax, booster};
}

HarvestRung Pack(std::vector<std::string> variants, bool isPack3 = false) {
    return {HarvestRung::Kind::Pack, std::move(variants), isPack3, 0, 0, 0};
}

// The restart time of a ladder, brought back when it lies more than a period ahead.
bool Restart(double& timestamp, int& rung, double now, double period, const char* ladder) {
    if (timestamp > now + period) {
        eng::Log(std::string("The ") + ladder +
                 " restart lay more than a period ahead (clock set back); it restarts one period "
                 "from now");
        // With now at 1000 and a period of 100, a time of 1500 becomes 1100. The rung is left
        // alone and false is returned, so a clock correction costs no progress.
        timestamp = now + period;
        return false;
    }
    if (timestamp > now) return false;
    // Counted from now and not from the old time, so a long absence causes one restart instead of
    // several in a row.
    timestamp = now + period;
    rung = 0;
    return true;
}

LadderReward Draw(int gemMin, int gemMax, int booster, bool boosters,
                  const UnlockBoostConfig& unlocks, int stage, std::mt19937& random) {
    const std::vector<BoosterType> kinds = UnlockedBoosters(unlocks, stage);
    LadderReward reward;
    // The gem amount and the booster kind are both drawn whichever is paid. Skipping or swapping a
    // draw would change the results that a given random state yields.
    const int gem = Between(gemMin, gemMax, random);
    // The list always holds ab, so it is never empty and the index stays in range.
    const BoosterType kind =
        kinds[static_cast<size_t>(Between(0, static_cast<int>(kinds.size()) - 1, random))];
    if (boosters) {
        reward.booster = kind;
        reward.charges = booster;
    } else {
        reward.gem = gem;
    }
    return reward;
}

}  // namespace

// Built on the first call and shared afterwards. Chests and packs alternate, starting and ending
// with a chest. The order of variants matters, since PackVariant treats the first one apart.
const std::vector<HarvestRung>& HarvestRungs() {
    static const std::vector<HarvestRung> rungs{
        Chest(5, 10, 1),
        Pack({"com.orvonix.sproutwar.starterboost", "com.orvonix.sproutwar.combo1",
              "com.orvonix.sproutwar.combo2"},
             true),
        Chest(10, 15, 2),
        Pack({"com.orvonix.sproutwar.gem1", "com.orvonix.sproutwar.gem2",
              "com.orvonix.sproutwar.gem3"}),
        Chest(15, 20, 2),
        Pack({"com.orvonix.sproutwar.boosterparty1", "com.orvonix.sproutwar.boosterparty2"}),
        Chest(20, 25, 3),
        Pack({"com.orvonix.sproutwar.combo1", "com.orvonix.sproutwar.combo2",
              "com.orvonix.sproutwar.combo3"}),
        Chest(25, 30, 3),
        Pack({"com.orvonix.sproutwar.gem3", "com.orvonix.sproutwar.gem4",
              "com.orvonix.sproutwar.gem5"}),
        Chest(30, 40, 4),
        Pack({"com.orvonix.sproutwar.gem5", "com.orvonix.sproutwar.gem6"}),
        Chest(40, 50, 5),
    };
    return rungs;
}

// The last number decides the payment in DrawSeedReward: 0, 0, 2 pays two booster charges, while
// 4, 6, 0 pays 4 to 6 gems.
const std::vector<SeedRung>& SeedRungs() {
    static const std::vector<SeedRung> rungs{
        {true, 2, 4, 0},  {false, 4, 6, 0}, {false, 0, 0, 1},   {true, 4, 8, 0},  {false, 6, 10, 0},
        {false, 0, 0, 2}, {true, 8, 12, 0}, {false, 10, 15, 0}, {false, 0, 0, 3},
    };
    return rungs;
}

bool RestartHarvestIfDue(GameData& record, double now) {
    if (!Restart(record.HarvestTimestamp, record.HarvestBuyCount, now, kHarvestRestartSeconds,
                 "endless harvest"))
        return false;
    eng::Log("Reset endless");
    // A value below 1 makes PackVariant draw again. It is cleared only on a true restart, not when
    // the clock is corrected.
    record.HarvestPackIndex = -1;
    return true;
}

bool RestartSeedIfDue(GameData& record, double now) {
    return Restart(record.ESeedTimestamp, record.ESeedBuyCount, now, kSeedRestartSeconds,
                   "endless seed");
}

int PackVariant(GameData& record, const HarvestRung& rung, bool starterBoostBought,
                std::mt19937& random) {
    const int count = static_cast<int>(rung.variants.size());
    // Variant 0 is used when there is no choice, and on an isPack3 rung until the starter boost is
    // bought.
    if (count <= 1 || (rung.isPack3 && !starterBoostBought)) return 0;
    // The draw is stored so that later calls show the same variant. It is repeated only when it
    // does not fit the rung: a stored 2 suits three variants, but with two it is replaced by 1.
    if (record.HarvestPackIndex < 1 || record.HarvestPackIndex >= count)
        record.HarvestPackIndex = Between(1, count - 1, random);
    return record.HarvestPackIndex;
}

std::vector<BoosterType> UnlockedBoosters(const UnlockBoostConfig& unlocks, int stage) {
    std::vector<BoosterType> kinds{BoosterType::ab};
    // A booster counts from its unlock stage itself, not from the one after.
    if (stage >= unlocks.FastGenUnlockStage) kinds.push_back(BoosterType::fg);
    if (stage >= unlocks.AutoMergeUnlockStage) kinds.push_back(BoosterType::am);
    if (stage >= unlocks.DoubleUnlockStage) kinds.push_back(BoosterType::dr);
    if (stage >= unlocks.SlowUnlockStage) kinds.push_back(BoosterType::sl);
    return kinds;
}

LadderReward DrawChestReward(const HarvestRung& rung, const UnlockBoostConfig& unlocks, int stage,
                             std::mt19937& random) {
    // An even toss between boosters and gems; a chest with no booster charges pays gems whatever
    // the toss. The first chest gives one charge or 5 to 10 gems.
    const bool boosters = std::uniform_real_distribution<double>(0.0, 1.0)(random) < 0.5;
    return Draw(rung.gemMin, rung.gemMax, rung.booster, boosters && rung.booster > 0, unlocks,
                stage, random);
}

LadderReward DrawSeedReward(const SeedRung& rung, const UnlockBoostConfig& unlocks, int stage,
                            std::mt19937& random) {
    // No toss here: a seed rung with booster charges always pays them.
    return Draw(rung.gemMin, rung.gemMax, rung.booster, rung.booster > 0, unlocks, stage, random);
}

}  // namespace endless_ladders

}  // namespace sproutwar
