/*
 * Asks the current registry on each call, so the context follows the running session.
 */
#include "game/tools/GameContext.h"

#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

GameContext& GameContext::Get() {
    return ServiceRegistry::Current().Context();
}

}  // namespace sproutwar
