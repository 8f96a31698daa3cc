#pragma once

#include <string>
#include <vector>

#include "game/battle/BattleHud.h"
#include "game/battle/BattleSettlement.h"
#include "game/core/OfflineRewardOffer.h"
#include "game/core/RecordHost.h"
#include "game/core/UserProperties.h"
#include "game/garden/GardenHud.h"
#include "game/monetisation/AdsHud.h"
#include "game/online/PushInbox.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The gameplay scene's answers to what the subsystems below the HUD ask of the game: the
// record owner's start of play and its analytics properties, the battlefield's, the
// garden's and the ad policy's view of the HUD. Each call goes to the scene service that
// does the work, exactly as the subsystem would have called it itself; waking, it provides
// these interfaces in the service registry.
class GameplayWiring : public BehaviourCore,
                       public RecordHost,
                       public BattleHud,
                       public GardenHud,
                       public UserProperties,
                       public BattleSettlement,
                       public OfflineRewardOffer,
                       public AdsHud,
                       public PushReaction {
  public:
    void Awake() override;

    // RecordHost
    void ShowLoadingOverlay(bool shown) override;
    void ShowNotice(const std::string& text, double seconds, int lines) override;
    void StartGameplay() override;
    void ResumePlay(bool showBanner) override;
    void HideBanner() override;
    void StartFirstRunTutorial() override;
    void RefreshOpeningSlot(int slot) override;
    void AddOfflinePlant(int level) override;
    void StopAngry() override;

    // BattleHud and GardenHud
    bool HavePanelOpen() override;
    bool IsButtonHighlightShowing() override;
    void StartButtonHighlight() override;
    void StopButtonHighlight() override;
    void RefreshHudButtons() override;
    void RefreshChapterIconAndMissions() override;
    void ShowDrone() override;
    void ShowNotice(const std::string& text) override;

    // UserProperties
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void CancelHintHand() override;
    void RefreshQuickBuyButton() override;
    void OpenGemOffer() override;
    void ShowDropProgress(float fill) override;
    void ShowFastGenRunning(bool running) override;
    void ShowFastGenTime(int remaining, float fill) override;
    void OpenUnlockPlantReward(int level) override;
    void OpenSlotUnlockPanel(GridPlantController& slot) override;
    void OpenGoldenPlantPanel(PlantController& pot) override;
    void PlayDropMachine(bool fastGen) override;

    // BattleSettlement and OfflineRewardOffer: the HUD's settlement panels.
    void OpenWinPanel(double reward) override;
    void OpenLosePanel(double reward, double totalDamage) override;
    void OfferOfflineReward(double gold) override;
    void OfferPushGift() override;

    // PushReaction
    void ReactToPushMessage() override;

    // AdsHud
    std::vector<std::string> SettlePopupsAfterAd() override;
    void OpenRemoveAdsOffer() override;
    void PlaceBottomBar(float anchorY) override;
    void RecheckFreeGemButton() override;
    void ShowAdNotice(const std::string& text) override;
};

}  // namespace sproutwar
