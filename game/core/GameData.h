#pragma once

#include <string>
#include <vector>

#include "game/core/GameDataDateTime.h"
#include "game/core/GameDataTypes.h"

namespace sproutwar {

inline constexpr int kGridSlotCount = 12;
inline constexpr int kPlantLevelCount = 170;
// Length of the cycle reward quantity arrays, indexed by reward kind.
inline constexpr int kCycleRewardKindCount = 7;

// The persisted player record. Its public fields, in declaration order, are the save
// file's keys in order; the three date-time fields are the exception and never reach the
// file. Members that share their type's name spell the type with "::".
// The booster kinds a settlement panel can pay.
inline constexpr std::size_t kUnclaimedBoosterKinds = 5;
// How many granted store transactions the record remembers (see GrantedPurchases).
inline constexpr std::size_t kGrantedPurchasesKept = 32;

struct GameData {
    double Gold = 0.0;
    int Gem = 0;
    int HighestPlantLevel = 0;
    std::vector<int> GridPlant = std::vector<int>(kGridSlotCount, -1);
    std::vector<int> PlantBuyCount = std::vector<int>(kPlantLevelCount, 0);
    std::vector<bool> PlantVideoBuy = std::vector<bool>(kPlantLevelCount, false);
    int CurrentStage = 0;
    int SlotUnlockedCount = 0;
    int DronePlantBought = 0;
    DateTime TimeOffline;
    double TimeOffGame = 0.0;
    int OfflineRewardCount = 0;
    bool Angrying = false;
    int TimeAngry = 0;
    bool FastGening = false;
    int TimeFastGen = 0;
    bool DoubleRiching = false;
    int TimeDoubleRich = 0;
    bool AutoMergeing = false;
    int TimeAutoMerge = 0;
    bool SlowDowning = false;
    int TimeSlowDown = 0;
    bool SFXOn = true;
    bool BGMOn = true;
    bool VIBOn = true;
    bool DoneHardTut = false;
    bool DoneTrashTut = false;
    bool DoneAngryTut = false;
    int AngryTutWave = -1;
    int AngryTutStage = -1;
    int DoneAngryTutStage = 0;
    bool DoneFastGenTut = false;
    bool DoneDoubleRichTut = false;
    bool DoneSlowDownTut = false;
    int DoneDoubleRichTutStage = 0;
    bool DoneAutoMergeTut = false;
    int FirstTimeUseAngry = -1;
    int CountLoseShowBtn = 0;
    bool ShowAutoMergeTut = false;
    int LastOnlineDay = 0;
    // When the last new day was counted (game timestamp); 0 in records from before it was
    // kept, which then go by `LastOnlineDay` alone.
    double NewDayTimestamp = 0.0;
    int AdsShowCount = 0;
    float AdsShowTime = 0.0f;
    bool SkipGemAds = false;
    int AdsUseCount = 0;
    int BoostAngry = 0;
    int BoostFastGen = 0;
    int BoostDoubleRich = 0;
    int BoostAutoMerge = 0;
    int BoostSlowDown = 0;
    bool BoughtStarterBoost = false;
    bool SaleStarterBoost = false;
    int TimeStarterBoost = 259200;
    bool CanShowStarterBoost = true;
    int CountLoseStarterBoost = 0;
    int BoughtStaterBoostStage = 0;
    bool CanShowRate = false;
    bool Rated = false;
    int ShowRateCount = 0;
    int WinForShowRateCount = 0;
    int CountWatchFreeGem = 0;
    int TimeWatchFreeGem = -1;
    int CountWatchFreeGemMoneyTree = 0;
    int TimeWatchFreeGemMoneyTree = -1;
    float TotalInApp = 0.0f;
    bool PermRemoveAds = false;
    int AdsShowCountRemoveAds = 0;
    int ValueGemPackBought = 0;
    int TimeUnlockSlot = -1;
    int AutoPlantBornCount = 0;
    bool GoldenPlantBorn = false;
    float GoldenPlantTime = 0.0f;
    int ValueBoostLoseCount = 0;
    bool ValueBoostBoughtHigher = false;
    int TrackingLoseCount = 0;
    bool CanShowLoginReward = false;
    DateTime TimeClaimLoginReward;
    double TimeLoginReward = 0.0;
    int LoginRewardDay7 = 0;
    int LoginRewardDay30 = 0;
    bool FirstShowLoginReward = false;
    int X2WinRewardCount = 0;
    int X2UnlockPlantRewardCount = 0;
    std::vector<DailyMissionPlayerData> DailyMission;
    AchievementPlayerData Achievement;
    bool XmasPack1 = false;
    bool XmasPack2 = false;
    bool XmasPack3 = false;
    std::vector<MonetizeUser> MonetizeUserData;
    sproutwar::MonetizeUserType MonetizeUserType = sproutwar::MonetizeUserType::ForeverFree;
    int LastIAPType = 0;
    double BestTotalDamage = 0.0;
    sproutwar::EventActivatedType EventActivatedType = sproutwar::EventActivatedType::None;
    sproutwar::EventActivatedType EventShowSessionType = sproutwar::EventActivatedType::None;
    double EventActivaedTimestamp = 0.0;
    int Brain = 0;
    int BrainCycleCount = 0;
    std::vector<int> BrainMilestones;
    int CurrentBrainMilestone = 0;
    sproutwar::BrainCycleRewardType BrainCycleRewardType = sproutwar::BrainCycleRewardType::plant;
    std::vector<int> BrainCycleRewardQty = std::vector<int>(kCycleRewardKindCount, 0);
    int BrainShowPopup = 0;
    sproutwar::BrainCycleRewardType BonusBrainCycleRewardType =
        sproutwar::BrainCycleRewardType::plant;
    double BonusBrainTimestamp = 0.0;
    int BonusBrainCycleRewardQty = 0;
    int BrainSpinUse = 0;
    int BrainSpinCount = 0;
    double BrainSpinCountTimestamp = 0.0;
    int KeyNew = 0;
    int GoldenKeyShowPopup = 0;
    int Seed = 0;
    int SeedCycleCount = 0;
    std::vector<int> SeedMilestones;
    int CurrentSeedMilestone = 0;
    sproutwar::SeedCycleRewardType SeedCycleRewardType = sproutwar::SeedCycleRewardType::plant;
    std::vector<int> SeedCycleRewardQty = std::vector<int>(kCycleRewardKindCount, 0);
    int SeedShowPopup = 0;
    bool BoughtGoldenSeedPack = false;
    double SeedTimestamp = 0.0;
    bool GoldenSeedTut = false;
    std::vector<int> abUseCount;
    std::vector<int> fgUseCount;
    std::vector<int> drUseCount;
    std::vector<int> amUseCount;
    std::vector<int> slUseCount;
    int abDayUse = 0;
    int fgDayUse = 0;
    int drDayUse = 0;
    int amDayUse = 0;
    int slDayUse = 0;
    int BoosterPartyCount = 0;
    int GemStormPackBought = 0;
    double BPGSTimestamp = 0.0;
    bool BPGSShowBP = false;
    double FreeGemTimestamp = 0.0;
    int HarvestBuyCount = 0;
    int HarvestPackIndex = -1;
    double HarvestTimestamp = 0.0;
    int ESeedBuyCount = 0;
    double ESeedTimestamp = 0.0;
    // Per chapter, the key milestones already paid, one bit each: a milestone pays once.
    std::vector<int> ChapterMilestones;
    // What an open settlement panel shows and has not paid yet; a game that ends with the
    // panel open pays it at its next start. Boosters in the order angry, fast generation,
    // double-rich, auto-merge, slow-down.
    double UnclaimedGold = 0.0;
    int UnclaimedGem = 0;
    std::vector<int> UnclaimedBoosters = std::vector<int>(kUnclaimedBoosterKinds, 0);
    // The store transactions granted most recently. Written with the grant itself, so a game
    // that dies before the purchase ledger notes the grant does not grant it again.
    std::vector<std::string> GrantedPurchases;

    bool operator==(const GameData&) const = default;
};

}  // namespace sproutwar
