#pragma once

#include <array>

#include "game/core/GameData.h"

namespace sproutwar {

class DataManager;

// What a settlement panel is showing: gold, gems and booster charges (angry, fast generation,
// double-rich, auto-merge, slow-down).
struct PanelReward {
    double gold = 0.0;
    int gem = 0;
    std::array<int, kUnclaimedBoosterKinds> boosters{};

    bool Empty() const;
};

// A reward on screen is written into the record while it waits for its claim, so a game that
// ends with the panel open (quit, crash, power loss after the next save) pays it at the next
// start instead of losing it. Paying it clears it, so it is paid once.
namespace unclaimed_reward {

void Hold(GameData& record, const PanelReward& reward);
void Release(GameData& record);
PanelReward Held(const GameData& record);
// Pays a held reward through the wallet and the booster stocks and clears it; returns whether
// there was one.
bool PayHeld(DataManager& data);

}  // namespace unclaimed_reward

}  // namespace sproutwar
