/*
 * Drives the event scheduler through the whole gameplay scene and checks which event runs, when it
 * ends and what happens to the player's progress. The tests write the saved record or move the
 * wall clock, call Check() or run frames, then read the outcome from the record, the HUD button
 * and the panels. An event is stored as a type plus an end time, so changing either the clock or
 * that end time makes time pass. Frames must run after a clock change before the scheduler reacts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/EventController.h"
#include "game/events/EventSchedule.h"
#include "game/ui/ScaleButton.h"
#include "tests/game/ui/SettlementFixture.h"

namespace {

using E = EventActivatedType;
using event_schedule::kEventSeconds;

// The gameplay scene with the HUD, the event button and the scheduler, on a manual wall
// clock that moves with the frames.
class EventScheduler : public settlement_test::SettlementTest {
  protected:
    static EventController& Ec() { return *EventController::Instance(); }
    static GameData& Record() { return Dm().GD; }
    static double Now() { return DataManager::NowTimestamp(); }
    eng::Node& Button() { return *Ui().BtnEvent->node(); }
    std::string Countdown() {
        return Button().Find("TxtTimeLeft")->GetComponent<eng::Text>()->text;
    }

    // A player past the opening stage with an event running and some of its progress.
    void RunEventWithProgress() {
        // Progress is written only after the event has started, because a start resets these same
        // fields.
        Record().CurrentStage = 20;
        Ec().Check();
        Step();
        // ASSERT inside a helper returns from the helper only; the calling test carries on after a
        // failure here.
        ASSERT_NE(Ec().Running(), E::None);
        Record().Seed = 5;
        Record().KeyNew = 2;
        Record().Brain = 3;
        Record().SeedCycleCount = 2;
    }
    void ExpectProgressReset() {
        EXPECT_EQ(Record().Seed, 0);
        EXPECT_EQ(Record().KeyNew, 0);
        EXPECT_EQ(Record().Brain, 0);
        EXPECT_EQ(Record().SeedCycleCount, 0);
        EXPECT_FALSE(Record().SeedMilestones.empty()) << "the first cycle is generated";
    }
    bool SeedPanelOpen() {
        PanelUIController* top = Ui().Panels().Topmost();
        return top && top->node()->Name() == "GoldenSeedEventPanel";
    }
    void SetClock(double gameTimestamp) {
        clock_.SetNow(plat::FromSecondsSince2000(gameTimestamp));
    }
};

TEST_F(EventScheduler, WinningIntoTheOpeningStageStartsAnEventShownWithItsCountdown) {
    Record().CurrentStage = 8;
    Ec().Check();
    EXPECT_EQ(Ec().Running(), E::None);
    EXPECT_FALSE(Button().ActiveInHierarchy());

    WinStage(8);
    ASSERT_EQ(Record().CurrentStage, 9);
    const E running = Ec().Running();
    // Either event may come first, so the later checks follow whichever one is running.
    ASSERT_TRUE(running == E::GoldenKey || running == E::GoldenSeed);
    EXPECT_NEAR(Record().EventActivaedTimestamp - Now(), kEventSeconds, 2.0);
    EXPECT_EQ(Record().EventShowSessionType, running) << "the win panel is open: it waits";
    Step();
    EXPECT_TRUE(Button().ActiveInHierarchy());
    // An event lasts two days; one frame after the start slightly less is left, which reads as 1d
    // 23h.
    EXPECT_EQ(Countdown(), "1d 23h");
    // The sprite list is indexed one below the enum value, so an event with value 1 uses entry 0.
    EXPECT_EQ(Button().Find("Icon")->GetComponent<eng::Image>()->recipe,
              Ec().eventSprite[static_cast<std::size_t>(running) - 1]);
}

TEST_F(EventScheduler, KeyAndSeedAlternateEveryTwoDaysWithTheProgressReset) {
    RunEventWithProgress();
    E previous = Ec().Running();
    for (int turn = 0; turn < 4; ++turn) {
        // Progress is refilled on each turn, otherwise the zeros checked after the switch would
        // prove nothing from the second turn on.
        Record().Seed = 5;
        Record().KeyNew = 2;
        // The clock jumps to five seconds before the end. Two seconds of frames leave about three,
        // and four more pass the end by about one.
        clock_.Advance(Ec().SecondsLeft() - 5.0);
        Seconds(2.0);
        EXPECT_EQ(Ec().Running(), previous) << "still running with seconds left";
        // rfind with position 0 is a starts-with test: only the minutes are fixed, the seconds may
        // vary.
        EXPECT_EQ(Countdown().rfind("0m ", 0), 0u) << Countdown();
        Seconds(4.0);
        const E next = Ec().Running();
        EXPECT_NE(next, previous);
        EXPECT_NE(next, E::BrainHunter) << "out of the default rotation";
        EXPECT_EQ(Record().Seed, 0);
        EXPECT_EQ(Record().KeyNew, 0);
        previous = next;
    }
}

TEST_F(EventScheduler, AReturnAfterTheEventEndedStartsTheNextWithinTheFirstSecond) {
    RunEventWithProgress();
    const E before = Ec().Running();
    // As the start-up finds it: three days after the event began.
    Record().EventActivaedTimestamp = Now() - 86400.0;
    Ec().Check();
    Seconds(1.0);
    EXPECT_NE(Ec().Running(), before);
    // The new end counts from now. Counted from the old end, a day ago, it would leave only one
    // day instead of two.
    EXPECT_NEAR(Record().EventActivaedTimestamp - Now(), kEventSeconds, 2.0);
    ExpectProgressReset();
}

TEST_F(EventScheduler, AClockMovedBackNeitherRestartsNorStretchesTheEvent) {
    RunEventWithProgress();
    const E running = Ec().Running();
    // A booster with 200 seconds left, to see that the step back does not stretch it either.
    Record().SeedTimestamp = Now() + 200.0;
    SetClock(Now() - 30 * 86400.0);
    Seconds(1.5);
    EXPECT_EQ(Ec().Running(), running);
    EXPECT_EQ(Record().Seed, 5) << "progress kept";
    // Left alone, the stored end would now be more than 30 days away; the time left is cut to at
    // most one full event.
    EXPECT_LE(Record().EventActivaedTimestamp - Now(), kEventSeconds);
    EXPECT_LE(Record().SeedTimestamp - Now(), event_schedule::kSeedBoosterSeconds);

    // A small step back inside the event leaves its end where it was.
    clock_.Advance(20 * 3600.0);
    Seconds(1.5);
    // At most 28 of the 48 hours are left here. An hour back makes that at most 29, still below a
    // full event, so there is nothing to cut and the end must stay exactly equal.
    const double later = Record().EventActivaedTimestamp;
    SetClock(Now() - 3600.0);
    Seconds(1.5);
    EXPECT_EQ(Record().EventActivaedTimestamp, later);
    EXPECT_EQ(Ec().Running(), running);
}

TEST_F(EventScheduler, AClockMovedForwardPastTheEndStartsTheNextEvent) {
    RunEventWithProgress();
    const E before = Ec().Running();
    SetClock(Now() + 10 * 86400.0);
    Seconds(1.5);
    EXPECT_NE(Ec().Running(), before);
    ExpectProgressReset();
}

TEST_F(EventScheduler, ANewEventOpensItsPanelAtOnceOnlyWithNoPopupOpen) {
    Record().CurrentStage = 20;
    Ec().Check();
    EXPECT_EQ(Record().EventShowSessionType, E::None) << "shown at once";
    // Every event's panel is a real one.
    EXPECT_TRUE(Ui().HavePanelOpen());
    // Check() also ends a running event when the stage is below the opening one.
    Record().CurrentStage = 5;
    Ec().Check();
    EXPECT_EQ(Ec().Running(), E::None) << "below the opening stage";
    EXPECT_FALSE(Button().ActiveInHierarchy());
    // The panel opened by the first Check() may still be on top; it is closed so that the last
    // check sees only what the click does.
    if (PanelUIController* top = Ui().Panels().Topmost()) top->OnClose();
    Seconds(1.0);
    Ec().OnClickBtn();
    EXPECT_FALSE(SeedPanelOpen());
}

}  // namespace
