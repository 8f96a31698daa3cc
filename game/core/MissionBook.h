#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/config/AchievementDatabase.h"
#include "game/config/DailyMissionData.h"
#include "game/core/GameData.h"
#include "game/core/MissionCounter.h"

namespace sproutwar {

struct GameTables;

// What one achievement row shows and pays, derived from the table and the player's progress.
struct AchievementRow {
    AchievementRequest Request = AchievementRequest::None;
    int AchieGetPlantID = 0;  // which of the three plant achievements (plant rows only)
    int Condition = 0;        // the plant level (plant rows) or the stage index / slot count
    int CurrentQty = 0;
    int Target = 0;
    int Reward = 0;
    int Star = 0;           // steps claimed: stars of a plant row, steps of the other groups
    int TotalStar = 0;      // steps of the row
    bool Done = false;      // the current step is reached and can be claimed
    bool Finished = false;  // every step is claimed; the row has nothing more to give
};

// What a claim pays.
struct MissionPayout {
    DailyMissionRewardType type = DailyMissionRewardType::Gold;
    double amount = 0.0;
};

// The rules of the daily missions and the achievements on the player record: which five
// missions a day brings, how every report of play adds progress (only from the mission
// unlock stage on), what a claim pays and that it pays once. The mission panel, the HUD strip
// and the badge read their state here.
class MissionBook final : public MissionCounter {
  public:
    static constexpr int kDailyMissionCount = 5;
    static constexpr int kPlantAchievementCount = 3;

    // `record` and `tables` outlive the book.
    MissionBook(GameData& record, const GameTables& tables);

    bool Unlocked() const;

    // A day's missions: the login mission (already done, the player is here) and four
    // different others drawn at random. Made when the list is empty and missions are
    // unlocked; a new day empties the list first.
    void EnsureDailyMissions(std::mt19937& random);
    void ResetDailyMissions(std::mt19937& random);

    void CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus) override;
    void CheckAndIncreaseAchieKillMiniBoss() override;
    void CheckAndIncreaseAchieGetPlant(int levelplant);
    void CheckAndIncreaseAchieVictoryStage(int levelstage);
    void CheckAndIncreaseAchieUnlockSlot(int levelslot);
    void CheckAndIncreaseAchieCompleteDailyMission();
    void CheckAndIncreaseAchieWatchVideoAds();

    // The row of the mission table an entry names, or null for an unknown id.
    const DailyMissionData* Mission(const DailyMissionPlayerData& entry) const;
    // Marks the entry claimed and returns what it pays; nothing when it is not done or was
    // claimed already, so a second press pays nothing. `goldReward` is what a gold mission
    // pays (half the shop plant's price).
    std::optional<MissionPayout> ClaimDailyMission(int id, double goldReward);

    // The eight achievement rows: the three plant achievements, then one per other group.
    std::vector<AchievementRow> AchievementRows() const;
    // Claims the row's current step: returns its gems, nothing when it is not done.
    std::optional<int> ClaimAchievement(AchievementRequest request, int plantId);

    // The mission button's badge: from the unlock stage on, a done and unclaimed daily
    // mission or a done achievement row.
    bool DailyMissionNotice() const;
    bool AchieNotice() const;
    bool DailyNotice() const;

    // Brings the mission entries and achievement counters of a loaded record into the range
    // the tables allow, logging each change. Returns how many values changed.
    int ClampRecord();

  private:
    AchievementRow PlantRow(int plantId) const;
    AchievementRow GroupRow(AchievementRequest request) const;
    void SetQuantity(DailyMissionPlayerData& entry, long long quantity) const;
    void Count(AchievementProgressPlayerData& progress);
    static bool Stepped(const AchievementProgressPlayerData& progress, int target);

    GameData& record_;
    const GameTables& tables_;
};

}  // namespace sproutwar
