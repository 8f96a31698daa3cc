/*
 * Turns configuration texts into one filled GameTables. kDocuments ties each remote key to its
 * built-in text and to a parser that writes one table member; BuildTables walks that list, trying
 * the remote text first and the built-in one after a failure, and then computes the derived rows.
 * The object and list parsers share one path: parse the JSON, check its shape, fill a local value,
 * test it for completeness and playability, and only then move it into the table.
 * ParseTableDocument runs a single document through the same parsers, without the fallback and
 * without the derivations.
 */
#include "game/config/GameTables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include "engine/Log.h"
#include "game/config/Constants.h"
#include "game/config/TableRead.h"

namespace sproutwar {

namespace {

using json_read::Json;

// Documents whose rows the game indexes declare an IsComplete check; the rest are usable
// whenever they have the right shape.
template <typename T>
bool IsUsable(const T& value) {
    // The check is found at compile time through the type of `value`; for a vector, the namespace
    // of its element type is searched too. A type with no matching IsComplete compiles without
    // complaint and counts as usable, so renaming such a function or changing its parameter turns
    // the check off silently.
    if constexpr (requires { IsComplete(value); }) return IsComplete(value);
    return true;
}

// Documents with values the game divides by or waits on declare an UnplayableValue check: a
// value that parses but cannot be played (a zombie speed of 0) refuses the document.
template <typename T>
std::string Unplayable(const T& value) {
    // An empty string means playable; any other text is the reason for refusal, which the callers
    // pass on as the error. As with IsUsable, a type that declares no check passes.
    if constexpr (requires { UnplayableValue(value); }) return UnplayableValue(value);
    return "";
}

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    return json_read::Parse(text, &error);
}

// T is deduced from the table member, so the member's type decides which ReadFields, IsComplete
// and UnplayableValue apply.
template <typename T>
bool ParseObjectDocument(std::string_view text, T& target, std::string& error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return false;
    if (!json->is_object()) {
        error = "expected a JSON object";
        return false;
    }
    // The fields go into a fresh value, never into `target`, so a document refused by a later
    // check leaves the table as it was and no field of an earlier document lingers in the new one.
    T value{};
    ReadFields(*json, value);
    if (!IsUsable(value)) {
        error = "too few entries";
        return false;
    }
    if (std::string why = Unplayable(value); !why.empty()) {
        error = why;
        return false;
    }
    // The only write to the table, reached after every check has passed.
    target = std::move(value);
    return true;
}

template <typename T>
bool ParseListDocument(std::string_view text, std::vector<T>& target, std::string& error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return false;
    std::vector<T> rows;
    // The rows collect in a local vector for the same reason as in ParseObjectDocument: a refusal
    // further down must not disturb `target`.
    if (!table_read::ReadObjects(*json, rows)) {
        error = "expected a JSON array of objects";
        return false;
    }
    // Here the checks receive the whole vector, not single rows, so a list type's IsComplete and
    // UnplayableValue must take a std::vector of the row type.
    if (!IsUsable(rows)) {
        error = "too few entries";
        return false;
    }
    if (std::string why = Unplayable(rows); !why.empty()) {
        error = why;
        return false;
    }
    target = std::move(rows);
    return true;
}

// The document of a table that is one JSON object.
template <auto Member>
bool ObjectDocument(std::string_view text, GameTables& tables, std::string& error) {
    // The member pointer is a template argument, not a parameter, so each instantiation has the
    // plain DocumentParser signature and its address can stand in kDocuments.
    return ParseObjectDocument(text, tables.*Member, error);
}

// The document of a table that is a JSON array of objects.
template <auto Member>
bool ListDocument(std::string_view text, GameTables& tables, std::string& error) {
    return ParseListDocument(text, tables.*Member, error);
}

bool SkillChanceDocument(std::string_view text, GameTables& tables, std::string& error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return false;
    std::vector<float> chances;
    if (!table_read::ReadValues(*json, chances)) {
        error = "expected a JSON array of numbers";
        return false;
    }
    // At least PlantCount chances are required. A longer list is accepted and kept whole, while
    // one that is a single entry short is refused.
    if (chances.size() < static_cast<std::size_t>(Constants::PlantCount)) {
        error = "too few entries";
        return false;
    }
    tables.SkillChance = std::move(chances);
    return true;
}

// An empty text means no test devices: the list has no built-in default.
bool TestDeviceDocument(std::string_view text, GameTables& tables, std::string& error) {
    // This has to come before the parse, because an empty text is not valid JSON and would be
    // reported as a failure. It counts as success and clears the list, including entries from an
    // earlier parse.
    if (text.empty()) {
        tables.TestDevice.clear();
        return true;
    }
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return false;
    if (!table_read::ReadValues(*json, tables.TestDevice)) {
        error = "expected a JSON array of strings";
        return false;
    }
    return true;
}

// The flag is written as 0 / 1 by the operators, or as a boolean.
bool LogEventDocument(std::string_view text, GameTables& tables, std::string& error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return false;
    int number = 0;
    // The integer form is tried first: 0 stores false and 1 stores true. Any other integer is not
    // taken as a flag here and goes on to the boolean read below.
    if (json_read::ReadValue(*json, number) && (number == 0 || number == 1)) {
        tables.LogEvent = number == 1;
        return true;
    }
    if (json_read::ReadValue(*json, tables.LogEvent)) return true;
    error = "expected 0, 1, true or false";
    return false;
}

bool StageShowStarterBoostDocument(std::string_view text, GameTables& tables, std::string& error) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return false;
    if (json_read::ReadValue(*json, tables.StageShowStarterBoost)) return true;
    error = "expected an integer within int range";
    return false;
}

using DocumentParser = bool (*)(std::string_view, GameTables&, std::string&);

// One remote key: its built-in text and how its document reaches its table.
struct TableDocument {
    // Both views must refer to text that lives as long as the program, since the table keeps no
    // copy of its own.
    std::string_view key;
    std::string_view builtIn;
    DocumentParser parse;
};

// The order of this list is the order of parsing and of TableDocumentKeys. A key need not match
// its member's name: "StageData" fills StageDatas and "UnlockSlot" fills UnlockSlotCost. A new
// table needs a row here to be read by BuildTables or found by ParseTableDocument.
const TableDocument kDocuments[] = {
    {"PlantDatabase", Constants::STR_PLANT_DATABASE, &ObjectDocument<&GameTables::PlantDatabase>},
    {"EnemyDatabase", Constants::STR_ENEMY_DATABASE, &ObjectDocument<&GameTables::EnemyDatabase>},
    {"LevelRewardDatabase", Constants::STR_LEVEL_REWARD_DATABASE,
     &ObjectDocument<&GameTables::LevelRewardDatabase>},
    {"StageData", Constants::STR_STAGE_DATA, &ListDocument<&GameTables::StageDatas>},
    {"UnlockSlot", Constants::STR_UNLOCK_SLOT, &ObjectDocument<&GameTables::UnlockSlotCost>},
    {"SkillChance", Constants::STR_SKILL_CHANCE, &SkillChanceDocument},
    {"AdsConfig", Constants::STR_ADS_CONFIG, &ObjectDocument<&GameTables::AdsConfig>},
    {"TestDevice", "", &TestDeviceDocument},
    {"PlantRange", Constants::STR_PLANT_RANGE, &ListDocument<&GameTables::PlantRanges>},
    {"BoosterConfig", Constants::STR_BOOSTER_CONFIG, &ObjectDocument<&GameTables::BoosterConfig>},
    {"DailyLoginData", Constants::STR_DAILY_LOGIN_DATA,
     &ObjectDocument<&GameTables::DailyLoginData>},
    {"LogEvent", "1", &LogEventDocument},
    {"DailyMissionData", Constants::STR_DAILY_MISSION_DATA,
     &ListDocument<&GameTables::DailyMissionData>},
    {"AchievementData", Constants::STR_ACHIE_DATA,
     &ObjectDocument<&GameTables::AchievementDatabase>},
    {"UnlockButtonConfig", Constants::STR_UNLOCK_BUTTON_CONFIG,
     &ObjectDocument<&GameTables::UnlockButtonConfig>},
    {"MapData", Constants::STR_MAP_DATA, &ListDocument<&GameTables::MapData>},
    {"UnlockBoostConfig", Constants::STR_UNLOCK_BOOST_CONFIG,
     &ObjectDocument<&GameTables::UnlockBoostConfig>},
    {"EventConfig", Constants::STR_EVENT_MULTIPLIER, &ObjectDocument<&GameTables::EventConfig>},
    {"PushNotificationOnOff", Constants::STR_PUSH_NOTI_ONOFF,
     &ObjectDocument<&GameTables::PushNotificationOnOff>},
    {"StageShowStarterBoost", "4", &StageShowStarterBoostDocument},
};

const TableDocument* FindDocument(std::string_view key) {
    // A linear search that compares whole keys, case included. The result points into the static
    // list, so it stays valid for the rest of the run.
    const auto it = std::find_if(std::begin(kDocuments), std::end(kDocuments),
                                 [key](const TableDocument& entry) { return entry.key == key; });
    return it == std::end(kDocuments) ? nullptr : &*it;
}

// A remote document that does not parse is the operator's mistake, not the player's: the
// built-in text keeps the game playable.
void ReadDocument(const TableDocument& document,
                  const std::map<std::string, std::string>& documents, GameTables& tables) {
    std::string error;
    // The map is keyed by std::string and its find takes no string_view, hence the temporary
    // string.
    const auto remote = documents.find(std::string(document.key));
    if (remote != documents.end()) {
        // Success ends the work for this key. After a failure the warning is logged and control
        // drops to the built-in text below, the same path that an absent key takes.
        if (document.parse(remote->second, tables, error)) return;
        eng::LogWarning("Parse remote config failed: " + std::string(document.key) + " (" + error +
                        ")");
    }
    // If the built-in text fails as well, the error is logged and the build goes on with the next
    // document; nothing is thrown or returned to the caller.
    if (!document.parse(document.builtIn, tables, error)) {
        eng::LogError("Parse built-in config failed: " + std::string(document.key) + " (" + error +
                      ")");
    }
}

}  // namespace

// The namespace qualifier is needed: inside the member function the unqualified name would find
// the member itself and not the free function that does the work.
void GameTables::InitDataPlants() {
    sproutwar::InitDataPlants(PlantDatabase, PlantDatas);
}

void GameTables::InitDataLevelReward() {
    sproutwar::InitDataLevelReward(LevelRewardDatabase, LevelRewardDatas);
}

// The second argument is the derived LevelRewardDatas, not the parsed database, which is why
// InitDataLevelReward must have run before. One EnemyDatabase yields all three enemy lists.
void GameTables::InitDataEnemies() {
    sproutwar::InitDataEnemies(EnemyDatabase, LevelRewardDatas, EnemyDatas, EnemyMBDatas,
                               EnemyBDatas);
}

// Computed from the parsed PlantDatabase at each call, so it does not depend on InitDataPlants
// having run.
int GameTables::GemMinUnlock() const {
    return sproutwar::GemMinUnlock(PlantDatabase);
}

std::vector<std::string_view> TableDocumentKeys() {
    std::vector<std::string_view> keys;
    for (const TableDocument& document : kDocuments) keys.push_back(document.key);
    return keys;
}

std::string_view BuiltInDocument(std::string_view key) {
    const TableDocument* document = FindDocument(key);
    return document == nullptr ? std::string_view() : document->builtIn;
}

// Only the parsed table changes. After replacing "PlantDatabase", "LevelRewardDatabase" or
// "EnemyDatabase" this way, the caller must run the matching InitData methods again, or the
// derived rows still describe the old document.
bool ParseTableDocument(std::string_view key, std::string_view text, GameTables& tables,
                        std::string* error) {
    // The initial text stands only when no document is found, because a parser that refuses the
    // text puts its own reason in its place.
    std::string reason = "unknown key";
    const TableDocument* document = FindDocument(key);
    if (document != nullptr && document->parse(text, tables, reason)) return true;
    if (error != nullptr) *error = reason;
    return false;
}

GameTables BuildTables(const std::map<std::string, std::string>& documents) {
    GameTables tables;
    // All documents are read before any derivation starts, so the derived rows do not depend on
    // where their sources stand in kDocuments.
    for (const TableDocument& document : kDocuments) ReadDocument(document, documents, tables);
    tables.InitDataPlants();
    tables.InitDataLevelReward();
    tables.InitDataEnemies();
    return tables;
}

}  // namespace sproutwar
