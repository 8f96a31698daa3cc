/*
 * Sends gold and gems through the HUD's income calls and the record's setters, then steps frames
 * and compares counter texts, flying icons and stored amounts. Income that flies leaves the
 * counter waiting for its icons, while spending must show without a single frame passing. The
 * helpers read everything from the live canvas, so a test first triggers a change and then steps
 * until the icons have landed or a fixed time is over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/battle/SpawnableItem.h"
#include "game/config/Constants.h"
#include "game/core/ToolHelper.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/TextGold.h"
#include "tests/game/ui/HudFixture.h"

using namespace sproutwar;

namespace {

class HudCountersTest : public hud_test::HudTest {
  protected:
    // Flying icons now on the HUD.
    int Flying() const {
        // Icons that are switched off stay out of the count, so a hidden node left under the
        // canvas doesn't keep UntilLanded waiting.
        int count = 0;
        Ui().Canvas->Visit([&count](eng::Node& node) {
            if (node.ActiveInHierarchy() && node.GetComponent<SpawnableItem>()) ++count;
        });
        return count;
    }
    static std::string GoldText() { return Ui().GoldCounter().Label()->text; }
    static std::string GemText() { return Ui().GemCounter().Label()->text; }
    // Runs frames until no icon flies (at most `limit` seconds) and the frame after the last
    // arrival, in which the counter takes the stored value; false when some still fly.
    bool UntilLanded(double limit = 10.0) {
        // One Step is 1/60 s, so the default limit of 10 s gives at most 600 frames. When nothing
        // flies at the call, the loop is skipped and only the final Step runs.
        for (int frame = 0; frame < static_cast<int>(limit * 60.0) && Flying() > 0; ++frame) Step();
        Step();
        return Flying() == 0;
    }
};

TEST_F(HudCountersTest, StartShowsTheRecordsAmounts) {
    EXPECT_EQ(GoldText(), ToolHelper::FormatDouble(Dm().Gold()));
    EXPECT_EQ(GemText(), Constants::FormatNum(Dm().Gem()));
    EXPECT_EQ(Ui().HudDump()["gold"], GoldText());
}

TEST_F(HudCountersTest, IncomeFliesFiveOrSixCoinsAndEndsExactlyAtTheStoredGold) {
    Dm().SetGold(1000.0);
    // Setting the gold is itself a change, so the label gets more than its two seconds to settle
    // before its text is taken as the reference.
    Seconds(2.5);
    const std::string before = GoldText();
    Ui().AddGold(1234567.891, {0.0f, 3.0f}, true, false, {});
    EXPECT_EQ(GoldText(), before) << "the counter waits for its coins";
    Seconds(0.2);
    EXPECT_GE(Flying(), 5);
    EXPECT_LE(Flying(), 6);
    ASSERT_TRUE(UntilLanded());
    EXPECT_DOUBLE_EQ(Ui().GoldCounter().Shown(), Dm().Gold());
    // 1000 + 1234567.891 = 1235567.891, formatted from the exact sum so that rounding gathered
    // while counting up would show.
    EXPECT_EQ(GoldText(), ToolHelper::FormatDouble(1235567.891));
}

TEST_F(HudCountersTest, SpendingUpdatesTheCounterAtOnceWithoutCoins) {
    Dm().SetGold(5000.0);
    Seconds(3.0);
    Dm().SetGold(1200.0);
    // No Step has run since SetGold, so the new text has to come from the call itself and not from
    // a later frame.
    EXPECT_EQ(GoldText(), ToolHelper::FormatDouble(1200.0));
    EXPECT_DOUBLE_EQ(Ui().GoldCounter().Shown(), 1200.0);
    Step();
    EXPECT_EQ(Flying(), 0);
}

TEST_F(HudCountersTest, GemsCountInWholeStepsAndEndExact) {
    const int start = Dm().Gem();
    Ui().AddGem(17, {0.0f, 3.0f}, true);
    ASSERT_TRUE(UntilLanded());
    EXPECT_EQ(Ui().GemCounter().Shown(), start + 17);
    EXPECT_EQ(GemText(), Constants::FormatNum(start + 17));
}

TEST_F(HudCountersTest, CoinsStillArriveWhileAPanelPausesTheGame) {
    eng::Node* node = Ui().PopupLayer->CreateChild("Reward");
    auto* panel = node->AddComponent<PanelUIController>();
    panel->OnOpen();
    // With the time scale at 0, icons moved by scaled time would never arrive and UntilLanded
    // would run into its limit.
    ASSERT_DOUBLE_EQ(TimeScale(), 0.0);
    Ui().AddGold(500.0, {0.0f, 0.0f}, true, false, {});
    ASSERT_TRUE(UntilLanded());
    EXPECT_EQ(GoldText(), ToolHelper::FormatDouble(Dm().Gold()));
}

TEST_F(HudCountersTest, TheLabelSettlesTwoSecondsAfterAChangeEvenWithoutArrivals) {
    Dm().SetGold(100.0);
    Seconds(2.5);
    // Announcing coins before the amount changes makes the counter wait for arrivals that the loop
    // below prevents.
    Ui().GoldCounter().ExpectCoinsFrom({0.0f, 0.0f}, false);
    Dm().SetGold(900.0);
    // Every coin is lost on the way (as when its node goes with a closing layer).
    for (int frame = 0; frame < 126; ++frame) {
        Ui().Canvas->Visit([](eng::Node& node) {
            if (node.GetComponent<SpawnableItem>()) node.SetActive(false);
        });
        Step();
    }
    EXPECT_EQ(GoldText(), ToolHelper::FormatDouble(900.0));
}

TEST_F(HudCountersTest, FloatingLabelShowsTheEarningHalvedWhileDoubleGoldRuns) {
    Dm().GD.DoubleRiching = true;
    Ui().AddGold(200.0, {0.0f, 0.0f}, true, true, {1.0f, 2.0f});
    TextGold* label = nullptr;
    Ui().Canvas->Visit([&label](eng::Node& node) {
        if (auto* text = node.GetComponent<TextGold>(); text && node.ActiveInHierarchy())
            label = text;
    });
    ASSERT_NE(label, nullptr);
    // The 200 passed in already includes the doubling, so the label splits it into 100 times 2.
    EXPECT_EQ(label->TxtGold->text, "+100 x2");
    Seconds(2.1);
    EXPECT_FALSE(label->node()->ActiveInHierarchy()) << "the label goes after 2 s";
}

}  // namespace

namespace {

// Every coin's last drawn place is the gold icon itself, and every gem's the gem icon.
TEST_F(HudCountersTest, EveryFlyingIconEndsOnItsCounter) {
    struct Flight {
        std::function<void()> start;
        eng::Node* counter;
    };
    const Flight flights[] = {
        {[] {
             Ui().AddGold(5000.0, {2.0f, -3.0f}, true, false, {});
         },
         Ui().GoldCounter().Icon()},
        {[] {
             Ui().AddGem(40, {-2.0f, -5.0f}, true);
         },
         Ui().GemCounter().Icon()},
    };
    for (const Flight& flight : flights) {
        flight.start();
        // Each frame overwrites an icon's entry while it is active, so the last place before it
        // vanished remains. The node pointers serve only as keys and aren't followed after the
        // loop, so it doesn't matter if landed icons are freed.
        std::map<eng::Node*, eng::Vec2> lastSeen;
        for (int frame = 0; frame < 600; ++frame) {
            Ui().Canvas->Visit([&](eng::Node& node) {
                if (node.ActiveInHierarchy() && node.GetComponent<SpawnableItem>())
                    lastSeen[&node] = node.WorldPosition();
            });
            Step();
        }
        ASSERT_GE(lastSeen.size(), 5u);
        for (const auto& [item, at] : lastSeen)
            EXPECT_LT(eng::Vec2::Distance(at, flight.counter->WorldPosition()), 1e-4f);
    }
}

}  // namespace
