#pragma once

#include "game/core/SingletonCore.h"

#include <functional>

// The battlefield and garden owner. For now it takes part in the start-up hand-over: the
// record is handed to it after loading, and it starts play once the HUD is ready.
class GameplayController : public SingletonCore<GameplayController> {
public:
    static constexpr int kGridSlotCount = 12;

    // Prepares the garden for the loaded record, then runs `onComplete` at once.
    void StartGameplay(std::function<void()> onComplete);
    // Starts play for a player past the first-run tutorial.
    void FirstStart();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};
