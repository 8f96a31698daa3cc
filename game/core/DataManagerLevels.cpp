// The one plant price function and the offered-level lookups of DataManager: every place
// that sells, drops or rewards a plant asks these, so prices and levels agree everywhere.
#include <algorithm>
#include <cmath>

#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"

namespace sproutwar {

namespace {

constexpr int kTopLevel = 169;
// Above this record level the offered levels come from the raw table lengths.
constexpr int kScanLimit = 168;

const GameTables& Tables() {
    return GamePlayResource::Instance()->Tables();
}

// The last level before the first one whose threshold (plus one) the record level has not
// reached; 0 when every level is reached.
template <typename Threshold>
int ScanUnlocked(int highest, Threshold threshold) {
    const std::vector<PlantData>& rows = Tables().PlantDatas;
    for (size_t i = 0; i < rows.size(); ++i)
        if (highest < threshold(rows[i]) - 1) return std::max(0, static_cast<int>(i) - 1);
    return 0;
}

int RawLength(const std::vector<int>& raw) {
    return static_cast<int>(raw.size());
}

}  // namespace

double DataManager::PlantCost(int level) const {
    const GameTables& tables = Tables();
    if (level < 0 || level >= static_cast<int>(tables.PlantDatas.size())) return 0.0;
    const std::vector<float>& costNext = tables.PlantDatabase.CostNext;
    float growth = level < static_cast<int>(costNext.size()) ? costNext[level] : 1.0f;
    int bought = level < static_cast<int>(GD.PlantBuyCount.size()) ? GD.PlantBuyCount[level] : 0;
    // The growth is raised in single precision, as the balance was tuned with it.
    float power = std::pow(growth, static_cast<float>(bought));
    return tables.PlantDatas[level].CostBase * static_cast<double>(power);
}

int DataManager::ShopLevelPlant() const {
    if (GD.HighestPlantLevel > kScanLimit)
        return RawLength(Tables().PlantDatabase.ShopLevelUnlock) - 1;
    return ScanUnlocked(GD.HighestPlantLevel,
                        [](const PlantData& row) { return row.ShopLevelUnlock; });
}

int DataManager::QuickBuyLevelPlant() const {
    if (GD.HighestPlantLevel > kScanLimit)
        return RawLength(Tables().PlantDatabase.QuickBuyLevelUnlock) - 1;
    return ScanUnlocked(GD.HighestPlantLevel,
                        [](const PlantData& row) { return row.QuickBuyLevelUnlock; });
}

int DataManager::AutoLevelPlant() const {
    if (GD.HighestPlantLevel > kScanLimit)
        return RawLength(Tables().PlantDatabase.AutoLevelUnlock) - 1;
    return ScanUnlocked(GD.HighestPlantLevel,
                        [](const PlantData& row) { return row.AutoLevelUnlock; });
}

int DataManager::VideoLevelPlant() const {
    // At the top the video level counts the whole raw array, one past its last level: it is
    // kept to the levels that exist, so no row or record list is read past its end.
    if (GD.HighestPlantLevel > kScanLimit)
        return std::min(RawLength(Tables().PlantDatabase.VideoLevelUnlock), kTopLevel);
    return ScanUnlocked(GD.HighestPlantLevel,
                        [](const PlantData& row) { return row.VideoLevelUnlock; });
}

int DataManager::DroneLevelPlant() const {
    if (GD.HighestPlantLevel > kScanLimit)
        return RawLength(Tables().PlantDatabase.DroneLevelUnlock) - 1;
    return ScanUnlocked(GD.HighestPlantLevel,
                        [](const PlantData& row) { return row.DroneLevelUnlock; });
}

int DataManager::HighestCanBuyLevelPlant() const {
    const GameTables& tables = Tables();
    const int highest = std::clamp(GD.HighestPlantLevel, 0, kTopLevel);
    const int gemMin = tables.GemMinUnlock();
    for (int i = highest; i >= QuickBuyLevelPlant() && i >= 0; --i) {
        bool gemOffer = (highest == i + 2 || highest == i + 3) && i >= gemMin;
        bool videoOffer = i > 3 && i == VideoLevelPlant() &&
                          i < static_cast<int>(GD.PlantVideoBuy.size()) && !GD.PlantVideoBuy[i];
        bool notSold = i < static_cast<int>(tables.PlantDatas.size()) &&
                       highest < tables.PlantDatas[i].ShopLevelUnlock - 1;
        if (gemOffer || videoOffer || notSold) continue;
        if (GD.Gold > PlantCost(i)) return i;
    }
    return 0;
}

}  // namespace sproutwar
