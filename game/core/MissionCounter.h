#pragma once

#include <array>

#include "game/config/DailyMissionData.h"

// Where the battlefield, the garden and the boosters report progress towards the daily
// missions and the achievements. Owned by core so that every feature can report without
// knowing the mission feature, which counts the reports into the player's missions.
class MissionCounter {
  public:
    virtual ~MissionCounter() = default;
    virtual void CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus) = 0;
    virtual void CheckAndIncreaseAchieKillMiniBoss() = 0;
};

// The counter in use while the player's missions are not counted yet: it keeps the number
// of reports of each kind for this run and changes nothing in the record, so no mission or
// achievement ever shows progress it did not make.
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
