#pragma once

#include "engine/Math.h"
#include "game/core/SingletonCore.h"

class LoadingController;

// The HUD owner. At start-up it runs the HUD start routine that tells the loading routine
// the screen is ready.
class UIController : public SingletonCore<UIController> {
public:
    ::LoadingController* LoadingController = nullptr;

    void StartUI();
    // Credits gold earned at `pos`; the counter animation and the floating label come with
    // the HUD, for now the gold only reaches the record.
    void AddGold(double gold, eng::Vec2 pos, bool show, bool spawn, eng::Vec2 posText);

private:
    eng::Routine IStartUI();
};
