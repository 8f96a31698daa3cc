/*
 * Turns the designers' plant arrays into one resolved row per level. A PlantDatabase starts with
 * built-in defaults, ReadFields replaces the arrays a document supplies, and IsComplete must hold
 * before InitDataPlants runs, because the derivation indexes the arrays without bounds checks.
 * Rows are built in ascending level order: damage, base cost and the cumulative thresholds of a
 * level all start from the row before it, while fire interval and gem amounts are copied straight
 * from their own level's entry.
 */
#include "game/config/PlantTables.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "game/config/Constants.h"
#include "game/config/TableRead.h"

namespace sproutwar {

namespace {

// Levels covered by the class defaults; the built-in document covers all of them.
constexpr std::size_t kDefaultLevels = 60;

// A list made of given leading values, then `fill` up to `count` entries.
template <typename T>
std::vector<T> Padded(std::initializer_list<T> head, T fill, std::size_t count = kDefaultLevels) {
    std::vector<T> values(head);
    // Relies on `head` being no longer than `count`, since resize would otherwise cut its tail.
    values.resize(count, fill);
    return values;
}

// `values` followed by first, first + 1, ... up to `count` entries.
std::vector<int> CountingOn(std::initializer_list<int> head, int first,
                            std::size_t count = kDefaultLevels) {
    std::vector<int> values(head);
    while (values.size() < count) values.push_back(first++);
    return values;
}

// A threshold read straight from the array; levels past its end repeat its last entry.
int AbsoluteThreshold(const std::vector<int>& thresholds, int level) {
    // Entry 0 belongs to level 1, so `level` must be at least 1 and the array must not be empty.
    // With three entries, level 3 and every later level read index 2.
    const int n = static_cast<int>(thresholds.size());
    return thresholds[static_cast<std::size_t>(std::min(level, n) - 1)];
}

// A running total of increments; levels past the array's end take its raw last increment,
// not a total (the designers' table relies on it).
int CumulativeThreshold(const std::vector<int>& increments, int level, int previous) {
    // Increments {5, 3, 2} give 5, 8 and 10 for levels 1 to 3, then a plain 2 from level 4 on.
    // Level 1 ignores `previous`, as level 0 has no threshold to build on.
    const int n = static_cast<int>(increments.size());
    if (level == 1) return increments[0];
    if (level > n) return increments[static_cast<std::size_t>(n - 1)];
    return previous + increments[static_cast<std::size_t>(level - 1)];
}

// Entry 0 of the chained arrays is an amount, not a multiplier, so it is taken as it stands. The
// unlock thresholds keep their zero defaults because their arrays start at level 1.
PlantData FirstLevel(const PlantDatabase& database) {
    PlantData row;
    row.Damage = database.Damages[0];
    row.CostBase = database.CostBase[0];
    return row;
}

// Multipliers are indexed by `level` but thresholds by `level - 1`, because only the chained
// arrays spend entry 0 on level 0. The default base costs 100, 15.5 and 4.5 resolve to 100, 1550
// and 6975. `previous` must be the finished row of the level just below, or the products and
// running totals go wrong.
PlantData NextLevel(const PlantDatabase& database, const PlantData& previous, int level) {
    const auto i = static_cast<std::size_t>(level);
    PlantData row;
    row.Damage = previous.Damage * static_cast<double>(database.Damages[i]);
    row.CostBase = previous.CostBase * static_cast<double>(database.CostBase[i]);
    row.QuickBuyLevelUnlock = AbsoluteThreshold(database.QuickBuyLevelUnlock, level);
    row.VideoLevelUnlock = AbsoluteThreshold(database.VideoLevelUnlock, level);
    row.ShopLevelUnlock =
        CumulativeThreshold(database.ShopLevelUnlock, level, previous.ShopLevelUnlock);
    row.AutoLevelUnlock =
        CumulativeThreshold(database.AutoLevelUnlock, level, previous.AutoLevelUnlock);
    row.DroneLevelUnlock =
        CumulativeThreshold(database.DroneLevelUnlock, level, previous.DroneLevelUnlock);
    return row;
}

}  // namespace

// Each list is written as its irregular start plus a rule for the rest: Padded repeats one value,
// CountingOn climbs by one. The quick buy thresholds, for example, run 5, 7, 9, 11, 13, 14, 15 and
// so on. CostGem fits neither rule and is spelled out in full.
PlantDatabase::PlantDatabase()
    : Firerates(Padded<float>(
          {1.0f,  0.96f, 0.92f, 0.88f, 0.84f, 0.81f, 0.78f, 0.75f, 0.72f, 0.69f, 0.67f, 0.65f,
           0.63f, 0.61f, 0.6f,  0.59f, 0.58f, 0.57f, 0.56f, 0.55f, 0.54f, 0.53f, 0.52f},
          0.51f)),
      Damages(Padded<float>({10.0f, 1.6f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.0f}, 2.1f)),
      CostBase(Padded<float>({100.0f, 15.5f, 4.5f}, 2.64f)),
      CostNext(Padded<float>({1.07f}, 1.17f)),
      CostGem({0,   0,   0,   0,   0,   0,   0,   3,   4,   5,   6,   7,   9,   11,  13,
               16,  19,  22,  26,  30,  34,  39,  44,  49,  55,  61,  67,  74,  81,  88,
               96,  104, 112, 121, 130, 139, 149, 159, 169, 180, 191, 202, 214, 226, 238,
               251, 264, 277, 291, 305, 319, 334, 349, 364, 380, 396, 412, 429, 446, 463}),
      RewardGem(
          Padded<int>({0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5,
                       5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
                      8)),
      ShopLevelUnlock(Padded<int>({4}, 1)),
      QuickBuyLevelUnlock(CountingOn({5, 7, 9, 11}, 13)),
      VideoLevelUnlock(CountingOn({0,  0,  0,  7,  8,  9,  13, 14, 15, 16, 17, 18, 19, 20,
                                   21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35},
                                  37)),
      AutoLevelUnlock(Padded<int>({5, 3, 2, 3, 2, 2}, 1)),
      DroneLevelUnlock(Padded<int>({0, 5, 3, 2, 3, 2, 2}, 1)),
      UnlockRewardPlantLevel(CountingOn({0, 1, 1, 2, 3, 4, 5, 5, 6, 6}, 7)) {}

// Keys are read independently, so one document can replace some arrays and leave the others at
// their defaults. Array lengths are not compared here; that is left to IsComplete.
void ReadFields(const json_read::Json& json, PlantDatabase& out) {
    using table_read::ReadNumbers;
    ReadNumbers(json, "Firerates", out.Firerates);
    ReadNumbers(json, "Damages", out.Damages);
    ReadNumbers(json, "CostBase", out.CostBase);
    ReadNumbers(json, "CostNext", out.CostNext);
    ReadNumbers(json, "CostGem", out.CostGem);
    ReadNumbers(json, "RewardGem", out.RewardGem);
    ReadNumbers(json, "ShopLevelUnlock", out.ShopLevelUnlock);
    ReadNumbers(json, "QuickBuyLevelUnlock", out.QuickBuyLevelUnlock);
    ReadNumbers(json, "VideoLevelUnlock", out.VideoLevelUnlock);
    ReadNumbers(json, "AutoLevelUnlock", out.AutoLevelUnlock);
    ReadNumbers(json, "DroneLevelUnlock", out.DroneLevelUnlock);
    ReadNumbers(json, "UnlockRewardPlantLevel", out.UnlockRewardPlantLevel);
}

void ReadFields(const json_read::Json& json, PlantRange& out) {
    table_read::ReadNumbers(json, "Avail", out.Avail);
}

// Arrays looked up directly by level need an entry for each level, while one entry is enough for
// thresholds, whose lookups clamp to the last one. CostNext and UnlockRewardPlantLevel must be
// full length too, although InitDataPlants does not read them.
bool IsComplete(const PlantDatabase& database) {
    constexpr auto kLevels = static_cast<std::size_t>(Constants::PlantCount);
    return table_read::AllHaveAtLeast(kLevels, database.Firerates, database.Damages,
                                      database.CostBase, database.CostNext, database.CostGem,
                                      database.RewardGem, database.UnlockRewardPlantLevel) &&
           table_read::AllHaveAtLeast(1, database.ShopLevelUnlock, database.QuickBuyLevelUnlock,
                                      database.VideoLevelUnlock, database.AutoLevelUnlock,
                                      database.DroneLevelUnlock);
}

// Infinite and NaN intervals are reported as well as zero and negative ones; entries beyond the
// plant levels are ignored.
std::string UnplayableValue(const PlantDatabase& database) {
    return table_read::FirstNotAboveZero("Firerates", database.Firerates,
                                         static_cast<std::size_t>(Constants::PlantCount));
}

bool IsComplete(const std::vector<PlantRange>& ranges) {
    return ranges.size() >= static_cast<std::size_t>(Constants::SlotCount);
}

// Needs a database that passed IsComplete. Old rows are dropped first, so calling it again after a
// reload does not append to them.
void InitDataPlants(const PlantDatabase& database, std::vector<PlantData>& rows) {
    rows.clear();
    rows.reserve(Constants::PlantCount);
    for (int level = 0; level < Constants::PlantCount; ++level) {
        const auto i = static_cast<std::size_t>(level);
        // NextLevel reads the last stored row by reference, so the new row is built as a separate
        // value and appended only once it is complete.
        PlantData row = level == 0 ? FirstLevel(database) : NextLevel(database, rows.back(), level);
        row.Level = level;
        row.Firerate = database.Firerates[i];
        row.GemPrice = database.CostGem[i];
        row.GemPrizeUnlock = database.RewardGem[i];
        rows.push_back(row);
    }
}

// Prices 0, 0, 3 give level 2. The scan stops at the shorter of the array and the plant count, so
// an incomplete database is also accepted.
int GemMinUnlock(const PlantDatabase& database) {
    const auto levels =
        std::min(database.CostGem.size(), static_cast<std::size_t>(Constants::PlantCount));
    for (std::size_t level = 0; level < levels; ++level) {
        if (database.CostGem[level] > 0) return static_cast<int>(level);
    }
    return 0;
}

}  // namespace sproutwar
