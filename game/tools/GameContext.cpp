#include "game/tools/GameContext.h"

namespace sproutwar {

namespace {
GameContext gContext;
}

GameContext& GameContext::Get() { return gContext; }
void GameContext::Set(const GameContext& context) { gContext = context; }

}  // namespace sproutwar
