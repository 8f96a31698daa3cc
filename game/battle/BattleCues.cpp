/*
 * Passes the battle's requests on to the HUD, settlement, tutorial and ad services found in the
 * service registry. Each request looks its service up anew, so a service may come or go between
 * calls. When one is missing, the request is logged, ignored or answered with a neutral value, and
 * the battle goes on.
 */
#include "game/battle/BattleCues.h"

#include "engine/Log.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleSettlement.h"
#include "game/battle/BattleTutorial.h"
#include "game/core/AdPolicy.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

namespace battle_cues {

namespace {

void Cue(const std::string& what) {
    eng::Log("Battle cue: " + what);
}

BattleHud* Hud() {
    return ServiceRegistry::Current().Find<BattleHud>();
}

BattleSettlement* Settlement() {
    return ServiceRegistry::Current().Find<BattleSettlement>();
}

BattleTutorial* Tutorial() {
    return ServiceRegistry::Current().Find<BattleTutorial>();
}

AdPolicy* Ads() {
    return ServiceRegistry::Current().Find<AdPolicy>();
}

}  // namespace

void OpenWinPanel(double reward) {
    if (BattleSettlement* settlement = Settlement())
        settlement->OpenWinPanel(reward);
    else
        Cue("win panel, reward " + std::to_string(reward));
}

// Without a settlement service this only logs; the restart does not depend on it, because
// HandleGameOver schedules that itself.
void OpenLosePanel(double reward, double totalDamage) {
    if (BattleSettlement* settlement = Settlement())
        settlement->OpenLosePanel(reward, totalDamage);
    else
        Cue("lose panel, reward " + std::to_string(reward));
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

// No HUD counts as no panel open.
bool AnyPanelOpen() {
    BattleHud* hud = Hud();
    return hud && hud->HavePanelOpen();
}

void OfferFastGenTutorial() {
    if (BattleTutorial* tutorial = Tutorial()) tutorial->ShowFastGenTut();
}
bool IsTutorialShowing() {
    const BattleTutorial* tutorial = Tutorial();
    return tutorial && tutorial->Showing();
}

bool IsButtonHighlightShowing() {
    BattleHud* hud = Hud();
    return hud && hud->IsButtonHighlightShowing();
}
void StartButtonHighlight() {
    if (BattleHud* hud = Hud()) hud->StartButtonHighlight();
}
void StopButtonHighlight() {
    if (BattleHud* hud = Hud()) hud->StopButtonHighlight();
}
void RefreshHudButtons() {
    if (BattleHud* hud = Hud()) hud->RefreshHudButtons();
}
void RefreshChapterIconAndMissions() {
    if (BattleHud* hud = Hud()) hud->RefreshChapterIconAndMissions();
}

void CheckEventSchedule() {
    Cue("event schedule check");
}
// Without a policy there is no cool-down, so SetcountWave still reaches its target, draws a new
// one and resets its count, and the ad request that follows does nothing.
float AdCooldownSeconds() {
    const AdPolicy* ads = Ads();
    return ads ? static_cast<float>(ads->InterstitialCooldownLeft()) : 0.0f;
}
// A scene without the ad policy (a test's) plays on without interstitials.
void ShowInterstitialAds() {
    if (AdPolicy* ads = Ads()) ads->ShowInterstitialAds();
}
}  // namespace battle_cues

}  // namespace sproutwar
