#pragma once

#include <vector>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// What opening each grid slot costs: gold (or, for a price above 0 and below 100, gems), the
// wait, the gem price of skipping the wait and how much one paid skip takes off it.
struct SlotDatabase {
    std::vector<double> Price;
    std::vector<int> Time;
    std::vector<int> GemTimePrice;
    std::vector<int> CostGem;
    std::vector<int> TimeReduce;
};

void ReadFields(const json_read::Json& json, SlotDatabase& out);

// True when every array covers all grid slots.
bool IsComplete(const SlotDatabase& database);

}  // namespace sproutwar
