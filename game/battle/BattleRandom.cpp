/*
 * Returns the context's generator, or a default-seeded static one whose sequence continues across
 * calls.
 */
#include "game/battle/BattleRandom.h"

#include "game/tools/GameContext.h"

namespace sproutwar {

std::mt19937& BattleRandom() {
    static std::mt19937 fallback;
    std::mt19937* random = GameContext::Get().random;
    return random ? *random : fallback;
}

}  // namespace sproutwar
