/*
 * Tests the decision about a drop separately from its effect. ForDrop() and ForDiscard() return a
 * move whose kind can be read while the grid is still untouched, and Apply() then carries it out.
 * The table runs one drop per row through both halves; a separate test covers the discard, which
 * no drop on a slot produces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/garden/GardenMove.h"
#include "tests/game/garden/GardenFixture.h"

using namespace sproutwar;

namespace {

using garden_test::GardenTest;

constexpr int kNoSlot = -1;

// The move a drop of the plant on slot `from` onto `to` is, on a grid of eight open slots.
struct MoveCase {
    std::string name;
    std::vector<int> before;  // levels on slots 0..3, -1 empty
    int from;
    int to;  // kNoSlot: dropped over no slot; 9 is locked
    GardenMove::Kind kind;
    // Only the dragged plant can be a pot here. A pot never merges, so on a plant of its own level
    // it swaps.
    bool potOnFrom = false;
};

class GardenMoveTest : public GardenTest, public testing::WithParamInterface<MoveCase> {};

// Deciding reads the grid only; the decision then does what it says.
TEST_P(GardenMoveTest, DecidesFirstAndChangesNothingUntilApplied) {
    const MoveCase& move = GetParam();
    OpenSlots(8);
    for (int id = 0; id < static_cast<int>(move.before.size()); ++id) {
        if (move.before[id] < 0) continue;
        const bool pot = id == move.from && move.potOnFrom;
        Put(id, move.before[id], pot ? PlantShowUpType::Shop : PlantShowUpType::Straight);
    }
    PlantController* plant = PlantOn(move.from);
    ASSERT_NE(plant, nullptr);
    // Grid() rebuilds the levels from the slots on each call, so comparing two results shows
    // whether ForDrop() moved anything.
    const std::vector<int> before = Grid();

    // A drop over no slot is passed as a null target and must come back as SnapBack.
    const GardenMove decided =
        GardenMove::ForDrop(*plant, move.to == kNoSlot ? nullptr : &Slot(move.to));
    EXPECT_EQ(decided.kind(), move.kind);
    EXPECT_EQ(Grid(), before);

    decided.Apply();
    Seconds(0.5);
    switch (move.kind) {
        case GardenMove::Kind::SnapBack:
            EXPECT_EQ(PlantOn(move.from), plant);
            break;
        case GardenMove::Kind::Move:
        case GardenMove::Kind::Swap:
            // For a swap, finding the dragged plant itself on the target tells more than levels
            // could, since the pot row has level 2 on both slots.
            EXPECT_EQ(PlantOn(move.to), plant);
            break;
        case GardenMove::Kind::Merge:
            EXPECT_EQ(PlantOn(move.from), nullptr);
            // Two plants of level 2 leave one of level 3 on the target.
            EXPECT_EQ(Grid()[move.to], move.before[move.from] + 1);
            break;
        case GardenMove::Kind::Discard:
            FAIL() << "a drop on a slot never discards";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, GardenMoveTest,
    testing::Values(MoveCase{"EmptySlot", {2, -1, -1, -1}, 0, 1, GardenMove::Kind::Move},
                    MoveCase{"SameLevel", {2, 2, -1, -1}, 0, 1, GardenMove::Kind::Merge},
                    MoveCase{"OtherLevel", {2, 3, -1, -1}, 0, 1, GardenMove::Kind::Swap},
                    MoveCase{"OwnSlot", {2, -1, -1, -1}, 0, 0, GardenMove::Kind::SnapBack},
                    MoveCase{"LockedSlot", {2, -1, -1, -1}, 0, 9, GardenMove::Kind::SnapBack},
                    MoveCase{"NoSlot", {2, -1, -1, -1}, 0, kNoSlot, GardenMove::Kind::SnapBack},
                    MoveCase{
                        "PotOntoItsLevel", {2, 2, -1, -1}, 0, 1, GardenMove::Kind::Swap, true}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// A plain TEST_F on the parameterized fixture: it runs once and has no parameter, so GetParam()
// must not be called here.
TEST_F(GardenMoveTest, DiscardEmptiesTheSlot) {
    OpenSlots(8);
    PlantController* plant = Put(0, 4);
    const GardenMove discard = GardenMove::ForDiscard(*plant);
    EXPECT_EQ(discard.kind(), GardenMove::Kind::Discard);
    EXPECT_EQ(PlantOn(0), plant);
    discard.Apply();
    // No frame runs after Apply(): a discard frees the slot at once.
    EXPECT_EQ(PlantOn(0), nullptr);
}

}  // namespace
