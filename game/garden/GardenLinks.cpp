/*
 * Routes the garden's outward calls to the HUD or tutorial registered at the moment of the call.
 * Both are looked up afresh each time and no pointer is kept here, so either may come or go
 * between calls. Without a receiver, queries answer false or an empty string and commands do
 * nothing, except that the slot-unlock and golden-plant panels leave a log line. The mission and
 * achievement reports write a log line and nothing else.
 */
#include "game/garden/GardenLinks.h"

#include "engine/Log.h"
#include "game/garden/GardenHud.h"
#include "game/garden/GardenTutorial.h"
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

GardenTutorial* Tutorial() {
    return ServiceRegistry::Current().Find<GardenTutorial>();
}

}  // namespace

bool HavePanelOpen() {
    GardenHud* hud = Hud();
    return hud && hud->HavePanelOpen();
}

void ShowNotice(const std::string& text) {
    if (GardenHud* hud = Hud()) hud->ShowNotice(text);
}

// Slot IDs count from 0 while the log counts from 1, like the label SetupData puts on the slot: ID
// 4 is logged as slot 5.
void OpenSlotUnlockPanel(GridPlantController& slot) {
    if (GardenHud* hud = Hud())
        hud->OpenSlotUnlockPanel(slot);
    else
        Pending("no HUD: the slot-unlock panel of slot " + std::to_string(slot.ID + 1) +
                " stays closed");
}

void OpenGemOffer() {
    if (GardenHud* hud = Hud()) hud->OpenGemOffer();
}

void OpenGoldenPlantPanel(PlantController& pot) {
    if (GardenHud* hud = Hud()) {
        hud->OpenGoldenPlantPanel(pot);
        return;
    }
    // A pot without a parent slot is logged as slot 0, which cannot be confused with a real one
    // because ID 0 already reads as 1.
    const int slot = pot.GridPlantParent ? pot.GridPlantParent->ID + 1 : 0;
    Pending("no HUD: the golden-plant panel of the pot on slot " + std::to_string(slot) +
            " stays closed");
}

void OpenUnlockPlantReward(int level) {
    if (GardenHud* hud = Hud()) hud->OpenUnlockPlantReward(level);
}

bool TutorialContentShowing() {
    const GardenTutorial* tutorial = Tutorial();
    return tutorial && tutorial->ContentShowing();
}
bool TrashTutorialShowing() {
    const GardenTutorial* tutorial = Tutorial();
    return tutorial && tutorial->TrashTutShowing();
}
std::string CurrentTutorialId() {
    const GardenTutorial* tutorial = Tutorial();
    return tutorial ? tutorial->CurrentTutId() : "";
}
// Plants are compared by address. If the discard step shows but the tutorial names no plant, the
// null pointer differs from every plant and all of them are blocked.
bool TrashTutorialBlocks(const PlantController& plant) {
    const GardenTutorial* tutorial = Tutorial();
    return tutorial && tutorial->TrashTutShowing() && tutorial->CurrentTrashTutPlant() != &plant;
}

// The match is exact and covers only these two IDs; any other ID, the empty one included, is
// ignored without a log line.
void TutorialStepDone(const std::string& tutorialId) {
    GardenTutorial* tutorial = Tutorial();
    if (!tutorial) return;
    if (tutorialId == "HardTut3")
        tutorial->HardTut3Done();
    else if (tutorialId == "HardTut5")
        tutorial->HardTut5Done();
}

void TrashTutorialDone() {
    if (GardenTutorial* tutorial = Tutorial()) tutorial->TrashTutDone();
}
void CloseTrashTutorialIfShowing() {
    if (GardenTutorial* tutorial = Tutorial()) tutorial->DisableTrashTut();
}
void CancelTrashTutorialHint() {
    if (GardenTutorial* tutorial = Tutorial()) tutorial->CancelShowHandTrashTut();
}
void CheckTrashTutorial() {
    if (GardenTutorial* tutorial = Tutorial()) tutorial->CheckTrashTut();
}
void CancelHintHand() {
    if (GardenHud* hud = Hud()) hud->CancelHintHand();
}
// The hand is requested from the tutorial here but cancelled through the HUD in CancelHintHand, so
// the two calls depend on different registrations.
void ShowHintHand() {
    if (GardenTutorial* tutorial = Tutorial()) tutorial->ShowMergeHint();
}
void OfferQuickBuyTutorial() {
    if (GardenTutorial* tutorial = Tutorial()) tutorial->CheckQuickBuyTut();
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

void ShowDrone() {
    if (GardenHud* hud = Hud()) hud->ShowDrone();
}
void ReportMergeMission() {
    Pending("daily mission MergePlant +1");
}

// UnlockNow reports before it raises the count, so opening the fifth slot passes 4 here.
void ReportUnlockSlotAchievement(int unlockedCountBefore) {
    Pending("achievement: slot unlocked with " + std::to_string(unlockedCountBefore) + " open");
}

void ReportGetPlantAchievement(int level) {
    Pending("achievement: got a plant of level " + std::to_string(level + 1));
}

}  // namespace garden_links

}  // namespace sproutwar
