/*
 * Fills chapter records from JSON by nesting readers: each MapData reads its KeyData milestones,
 * and each milestone reads its Reward list through the element type's own ReadFields.
 */
#include "game/config/MapData.h"

#include "game/config/TableRead.h"

namespace sproutwar {

void ReadFields(const json_read::Json& json, KeyRewardData& out) {
    json_read::Read(json, "KeyNeed", out.KeyNeed);
    table_read::ReadObjectList(json, "Reward", out.Reward);
}

void ReadFields(const json_read::Json& json, MapData& out) {
    json_read::Read(json, "Name", out.Name);
    json_read::Read(json, "Key", out.Key);
    table_read::ReadObjectList(json, "KeyData", out.KeyData);
}

}  // namespace sproutwar
