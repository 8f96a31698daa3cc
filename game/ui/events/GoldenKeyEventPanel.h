#pragma once

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// The Golden Key event's information popup, opened by the event button: the keys held towards
// the chest, what is still missing, and the event's time left.
class GoldenKeyEventPanel : public PanelUIController {
  public:
    eng::Image* prgKey = nullptr;
    eng::Text* txtKey = nullptr;
    eng::Text* txtCollect = nullptr;
    eng::Node* collect = nullptr;
    eng::Text* txtTimeLeft = nullptr;
    eng::Node* txtDefeat = nullptr;

    static GoldenKeyEventPanel* Create(eng::Node& parent);

    void OnOpen() override;
    void OnClose() override;

  private:
    eng::Routine ICountdown();

    eng::RoutineHandle countdown_;
};

}  // namespace sproutwar
