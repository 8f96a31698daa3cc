/*
 * Deals the golden-key popup's three cards and decides, from the number open and the stage,
 * whether the closed ones still come free.
 */
#include "game/prizes/KeyPrizeCards.h"

#include <algorithm>

namespace sproutwar {

namespace key_prize_cards {

std::array<WinPrize, kCards> Draw(double coinReward, std::mt19937& random) {
    std::array<WinPrize, kCards> cards{{{WinPrizeType::Key, 1.0},
                                        {WinPrizeType::Gold, coinReward * 0.5},
                                        {WinPrizeType::Gold, coinReward}}};
    std::shuffle(cards.begin(), cards.end(), random);
    return cards;
}

// With one card open, stage index 4 (the fifth stage) gives false and index 5 gives true.
bool NextCardsPaid(int opened, int stage) {
    return opened > 1 || stage > kLastFreeSecondCardStage;
}

const char* OpenedWord(int opened) {
    if (opened <= 1) return "free";
    if (opened == 2) return "once";
    return "twice";
}

}  // namespace key_prize_cards

}  // namespace sproutwar
