#include "game/ui/UIController.h"

#include "game/core/DataManager.h"
#include "game/ui/SoundController.h"

void UIController::StartUI() { StartRoutine(IStartUI()); }

void UIController::AddGold(double gold, eng::Vec2, bool, bool, eng::Vec2) {
    dm()->SetGold(dm()->Gold() + gold);
}

eng::Routine UIController::IStartUI() {
    co_await eng::NextFrame();
    sc()->Init();
    DataManager* data = dm();
    if (data->CheckCalcOfflineTime) data->CalcOfflineTime(data->OfflineSeconds);
    data->StartUpdateTimer();
    data->StartUpdateTimerRealTime();
    co_await eng::NextFrame();
    data->UILoaded = true;
}
