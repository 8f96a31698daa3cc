#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/game/garden/GardenFixture.h"

namespace {

using garden_test::GardenTest;

constexpr int kOutside = -1;  // a release point away from every slot

// One drag from slot `from` to slot `to` on a grid of eight open slots (0..7).
struct DropCase {
    std::string name;
    std::vector<int> before;  // levels on slots 0..3, -1 empty
    int from;
    int to;  // kOutside: through slot `via`, released away from the slots
    int via;
    std::vector<int> after;  // levels on slots 0..3
    bool potOnFrom = false;  // the dragged plant is a closed pot
    bool potOnTo = false;    // the plant on the target is a closed pot
};

class DropTableTest : public GardenTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropTableTest, DropDoesWhatTheTargetAllows) {
    const DropCase& drop = GetParam();
    OpenSlots(8);
    for (int id = 0; id < static_cast<int>(drop.before.size()); ++id) {
        if (drop.before[id] < 0) continue;
        const bool pot = (id == drop.from && drop.potOnFrom) || (id == drop.to && drop.potOnTo);
        Put(id, drop.before[id], pot ? PlantShowUpType::Shop : PlantShowUpType::Straight);
    }
    PlantController* dragged = PlantOn(drop.from);
    ASSERT_NE(dragged, nullptr);

    if (drop.to == kOutside) {
        const eng::Vec2 beyond = SlotCanvas(drop.via) + eng::Vec2{0.0f, -600.0f};
        DragTo(SlotCanvas(drop.from), SlotCanvas(drop.via));
        MoveTo(SlotCanvas(drop.via), beyond, 0.2);
        Release(beyond);
        Seconds(0.5);
    } else {
        Drag(SlotCanvas(drop.from), SlotCanvas(drop.to));
    }

    std::vector<int> grid = Grid();
    grid.resize(drop.after.size());
    EXPECT_EQ(grid, drop.after);
    EXPECT_FALSE(dragged->beginDrag);
    EXPECT_EQ(Gpc().currentGridPlantDrag, nullptr);
    for (int id = 0; id < 8; ++id) {
        PlantController* plant = PlantOn(id);
        if (!plant) continue;
        EXPECT_EQ(plant->GridPlantParent, &Slot(id)) << "slot " << id;
        EXPECT_EQ(plant->node()->Parent(), Slot(id).PlantHolder) << "slot " << id;
        EXPECT_EQ(plant->node()->localPosition, eng::Vec2{}) << "slot " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropTableTest,
    testing::Values(
        DropCase{"MergeSameLevel", {2, 2, -1, 5}, 0, 1, 0, {-1, 3, -1, 5}},
        DropCase{"SwapDifferentLevels", {2, 5, -1, -1}, 0, 1, 0, {5, 2, -1, -1}},
        DropCase{"MoveToEmptySlot", {2, -1, -1, -1}, 0, 2, 0, {-1, -1, 2, -1}},
        DropCase{"OwnSlotSnapsBack", {2, 2, -1, -1}, 0, 0, 0, {2, 2, -1, -1}},
        DropCase{"LockedSlotSnapsBack", {2, -1, -1, -1}, 0, 8, 0, {2, -1, -1, -1}},
        DropCase{"TopLevelsSwapInsteadOfMerging", {169, 4, -1, 169}, 0, 3, 0, {169, 4, -1, 169}},
        DropCase{"PotOnSameLevelPlantSwaps", {3, -1, 3, -1}, 0, 2, 0, {3, -1, 3, -1}, true},
        DropCase{"PlantOnSameLevelPotSwaps", {3, -1, 3, -1}, 0, 2, 0, {3, -1, 3, -1}, false, true},
        DropCase{"ReleaseOutsideDropsOnLastEnteredSlot",
                 {2, -1, -1, 7},
                 0,
                 kOutside,
                 3,
                 {7, -1, -1, 2}}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// Where the levels alone cannot tell a swap from a snap-back, the plants themselves can.
TEST_F(GardenTest, EqualTopLevelsAndPotsChangePlacesOnASwap) {
    OpenSlots(8);
    PlantController* first = Put(0, 169);
    PlantController* second = Put(3, 169);
    Drag(SlotCanvas(0), SlotCanvas(3));
    EXPECT_EQ(PlantOn(0), second);
    EXPECT_EQ(PlantOn(3), first);
    EXPECT_EQ(first->Level, 169);
    EXPECT_EQ(Dm().HighestPlantLevel(), 0) << "no merge happened";

    PlantController* pot = Put(5, 3, PlantShowUpType::Shop);
    PlantController* open = Put(6, 3);
    Drag(SlotCanvas(5), SlotCanvas(6));
    EXPECT_EQ(PlantOn(5), open);
    EXPECT_EQ(PlantOn(6), pot);
}

// Carried over another slot, a plant's level label would run into that plant's: it is
// hidden while the plant moves and back once it has landed.
TEST_F(GardenTest, ADraggedPlantHidesItsLevelLabelUntilItLands) {
    OpenSlots(8);
    PlantController* carried = Put(0, 4);
    Put(1, 7);
    DragTo(SlotCanvas(0), SlotCanvas(1));
    EXPECT_FALSE(carried->TxtLevel->node()->ActiveSelf());
    Release(SlotCanvas(1));
    Seconds(0.5);
    EXPECT_TRUE(carried->TxtLevel->node()->ActiveSelf());
}

TEST_F(GardenTest, DropOnTheTrashCanDiscardsThePlantForNothing) {
    OpenSlots(8);
    Put(1, 4);
    const double gold = Dm().Gold();
    const eng::Vec2 trash = CanvasOf(TrashCan::Instance()->node()->WorldPosition());
    DragTo(SlotCanvas(1), trash);
    EXPECT_TRUE(TrashCan::Instance()->Shown()) << "shown once the drag lasted 0.2 s";
    EXPECT_TRUE(Gpc().TrashColling);
    Release(trash);
    EXPECT_EQ(PlantOn(1), nullptr);
    EXPECT_EQ(Grid()[1], -1);
    EXPECT_EQ(Dm().Gold(), gold);
    Seconds(1.0);
    EXPECT_FALSE(TrashCan::Instance()->Shown()) << "hidden after its closing clip";
}

// The new-record path: the first merge to a level raises the record (announced and saved) and
// opens the reward; from level 3 on it also makes a golden pot due.
TEST_F(GardenTest, MergeToANewRecordLevel) {
    struct Case {
        int level;    // of the two merged plants
        int highest;  // record before
        bool newRecord;
        bool goldenDue;
    };
    const Case cases[] = {
        {0, 0, true, false}, {1, 1, true, false}, {2, 2, true, true}, {2, 5, false, false}};
    OpenSlots(8);
    int announced = 0;
    Dm().OnHighestPlantLevelChange.Add([&] { ++announced; });
    for (const Case& merge : cases) {
        SCOPED_TRACE("merging two plants of level " + std::to_string(merge.level) + " at record " +
                     std::to_string(merge.highest));
        Dm().GD.HighestPlantLevel = merge.highest;
        Dm().GD.GoldenPlantBorn = false;
        Dm().GD.AutoPlantBornCount = 3;
        announced = 0;
        Put(0, merge.level);
        Put(1, merge.level);
        Drag(SlotCanvas(0), SlotCanvas(1));
        EXPECT_EQ(Grid()[1], merge.level + 1);
        EXPECT_EQ(Dm().HighestPlantLevel(), merge.newRecord ? merge.level + 1 : merge.highest);
        EXPECT_EQ(announced, merge.newRecord ? 1 : 0);
        EXPECT_EQ(Dm().GD.GoldenPlantBorn, merge.goldenDue);
        EXPECT_EQ(Dm().GD.AutoPlantBornCount, merge.goldenDue ? 0 : 3);
        PlantOn(1)->ThrowToTrash(false);
    }
}

}  // namespace
