/*
 * Drives bare panels through opening, closing, covering and reopening, and checks which one ends
 * up on screen, whether the game clock stands still and what is brought back. A test builds its
 * panels with NewPanel, calls OnOpen and OnClose itself, and lets Seconds run the way out, because
 * a closed panel stops counting as open at once while its node hides only later. The panels share
 * one popup layer and one record of what is open, so the order of calls is what is being tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/OpacityGroup.h"
#include "game/battle/EnemyController.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/SettingPanel.h"
#include "tests/game/ui/HudFixture.h"

using namespace sproutwar;

namespace {

// Adds nothing to the base class, so the tests see the shared protocol alone. OpenPanelNames
// reports this class name, not the name of the node.
class TestPanel : public PanelUIController {};

class PanelProtocolTest : public hud_test::HudTest {
  protected:
    // A closed panel on the popup layer, animated by the "panel" clips as a real one is.
    TestPanel& NewPanel(const std::string& name, bool animated = true) {
        eng::Node* node = Ui().PopupLayer->CreateChild(name);
        // The animator gives a panel its timed way out: with it OnClose returns kPopdownSeconds,
        // without it 0, and the panel hides at once.
        if (animated) node->AddComponent<eng::StateAnimator>("panel");
        auto* panel = node->AddComponent<TestPanel>();
        node->SetActive(false);
        return *panel;
    }
    // Asks for the whole chain of parents, so a panel also counts as hidden when the popup layer
    // above it is off.
    static bool Shown(const PanelUIController& panel) { return panel.node()->ActiveInHierarchy(); }
};

TEST_F(PanelProtocolTest, OpeningPausesTheGameAndClosingHidesAfterThePopdown) {
    TestPanel& shop = NewPanel("Shop");
    shop.OnOpen();
    EXPECT_TRUE(shop.IsOpen);
    EXPECT_TRUE(Shown(shop));
    EXPECT_TRUE(Ui().HavePanelOpen());
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    EXPECT_EQ(Ui().OpenPanelNames(), std::vector<std::string>{"TestPanel"});

    EXPECT_FLOAT_EQ(shop.OnClose(false), PanelUIController::kPopdownSeconds);
    EXPECT_FALSE(Ui().HavePanelOpen());
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    // 0.2 s falls within the popdown and 0.2 + 0.15 = 0.35 s falls after it, so the two checks
    // bracket the moment of hiding.
    Seconds(0.2);
    EXPECT_TRUE(Shown(shop)) << "the popdown still plays";
    Seconds(0.15);
    EXPECT_FALSE(Shown(shop));
    EXPECT_FALSE(Ui().PopupLayer->ActiveSelf());
}

TEST_F(PanelProtocolTest, ClosingWithTheArgumentKeepsTheGamePaused) {
    TestPanel& shop = NewPanel("Shop");
    shop.OnOpen();
    shop.OnClose(true);
    // Long enough to outlast the popdown, so the pause is checked after the hiding as well, not
    // just at the call.
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
}

TEST_F(PanelProtocolTest, PanelOpenedOverAnotherBringsItBackWhenClosed) {
    TestPanel& shop = NewPanel("Shop");
    TestPanel& reward = NewPanel("Reward");
    shop.OnOpen();
    reward.OnOpen();
    EXPECT_FALSE(shop.IsOpen);
    EXPECT_TRUE(reward.IsOpen);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0) << "the game stays paused while the second one shows";
    Seconds(0.5);
    EXPECT_FALSE(Shown(shop));
    // The covered panel is still remembered after it has hidden, and closing the second one below
    // brings it back.
    EXPECT_EQ(Ui().Panels().Last(), &shop);

    reward.OnClose();
    Seconds(0.5);
    EXPECT_FALSE(Shown(reward));
    EXPECT_TRUE(shop.IsOpen);
    EXPECT_TRUE(Shown(shop));
    EXPECT_TRUE(Ui().PopupLayer->ActiveSelf());
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);

    // Shop is now on screen through a return, so closing it must end the chain; if it brought
    // itself back, the game would never run again.
    shop.OnClose();
    Seconds(0.5);
    EXPECT_FALSE(Shown(shop)) << "the first panel is not brought back by itself";
    EXPECT_FALSE(Shown(reward));
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
}

// A panel that hands over to the next one as it closes: the next one opens alone, so the first
// one's end of popdown must not open it again, neither over itself nor after the player shut it.
TEST_F(PanelProtocolTest, APanelOpenedDuringAnothersPopdownIsNotOpenedAgain) {
    TestPanel& login = NewPanel("Login");
    TestPanel& offer = NewPanel("Offer");
    login.OnOpen();
    login.OnClose();
    // Login is already closed here and only playing its popdown, so Offer does not cover it and
    // has nothing to return to.
    offer.OnOpen();
    // After 0.1 s Login's popdown is still running, so its end falls in the 0.5 s below, when
    // Offer has been closed too.
    Seconds(0.1);
    offer.OnClose();
    Seconds(0.5);
    EXPECT_FALSE(offer.IsOpen) << "the player closed it during the first one's popdown";
    EXPECT_FALSE(Shown(offer));
    EXPECT_FALSE(Ui().HavePanelOpen());
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
}

// A panel opened over one that itself covers a first: the middle one's hiding must not bring
// the first back over the newest; the newest, closed, returns to the first.
TEST_F(PanelProtocolTest, APanelCoveringTwoReturnsToTheFirstOnlyWhenItCloses) {
    TestPanel& settings = NewPanel("Settings");
    TestPanel& code = NewPanel("Code");
    TestPanel& box = NewPanel("Box");
    settings.OnOpen();
    code.OnOpen();
    // No time passes between the three openings, so Settings and Code both finish hiding while Box
    // is already open.
    box.OnOpen();
    Seconds(0.5);
    EXPECT_TRUE(box.IsOpen);
    EXPECT_FALSE(settings.IsOpen) << "the middle panel's hiding brought nothing back";
    box.OnClose();
    Seconds(0.5);
    EXPECT_TRUE(settings.IsOpen);
    EXPECT_FALSE(code.IsOpen);
}

TEST_F(PanelProtocolTest, SettlementAndRatingPanelsAreNeverBroughtBack) {
    // These are the same TestPanel class as the Shop that does come back above, so it is the
    // node's name that rules out the return.
    for (const char* name : {"Win Level", "Lose Level", "Rating"}) {
        SCOPED_TRACE(name);
        TestPanel& first = NewPanel(name);
        TestPanel& second = NewPanel("Chest");
        first.OnOpen();
        second.OnOpen();
        Seconds(0.5);
        second.OnClose();
        Seconds(0.5);
        EXPECT_FALSE(first.IsOpen);
        EXPECT_FALSE(Shown(first));
        EXPECT_FALSE(Ui().HavePanelOpen());
        EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    }
}

TEST_F(PanelProtocolTest, TheWayOutDependsOnThePanel) {
    // The state follows from the node's name, with "Panel Popdown" for a name that has no state of
    // its own. The strings are compared exactly, including the small p in "FastGem popdown".
    EXPECT_EQ(NewPanel("Starter Boost").PopdownState(), "StarterBoost Popdown");
    EXPECT_EQ(NewPanel("Value Gems Remove Ads").PopdownState(), "FastGem popdown");
    EXPECT_EQ(NewPanel("Shop").PopdownState(), "Panel Popdown");

    TestPanel& skeletal = NewPanel("Brain Spin");
    eng::Node* look = skeletal.node()->CreateChild("Ske");
    // NewPanel gave this panel an animator as well, yet once Ske is set the skeleton takes
    // precedence: OnClose returns its time and plays its "end" clip.
    skeletal.Ske = look->AddComponent<eng::SkeletonAnimation>("panel", "panel", eng::Vec2{1, 1});
    skeletal.OnOpen();
    EXPECT_FLOAT_EQ(skeletal.OnClose(false), PanelUIController::kSkeletonEndSeconds);
    EXPECT_EQ(skeletal.Ske->CurrentClip(), "end");

    TestPanel& plain = NewPanel("Plain", false);
    plain.OnOpen();
    EXPECT_FLOAT_EQ(plain.OnClose(false), 0.0f);
    EXPECT_FALSE(Shown(plain)) << "without a way out the panel hides at once";
}

TEST_F(PanelProtocolTest, ReopeningDuringThePopdownKeepsThePanelOnScreen) {
    TestPanel& shop = NewPanel("Shop");
    shop.OnOpen();
    shop.OnClose();
    Seconds(0.1);
    // Reopened 0.1 s into the popdown. The 0.5 s that follow pass the moment when the first close
    // would have hidden the node, so a hide left pending would show up here.
    shop.OnOpen();
    Seconds(0.5);
    EXPECT_TRUE(shop.IsOpen);
    EXPECT_TRUE(Shown(shop));
}

TEST_F(PanelProtocolTest, ClosingTheLastPanelSlowsTheZombiesAgainWhileSlowDownRuns) {
    Dm().GD.CurrentStage = 0;
    Battle().StartStage();
    Seconds(3.0);
    // Without enemies the loops below would check nothing and pass, so the test stops here if the
    // three seconds spawned none.
    ASSERT_FALSE(Battle().CurrentEnemySpawned.empty());
    TestPanel& shop = NewPanel("Shop");
    // Speeds are compared by index, which relies on the enemies keeping their places in the list
    // during the half second below.
    std::vector<float> walks;
    for (EnemyController* enemy : Battle().CurrentEnemySpawned)
        walks.push_back(enemy->WalkTimeScale());

    shop.OnOpen();
    shop.OnClose();
    Seconds(0.5);
    for (size_t i = 0; i < walks.size(); ++i)
        EXPECT_FLOAT_EQ(Battle().CurrentEnemySpawned[i]->WalkTimeScale(), walks[i])
            << "no slow-down time: walks as before";

    // The slow-down is written straight into the record rather than started by a booster, so the
    // test is about what opening and closing a panel do to it.
    Dm().GD.TimeSlowDown = 30;
    Dm().GD.SlowDowning = true;
    shop.OnOpen();
    for (EnemyController* enemy : Battle().CurrentEnemySpawned)
        EXPECT_EQ(enemy->SkeEnemy->look, "") << "panels strip the zombies' looks";
    // Opening cleared the looks, so closing has to put back both the half walking speed and the
    // "slow" look.
    shop.OnClose();
    Seconds(0.5);
    for (EnemyController* enemy : Battle().CurrentEnemySpawned) {
        EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 0.5f);
        EXPECT_EQ(enemy->SkeEnemy->look, "slow");
    }
}

TEST_F(PanelProtocolTest, PurchasesWithoutNetworkAreRefused) {
    TestPanel& shop = NewPanel("Shop");
    shop.OnOpen();
    shop.CheckInternetIAPButton();
    EXPECT_TRUE(shop.IsOpen) << "online: the purchase goes on";

    // Offline, the same call shows the notice and closes the panel, which is how the purchase is
    // stopped.
    reachability_.SetNetworkAvailable(false);
    shop.CheckInternetIAPButton();
    EXPECT_EQ(Notice(), PanelUIController::kNoInternetNotice);
    EXPECT_FALSE(shop.IsOpen);
}

TEST_F(PanelProtocolTest, VideoPanelsCountOneShowAtTheAdLimit) {
    TestPanel& video = NewPanel("Angry");
    video.IsVideoContainPanel = true;
    // The count moves only from the limit itself: limit - 1 stays as it is after an opening, while
    // limit becomes limit + 1.
    const int limit = Tables().AdsConfig.MaxAdsShow;
    Dm().GD.AdsShowCount = limit - 1;
    video.OnOpen();
    EXPECT_EQ(Dm().GD.AdsShowCount, limit - 1);
    video.OnClose();
    Seconds(0.5);
    Dm().GD.AdsShowCount = limit;
    video.OnOpen();
    EXPECT_EQ(Dm().GD.AdsShowCount, limit + 1);
}

}  // namespace

namespace {

// The settings panel's board grows and fades in over the way in, and shrinks and fades out
// over the 0.3 s before it is hidden, on real time while the game stands still.
TEST_F(PanelProtocolTest, SettingsBoardPopsInAndOutWithScaleAndFade) {
    SettingPanel& panel = *Ui().SettingPanel;
    eng::Node& board = *panel.node()->Find("Board");
    auto* fade = board.GetComponent<eng::OpacityGroup>();
    ASSERT_NE(fade, nullptr);
    panel.OnOpen();
    ASSERT_EQ(TimeScale(), 0.0);
    // Early in the way in the alpha must lie strictly between 0 and 1, which shows that the board
    // is animated and not set in one step.
    Seconds(0.05);
    EXPECT_GT(board.localScale.x, 0.05f);
    EXPECT_LT(fade->alpha, 0.9f);
    EXPECT_GT(fade->alpha, 0.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(board.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);

    EXPECT_FLOAT_EQ(panel.OnClose(false), PanelUIController::kPopdownSeconds);
    // Half of the 0.3 s way out, so scale and alpha are both caught partway.
    Seconds(0.15);
    EXPECT_TRUE(panel.node()->ActiveSelf()) << "still on its way out";
    EXPECT_LT(board.localScale.x, 1.0f);
    EXPECT_GT(board.localScale.x, 0.2f);
    EXPECT_LT(fade->alpha, 1.0f);
    // 0.15 + 0.2 = 0.35 s, just past the way out. The alpha is only held under 0.05, so the fade
    // may end slightly short of zero.
    Seconds(0.2);
    EXPECT_FALSE(panel.node()->ActiveSelf());
    EXPECT_LT(fade->alpha, 0.05f);
}

}  // namespace
