// The gameplay controller's own frame: its battle half as an owned part, and the idle hint
// and drone fly-by timers.
#include "game/garden/GameplayController.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/core/DataManager.h"
#include "game/garden/GardenLinks.h"

namespace sproutwar {

void GameplayController::AwakeService() {
    // A lane set up on its own before the garden joined (the battle tests) keeps its flow;
    // otherwise the battle half lives on this node.
    if (!node()->GetComponent<BattleController>() && !BattleController::HasInstance())
        node()->AddComponent<BattleController>();
}

BattleController& GameplayController::Battle() const {
    return *BattleController::Instance();
}

void GameplayController::ResetShowDrone() {
    ShowDrone = false;
    TimeShowDrone = 0.0f;
}

void GameplayController::Update() {
    const auto deltaTime = static_cast<float>(eng::Engine::Current().Time().deltaTime);
    UpdateHintTimer(deltaTime);
    UpdateDroneTimer(deltaTime);
}

void GameplayController::UpdateHintTimer(float deltaTime) {
    if (!dm()->GD.DoneHardTut) return;
    TimeShowHand += deltaTime;
    if (TimeShowHand < kHintHandSeconds) return;
    garden_links::ShowHintHand();
    garden_links::OfferQuickBuyTutorial();
    TimeShowHand = 0.0f;
}

void GameplayController::UpdateDroneTimer(float deltaTime) {
    TimeShowDrone += deltaTime;
    if (TimeShowDrone < kDroneSeconds || ShowDrone) return;
    ShowDrone = true;
    garden_links::ShowDrone();
}

}  // namespace sproutwar
