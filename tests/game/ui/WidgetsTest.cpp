/*
 * Checks small UI helpers one at a time, without loading a game scene. The widget tests build
 * nodes by hand on the fixture's bare engine, wire up the child components and then call the
 * widget directly or step frames. Settings such as double gold and vibration go through the shared
 * DataManager, so they must be set before the call that reads them. The angle test is plain
 * arithmetic and needs no engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/Vibration.h"
#include "game/ui/Angle.h"
#include "game/ui/ClockProcess.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/TextGold.h"
#include "game/ui/TooltipController.h"
#include "tests/game/ui/UiTestFixture.h"

using namespace sproutwar;

namespace {

using ui_test::UiTest;

// The result is not brought into one range: straight right gives 270, but the diagonals on the
// right give -45 and -135. Code that compares headings must allow for both forms. The zero vector
// counts as straight up. In the last case the tangent is 2 / 3.4641 = 0.577, which is 30 degrees
// to the left of up.
TEST(Angle, HeadingIsCountedCounterClockwiseFromStraightUp) {
    struct Case {
        float x, y, degrees;
    };
    for (Case c : {Case{1, 0, 270}, Case{-1, 0, 90}, Case{0, 1, 0}, Case{0, 0, 0}, Case{0, -1, 180},
                   Case{-1, 1, 45}, Case{-1, -1, 135}, Case{1, -1, -135}, Case{1, 1, -45},
                   Case{-2, 2 * std::sqrt(3.0f), 30}}) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        Angle angle;
        EXPECT_NEAR(angle.CalculateAngle({c.x, c.y}), c.degrees, 1e-4);
        EXPECT_NEAR(angle.AngleDegrees(), c.degrees, 1e-4);
        EXPECT_NEAR(angle.AngleRadian(), c.degrees * 3.1415927f / 180.0f, 1e-6);
    }
}

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, CountdownShowsAtOnceTicksOnGameTimeAndRunsItsActionAtZero) {
    eng::Node& node = NewNode("Clock");
    auto* clock = node.AddComponent<ClockProcess>();
    clock->Prg = node.CreateChild("Ring")->AddComponent<eng::Image>();
    clock->Txt = node.CreateChild("Text")->AddComponent<eng::Text>();
    int calls = 0;
    clock->SetupData(4, [&] { ++calls; });
    EXPECT_EQ(clock->Txt->text, "4");
    // The ring shows the share of time left: full at the start, then 3 of 4 seconds, or 0.75,
    // after one second.
    EXPECT_FLOAT_EQ(clock->Prg->FillAmount(), 1.0f);

    Seconds(1.0);
    EXPECT_EQ(clock->Txt->text, "3");
    EXPECT_FLOAT_EQ(clock->Prg->FillAmount(), 0.75f);
    // Frames are still stepped at scale 0, but no game time passes, so five real seconds take
    // nothing off the count.
    engine->SetTimeScale(0.0);
    Seconds(5.0);
    EXPECT_EQ(clock->Txt->text, "3") << "a paused game stops the countdown";
    engine->SetTimeScale(1.0);

    clock->SetupData(2, [&] { calls += 10; });  // a new countdown replaces the old one
    // 117 frames, just short of the end: the text still reads 1 with 0.05 s left. The next 0.1 s
    // is 6 frames and passes zero. A total of exactly 10 also shows that the replaced countdown
    // never ran its action.
    Seconds(1.95);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clock->Txt->text, "1");
    Seconds(0.1);
    EXPECT_EQ(calls, 10);
    Seconds(5.0);
    EXPECT_EQ(calls, 10) << "the action runs once";

    // No frame is stepped before the check, so the action runs inside SetupData itself. Callers
    // must be ready for that.
    clock->SetupData(0, [&] { ++calls; });
    EXPECT_EQ(calls, 11) << "nothing left to count: the action runs at once";
}

TEST_F(WidgetsTest, FloatingGoldLabelFollowsIconCritAndDoubleGold) {
    eng::Node& node = NewNode("TextGold");
    auto* label = node.AddComponent<TextGold>();
    label->IconGold = node.CreateChild("Icon");
    label->TxtGold = node.CreateChild("Text")->AddComponent<eng::Text>();
    struct Case {
        bool showIcon, crit, doubleGold;
        std::string text;
        float height;
        eng::Color color;
    };
    const eng::Color income{225, 235, 76, 255}, crit{255, 135, 76, 255};
    // The icon decides which flags count. With it the label is an income: plus sign, height 0.6,
    // and " x2" when gold is doubled, while crit changes nothing. Without it the sign is minus,
    // the height 0.5, crit picks the colour and doubling is ignored.
    for (const Case& c : {Case{true, false, false, "+1.50 K", 0.6f, income},
                          Case{true, true, true, "+1.50 K x2", 0.6f, income},
                          Case{false, true, true, "-1.50 K", 0.5f, crit},
                          Case{false, false, false, "-1.50 K", 0.5f, eng::Color::White()}}) {
        SCOPED_TRACE(c.text);
        DataManager::Instance()->GD.DoubleRiching = c.doubleGold;
        label->SetText(1500, c.showIcon, c.crit);
        EXPECT_EQ(label->TxtGold->text, c.text);
        EXPECT_FLOAT_EQ(label->TxtGold->height, c.height);
        EXPECT_EQ(label->TxtGold->color, c.color);
        EXPECT_EQ(label->IconGold->ActiveSelf(), c.showIcon);
    }
}

TEST_F(WidgetsTest, VibrationHonoursThePlayersSwitch) {
    std::vector<int> buzzes;
    Vibration::SetMotor([&](int milliseconds) { buzzes.push_back(milliseconds); });
    EXPECT_TRUE(Vibration::Vibrate(20));
    DataManager::Instance()->GD.VIBOn = false;
    // With the switch off the motor is not called at all, so the list keeps only the 20 from
    // before.
    EXPECT_FALSE(Vibration::Vibrate(30));
    EXPECT_EQ(buzzes, std::vector<int>{20});

    Vibration::SetMotor(nullptr);  // a desktop: no motor, nothing happens
    DataManager::Instance()->GD.VIBOn = true;
    // The result follows the player's switch and not the motor: it is true even when there is none
    // to run.
    EXPECT_TRUE(Vibration::Vibrate(30));
}

TEST_F(WidgetsTest, ScaleButtonClicksSoundsAndGreysAsTheLockedControlsNeed) {
    eng::Node& node = NewNode("BtnShop");
    node.size = {2, 1};
    // ScaleButton is added before the Image and the Button exist, yet its greying and its clicks
    // must reach both.
    auto* scale = node.AddComponent<ScaleButton>();
    auto* image = node.AddComponent<eng::Image>();
    image->color = {10, 200, 30, 255};
    auto* button = node.AddComponent<eng::Button>();
    int clicks = 0, refusals = 0;
    button->onClick.push_back([&] { ++clicks; });
    scale->DisableAction = [&] { ++refusals; };
    const eng::PointerEvent tap;

    // The handlers are called directly, without input or frames, so the scale and the sound must
    // change within the call.
    scale->OnPointerDown(tap);
    EXPECT_EQ(node.localScale, (eng::Vec2{0.9f, 0.9f}));
    EXPECT_EQ(audio.LastEffect(0)->clip, "button");
    scale->OnPointerUp(tap);
    scale->OnPointerClick(tap);
    EXPECT_EQ(node.localScale, (eng::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(clicks, 1);

    // Locking turns the click away from onClick and over to DisableAction. Of the three events
    // below only the click counts as a refusal.
    scale->interactable(false);
    EXPECT_EQ(image->color, ScaleButton::kGreyLook);
    int sounds = audio.EffectCount();
    scale->OnPointerDown(tap);
    scale->OnPointerUp(tap);
    scale->OnPointerClick(tap);
    EXPECT_EQ(audio.EffectCount(), sounds) << "a locked button makes no click";
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1);

    scale->interactable(true);
    EXPECT_EQ(image->color, (eng::Color{10, 200, 30, 255}));
    // SetDisable changes the look and the flag only, unlike interactable(false): the click below
    // still reaches onClick. Both ways back must restore the image's own colour, not plain white.
    scale->SetDisable();
    EXPECT_TRUE(scale->Disable);
    EXPECT_EQ(image->color, ScaleButton::kGreyLook);
    scale->OnPointerClick(tap);
    EXPECT_EQ(clicks, 2) << "the disabled look keeps the button working";
    scale->SetEnable();
    EXPECT_EQ(image->color, (eng::Color{10, 200, 30, 255}));
}

TEST_F(WidgetsTest, TooltipOpensOnATapAndTheNextPressAnywhereClosesIt) {
    eng::Node& node = NewNode("Tooltip");
    node.size = {1, 1};
    auto* tooltip = node.AddComponent<TooltipController>();
    tooltip->content = node.CreateChild("Content");
    tooltip->Close();
    // Press and release each get their own frame, so the tooltip sees a complete tap.
    auto press = [&](eng::Vec2 canvas) {
        engine->Input().PushDown(canvas);
        engine->Step(ui_test::kFrameSeconds);
        engine->Input().PushUp(canvas);
        engine->Step(ui_test::kFrameSeconds);
    };
    const eng::Vec2 onTooltip{540, 960}, elsewhere{100, 100};

    press(onTooltip);
    EXPECT_TRUE(tooltip->isOpen);
    EXPECT_TRUE(tooltip->content->ActiveSelf());
    press(elsewhere);
    EXPECT_FALSE(tooltip->isOpen);
    // The second tap presses and releases on the tooltip itself. Its press closes it, and the rest
    // of the same tap must not open it again.
    press(onTooltip);
    press(onTooltip);
    EXPECT_FALSE(tooltip->isOpen) << "a press on the open tooltip closes it, not reopens it";

    // Hiding the node while the tooltip is open must close it, so that it does not come back open
    // when the node is shown again.
    press(onTooltip);
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_FALSE(tooltip->isOpen);
    EXPECT_FALSE(tooltip->content->ActiveSelf());
}

}  // namespace
