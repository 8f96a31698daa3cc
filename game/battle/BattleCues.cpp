#include "game/battle/BattleCues.h"

#include "engine/Log.h"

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
    return false;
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
    return false;
}
void StartButtonHighlight() {
    Cue("button highlight");
}
void StopButtonHighlight() {
    Cue("stop button highlight");
}
void RefreshHudButtons() {
    Cue("refresh HUD buttons");
}
void RefreshChapterIconAndMissions() {
    Cue("refresh chapter icon and missions");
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
    Cue("drone fly-by");
}

}  // namespace battle_cues
