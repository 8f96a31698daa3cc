/*
 * Empties a fill image as game time passes, then calls a stored callback once; stopping or
 * disabling the clock drops the callback uncalled.
 */
#include "game/garden/GoldenPotClock.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace sproutwar {

void GoldenPotClock::StartClock(float seconds, std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    RestartRoutine(clockRoutine_, IRunClock(seconds));
}

void GoldenPotClock::StopClock() {
    StopOneRoutine(clockRoutine_);
    onComplete_ = nullptr;
}

void GoldenPotClock::OnDisable() {
    // The engine ends the routine with the node; the handle must not outlive it.
    clockRoutine_ = {};
    onComplete_ = nullptr;
}

eng::Routine GoldenPotClock::IRunClock(float seconds) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        // With 7 seconds, 1.75 elapsed leaves the fill at 0.75.
        if (ImgFill) ImgFill->SetFillAmount(1.0f - elapsed / seconds);
        co_await eng::NextFrame();
        elapsed += static_cast<float>(eng::Engine::Current().Time().deltaTime);
    }
    if (ImgFill) ImgFill->SetFillAmount(0.0f);
    // Handle and callback are cleared before the call, so the callback may start the clock again.
    clockRoutine_ = {};
    std::function<void()> done = std::exchange(onComplete_, nullptr);
    if (done) done();
}

}  // namespace sproutwar
