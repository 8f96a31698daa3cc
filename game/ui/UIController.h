#pragma once

#include "game/core/SingletonCore.h"

class LoadingController;

// The HUD owner. At start-up it runs the HUD start routine that tells the loading routine
// the screen is ready.
class UIController : public SingletonCore<UIController> {
public:
    ::LoadingController* LoadingController = nullptr;

    void StartUI();

private:
    eng::Routine IStartUI();
};
