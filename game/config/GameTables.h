#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/AchievementDatabase.h"
#include "game/config/AdsConfig.h"
#include "game/config/BoosterTables.h"
#include "game/config/DailyLoginData.h"
#include "game/config/DailyMissionData.h"
#include "game/config/EnemyTables.h"
#include "game/config/EventConfig.h"
#include "game/config/MapData.h"
#include "game/config/PlantTables.h"
#include "game/config/SlotTables.h"
#include "game/config/StageTables.h"

namespace sproutwar {

// One complete set of every balance table, parsed documents and derived rows together. The
// configuration owner keeps one set and swaps in a newly built one whole, so readers never
// see a mix of two builds.
struct GameTables {
    sproutwar::PlantDatabase PlantDatabase;
    std::vector<PlantData> PlantDatas;
    std::vector<float> SkillChance;
    std::vector<PlantRange> PlantRanges;
    sproutwar::EnemyDatabase EnemyDatabase;
    std::vector<EnemyData> EnemyDatas;
    std::vector<EnemyData> EnemyMBDatas;
    std::vector<EnemyData> EnemyBDatas;
    std::vector<StageData> StageDatas;
    sproutwar::LevelRewardDatabase LevelRewardDatabase;
    std::vector<LevelRewardData> LevelRewardDatas;
    SlotDatabase UnlockSlotCost;
    std::vector<sproutwar::MapData> MapData;
    sproutwar::BoosterConfig BoosterConfig;
    sproutwar::UnlockButtonConfig UnlockButtonConfig;
    sproutwar::UnlockBoostConfig UnlockBoostConfig;
    sproutwar::PushNotificationOnOff PushNotificationOnOff;
    sproutwar::AdsConfig AdsConfig;
    std::vector<std::string> TestDevice;
    sproutwar::DailyLoginData DailyLoginData;
    bool LogEvent = false;
    std::vector<sproutwar::DailyMissionData> DailyMissionData;
    sproutwar::AchievementDatabase AchievementDatabase;
    sproutwar::EventConfig EventConfig;
    int StageShowStarterBoost = 0;

    // The derivations need complete documents (BuildTables guarantees them) and run in this
    // order: the enemy rows read the level-reward rows.
    void InitDataPlants();
    void InitDataLevelReward();
    void InitDataEnemies();

    // The lowest plant level sold for gems, or 0 when none is.
    int GemMinUnlock() const;
};

// The remote-configuration keys of the table documents, in build order.
std::vector<std::string_view> TableDocumentKeys();

// The built-in text used for `key` when no usable remote document exists ("" for an unknown
// key, and for "TestDevice", which has no built-in list).
std::string_view BuiltInDocument(std::string_view key);

// Parses `text` as the document of remote key `key` and stores it in its table of `tables`.
// Returns false, leaving `tables` untouched and saying why in `error`, for an unknown key, a
// text that is not valid JSON, a document of the wrong shape, or one too short for the rows
// the game indexes.
bool ParseTableDocument(std::string_view key, std::string_view text, GameTables& tables,
                        std::string* error = nullptr);

// Builds a complete set from `documents` (remote key → JSON text). A key that is absent takes
// its built-in text; a document that fails to parse is logged and also takes its built-in
// text. The derived rows are then computed.
GameTables BuildTables(const std::map<std::string, std::string>& documents);

}  // namespace sproutwar
