/*
 * Checks how plants arrive in the garden's grid: timed drops, pots that open or expire, and the
 * restore of a saved grid. Most tests open all twelve slots first. The drop tests then start the
 * spawn routine with StartDrops and let frames run, either through NextDrop, which stops at the
 * next landing, or through Seconds, which stops just before or after a due time. Saved state is
 * set and read through the game data in Dm().GD, so levels and counters must be in place before
 * the routine or StartGameplay runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "game/garden/GardenTutorial.h"
#include "tests/game/garden/GardenFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using garden_test::GardenTest;

// The slot holding a plant, -1 when the grid is empty.
int FirstPlantSlot() {
    // Scans upwards, so the lowest occupied slot wins. Callers that look for a new drop need a
    // grid that was empty before it.
    for (int id = 0; id < GameplayController::kGridSlotCount; ++id)
        if (GameplayController::Instance()->GridPlants[id]->CurrentPlant()) return id;
    return -1;
}

// Counts the garden's asks for the discard tutorial; shows none.
struct CountingTutorial : GardenTutorial {
    // Raised by CheckTrashTut alone; the other overrides do nothing or report that no tutorial is
    // showing, so this is the one visible trace of the garden's calls.
    int trashChecks = 0;
    bool ContentShowing() const override { return false; }
    bool TrashTutShowing() const override { return false; }
    std::string CurrentTutId() const override { return ""; }
    const PlantController* CurrentTrashTutPlant() const override { return nullptr; }
    void HardTut3Done() override {}
    void HardTut5Done() override {}
    void TrashTutDone() override {}
    void DisableTrashTut() override {}
    void CancelShowHandTrashTut() override {}
    void CheckTrashTut() override { ++trashChecks; }
    void ShowMergeHint() override {}
    void CheckQuickBuyTut() override {}
};

class AutoDropTest : public GardenTest {
  protected:
    // Hands the running routine's handle over together with a fresh routine, so the wait begins
    // again from zero. A test that changes the drop interval calls this once more to have the new
    // interval apply at once.
    void StartDrops() { Gpc().RestartRoutine(Gpc().CSpawnPlantAuto, Gpc().ISpawnPlantAuto()); }
    // Runs until the next drop lands and returns the new plant, taken off the grid again.
    PlantShowUpType NextDrop(PlantController** kept = nullptr) {
        // 20 s at 60 frames a second is 1200 steps. That leaves room for the normal 15 s interval,
        // and a routine that has stopped fails the test instead of hanging it.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            Step();
            const int slot = FirstPlantSlot();
            if (slot < 0) continue;
            PlantController* plant = PlantOn(slot);
            // The type is read while the plant still stands on the grid, before it is thrown away.
            const PlantShowUpType type = plant->typePlant;
            // A caller that passes kept receives the plant and it stays in its slot. The next call
            // would then find that same plant on its first step, so it has to be removed first.
            if (kept)
                *kept = plant;
            else
                plant->ThrowToTrash(false);
            return type;
        }
        ADD_FAILURE() << "no drop within 20 s";
        return PlantShowUpType::Straight;
    }
};

TEST_F(AutoDropTest, GoldenPotIsTheFifthDropAfterARecordAndThenEvery120SecondsOfWaiting) {
    OpenSlots(12);
    // Drops are counted from record level 6 on, so a lower level would leave AutoPlantBornCount at
    // 0 and the fifth drop would never be reached.
    Dm().GD.HighestPlantLevel = 6;
    Dm().GD.GoldenPlantBorn = true;  // as a new record above 2 leaves it
    Dm().GD.AutoPlantBornCount = 0;
    StartDrops();
    std::vector<int> golden;
    for (int drop = 1; drop <= 13; ++drop)
        if (NextDrop() == PlantShowUpType::Gold) golden.push_back(drop);
    // After the golden pot at drop 5 the timer needs 120 s, which is 120 / 15 = 8 more drops, so
    // the next one is 5 + 8 = 13.
    EXPECT_EQ(golden, (std::vector<int>{5, 13}));
    EXPECT_EQ(Dm().GD.AutoPlantBornCount, 13);
    // The thirteenth drop has used up the 120 s, and the timer stands at one 15 s interval again.
    EXPECT_FLOAT_EQ(Dm().GD.GoldenPlantTime, 15.0f);
}

TEST_F(AutoDropTest, DropsComeEveryFifteenSecondsOrEveryOneAndAHalfUnderFastGeneration) {
    OpenSlots(12);
    StartDrops();
    // Stops 0.1 s short of the 15 s interval, so a drop that came early would already be on the
    // grid.
    Seconds(14.9);
    EXPECT_EQ(FirstPlantSlot(), -1);
    EXPECT_EQ(NextDrop(), PlantShowUpType::Auto);
    Gpc().StartFastGen(false);
    // Without this restart the cycle begun under the 15 s interval would still be running, and the
    // 1.5 s wait could not be measured from here.
    StartDrops();
    Seconds(1.45);
    EXPECT_EQ(FirstPlantSlot(), -1) << "the restarted cycle waits 1.5 s";
    NextDrop();
    EXPECT_EQ(Dm().GD.AutoPlantBornCount, 0) << "counted only from record level 6";
}

TEST_F(AutoDropTest, ADropOnAFullGridIsLost) {
    OpenSlots(12);
    for (int id = 0; id < 12; ++id) Put(id, 1);
    CountingTutorial tutorial;
    auto life = std::make_shared<int>(0);
    ServiceRegistry::Current().Provide<GardenTutorial>(&tutorial, life);
    StartDrops();
    // The drop due at 15 s finds all twelve slots taken; the extra 0.2 s makes sure that moment
    // has passed.
    Seconds(15.2);
    EXPECT_EQ(tutorial.trashChecks, 1) << "the lost drop asks for the discard tutorial";
    PlantOn(11)->ThrowToTrash(false);
    // Time is now 15.2 + 14.5 = 29.7 s. Slot 11 has been free since 15.2 s, so a drop held back
    // for later would have landed by now; the next regular one is due at 30 s.
    Seconds(14.5);
    EXPECT_EQ(PlantOn(11), nullptr) << "the lost drop does not come later";
    Seconds(0.5);
    ASSERT_NE(PlantOn(11), nullptr) << "the next cycle's drop";
    EXPECT_EQ(PlantOn(11)->typePlant, PlantShowUpType::Auto);
}

TEST_F(AutoDropTest, PotsOpenByTapOrOnTheirOwn) {
    OpenSlots(12);
    struct Case {
        std::string name;
        bool autoMerge;
        bool tap;
        double openAfter;  // seconds until the plant is active
    };
    // The first number is the wait before the pot opens and the added 1.0 is the time until the
    // plant is active. The loop looks 0.1 s before and 0.1 s after the sum: for the first case
    // still a pot at 5.9 s, open at 6.1 s.
    const Case cases[] = {{"auto open after 5 s", false, false, 5.0 + 1.0},
                          {"auto open after 0.5 s under auto-merge", true, false, 0.5 + 1.0},
                          {"tap opens at once", false, true, 0.05 + 1.0}};
    for (const Case& pot : cases) {
        SCOPED_TRACE(pot.name);
        Dm().GD.AutoMergeing = pot.autoMerge;
        PlantController* plant = Put(3, 2, PlantShowUpType::Auto);
        EXPECT_TRUE(plant->IsPot);
        EXPECT_EQ(Grid()[3], 2) << "a pot is saved with its level";
        if (pot.tap) Tap(SlotCanvas(3));
        Seconds(pot.openAfter - 0.1);
        EXPECT_TRUE(plant->IsPot);
        Seconds(0.2);
        EXPECT_FALSE(plant->IsPot);
        EXPECT_TRUE(plant->SkePlant->node()->ActiveSelf());
        // Frees slot 3, which the next case fills again.
        plant->ThrowToTrash(false);
    }
    Dm().GD.AutoMergeing = false;
}

TEST_F(AutoDropTest, AGoldenPotNobodyClaimsIsGoneAfterSevenSeconds) {
    OpenSlots(12);
    PlantController* pot = Put(4, 6, PlantShowUpType::Gold);
    // Put was given level 6, yet a golden pot carries -1, the same value the saved grid uses for
    // an empty slot.
    EXPECT_EQ(pot->Level, -1);
    EXPECT_EQ(Grid()[4], -1) << "golden pots are saved as empty";
    Tap(SlotCanvas(4));
    // 6.8 s and then 0.3 s bracket the 7 s limit, and the tap before them does not extend it.
    Seconds(6.8);
    EXPECT_EQ(PlantOn(4), pot) << "a tap opens its panel, not the pot";
    Seconds(0.3);
    EXPECT_EQ(PlantOn(4), nullptr);
    EXPECT_TRUE(pot->ClickedOpenPot);
}

TEST_F(GardenTest, RestoreTreatsASavedLevelOutsideTheTableAsEmpty) {
    OpenSlots(12);
    // With this flag off the saved grid is ignored, as the next test shows, and the levels below
    // would not be looked at.
    Dm().GD.DoneHardTut = true;
    // Level 169 and level 0 survive the restore while 170 and 12000 become -1, so the accepted
    // range ends at 169. Both ends are in the list to catch a bound that is off by one.
    Dm().GD.GridPlant = {3, 170, -1, 169, 12000, -1, 0, -1, -1, -1, -1, 5};
    test_support::LogCapture log;
    bool completed = false;
    Gpc().StartGameplay([&] { completed = true; });
    // No frame is stepped after StartGameplay, so the callback has to have run before the call
    // returned.
    EXPECT_TRUE(completed);
    EXPECT_EQ(Grid(), (std::vector<int>{3, -1, -1, 169, -1, -1, 0, -1, -1, -1, -1, 5}));
    EXPECT_TRUE(log.Contains("Saved grid slot 1 holds plant level 170"));
    EXPECT_TRUE(log.Contains("Saved grid slot 4 holds plant level 12000"));
    EXPECT_FALSE(PlantOn(0)->IsPot) << "restored plants come back open";
}

TEST_F(GardenTest, BeforeTheHardTutorialTheGridStartsEmpty) {
    Dm().GD.DoneHardTut = false;
    // Both levels are valid ones, so the empty grid below comes from the tutorial flag and not
    // from the range check.
    Dm().GD.GridPlant = {3, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Gpc().StartGameplay(nullptr);
    EXPECT_EQ(FirstPlantSlot(), -1);
}

}  // namespace
