/*
 * Checks the rows worked out from the raw configuration arrays: multiplier chains turned into
 * amounts, and unlock arrays turned into levels. The expected numbers are worked out by hand for
 * the first rows, and the far end of the tables is checked for size, precision and arrays that run
 * out early. Tests that change a raw array call the matching Init method again, since the rows
 * hold results and do not follow the arrays by themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/config/GameTables.h"

using namespace sproutwar;

namespace {

class DerivedTables : public ::testing::Test {
  protected:
    GameTables tables = BuildTables({});
};

// The designers' chains in double precision, each single-precision multiplier widened first.
double WidenedChain(double first, const std::vector<float>& multipliers) {
    double value = first;
    // Widening does not restore the decimal: 1.6f stays slightly off 1.6. Multiplying in the same
    // order as the levels keeps the rounding comparable to that of the table.
    for (float m : multipliers) value *= static_cast<double>(m);
    return value;
}

TEST_F(DerivedTables, FirstPlantRowsFollowTheMultiplierChains) {
    ASSERT_EQ(tables.PlantDatas.size(), 170u);
    const std::vector<double> damage = {10, 16, 25.6, 43.52, 78.336, 148.8384};
    const std::vector<double> cost = {100, 1550, 6975, 18414, 48612.96, 128338.2};
    // Running totals of the increments 4, 1, 1, 1, 1. Level 0 stays at 0 and level 1 takes the
    // first entry.
    const std::vector<int> shop = {0, 4, 5, 6, 7, 8};
    // Absolute values moved by one: level 1 reads entry 0, so level 5 reads entry 4, which is 13.
    const std::vector<int> quickBuy = {0, 5, 7, 9, 11, 13};
    const std::vector<int> video = {0, 0, 0, 0, 7, 8};
    // Running totals of 5, 3, 2, 3, 2. The drone totals below lag one level behind because their
    // array opens with an extra 0.
    const std::vector<int> autoDrop = {0, 5, 8, 10, 13, 15};
    const std::vector<int> drone = {0, 0, 5, 8, 10, 13};
    for (std::size_t i = 0; i < damage.size(); ++i) {
        const PlantData& row = tables.PlantDatas[i];
        EXPECT_EQ(row.Level, static_cast<int>(i));
        // The tolerance is relative, since hand-worked decimals differ slightly from products of
        // float multipliers. The next checks compare against the widened chain instead and can be
        // much stricter.
        EXPECT_NEAR(row.Damage, damage[i], damage[i] * 1e-6) << i;
        EXPECT_NEAR(row.CostBase, cost[i], cost[i] * 1e-6) << i;
        EXPECT_EQ(row.ShopLevelUnlock, shop[i]) << i;
        EXPECT_EQ(row.QuickBuyLevelUnlock, quickBuy[i]) << i;
        EXPECT_EQ(row.VideoLevelUnlock, video[i]) << i;
        EXPECT_EQ(row.AutoLevelUnlock, autoDrop[i]) << i;
        EXPECT_EQ(row.DroneLevelUnlock, drone[i]) << i;
    }
    EXPECT_DOUBLE_EQ(tables.PlantDatas[5].Damage, WidenedChain(10, {1.6f, 1.6f, 1.7f, 1.8f, 1.9f}));
    EXPECT_DOUBLE_EQ(tables.PlantDatas[4].CostBase, WidenedChain(100, {15.5f, 4.5f, 2.64f, 2.64f}));
    // Fire rates are taken over as they are, without a chain, so the row equals the widened float
    // exactly.
    EXPECT_EQ(tables.PlantDatas[1].Firerate, static_cast<double>(0.96f));
    EXPECT_EQ(tables.PlantDatas[7].GemPrice, 3);
    EXPECT_EQ(tables.PlantDatas[2].GemPrizeUnlock, 3);
}

TEST_F(DerivedTables, LastPlantRowNeedsDoublePrecision) {
    const PlantData& last = tables.PlantDatas[169];
    // Dividing by the expected size gives a relative check. Amounts near 1e54 and 1e74 lie far
    // beyond the range of float, which ends near 3.4e38.
    EXPECT_NEAR(last.Damage / 9.43e54, 1.0, 1e-3);
    EXPECT_NEAR(last.CostBase / 1.78e74, 1.0, 3e-3);
    std::vector<float> damageSteps = {1.6f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.0f};
    // Seven listed multipliers and 162 repeats make the 169 steps from level 0 to level 169.
    damageSteps.insert(damageSteps.end(), 162, 2.1f);
    EXPECT_DOUBLE_EQ(last.Damage, WidenedChain(10, damageSteps));
}

TEST_F(DerivedTables, ThresholdArraysShorterThanTheLevelList) {
    // 162 absolute entries: levels past the end repeat the last one.
    for (int level = 162; level < 170; ++level)
        EXPECT_EQ(tables.PlantDatas[level].QuickBuyLevelUnlock, 170) << level;
    // 159 increments: level 159 holds the running total, later levels the raw last increment.
    EXPECT_EQ(tables.PlantDatas[159].AutoLevelUnlock, 170);
    // The total is not carried on past the end of the increments, so the value falls from 170 at
    // level 159 to 1 at level 160.
    for (int level = 160; level < 170; ++level)
        EXPECT_EQ(tables.PlantDatas[level].AutoLevelUnlock, 1) << level;
    EXPECT_EQ(tables.PlantDatas[160].DroneLevelUnlock, 170);
    EXPECT_EQ(tables.PlantDatas[161].DroneLevelUnlock, 1);
    EXPECT_EQ(tables.PlantDatas[169].ShopLevelUnlock, 170);
}

TEST_F(DerivedTables, SingleEntryThresholdArrays) {
    tables.PlantDatabase.QuickBuyLevelUnlock = {3};
    tables.PlantDatabase.AutoLevelUnlock = {4};
    tables.InitDataPlants();
    // With one entry, level 1 uses it directly and later levels repeat it, as the last absolute
    // value or as the raw last increment. Both ways give the same number, with no summing to 8 at
    // level 2.
    for (int level : {1, 2, 169}) {
        EXPECT_EQ(tables.PlantDatas[level].QuickBuyLevelUnlock, 3) << level;
        EXPECT_EQ(tables.PlantDatas[level].AutoLevelUnlock, 4) << level;
    }
    EXPECT_EQ(tables.PlantDatas[0].AutoLevelUnlock, 0);
}

TEST_F(DerivedTables, RebuildingReplacesEveryRow) {
    tables.PlantDatabase.Damages[0] = 20.0f;
    tables.LevelRewardDatabase.WinReward[0] = 10.0;
    // Sizes must stay at 170 and 160 after a second run, which would fail if rows were appended to
    // the old ones. Stage rewards are rebuilt before the enemies because boss rewards must match
    // them.
    tables.InitDataPlants();
    tables.InitDataLevelReward();
    tables.InitDataEnemies();
    EXPECT_EQ(tables.PlantDatas.size(), 170u);
    EXPECT_EQ(tables.LevelRewardDatas.size(), 160u);
    EXPECT_EQ(tables.EnemyDatas.size(), 160u);
    EXPECT_EQ(tables.EnemyMBDatas.size(), 160u);
    EXPECT_EQ(tables.EnemyBDatas.size(), 160u);
    // The new start runs through the chain: 20 * 1.6 = 32 for the plant, and 10 * 3 = 30 for the
    // reward of the second boss.
    EXPECT_NEAR(tables.PlantDatas[1].Damage, 32.0, 1e-5);
    EXPECT_DOUBLE_EQ(tables.EnemyBDatas[1].Reward, 30.0);
}

TEST_F(DerivedTables, StageRewardsAndEnemyRows) {
    ASSERT_EQ(tables.LevelRewardDatas.size(), 160u);
    const std::vector<double> win = {1000, 3000, 9000, 27000, 81000};
    const std::vector<double> lose = {500, 1000, 2000, 4000, 8000};
    // Stage 4 is a special entry: 705.6 * 2.5 = 1764, where the usual factor of 2.1 would give
    // 1481.76.
    const std::vector<double> normalHp = {80, 160, 336, 705.6, 1764};
    const std::vector<double> miniBossHp = {500, 1000, 2100, 4410, 11025};
    const std::vector<double> bossHp = {2000, 4000, 8400, 17640, 44100};
    const std::vector<double> normalReward = {100, 200, 400, 800, 2400};
    const std::vector<double> miniBossReward = {400, 800, 2800, 5600, 19600};
    for (std::size_t s = 0; s < win.size(); ++s) {
        EXPECT_DOUBLE_EQ(tables.LevelRewardDatas[s].WinReward, win[s]) << s;
        EXPECT_DOUBLE_EQ(tables.LevelRewardDatas[s].LoseReward, lose[s]) << s;
        EXPECT_DOUBLE_EQ(tables.EnemyDatas[s].HP, normalHp[s]) << s;
        EXPECT_DOUBLE_EQ(tables.EnemyMBDatas[s].HP, miniBossHp[s]) << s;
        EXPECT_DOUBLE_EQ(tables.EnemyBDatas[s].HP, bossHp[s]) << s;
        EXPECT_DOUBLE_EQ(tables.EnemyDatas[s].Reward, normalReward[s]) << s;
        EXPECT_DOUBLE_EQ(tables.EnemyMBDatas[s].Reward, miniBossReward[s]) << s;
    }
    for (std::size_t s = 0; s < 160; ++s) {
        // A boss pays exactly what winning its stage pays, through all 160 stages. Mini bosses
        // take their speed unscaled from the shared Speed array.
        EXPECT_EQ(tables.EnemyBDatas[s].Reward, tables.LevelRewardDatas[s].WinReward) << s;
        EXPECT_EQ(tables.EnemyMBDatas[s].Speed, tables.EnemyDatabase.Speed[s]) << s;
    }
    EXPECT_EQ(tables.EnemyBDatas[0].Reward, 1000.0);
    EXPECT_EQ(tables.EnemyDatas[4].Speed, 2.5f);
}

// Reads the raw price array on each call, so the changes below take effect without rebuilding
// rows. A result of 0 has two meanings: no level has a gem price, or level 0 has one.
TEST_F(DerivedTables, GemMinUnlockIsTheFirstLevelWithAGemPrice) {
    EXPECT_EQ(tables.GemMinUnlock(), 7);
    tables.PlantDatabase.CostGem.assign(170, 0);
    EXPECT_EQ(tables.GemMinUnlock(), 0);
    tables.PlantDatabase.CostGem[0] = 1;
    EXPECT_EQ(tables.GemMinUnlock(), 0);
    tables.PlantDatabase.CostGem[0] = 0;
    tables.PlantDatabase.CostGem[169] = 1;
    EXPECT_EQ(tables.GemMinUnlock(), 169);
}

}  // namespace
