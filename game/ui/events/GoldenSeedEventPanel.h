#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// The golden seed event's information popup, opened by the event button: the seeds towards
// the current milestone and its reward, the time the event has left, and the golden seed
// booster (doubled seeds, bubbles that collect themselves, a garden that merges by itself):
// five minutes for 3 gems or a video in the booster variant, or the rest of the event by
// purchase. It closes itself when the event is over.
class GoldenSeedEventPanel : public PanelUIController {
  public:
    static constexpr int kBoosterGemPrice = 3;
    static constexpr double kBoosterSeconds = 300.0;
    static constexpr const char* kDescriptionKey = "EV_BRAIN_DES1";
    static constexpr const char* kDurationKey = "TXT_GOLDEN_SEED_5_MINUTES";

    eng::Image* progress = nullptr;
    eng::Text* txtProgress = nullptr;
    eng::Text* txtSeedLeft = nullptr;
    eng::Image* rewardIcon = nullptr;
    eng::Text* txtRewardQty = nullptr;
    eng::Text* txtTimeLeft = nullptr;
    eng::Text* txtTimeLeft2 = nullptr;
    eng::Node* a = nullptr;
    eng::Node* b = nullptr;
    std::vector<eng::Node*> bButtons;
    eng::Text* txtDuration = nullptr;
    eng::Node* btnIAP = nullptr;
    eng::RoutineHandle CCountdownEvent;

    static GoldenSeedEventPanel* Create(eng::Node& parent);

    void OnOpen() override;
    void OnBuyGem();
    void OnBuyWatch();
    void OnBuyDone();
    // The purchase of the golden seed pack (the booster for the rest of the event) completed.
    void OnBuyPack();

  private:
    void ShowDisplay();
    void ShowBoosterTime();
    eng::Routine ICountdownEvent();
};

}  // namespace sproutwar
