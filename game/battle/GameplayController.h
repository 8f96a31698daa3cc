#pragma once

#include "game/core/SingletonCore.h"

#include <functional>

// The battlefield and garden owner: runs the stage and wave flow, the zombie spawner and
// drawing order on the lane, and the grid of plant slots with the automatic drop and merge.
class GameplayController : public SingletonCore<GameplayController> {
public:
    static constexpr int kGridSlotCount = 12;

    // Prepares the garden for the loaded record, then runs `onComplete` at once.
    void StartGameplay(std::function<void()> onComplete);
    // Starts play for a player past the first-run tutorial.
    void FirstStart();
    // Whether FirstStart has run in this scene.
    bool Started() const { return started_; }

    // ---- garden: grid slots, placement, drag and merge ----
    // ---- end garden ----

    // ---- battle: stages, waves, zombies ----
    // ---- end battle ----

private:
    bool started_ = false;
};
