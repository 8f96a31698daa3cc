#pragma once

#include <functional>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

// A seconds countdown with a draining ring (the golden plant's pot): it shows the seconds
// left every second of game time and runs its action when they are used up.
class ClockProcess : public BehaviourCore {
  public:
    eng::Image* Prg = nullptr;
    eng::Text* Txt = nullptr;
    int Time = 0;
    int TimeStart = 0;
    std::function<void()> Callback;
    eng::RoutineHandle updateTimer;

    void SetupData(int seconds, std::function<void()> callback);

  private:
    eng::Routine IUpdateTimer();
    void Show() const;
};

}  // namespace sproutwar
