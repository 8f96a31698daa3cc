#pragma once

#include <span>
#include <vector>

namespace sproutwar {

// The per-day booster use counts other offers read: per booster a list of the daily counts
// of its last days of use (most recent last) and the day of year of the last entry (0 =
// never used). Kept free of the engine so the day rules can be checked on their own.
namespace booster_usage {

// The most daily counts a list keeps.
inline constexpr int kDaysKept = 10;

// Counts one use on `today` (a day of year): a new day of use starts a new entry, dropping
// the oldest once `kDaysKept` are held.
void RecordUse(std::vector<int>& dailyCounts, int& lastDay, int today);
// The uses of the days kept.
int Total(const std::vector<int>& dailyCounts);
// The index of the largest total; the lowest index wins a tie.
int MostUsed(std::span<const int> totals);

}  // namespace booster_usage

}  // namespace sproutwar
