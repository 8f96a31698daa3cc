#pragma once

#include <string>
#include <vector>

#include "game/config/StageTables.h"
#include "game/tools/JsonRead.h"

namespace sproutwar {

// Per-stage enemy balance: the first entry of each hit-point and reward chain is the stage-0
// amount, later entries multiply the previous stage's amount. Speeds and spawn gaps are plain.
struct EnemyDatabase {
    std::vector<double> EnemyHP;
    std::vector<double> MiniBossHP;
    std::vector<double> BossHP;
    std::vector<double> EnemyReward;
    std::vector<double> MiniBossReward;
    std::vector<float> Speed;
    std::vector<float> TimeSpawn;
};

// One derived enemy row of a stage.
struct EnemyData {
    double HP = 0.0;
    float Speed = 0.0f;
    double Reward = 0.0;
};

void ReadFields(const json_read::Json& json, EnemyDatabase& out);

// True when every array covers all stages.
bool IsComplete(const EnemyDatabase& database);

// The first value a zombie cannot be played with (hit points, speed or spawn gap not above
// 0), described for the log, or "" when the whole complete database is playable.
std::string UnplayableValue(const EnemyDatabase& database);

// Rebuilds the normal, mini-boss and boss lists (one row per stage each) from a complete
// database; a boss pays its stage's win reward, so `levelRewards` must hold every stage.
void InitDataEnemies(const EnemyDatabase& database,
                     const std::vector<LevelRewardData>& levelRewards,
                     std::vector<EnemyData>& enemies, std::vector<EnemyData>& miniBosses,
                     std::vector<EnemyData>& bosses);

}  // namespace sproutwar
