/*
 * Turns a rise of the recorded amount into five or six coin arrivals that step the label up to it;
 * a fall is written at once. ExpectCoinsFrom must come before OnRecordChange, which reads the
 * origin and the show flag it left. The coins and ShowNow both move shown_, the amount that the
 * next change is measured against.
 */
#include "game/ui/HudCounter.h"

#include <cmath>
#include <random>
#include <utility>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRandom.h"
#include "game/core/Vibration.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

// 5 or 6 coins per credit, so a counter never fills in one visible step.
int CounterCoinCount() {
    return std::uniform_int_distribution<int>(5, 6)(BattleRandom());
}

}  // namespace

void HudCounter::Attach(eng::Text* label, eng::Node* icon) {
    label_ = label;
    icon_ = icon;
}

void HudCounter::ExpectCoinsFrom(eng::Vec2 from, bool show) {
    coinsFrom_ = from;
    showCoins_ = show;
}

void HudCounter::ShowNow(double amount) {
    shown_ = amount;
    ShowText(amount);
}

void HudCounter::OnRecordChange() {
    const double value = spec_.recordAmount();
    hud_.StartRoutine(ISettle());
    if (value <= shown_) {
        ShowNow(value);
        return;
    }
    const int n = CounterCoinCount();
    const double rise = value - shown_;
    // With wholeSteps a rise of 13 over 5 coins adds 2 a coin and stops at 10; the done callback
    // then writes the record's amount, which covers the 3 cut off.
    const double each = spec_.wholeSteps ? std::trunc(rise / n) : rise / n;
    // Copied, since a later ExpectCoinsFrom may change the flag while these coins are in the air.
    const bool vibrate = showCoins_;
    auto arrive = [this, each, vibrate] {
        shown_ += each;
        ShowText(shown_);
        if (vibrate) Vibration::Vibrate(kVibrationMs);
    };
    auto done = [this] { ShowNow(spec_.recordAmount()); };
    const eng::Vec2 target = icon_ ? icon_->WorldPosition() : eng::Vec2{};
    hud_.SpawnSomething(spec_.icon, n, kFlightSpeed, coinsFrom_, target, done, arrive, showCoins_,
                        false, true, kSortOrder);
}

eng::Routine HudCounter::ISettle() {
    co_await eng::WaitReal(kSettleSeconds);
    ShowText(spec_.recordAmount());
}

void HudCounter::ShowText(double amount) {
    if (label_) label_->text = spec_.format(amount);
}

}  // namespace sproutwar
