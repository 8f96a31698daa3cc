#pragma once

#include <array>
#include <random>

#include "game/core/GameData.h"

namespace sproutwar {

enum class BrainRewardType : int { brain = 0, gold = 1 };

// What one slot of the brain wheel pays: brains, or gold as a multiple of the drone plant's
// price. The normal and the golden slot of one index share it, so multiplying the golden slot
// multiplies this object.
struct BrainReward {
    BrainRewardType type = BrainRewardType::brain;
    float qty = 0.0f;

    int qtyInt() const { return static_cast<int>(qty); }
};

inline constexpr int kBrainWheelSlots = 5;
using BrainRewards = std::array<BrainReward, kBrainWheelSlots>;

// The five slots as a new opening of the wheel shows them.
BrainRewards MakeBrainRewards();
// The slot a spin lands on, drawn before the wheel starts turning.
int DrawBrainSlot(std::mt19937& random);

// The golden spins bought with gems or videos: three per ten-minute window. The window closes
// with the third spin and reopens ten minutes later, or at once for a gem price.
namespace golden_spin {

inline constexpr int kSpinsPerWindow = 3;
inline constexpr double kWindowSeconds = 600.0;
inline constexpr int kStockPack = 10;
inline constexpr int kStockPackGems = 25;
inline constexpr int kSpinGems = 3;

// Clears the count of a window whose time is up.
void ReopenIfDue(GameData& record, double now);
// Whether a counted golden spin can be taken now (after ReopenIfDue).
bool CanSpin(const GameData& record);
// Counts one golden spin; the third closes the window for ten minutes. Refused (false) while
// the window is closed.
bool Count(GameData& record, double now);
// Gems to reopen a closed window now: one per started two minutes left, at least 1.
int ResetPrice(const GameData& record, double now);
// Seconds until a closed window reopens (0 when open).
double SecondsLeft(const GameData& record, double now);

}  // namespace golden_spin

}  // namespace sproutwar
