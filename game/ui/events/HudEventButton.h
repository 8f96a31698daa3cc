#pragma once

#include "game/events/EventHost.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

class GoldenSeedEventController;
class GoldenSeedEventPanel;

// The event button of the main screen: hands its icon and countdown label to the scheduler,
// and answers the scheduler's questions to the HUD (is a popup open, open this event's
// panel).
class HudEventButton : public BehaviourCore, public EventHost {
  public:
    eng::Image* icon = nullptr;
    eng::Text* txtTimeLeft = nullptr;
    GoldenSeedEventController* seedWidget = nullptr;
    GoldenSeedEventPanel* seedPanel = nullptr;

    void Awake() override;
    void Start() override;

    bool AnyPopupOpen() override;
    void OpenEventPanel(EventActivatedType event) override;
};

}  // namespace sproutwar
