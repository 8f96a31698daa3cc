/*
 * Pins down the configuration texts built into the game by building the tables without remote
 * documents and comparing them with values written out by hand. Long arrays are put together from
 * compact runs and chains and compared entry by entry at the precision of the field under test,
 * while smaller documents are checked through sizes and sampled values. The fixture builds its
 * tables anew for each test, so no test sees another's changes. The trail colours at the end come
 * from the constants, not from a document, and need no fixture.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "game/config/Constants.h"
#include "game/config/GameTables.h"

using namespace sproutwar;

namespace {

// The expected arrays are written the way the designers state their runs, independently of
// the document text: a list grows by single values, repeats and counted steps.
class Runs {
  public:
    // Appends the values in the order given and returns the builder itself, as Repeat and Steps
    // do, so a whole array reads as one expression from left to right.
    Runs& Values(std::initializer_list<double> values) {
        for (double v : values) values_.push_back(v);
        return *this;
    }
    // Appends `count` copies of one value. Lengths matter as much as values here: 23 listed fire
    // rates plus Repeat(0.51, 147) must come to 170 entries. `count` must not be negative, since
    // the cast would turn it into a huge size.
    Runs& Repeat(double value, int count) {
        values_.insert(values_.end(), static_cast<std::size_t>(count), value);
        return *this;
    }
    // Counts up by one with both ends included, so Steps(13, 22) adds ten values. Nothing is added
    // when `last` is below `first`.
    Runs& Steps(int first, int last) {
        for (int v = first; v <= last; ++v) values_.push_back(v);
        return *this;
    }
    // A chain array: `first`, then `fallback` everywhere except the given special entries.
    static std::vector<double> Chain(double first, double fallback,
                                     const std::vector<std::pair<std::set<int>, double>>& specials,
                                     int count = 160) {
        // Entry 0 is a starting amount and the later entries are multipliers, so it is set apart
        // from the fallback. `count` must be at least 1 for that entry to exist.
        std::vector<double> values(static_cast<std::size_t>(count), fallback);
        values[0] = first;
        // Specials are applied in the order given, so a later one wins where two sets overlap.
        // Entries must lie between 0 and count - 1, because they index the vector directly.
        for (const auto& [entries, value] : specials)
            for (int entry : entries) values[static_cast<std::size_t>(entry)] = value;
        return values;
    }
    // Returns a copy, so a builder kept in a variable can go on growing afterwards.
    std::vector<double> Done() const { return values_; }

  private:
    std::vector<double> values_;
};

// `last` is a limit that is included when a step lands on it: EveryFifth(14, 154) gives 14, 19, 24
// and so on up to 154, which is 29 entries.
std::set<int> EveryFifth(int first, int last) {
    std::set<int> entries;
    for (int e = first; e <= last; e += 5) entries.insert(e);
    return entries;
}

// The expected value is cast to the element type before comparing. A float field holds 2.1f, which
// differs from the double 2.1, so without the cast an exact comparison would fail on correct data.
template <typename T>
void ExpectSameValues(const std::vector<T>& actual, const std::vector<double>& expected,
                      const char* name) {
    // Stops before the loop when the lengths differ, since the loop would otherwise index past the
    // shorter vector. The assertion leaves this helper but not the calling test, which goes on to
    // its next array.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], static_cast<T>(expected[i])) << name << "[" << i << "]";
}

class BuiltInDocuments : public ::testing::Test {
  protected:
    // An empty set of remote documents makes every table come from its built-in text. GoogleTest
    // creates the fixture object again for each test.
    GameTables tables = BuildTables({});
};

TEST_F(BuiltInDocuments, EveryKeyInBuildOrderParsesItsBuiltInText) {
    // The comparison covers the order as well as the names, so moving a key in the build order
    // fails here just as adding or removing one does.
    const std::vector<std::string_view> expected = {"PlantDatabase",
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
                                                    "StageShowStarterBoost"};
    EXPECT_EQ(TableDocumentKeys(), expected);
    for (std::string_view key : TableDocumentKeys()) {
        // A new target for each key shows that a built-in text parses by itself, without tables
        // filled by the keys before it.
        GameTables target;
        std::string error;
        EXPECT_TRUE(ParseTableDocument(key, BuiltInDocument(key), target, &error))
            << key << ": " << error;
    }
}

TEST_F(BuiltInDocuments, PlantArraysHoldTheDesignedRuns) {
    const PlantDatabase& db = tables.PlantDatabase;
    ExpectSameValues(
        db.Firerates,
        Runs()
            .Values({1,    0.96, 0.92, 0.88, 0.84, 0.81, 0.78, 0.75, 0.72, 0.69, 0.67, 0.65,
                     0.63, 0.61, 0.6,  0.59, 0.58, 0.57, 0.56, 0.55, 0.54, 0.53, 0.52})
            .Repeat(0.51, 147)
            .Done(),
        "Firerates");
    // The first entry is the damage of level 0 and the others multiply the level before: 10, then
    // 10 * 1.6 = 16, then 16 * 1.6 = 25.6. With 8 listed values and 162 repeats the array has one
    // entry for each of the 170 levels.
    ExpectSameValues(db.Damages,
                     Runs().Values({10, 1.6, 1.6, 1.7, 1.8, 1.9, 2, 2}).Repeat(2.1, 162).Done(),
                     "Damages");
    ExpectSameValues(db.CostBase, Runs().Values({100, 15.5, 4.5}).Repeat(2.64, 167).Done(),
                     "CostBase");
    ExpectSameValues(db.CostNext, Runs().Values({1.07}).Repeat(1.17, 169).Done(), "CostNext");
    // Seven zeros come first, so level 7 is the lowest with a gem price. 7 zeros, 54 listed prices
    // and 109 repeats of 500 make 170 entries.
    ExpectSameValues(
        db.CostGem,
        Runs()
            .Repeat(0, 7)
            .Values({3,   4,   5,   6,   7,   9,   11,  13,  16,  19,  22,  26,  30,  34,
                     39,  44,  49,  55,  61,  67,  74,  81,  88,  96,  104, 112, 121, 130,
                     139, 149, 159, 169, 180, 191, 202, 214, 226, 238, 251, 264, 277, 291,
                     305, 319, 334, 349, 364, 380, 396, 412, 429, 446, 463, 481})
            .Repeat(500, 109)
            .Done(),
        "CostGem");
    // The blocks add up to 2 + 8 + 6 * 10 + 100 = 170 entries. The block of threes is two entries
    // short because the two zeros take the start of the first ten levels.
    ExpectSameValues(db.RewardGem,
                     Runs()
                         .Repeat(0, 2)
                         .Repeat(3, 8)
                         .Repeat(4, 10)
                         .Repeat(5, 10)
                         .Repeat(6, 10)
                         .Repeat(7, 10)
                         .Repeat(8, 10)
                         .Repeat(9, 10)
                         .Repeat(10, 100)
                         .Done(),
                     "RewardGem");
    // These are increments that are summed when the plant rows are built. 4 plus 166 ones gives
    // 170, and the two closing zeros hold the total there for the last two levels.
    ExpectSameValues(db.ShopLevelUnlock, Runs().Values({4}).Repeat(1, 166).Values({0, 0}).Done(),
                     "ShopLevelUnlock");
    // Unlike the shop array, these are absolute levels. There are 4 + 158 = 162 of them, fewer
    // than the 170 plant levels, so the row building has to cover the levels past the end.
    ExpectSameValues(db.QuickBuyLevelUnlock, Runs().Values({5, 7, 9, 11}).Steps(13, 170).Done(),
                     "QuickBuyLevelUnlock");
    // Absolute levels again, with 23 and 36 left out between the counted steps. 6 + 10 + 12 + 134
    // gives 162 entries, the same length as the quick buy array.
    ExpectSameValues(
        db.VideoLevelUnlock,
        Runs().Values({0, 0, 0, 7, 8, 9}).Steps(13, 22).Steps(24, 35).Steps(37, 170).Done(),
        "VideoLevelUnlock");
    // Increments once more: the first six sum to 17 and the 153 ones bring the total to 170, over
    // 159 entries.
    ExpectSameValues(db.AutoLevelUnlock, Runs().Values({5, 3, 2, 3, 2, 2}).Repeat(1, 153).Done(),
                     "AutoLevelUnlock");
    // The same increments as the automatic array with a 0 put in front, which moves each running
    // total one level later and makes the array 160 entries long.
    ExpectSameValues(db.DroneLevelUnlock,
                     Runs().Values({0, 5, 3, 2, 3, 2, 2}).Repeat(1, 153).Done(),
                     "DroneLevelUnlock");
    ExpectSameValues(db.UnlockRewardPlantLevel,
                     Runs().Values({0, 1, 1, 2, 3, 4, 5, 5, 6, 6}).Steps(7, 166).Done(),
                     "UnlockRewardPlantLevel");
}

TEST_F(BuiltInDocuments, SkillChanceComesInGroupsOfThree) {
    Runs runs;
    // Each pair stands for three neighbouring entries, the first number used twice and the second
    // once. {10, 5} therefore becomes 10, 10, 5.
    const std::vector<std::pair<double, double>> groups = {
        {10, 5},    {11, 5.5},   {12, 6},      {13, 6.5}, {14, 7},   {15, 7.5},   {16, 8},
        {17, 8.5},  {17.5, 8.5}, {18, 9},      {18.5, 9}, {19, 9.5}, {19.5, 9.5}, {20, 10},
        {20.5, 10}, {21, 10.5},  {21.5, 10.5}, {22, 11},  {22.5, 11}};
    for (auto [pair, single] : groups) runs.Values({pair, pair, single});
    // The 19 listed groups fill 57 entries and these 27 groups another 81, which brings the count
    // to 138.
    for (int g = 0; g < 27; ++g) runs.Values({23, 23, 11.5});
    runs.Values({23, 23, 12});
    for (int g = 0; g < 9; ++g) runs.Values({23.5, 23.5, 12});
    // The last group is cut to two entries because 170 is not a multiple of three: 138 + 3 + 27 +
    // 2 = 170.
    runs.Values({23.5, 23.5});
    ExpectSameValues(tables.SkillChance, runs.Done(), "SkillChance");
}

TEST_F(BuiltInDocuments, EnemyArraysHoldTheDesignedRuns) {
    const EnemyDatabase& db = tables.EnemyDatabase;
    // Entry 0 of an HP array is the starting HP and the later entries multiply the stage before,
    // so these sets name the stages where HP jumps more or less than the usual 2.1 times. Normal
    // enemies and mini bosses share the list and differ in their starting value alone.
    const std::vector<std::pair<std::set<int>, double>> hpSpecials = {
        {{1}, 2}, {{4, 7}, 2.5}, {EveryFifth(14, 154), 2.5}, {{9}, 2.3}, {{159}, 10}};
    ExpectSameValues(db.EnemyHP, Runs::Chain(80, 2.1, hpSpecials), "EnemyHP");
    ExpectSameValues(db.MiniBossHP, Runs::Chain(500, 2.1, hpSpecials), "MiniBossHP");
    // The boss list differs from the shared one in the stages from 14 to 154, which use 2.6
    // instead of 2.5, so it has to be spelled out.
    ExpectSameValues(
        db.BossHP,
        Runs::Chain(2000, 2.1,
                    {{{1}, 2}, {{4, 7}, 2.5}, {{9}, 2.3}, {EveryFifth(14, 154), 2.6}, {{159}, 10}}),
        "BossHP");
    // The tripled stages run in fives from 4, but the pattern breaks once: 38 takes the place of
    // 39. That is why the set is joined from two ranges and a single entry.
    std::set<int> threeTimes = EveryFifth(4, 34);
    threeTimes.insert(38);
    threeTimes.merge(EveryFifth(44, 159));
    ExpectSameValues(db.EnemyReward, Runs::Chain(100, 2, {{threeTimes, 3}}), "EnemyReward");
    // Mini boss rewards rise 3.5 times at 2, 4 and 7 and then at every fifth stage from 9 to 159,
    // with no gap at 39.
    std::set<int> miniBossSteps = EveryFifth(9, 159);
    miniBossSteps.insert({2, 4, 7});
    ExpectSameValues(db.MiniBossReward, Runs::Chain(400, 2, {{miniBossSteps, 3.5}}),
                     "MiniBossReward");
    // Speeds are plain values for each stage, not multipliers. The pieces add up to 4 + 6 + 10 + 2
    // + 20 + 3 + 35 + 80 = 160 stages.
    ExpectSameValues(db.Speed,
                     Runs()
                         .Values({3.5, 2, 2, 3})
                         .Repeat(2.5, 6)
                         .Repeat(2.3, 10)
                         .Values({2.2, 2.1})
                         .Repeat(2, 20)
                         .Values({1.8, 1.7, 1.6})
                         .Repeat(1.5, 35)
                         .Repeat(2, 80)
                         .Done(),
                     "Speed");
    ExpectSameValues(db.TimeSpawn,
                     Runs()
                         .Repeat(2, 2)
                         .Repeat(1.5, 6)
                         .Repeat(1.4, 7)
                         .Repeat(1.3, 10)
                         .Repeat(1.2, 15)
                         .Repeat(1.1, 40)
                         .Repeat(1.2, 80)
                         .Done(),
                     "TimeSpawn");
}

TEST_F(BuiltInDocuments, StageAndRewardDocumentsCoverEveryStage) {
    // Asserted, not expected, because the lines below index the stages directly up to 159.
    ASSERT_EQ(tables.StageDatas.size(), 160u);
    EXPECT_EQ(tables.StageDatas[0].WaveData, (std::vector<int>{5, 8}));
    EXPECT_EQ(tables.StageDatas[1].WaveData, (std::vector<int>{6, 8, 10}));
    for (std::size_t s = 2; s < 160; ++s)
        EXPECT_EQ(tables.StageDatas[s].WaveData, (std::vector<int>{6, 8, 10, 12})) << s;
    // Rewards form chains like the HP arrays: stage 0 pays 1000, stage 1 pays 1000 * 3 = 3000. The
    // factor drops to 2.4 from stage 10 on.
    ExpectSameValues(tables.LevelRewardDatabase.WinReward,
                     Runs().Values({1000}).Repeat(3, 9).Repeat(2.4, 150).Done(), "WinReward");
    ExpectSameValues(tables.LevelRewardDatabase.LoseReward,
                     Runs().Values({500}).Repeat(2, 159).Done(), "LoseReward");
}

TEST_F(BuiltInDocuments, GridDocumentsCoverEverySlot) {
    ASSERT_EQ(tables.PlantRanges.size(), 12u);
    // One list for each of the 12 slots, in slot order. Some slots have gaps, such as slot 7,
    // which skips 5 to 7 and 11 to 13.
    const std::vector<std::vector<double>> ranges = {
        Runs().Steps(1, 12).Done(),
        Runs().Steps(2, 17).Done(),
        Runs().Steps(7, 19).Done(),
        Runs().Steps(0, 11).Done(),
        Runs().Steps(0, 19).Done(),
        Runs().Steps(7, 21).Done(),
        Runs().Steps(0, 9).Done(),
        Runs().Steps(0, 4).Steps(8, 10).Steps(14, 21).Done(),
        Runs().Steps(8, 23).Done(),
        Runs().Steps(0, 4).Done(),
        Runs().Steps(0, 2).Steps(15, 23).Done(),
        Runs().Steps(15, 23).Done()};
    for (std::size_t slot = 0; slot < ranges.size(); ++slot)
        ExpectSameValues(tables.PlantRanges[slot].Avail, ranges[slot], "Avail");

    const SlotDatabase& slots = tables.UnlockSlotCost;
    // These five arrays run in parallel and are indexed by slot, so an entry added to one needs
    // its partner in the others. Slot 8 stands out with a price of 20 between much dearer
    // neighbours and zeros in the other four arrays.
    EXPECT_EQ(slots.Price,
              (std::vector<double>{0, 0, 0, 0, 0, 100, 1500, 10560, 20, 344163, 1767000, 3069000}));
    EXPECT_EQ(slots.Time, (std::vector<int>{0, 0, 0, 0, 0, 30, 300, 600, 0, 3600, 14400, 28800}));
    EXPECT_EQ(slots.GemTimePrice, (std::vector<int>{0, 0, 0, 0, 0, 0, 3, 6, 0, 12, 24, 30}));
    EXPECT_EQ(slots.CostGem, (std::vector<int>{0, 0, 0, 0, 0, 1, 5, 10, 0, 25, 36, 40}));
    EXPECT_EQ(slots.TimeReduce, (std::vector<int>{0, 0, 0, 0, 0, 0, 300, 300, 0, 900, 1800, 2880}));
}

TEST_F(BuiltInDocuments, ChaptersAndTheirKeyMilestones) {
    ASSERT_EQ(tables.MapData.size(), 5u);
    // The Key values rise from chapter to chapter and end at 160, which equals the number of
    // stages.
    const std::vector<std::pair<std::string, int>> chapters = {{"Ruined City", 20},
                                                               {"Africa", 50},
                                                               {"Hawaii", 80},
                                                               {"The Wave Arizona", 120},
                                                               {"Haunted Graveyard", 160}};
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        EXPECT_EQ(tables.MapData[c].Name, chapters[c].first);
        EXPECT_EQ(tables.MapData[c].Key, chapters[c].second);
        EXPECT_EQ(tables.MapData[c].KeyData.size(), 4u);
    }
    const KeyRewardData& first = tables.MapData[0].KeyData[0];
    EXPECT_EQ(first.KeyNeed, 5);
    ASSERT_EQ(first.Reward.size(), 2u);
    EXPECT_EQ(first.Reward[0].RewardType, DailyLoginRewardType::AngryBoost);
    EXPECT_EQ(first.Reward[0].Qty, 2);
    EXPECT_EQ(tables.MapData[0].KeyData[1].Reward[1].RewardType,
              DailyLoginRewardType::SlowDownBoost);
    // The last two chapters share the milestones 10, 20, 30 and 40. The cast keeps the comparison
    // between signed values, since `m` is unsigned.
    for (std::size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(tables.MapData[4].KeyData[m].KeyNeed, tables.MapData[3].KeyData[m].KeyNeed);
        EXPECT_EQ(tables.MapData[4].KeyData[m].KeyNeed, static_cast<int>(10 * (m + 1)));
    }
}

TEST_F(BuiltInDocuments, SmallConfigDocuments) {
    EXPECT_EQ(tables.BoosterConfig.AngryMaxTime, 150);
    EXPECT_EQ(tables.BoosterConfig.DoubleRichMaxTime, 36000);
    EXPECT_EQ(tables.UnlockButtonConfig.MissionUnlockStage, 9);
    EXPECT_EQ(tables.UnlockBoostConfig.FastGenUnlockStage, 6);
    EXPECT_EQ(tables.UnlockBoostConfig.AutoMergeUnlockStage, 6);
    EXPECT_TRUE(tables.PushNotificationOnOff.noonPush);
    EXPECT_EQ(tables.AdsConfig.TimeShowPerFrequency, 60);
    // Exact comparison of a float is fine here because 120 has an exact binary form.
    EXPECT_EQ(tables.AdsConfig.TimeShowPer, 120.0f);
    EXPECT_TRUE(tables.LogEvent);
    EXPECT_TRUE(tables.TestDevice.empty());
    EXPECT_EQ(tables.StageShowStarterBoost, 4);

    const EventConfig& events = tables.EventConfig;
    EXPECT_EQ(events.stageOpenEvent, 10);
    ASSERT_EQ(events.multipliers.size(), 3u);
    // The first event is switched off in the built-in text, so a test that wants its limits
    // checked has to enable it first.
    EXPECT_FALSE(events.multipliers[0].enable);
    EXPECT_EQ(events.multipliers[1].name, "Golden Key");
    EXPECT_EQ(events.multipliers[1].maxRaise, 0);
    EXPECT_EQ(events.multipliers[2].maxRaise, 6);
    EXPECT_EQ(events.brainReward.maxBoost, 10);
    EXPECT_EQ(events.goldenKeyReward.boostMax, 2);
    EXPECT_EQ(events.seedReward.maxGem, 30);
    EXPECT_EQ(events.seedSpawnMax, 30);
}

TEST_F(BuiltInDocuments, LoginMissionAndAchievementTables) {
    const DailyLoginData& login = tables.DailyLoginData;
    EXPECT_EQ(login.Day6.Qty, 30);
    ASSERT_EQ(login.Day7.size(), 4u);
    EXPECT_EQ(login.Day7[3].RewardType, DailyLoginRewardType::Gem);
    EXPECT_EQ(login.Day7[3].Qty, 50);
    ASSERT_EQ(login.Day30.size(), 5u);
    EXPECT_EQ(login.Day30[3].RewardType, DailyLoginRewardType::X2Boost);
    EXPECT_EQ(login.Day30[4].Qty, 100);

    ASSERT_EQ(tables.DailyMissionData.size(), 12u);
    for (std::size_t id = 0; id < 12; ++id) {
        const DailyMissionData& row = tables.DailyMissionData[id];
        // The numeric value of a row's request equals its position in the table, so reordering the
        // rows or the enumerators breaks this line.
        EXPECT_EQ(static_cast<std::size_t>(row.Request), id);
        EXPECT_EQ(row.NameString, "DAILY_MISSION_" + std::to_string(id + 1));
        // Rows 1 to 6 pay 2 gems. Row 0 and rows 7 to 11 pay 50 gold.
        const bool gem = id >= 1 && id <= 6;
        EXPECT_EQ(row.RewardType, gem ? DailyMissionRewardType::Gem : DailyMissionRewardType::Gold);
        EXPECT_EQ(row.RewardQuantity, gem ? 2 : 50);
    }
    EXPECT_EQ(tables.DailyMissionData[10].Quantity, 50);

    const AchievementDatabase& achievements = tables.AchievementDatabase;
    EXPECT_EQ(achievements.AchieGetPlant.Condition.size(), 15u);
    EXPECT_EQ(achievements.AchieGetPlant.Condition.back(), 66);
    ASSERT_EQ(achievements.AchieGetPlant.Quantity.size(), 15u);
    // Here each condition has its own list of amounts, so Quantity is a vector of vectors that
    // runs parallel to Condition, with 15 entries in both.
    EXPECT_EQ(achievements.AchieGetPlant.Quantity[14], (std::vector<int>{5, 20, 50, 100}));
    EXPECT_EQ(achievements.AchieGetPlant.Reward[7], (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(achievements.AchieVictoryStage.Quantity.size(), 24u);
    EXPECT_EQ(achievements.AchieVictoryStage.Quantity.back(), 77);
    EXPECT_EQ(achievements.AchieUnlockSlot.Quantity, (std::vector<int>{8, 9, 10, 11}));
    ASSERT_EQ(achievements.AchieKillMiniBoss.Quantity.size(), 27u);
    EXPECT_EQ(achievements.AchieKillMiniBoss.Quantity[3], 50);
    EXPECT_EQ(achievements.AchieKillMiniBoss.Quantity.back(), 1200);
    // The parentheses matter: this is twenty entries of 2, while braces would make a vector
    // holding 20 and 2.
    EXPECT_EQ(achievements.AchieCompleteDailyMission.Reward, std::vector<int>(20, 2));
    EXPECT_EQ(achievements.AchieWatchVideoAds.Quantity.back(), 200);
    EXPECT_EQ(achievements.AchieWatchVideoAds.Request, AchievementRequest::WatchVideoAds);
}

TEST(TrailColor, HoldsSixHexDigitsPerLevelWithTheFixedEnds) {
    EXPECT_EQ(Constants::TrailColor[0], "FF8888");
    EXPECT_EQ(Constants::TrailColor[1], "FF866F");
    EXPECT_EQ(Constants::TrailColor[2], "9FD153");
    EXPECT_EQ(Constants::TrailColor[3], "FFE969");
    EXPECT_EQ(Constants::TrailColor[4], "484862");
    EXPECT_EQ(Constants::TrailColor[169], "FF949D");
    for (std::string_view colour : Constants::TrailColor) {
        // A wrong length ends the whole test, because the assertion sits in the test body and not
        // in a helper.
        ASSERT_EQ(colour.size(), 6u) << colour;
        // The cast is needed because isxdigit is undefined for negative values, and plain char may
        // be signed.
        for (char c : colour) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << colour;
    }
}

}  // namespace
