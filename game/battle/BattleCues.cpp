#include "game/battle/BattleCues.h"

#include "engine/Log.h"
#include "game/ui/UIController.h"

namespace battle_cues {

namespace {

void Cue(const std::string& what) {
    eng::Log("Battle cue: " + what);
}

}  // namespace

void OpenWinPanel(double reward) {
    Cue("win panel, reward " + std::to_string(reward));
}

void OpenLosePanel(double reward, const std::function<void()>& onClose) {
    Cue("lose panel, reward " + std::to_string(reward));
    if (onClose) onClose();
}

void OpenStarterBoostPanel() {
    Cue("starter boost panel");
}
void OpenValueBoostPanel() {
    Cue("value boost panel");
}
void OpenBrainSpinPanel() {
    Cue("brain spin panel");
}
void OpenGoldenKeyPrizePanel() {
    Cue("golden key prize panel");
}

bool AnyPanelOpen() {
    return UIController::Instance()->HavePanelOpen();
}

void ShowHintHand() {
    Cue("hint hand");
}
void OfferQuickBuyTutorial() {
    Cue("quick-buy tutorial");
}
void OfferFastGenTutorial() {
    Cue("fast-generation tutorial");
}
bool IsTutorialShowing() {
    return false;
}

bool IsButtonHighlightShowing() {
    return UIController::Instance()->ShowingBtn;
}
void StartButtonHighlight() {
    UIController::Instance()->ShowBtn();
}
void StopButtonHighlight() {
    UIController::Instance()->StopShowBtn();
}
void RefreshHudButtons() {
    UIController::Instance()->CheckButtons();
}
void RefreshChapterIconAndMissions() {
    UIController::Instance()->CheckNextMapIcon();
    UIController::Instance()->CheckBtnMission();
}

void CheckEventSchedule() {
    Cue("event schedule check");
}
float AdCooldownSeconds() {
    return 0.0f;
}
void ShowInterstitialAds() {
    Cue("interstitial");
}
void ShowDrone() {
    UIController::Instance()->ShowDrone();
}

}  // namespace battle_cues
