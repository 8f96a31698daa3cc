// The battlefield's side of a chapter change: the lane is cleared under the clouds, golden
// plants go to the trash, the new chapter's look comes in and the garden's plants appear again
// one by one before the next stage starts.
#include "engine/Node.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/PlantShowUpType.h"

namespace sproutwar {

namespace {

constexpr float kCloudsInSeconds = 1.0f;
constexpr float kPlantReappearSeconds = 0.15f;

}  // namespace

bool GameplayController::UnlockingChapter() const {
    return static_cast<bool>(unlockChapter_);
}

void GameplayController::UnlockChapter(std::function<void()> behindClouds,
                                       std::function<void()> completeCallBack) {
    RestartRoutine(unlockChapter_,
                   IUnlockChapter(std::move(behindClouds), std::move(completeCallBack)));
}

eng::Routine GameplayController::IUnlockChapter(std::function<void()> behindClouds,
                                                std::function<void()> completeCallBack) {
    Battle().ClearLane();
    co_await eng::WaitReal(kCloudsInSeconds);
    for (GridPlantController* slot : GridPlants) {
        PlantController* plant = slot ? slot->CurrentPlant() : nullptr;
        if (!plant) continue;
        if (plant->typePlant == PlantShowUpType::Gold)
            plant->ThrowToTrash(false);
        else
            plant->node()->SetActive(false);
    }
    if (behindClouds) behindClouds();
    if (completeCallBack) completeCallBack();
    for (GridPlantController* slot : GridPlants) {
        PlantController* plant = slot ? slot->CurrentPlant() : nullptr;
        if (!plant) continue;
        plant->node()->SetActive(true);
        plant->SetupData(plant->Level, slot, PlantShowUpType::Auto);
        co_await eng::WaitReal(kPlantReappearSeconds);
    }
    unlockChapter_ = {};
    Battle().StartStage();
}

}  // namespace sproutwar
