#pragma once

#include <string>
#include <vector>

#include "game/config/DailyLoginData.h"
#include "game/tools/JsonRead.h"

namespace sproutwar {

// A chapter-key milestone: the stages cleared within the chapter and what they pay.
struct KeyRewardData {
    int KeyNeed = 0;
    std::vector<DailyLoginReward> Reward;
};

// One chapter: its name, the stage index at which the next chapter begins, its milestones.
struct MapData {
    std::string Name;
    int Key = 0;
    std::vector<KeyRewardData> KeyData;
};

void ReadFields(const json_read::Json& json, KeyRewardData& out);
void ReadFields(const json_read::Json& json, MapData& out);

}  // namespace sproutwar
