#include "game/ui/UIController.h"

#include "game/core/DataManager.h"

void UIController::StartUI() { StartRoutine(IStartUI()); }

eng::Routine UIController::IStartUI() {
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    DataManager::Instance()->UILoaded = true;
}
