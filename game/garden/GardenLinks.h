#pragma once

#include <string>

namespace sproutwar {

class GridPlantController;
class PlantController;

// The garden's calls into panels, the tutorial, the HUD, the drone, missions and
// achievements. Each is one named call so its owner only has to fill it in; until then it
// writes a log line. The tutorial's are answered through GardenTutorial; without one they
// answer "no tutorial on screen", which is what a player past the tutorial sees.
namespace garden_links {

// Panels and the toast.
bool HavePanelOpen();
void ShowNotice(const std::string& text);
void OpenSlotUnlockPanel(GridPlantController& slot);
void OpenGemOffer();
void OpenGoldenPlantPanel(PlantController& pot);
void OpenUnlockPlantReward(int level);

// Tutorial.
bool TutorialContentShowing();
bool TrashTutorialShowing();
// The current tutorial's ID, "" when none is current.
std::string CurrentTutorialId();
// Whether the trash tutorial blocks dragging `plant` (it allows only its own plant).
bool TrashTutorialBlocks(const PlantController& plant);
void TutorialStepDone(const std::string& tutorialId);
void TrashTutorialDone();
void CloseTrashTutorialIfShowing();
void CancelTrashTutorialHint();
void CheckTrashTutorial();
void CancelHintHand();
void ShowHintHand();
void OfferQuickBuyTutorial();

// HUD and drop machine.
void RefreshQuickBuyButton();
void ShowDropProgress(float fill);
void PlayDropMachine(bool fastGen);
void ShowFastGenRunning(bool running);
void ShowFastGenTime(int remaining, float fill);

// Drone, missions, achievements.
void ShowDrone();
void ReportMergeMission();
void ReportUnlockSlotAchievement(int unlockedCountBefore);
void ReportGetPlantAchievement(int level);

}  // namespace garden_links

}  // namespace sproutwar
