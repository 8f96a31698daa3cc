#include "game/core/SaveRules.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace sproutwar {

namespace {

template <typename T>
std::size_t PadToPlantLevels(std::vector<T>& list) {
    const std::size_t missing = list.size() < kPlantLevelCount ? kPlantLevelCount - list.size() : 0;
    list.resize(list.size() + missing, T{});
    return missing;
}

}  // namespace

// Each list is padded by its own shortfall. In every record the game wrote, both lists have
// the same length and this is the same as padding both by PlantBuyCount's shortfall; when
// they differ, padding by that one count would leave PlantVideoBuy short of the plant levels
// the shop indexes.
int MigratePlantLists(GameData& record) {
    if (record.PlantBuyCount.size() != record.PlantVideoBuy.size()) {
        eng::LogWarning(
            "Player record: PlantBuyCount has " + std::to_string(record.PlantBuyCount.size()) +
            " entries but PlantVideoBuy " + std::to_string(record.PlantVideoBuy.size()));
    }
    PadToPlantLevels(record.PlantVideoBuy);
    return static_cast<int>(PadToPlantLevels(record.PlantBuyCount));
}

int FirstRunUnlockedSlotCount(std::span<const double> slotPrices) {
    const std::size_t considered = std::min<std::size_t>(slotPrices.size(), kGridSlotCount);
    // Written as "not free" so that a NaN price also ends the free run.
    const auto firstPaid = std::find_if(slotPrices.begin(), slotPrices.begin() + considered,
                                        [](double price) { return !(price <= 0); });
    return static_cast<int>(firstPaid - slotPrices.begin());
}

void ApplySeasonalSaveRule(GameData& record, const DateTime& now, const DateTime& seasonStart,
                           const DateTime& seasonEnd) {
    const bool inSeason = seasonStart <= now && now < seasonEnd;
    const bool packLeft = !record.XmasPack1 || !record.XmasPack2 || !record.XmasPack3;
    if (!record.CanShowStarterBoost && inSeason && packLeft) record.CanShowStarterBoost = true;
    if (!inSeason) record.XmasPack1 = record.XmasPack2 = record.XmasPack3 = false;
}

}  // namespace sproutwar
