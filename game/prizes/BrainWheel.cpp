#include "game/prizes/BrainWheel.h"

#include <algorithm>
#include <cmath>

namespace sproutwar {

BrainRewards MakeBrainRewards() {
    return {{{BrainRewardType::brain, 5.0f},
             {BrainRewardType::gold, 0.5f},
             {BrainRewardType::brain, 1.0f},
             {BrainRewardType::brain, 3.0f},
             {BrainRewardType::gold, 1.0f}}};
}

int DrawBrainSlot(std::mt19937& random) {
    return std::uniform_int_distribution<int>(0, kBrainWheelSlots - 1)(random);
}

namespace golden_spin {

void ReopenIfDue(GameData& record, double now) {
    if (record.BrainSpinCount < kSpinsPerWindow) return;
    // A window ending more than its length from now was closed on a clock that has since
    // been set back; it reopens rather than locking the spins for that long.
    const double left = record.BrainSpinCountTimestamp - now;
    if (left <= 0.0 || left > kWindowSeconds) record.BrainSpinCount = 0;
}

bool CanSpin(const GameData& record) {
    return record.BrainSpinCount < kSpinsPerWindow;
}

bool Count(GameData& record, double now) {
    ReopenIfDue(record, now);
    if (!CanSpin(record)) return false;
    ++record.BrainSpinCount;
    if (record.BrainSpinCount >= kSpinsPerWindow)
        record.BrainSpinCountTimestamp = now + kWindowSeconds;
    return true;
}

double SecondsLeft(const GameData& record, double now) {
    if (CanSpin(record)) return 0.0;
    return std::max(0.0, record.BrainSpinCountTimestamp - now);
}

int ResetPrice(const GameData& record, double now) {
    const double minutes = std::min(SecondsLeft(record, now), kWindowSeconds) / 60.0;
    return std::max(1, static_cast<int>(std::ceil(minutes / 2.0)));
}

}  // namespace golden_spin

}  // namespace sproutwar
