#pragma once

#include "game/core/Action.h"
#include "game/core/GameData.h"
#include "game/core/MissionBook.h"
#include "game/core/MissionCounter.h"
#include "game/core/SaveFile.h"
#include "game/core/Wallet.h"
#include "game/tools/SingletonCore.h"
#include "platform/LocalDateTime.h"

namespace plat {
class BackgroundWriter;
}

#include <filesystem>
#include <memory>
#include <string>

namespace sproutwar {

// The owner of the player record for the life of the "Gameplay" scene: loads it at start-up
// (migrating an older record, or creating the first-run record), writes it to the save file
// at the fixed moments the game saves, and offers the properties that add a change
// notification, a clamp or an immediate save to a record field.
class DataManager : public SingletonCore<DataManager> {
  public:
    std::string KEY;
    std::filesystem::path dataPath;
    GameData GD;

    Action OnGoldChange, OnGemChange, OnHighestPlantLevelChange;
    Action OnTimeAngryChange, OnTimeFastGenChange, OnTimeDoubleRichChange, OnTimeAutoMergeChange,
        OnTimeSlowDownChange;
    Action OnBrainChange, OnKeyNewChange, OnSeedChange;

    bool CheckCalcOfflineTime = false;
    double OfflineSeconds = 0.0;
    bool DataLoaded = false;
    bool UILoaded = false;
    eng::RoutineHandle updateTimer;
    eng::RoutineHandle updateTimerRealTime;
    bool FirstLoad = false;
    // Set by Load when no record could be read and the unreadable files were moved aside:
    // the player is told once, when the loading screen goes.
    bool UnreadableRecordKept = false;
    static constexpr const char* kUnreadableNoticeKey = "TEXT_SAVE_UNREADABLE_KEPT";
    static constexpr const char* kUnreadableNoticeText =
        "The saved game could not be read. It was kept in the data folder.";
    static constexpr double kUnreadableNoticeSeconds = 5.0;
    static constexpr int kUnreadableNoticeLines = 3;
    static std::string UnreadableRecordNotice();
    int _BoosterUseMost = 0;

    static constexpr int kStageCount = 160;
    static constexpr const char* kOldRecordKey = "PP_PLAYER_DATA";

    // Every credit and debit of gold and gems goes through the wallet.
    Wallet& GetWallet() { return wallet_; }

    double Gold() const { return GD.Gold; }
    void SetGold(double value);
    int Gem() const { return GD.Gem; }
    void SetGem(int value);
    int HighestPlantLevel() const { return GD.HighestPlantLevel; }
    void SetHighestPlantLevel(int value);
    int CurrentStage() const { return GD.CurrentStage; }
    void SetCurrentStage(int value);
    int LastOnlineDay() const { return GD.LastOnlineDay; }
    void SetLastOnlineDay(int value);
    int Brain() const { return GD.Brain; }
    void SetBrain(int value);
    int KeyNew() const { return GD.KeyNew; }
    void SetKeyNew(int value);
    int Seed() const { return GD.Seed; }
    void SetSeed(int value);
    void SetTimeAngry(int value);
    void SetTimeFastGen(int value);
    void SetTimeDoubleRich(int value);
    void SetTimeAutoMerge(int value);
    void SetTimeSlowDown(int value);
    void SetBoostAngry(int value);
    void SetBoostFastGen(int value);
    void SetBoostDoubleRich(int value);
    void SetBoostAutoMerge(int value);
    void SetBoostSlowDown(int value);
    int TimeStarterBoost() const { return GD.TimeStarterBoost; }
    // Also announces the countdown text on the message bus.
    void SetTimeStarterBoost(int value);
    // Seconds of the free-gem cool-down, which starts with the last video of a window.
    static constexpr int kFreeGemCooldownSeconds = 300;
    void SetCountWatchFreeGem(int value);

    // Booster usage: one use counted on today's entry of the booster's list of daily
    // counts; the totals of the days kept; the booster (a `BoosterType` index) used most,
    // the lowest index winning a tie, also kept in `_BoosterUseMost`.
    void UseAB();
    void UseFG();
    void UseDR();
    void UseAM();
    void UseSL();
    int TotalABUse() const;
    int TotalFGUse() const;
    int TotalDRUse() const;
    int TotalAMUse() const;
    int TotalSLUse() const;
    int BoosterUseMost();
    void SetCountWatchFreeGemMoneyTree(int value);

    // Purchases (DataManagerPurchases.cpp; the value's setter is with the segments).
    float TotalInApp() const { return GD.TotalInApp; }
    // Whether a store transaction is among those the record notes as granted, and noting one.
    bool PurchaseGranted(const std::string& transactionId) const;
    void NotePurchaseGranted(const std::string& transactionId);

    static constexpr int kStarterBoostCycleSeconds = 259200;

    // ---- offers (DataManagerOffers.cpp) ----
    int CountLoseStarterBoost() const { return GD.CountLoseStarterBoost; }
    // Losses towards showing the starter boost offer again; reaching the mark reopens it
    // (see the definition). Once the pack is bought, losses no longer count.
    void SetCountLoseStarterBoost(int value);
    // Today's offer: a booster party for a day or a gem storm for an hour, drawn anew at
    // every day change.
    void GenerateBPGS();
    // The booster party / gem storm button is off in the game; the setting named here
    // (1 = on) turns it on for testing the offer.
    static constexpr const char* kBPGSTestingKey = "bpgs_offer_testing";
    bool CanShowBPGS() const;
    bool BoughtAllXmasPack() const;

    // The two one-second clocks: game time (boosters) and real time (offers, cool-downs,
    // the slot wait).
    void StartUpdateTimer();
    void StartUpdateTimerRealTime();
    // Settles `time` seconds of absence: the offline reward, the plants that grew meanwhile
    // and the real-time countdowns.
    void CalcOfflineTime(double time);
    void CheckShowNotification();
    // The offline gold last offered by CalcOfflineTime (0 when none), for the reward panel.
    double OfflineRewardOffered = 0.0;

    // Progress reports towards the daily missions and the achievements: counted into the
    // record by the mission rules (from the mission unlock stage on) and tallied for this run.
    void CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus);
    void CheckAndIncreaseAchieKillMiniBoss();
    void CheckAndIncreaseAchieGetPlant(int levelplant);
    void CheckAndIncreaseAchieVictoryStage(int levelstage);
    void CheckAndIncreaseAchieUnlockSlot(int levelslot);
    void CheckAndIncreaseAchieWatchVideoAds();
    const MissionReportTally& MissionReports() const { return missionReports_; }
    // The mission rules on this record and the tables in force.
    MissionBook Missions();
    bool DailyMissionNotice() { return Missions().DailyMissionNotice(); }

    // Prices and the plant levels on offer, all derived from the record level.
    double PlantCost(int level) const;
    int ShopLevelPlant() const;
    int QuickBuyLevelPlant() const;
    int AutoLevelPlant() const;
    int VideoLevelPlant() const;
    int DroneLevelPlant() const;
    int HighestCanBuyLevelPlant() const;
    double DroneCost() const { return PlantCost(DroneLevelPlant()); }

    // The live events' collections: each cycle's milestones and reward (EventCycles.h). The
    // needs generate a cycle for a record that holds none and keep the step index inside it.
    void GenerateBrainCycleData();
    void GenerateBrainCycleReward();
    void GenerateBonusBrainCycleReward();
    void GenerateSeedCycleData();
    void GenerateSeedCycleReward();
    int BrainNeed();
    // 0 below stage index 4, where the seed event collects nothing.
    int SeedNeed();
    static constexpr int kSeedFromStage = 4;
    // The five-minute golden seed booster still runs.
    bool SeedTimestampStill() const;
    // The golden seed booster runs: bought for the event, or the five minutes still running.
    bool GoldenSeedBoosterActive() const;

    void Load();
    // Encodes the record here and hands the bytes to the save writer, which writes, syncs and
    // renames on its own thread, so the frame never waits for the disk.
    void Save(bool tut);
    // Returns once every save handed over so far is on disk (or has failed, logged).
    static void WaitForSaves();
    // The save file goes with this object, so its pending saves are finished first.
    ~DataManager() override;
    void LoadOldData();
    void LoadDataDefault();
    void NewDay();
    bool IsNewDay() const;

    // Spending segments: one record of video watches and purchases per calendar day, at most
    // ten, newest last; the segment is chosen from their averages after the record loads.
    static constexpr size_t kMaxMonetizeUserDays = 10;
    MonetizeUser& CurrentMonetizeUserData();
    float AvgTotalWatch() const;
    float AvgInAppCount() const;
    void SetMonetizeUserProperty();
    // A purchase's new total value: counted on today's record and in the paying-player marks.
    void SetTotalInApp(float value);
    // A count of today's videos out of range in the record comes back within the day's limit
    // (logged): below 0 a player could watch more than the limit, far above it a count is
    // not a day's.
    void ClampAdsShowCount();

    // The local wall clock's date-time now.
    static plat::LocalDateTime LocalNow();
    // Today's day of the year (1..366) on the local wall clock.
    static int TodayDayOfYear();
    // Now as a game timestamp: local seconds since 2000-01-01.
    static double NowTimestamp();

    // Leaving the game (to the background or for good) writes the record.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void AwakeService() override;
    void Start() override;

  private:
    eng::Routine ILoading();
    eng::Routine IUpdateTimer();
    eng::Routine IUpdateTimerRealTime();
    static plat::BackgroundWriter& SaveWriter();
    void GameClockStep();
    void RealClockStep();
    void RefreshOpeningSlot();
    void PayOfflineReward(double amount);
    void ScheduleEventReminder(const plat::LocalDateTime& now, double todayStart);
    void ScheduleComeBackReminder(double now);
    void ScheduleDailyRewardReminders(double todayStart);
    void FinishLoad();
    // The longest wait of the slot table, the most a saved slot countdown can hold.
    int LongestSlotWait() const;
    SaveFile& File();

    std::unique_ptr<SaveFile> file_;
    MissionReportTally missionReports_;
    Wallet wallet_{*this};
};

inline DataManager* BehaviourCore::dm() {
    return DataManager::Instance();
}

}  // namespace sproutwar
