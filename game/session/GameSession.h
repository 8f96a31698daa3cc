#pragma once

#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"

namespace eng {
class SceneManager;
}

namespace sproutwar {

// One run of the game, built by the application (or a test) around the device services it
// is handed. It owns the service registry that every game object reaches while the session
// lives (see ServiceRegistry for the one lifetime rule) and registers the game's scenes.
// One session runs at a time; it must outlive the engine whose scenes it registered.
class GameSession {
  public:
    explicit GameSession(const GameContext& context);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameContext& Context() { return registry_.Context(); }
    ServiceRegistry& Registry() { return registry_; }

    // The start scene with the splash and the configuration owner, and "Gameplay".
    void RegisterScenes(eng::SceneManager& scenes);

  private:
    ServiceRegistry registry_;
};

}  // namespace sproutwar
