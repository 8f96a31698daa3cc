/*
 * Shows a flash and hides it after a delay; a repeated Show restarts the delay, so an earlier hide
 * cannot cut it short.
 */
#include "game/ui/boosters/BoosterUseEffect.h"

#include "engine/Node.h"

namespace sproutwar {

void BoosterUseEffect::Show(float seconds) {
    node()->SetActive(true);
    RestartRoutine(hide_, IHideAfter(seconds));
}

bool BoosterUseEffect::Showing() const {
    return node()->ActiveSelf();
}

eng::Routine BoosterUseEffect::IHideAfter(float seconds) {
    co_await eng::WaitReal(seconds);
    node()->SetActive(false);
}

}  // namespace sproutwar
