/*
 * Forwards requests made through eight interfaces to the scene objects that carry them out: the
 * HUD, the garden controller, the ads manager, the notice, the tutorial and the tracking. Awake
 * enters one object in the registry under each interface, so a caller needs to know neither this
 * class nor the target behind it. The class declares no fields, so an answer reflects the target's
 * state at the moment of the call. Where a panel may be missing from the scene, the pointer is
 * tested and the fallback is a log line, a direct credit or nothing.
 */
#include "game/session/GameplayWiring.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/monetisation/AdsManager.h"
#include "game/online/TrackingController.h"
#include "game/tools/ServiceRegistry.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/AdsButtonControllers.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/LoadingController.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/UIController.h"
#include "game/ui/garden/GoldenPlantPanel.h"
#include "game/ui/garden/UnlockSlotPanel.h"
#include "game/ui/rewards/ClaimLosePanel.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/OfflineRewardPanel.h"
#include "game/ui/rewards/PushGift.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/store/RemoveAdsPanel.h"

namespace sproutwar {

void GameplayWiring::Awake() {
    ServiceRegistry& registry = ServiceRegistry::Current();
    // Callers look up an interface, not this class, so the same object is entered once per
    // interface, each time with the life of its node. An interface added to the class needs its
    // own line here as well.
    registry.Provide<RecordHost>(this, node()->Life());
    registry.Provide<BattleHud>(this, node()->Life());
    registry.Provide<GardenHud>(this, node()->Life());
    registry.Provide<UserProperties>(this, node()->Life());
    registry.Provide<BattleSettlement>(this, node()->Life());
    registry.Provide<OfflineRewardOffer>(this, node()->Life());
    registry.Provide<AdsHud>(this, node()->Life());
    registry.Provide<PushReaction>(this, node()->Life());
}

void GameplayWiring::ShowLoadingOverlay(bool shown) {
    sproutwar::LoadingController* loading = uic()->LoadingController;
    // Without a loading overlay in the HUD, both showing and hiding do nothing.
    if (!loading) return;
    if (shown)
        loading->Show();
    else
        loading->Hide();
}

void GameplayWiring::ShowNotice(const std::string& text, double seconds, int lines) {
    nu()->ShowNotice(text, seconds, lines);
}

void GameplayWiring::StartGameplay() {
    // The HUD starts when the garden controller invokes the callback, not when this call returns.
    // The lambda captures nothing and looks the HUD up through the static accessor at that moment,
    // so it holds no pointer to this object.
    gpc()->StartGameplay([] { BehaviourCore::uic()->StartUI(); });
}

void GameplayWiring::ResumePlay(bool showBanner) {
    // Play starts before the banner is dealt with. The false case does not just skip loading: it
    // also takes down a banner left from earlier.
    gpc()->FirstStart();
    AdsManager* ads = AdsManager::Instance();
    if (showBanner) {
        ads->LoadBanner();
    } else {
        ads->HideBanner();
        ads->DestroyBanner();
    }
}

void GameplayWiring::HideBanner() {
    // The banner is hidden first and then destroyed, so it is not kept for reuse; ResumePlay(true)
    // asks for one again with LoadBanner.
    AdsManager::Instance()->HideBanner();
    AdsManager::Instance()->DestroyBanner();
}

// A scene without the tutorial (a test's) plays on with an empty garden.
void GameplayWiring::StartFirstRunTutorial() {
    if (TutorialController::HasInstance())
        tc()->StartHardTut();
    else
        eng::Log("No tutorial in this scene: the first-run tutorial is left out");
}

void GameplayWiring::RefreshOpeningSlot(int slot) {
    const std::vector<GridPlantController*>& slots = gpc()->GridPlants;
    // The slot is a zero-based index, and one outside the garden is ignored: with 12 slots, 11
    // refreshes the last one, while -1 and 12 do nothing.
    if (slot >= 0 && slot < static_cast<int>(slots.size())) slots[slot]->SetupData(slot);
}

void GameplayWiring::AddOfflinePlant(int level) {
    gpc()->AddPlant(PlantShowUpType::Auto, level, false);
}

void GameplayWiring::StopAngry() {
    gpc()->StopAngry();
}

bool GameplayWiring::HavePanelOpen() {
    return uic()->HavePanelOpen();
}
bool GameplayWiring::IsButtonHighlightShowing() {
    return uic()->ShowingBtn;
}
void GameplayWiring::StartButtonHighlight() {
    uic()->ShowBtn();
}
void GameplayWiring::StopButtonHighlight() {
    uic()->StopShowBtn();
}
void GameplayWiring::RefreshHudButtons() {
    uic()->CheckButtons();
}

void GameplayWiring::RefreshChapterIconAndMissions() {
    uic()->CheckNextMapIcon();
    uic()->CheckBtnMission();
}

void GameplayWiring::ShowDrone() {
    uic()->ShowDrone();
}
void GameplayWiring::ShowNotice(const std::string& text) {
    nu()->ShowNotice(text);
}

void GameplayWiring::SetUserProperty(const std::string& name, const std::string& value) {
    trc()->SetUserProperty(name, value);
}
void GameplayWiring::CancelHintHand() {
    uic()->CancelShowHand();
}
void GameplayWiring::RefreshQuickBuyButton() {
    uic()->OnUpdateBtnAddPlant();
    // A price went up: the open shop shows it before the next purchase.
    ShopUIController* shop = uic()->ShopUIController;
    // Only an open shop has its rows refreshed; a closed or missing one is skipped.
    if (shop && shop->IsOpen) shop->RefreshItems();
}
void GameplayWiring::OpenGemOffer() {
    // This is a static call on the class, so unlike its neighbours it does not go through uic().
    UIController::OpenGemOffer();
}
void GameplayWiring::ShowDropProgress(float fill) {
    uic()->SetProcessFastGen(fill);
}
void GameplayWiring::ShowFastGenRunning(bool running) {
    uic()->ShowFastGenRunning(running);
}

void GameplayWiring::ShowFastGenTime(int remaining, float fill) {
    uic()->ShowFastGenTime(remaining, fill);
}

void GameplayWiring::OpenUnlockPlantReward(int level) {
    // With no such panel the request is dropped without a log line, unlike the slot and
    // golden-plant requests below.
    if (sproutwar::ClaimUnlockPlantPanel* panel = uic()->ClaimUnlockPlantPanel)
        panel->SetupData(level);
}

// A scene without the HUD's panels (the garden on its own) notes the tap and plays on.
void GameplayWiring::OpenSlotUnlockPanel(GridPlantController& slot) {
    // The slot serves only the log message, which counts from one (ID 0 reads as slot 1); the
    // panel is opened without being told the slot.
    if (UnlockSlotPanel* panel = uic()->UnlockSlotPanel)
        panel->OnOpen();
    else
        eng::Log("Garden: no slot-unlock panel in this scene for slot " +
                 std::to_string(slot.ID + 1));
}

void GameplayWiring::OpenGoldenPlantPanel(PlantController& pot) {
    if (GoldenPlantPanel* panel = uic()->GoldenPlantPanel)
        panel->SetupData(pot);
    else
        eng::Log("Garden: no golden-plant panel in this scene");
}

void GameplayWiring::PlayDropMachine(bool fastGen) {
    uic()->Boosters().PlayDropMachine(fastGen);
}

// A scene without the HUD (the battle on its own) notes the moment and plays on.
void GameplayWiring::OpenWinPanel(double reward) {
    // This method credits nothing itself: the reward is handed to the panel, or only logged when
    // there is none.
    if (ClaimWinPanel* panel = uic()->Rewards.Win)
        panel->SetupData(reward);
    else
        eng::Log("Settlement: no win panel in this scene, reward " + std::to_string(reward));
}

void GameplayWiring::OpenLosePanel(double reward, double totalDamage) {
    if (ClaimLosePanel* panel = uic()->Rewards.Lose)
        panel->SetupData(reward, totalDamage);
    else
        eng::Log("Settlement: no lose panel in this scene, reward " + std::to_string(reward));
}

std::vector<std::string> GameplayWiring::SettlePopupsAfterAd() {
    // The list is taken once and used twice, so the HUD's flag and the caller's answer agree: two
    // open panels set the flag to true and return two names, none sets it to false and returns an
    // empty list.
    std::vector<std::string> open = uic()->OpenPanelNames();
    uic()->SetisShowUI(!open.empty());
    return open;
}

void GameplayWiring::OpenRemoveAdsOffer() {
    if (RemoveAdsPanel* panel = uic()->Store.RemoveAds) panel->OnOpen();
}

void GameplayWiring::PlaceBottomBar(float anchorY) {
    uic()->SetBottomBarAnchor(anchorY);
}

void GameplayWiring::RecheckFreeGemButton() {
    if (AdsFreeGemButtonController* button = uic()->FreeGemButton) button->Check();
}

void GameplayWiring::ShowAdNotice(const std::string& text) {
    nu()->ShowNotice(text);
}

// An absence that began while a rewarded video played was the video's time, not play missed.
void GameplayWiring::OfferOfflineReward(double gold) {
    AdsManager* ads = AdsManager::Instance();
    // The flag is used up here, so one video excuses one offer. With it set, an offer of 500 gold
    // pays nothing and clears it; the next offer of 500 goes through to the panel or the wallet.
    if (ads->ShowReward) {
        ads->ShowReward = false;
        eng::Log("Offline reward: none, the time away was spent on a rewarded video");
        return;
    }
    // The panel receives the amount and this method credits nothing; only when there is no panel
    // does the gold go straight to the wallet, so the reward is not lost in such a scene.
    if (OfflineRewardPanel* panel = uic()->Rewards.Offline)
        panel->SetupData(gold);
    else
        dm()->GetWallet().Credit(
            {Currency::Gold, gold, MoneyReason::OfflineReward, {{}, true, false, {}}});
}

void GameplayWiring::OfferPushGift() {
    push_gift::OpenPending();
}

void GameplayWiring::ReactToPushMessage() {
    push_gift::ReactDuringPlay();
}

}  // namespace sproutwar
