// The timed boosters of a saved record through a real start of the game: each one that
// survives the restart takes effect again, and each ends when its remaining time runs out.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/Text.h"
#include "game/battle/EnemyController.h"
#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveFileCodec.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/ui/UIController.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace game_test {
namespace {

// The record's leaving time and the game's start both use this moment, so the absence is zero and
// no booster seconds are lost between save and start.
constexpr const char* kNow = "2024-05-01T10:00:00";

// A player past the tutorial with plants on the first slots, saved just now.
GameData SavedPlayer() {
    GameData record;
    record.DoneHardTut = true;
    record.CurrentStage = 1;
    record.SlotUnlockedCount = 5;
    // The three entries other than -1 are the plants that AllPlantsAngry counts. Change the number
    // of plants here and the 3 there must change too.
    record.GridPlant = {0, 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    record.TimeOffGame = plat::ParseIsoLocal(kNow)->SecondsSince2000();
    // Taken from the same moment as the start, so the start sees no day change.
    record.LastOnlineDay = plat::ParseIsoLocal(kNow)->dayOfYear;
    return record;
}

// Gives false at the first plant in the other state, and also when the garden does not hold
// exactly the three saved plants. Without the count an empty garden would pass for both values of
// angry.
bool AllPlantsAngry(bool angry) {
    int plants = 0;
    for (GridPlantController* slot : GameplayController::Instance()->GridPlants) {
        PlantController* plant = slot->CurrentPlant();
        if (!plant) continue;
        ++plants;
        if (plant->Combat().Angrying != angry) return false;
    }
    return plants == 3;
}

// An empty lane gives false, because the loop alone would then accept any speed. The exact
// comparison works since the tests pass 0.5 and 1.0, which a float holds without rounding.
bool ZombiesWalkAt(float timeScale) {
    const auto& living = BattleController::Instance()->CurrentEnemySpawned;
    if (living.empty()) return false;
    for (const EnemyController* enemy : living)
        if (enemy->WalkTimeScale() != timeScale) return false;
    return true;
}

// A null label counts as not shown.
bool Shown(const eng::Text* label) {
    return label && label->node()->ActiveSelf();
}

// One booster's run through the test. The save function edits the record before it is written, and
// the two checks are called later while the game is up. The checks take no arguments and reach the
// game through its singletons, so they may only be called while the GameRun lives.
struct BoosterCase {
    const char* name;
    std::function<void(GameData&)> save;  // the booster as the record keeps it
    std::function<bool()> running;        // its effect right after the start
    std::function<bool()> ended;          // and once its time has run out
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoosterCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BoosterCase& c, std::ostream* out) {
    *out << c.name;
}

class BoosterEndTest : public ::testing::TestWithParam<BoosterCase> {
  protected:
    // Belongs to the fixture, so it outlives the GameRun that the test body creates on it.
    test_support::TempFolder folder;
};

TEST_P(BoosterEndTest, SavedBoosterResumesAtStartAndEndsWhenItsTimeRunsOut) {
    const BoosterCase& c = GetParam();
    GameData record = SavedPlayer();
    c.save(record);
    // The game is handed only the folder, so the record has to be on disk before the run starts.
    SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record);

    GameRun run(folder.Path(), kNow);
    run.Start();
    // HasInstance comes first because the early frames may have no controller yet. The wait goes
    // on until a zombie is on the lane, since ZombiesWalkAt fails on an empty one.
    ASSERT_TRUE(run.FramesUntil([] {
        return GameplayController::HasInstance() && GameplayController::Instance()->Started() &&
               !BattleController::Instance()->CurrentEnemySpawned.empty();
    }));
    // Keep this pause short: the FastGen case still expects all of its 3 saved seconds right after
    // it.
    run.Frames(2);
    EXPECT_TRUE(c.running()) << "at start";
    // Twice the 3 seconds that each case saves, which leaves room for a countdown that moves in
    // whole seconds.
    run.Seconds(6.0);
    EXPECT_TRUE(c.ended()) << "after the time ran out";
}

// The last argument names each case after its booster. GoogleTest needs these names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterEndTest,
    ::testing::Values(
        BoosterCase{"Angry",
                    [](GameData& r) {
                        // The record keeps this booster as a flag and a remaining time. The end
                        // must clear the flag as well as calm the plants and hide the label.
                        r.Angrying = true;
                        r.TimeAngry = 3;
                    },
                    [] {
                        return AllPlantsAngry(true) &&
                               Shown(UIController::Instance()->Boosters().AngryTime());
                    },
                    [] {
                        return AllPlantsAngry(false) && !DataManager::Instance()->GD.Angrying &&
                               !Shown(UIController::Instance()->Boosters().AngryTime());
                    }},
        BoosterCase{"SlowDown",
                    [](GameData& r) {
                        r.SlowDowning = true;
                        r.TimeSlowDown = 3;
                    },
                    [] {
                        // Slowed zombies walk at half speed, and the end has to bring the ones on
                        // the lane back to 1.
                        return ZombiesWalkAt(0.5f) &&
                               Shown(UIController::Instance()->Boosters().SlowDownTime());
                    },
                    [] {
                        // Below its unlock stage the button locks again.
                        const UIController& ui = *UIController::Instance();
                        return ZombiesWalkAt(1.0f) && !DataManager::Instance()->GD.SlowDowning &&
                               !Shown(ui.Boosters().SlowDownTime()) &&
                               !ui.Boosters().SlowDown().TxtUnlock->text.empty();
                    }},
        BoosterCase{"FastGen", [](GameData& r) { r.TimeFastGen = 3; },
                    [] {
                        // The case saves a time and no flag: remaining seconds above zero are
                        // enough to bring this booster back, and zero is its ended state.
                        return GameplayController::Instance()->FastGen() &&
                               DataManager::Instance()->GD.TimeFastGen == 3 &&
                               Shown(UIController::Instance()->Boosters().FastGenTimeLeft());
                    },
                    [] {
                        return !GameplayController::Instance()->FastGen() &&
                               DataManager::Instance()->GD.TimeFastGen == 0 &&
                               !Shown(UIController::Instance()->Boosters().FastGenTimeLeft());
                    }},
        BoosterCase{"DoubleRich",
                    [](GameData& r) {
                        // For this booster the checks read the label and the flag, not the gold it
                        // earns.
                        r.DoubleRiching = true;
                        r.TimeDoubleRich = 3;
                    },
                    [] { return Shown(UIController::Instance()->Boosters().DoubleRichTime()); },
                    [] {
                        return !DataManager::Instance()->GD.DoubleRiching &&
                               !Shown(UIController::Instance()->Boosters().DoubleRichTime());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the other way the time can change: an activation must add to the running time and not
// replace it.
TEST(FastGenStack, AnActivationWhileRunningAddsItsSecondsToTheCountDown) {
    test_support::TempFolder folder;
    GameData record = SavedPlayer();
    record.TimeFastGen = 10;
    SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record);
    GameRun run(folder.Path(), kNow);
    run.Start();
    ASSERT_TRUE(run.FramesUntil([] {
        return GameplayController::HasInstance() && GameplayController::Instance()->Started();
    }));
    GameplayController& gameplay = *GameplayController::Instance();
    // Read from the game and not taken as the saved 10, because the countdown may already have
    // moved. From 10 the activation gives 50, from 9 it gives 49.
    const int before = gameplay.TimeFastGen();
    gameplay.StartFastGen(false);
    EXPECT_EQ(gameplay.TimeFastGen(), before + 40) << "the default table adds 40 s";
}

}  // namespace
}  // namespace game_test
