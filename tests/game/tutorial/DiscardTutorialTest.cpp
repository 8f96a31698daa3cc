/*
 * Plays the tutorial step that appears when a drop finds the garden full. Each test starts the
 * game from a saved garden, waits past the automatic drop, then reads the current step and which
 * plants can be touched. The parameterised cases settle when the step may show. The two single
 * tests follow its two ways out, discarding the chosen plant or opening a panel, and only the
 * first marks it done.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/garden/PlantShowUpType.h"
#include "game/garden/TrashCan.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SettingPanel.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

using tutorial_test::GardenRecord;
using tutorial_test::TutorialTest;

class DiscardTutorialTest : public TutorialTest {
  protected:
    // A full garden of five plants, then the drop that finds no free slot.
    void FillAndDrop(const std::vector<int>& levels, bool goldenFirst = false) {
        Start(GardenRecord(levels));
        // The record carries levels only, so gold is set on the live plant, and before the drop
        // that triggers the check.
        if (goldenFirst) PlantOn(0)->typePlant = PlantShowUpType::Gold;
        // Half a second beyond the drop period, so the drop has come before anything is read.
        Seconds(GameplayController::kAutoDropSeconds + 0.5);
    }
    static int TouchablePlants() {
        int count = 0;
        // Empty slots count as not touchable, so the sum also falls when a plant is discarded.
        for (int slot = 0; slot < GameplayController::kGridSlotCount; ++slot)
            count += PlantOn(slot) && PlantOn(slot)->CanTouch ? 1 : 0;
        return count;
    }
};

struct FullGarden {
    const char* name;
    std::vector<int> levels;
    bool golden;
    const char* step;
};

// Test names show the case, not its bytes.
void PrintTo(const FullGarden& each, std::ostream* out) {
    *out << each.name;
}

class FullGardens : public DiscardTutorialTest, public testing::WithParamInterface<FullGarden> {};

TEST_P(FullGardens, TheDiscardStepShowsOnlyWhenNothingCanMergeAndNoPlantIsGolden) {
    FillAndDrop(GetParam().levels, GetParam().golden);
    // An empty id means that no step is showing.
    EXPECT_EQ(Step(), GetParam().step);
    EXPECT_FALSE(Dm().GD.DoneTrashTut);
}

INSTANTIATE_TEST_SUITE_P(
    Gardens, FullGardens,
    testing::Values(FullGarden{"all_different", {4, 2, 6, 3, 5}, false, "TrashTut"},
                    FullGarden{"two_share_a_level", {4, 2, 6, 2, 5}, false, ""},
                    FullGarden{"one_golden", {4, 2, 6, 3, 5}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscardTutorialTest, OnlyTheLowestPlantMovesAndTheTrashTakesIt) {
    FillAndDrop({4, 2, 6, 3, 5});
    ASSERT_EQ(Step(), "TrashTut");
    EXPECT_EQ(Tc().CurrentTrashTutPlant(), PlantOn(1)) << "the lowest level is chosen";
    EXPECT_EQ(TouchablePlants(), 1);
    EXPECT_FALSE(Ui().BtnSetting->interactable());

    Drag(0, 2);
    EXPECT_EQ(PlantOn(0)->Level, 4) << "another plant does not move";
    Drag(SlotNode(1)->WorldPosition(), TrashCan::Instance()->node()->WorldPosition());
    EXPECT_EQ(PlantOn(1), nullptr);
    EXPECT_TRUE(Dm().GD.DoneTrashTut);
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(Tc().ContentShowing());
    // Five plants less the discarded one: the lock on the others has been lifted.
    EXPECT_EQ(TouchablePlants(), 4);
    Seconds(0.5);
    EXPECT_TRUE(Ui().BtnSetting->interactable());
}

TEST_F(DiscardTutorialTest, APanelOpeningRemovesTheStepWithoutMarkingItDone) {
    FillAndDrop({4, 2, 6, 3, 5});
    ASSERT_EQ(Step(), "TrashTut");
    Ui().SettingPanel->OnOpen();
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(Tc().ContentShowing());
    EXPECT_FALSE(Tc().TrashTutShowing());
    EXPECT_FALSE(Dm().GD.DoneTrashTut) << "it can come again";
    EXPECT_EQ(TouchablePlants(), 5);
    Ui().SettingPanel->OnClose();
    // Nothing was discarded, so the garden is still full and the next drop is lost too.
    Seconds(GameplayController::kAutoDropSeconds + 0.5);
    EXPECT_EQ(Step(), "TrashTut") << "the next lost drop shows it again";
}

}  // namespace
