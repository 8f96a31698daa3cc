#pragma once

#include <gtest/gtest.h>

#include <filesystem>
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
#include "game/ui/store/StoreService.h"
#include "platform/AtomicFile.h"
#include "platform/ManualClock.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"
#include "platform/SimulatedStore.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/HudScene.h"
#include "tests/support/TempFolder.h"

namespace store_test {

using namespace sproutwar;
using game_test::kFrameSeconds;

// One start of the "Gameplay" scene (battlefield, garden, HUD with the purchase panels) on a
// data folder, with the shipped assets and English texts, stepped at 1/60 s on a manual
// clock. A second run on the same folder is the next start of the game; ending a run without
// a quit is the game being killed (saves already handed over still reach the disk).
class StoreRun {
  public:
    explicit StoreRun(const std::filesystem::path& folder,
                      const std::string& now = "2024-05-01T10:00:00")
        : settings(folder / plat::kSettingsFileName),
          clock(*plat::ParseIsoLocal(now)),
          engine_(std::make_unique<eng::Engine>()) {
        GameContext context;
        context.dataFolder = folder;
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        context.settings = &settings;
        context.clock = &clock;
        context.audio = &audio_;
        context.reachability = &reachability;
        session_.emplace(context);
        if (auto clips = plat::ReadFileBytes(context.assetsFolder / "animations.json"))
            engine_->Clips().LoadJson(*clips);
        Language::ChangeLanguage(Languages::en);
        test_support::RegisterHudScene(*engine_);
        test_support::LoadHudScene(*engine_, [this] { Step(); });
        if (!Dm().GD.DoneHardTut) {
            Dm().GD.DoneHardTut = true;
            Dm().Save(false);
            DataManager::WaitForSaves();
        }
    }
    ~StoreRun() {
        engine_.reset();
        session_.reset();
        test_support::ForgetLanguageTexts();
    }
    StoreRun(const StoreRun&) = delete;
    StoreRun& operator=(const StoreRun&) = delete;

    static DataManager& Dm() { return *DataManager::Instance(); }
    static GameData& Record() { return Dm().GD; }
    static UIController& Ui() { return *UIController::Instance(); }
    static plat::SimulatedStore& Store() { return *StoreService::Instance()->Store(); }
    static std::optional<std::string> Notice() { return NoticeUI::Instance()->ShownText(); }

    void Step() {
        clock.Advance(kFrameSeconds);
        engine_->Step(kFrameSeconds);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) Step();
    }
    eng::Engine& Engine() { return *engine_; }

    plat::Settings settings;
    plat::ManualClock clock;
    plat::Reachability reachability;

  private:
    headless::NullAudio audio_;
    std::optional<GameSession> session_;
    std::unique_ptr<eng::Engine> engine_;
};

// A test with a data folder and the run on it: Restart ends the run and starts the game
// again on the same folder, StartFresh on a new one (a new player).
class StoreTest : public testing::Test {
  protected:
    StoreTest() { StartFresh(); }

    StoreRun& Run() { return *run_; }
    static DataManager& Dm() { return StoreRun::Dm(); }
    static GameData& Record() { return StoreRun::Record(); }
    static UIController& Ui() { return StoreRun::Ui(); }
    static plat::SimulatedStore& Store() { return StoreRun::Store(); }
    void Restart() {
        run_.reset();
        run_.emplace(Folder());
    }
    void StartFresh(const std::string& now = "2024-05-01T10:00:00") {
        run_.reset();
        folder_.emplace();
        run_.emplace(Folder(), now);
    }
    std::filesystem::path Folder() const { return folder_->Path(); }
    std::filesystem::path LedgerFile() const { return Folder() / plat::PurchaseLedger::kFileName; }

    std::optional<test_support::TempFolder> folder_;
    std::optional<StoreRun> run_;
};

}  // namespace store_test
