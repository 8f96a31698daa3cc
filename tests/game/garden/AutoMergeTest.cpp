/*
 * Checks merges that happen without a drag onto a partner, the automatic loop and the double tap,
 * and how both the loop and a pause of the app affect a drag. Each test opens eight slots, places
 * plants by level and reads the grid back as levels, with -1 for an empty slot. The waits matter:
 * they are chosen to look at the grid between two moves of the loop or while one is in flight.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/garden/GardenFixture.h"

namespace {

using garden_test::GardenTest;

// Works on a copy and keeps slots 0 to 3. A shorter grid would be padded with 0, which means a
// level 0 plant and not an empty slot.
std::vector<int> FirstFour(std::vector<int> grid) {
    grid.resize(4);
    return grid;
}

TEST_F(GardenTest, AutoMergeLoopOnFourSeedlingsEndsWithOneLevelTwoPlant) {
    OpenSlots(8);
    for (int id = 0; id < 4; ++id) Put(id, 0);
    Gpc().MergeAuto();
    // Two flags that differ only in case: MergingAuto stays set for the whole loop, mergingAuto
    // only while a single move is in flight.
    EXPECT_TRUE(Gpc().MergingAuto);
    EXPECT_TRUE(Gpc().mergingAuto) << "the first move is in flight";

    Seconds(0.35);
    EXPECT_EQ(FirstFour(Grid()), (std::vector<int>{1, -1, 0, 0})) << "1 went into 0";
    EXPECT_FALSE(Gpc().mergingAuto);
    Seconds(0.5);
    EXPECT_EQ(FirstFour(Grid()), (std::vector<int>{1, -1, 1, -1})) << "3 went into 2";
    Seconds(0.5);
    EXPECT_EQ(FirstFour(Grid()), (std::vector<int>{2, -1, -1, -1})) << "2 went into 0";
    Seconds(0.5);
    EXPECT_FALSE(Gpc().MergingAuto) << "no pair left";
    // Three merges in all: 0+0 gives 1 twice, then 1+1 gives 2.
    EXPECT_EQ(Dm().HighestPlantLevel(), 2);
}

TEST_F(GardenTest, DragsWaitForAnAutomaticMergeMove) {
    OpenSlots(8);
    Put(0, 1);
    Put(1, 1);
    Put(4, 3);
    Gpc().MergeAuto();
    // The press and 12 moves take about 0.22 s, less than the merge move of slots 0 and 1, so the
    // drag begins while that is in flight.
    DragTo(SlotCanvas(4), SlotCanvas(5), 0.2);
    EXPECT_FALSE(PlantOn(4)->beginDrag) << "refused while the move is in flight";
    Release(SlotCanvas(5));
    Seconds(0.5);
    EXPECT_EQ(FirstFour(Grid()), (std::vector<int>{2, -1, -1, -1}));
    EXPECT_EQ(Grid()[4], 3);
}

TEST_F(GardenTest, DoubleTapMergesWithTheFirstPartnerInGridOrder) {
    OpenSlots(8);
    Put(2, 4);
    Put(5, 4);
    Put(6, 4);
    Seconds(1.0);
    Tap(SlotCanvas(6));
    // Long enough that this tap does not pair up with the next one as a double tap.
    Seconds(0.5);
    EXPECT_EQ(Grid()[6], 4) << "one tap does nothing";
    Tap(SlotCanvas(6));
    Tap(SlotCanvas(6));
    Seconds(0.5);
    std::vector<int> grid = Grid();
    EXPECT_EQ(grid[2], -1) << "the first partner moved";
    EXPECT_EQ(grid[5], 4);
    EXPECT_EQ(grid[6], 5) << "the result lands on the tapped plant's slot";

    Put(0, 9);
    Tap(SlotCanvas(0));
    Tap(SlotCanvas(0));
    Seconds(0.5);
    EXPECT_EQ(Grid()[0], 9) << "no partner: nothing";
}

TEST_F(GardenTest, PausingMidDragDropsThePlantOnTheLastEnteredSlot) {
    OpenSlots(8);
    PlantController* plant = Put(0, 2);
    DragTo(SlotCanvas(0), SlotCanvas(5));
    ASSERT_TRUE(plant->beginDrag);
    EXPECT_EQ(Grid()[0], 2) << "a dragged plant still counts for its slot";

    engine_->NotifyPause(true);
    EXPECT_FALSE(plant->beginDrag);
    EXPECT_EQ(PlantOn(5), plant);
    EXPECT_EQ(Grid()[0], -1);
    EXPECT_EQ(Grid()[5], 2);

    // The release that follows the return belongs to a drag already over.
    engine_->NotifyPause(false);
    // Let go over the trash can, where a drag still alive would discard the plant.
    Release(CanvasOf(TrashCan::Instance()->node()->WorldPosition()));
    Seconds(0.5);
    EXPECT_EQ(PlantOn(5), plant);
    EXPECT_EQ(plant->node()->localPosition, eng::Vec2{});
}

}  // namespace
