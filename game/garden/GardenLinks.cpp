#include "game/garden/GardenLinks.h"

#include "engine/Log.h"
#include "game/garden/GardenHud.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

namespace garden_links {

namespace {

void Pending(const std::string& what) {
    eng::Log("Garden: " + what);
}

GardenHud* Hud() {
    return ServiceRegistry::Current().Find<GardenHud>();
}

}  // namespace

bool HavePanelOpen() {
    GardenHud* hud = Hud();
    return hud && hud->HavePanelOpen();
}

void ShowNotice(const std::string& text) {
    if (GardenHud* hud = Hud()) hud->ShowNotice(text);
}

void OpenSlotUnlockPanel(GridPlantController& slot) {
    Pending("the slot-unlock panel would open for slot " + std::to_string(slot.ID + 1));
}

void OpenGemOffer() {
    if (GardenHud* hud = Hud()) hud->OpenGemOffer();
}

void OpenGoldenPlantPanel(PlantController& pot) {
    const int slot = pot.GridPlantParent ? pot.GridPlantParent->ID + 1 : 0;
    Pending("the golden-plant panel would open for the pot on slot " + std::to_string(slot));
}

void OpenUnlockPlantReward(int level) {
    Pending("the new-plant reward panel would open for level " + std::to_string(level + 1));
}

bool TutorialContentShowing() {
    return false;
}
bool TrashTutorialShowing() {
    return false;
}
std::string CurrentTutorialId() {
    return "";
}
bool TrashTutorialBlocks(const PlantController&) {
    return false;
}

void TutorialStepDone(const std::string& tutorialId) {
    Pending("tutorial step " + tutorialId + " done");
}

void TrashTutorialDone() {
    Pending("trash tutorial done");
}
void CloseTrashTutorialIfShowing() {}
void CancelTrashTutorialHint() {}
void CheckTrashTutorial() {
    Pending("the grid is full: trash tutorial check");
}
void CancelHintHand() {
    if (GardenHud* hud = Hud()) hud->CancelHintHand();
}
void ShowHintHand() {
    Pending("the merge hint hand would show");
}
void OfferQuickBuyTutorial() {
    Pending("the quick-buy hint would show");
}

void RefreshQuickBuyButton() {
    if (GardenHud* hud = Hud()) hud->RefreshQuickBuyButton();
}
void ShowDropProgress(float fill) {
    if (GardenHud* hud = Hud()) hud->ShowDropProgress(fill);
}
void ShowFastGenRunning(bool running) {
    if (GardenHud* hud = Hud()) hud->ShowFastGenRunning(running);
}
void ShowFastGenTime(int remaining, float fill) {
    if (GardenHud* hud = Hud()) hud->ShowFastGenTime(remaining, fill);
}
void PlayDropMachine(bool fastGen) {
    if (GardenHud* hud = Hud()) hud->PlayDropMachine(fastGen);
}

void CheckGetDrone() {}
void ShowDrone() {
    if (GardenHud* hud = Hud()) hud->ShowDrone();
}
void ReportMergeMission() {
    Pending("daily mission MergePlant +1");
}

void ReportUnlockSlotAchievement(int unlockedCountBefore) {
    Pending("achievement: slot unlocked with " + std::to_string(unlockedCountBefore) + " open");
}

void ReportGetPlantAchievement(int level) {
    Pending("achievement: got a plant of level " + std::to_string(level + 1));
}

}  // namespace garden_links

}  // namespace sproutwar
