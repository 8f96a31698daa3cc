#pragma once

#include <string>

namespace sproutwar {

class GridPlantController;
class PlantController;

// The garden's view of the HUD: whether a panel covers the grid, the toast, the hint hand,
// the quick-buy button, the gem offer, the drop machine's progress, the fast-generation
// booster, the drone, the new-plant reward panel and the panels that sell a slot and pay a
// golden pot. The gameplay scene's wiring implements it; without a HUD the garden plays on
// as if no panel were open.
class GardenHud {
  public:
    virtual bool HavePanelOpen() = 0;
    virtual void ShowNotice(const std::string& text) = 0;
    virtual void CancelHintHand() = 0;
    virtual void RefreshQuickBuyButton() = 0;
    // Not enough gems: the offer of gem packs.
    virtual void OpenGemOffer() = 0;
    virtual void ShowDropProgress(float fill) = 0;
    // The fast-generation booster's button: whether it runs, and its time left.
    virtual void ShowFastGenRunning(bool running) = 0;
    virtual void ShowFastGenTime(int remaining, float fill) = 0;
    // The drop machine's drop: "active_born" while fast generation runs, else "born".
    virtual void PlayDropMachine(bool fastGen) = 0;
    virtual void ShowDrone() = 0;
    // A merge made a plant of a level higher than any before: its reward panel opens.
    virtual void OpenUnlockPlantReward(int level) = 0;
    // The next slot was tapped while its sale is the panel's to decide.
    virtual void OpenSlotUnlockPanel(GridPlantController& slot) = 0;
    // A golden pot was tapped: its reward panel opens for it.
    virtual void OpenGoldenPlantPanel(PlantController& pot) = 0;

  protected:
    ~GardenHud() = default;
};

}  // namespace sproutwar
