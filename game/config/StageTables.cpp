/*
 * Reads the stage waves and the win and lose rewards, checks them, and resolves the reward chains
 * into gold amounts per stage. InitDataLevelReward indexes both chains unchecked, so its
 * IsComplete overload has to pass first.
 */
#include "game/config/StageTables.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/config/Constants.h"
#include "game/config/TableRead.h"

namespace sproutwar {

void ReadFields(const json_read::Json& json, StageData& out) {
    table_read::ReadNumbers(json, "WaveData", out.WaveData);
}

void ReadFields(const json_read::Json& json, LevelRewardDatabase& out) {
    table_read::ReadNumbers(json, "WinReward", out.WinReward);
    table_read::ReadNumbers(json, "LoseReward", out.LoseReward);
}

bool IsComplete(const std::vector<StageData>& stages) {
    return stages.size() >= static_cast<std::size_t>(Constants::StageCount);
}

// Scans by stage, then by wave, both counted from 0, so a hit reads like "stage 2 WaveData[1] = 0
// (must be at least 1)". Stages past StageCount are not examined.
std::string UnplayableValue(const std::vector<StageData>& stages) {
    const std::size_t count =
        std::min(stages.size(), static_cast<std::size_t>(Constants::StageCount));
    for (std::size_t stage = 0; stage < count; ++stage) {
        const std::vector<int>& waves = stages[stage].WaveData;
        for (std::size_t wave = 0; wave < waves.size(); ++wave)
            if (waves[wave] < 1)
                return "stage " + std::to_string(stage) + " " +
                       table_read::DescribeEntry("WaveData", wave, waves[wave]) +
                       " (must be at least 1)";
    }
    return "";
}

bool IsComplete(const LevelRewardDatabase& database) {
    return table_read::AllHaveAtLeast(static_cast<std::size_t>(Constants::StageCount),
                                      database.WinReward, database.LoseReward);
}

void InitDataLevelReward(const LevelRewardDatabase& database, std::vector<LevelRewardData>& rows) {
    rows.clear();
    rows.reserve(Constants::StageCount);
    // Stage 0 holds plain amounts; later entries multiply the row before, so a chain of 100, 2,
    // 1.5 pays 100, 200, 300.
    rows.push_back({database.WinReward[0], database.LoseReward[0]});
    for (std::size_t stage = 1; stage < static_cast<std::size_t>(Constants::StageCount); ++stage) {
        const LevelRewardData& previous = rows.back();
        rows.push_back({previous.WinReward * database.WinReward[stage],
                        previous.LoseReward * database.LoseReward[stage]});
    }
}

}  // namespace sproutwar
