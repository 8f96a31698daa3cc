/*
 * Converts between the device's game record and the smaller cloud copy, leaving value encoding and
 * type checks to the record's own JSON code. Writing turns the copy into a temporary record, runs
 * the record's writer and picks the listed keys into a new object. Reading renames those keys
 * back, hands them to the record's reader and then applies extra range checks. The key table and
 * the two field-by-field functions describe the same mapping, so they have to change together.
 */
#include "game/online/CloudUserData.h"

#include "game/core/GameDataJson.h"

namespace sproutwar {

namespace {

// Cloud key → the record field it is read from and written to ("" for the unused `Key`).
struct CloudField {
    const char* cloud;
    const char* record;
};

// ToJson inserts keys in this order, and FromJson demands each cloud key listed here, so a new row
// makes stored copies without that key unreadable.
constexpr CloudField kFields[] = {
    {"Gold", "Gold"},
    {"Gem", "Gem"},
    {"Stage", "CurrentStage"},
    {"Angry", "BoostAngry"},
    {"FastGen", "BoostFastGen"},
    {"AutoMerge", "BoostAutoMerge"},
    {"DoubleRich", "BoostDoubleRich"},
    {"HighestPlantLevel", "HighestPlantLevel"},
    {"RemoveAds", "PermRemoveAds"},
    {"BoughtStarterBoost", "BoughtStarterBoost"},
    {"StarterBoostSale", "SaleStarterBoost"},
    {"GridPlant", "GridPlant"},
    {"SlotUnlock", "SlotUnlockedCount"},
    {"Key", ""},
    {"LoginRewardDay7", "LoginRewardDay7"},
    {"LoginRewardDay30", "LoginRewardDay30"},
    {"TotalInApp", "TotalInApp"},
    {"Achievement", "Achievement"},
};

// `Key` has no source in the record and keeps its default of 0.
CloudUserData FromFields(const GameData& record) {
    CloudUserData data;
    data.Gold = record.Gold;
    data.Gem = record.Gem;
    data.Stage = record.CurrentStage;
    data.Angry = record.BoostAngry;
    data.FastGen = record.BoostFastGen;
    data.AutoMerge = record.BoostAutoMerge;
    data.DoubleRich = record.BoostDoubleRich;
    data.HighestPlantLevel = record.HighestPlantLevel;
    data.RemoveAds = record.PermRemoveAds;
    data.BoughtStarterBoost = record.BoughtStarterBoost;
    data.StarterBoostSale = record.SaleStarterBoost;
    data.GridPlant = record.GridPlant;
    data.SlotUnlock = record.SlotUnlockedCount;
    data.LoginRewardDay7 = record.LoginRewardDay7;
    data.LoginRewardDay30 = record.LoginRewardDay30;
    data.TotalInApp = record.TotalInApp;
    data.Achievement = record.Achievement;
    return data;
}

// Record fields without a cloud counterpart keep their GameData defaults, so the result is a
// carrier for the JSON writer and must not replace the player's record.
GameData ToFields(const CloudUserData& data) {
    GameData record;
    record.Gold = data.Gold;
    record.Gem = data.Gem;
    record.CurrentStage = data.Stage;
    record.BoostAngry = data.Angry;
    record.BoostFastGen = data.FastGen;
    record.BoostAutoMerge = data.AutoMerge;
    record.BoostDoubleRich = data.DoubleRich;
    record.HighestPlantLevel = data.HighestPlantLevel;
    record.PermRemoveAds = data.RemoveAds;
    record.BoughtStarterBoost = data.BoughtStarterBoost;
    record.SaleStarterBoost = data.StarterBoostSale;
    record.GridPlant = data.GridPlant;
    record.SlotUnlockedCount = data.SlotUnlock;
    record.LoginRewardDay7 = data.LoginRewardDay7;
    record.LoginRewardDay30 = data.LoginRewardDay30;
    record.TotalInApp = data.TotalInApp;
    record.Achievement = data.Achievement;
    return record;
}

// Values the record's own reading accepts but no game could have written.
std::string OutOfRange(const CloudUserData& data) {
    // Zero passes, and the first negative value in this order is the one named: Gem -1 with Stage
    // -2 gives "Gem is negative".
    for (auto [name, value] : {std::pair{"Gem", data.Gem},
                               {"Stage", data.Stage},
                               {"Angry", data.Angry},
                               {"FastGen", data.FastGen},
                               {"AutoMerge", data.AutoMerge},
                               {"DoubleRich", data.DoubleRich},
                               {"SlotUnlock", data.SlotUnlock}}) {
        if (value < 0) return std::string(name) + " is negative";
    }
    // The count itself is already out of range: the highest accepted level is kPlantLevelCount -
    // 1.
    if (data.HighestPlantLevel < 0 || data.HighestPlantLevel >= kPlantLevelCount)
        return "HighestPlantLevel is not a plant level";
    // Written as a negated comparison so that NaN is refused too; `Gold < 0.0` is false for NaN
    // and would let it through.
    if (!(data.Gold >= 0.0)) return "Gold is negative";
    return {};
}

}  // namespace

CloudUserData CloudUserData::FromRecord(const GameData& record) {
    return FromFields(record);
}

json_read::Json CloudUserData::ToJson() const {
    const json_read::Json record = sproutwar::ToJson(ToFields(*this));
    json_read::Json cloud = json_read::Json::object();
    for (const CloudField& field : kFields)
        cloud[field.cloud] = *field.record ? record.at(field.record) : json_read::Json(0);
    return cloud;
}

// The record's own reader checks every type and range; a copy it cannot take whole is refused
// whole, so a damaged copy never mixes into the player's progress.
std::optional<CloudUserData> CloudUserData::FromJson(const json_read::Json& json,
                                                     std::string* problem) {
    // A null `problem` just drops the reason; the refusal itself is the empty result.
    auto refuse = [&](std::string reason) {
        if (problem) *problem = std::move(reason);
        return std::nullopt;
    };
    if (!json.is_object()) return refuse(std::string("the copy is ") + json.type_name());
    json_read::Json record = json_read::Json::object();
    // "Angry" in the copy lands under "BoostAngry" in the record. `Key` has to be present like the
    // others, but its value is dropped, and keys outside the table are ignored.
    for (const CloudField& field : kFields) {
        if (!json.contains(field.cloud))
            return refuse(std::string("the copy has no ") + field.cloud);
        if (*field.record) record[field.record] = json.at(field.cloud);
    }
    std::vector<std::string> problems;
    CloudUserData data = FromFields(sproutwar::FromJson(record, &problems));
    // One complaint from the reader is enough to refuse, and the caller hears just the first.
    if (!problems.empty()) return refuse(problems.front());
    if (std::string range = OutOfRange(data); !range.empty()) return refuse(range);
    return data;
}

}  // namespace sproutwar
