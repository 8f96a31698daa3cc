#pragma once

#include "game/core/GameDataTypes.h"

namespace sproutwar {

// What the scheduler asks of the HUD: whether a popup panel is open (a new event's panel
// then waits for the next start), and to open the panel of an event. The HUD implements it
// and provides it in the service registry; without a HUD the scheduler only keeps time.
class EventHost {
  public:
    virtual bool AnyPopupOpen() = 0;
    virtual void OpenEventPanel(EventActivatedType event) = 0;

  protected:
    ~EventHost() = default;
};

// A widget of one event that sets itself up for the event in force (the golden seed bar on
// the battlefield): every scheduler check calls Init.
class EventWidget {
  public:
    virtual void Init() = 0;

  protected:
    ~EventWidget() = default;
};

}  // namespace sproutwar
