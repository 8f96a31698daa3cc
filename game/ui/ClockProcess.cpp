#include "game/ui/ClockProcess.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sproutwar {

void ClockProcess::SetupData(int seconds, std::function<void()> callback) {
    Time = seconds;
    TimeStart = seconds;
    Callback = std::move(callback);
    RestartRoutine(updateTimer, IUpdateTimer());
}

void ClockProcess::Show() const {
    if (Prg) Prg->SetFillAmount(static_cast<float>(Time) / static_cast<float>(TimeStart));
    if (Txt) Txt->text = std::to_string(Time);
}

eng::Routine ClockProcess::IUpdateTimer() {
    while (Time > 0) {
        Show();
        --Time;
        co_await eng::WaitGame(1.0);
    }
    updateTimer = {};
    // A copy: the action may set up the next countdown on this same clock.
    std::function<void()> callback = Callback;
    if (callback) callback();
}

}  // namespace sproutwar
