/*
 * Fills one daily-mission row from its JSON object, field by field.
 */
#include "game/config/DailyMissionData.h"

#include "game/config/TableRead.h"

namespace sproutwar {

void ReadFields(const json_read::Json& json, DailyMissionData& out) {
    json_read::Read(json, "NameString", out.NameString);
    // The first and last enumerators are passed as the bounds, so adding a mission kind after
    // Defeat means changing this call too.
    table_read::ReadEnum(json, "Request", out.Request, DailyMissionRequest::Login,
                         DailyMissionRequest::Defeat);
    table_read::ReadEnum(json, "RewardType", out.RewardType, DailyMissionRewardType::Gold,
                         DailyMissionRewardType::Gem);
    json_read::Read(json, "Quantity", out.Quantity);
    json_read::Read(json, "RewardQuantity", out.RewardQuantity);
}

}  // namespace sproutwar
