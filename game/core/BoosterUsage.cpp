/*
 * Keeps a short history of daily booster uses and derives totals and the favourite from it.
 */
#include "game/core/BoosterUsage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace sproutwar::booster_usage {

void RecordUse(std::vector<int>& dailyCounts, int& lastDay, int today) {
    if (lastDay == 0 || lastDay != today || dailyCounts.empty()) {
        // Trims to nine entries before adding today's; the loop also shortens a list that arrives
        // overlong.
        while (static_cast<int>(dailyCounts.size()) >= kDaysKept)
            dailyCounts.erase(dailyCounts.begin());
        dailyCounts.push_back(0);
        lastDay = today;
    }
    // Stays at the largest int instead of overflowing.
    if (dailyCounts.back() < std::numeric_limits<int>::max()) ++dailyCounts.back();
}

int Total(const std::vector<int>& dailyCounts) {
    // Summed wide: a damaged record's counts must not overflow the total.
    const std::int64_t total =
        std::accumulate(dailyCounts.begin(), dailyCounts.end(), std::int64_t{0});
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

int MostUsed(std::span<const int> totals) {
    int best = 0;
    // The strict comparison keeps the earlier index: totals 3, 5, 5 give 1. An empty span gives 0.
    for (int i = 1; i < static_cast<int>(totals.size()); ++i)
        if (totals[i] > totals[best]) best = i;
    return best;
}

}  // namespace sproutwar::booster_usage
