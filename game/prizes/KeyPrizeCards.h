#pragma once

#include <array>
#include <random>

namespace sproutwar {

enum class WinPrizeType : int { Key = 0, Gem = 1, Gold = 2 };

// What one face-down card of the golden-key popup holds.
struct WinPrize {
    WinPrizeType type = WinPrizeType::Gold;
    double qty = 0.0;

    int qtyInt() const { return static_cast<int>(qty); }
};

// The golden-key popup's cards: one golden key and two gold prizes (half and all of the drone
// plant's price), face down in random order. The first card opens for free; the next ones
// cost a video or gems once two are open, or from the sixth stage on.
namespace key_prize_cards {

inline constexpr int kCards = 3;
inline constexpr int kKeysForChest = 2;
inline constexpr int kCardGems = 3;
inline constexpr int kLastFreeSecondCardStage = 4;

std::array<WinPrize, kCards> Draw(double coinReward, std::mt19937& random);
// Whether the cards still closed are offered for a video or gems (true) or for free, with
// `opened` cards open at the 0-based `stage`.
bool NextCardsPaid(int opened, int stage);
// The close telemetry's word for how many cards were opened.
const char* OpenedWord(int opened);

}  // namespace key_prize_cards

}  // namespace sproutwar
