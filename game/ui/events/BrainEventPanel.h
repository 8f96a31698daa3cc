#pragma once

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class BrainSpinPanel;
class ScaleButton;

// The Brain Hunter event's information popup, opened by the event button: the brains towards
// the current step, its reward and the bonus, the golden wheel's prizes, the event's time
// left, and the way to the golden wheel.
class BrainEventPanel : public PanelUIController {
  public:
    static constexpr const char* kDescriptionKey = "EV_BRAIN_DES1";
    static constexpr const char* kDescription = "Collect {0} more to get the reward";
    static constexpr const char* kSpinStockProduct = "com.orvonix.sproutwar.superluckyspin";

    eng::Text* txtProgress = nullptr;
    eng::Text* txtDescription = nullptr;
    eng::Image* prgBrain = nullptr;
    eng::Image* imgCycle = nullptr;
    eng::Text* txtCycleQty = nullptr;
    eng::Text* txtCycleLevel = nullptr;
    eng::Node* bonus = nullptr;
    eng::Image* imgBonus = nullptr;
    eng::Text* txtBonusQty = nullptr;
    eng::Text* txtBonusTime = nullptr;
    eng::Text* txtGoldenMul = nullptr;
    eng::Text* txtTimeLeft = nullptr;
    eng::Text* txtContinueSpin = nullptr;
    eng::Text* txtStock = nullptr;
    BrainSpinPanel* wheel = nullptr;

    static BrainEventPanel* Create(eng::Node& parent, BrainSpinPanel& wheel);

    void OnOpen() override;
    void OnClose() override;
    // Closes and opens the golden wheel after one free spin, or golden-only.
    void OnOpenGolden();
    void OnOpenGoldenAB();
    // After the store sold ten stocked golden spins: on to the golden wheel.
    void OnIAP();

  private:
    void Refresh();
    eng::Routine ICountdown();

    eng::RoutineHandle countdown_;
};

}  // namespace sproutwar
