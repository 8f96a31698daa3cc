#pragma once

#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// The reward panel for a plant level higher than any the player had: it shows the new plant
// and its level, and pays the price of a lower plant in gold and the level's gems when
// claimed, by its claim button or by itself after a few seconds. The first-run tutorial
// holds the automatic claim and claims through the button.
class ClaimUnlockPlantPanel : public PanelUIController {
  public:
    static constexpr double kAutoClaimSeconds = 5.0;
    static constexpr const char* kLevelKey = "TXT_PLANT_LEVEL";

    eng::Image* SkePlant = nullptr;
    eng::Text* TxtLevel = nullptr;
    eng::Text* TxtGold = nullptr;
    eng::Text* TxtGem = nullptr;
    eng::Node* BtnClaim = nullptr;
    double Gold = 0.0;
    int gemReward = 0;
    bool AutoClose = true;
    bool ClaimByAction = false;

    // Builds the panel's layout, closed, under `parent`.
    static ClaimUnlockPlantPanel* Create(eng::Node& parent);

    // Shows the new plant of 0-based `level` with its reward and opens the panel.
    void SetupData(int level);
    // The claim control: pays once and closes.
    void OnClaimBtn();
    void StopAutoClaim();

  private:
    eng::Routine IAutoClaim();
    void OnClaim();
    static double GoldReward(int level);

    eng::RoutineHandle COnClaim;
    bool claimed_ = true;
};

}  // namespace sproutwar
