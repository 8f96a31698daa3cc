#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/battle/BattlefieldBuilder.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenBuilder.h"
#include "game/session/ArtSetup.h"
#include "game/session/GameplayWiring.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/UIController.h"

namespace test_support {

// The "Gameplay" scene of the HUD tests, the store tests and the shop benchmark: the
// configuration owner, the garden and battle services, the battlefield, the garden, the HUD
// with its panels, the notices, the record's owner and the wiring. It has no ad chain, no
// tutorial and no loading overlay; a test adds what it needs.
inline void RegisterHudScene(eng::Engine& engine) {
    using namespace sproutwar;
    RegisterGameArt();
    engine.Scenes().Register("Gameplay", [](eng::Scene& scene) {
        eng::Node& root = scene.Root();
        root.CreateChild("GamePlayResource")->AddComponent<GamePlayResource>();
        eng::Node* services = root.CreateChild("Services");
        services->CreateChild("GameplayController")->AddComponent<GameplayController>();
        BuildBattlefield(root);
        BuildGarden(root);
        services->CreateChild("UIController")->AddComponent<UIController>();
        BuildHud(root);
        services->CreateChild("NoticeUI")->AddComponent<NoticeUI>();
        services->CreateChild("DataManager")->AddComponent<DataManager>();
        services->CreateChild("GameplayWiring")->AddComponent<GameplayWiring>();
    });
}

// Loads that scene with the built-in tables and runs `frame` until the record and the HUD
// are loaded (at most 30 frames).
inline void LoadHudScene(eng::Engine& engine, const std::function<void()>& frame) {
    using namespace sproutwar;
    engine.Scenes().Load("Gameplay");
    GamePlayResource::Instance()->SyncRemoteData(true);
    const DataManager& data = *DataManager::Instance();
    for (int i = 0; i < 30 && !(data.DataLoaded && data.UILoaded); ++i) frame();
}

// The language texts a scene loaded are dropped and English is back, for the next test.
inline void ForgetLanguageTexts() {
    using namespace sproutwar;
    Language::State().dict.reset();
    Language::State().languageResource.clear();
    Language::State().CurrentLanguage = Languages::en;
}

}  // namespace test_support
