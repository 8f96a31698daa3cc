/*
 * Holds the per-booster rules as lookups and checks that keep no state of their own: config tables
 * and the player record come in as arguments. CreateValue turns the config into BoosterValues,
 * which CapAllows then weighs against the remaining seconds. PaidLocked combines UnlockStage and
 * TutorialDone into one answer.
 */
#include "game/boosters/BoosterRules.h"

#include <cstdint>

#include "game/config/BoosterTables.h"
#include "game/core/GameData.h"

namespace sproutwar::booster_rules {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// Row order must follow the enumerator values, since Facts uses the type as the index. A row
// missing at the end would still compile and leave null strings behind. Slow-down has no daily
// mission request, so its last field is empty.
constexpr BoosterFacts kFacts[kBoosterTypeCount] = {
    {"angry", 3, "buy_angry_boost", "AngryBoost", "BuyAngryBoost",
     DailyMissionRequest::UseAngryBoost},
    {"fast_gen", 4, "buy_fast_gen", "GenPlant", "BuyGenPlantBoost",
     DailyMissionRequest::UseFastGenBoost},
    {"double_rich", 3, "buy_double_rich", "DoubleRich", "BuyDoubleRichBoost",
     DailyMissionRequest::UseDoubleRichBoost},
    {"auto_merge", 3, "buy_auto_merge", "AutoMerge", "BuyAutoMergeBoost",
     DailyMissionRequest::UseAutoMergeBoost},
    {"slow_down", 3, "buy_slow_down", "Slowdown", "BuySlowDownBoost", std::nullopt},
};

}  // namespace

// The amount shown comes from the config, not from the digits in the key name: an AutoMergeTime of
// 300 gives 5 for ADD_10_MINUTES. Integer division drops a remainder, so 90 seconds would give 1.
BoosterValues CreateValue(BoosterType type, const BoosterConfig& config) {
    switch (type) {
        case BoosterType::ab:
            return {config.AngryTime, config.AngryMaxTime, "FAST_GIFT_DES_2", config.AngryTime};
        case BoosterType::fg:
            return {config.FastGenTime, config.FastGenMaxTime, "FAST_GIFT_DES_2",
                    config.FastGenTime};
        case BoosterType::dr:
            return {config.DoubleRichTime, config.DoubleRichMaxTime, "ADD_2_HOURS",
                    config.DoubleRichTime / kSecondsPerHour};
        case BoosterType::am:
            return {config.AutoMergeTime, config.AutoMergeMaxTime, "ADD_10_MINUTES",
                    config.AutoMergeTime / kSecondsPerMinute};
        case BoosterType::sl:
            return {config.SlowDownTime, config.SlowDownMaxTime, "ADD_10_MINUTES",
                    config.SlowDownTime / kSecondsPerMinute};
    }
    return {};
}

const BoosterFacts& Facts(BoosterType type) {
    return kFacts[static_cast<int>(type)];
}

// Added wide: a remote table's values must not overflow into an allowed activation.
bool CapAllows(int remaining, const BoosterValues& values) {
    // Landing exactly on the cap is allowed: with 30 seconds per use and a cap of 150, a remaining
    // 120 passes and 121 does not.
    return std::int64_t{remaining} + values.sec <= values.totalsec;
}

std::optional<int> UnlockStage(BoosterType type, const UnlockBoostConfig& unlock) {
    switch (type) {
        case BoosterType::ab:
            return std::nullopt;
        case BoosterType::fg:
            return unlock.FastGenUnlockStage;
        case BoosterType::dr:
            return unlock.DoubleUnlockStage;
        case BoosterType::am:
            return unlock.AutoMergeUnlockStage;
        case BoosterType::sl:
            return unlock.SlowUnlockStage;
    }
    return std::nullopt;
}

bool TutorialDone(BoosterType type, const GameData& record) {
    switch (type) {
        case BoosterType::ab:
            return record.DoneAngryTut;
        case BoosterType::fg:
            return record.DoneFastGenTut;
        case BoosterType::dr:
            return record.DoneDoubleRichTut;
        case BoosterType::am:
            return record.DoneAutoMergeTut;
        case BoosterType::sl:
            return record.DoneSlowDownTut;
    }
    return false;
}

bool PaidLocked(BoosterType type, const GameData& record, const UnlockBoostConfig& unlock) {
    const std::optional<int> stage = UnlockStage(type, unlock);
    // The empty stage is tested first, so it is never dereferenced. With an unlock stage of 7, a
    // player at stage 6 is locked until the tutorial is done, and a player at 7 is not locked
    // either way.
    return stage && record.CurrentStage < *stage && !TutorialDone(type, record);
}

}  // namespace sproutwar::booster_rules
