/*
 * Copies the login reward tables out of a JSON document and tells whether their lists are long
 * enough to use. Days 1 to 6 hold one reward each, while day 7 and the milestone days hold lists,
 * so only those need the length check.
 */
#include "game/config/DailyLoginData.h"

#include "game/config/TableRead.h"

namespace sproutwar {

void ReadFields(const json_read::Json& json, DailyLoginReward& out) {
    table_read::ReadEnum(json, "RewardType", out.RewardType, DailyLoginRewardType::Gem,
                         DailyLoginRewardType::SlowDownBoost);
    json_read::Read(json, "Qty", out.Qty);
}

void ReadFields(const json_read::Json& json, DailyLoginData& out) {
    table_read::ReadObject(json, "Day1", out.Day1);
    table_read::ReadObject(json, "Day2", out.Day2);
    table_read::ReadObject(json, "Day3", out.Day3);
    table_read::ReadObject(json, "Day4", out.Day4);
    table_read::ReadObject(json, "Day5", out.Day5);
    table_read::ReadObject(json, "Day6", out.Day6);
    table_read::ReadObjectList(json, "Day7", out.Day7);
    table_read::ReadObjectList(json, "Day8", out.Day8);
    table_read::ReadObjectList(json, "Day15", out.Day15);
    table_read::ReadObjectList(json, "Day22", out.Day22);
    table_read::ReadObjectList(json, "Day30", out.Day30);
}

bool IsComplete(const DailyLoginData& data) {
    // Lists longer than needed pass: day 7 with 4 rewards and milestones with 5 are complete, but
    // a Day15 list of 4 is not.
    return data.Day7.size() >= kDay7RewardCount &&
           table_read::AllHaveAtLeast(kMilestoneRewardCount, data.Day8, data.Day15, data.Day22,
                                      data.Day30);
}

}  // namespace sproutwar
