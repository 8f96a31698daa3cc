#pragma once

#include <string>

#include "game/prizes/EndlessLadders.h"

namespace sproutwar {

// Hands a ladder rung's reward to the reward box, which holds it in the record until the
// player claims it.
namespace ladder_rewards {

void Offer(const LadderReward& reward, const std::string& title);

}  // namespace ladder_rewards

}  // namespace sproutwar
