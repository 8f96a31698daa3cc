/*
 * Covers the first-run tutorial from start-up to its last step. Start-up is tried with no record,
 * a finished one and a contradictory one. The later tests play as a new player, pressing through
 * the pointer input, so that the overlay's layers decide what a press reaches. The steps run in a
 * fixed order, HardTut1 to HardTut6, and each action in the long test relies on the garden left by
 * the one before.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/ui/ScaleButton.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace {

using tutorial_test::TutorialTest;

struct Returning {
    const char* name;
    // Empty for a new player: nothing is saved before the game starts.
    std::optional<GameData> record;
    const char* step;  // the step on screen after start-up
};

// Test names show the case, not its bytes.
void PrintTo(const Returning& each, std::ostream* out) {
    *out << each.name;
}

GameData PastFirstRun() {
    GameData record;
    record.DoneHardTut = true;
    return record;
}

// Contradictory flags: a booster tutorial done, the first run not.
GameData AngryDoneOnly() {
    // DoneHardTut keeps its default here; only the booster flag is set.
    GameData record;
    record.DoneAngryTut = true;
    return record;
}

class StartUp : public TutorialTest, public testing::WithParamInterface<Returning> {};

TEST_P(StartUp, ANewPlayerSeesStepOneAndNoBattleOthersPlayAtOnce) {
    Start(GetParam().record);
    // The expected step doubles as the case's kind: "HardTut1" gives true, "" gives false.
    const bool newPlayer = GetParam().step[0] != '\0';
    EXPECT_EQ(Step(), GetParam().step);
    EXPECT_EQ(Tc().ContentShowing(), newPlayer);
    EXPECT_EQ(Gpc().Started(), !newPlayer) << "the battle waits for the tutorial's end";
    // In the contradictory case the saved record never set this flag, so start-up itself must have
    // done it.
    EXPECT_EQ(Dm().GD.DoneHardTut, !newPlayer);
    EXPECT_EQ(Ui().BtnSetting->interactable(), !newPlayer);
}

INSTANTIATE_TEST_SUITE_P(Players, StartUp,
                         testing::Values(Returning{"new", std::nullopt, "HardTut1"},
                                         Returning{"returning", PastFirstRun(), ""},
                                         Returning{"contradictory", AngryDoneOnly(), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, TapsOutsideTheOpeningDoNothing) {
    Start(std::nullopt);
    // Gives the path of whatever would take a press at the node's position, or an empty string if
    // nothing would.
    auto hitAt = [this](const eng::Node* node) {
        eng::Behaviour* hit = run_->engine->Input().HitTest(*run_->engine, node->WorldPosition());
        return hit ? hit->node()->Path() : std::string();
    };
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(hitAt(Ui().BtnSetting->node()).rfind("Tutorial/TutContent/ImgShadow/", 0), 0u)
        << "the dim layer takes presses beside the opening";
    EXPECT_EQ(hitAt(QuickBuy()), "Tutorial/TutContent/TutHolder/BtnTut");
    Tap(Ui().BtnSetting->node());
    Tap(SlotNode(2));
    Tap(eng::Vec2{-5.0f, -9.0f});
    Seconds(0.5);
    EXPECT_EQ(Step(), "HardTut1");
    EXPECT_FALSE(Ui().HavePanelOpen());
    EXPECT_EQ(Dm().Gold(), 400.0);
    Tap(QuickBuy());
    EXPECT_EQ(Step(), "HardTut2");
    EXPECT_NE(PlantOn(0), nullptr) << "a tap in the opening buys the plant";
}

// Bursts of taps on every tap step: each step takes one, the rest land on the real controls,
// and the run ends with the battle going and the HUD usable.
TEST_F(TutorialTest, FastTapsThroughTheFirstRunNeverLeaveTheOverlayStuck) {
    Start(std::nullopt);
    // Six taps in one frame: the first two steps take one each and buy the plants in slots 0 and
    // 1.
    Tap(QuickBuy(), 6);
    EXPECT_EQ(Step(), "HardTut3");
    ASSERT_NE(PlantOn(0), nullptr);
    ASSERT_NE(PlantOn(1), nullptr);
    EXPECT_EQ(PlantOn(2), nullptr) << "the later taps bought nothing";

    Drag(0, 1);
    EXPECT_EQ(Step(), "HardTut4");
    Seconds(0.5);  // the panel has popped in
    const double gold = Dm().Gold();
    Tap(Ui().ClaimUnlockPlantPanel->BtnClaim, 6);
    Seconds(3.0);  // the coins have flown
    EXPECT_EQ(Step(), "HardTut5");
    EXPECT_FALSE(Ui().HavePanelOpen());
    EXPECT_EQ(Dm().Gold(), gold + Ui().ClaimUnlockPlantPanel->Gold) << "claimed once";

    // The drag from slot 0 ended on slot 1, so the plant to move is there now.
    Drag(1, 3);
    EXPECT_EQ(Step(), "HardTut6");
    Tap(QuickBuy(), 6);
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(Tc().ContentShowing());
    EXPECT_TRUE(Dm().GD.DoneHardTut);
    EXPECT_TRUE(Gpc().Started());
    Seconds(0.5);
    EXPECT_TRUE(Ui().BtnSetting->interactable());
    EXPECT_EQ(eng::Engine::Current().Time().timeScale, 1.0);
}

}  // namespace
