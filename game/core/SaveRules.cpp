/*
 * Repairs a loaded player record so that the rest of the game can index lists and count down
 * timers without checking them again. The clamps change only values out of range, log each change
 * and return how many they made, so a sound record passes through untouched and yields 0.
 * ClampRecordCounters runs the purchase and event clamps itself. The other functions stand apart:
 * they pad the plant lists, count the free slots, and settle the seasonal and tutorial flags.
 */
#include "game/core/SaveRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "game/core/BoosterUsage.h"

namespace sproutwar {

namespace {

// Appends zero entries up to kPlantLevelCount and returns how many: a list three short gains three
// and gives 3. A list that is long enough is neither cut nor changed. Testing the size first keeps
// the unsigned subtraction from wrapping around.
template <typename T>
std::size_t PadToPlantLevels(std::vector<T>& list) {
    const std::size_t missing = list.size() < kPlantLevelCount ? kPlantLevelCount - list.size() : 0;
    list.resize(list.size() + missing, T{});
    return missing;
}

// Keeps the most recent days of a usage list the game never lets grow past them.
int TrimUsageList(const char* field, std::vector<int>& dailyCounts) {
    const auto kept = static_cast<std::size_t>(booster_usage::kDaysKept);
    if (dailyCounts.size() <= kept) return 0;
    eng::LogWarning("Player record: " + std::string(field) + " holds " +
                    std::to_string(dailyCounts.size()) + " days; keeping the last " +
                    std::to_string(kept));
    // The newest days are at the end, so the surplus is cut from the front. The return value
    // counts the list as one change, however many days go.
    dailyCounts.erase(dailyCounts.begin(), dailyCounts.end() - static_cast<std::ptrdiff_t>(kept));
    return 1;
}

// A milestone list the generators never write (a step that does not grow, a need below 1)
// is dropped; the need then starts a fresh cycle.
int DropBrokenMilestones(const char* field, std::vector<int>& milestones) {
    // 5, 10, 20 is kept; 5, 5 and 0, 3 are dropped, the first for not growing, the second for
    // starting below 1. An empty list is valid and counts as no change.
    bool grows = !milestones.empty() && milestones.front() > 0;
    for (std::size_t i = 1; grows && i < milestones.size(); ++i)
        grows = milestones[i] > milestones[i - 1];
    if (grows || milestones.empty()) return 0;
    eng::LogWarning("Player record: " + std::string(field) +
                    " does not grow step by step; a new cycle replaces it");
    milestones.clear();
    return 1;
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
    // Only the entries added to PlantBuyCount are returned; padding PlantVideoBuy does not show in
    // the result.
    return static_cast<int>(PadToPlantLevels(record.PlantBuyCount));
}

namespace {

// The purchase value counts whole price points and only grows; the last gem pack is one of
// the six or none.
int ClampPurchaseCounters(GameData& record) {
    constexpr float kMostPurchaseValue = 1.0e6f;
    constexpr int kGemPackCount = 6;
    int changed = 0;
    const float value = record.TotalInApp;
    // The finite test comes first because clamping a NaN would give NaN back. Infinity therefore
    // becomes 0 rather than the upper limit, while 2000000 becomes 1000000.
    const float fixedValue =
        std::isfinite(value) ? std::clamp(value, 0.0f, kMostPurchaseValue) : 0.0f;
    // A NaN is unequal to everything, itself included, so it too is logged and replaced here.
    if (fixedValue != value) {
        eng::LogWarning("Player record: TotalInApp " + std::to_string(value) +
                        " is out of range; using " + std::to_string(fixedValue));
        record.TotalInApp = fixedValue;
        ++changed;
    }
    // 0 stands for no pack, so a value outside 0 to 6 falls back to it instead of to the nearest
    // pack.
    if (record.LastIAPType < 0 || record.LastIAPType > kGemPackCount) {
        eng::LogWarning("Player record: LastIAPType " + std::to_string(record.LastIAPType) +
                        " is out of range; using 0");
        record.LastIAPType = 0;
        ++changed;
    }
    return changed;
}

}  // namespace

// `longestSlotWait` is the upper limit for TimeUnlockSlot, in the same unit as that field. The
// result adds up the changes made here and in the helpers.
int ClampRecordCounters(GameData& record, int longestSlotWait) {
    constexpr int kLastStage = 159;
    constexpr int kStarterBoostCycleSeconds = 259200;
    constexpr int kNoSlotWait = -1;
    constexpr int kLowestSlotSentinel = -3;
    int changed = 0;
    // The caller works out the corrected value, since the fields below follow different rules;
    // this only compares, logs, stores and counts.
    auto fix = [&changed](const char* field, int& value, int fixed) {
        if (value == fixed) return;
        eng::LogWarning("Player record: " + std::string(field) + " " + std::to_string(value) +
                        " is out of range; using " + std::to_string(fixed));
        value = fixed;
        ++changed;
    };
    fix("CurrentStage", record.CurrentStage, std::clamp(record.CurrentStage, 0, kLastStage));
    // A value out of range starts a full cycle instead of moving to the nearest limit: -5 becomes
    // 259200, not 0.
    const bool cycleOk =
        record.TimeStarterBoost >= 0 && record.TimeStarterBoost <= kStarterBoostCycleSeconds;
    fix("TimeStarterBoost", record.TimeStarterBoost,
        cycleOk ? record.TimeStarterBoost : kStarterBoostCycleSeconds);
    // Values from -3 to -1 are markers rather than waits and pass unchanged. With a longest wait
    // of 600, 900 becomes 600, -2 stays and -7 becomes -1. Raising a negative limit to 0 keeps it
    // from turning a real wait into a marker.
    const int slotWait = record.TimeUnlockSlot < kLowestSlotSentinel
                             ? kNoSlotWait
                             : std::min(record.TimeUnlockSlot, std::max(longestSlotWait, 0));
    fix("TimeUnlockSlot", record.TimeUnlockSlot, slotWait);
    // Drone plants owed: four a purchase, so a thousand purchases into a full garden is far
    // more than any player waits for; a bigger count can only be a damaged file.
    constexpr int kMostDronePlantsOwed = 4000;
    fix("DronePlantBought", record.DronePlantBought,
        std::clamp(record.DronePlantBought, 0, kMostDronePlantsOwed));
    // Spelling out the first pair's type gives the whole list its type, which lets the other
    // entries be bare braces. These fields have only a lower limit, so a large value is kept.
    for (auto [field, value] : {std::pair<const char*, int*>{"TimeAngry", &record.TimeAngry},
                                {"TimeFastGen", &record.TimeFastGen},
                                {"TimeDoubleRich", &record.TimeDoubleRich},
                                {"TimeAutoMerge", &record.TimeAutoMerge},
                                {"TimeSlowDown", &record.TimeSlowDown},
                                {"BoostAngry", &record.BoostAngry},
                                {"BoostFastGen", &record.BoostFastGen},
                                {"BoostDoubleRich", &record.BoostDoubleRich},
                                {"BoostAutoMerge", &record.BoostAutoMerge},
                                {"BoostSlowDown", &record.BoostSlowDown}})
        fix(field, *value, std::max(*value, 0));
    // A 7-day count of 7 and a 30-day count of 30 are the moments between a claim and the
    // wrap the login panel makes.
    fix("LoginRewardDay7", record.LoginRewardDay7, std::clamp(record.LoginRewardDay7, 0, 7));
    fix("LoginRewardDay30", record.LoginRewardDay30, std::clamp(record.LoginRewardDay30, 0, 30));
    for (auto [field, stamp] : {std::pair{"TimeLoginReward", &record.TimeLoginReward},
                                {"NewDayTimestamp", &record.NewDayTimestamp}}) {
        // The finite test also catches NaN and infinity. A replaced stamp becomes 0, the lowest
        // value accepted here.
        if (std::isfinite(*stamp) && *stamp >= 0) continue;
        eng::LogWarning(std::string("Player record: ") + field + " is out of range; using 0");
        *stamp = 0;
        ++changed;
    }
    changed += TrimUsageList("abUseCount", record.abUseCount);
    changed += TrimUsageList("fgUseCount", record.fgUseCount);
    changed += TrimUsageList("drUseCount", record.drUseCount);
    changed += TrimUsageList("amUseCount", record.amUseCount);
    changed += TrimUsageList("slUseCount", record.slUseCount);
    changed += ClampPurchaseCounters(record);
    return changed + ClampEventFields(record);
}

// Milestone lists are checked before the step indexes that point into them, and that order must
// stay: dropping a list changes the range its index may have.
int ClampEventFields(GameData& record) {
    constexpr int kMostCycles = 100000;
    constexpr int kMostGoldenSpinsInWindow = 3;
    int changed = 0;
    auto fix = [&changed](const char* field, int& value, int low, int high) {
        const int fixed = std::clamp(value, low, high);
        if (value == fixed) return;
        eng::LogWarning("Player record: " + std::string(field) + " " + std::to_string(value) +
                        " is out of range; using " + std::to_string(fixed));
        value = fixed;
        ++changed;
    };
    // The largest int as the upper limit means that only negative values are changed.
    constexpr int kNoTop = std::numeric_limits<int>::max();
    for (auto [field, value] : {std::pair<const char*, int*>{"Brain", &record.Brain},
                                {"Seed", &record.Seed},
                                {"KeyNew", &record.KeyNew},
                                {"BrainSpinUse", &record.BrainSpinUse},
                                {"BrainShowPopup", &record.BrainShowPopup},
                                {"GoldenKeyShowPopup", &record.GoldenKeyShowPopup},
                                {"SeedShowPopup", &record.SeedShowPopup},
                                {"BonusBrainCycleRewardQty", &record.BonusBrainCycleRewardQty}})
        fix(field, *value, 0, kNoTop);
    fix("BrainCycleCount", record.BrainCycleCount, 0, kMostCycles);
    fix("SeedCycleCount", record.SeedCycleCount, 0, kMostCycles);
    fix("BrainSpinCount", record.BrainSpinCount, 0, kMostGoldenSpinsInWindow);
    changed += DropBrokenMilestones("BrainMilestones", record.BrainMilestones);
    changed += DropBrokenMilestones("SeedMilestones", record.SeedMilestones);
    // The highest valid index of a list: 4 for five milestones. An empty list gives 0 instead of
    // -1, so the clamp's range stays valid and the index of a list just dropped returns to 0.
    const auto lastStep = [](const std::vector<int>& milestones) {
        return std::max(0, static_cast<int>(milestones.size()) - 1);
    };
    fix("CurrentBrainMilestone", record.CurrentBrainMilestone, 0, lastStep(record.BrainMilestones));
    fix("CurrentSeedMilestone", record.CurrentSeedMilestone, 0, lastStep(record.SeedMilestones));
    // Each entry is clamped and counted by itself, but the log gives the same field name for all
    // of them.
    for (int& quantity : record.BrainCycleRewardQty)
        fix("BrainCycleRewardQty", quantity, 0, kNoTop);
    for (int& quantity : record.SeedCycleRewardQty) fix("SeedCycleRewardQty", quantity, 0, kNoTop);
    return changed;
}

// Counts the free slots at the start of the list and stops at the first paid one: prices 0, 0,
// 100, 0 give 2, although the last is free too. Prices past kGridSlotCount are ignored, and an
// empty list gives 0.
int FirstRunUnlockedSlotCount(std::span<const double> slotPrices) {
    const std::size_t considered = std::min<std::size_t>(slotPrices.size(), kGridSlotCount);
    // Written as "not free" so that a NaN price also ends the free run.
    const auto firstPaid = std::find_if(slotPrices.begin(), slotPrices.begin() + considered,
                                        [](double price) { return !(price <= 0); });
    return static_cast<int>(firstPaid - slotPrices.begin());
}

void ApplySeasonalSaveRule(GameData& record, const DateTime& now, const DateTime& seasonStart,
                           const DateTime& seasonEnd) {
    // The start belongs to the season and the end does not, so a `now` equal to seasonEnd is
    // already outside.
    const bool inSeason = seasonStart <= now && now < seasonEnd;
    const bool packLeft = !record.XmasPack1 || !record.XmasPack2 || !record.XmasPack3;
    // In season the offer is only switched on, and only while at least one of the three packs is
    // unbought; this rule does not switch it off.
    if (!record.CanShowStarterBoost && inSeason && packLeft) record.CanShowStarterBoost = true;
    // Clearing the flags outside the season makes all three packs available again when the next
    // one starts.
    if (!inSeason) record.XmasPack1 = record.XmasPack2 = record.XmasPack3 = false;
}

// Returns true only when it changed the record. A record with no tutorial done is left alone, so a
// new player still gets the first-run one.
bool SettleTutorialFlags(GameData& record) {
    const bool laterTutorialDone = record.DoneTrashTut || record.DoneAngryTut ||
                                   record.DoneFastGenTut || record.DoneDoubleRichTut ||
                                   record.DoneAutoMergeTut || record.DoneSlowDownTut;
    if (record.DoneHardTut || !laterTutorialDone) return false;
    eng::LogWarning(
        "Player record: a later tutorial is done but the first-run one is not; marking the "
        "first-run tutorial done");
    record.DoneHardTut = true;
    return true;
}

}  // namespace sproutwar
