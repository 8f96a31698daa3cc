/*
 * Holds the built-in game tables as JSON text, plus a list of colour strings. The texts are raw
 * string literals, so quotes need no escaping and a text ends at the first closing parenthesis
 * followed by json and a quote. Several of them carry the keys that the ReadFields overloads of
 * the config tables look up, so a key renamed on one side must be renamed on the other. JSON has
 * no comments, so notes on the numbers have to stand above each literal. The views point at
 * literals, which live as long as the program.
 */
#include "game/config/Constants.h"

namespace sproutwar {

// Fixed-shape documents and the trail colours. Enumerations are written as their integer
// values: reward types Gem 0, AngryBoost 1, FastGenBoost 2, X2Boost 3, AutoMergeBoost 4,
// SlowDownBoost 5; mission requests in declaration order; mission rewards Gold 0, Gem 1.

const std::string_view Constants::STR_PLANT_RANGE = R"json([
  {"Avail": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]},
  {"Avail": [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17]},
  {"Avail": [7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]},
  {"Avail": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]},
  {"Avail": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]},
  {"Avail": [7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21]},
  {"Avail": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]},
  {"Avail": [0, 1, 2, 3, 4, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21]},
  {"Avail": [8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23]},
  {"Avail": [0, 1, 2, 3, 4]},
  {"Avail": [0, 1, 2, 15, 16, 17, 18, 19, 20, 21, 22, 23]},
  {"Avail": [15, 16, 17, 18, 19, 20, 21, 22, 23]}
])json";

// Five parallel arrays of 12 entries, where the same index in each belongs to the same slot, so an
// entry added to one array must be added to all. Index 6, for example, has Price 1500, Time 300,
// GemTimePrice 3, CostGem 5 and TimeReduce 300. TimeReduce covers the whole Time at index 6, half
// of it at index 7 (300 of 600) and a tenth at index 11 (2880 of 28800). Index 8 has a Price of 20
// and zeros in the other four arrays.
const std::string_view Constants::STR_UNLOCK_SLOT = R"json({
  "Price": [0, 0, 0, 0, 0, 100, 1500, 10560, 20, 344163, 1767000, 3069000],
  "Time": [0, 0, 0, 0, 0, 30, 300, 600, 0, 3600, 14400, 28800],
  "GemTimePrice": [0, 0, 0, 0, 0, 0, 3, 6, 0, 12, 24, 30],
  "CostGem": [0, 0, 0, 0, 0, 1, 5, 10, 0, 25, 36, 40],
  "TimeReduce": [0, 0, 0, 0, 0, 0, 300, 300, 0, 900, 1800, 2880]
})json";

// KeyNeed starts again in each map, while Key is a running total over the maps: the last KeyNeed
// values 20, 30, 30, 40 and 40 add up to the Keys 20, 50, 80, 120 and 160. Changing a map's last
// KeyNeed therefore means changing its Key and every later one to keep the two in step. The first
// three milestones of each map pay gems and one booster, in either order, so the gem entry has to
// be found by its RewardType and not by position. The last milestone pays 10 gems alone.
const std::string_view Constants::STR_MAP_DATA = R"json([
  {
    "Name": "Ruined City",
    "Key": 20,
    "KeyData": [
      {"KeyNeed": 5, "Reward": [{"RewardType": 1, "Qty": 2}, {"RewardType": 0, "Qty": 3}]},
      {"KeyNeed": 10, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 5, "Qty": 3}]},
      {"KeyNeed": 15, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 1, "Qty": 3}]},
      {"KeyNeed": 20, "Reward": [{"RewardType": 0, "Qty": 10}]}
    ]
  },
  {
    "Name": "Africa",
    "Key": 50,
    "KeyData": [
      {"KeyNeed": 5, "Reward": [{"RewardType": 0, "Qty": 3}, {"RewardType": 2, "Qty": 2}]},
      {"KeyNeed": 15, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 3}]},
      {"KeyNeed": 25, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 5}]},
      {"KeyNeed": 30, "Reward": [{"RewardType": 0, "Qty": 10}]}
    ]
  },
  {
    "Name": "Hawaii",
    "Key": 80,
    "KeyData": [
      {"KeyNeed": 5, "Reward": [{"RewardType": 0, "Qty": 3}, {"RewardType": 4, "Qty": 2}]},
      {"KeyNeed": 15, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 3}]},
      {"KeyNeed": 25, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 5}]},
      {"KeyNeed": 30, "Reward": [{"RewardType": 0, "Qty": 10}]}
    ]
  },
  {
    "Name": "The Wave Arizona",
    "Key": 120,
    "KeyData": [
      {"KeyNeed": 10, "Reward": [{"RewardType": 0, "Qty": 3}, {"RewardType": 4, "Qty": 2}]},
      {"KeyNeed": 20, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 3}]},
      {"KeyNeed": 30, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 5}]},
      {"KeyNeed": 40, "Reward": [{"RewardType": 0, "Qty": 10}]}
    ]
  },
  {
    "Name": "Haunted Graveyard",
    "Key": 160,
    "KeyData": [
      {"KeyNeed": 10, "Reward": [{"RewardType": 0, "Qty": 3}, {"RewardType": 4, "Qty": 2}]},
      {"KeyNeed": 20, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 3}]},
      {"KeyNeed": 30, "Reward": [{"RewardType": 0, "Qty": 5}, {"RewardType": 2, "Qty": 5}]},
      {"KeyNeed": 40, "Reward": [{"RewardType": 0, "Qty": 10}]}
    ]
  }
])json";

// The Time and MaxTime values are seconds. Each cap is a whole multiple of its step, which sets
// how many uses can be stacked from zero: 12 for auto merge (3600 / 300), 10 for double rich, and
// 5 each for angry, fast generation and slow-down. After five angry uses at once the remaining
// time is 150, and CapAllows refuses a sixth until it has dropped to 120. CreateValue shows double
// rich in whole hours and auto merge and slow-down in whole minutes, so steps that divide evenly
// keep the displayed amount exact.
const std::string_view Constants::STR_BOOSTER_CONFIG = R"json({
  "AutoMergeTime": 300,
  "AutoMergeMaxTime": 3600,
  "AngryTime": 30,
  "AngryMaxTime": 150,
  "DoubleRichTime": 3600,
  "DoubleRichMaxTime": 36000,
  "FastGenTime": 40,
  "FastGenMaxTime": 200,
  "FastGenAutoMerge": 5,
  "SlowDownTime": 60,
  "SlowDownMaxTime": 300
})json";

// These stages do not take part in the paid-offer lock, which reads UnlockBoostConfig instead.
// AngryUnlockStage is 3 here, yet UnlockStage returns no stage at all for the angry booster. The
// struct's own defaults are 0, so these numbers exist only in this text.
const std::string_view Constants::STR_UNLOCK_BUTTON_CONFIG = R"json({
  "AngryUnlockStage": 3,
  "FastGiftUnlockStage": 7,
  "MissionUnlockStage": 9
})json";

// Two values differ from the defaults in UnlockBoostConfig: FastGenUnlockStage is 6 here against
// 20 there, and AutoMergeUnlockStage is 6 against 50. The other four agree. With these numbers
// PaidLocked holds back fast generation and auto merge through stage 5, slow-down through stage 6
// and double rich through stage 8, unless the booster's tutorial has already been done.
const std::string_view Constants::STR_UNLOCK_BOOST_CONFIG = R"json({
  "AngryTutStage": 2,
  "SlowUnlockStage": 7,
  "DoubleUnlockStage": 9,
  "MissionUnlockStage": 14,
  "FastGenUnlockStage": 6,
  "AutoMergeUnlockStage": 6
})json";

const std::string_view Constants::STR_PUSH_NOTI_ONOFF = R"json({
  "eventPush": "true",
  "offlinePush": "true",
  "noonPush": "true"
})json";

// Each value equals the default of the same field in AdsConfig, so a change here needs the same
// change there, or a partial remote document would fall back to the old number. The Min and Max
// keys form ranges, 1 to 2 for EndWave and 2 to 4 for AdsGem, and the lower end must not pass the
// upper.
const std::string_view Constants::STR_ADS_CONFIG = R"json({
  "MaxAdsShow": 20,
  "StageChangeTimeShowPer": 10,
  "TimeShowPer": 120,
  "TimeShowPerFrequency": 60,
  "MaxFreeGemAds": 4,
  "MinEndWave": 1,
  "MaxEndWave": 2,
  "StageStartShowFull": 1,
  "AdsShowRemoveAds": 20,
  "MinAdsGem": 2,
  "MaxAdsGem": 4
})json";

// The Golden Key entry has no milestone cycle, so its numbers are left at zero.
const std::string_view Constants::STR_EVENT_MULTIPLIER = R"json({
  "stageOpenEvent": 10,
  "multipliers": [
    {"id": 1, "name": "Brain Hunter", "enable": false, "start": 2, "minRaise": 1, "maxRaise": 3,
     "abtest": 1},
    {"id": 2, "name": "Golden Key", "enable": true},
    {"id": 3, "name": "Golden Seed", "enable": true, "start": 2, "minRaise": 3, "maxRaise": 6,
     "abtest": 0}
  ],
  "superSpinMul": 3,
  "brainReward": {
    "startPlant": 2, "increasePlant": 1, "maxPlant": 30,
    "startGem": 2, "increaseGem": 1, "maxGem": 30,
    "startBoost": 1, "increaseBoostMin": 0, "increaseBoostMax": 1, "maxBoost": 10
  },
  "goldenKeyReward": {
    "goldMin": 3, "goldMax": 5, "gemMin": 3, "gemMax": 5, "boostMin": 1, "boostMax": 2
  },
  "seedReward": {
    "startPlant": 2, "increasePlant": 1, "maxPlant": 30,
    "startGem": 2, "increaseGem": 1, "maxGem": 30
  },
  "seedSpawnMin": 10,
  "seedSpawnMax": 30,
  "reviewIOS": false
})json";

// The entries come in two shapes: Day1 to Day6 are single reward objects, while Day7 and later are
// arrays, so a reader has to handle both. The keys are not continuous either: after Day8 come only
// Day15, Day22 and Day30, and a lookup for a day in between finds no entry. By the reward codes
// above, Day7 gives 10 fast-generation boosts, 5 auto-merge boosts, 5 angry boosts and 50 gems.
// Slow-down, code 5, is not given on any day.
const std::string_view Constants::STR_DAILY_LOGIN_DATA = R"json({
  "Day1": {"RewardType": 0, "Qty": 5},
  "Day2": {"RewardType": 1, "Qty": 3},
  "Day3": {"RewardType": 2, "Qty": 4},
  "Day4": {"RewardType": 0, "Qty": 20},
  "Day5": {"RewardType": 4, "Qty": 8},
  "Day6": {"RewardType": 0, "Qty": 30},
  "Day7": [
    {"RewardType": 2, "Qty": 10},
    {"RewardType": 4, "Qty": 5},
    {"RewardType": 1, "Qty": 5},
    {"RewardType": 0, "Qty": 50}
  ],
  "Day8": [
    {"RewardType": 2, "Qty": 3},
    {"RewardType": 4, "Qty": 2},
    {"RewardType": 1, "Qty": 3},
    {"RewardType": 3, "Qty": 2},
    {"RewardType": 0, "Qty": 10}
  ],
  "Day15": [
    {"RewardType": 2, "Qty": 8},
    {"RewardType": 4, "Qty": 5},
    {"RewardType": 1, "Qty": 5},
    {"RewardType": 3, "Qty": 5},
    {"RewardType": 0, "Qty": 30}
  ],
  "Day22": [
    {"RewardType": 2, "Qty": 10},
    {"RewardType": 4, "Qty": 8},
    {"RewardType": 1, "Qty": 8},
    {"RewardType": 3, "Qty": 8},
    {"RewardType": 0, "Qty": 50}
  ],
  "Day30": [
    {"RewardType": 2, "Qty": 15},
    {"RewardType": 4, "Qty": 10},
    {"RewardType": 1, "Qty": 10},
    {"RewardType": 3, "Qty": 10},
    {"RewardType": 0, "Qty": 100}
  ]
})json";

// RewardType uses the mission codes here, where 0 is gold and 1 is gem, while in the map and login
// tables 0 is gem; an entry copied between them would pay the wrong currency. Requests run from 0
// to 11 in list order, and the number in NameString is the request plus one: merging plants is
// request 9 with DAILY_MISSION_10, and 20 merges pay 50 gold. Where Name contains a number it
// repeats Quantity, so the two change together. No mission asks for slow-down, which matches its
// empty mission in the booster facts.
const std::string_view Constants::STR_DAILY_MISSION_DATA = R"json([
  {"Name": "Login game", "NameString": "DAILY_MISSION_1", "Request": 0,
   "RewardType": 0, "Quantity": 1, "RewardQuantity": 50},
  {"Name": "Get 10 gems in Free Gem", "NameString": "DAILY_MISSION_2", "Request": 1,
   "RewardType": 1, "Quantity": 10, "RewardQuantity": 2},
  {"Name": "Using 3 times Angry Boost", "NameString": "DAILY_MISSION_3", "Request": 2,
   "RewardType": 1, "Quantity": 3, "RewardQuantity": 2},
  {"Name": "Using 3 times Fast Gift", "NameString": "DAILY_MISSION_4", "Request": 3,
   "RewardType": 1, "Quantity": 3, "RewardQuantity": 2},
  {"Name": "Using 3 times Double Rich", "NameString": "DAILY_MISSION_5", "Request": 4,
   "RewardType": 1, "Quantity": 3, "RewardQuantity": 2},
  {"Name": "Using 3 times Auto Merge", "NameString": "DAILY_MISSION_6", "Request": 5,
   "RewardType": 1, "Quantity": 3, "RewardQuantity": 2},
  {"Name": "Using 3 times Fairy Bonus", "NameString": "DAILY_MISSION_7", "Request": 6,
   "RewardType": 1, "Quantity": 3, "RewardQuantity": 2},
  {"Name": "Victory in 10 waves", "NameString": "DAILY_MISSION_8", "Request": 7,
   "RewardType": 0, "Quantity": 10, "RewardQuantity": 50},
  {"Name": "Victory current stage", "NameString": "DAILY_MISSION_9", "Request": 8,
   "RewardType": 0, "Quantity": 1, "RewardQuantity": 50},
  {"Name": "Merge 20 plants", "NameString": "DAILY_MISSION_10", "Request": 9,
   "RewardType": 0, "Quantity": 20, "RewardQuantity": 50},
  {"Name": "Kill 50 zombies", "NameString": "DAILY_MISSION_11", "Request": 10,
   "RewardType": 0, "Quantity": 50, "RewardQuantity": 50},
  {"Name": "Defeat 5 times", "NameString": "DAILY_MISSION_12", "Request": 11,
   "RewardType": 0, "Quantity": 5, "RewardQuantity": 50}
])json";

// Each group's Request repeats the AchievementRequest value for that group, 0 to 5 in the order
// written. In AchieGetPlant the index ties three lists together: Condition 10 at index 0 goes with
// the targets 5, 20, 50 and 100 and a reward of 1 gem for each. Its 15 conditions climb from 10 to
// 66 in steps of 4, so a new plant level needs a new row in Quantity and in Reward too. In the
// other groups a single Quantity list runs beside a single Reward list, and the targets rise from
// step to step.
const std::string_view Constants::STR_ACHIE_DATA = R"json({
  "AchieGetPlant": {
    "Request": 0,
    "Condition": [
      10, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50, 54, 58, 62, 66
    ],
    "Quantity": [
      [5, 20, 50, 100], [5, 20, 50, 100], [5, 20, 50, 100],
      [5, 20, 50, 100], [5, 20, 50, 100], [5, 20, 50, 100],
      [5, 20, 50, 100], [5, 20, 50, 100], [5, 20, 50, 100],
      [5, 20, 50, 100], [5, 20, 50, 100], [5, 20, 50, 100],
      [5, 20, 50, 100], [5, 20, 50, 100], [5, 20, 50, 100]
    ],
    "Reward": [
      [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1],
      [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1],
      [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1]
    ]
  },
  "AchieVictoryStage": {
    "Request": 1,
    "Quantity": [
      9, 12, 14, 17, 19, 22, 24, 27, 29, 42, 44, 47, 49, 52, 54, 57, 59, 62, 64, 67, 69, 72, 74,
      77
    ],
    "Reward": [
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
    ]
  },
  "AchieUnlockSlot": {
    "Request": 2,
    "Quantity": [
      8, 9, 10, 11
    ],
    "Reward": [
      1, 1, 1, 1
    ]
  },
  "AchieKillMiniBoss": {
    "Request": 3,
    "Quantity": [
      5, 10, 20, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800,
      850, 900, 950, 1000, 1050, 1100, 1150, 1200
    ],
    "Reward": [
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
    ]
  },
  "AchieCompleteDailyMission": {
    "Request": 4,
    "Quantity": [
      5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100
    ],
    "Reward": [
      2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
    ]
  },
  "AchieWatchVideoAds": {
    "Request": 5,
    "Quantity": [
      10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200
    ],
    "Reward": [
      2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
    ]
  }
})json";

// Each entry is six hexadecimal digits without a leading hash sign. The position in the list is
// what identifies an entry, so inserting or removing one in the middle shifts every colour after
// it. The array's size is fixed by PlantCount: too many entries do not compile, but too few do,
// and the places at the end are then left as empty views. When PlantCount grows, add the new
// colours at the end.
const std::array<std::string_view, Constants::PlantCount> Constants::TrailColor = {
    "FF8888", "FF866F", "9FD153", "FFE969", "484862", "FFED8C", "B46CF0", "4FE074", "D1696C",
    "6698FF", "C6F084", "E065D5", "49D1B6", "FFC080", "7F60F0", "83E07B", "D15E89", "59C7FF",
    "EAF078", "C05AE0", "73D19F", "FF8B73", "5467F0", "9EE070", "D154AC", "8CFEFF", "F0CA6C",
    "8C4FE0", "69D176", "FF667F", "84B5F0", "C1E065", "CC49D1", "80FFD5", "F09660", "847BE0",
    "76D15E", "FF59AC", "78D6F0", "E0D65A", "AE73D1", "73FFA2", "F05B54", "708CE0", "97D154",
    "FF8CEC", "6CF0E0", "E0A44F", "8769D1", "66FF66", "F084A3", "65ADE0", "C0D149", "EA80FF",
    "60F0AE", "E0957B", "5E63D1", "90FF59", "F078C3", "5AD5E0", "D1BE73", "B973FF", "54F074",
    "E0707A", "5483D1", "D9FF8C", "F06CEA", "4FE0BC", "D19869", "7F66FF", "91F084", "E06599",
    "49AAD1", "FFFF80", "C660F0", "7BE0A5", "D16C5E", "5975FF", "AFF078", "E05ABF", "73D1CD",
    "FFD073", "8E54F0", "70E079", "D1546E", "8CC6FF", "D5F06C", "D44FE0", "69D1AA", "FF9966",
    "8884F0", "84E065", "D14993", "80EAFF", "F0DD60", "B67BE0", "5ED17F", "FF595A", "789BF0",
    "A9E05A", "D173C6", "73FFE7", "F0A854", "8C70E0", "5AD154", "FF8CB3", "6CBFF0", "D5E04F",
    "BB69D1", "66FFB2", "F09A84", "6570E0", "7DD149", "FF80D5", "60EBF0", "E0C67B", "925ED1",
    "59FF74", "F07888", "5A93E0", "B6D173", "FE73FF", "54F0C1", "E09E70", "6254D1", "A0FF8C",
    "F06CA9", "4FBDE0", "D1CC69", "CB66FF", "84F0AB", "E06E65", "4967D1", "C0FF80", "F060D3",
    "7BE0D7", "D1A55E", "8F59FF", "78F07C", "E05A7D", "73A7D1", "E9FF73", "DB54F0", "70E0B1",
    "D17754", "8C8DFF", "94F06C", "E04FA5", "69C5D1", "FFE466", "BD84F0", "65E082", "D14950",
    "80ABFF", "BBF060", "E07BD9", "5ED1B8", "FFAA59", "8F78F0", "67E05A", "D17397", "73D2FF",
    "EBF054", "C370E0", "54D18C", "FF9E8C", "6C7EF0", "8DE04F", "D169B4", "FF949D",
};

}  // namespace sproutwar
