/*
 * Checks how configuration texts are read: which spellings of a value are accepted, what a missing
 * or unusable value turns into, and when a whole document is given up for the built-in one. Tests
 * pass remote texts to BuildTables by key, then look at the resulting tables and at the captured
 * log, where a refused document leaves a line with its key. Single odd values inside an otherwise
 * usable document mostly fall back field by field, while wrong shapes, short arrays and values
 * that play cannot work with refuse the whole document.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/config/GameTables.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace {

// Captures the debug log so a test can check what an operator would read.
class DocumentReading : public ::testing::Test {
  protected:
    // Captured lines pile up during a test, so loops over several cases clear the log before each
    // build.
    test_support::LogCapture log;
};

TEST_F(DocumentReading, BuiltInBuildLogsNothing) {
    BuildTables({});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DocumentReading, BooleansAcceptTheTextsTrueAndFalse) {
    // The quoted "false" counts as a boolean, while "maybe" is neither text and leaves noonPush at
    // true.
    const GameTables tables =
        BuildTables({{"PushNotificationOnOff", R"({"eventPush": "false", "offlinePush": false,
                                       "noonPush": "maybe"})"}});
    EXPECT_FALSE(tables.PushNotificationOnOff.eventPush);
    EXPECT_FALSE(tables.PushNotificationOnOff.offlinePush);
    EXPECT_TRUE(tables.PushNotificationOnOff.noonPush);
}

TEST_F(DocumentReading, DecimalFieldsTakeIntegersButIntegerFieldsRefuseDecimals) {
    const GameTables tables =
        BuildTables({{"AdsConfig", R"({"TimeShowPer": 90, "MaxAdsShow": 25.5, "MinAdsGem": 3})"}});
    EXPECT_EQ(tables.AdsConfig.TimeShowPer, 90.0f);
    EXPECT_EQ(tables.AdsConfig.MaxAdsShow, 20);
    EXPECT_EQ(tables.AdsConfig.MinAdsGem, 3);
}

// The same document with every integer written as a decimal (5 as 5.0).
json_read::Json WholeNumbersAsDecimals(json_read::Json value) {
    if (value.is_number_integer()) return static_cast<double>(value.get<long long>());
    if (value.is_structured())
        for (json_read::Json& element : value) element = WholeNumbersAsDecimals(std::move(element));
    return value;
}

TEST_F(DocumentReading, WholeNumbersWrittenAsDecimalsReadLikeIntegers) {
    const GameTables expected = BuildTables({});
    std::map<std::string, std::string> decimals;
    for (std::string_view key : TableDocumentKeys()) {
        const std::string_view builtIn = BuiltInDocument(key);
        // A key with an empty built-in text has nothing to convert, and dereferencing its parse
        // result would not be valid.
        if (builtIn.empty()) continue;
        decimals[std::string(key)] = WholeNumbersAsDecimals(*json_read::Parse(builtIn)).dump();
    }
    // Proves that the conversion reached the text. If the numbers were written back as 5,8 the
    // rest of the test would compare integers with integers and pass without showing anything.
    ASSERT_NE(decimals["StageData"].find("5.0,8.0"), std::string::npos);
    const GameTables tables = BuildTables(decimals);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    struct Case {
        const char* field;
        // The lambdas below capture nothing, which lets them convert to this plain function
        // pointer.
        int (*read)(const GameTables&);
    };
    // The samples cover nested arrays, object fields, an enumerator, a bare number and a flag,
    // since these may be read along different paths.
    const Case cases[] = {
        {"StageData[1].WaveData[2]",
         [](const GameTables& t) { return t.StageDatas[1].WaveData[2]; }},
        {"BoosterConfig.AngryMaxTime",
         [](const GameTables& t) { return t.BoosterConfig.AngryMaxTime; }},
        {"UnlockBoostConfig.FastGenUnlockStage",
         [](const GameTables& t) { return t.UnlockBoostConfig.FastGenUnlockStage; }},
        {"AdsConfig.MaxAdsShow", [](const GameTables& t) { return t.AdsConfig.MaxAdsShow; }},
        {"MapData[1].Key", [](const GameTables& t) { return t.MapData[1].Key; }},
        {"DailyMissionData[10].Quantity",
         [](const GameTables& t) { return t.DailyMissionData[10].Quantity; }},
        {"DailyMissionData[10].Request",
         [](const GameTables& t) { return static_cast<int>(t.DailyMissionData[10].Request); }},
        {"StageShowStarterBoost", [](const GameTables& t) { return t.StageShowStarterBoost; }},
        {"LogEvent", [](const GameTables& t) { return static_cast<int>(t.LogEvent); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(tables), c.read(expected)) << c.field;
}

TEST_F(DocumentReading, IntegerFieldsTakeWholeDecimalsWithinRangeOnly) {
    struct Case {
        const char* text;
        int maxAdsShow;
    };
    // The limits are those of int: 2147483647.0 is taken and 2147483648.0 leaves the field at 20.
    // A value such as 1e300 must be caught before any conversion, because casting a double that
    // does not fit into int is undefined.
    const Case cases[] = {{"0.0", 0},
                          {"-0.0", 0},
                          {"25.0", 25},
                          {"2.5e1", 25},
                          {"25.5", 20},
                          {"1e300", 20},
                          {"2147483647.0", 2147483647},
                          {"2147483648.0", 20},
                          {"-2147483648.0", -2147483647 - 1},
                          {"-2147483649.0", 20}};
    for (const Case& c : cases) {
        const GameTables tables =
            BuildTables({{"AdsConfig", std::string(R"({"MaxAdsShow": )") + c.text + "}"}});
        EXPECT_EQ(tables.AdsConfig.MaxAdsShow, c.maxAdsShow) << c.text;
    }
}

TEST_F(DocumentReading, FloatArraysAreSinglePrecisionAndDoubleArraysAreNot) {
    const GameTables tables = BuildTables({});
    // The same decimal 2.1 is compared as a float for plants and as a double for enemy HP, so
    // changing either element type breaks one of these lines.
    EXPECT_EQ(tables.PlantDatabase.Damages[8], 2.1f);
    EXPECT_EQ(tables.EnemyDatabase.EnemyHP[2], 2.1);
    EXPECT_EQ(tables.EnemyDatabase.Speed[20], 2.2f);
    // Widening 2.2f does not give 2.2, which shows that the field really is stored in single
    // precision.
    EXPECT_NE(static_cast<double>(tables.EnemyDatabase.Speed[20]), 2.2);
}

TEST_F(DocumentReading, MissingKeysKeepTheClassDefaults) {
    // A remote document replaces the built-in one as a whole and is not merged with it.
    // FastGenUnlockStage becomes the class default 20 here, although the built-in text says 6. The
    // event document gets by with ids alone because none of its entries switches an event on.
    const GameTables tables = BuildTables(
        {{"UnlockBoostConfig", R"({"AngryTutStage": 5})"}, {"EventConfig", R"({"stageOpenEvent": 4,
                                              "multipliers": [{"id": 1}, {"id": 2}, {"id": 3}]})"}});
    EXPECT_EQ(tables.UnlockBoostConfig.AngryTutStage, 5);
    EXPECT_EQ(tables.UnlockBoostConfig.MissionUnlockStage, 14);
    EXPECT_EQ(tables.UnlockBoostConfig.FastGenUnlockStage, 20);
    EXPECT_EQ(tables.UnlockBoostConfig.AutoMergeUnlockStage, 50);
    EXPECT_EQ(tables.EventConfig.stageOpenEvent, 4);
    EXPECT_EQ(tables.EventConfig.superSpinMul, 0);
    EXPECT_FALSE(tables.EventConfig.multipliers[2].enable);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DocumentReading, PlantDocumentWithoutAThresholdArrayUsesTheShortClassDefault) {
    GameTables tables = BuildTables({});
    std::string text(BuiltInDocument("PlantDatabase"));
    const std::size_t start = text.find("\"ShopLevelUnlock\"");
    const std::size_t end = text.find("\"QuickBuyLevelUnlock\"");
    // Cuts from one key name up to the next, so the text stays valid JSON only while these two
    // members are neighbours in this order.
    text.erase(start, end - start);
    ASSERT_TRUE(ParseTableDocument("PlantDatabase", text, tables));
    EXPECT_EQ(tables.PlantDatabase.ShopLevelUnlock.size(), 60u);
    // Parsing fills the raw arrays alone, so the rows must be rebuilt before they show the shorter
    // default.
    tables.InitDataPlants();
    // Level 60 holds the total of all 60 default increments, 63. Level 61 is past the end and
    // takes the raw last increment, 1.
    EXPECT_EQ(tables.PlantDatas[60].ShopLevelUnlock, 63);
    EXPECT_EQ(tables.PlantDatas[61].ShopLevelUnlock, 1);
}

TEST_F(DocumentReading, RemoteValuesReplaceTheBuiltInOnes) {
    const GameTables tables = BuildTables({{"StageShowStarterBoost", "6"},
                                           {"LogEvent", "0"},
                                           {"TestDevice", R"(["device-a", "device-b"])"},
                                           {"BoosterConfig", R"({"AngryTime": 45})"}});
    EXPECT_EQ(tables.StageShowStarterBoost, 6);
    EXPECT_FALSE(tables.LogEvent);
    EXPECT_EQ(tables.TestDevice, (std::vector<std::string>{"device-a", "device-b"}));
    EXPECT_EQ(tables.BoosterConfig.AngryTime, 45);
    // The built-in value is 150. It is 0 here because the remote text names AngryTime alone and
    // the other members take their class defaults.
    EXPECT_EQ(tables.BoosterConfig.AngryMaxTime, 0);
    EXPECT_TRUE(log.Lines().empty());
}

// One test case: the table key and the remote text that must be refused for it.
struct BrokenDocument {
    std::string key;
    std::string text;
};

// Joins the log-capturing fixture with the parameter interface, so each broken text runs as a test
// of its own with a new log.
class BrokenDocuments : public DocumentReading,
                        public ::testing::WithParamInterface<BrokenDocument> {};

TEST_P(BrokenDocuments, FallBackToTheBuiltInTextWithALogLine) {
    const BrokenDocument& broken = GetParam();
    const GameTables expected = BuildTables({});
    // Other keys get no remote text, so whichever document is broken, the result must look like a
    // purely built-in build. That lets one set of checks serve all the cases.
    const GameTables tables = BuildTables({{broken.key, broken.text}});
    EXPECT_TRUE(log.Contains("Parse remote config failed: " + broken.key));
    EXPECT_EQ(tables.BoosterConfig.AngryTime, expected.BoosterConfig.AngryTime);
    EXPECT_EQ(tables.PlantDatas.size(), 170u);
    // The last rows are compared because an error anywhere in a multiplier chain carries through
    // to its end.
    EXPECT_EQ(tables.PlantDatas[169].Damage, expected.PlantDatas[169].Damage);
    EXPECT_EQ(tables.EnemyBDatas[159].HP, expected.EnemyBDatas[159].HP);
    EXPECT_EQ(tables.LevelRewardDatas.size(), 160u);
    EXPECT_EQ(tables.SkillChance, expected.SkillChance);
    EXPECT_EQ(tables.PlantRanges.size(), 12u);
    EXPECT_EQ(tables.EventConfig.multipliers.size(), 3u);
    EXPECT_EQ(tables.DailyLoginData.Day30.size(), 5u);
    EXPECT_EQ(tables.StageShowStarterBoost, 4);
    EXPECT_TRUE(tables.LogEvent);
}

// The cases cover cut-off and empty texts, the wrong outer type, arrays that are too short, deep
// nesting, a number too large for int, a fraction where a whole number is needed, a flag that is
// neither 0 nor 1, and a list with one element of the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenDocuments,
    ::testing::Values(
        BrokenDocument{"BoosterConfig", "{\"AngryTime\": 3"},
        BrokenDocument{"BoosterConfig", "[30, 150]"}, BrokenDocument{"BoosterConfig", ""},
        BrokenDocument{"PlantDatabase", R"({"Firerates": [1, 0.9, 0.8]})"},
        BrokenDocument{"PlantDatabase", std::string(100, '[') + std::string(100, ']')},
        BrokenDocument{"EnemyDatabase", R"({"EnemyHP": [80, 2]})"},
        BrokenDocument{"LevelRewardDatabase", R"({"WinReward": "lots"})"},
        BrokenDocument{"SkillChance", "[10, 10, 5]"},
        BrokenDocument{"SkillChance", R"({"SkillChance": []})"},
        BrokenDocument{"PlantRange", R"([{"Avail": [1]}, 7])"},
        BrokenDocument{"StageData", R"([{"WaveData": [5, 8]}])"},
        BrokenDocument{"EventConfig", R"({"multipliers": [{"id": 2}]})"},
        BrokenDocument{"DailyLoginData", R"({"Day30": [{"RewardType": 0, "Qty": 1}]})"},
        BrokenDocument{"UnlockSlot", R"({"Price": [0, 0, 0]})"},
        BrokenDocument{"StageShowStarterBoost", "99999999999"},
        BrokenDocument{"StageShowStarterBoost", "4.5"}, BrokenDocument{"LogEvent", "2"},
        BrokenDocument{"TestDevice", R"(["ok", 5])"}));

// One value to put into a built-in document: where (a member, then array indexes) and what.
struct Change {
    // Text steps pick a member and number steps pick an array element, in whatever order the
    // document nests them: {7, "WaveData", 1} is the second wave value of stage 7.
    std::vector<json_read::Json> path;
    json_read::Json value;
};

// Returns the built-in text of `key` with the changes made one after another. Starting from a
// valid document means that a refusal can be put down to the changed values.
std::string BuiltInWith(std::string_view key, const std::vector<Change>& changes) {
    json_read::Json document = *json_read::Parse(BuiltInDocument(key));
    for (const Change& change : changes) {
        // Walks by pointer so that the final assignment lands in the document itself. An empty
        // path would replace the whole document.
        json_read::Json* at = &document;
        for (const json_read::Json& step : change.path)
            at = step.is_string() ? &(*at)[step.get<std::string>()]
                                  : &(*at)[step.get<std::size_t>()];
        *at = change.value;
    }
    return document.dump();
}

TEST_F(DocumentReading, ValuesThePlayDividesByOrWaitsOnMustBeAboveZero) {
    struct Case {
        std::string key;
        std::vector<Change> changes;
        std::string logged;
    };
    // Each expected text names the array and index, or the stage, so a log line can be traced to
    // the offending value.
    const std::vector<Case> cases = {
        {"EnemyDatabase", {{{"Speed", 3}, 0}}, "Speed[3] = 0"},
        {"EnemyDatabase", {{{"Speed", 0}, -1.5}}, "Speed[0] = -1.5"},
        {"EnemyDatabase", {{{"TimeSpawn", 159}, 0}}, "TimeSpawn[159] = 0"},
        {"EnemyDatabase", {{{"EnemyHP", 0}, 0}}, "EnemyHP[0] = 0"},
        {"EnemyDatabase", {{{"MiniBossHP", 5}, -2}}, "MiniBossHP[5] = -2"},
        {"EnemyDatabase",
         {{{"BossHP", 1}, 1e300}, {{"BossHP", 2}, 1e300}},
         "BossHP[2] = 1e+300 (gives inf"},
        {"PlantDatabase", {{{"Firerates", 0}, 0}}, "Firerates[0] = 0"},
        {"PlantDatabase", {{{"Firerates", 169}, -0.5}}, "Firerates[169] = -0.5"},
        {"StageData", {{{7, "WaveData", 1}, 0}}, "stage 7 WaveData[1] = 0"},
    };
    const GameTables expected = BuildTables({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Without this, a line left by an earlier case for the same key could satisfy the check.
        log.Clear();
        const GameTables tables = BuildTables({{c.key, BuiltInWith(c.key, c.changes)}});
        EXPECT_TRUE(log.Contains("Parse remote config failed: " + c.key + " (" + c.logged))
            << (log.Lines().empty() ? "" : log.Lines().front());
        // The spots read here include ones changed by the cases, so a bad value that slipped
        // through would show up as a difference from the built-in build.
        EXPECT_EQ(tables.EnemyDatas[3].Speed, expected.EnemyDatas[3].Speed);
        EXPECT_EQ(tables.EnemyBDatas[2].HP, expected.EnemyBDatas[2].HP);
        EXPECT_EQ(tables.PlantDatas[0].Firerate, expected.PlantDatas[0].Firerate);
        EXPECT_EQ(tables.StageDatas[7].WaveData, expected.StageDatas[7].WaveData);
    }
}

TEST_F(DocumentReading, UnusableValuesInsideAGoodDocumentKeepTheirDefaults) {
    // Contrasts with the refused documents above: an unknown request number or a text in place of
    // a number costs that field alone. A list with one mission row is also accepted, although the
    // built-in table has 12.
    const GameTables tables = BuildTables(
        {{"DailyMissionData", R"([{"NameString": "X", "Request": 40, "RewardType": 1,
                                   "Quantity": "ten", "RewardQuantity": 7}])"},
         {"AchievementData", R"({"AchieGetPlant": {"Condition": [10], "Quantity": [[1, 2], 3]},
                                 "AchieUnlockSlot": {"Request": 2, "Quantity": [8]}})"}});
    ASSERT_EQ(tables.DailyMissionData.size(), 1u);
    EXPECT_EQ(tables.DailyMissionData[0].Request, DailyMissionRequest::Login);
    EXPECT_EQ(tables.DailyMissionData[0].RewardType, DailyMissionRewardType::Gem);
    EXPECT_EQ(tables.DailyMissionData[0].Quantity, 0);
    EXPECT_EQ(tables.DailyMissionData[0].RewardQuantity, 7);
    EXPECT_EQ(tables.AchievementDatabase.AchieGetPlant.Condition, (std::vector<int>{10}));
    // One bad element, the 3 among the lists, empties the whole Quantity array instead of leaving
    // a partial one. Condition beside it keeps its value.
    EXPECT_TRUE(tables.AchievementDatabase.AchieGetPlant.Quantity.empty());
    EXPECT_EQ(tables.AchievementDatabase.AchieUnlockSlot.Quantity, (std::vector<int>{8}));
    EXPECT_TRUE(tables.AchievementDatabase.AchieKillMiniBoss.Quantity.empty());
}

TEST_F(DocumentReading, UnknownKeyIsRefused) {
    GameTables tables;
    std::string error;
    // The table key is looked at before the content matters, so even a valid empty object is
    // refused with a reason.
    EXPECT_FALSE(ParseTableDocument("NoSuchTable", "{}", tables, &error));
    EXPECT_EQ(error, "unknown key");
    EXPECT_EQ(BuiltInDocument("NoSuchTable"), "");
}

}  // namespace

TEST_F(DocumentReading, AnEventDocumentThatCannotBePlayedKeepsTheBuiltInOne) {
    using json_read::Json;
    struct Case {
        std::string text;
        std::string logged;
    };
    // Shortens the cases below: each is the built-in event document with a few members changed.
    const auto with = [](const std::vector<Change>& changes) {
        return BuiltInWith("EventConfig", changes);
    };
    // The first two texts do not parse at all, so their expected reason is left blank and matches
    // whatever is logged after the bracket.
    const std::vector<Case> cases = {
        {R"({"stageOpenEvent": )", ""},
        {"", ""},
        {with({{{"multipliers"}, Json::array()}}), "too few entries"},
        {with({{{"multipliers", 0, "id"}, 3}}), "multipliers[0].id = 3 (must be 1)"},
        {with({{{"seedSpawnMin"}, 0}}), "seedSpawnMin = 0"},
        {with({{{"seedSpawnMin"}, -4}, {{"seedSpawnMax"}, -1}}), "seedSpawnMin = -4"},
        {with({{{"seedSpawnMax"}, 5}}), "seedSpawnMax = 5 (must not be below seedSpawnMin)"},
        {with({{{"multipliers", 2, "maxRaise"}, 3}}), "Golden Seed maxRaise = 3"},
        {with({{{"multipliers", 2, "minRaise"}, 0}}), "Golden Seed minRaise = 0"},
        {with({{{"multipliers", 2, "start"}, -2}}), "Golden Seed start = -2"},
        {with({{{"seedReward"}, Json::object()}}), "seedReward.startPlant = 0"},
        {with({{{"goldenKeyReward"}, Json::object()}}), "goldenKeyReward.goldMin = 0"},
        {with({{{"multipliers", 0, "enable"}, true}, {{"multipliers", 0, "maxRaise"}, 0}}),
         "Brain Hunter maxRaise = 0"},
        {with({{{"multipliers", 0, "enable"}, true}, {{"brainReward", "maxBoost"}, 0}}),
         "brainReward.maxBoost = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        const GameTables tables = BuildTables({{"EventConfig", c.text}});
        EXPECT_TRUE(log.Contains("Parse remote config failed: EventConfig (" + c.logged));
        // Values from several parts of the document are compared, since a refusal must bring back
        // the built-in text as a whole.
        EXPECT_EQ(tables.EventConfig.stageOpenEvent, 10);
        ASSERT_EQ(tables.EventConfig.multipliers.size(), 3u);
        EXPECT_EQ(tables.EventConfig.multipliers[2].minRaise, 3);
        EXPECT_EQ(tables.EventConfig.seedSpawnMin, 10);
    }
    // A document whose broken parts belong to an event out of the rotation plays on.
    log.Clear();
    const GameTables quiet = BuildTables(
        {{"EventConfig", with({{{"multipliers", 0, "maxRaise"}, 0}, {{"stageOpenEvent"}, 12}})}});
    // The 12 differs from the built-in 10, so it proves that the remote document was really used
    // and not quietly replaced.
    EXPECT_EQ(quiet.EventConfig.stageOpenEvent, 12);
    EXPECT_TRUE(log.Lines().empty());
}
