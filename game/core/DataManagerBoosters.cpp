// The booster usage statistics of DataManager: each activation counts one use on today's
// entry, and the offers that pick a booster for a pack ask which one the player uses most.
#include <array>

#include "game/core/BoosterUsage.h"
#include "game/core/DataManager.h"

namespace sproutwar {

void DataManager::UseAB() {
    booster_usage::RecordUse(GD.abUseCount, GD.abDayUse, TodayDayOfYear());
}
void DataManager::UseFG() {
    booster_usage::RecordUse(GD.fgUseCount, GD.fgDayUse, TodayDayOfYear());
}
void DataManager::UseDR() {
    booster_usage::RecordUse(GD.drUseCount, GD.drDayUse, TodayDayOfYear());
}
void DataManager::UseAM() {
    booster_usage::RecordUse(GD.amUseCount, GD.amDayUse, TodayDayOfYear());
}
void DataManager::UseSL() {
    booster_usage::RecordUse(GD.slUseCount, GD.slDayUse, TodayDayOfYear());
}

int DataManager::TotalABUse() const {
    return booster_usage::Total(GD.abUseCount);
}
int DataManager::TotalFGUse() const {
    return booster_usage::Total(GD.fgUseCount);
}
int DataManager::TotalDRUse() const {
    return booster_usage::Total(GD.drUseCount);
}
int DataManager::TotalAMUse() const {
    return booster_usage::Total(GD.amUseCount);
}
int DataManager::TotalSLUse() const {
    return booster_usage::Total(GD.slUseCount);
}

// In booster order: angry, fast generation, double gold, auto merge, slow down.
int DataManager::BoosterUseMost() {
    const std::array<int, 5> totals{TotalABUse(), TotalFGUse(), TotalDRUse(), TotalAMUse(),
                                    TotalSLUse()};
    _BoosterUseMost = booster_usage::MostUsed(totals);
    return _BoosterUseMost;
}

}  // namespace sproutwar
