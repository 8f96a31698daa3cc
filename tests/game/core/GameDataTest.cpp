/*
 * Pins down how the game record is written to JSON and read back. A table of field names and kinds
 * drives the checks of key order and of the full round trip, so a new field has to be entered
 * there. Records go through ToJson or ToJsonText and return through FromJson, which keeps defaults
 * for unusable values and reports them in an optional list of problems. The later tests cover that
 * damage handling, the date-time type and the reader for old records, which also takes a date from
 * text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/GameDataJson.h"
#include "game/tools/JsonRead.h"

using namespace sproutwar;

namespace {

using json_read::Json;

// Only some kinds change what the tests do: kDateTime fields are expected to be missing from the
// JSON, and kDouble, kFloat and kEnum get their own test values in EveryFieldChanged. The other
// kinds are handled alike, by the type of their JSON value.
enum FieldKind { kInt, kDouble, kFloat, kBool, kEnum, kList, kRecord, kDateTime };

struct FieldSpec {
    // The JSON key exactly as it stands in the file. A changed spelling would leave values in
    // existing files unread.
    const char* name;
    FieldKind kind;
};

// The save file's contract: every field of the record in declaration order. Date-time fields
// are part of the record but never of the file.
const std::vector<FieldSpec> kFields = {
    {"Gold", kDouble},
    {"Gem", kInt},
    {"HighestPlantLevel", kInt},
    {"GridPlant", kList},
    {"PlantBuyCount", kList},
    {"PlantVideoBuy", kList},
    {"CurrentStage", kInt},
    {"SlotUnlockedCount", kInt},
    {"DronePlantBought", kInt},
    {"TimeOffline", kDateTime},
    {"TimeOffGame", kDouble},
    {"OfflineRewardCount", kInt},
    {"Angrying", kBool},
    {"TimeAngry", kInt},
    {"FastGening", kBool},
    {"TimeFastGen", kInt},
    {"DoubleRiching", kBool},
    {"TimeDoubleRich", kInt},
    {"AutoMergeing", kBool},
    {"TimeAutoMerge", kInt},
    {"SlowDowning", kBool},
    {"TimeSlowDown", kInt},
    {"SFXOn", kBool},
    {"BGMOn", kBool},
    {"VIBOn", kBool},
    {"DoneHardTut", kBool},
    {"DoneTrashTut", kBool},
    {"DoneAngryTut", kBool},
    {"AngryTutWave", kInt},
    {"AngryTutStage", kInt},
    {"DoneAngryTutStage", kInt},
    {"DoneFastGenTut", kBool},
    {"DoneDoubleRichTut", kBool},
    {"DoneSlowDownTut", kBool},
    {"DoneDoubleRichTutStage", kInt},
    {"DoneAutoMergeTut", kBool},
    {"FirstTimeUseAngry", kInt},
    {"CountLoseShowBtn", kInt},
    {"ShowAutoMergeTut", kBool},
    {"LastOnlineDay", kInt},
    {"NewDayTimestamp", kDouble},
    {"AdsShowCount", kInt},
    {"AdsShowTime", kFloat},
    {"SkipGemAds", kBool},
    {"AdsUseCount", kInt},
    {"BoostAngry", kInt},
    {"BoostFastGen", kInt},
    {"BoostDoubleRich", kInt},
    {"BoostAutoMerge", kInt},
    {"BoostSlowDown", kInt},
    {"BoughtStarterBoost", kBool},
    {"SaleStarterBoost", kBool},
    {"TimeStarterBoost", kInt},
    {"CanShowStarterBoost", kBool},
    {"CountLoseStarterBoost", kInt},
    {"BoughtStaterBoostStage", kInt},
    {"CanShowRate", kBool},
    {"Rated", kBool},
    {"ShowRateCount", kInt},
    {"WinForShowRateCount", kInt},
    {"CountWatchFreeGem", kInt},
    {"TimeWatchFreeGem", kInt},
    {"CountWatchFreeGemMoneyTree", kInt},
    {"TimeWatchFreeGemMoneyTree", kInt},
    {"TotalInApp", kFloat},
    {"PermRemoveAds", kBool},
    {"AdsShowCountRemoveAds", kInt},
    {"ValueGemPackBought", kInt},
    {"TimeUnlockSlot", kInt},
    {"AutoPlantBornCount", kInt},
    {"GoldenPlantBorn", kBool},
    {"GoldenPlantTime", kFloat},
    {"ValueBoostLoseCount", kInt},
    {"ValueBoostBoughtHigher", kBool},
    {"TrackingLoseCount", kInt},
    {"CanShowLoginReward", kBool},
    {"TimeClaimLoginReward", kDateTime},
    {"TimeLoginReward", kDouble},
    {"LoginRewardDay7", kInt},
    {"LoginRewardDay30", kInt},
    {"FirstShowLoginReward", kBool},
    {"X2WinRewardCount", kInt},
    {"X2UnlockPlantRewardCount", kInt},
    {"DailyMission", kList},
    {"Achievement", kRecord},
    {"XmasPack1", kBool},
    {"XmasPack2", kBool},
    {"XmasPack3", kBool},
    {"MonetizeUserData", kList},
    {"MonetizeUserType", kEnum},
    {"LastIAPType", kInt},
    {"BestTotalDamage", kDouble},
    {"EventActivatedType", kEnum},
    {"EventShowSessionType", kEnum},
    {"EventActivaedTimestamp", kDouble},
    {"Brain", kInt},
    {"BrainCycleCount", kInt},
    {"BrainMilestones", kList},
    {"CurrentBrainMilestone", kInt},
    {"BrainCycleRewardType", kEnum},
    {"BrainCycleRewardQty", kList},
    {"BrainShowPopup", kInt},
    {"BonusBrainCycleRewardType", kEnum},
    {"BonusBrainTimestamp", kDouble},
    {"BonusBrainCycleRewardQty", kInt},
    {"BrainSpinUse", kInt},
    {"BrainSpinCount", kInt},
    {"BrainSpinCountTimestamp", kDouble},
    {"KeyNew", kInt},
    {"GoldenKeyShowPopup", kInt},
    {"Seed", kInt},
    {"SeedCycleCount", kInt},
    {"SeedMilestones", kList},
    {"CurrentSeedMilestone", kInt},
    {"SeedCycleRewardType", kEnum},
    {"SeedCycleRewardQty", kList},
    {"SeedShowPopup", kInt},
    {"BoughtGoldenSeedPack", kBool},
    {"SeedTimestamp", kDouble},
    {"GoldenSeedTut", kBool},
    {"abUseCount", kList},
    {"fgUseCount", kList},
    {"drUseCount", kList},
    {"amUseCount", kList},
    {"slUseCount", kList},
    {"abDayUse", kInt},
    {"fgDayUse", kInt},
    {"drDayUse", kInt},
    {"amDayUse", kInt},
    {"slDayUse", kInt},
    {"BoosterPartyCount", kInt},
    {"GemStormPackBought", kInt},
    {"BPGSTimestamp", kDouble},
    {"BPGSShowBP", kBool},
    {"FreeGemTimestamp", kDouble},
    {"HarvestBuyCount", kInt},
    {"HarvestPackIndex", kInt},
    {"HarvestTimestamp", kDouble},
    {"ESeedBuyCount", kInt},
    {"ESeedTimestamp", kDouble},
    {"ChapterMilestones", kList},
    {"UnclaimedGold", kDouble},
    {"UnclaimedGem", kInt},
    {"UnclaimedBoosters", kList},
    {"GrantedPurchases", kList},
};

// Returns the keys in the order the object holds them, so comparing with a list checks the order
// as well as the set of keys.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Goes through the text and not just the Json object, so number formatting and parsing are covered
// too. The parse result is dereferenced unchecked, since text from our own writer has to parse.
Json Reparse(const GameData& record) {
    return *json_read::Parse(ToJsonText(record));
}

TEST(GameDataJson, KeysFollowTheFieldOrderAndLeaveOutDateTimes) {
    // Guards the table itself: adding or removing a field means changing both a row and this
    // count. With the two date-times left out, 143 keys are expected in the file.
    ASSERT_EQ(kFields.size(), 145u);
    std::vector<std::string> expected;
    for (const FieldSpec& field : kFields) {
        if (field.kind != kDateTime) expected.push_back(field.name);
    }
    GameData record;
    // Both lists are empty in a fresh record, and the key checks below need one entry in each.
    record.DailyMission.resize(1);
    record.MonetizeUserData.resize(1);
    // A date that differs from the default shows that the key is left out whatever its value is.
    record.MonetizeUserData[0].Date = DateTime{2024, 5, 6, 7, 8, 9};
    const Json json = Reparse(record);

    EXPECT_EQ(KeysOf(json), expected);
    EXPECT_EQ(KeysOf(json["DailyMission"][0]),
              (std::vector<std::string>{"ID", "Done", "Claim", "_Quantity"}));
    EXPECT_EQ(KeysOf(json["MonetizeUserData"][0]),
              (std::vector<std::string>{"TotalWatch", "InAppCount"}));
    EXPECT_EQ(KeysOf(json["Achievement"]["ProgressUnlockSlot"]),
              (std::vector<std::string>{"Quantity", "Done", "Claim", "Show"}));
    EXPECT_EQ(KeysOf(json["Achievement"]), (std::vector<std::string>{"AchieGetPlantHighestID",
                                                                     "AchieGetPlantID1",
                                                                     "AchieGetPlantID2",
                                                                     "AchieGetPlantID3",
                                                                     "AchieGetPlantStar1",
                                                                     "AchieGetPlantStar2",
                                                                     "AchieGetPlantStar3",
                                                                     "AchieVictoryStageID",
                                                                     "AchieUnlockSlotID",
                                                                     "AchieKillMiniBossID",
                                                                     "AchieCompleteDailyMissionID",
                                                                     "AchieWatchVideoAdsID",
                                                                     "ProgressAchieGetPlant1",
                                                                     "ProgressAchieGetPlant2",
                                                                     "ProgressAchieGetPlant3",
                                                                     "ProgressVictoryStage",
                                                                     "ProgressUnlockSlot",
                                                                     "ProgressKillMiniBoss",
                                                                     "ProgressCompleteDailyMission",
                                                                     "ProgressWatchVideoAds"}));
}

TEST(GameDataJson, FreshRecordHoldsTheDocumentedDefaults) {
    const Json json = Reparse(GameData{});
    // Lists only defaults other than zero, false or an empty list. Longer lists filled with one
    // value are handled by name in the loop below.
    const Json nonZero = Json::parse(R"({
        "GridPlant": [-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],
        "SFXOn": true, "BGMOn": true, "VIBOn": true, "AngryTutWave": -1, "AngryTutStage": -1,
        "FirstTimeUseAngry": -1, "TimeStarterBoost": 259200, "CanShowStarterBoost": true,
        "TimeWatchFreeGem": -1, "TimeWatchFreeGemMoneyTree": -1, "TimeUnlockSlot": -1,
        "HarvestPackIndex": -1,
        "Achievement": {"AchieGetPlantHighestID": 2, "AchieGetPlantID1": 0,
                        "AchieGetPlantID2": 1, "AchieGetPlantID3": 2}})");
    // Walks the keys that were written, not the expected ones, so a newly added field ends up in
    // the last branch and fails there unless its default is zero, false or empty.
    for (const auto& [key, value] : json.items()) {
        SCOPED_TRACE(key);
        if (key == "Achievement") {
            // Only the inner keys listed above are compared; the rest of the achievement record is
            // not looked at here.
            for (const auto& [inner, expected] : nonZero["Achievement"].items()) {
                EXPECT_EQ(value[inner], expected) << inner;
            }
        } else if (nonZero.contains(key)) {
            EXPECT_EQ(value, nonZero[key]);
        } else if (key == "PlantBuyCount") {
            EXPECT_EQ(value, Json(std::vector<int>(170, 0)));
        } else if (key == "PlantVideoBuy") {
            EXPECT_EQ(value, Json(std::vector<bool>(170, false)));
        } else if (key == "BrainCycleRewardQty" || key == "SeedCycleRewardQty") {
            EXPECT_EQ(value, Json(std::vector<int>(7, 0)));
        } else if (key == "UnclaimedBoosters") {
            EXPECT_EQ(value, Json(std::vector<int>(5, 0)));
        } else {
            // A double default of 0.0 also passes, because JSON numbers compare by value across
            // integer and floating types.
            EXPECT_TRUE(value == 0 || value == false || value == Json::array()) << value;
        }
    }
    // Missing keys simply keep their defaults, so an empty object gives a fresh record.
    EXPECT_EQ(FromJson(Json::object()), GameData{});
}

// Moves every number and flag inside `value` away from what it was.
void ChangeEverything(Json& value, int& counter) {
    if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = value.get<std::string>() + std::to_string(++counter);
    } else if (value.is_number()) {
        // The counter rises before each use and is shared by all calls, so a number always moves
        // by at least 1, and entries that started equal, such as the twelve -1 in GridPlant, end
        // up different. Swapped entries would then show.
        value = value.get<int>() + ++counter;
    } else {
        // Covers arrays and objects alike. An empty list has nothing to visit and would stay
        // unchanged, which is why the caller fills the lists first.
        for (Json& element : value) ChangeEverything(element, counter);
    }
}

// A record in which every persisted field differs from a fresh record, made through the
// JSON so that no field can be forgotten.
Json EveryFieldChanged() {
    GameData base;
    base.DailyMission.resize(2);
    base.MonetizeUserData.resize(2);
    // These lists start empty, so each gets two zeros for ChangeEverything to alter.
    for (std::vector<int>* list :
         {&base.BrainMilestones, &base.SeedMilestones, &base.abUseCount, &base.fgUseCount,
          &base.drUseCount, &base.amUseCount, &base.slUseCount, &base.ChapterMilestones}) {
        list->assign(2, 0);
    }
    base.GrantedPurchases = {"sim-1", "sim-2"};
    Json json = ToJson(base);
    int counter = 0;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const FieldSpec& field = kFields[i];
        // Indexing with a date-time name would add that key to the object, although the file never
        // has it.
        if (field.kind == kDateTime) continue;
        Json& value = json[field.name];
        // Real numbers get a fraction, which a field stored as an integer somewhere on the way
        // would lose, and the row index keeps them distinct: row 0 gives 0.5. Enums get 1, which
        // every enum here accepts, while the growing counter would soon leave their range.
        if (field.kind == kDouble)
            value = static_cast<double>(i) + 0.5;
        else if (field.kind == kFloat)
            value = static_cast<double>(static_cast<float>(i) + 0.1f);
        else if (field.kind == kEnum)
            value = 1;
        else
            ChangeEverything(value, counter);
    }
    return json;
}

TEST(GameDataJson, EveryFieldSurvivesWriteAndRead) {
    std::vector<std::string> problems;
    GameData changed = FromJson(EveryFieldChanged(), &problems);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    const Json written = Reparse(changed);
    const Json fresh = ToJson(GameData{});
    // Proves that the changed record really differs from a fresh one under every key. Without
    // this, a field that the reader ignores would hold its default on both sides and the final
    // comparison would still pass.
    for (const auto& [key, value] : written.items()) EXPECT_NE(value, fresh[key]) << key;

    // Set in memory only. After the round trip all three must be back at the default date, as they
    // are not written to the file.
    changed.TimeOffline = DateTime{2023, 1, 2, 3, 4, 5};
    changed.TimeClaimLoginReward = DateTime{2023, 6, 7, 8, 9, 10};
    changed.MonetizeUserData[0].Date = DateTime{2024, 2, 29, 23, 59, 59};
    GameData reread = FromJson(Reparse(changed), &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(reread.TimeOffline, DateTime{});
    EXPECT_EQ(reread.TimeClaimLoginReward, DateTime{});
    EXPECT_EQ(reread.MonetizeUserData[0].Date, DateTime{});
    // Copies the dates over so that the whole records can be compared with one equality check
    // below.
    reread.TimeOffline = changed.TimeOffline;
    reread.TimeClaimLoginReward = changed.TimeClaimLoginReward;
    reread.MonetizeUserData[0].Date = changed.MonetizeUserData[0].Date;
    EXPECT_EQ(reread, changed);
}

TEST(GameDataJson, NumbersAreWrittenShortAndReadBackIdentically) {
    struct DoubleCase {
        double value;
        const char* text;
    };
    // The expected text is the shortest one that reads back to the same double: 400.0 needs no
    // ".0", while 0.1 + 0.2 needs all 17 digits because it is not the double nearest to 0.3.
    for (const DoubleCase& c : std::vector<DoubleCase>{{400.0, "400"},
                                                       {0.5, "0.5"},
                                                       {-3.0, "-3"},
                                                       {123456789012345.0, "123456789012345"},
                                                       {1e20, "1e+20"},
                                                       {0.1 + 0.2, "0.30000000000000004"},
                                                       {1.5e300, "1.5e+300"}}) {
        GameData record;
        record.Gold = c.value;
        const std::string text = ToJsonText(record);
        // The opening brace pins Gold as the first key, and the comma pins the end of the number,
        // so a longer number that merely starts with the expected digits does not match.
        EXPECT_NE(text.find(std::string("{\"Gold\":") + c.text + ","), std::string::npos) << text;
        EXPECT_EQ(FromJson(*json_read::Parse(text)).Gold, c.value);
    }
    struct FloatCase {
        float value;
        const char* text;
    };
    // 7.038531e-26 is a float whose shortest text, read as a double and narrowed, lands on
    // the neighbouring float.
    for (const FloatCase& c : std::vector<FloatCase>{{0.1f, "0.1"},
                                                     {19.99f, "19.99"},
                                                     {400.0f, "400"},
                                                     {3.4e38f, "3.4e+38"},
                                                     {7.038531e-26f, nullptr}}) {
        GameData record;
        record.TotalInApp = c.value;
        const std::string text = ToJsonText(record);
        // A null text means that only the value read back is checked, not how it was written.
        if (c.text != nullptr) {
            EXPECT_NE(text.find(std::string("\"TotalInApp\":") + c.text + ","), std::string::npos);
        }
        const float reread = FromJson(*json_read::Parse(text)).TotalInApp;
        // Comparing bits accepts no neighbouring float, even if both would print the same.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reread), std::bit_cast<std::uint32_t>(c.value))
            << c.value;
    }
}

TEST(GameDataJson, UnusableValuesKeepTheirDefaultsAndAreReported) {
    struct Case {
        const char* key;
        const char* value;
    };
    // Each row breaks one rule. Gem must be whole and at most 2147483647, 1e39 is above the
    // largest float of about 3.4e38, and GridPlant needs exactly 12 entries, so 11 and 13 both
    // fail. One entry of the wrong type rejects the whole list, as the "12" in quotes does. Enum
    // values must lie within the range of their own type.
    const std::vector<Case> cases = {
        {"Gold", R"("400")"},
        {"Gem", "1.5"},
        {"Gem", "3000000000"},
        {"SFXOn", "3"},
        {"TotalInApp", "1e39"},
        {"GridPlant", "[1,2,3,4,5,6,7,8,9,10,11]"},
        {"GridPlant", "[1,2,3,4,5,6,7,8,9,10,11,12,13]"},
        {"GridPlant", R"([1,2,3,4,5,6,7,8,9,10,11,"12"])"},
        {"PlantBuyCount", "[0,true]"},
        {"BrainCycleRewardQty", "[0,0,0,0,0,0]"},
        {"MonetizeUserType", "4"},
        {"EventActivatedType", "-1"},
        {"BrainCycleRewardType", "7"},
        {"SeedCycleRewardType", "2"},
        {"DailyMission", "[1,2]"},
        {"Achievement", "[]"},
        {"abUseCount", "{}"},
        {"GrantedPurchases", R"(["sim-1", 2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        Json json = Json::object();
        json[c.key] = Json::parse(c.value);
        // A good neighbour next to the bad value, to show that reading goes on. It is left out
        // when Gem itself is the damaged key.
        if (!json.contains("Gem")) json["Gem"] = 7;
        std::vector<std::string> problems;
        const GameData record = FromJson(json, &problems);
        // Exactly one problem also means that the many missing keys are not reported.
        ASSERT_EQ(problems.size(), 1u);
        // With a start position of 0, rfind can only match at the beginning, so this tests that
        // the message starts with the key.
        EXPECT_EQ(problems[0].rfind(c.key, 0), 0u) << problems[0];
        // Comparing through JSON lets one line serve fields of every type.
        EXPECT_EQ(ToJson(record)[c.key], ToJson(GameData{})[c.key]);
        if (std::string(c.key) != "Gem") {
            EXPECT_EQ(record.Gem, 7);
        }
    }
}

TEST(GameDataJson, ListsAreCappedAndNestedDamageStaysLocal) {
    Json json = Json::object();
    // One entry over the limit of 170, and the next line is one over 1000. Such a list is dropped
    // as a whole and not cut to length.
    json["PlantBuyCount"] = std::vector<int>(171, 1);
    json["abUseCount"] = std::vector<int>(1001, 1);
    // A bad member inside an entry costs only that member: the first mission keeps ID 4 and its
    // Done falls back to false. This differs from a list entry that is no object at all, which
    // rejects the list.
    json["DailyMission"] = Json::parse(R"([{"ID": 4, "Done": "yes"}, {"ID": 5}])");
    json["Achievement"] = Json::parse(R"({"AchieUnlockSlotID": 3, "ProgressUnlockSlot": 9})");
    // Unknown keys are skipped without a report, so this one is missing from the expected
    // problems.
    json["NotAField"] = "ignored";
    std::vector<std::string> problems;
    const GameData record = FromJson(json, &problems);

    EXPECT_EQ(record.PlantBuyCount, GameData{}.PlantBuyCount);
    EXPECT_TRUE(record.abUseCount.empty());
    ASSERT_EQ(record.DailyMission.size(), 2u);
    EXPECT_EQ(record.DailyMission[0].ID, 4);
    EXPECT_FALSE(record.DailyMission[0].Done);
    EXPECT_EQ(record.Achievement.AchieUnlockSlotID, 3);
    // Problems come in the record's field order, not in the order of the JSON: abUseCount was put
    // in second but is reported last.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "PlantBuyCount: expected an array of at most 170 entries, found an "
                            "array of 171 entries",
                            "DailyMission[0].Done: expected true or false, found \"yes\"",
                            "Achievement.ProgressUnlockSlot: expected an object, found 9",
                            "abUseCount: expected an array of at most 1000 entries, found an "
                            "array of 1001 entries"}));
}

TEST(GameDataJson, ShorterPlantListsAreAcceptedForTheMigration) {
    Json json = Json::object();
    json["PlantBuyCount"] = std::vector<int>(150, 2);
    json["PlantVideoBuy"] = std::vector<bool>(150, true);
    std::vector<std::string> problems;
    const GameData record = FromJson(json, &problems);
    EXPECT_TRUE(problems.empty());
    // The list keeps its 150 entries and is not padded to 170 by the reader, so code that runs
    // before a migration must not assume the full length.
    EXPECT_EQ(record.PlantBuyCount, std::vector<int>(150, 2));
    EXPECT_EQ(record.PlantVideoBuy, std::vector<bool>(150, true));
}

TEST(GameDataDateTime, ParsesTheOldRecordsTexts) {
    struct Case {
        const char* text;
        // No value means that the text must be refused.
        std::optional<DateTime> expected;
    };
    const DateTime may6{2023, 5, 6, 7, 8, 9};
    // Fractions and zone suffixes are checked for form and then ignored: "+07:00" still gives
    // 07:08:09, while "+7" and a dot without digits are refused. The slash form puts the month
    // first, so 05/06 is May 6 and 13/01 fails. Dates must exist in the calendar, hence February
    // 29 passes in 2024 but not in 2023.
    const std::vector<Case> cases = {
        {"2023-05-06T07:08:09", may6},
        {"2023-05-06T07:08:09.1234567", may6},
        {"2023-05-06T07:08:09Z", may6},
        {"2023-05-06T07:08:09.5+07:00", may6},
        {"2023-05-06T07:08:09-0330", may6},
        {"05/06/2023 07:08:09", may6},
        {"5/6/2023 7:08:09", may6},
        {"2024-02-29T23:59:59", DateTime{2024, 2, 29, 23, 59, 59}},
        {"2023-02-29T00:00:00", std::nullopt},
        {"2023-13-01T00:00:00", std::nullopt},
        {"2023-05-06T24:00:00", std::nullopt},
        {"2023-05-06 07:08:09", std::nullopt},
        {"2023-05-06T07:08:09.", std::nullopt},
        {"2023-05-06T07:08:09+7", std::nullopt},
        {"2023-05-06T07:08:09 trailing", std::nullopt},
        {"0000-01-01T00:00:00", std::nullopt},
        {"13/01/2023 00:00:00", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDateTimeText(c.text), c.expected) << c.text;
}

TEST(GameDataDateTime, MeasuresSecondsOnTheWallClock) {
    // The earlier time comes first. From 23:00 on February 28 to 01:00 on March 1 is 26 hours,
    // because 2024 has a February 29. Swapped arguments give a negative result, as the next check
    // shows.
    EXPECT_EQ(SecondsBetween(DateTime{2024, 2, 28, 23, 0, 0}, DateTime{2024, 3, 1, 1, 0, 0}),
              (24 + 2) * 3600.0);
    EXPECT_EQ(SecondsBetween(DateTime{2024, 1, 1, 0, 0, 1}, DateTime{2024, 1, 1, 0, 0, 0}), -1.0);
    EXPECT_EQ(DateTime{}.SecondsSinceZero(), 0);
    plat::LocalDateTime local{2024, 12, 31, 23, 59, 58};
    // The fraction is cut off, not rounded: 58.75 seconds stay 58 and do not become 59.
    local.fraction = 0.75;
    EXPECT_EQ(DateTime::FromLocal(local), (DateTime{2024, 12, 31, 23, 59, 58}));
}

TEST(GameDataJson, OldFormatReadsTimeOfflineText) {
    // The old reader takes TimeOffline from its text, which FromJson does not, and keeps the local
    // time as written without applying the +02:00.
    const std::optional<GameData> record =
        ReadOldRecordText(R"({"Gold": 1234.5, "TimeOffline": "2023-05-06T07:08:09.000+02:00"})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Gold, 1234.5);
    EXPECT_EQ(record->TimeOffline, (DateTime{2023, 5, 6, 7, 8, 9}));

    std::vector<std::string> problems;
    // Unreadable text, a wrong type and a missing key each give the default date and one problem.
    // Here even the missing key is reported, unlike missing keys in the current format.
    for (const char* text : {R"({"TimeOffline": "soon"})", R"({"TimeOffline": 5})", "{}"}) {
        // The list is shared by the passes, so it is emptied to count only the problems of this
        // text.
        problems.clear();
        EXPECT_EQ(FromOldJson(Json::parse(text), &problems).TimeOffline, DateTime{}) << text;
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].rfind("TimeOffline: ", 0), 0u);
    }
    // Broken JSON, and JSON whose root is not an object, give no record at all and not one filled
    // with defaults.
    EXPECT_FALSE(ReadOldRecordText("{\"Gold\": ").has_value());
    EXPECT_FALSE(ReadOldRecordText("[1]").has_value());
}

}  // namespace
