#pragma once

#include <string>
#include <vector>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// The waves of one stage: each entry is a wave's enemy count (the boss wave comes after).
struct StageData {
    std::vector<int> WaveData;
};

// Gold for winning and for losing each stage, as multiplier chains from stage 0.
struct LevelRewardDatabase {
    std::vector<double> WinReward;
    std::vector<double> LoseReward;
};

// One derived stage reward row.
struct LevelRewardData {
    double WinReward = 0.0;
    double LoseReward = 0.0;
};

void ReadFields(const json_read::Json& json, StageData& out);
void ReadFields(const json_read::Json& json, LevelRewardDatabase& out);

// True when every stage has its waves.
bool IsComplete(const std::vector<StageData>& stages);

// The first wave a stage cannot be played with (a zombie count below 1: the wave would wait
// for kills that never come), described for the log, or "" when every stage is playable.
std::string UnplayableValue(const std::vector<StageData>& stages);

// True when both chains cover all stages.
bool IsComplete(const LevelRewardDatabase& database);

// Rebuilds the per-stage reward rows (replacing `rows`) from a complete database.
void InitDataLevelReward(const LevelRewardDatabase& database, std::vector<LevelRewardData>& rows);

}  // namespace sproutwar
