#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/NullAudio.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/tools/GameContext.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/LoadingController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "platform/AtomicFile.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/TempFolder.h"

namespace tutorial_test {

// The game through its real scenes on a data folder holding `record` (or none: a new
// player), up to the moment the loading overlay goes. Presses go through the engine's
// pointer input at the world position of what is pressed, a frame at a time, as a player's.
class TutorialTest : public testing::Test {
  protected:
    // A saved record was written just now: no time away is settled.
    void Start(std::optional<GameData> record) {
        run_ = std::make_unique<game_test::GameRun>(folder_.Path());
        // Interstitials between the waves would cover the steps pressed here: the network
        // has no ads to show.
        run_->settings.SetInt(SimulatedAdNetwork::kNoFillSetting, 1);
        GameContext& context = GameContext::Get();
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        context.audio = &audio_;
        if (auto clips = plat::ReadFileBytes(context.assetsFolder / "animations.json"))
            run_->engine->Clips().LoadJson(*clips);
        if (record) {
            record->TimeOffGame = DataManager::NowTimestamp();
            ASSERT_TRUE(SaveFile(folder_.Path(), kDefaultSaveKey).Save(*record));
        }
        run_->Start();
        ASSERT_TRUE(run_->FramesUntil([] {
            if (!DataManager::HasInstance() || !DataManager::Instance()->UILoaded) return false;
            const LoadingController* overlay = UIController::Instance()->LoadingController;
            return overlay && !overlay->IsShown();
        }));
    }
    void TearDown() override { run_.reset(); }

    static DataManager& Dm() { return *DataManager::Instance(); }
    static GameplayController& Gpc() { return *GameplayController::Instance(); }
    static UIController& Ui() { return *UIController::Instance(); }
    static TutorialController& Tc() { return *TutorialController::Instance(); }
    static std::string Step() { return Tc().CurrentTutId(); }
    static eng::Node* SlotNode(int slot) { return Gpc().GridPlants[slot]->node(); }
    static PlantController* PlantOn(int slot) { return Gpc().GridPlants[slot]->CurrentPlant(); }
    static eng::Node* QuickBuy() { return Ui().QuickBuy().Button()->node(); }

    void Seconds(double seconds) { run_->Seconds(seconds); }
    // A tap at `world`: pressed in one frame, released in the next. With `count` > 1, that many
    // whole taps all in one frame, faster than any player.
    void Tap(eng::Vec2 world, int count = 1) {
        const eng::Vec2 canvas = eng::WorldToCanvas(world);
        eng::PointerInput& input = run_->engine->Input();
        if (count == 1) {
            input.PushDown(canvas);
            run_->Frame();
            input.PushUp(canvas);
            run_->Frame();
            return;
        }
        for (int i = 0; i < count; ++i) {
            input.PushDown(canvas);
            input.PushUp(canvas);
        }
        run_->Frame();
    }
    void Tap(const eng::Node* node, int count = 1) { Tap(node->WorldPosition(), count); }
    // Press, half a second of moves, release.
    void Drag(eng::Vec2 from, eng::Vec2 to) {
        eng::PointerInput& input = run_->engine->Input();
        input.PushDown(eng::WorldToCanvas(from));
        run_->Frame();
        constexpr int kSteps = 30;
        for (int i = 1; i <= kSteps; ++i) {
            input.PushMove(eng::WorldToCanvas(eng::Vec2::Lerp(from, to, float(i) / kSteps)));
            run_->Frame();
        }
        input.PushUp(eng::WorldToCanvas(to));
        run_->Frame();
    }
    void Drag(int fromSlot, int toSlot) {
        Drag(SlotNode(fromSlot)->WorldPosition(), SlotNode(toSlot)->WorldPosition());
    }

    test_support::TempFolder folder_;
    headless::NullAudio audio_;
    std::unique_ptr<game_test::GameRun> run_;
};

// A record past the first-run tutorial with the five slots a new player has open, `levels`
// on the first of them, and plenty of gold.
inline GameData GardenRecord(const std::vector<int>& levels) {
    constexpr int kFirstRunSlots = 5;
    GameData record;
    record.DoneHardTut = true;
    record.SlotUnlockedCount = kFirstRunSlots;
    record.Gold = 1.0e9;
    size_t slot = 0;
    for (int level : levels) record.GridPlant[slot++] = level;
    return record;
}

}  // namespace tutorial_test
