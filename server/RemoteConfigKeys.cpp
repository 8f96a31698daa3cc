/*
 * Holds the fixed list of remote configuration keys and answers two questions from it: whether a
 * key is known, and what the known keys are. Both read the same array, so an error message cannot
 * list other keys than the check accepts.
 */
#include "server/RemoteConfigKeys.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace swserver {

namespace {

// The count must match the names. One name too many does not compile, while a count set too high
// leaves empty entries at the end, which would make an empty key pass the check.
constexpr std::array<std::string_view, 21> kKeys = {"PlantDatabase",
                                                    "EnemyDatabase",
                                                    "LevelRewardDatabase",
                                                    "StageData",
                                                    "UnlockSlot",
                                                    "SkillChance",
                                                    "AdsConfig",
                                                    "TestDevice",
                                                    "PlantRange",
                                                    "BoosterConfig",
                                                    "DailyLoginData",
                                                    "LogEvent",
                                                    "DailyMissionData",
                                                    "AchievementData",
                                                    "UnlockButtonConfig",
                                                    "MapData",
                                                    "UnlockBoostConfig",
                                                    "EventConfig",
                                                    "PushNotificationOnOff",
                                                    "StageShowStarterBoost",
                                                    "AdFrequencyBonus"};

}  // namespace

bool IsRemoteConfigKey(const std::string& key) {
    // The match is exact, including case: "MapData" is found, "mapdata" is not.
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

std::string RemoteConfigKeyList() {
    std::string list;
    for (std::string_view key : kKeys) {
        // The list is empty only before the first key, so no separator leads or trails.
        if (!list.empty()) list += ", ";
        list += key;
    }
    return list;
}

}  // namespace swserver
