#pragma once

#include <array>

#include "game/config/DailyMissionData.h"

namespace sproutwar {

// Where the battlefield, the garden and the boosters report progress towards the daily
// missions and the achievements.
class MissionCounter {
  public:
    virtual ~MissionCounter() = default;
    virtual void CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus) = 0;
    virtual void CheckAndIncreaseAchieKillMiniBoss() = 0;
};

// The reports of each kind received in this run, whatever the stage: what play has sent,
// beside what the mission rules counted into the record.
class MissionReportTally final : public MissionCounter {
  public:
    void CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus) override;
    void CheckAndIncreaseAchieKillMiniBoss() override;

    // The sum of the amounts reported for `request`, and the mini-boss kills reported.
    long long Reported(DailyMissionRequest request) const;
    long long MiniBossKills() const { return miniBossKills_; }

  private:
    static constexpr int kRequestCount = static_cast<int>(DailyMissionRequest::Defeat) + 1;
    std::array<long long, kRequestCount> reported_{};
    long long miniBossKills_ = 0;
};

}  // namespace sproutwar
