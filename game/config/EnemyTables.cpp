/*
 * Reads the per-stage enemy balance and expands it into one row per stage for normal enemies,
 * mini-bosses and bosses. Hit points and most rewards are stored as chains of multipliers, so each
 * row is computed from the row before it in the same list. IsComplete has to hold before
 * UnplayableValue or InitDataEnemies runs, because InitDataEnemies indexes every stage without
 * checking sizes.
 */
#include "game/config/EnemyTables.h"

#include <cstddef>

#include "game/config/Constants.h"
#include "game/config/TableRead.h"

namespace sproutwar {

namespace {

// The stage-0 entry of a multiplier chain, or the previous stage's amount times this entry.
double ChainStep(const std::vector<double>& chain, std::size_t stage, double previous) {
    // The chain 100, 1.5, 2 gives 100, then 150, then 300. The chain must not be empty, and
    // changing one entry shifts every later stage.
    return stage == 0 ? chain[0] : previous * chain[stage];
}

double PreviousHP(const std::vector<EnemyData>& rows) {
    // The 0 for an empty list only occurs at stage 0, where ChainStep ignores the previous amount.
    return rows.empty() ? 0.0 : rows.back().HP;
}

double PreviousReward(const std::vector<EnemyData>& rows) {
    return rows.empty() ? 0.0 : rows.back().Reward;
}

// The next row of a kind whose hit points and reward both follow chains.
EnemyData ChainedRow(const std::vector<double>& hp, const std::vector<double>& reward,
                     std::size_t stage, float speed, const std::vector<EnemyData>& rows) {
    return {ChainStep(hp, stage, PreviousHP(rows)), speed,
            ChainStep(reward, stage, PreviousReward(rows))};
}

}  // namespace

void ReadFields(const json_read::Json& json, EnemyDatabase& out) {
    using table_read::ReadNumbers;
    ReadNumbers(json, "EnemyHP", out.EnemyHP);
    ReadNumbers(json, "MiniBossHP", out.MiniBossHP);
    ReadNumbers(json, "BossHP", out.BossHP);
    ReadNumbers(json, "EnemyReward", out.EnemyReward);
    ReadNumbers(json, "MiniBossReward", out.MiniBossReward);
    ReadNumbers(json, "Speed", out.Speed);
    ReadNumbers(json, "TimeSpawn", out.TimeSpawn);
}

bool IsComplete(const EnemyDatabase& database) {
    return table_read::AllHaveAtLeast(static_cast<std::size_t>(Constants::EnemyCount),
                                      database.EnemyHP, database.MiniBossHP, database.BossHP,
                                      database.EnemyReward, database.MiniBossReward, database.Speed,
                                      database.TimeSpawn);
}

std::string UnplayableValue(const EnemyDatabase& database) {
    constexpr auto kStages = static_cast<std::size_t>(Constants::EnemyCount);
    // All five checks run while the list is built, and the first non-empty text in this order is
    // returned. Reward chains are not among them, so a reward of 0 does not make a database
    // unplayable.
    for (std::string found :
         {table_read::FirstChainNotAboveZero("EnemyHP", database.EnemyHP, kStages),
          table_read::FirstChainNotAboveZero("MiniBossHP", database.MiniBossHP, kStages),
          table_read::FirstChainNotAboveZero("BossHP", database.BossHP, kStages),
          table_read::FirstNotAboveZero("Speed", database.Speed, kStages),
          table_read::FirstNotAboveZero("TimeSpawn", database.TimeSpawn, kStages)})
        if (!found.empty()) return found;
    return "";
}

void InitDataEnemies(const EnemyDatabase& database,
                     const std::vector<LevelRewardData>& levelRewards,
                     std::vector<EnemyData>& enemies, std::vector<EnemyData>& miniBosses,
                     std::vector<EnemyData>& bosses) {
    // The lists must start empty, since the last row of each is taken as the previous stage.
    enemies.clear();
    miniBosses.clear();
    bosses.clear();
    for (std::size_t stage = 0; stage < static_cast<std::size_t>(Constants::EnemyCount); ++stage) {
        const float speed = database.Speed[stage];
        const EnemyData enemy =
            ChainedRow(database.EnemyHP, database.EnemyReward, stage, speed, enemies);
        const EnemyData miniBoss =
            ChainedRow(database.MiniBossHP, database.MiniBossReward, stage, speed, miniBosses);
        // Only the boss's hit points follow a chain. Its reward is the stage's win reward as it
        // stands, not multiplied by earlier stages.
        const EnemyData boss{ChainStep(database.BossHP, stage, PreviousHP(bosses)), speed,
                             levelRewards[stage].WinReward};
        enemies.push_back(enemy);
        miniBosses.push_back(miniBoss);
        bosses.push_back(boss);
    }
}

}  // namespace sproutwar
