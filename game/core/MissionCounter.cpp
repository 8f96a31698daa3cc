/*
 * Sums reported progress per request kind and counts mini-boss kills in memory; a request outside
 * the array's range is dropped on report and reads back as 0.
 */
#include "game/core/MissionCounter.h"

namespace {

int IndexOf(DailyMissionRequest request) {
    return static_cast<int>(request);
}

}  // namespace

void MissionReportTally::CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus) {
    const int index = IndexOf(request);
    if (index < 0 || index >= kRequestCount) return;
    // `plus` is added unchecked, so a negative amount lowers the sum.
    reported_[static_cast<size_t>(index)] += plus;
}

void MissionReportTally::CheckAndIncreaseAchieKillMiniBoss() {
    ++miniBossKills_;
}

long long MissionReportTally::Reported(DailyMissionRequest request) const {
    const int index = IndexOf(request);
    if (index < 0 || index >= kRequestCount) return 0;
    return reported_[static_cast<size_t>(index)];
}
