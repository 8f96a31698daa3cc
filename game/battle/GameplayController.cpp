#include "game/battle/GameplayController.h"

#include "engine/Log.h"

void GameplayController::StartGameplay(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void GameplayController::FirstStart() {
    started_ = true;
    eng::Log("Gameplay started");
}
