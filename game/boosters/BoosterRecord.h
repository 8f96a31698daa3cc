#pragma once

#include "game/boosters/BoosterType.h"

namespace sproutwar {

class DataManager;

// A booster's fields in the player record, reached by its type: the remaining seconds
// (written through the record owner, so the booster's change callback runs), the stock of
// free uses (saved at once when written) and the usage count of an activation.
namespace booster_record {

int Remaining(const DataManager& data, BoosterType type);
void SetRemaining(DataManager& data, BoosterType type, int seconds);
int Stock(const DataManager& data, BoosterType type);
void SetStock(DataManager& data, BoosterType type, int stock);
void RecordUse(DataManager& data, BoosterType type);

}  // namespace booster_record

}  // namespace sproutwar
