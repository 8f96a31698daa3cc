/*
 * Ties the current service registry to the session's lifetime: construction fills in the context
 * and makes the registry current, destruction withdraws it.
 */
#include "game/session/GameSession.h"

#include "game/session/GameScenes.h"

namespace sproutwar {

GameSession::GameSession(const GameContext& context) {
    registry_.Context() = context;
    ServiceRegistry::MakeCurrent(&registry_);
}

GameSession::~GameSession() {
    // Another registry made current in the meantime stays in place.
    if (&ServiceRegistry::Current() == &registry_) ServiceRegistry::MakeCurrent(nullptr);
}

void GameSession::RegisterScenes(eng::SceneManager& scenes) {
    RegisterGameScenes(scenes);
}

}  // namespace sproutwar
