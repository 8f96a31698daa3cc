#pragma once

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Text;
}

namespace sproutwar {

class ScaleButton;

// The gems a free-gem video earned, offered once more: take them, or watch a second video to
// double them (the amount counts up before it is paid). The gems are paid exactly once,
// however the panel ends: claimed, doubled, or closed with its cross.
class DoubleGemPanel : public PanelUIController {
  public:
    static constexpr double kCountStepSeconds = 0.1;
    static constexpr double kShowDoubledSeconds = 1.0;

    eng::Text* TxtGem = nullptr;
    ScaleButton* BtnClaim = nullptr;
    ScaleButton* BtnWatch = nullptr;
    int GemEarn = 0;

    static DoubleGemPanel* Create(eng::Node& parent);

    // Opens with `gem` gems to take.
    void SetupData(int gem);
    void OnClaim();
    void OnWatch();
    void OnClose() override;

  private:
    // Counts the shown gems up from `shown` to the doubled GemEarn, then closes (and pays).
    eng::Routine ICountUpDoubled(int shown);
    void Pay();
    void SetButtons(bool interactable);
    void ShowGems(int gems);

    bool paid_ = true;
    eng::RoutineHandle countUp_;
};

}  // namespace sproutwar
