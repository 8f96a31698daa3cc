#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/headless/NullAudio.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/UIController.h"
#include "platform/AtomicFile.h"
#include "platform/ManualClock.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/HudScene.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace hud_test {

using game_test::kFrameSeconds;

// The "Gameplay" scene's services with the battlefield, the garden and the HUD on a real
// engine stepped at 1/60 s (the wall clock moves with it), the shipped assets and English
// texts, the built-in tables and a fresh record loaded through the real start-up path. The
// first-run tutorial counts as done; no stage runs unless a test starts one.
class HudTest : public testing::Test {
  protected:
    HudTest()
        : settings_(folder_.Path() / plat::kSettingsFileName),
          engine_(std::make_unique<eng::Engine>()) {
        GameContext context;
        context.dataFolder = folder_.Path();
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        context.settings = &settings_;
        context.clock = &clock_;
        context.audio = &audio_;
        context.reachability = &reachability_;
        session.emplace(context);
        if (auto clips = plat::ReadFileBytes(context.assetsFolder / "animations.json"))
            engine_->Clips().LoadJson(*clips);
        Language::ChangeLanguage(Languages::en);
        test_support::RegisterHudScene(*engine_);
        test_support::LoadHudScene(*engine_, [this] { Step(); });
        Dm().GD.DoneHardTut = true;
    }
    ~HudTest() override {
        engine_.reset();
        session.reset();
        test_support::ForgetLanguageTexts();
    }

    static DataManager& Dm() { return *DataManager::Instance(); }
    static GameplayController& Gpc() { return *GameplayController::Instance(); }
    static BattleController& Battle() { return Gpc().Battle(); }
    static UIController& Ui() { return *UIController::Instance(); }
    static const GameTables& Tables() { return GamePlayResource::Instance()->Tables(); }
    static std::optional<std::string> Notice() { return NoticeUI::Instance()->ShownText(); }

    void Step() {
        clock_.Advance(kFrameSeconds);
        engine_->Step(kFrameSeconds);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) Step();
    }
    double TimeScale() const { return engine_->Time().timeScale; }

    test_support::TempFolder folder_;
    plat::Settings settings_;
    plat::ManualClock clock_{*plat::ParseIsoLocal("2024-05-01T10:00:00")};
    plat::Reachability reachability_;
    headless::NullAudio audio_;
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace hud_test
