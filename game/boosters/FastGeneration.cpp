/*
 * Counts the fast-generation booster down second by second, with the remaining time held in the
 * player record and the display driven through Links. Start either extends a live count-down or
 * launches IFastGen, which ticks until the time is used up and then calls Done. The running_ flag
 * is set by Start and cleared by Done, apart from the saved seconds.
 */
#include "game/boosters/FastGeneration.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

FastGeneration::FastGeneration(BehaviourCore& owner, Links links)
    : owner_(owner), links_(std::move(links)) {}

int FastGeneration::TimeFastGen() const {
    return BehaviourCore::dm()->GD.TimeFastGen;
}

void FastGeneration::SetTimeFastGen(int value) {
    BehaviourCore::dm()->SetTimeFastGen(value);
}

void FastGeneration::Start(bool fromstart) {
    const int sec = BehaviourCore::gpr()->Tables().BoosterConfig.FastGenTime;
    // Both tests matter: after a restart the record can hold seconds while no routine runs, and
    // then the count-down has to be launched, not extended.
    if (TimeFastGen() > 0 && eng::Engine::Current().Routines().IsRunning(countDown_)) {
        SetTimeFastGen(TimeFastGen() + sec);
        UpdateTimeFastGenPanel();
        return;
    }
    running_ = true;
    links_.showRunning(true);
    links_.started();
    // Sets rather than adds, so leftover seconds without a live routine are replaced by one
    // activation's worth.
    if (!fromstart) SetTimeFastGen(sec);
    UpdateTimeFastGenPanel();
    owner_.RestartRoutine(countDown_, IFastGen());
}

eng::Routine FastGeneration::IFastGen() {
    while (true) {
        // The wait comes before the decrement, so 40 seconds take 40 ticks, and the last tick goes
        // to Done without another panel update.
        co_await eng::WaitGame(1.0);
        SetTimeFastGen(TimeFastGen() - 1);
        if (TimeFastGen() <= 0) {
            Done();
            co_return;
        }
        UpdateTimeFastGenPanel();
    }
}

void FastGeneration::Done() {
    running_ = false;
    links_.showRunning(false);
}

void FastGeneration::UpdateTimeFastGenPanel() {
    const int full = BehaviourCore::gpr()->Tables().BoosterConfig.FastGenTime;
    // A stacked time above one activation shows a full bar.
    const float fill =
        full > 0 ? std::min(1.0f, static_cast<float>(TimeFastGen()) / static_cast<float>(full))
                 : 1.0f;
    links_.showTime(TimeFastGen(), fill);
}

}  // namespace sproutwar
