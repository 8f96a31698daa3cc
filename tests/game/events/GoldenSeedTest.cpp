/*
 * Plays the golden seed event in the gameplay scene: bubbles appear, give seeds by tap or booster,
 * and the seeds fill milestones that pay a reward on a claim. The tests reach the bubble widget
 * and the panel through the HUD event button and compare their state with the saved record.
 * Waiting is done by stepping frames until a condition holds, under a time limit. The hint and the
 * claim both stop game time, so a test has to answer them before anything else moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/EventController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/events/GoldenSeedEventController.h"
#include "game/ui/events/GoldenSeedEventPanel.h"
#include "game/ui/events/HudEventButton.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/StoreService.h"
#include "platform/SimulatedStore.h"
#include "tests/game/ui/SettlementFixture.h"

namespace {

using E = EventActivatedType;

// The gameplay scene with the golden seed event running for a player past stage index 4 who
// has seen the first-bubble hint.
class GoldenSeed : public settlement_test::SettlementTest {
  protected:
    // The record is filled in before Check(), which then finds a running event with a day left and
    // keeps it instead of starting another. With the hint already seen, no bubble stops game time.
    GoldenSeed() {
        GameData& record = Dm().GD;
        record.CurrentStage = 20;
        record.GoldenSeedTut = true;
        record.EventActivatedType = E::GoldenSeed;
        record.EventActivaedTimestamp = DataManager::NowTimestamp() + 86400.0;
        EventController::Instance()->Check();
        Step();
    }

    static HudEventButton& EventButton() {
        return *Ui().BtnEvent->node()->GetComponent<HudEventButton>();
    }
    static GoldenSeedEventController& Widget() { return *EventButton().seedWidget; }
    static GoldenSeedEventPanel& Panel() { return *EventButton().seedPanel; }
    static GameData& Record() { return Dm().GD; }

    // Runs frames until `done` holds, for at most `seconds`; false when it never did.
    template <typename Done>
    bool RunUntil(Done done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame. At 60 frames a second, a limit of 7 seconds is 420
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) Step();
        return done();
    }
    bool WaitForBubble() {
        // One second more than the longest wait of 30 seconds between bubbles.
        return RunUntil([] { return Widget().BubbleMoving(); }, 31.0);
    }
    // The seeds of the bubbles in flight have landed.
    void LetSeedsLand() { Seconds(3.0); }
};

TEST_F(GoldenSeed, BubblesComeBetweenTenAndThirtyGameSecondsAfterTheLastOneWent) {
    for (int bubble = 0; bubble < 12; ++bubble) {
        double waited = 0.0;
        while (!Widget().BubbleMoving()) {
            Step();
            waited += game_test::kFrameSeconds;
            ASSERT_LT(waited, 30.0) << "bubble " << bubble;
        }
        // Two frames of slack, about 0.03 s: the fixture, for one, has already run a frame of the
        // first wait.
        EXPECT_GE(waited, 10.0 - 2 * game_test::kFrameSeconds) << "bubble " << bubble;
        // Untapped, it drifts off the top after six game seconds.
        double travel = 0.0;
        while (Widget().BubbleMoving()) {
            Step();
            travel += game_test::kFrameSeconds;
        }
        EXPECT_NEAR(travel, 6.0, 0.1);
    }
    EXPECT_EQ(Record().Seed, 0) << "nothing collected without a tap";
}

TEST_F(GoldenSeed, ABubbleGivesOneSeedOrTwoWithTheBoosterWhichAlsoCollectsIt) {
    struct Case {
        const char* name;
        double boosterSeconds;
        bool pack;
        bool tap;
        int seeds;
    };
    const Case cases[] = {
        {"tapped", 0.0, false, true, 1},
        {"five-minute booster", 300.0, false, false, 2},
        {"bought pack", 0.0, true, false, 2},
    };
    Record().SeedMilestones = {50, 60};  // no milestone claim gets in the way
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().Seed = 0;
        // With 0 seconds the booster ends right now, so the tapped row has none and the pack row
        // shows the pack working alone. The 300 seconds outlast the longest wait and flight, 31 +
        // 7 seconds.
        Record().SeedTimestamp = DataManager::NowTimestamp() + c.boosterSeconds;
        Record().BoughtGoldenSeedPack = c.pack;
        ASSERT_TRUE(WaitForBubble());
        if (c.tap) Widget().OnClickBubble();
        // An untapped flight takes six seconds, so seven are enough for every row.
        ASSERT_TRUE(RunUntil([] { return !Widget().BubbleMoving(); }, 7.0));
        LetSeedsLand();
        EXPECT_EQ(Record().Seed, c.seeds);
    }
}

TEST_F(GoldenSeed, TheFirstBubbleEverPausesOnTheHintUntilTapped) {
    // Undoes the fixture's setting, so that the next bubble counts as the first one ever.
    Record().GoldenSeedTut = false;
    ASSERT_TRUE(WaitForBubble());
    ASSERT_TRUE(RunUntil([] { return Widget().HintShowing(); }, 7.0));
    EXPECT_EQ(TimeScale(), 0.0);
    EXPECT_TRUE(Widget().handTut->ActiveInHierarchy());
    // Frames run on while the time scale is 0, so the bubble must not drift off the top meanwhile.
    Seconds(5.0);
    EXPECT_TRUE(Widget().BubbleMoving()) << "the bubble waits for the tap";

    Widget().OnClickBubble();
    EXPECT_TRUE(Record().GoldenSeedTut);
    EXPECT_EQ(TimeScale(), 1.0);
    EXPECT_FALSE(Widget().handTut->ActiveInHierarchy());
    ASSERT_TRUE(WaitForBubble());
    // Longer than a whole six-second flight, so the hint had its chance at every point of the
    // path.
    Seconds(6.5);
    EXPECT_FALSE(Widget().HintShowing()) << "cleared for good";
}

TEST_F(GoldenSeed, EachMilestonePaysOnceOnItsClaimAndAQuitBeforeItKeepsTheReward) {
    const int need = Dm().SeedNeed();
    const int nextNeedAtLeast = need + 1;
    Record().SeedCycleRewardType = SeedCycleRewardType::gem;
    // Quantities are indexed by the reward type's value; entry 1 belongs to gem.
    Record().SeedCycleRewardQty[1] = 4;
    // Enough for two milestones at once.
    Dm().SetSeed(need + nextNeedAtLeast + 20);
    // Taken before the check, so that a payment made ahead of the claim would show up in the
    // difference.
    const int gems = Dm().Gem();
    Widget().CheckProgressReward();
    ASSERT_TRUE(RunUntil([] { return Widget().ClaimShowing(); }, 3.0));
    EXPECT_EQ(TimeScale(), 0.0);
    // The milestone moves on only with the claim. A quit at this point therefore leaves the record
    // with the reward still to be paid.
    EXPECT_EQ(Record().CurrentSeedMilestone, 0) << "nothing passed before the claim";

    // Two claims in the same frame, as from a quick double tap; the second must pay nothing and
    // pass no milestone.
    Widget().OnClaim();
    Widget().OnClaim();
    Step();
    EXPECT_EQ(Dm().Gem(), gems + 4) << "paid once";
    EXPECT_EQ(Record().CurrentSeedMilestone, 1);
    EXPECT_FALSE(Widget().ClaimShowing());

    ASSERT_TRUE(RunUntil([] { return Widget().ClaimShowing(); }, 3.0)) << "the second milestone";
    // Kind and quantity are read while the claim is showing, so the payment is compared with this
    // milestone's reward whatever the claim does to these fields.
    const int paidKind = static_cast<int>(Record().SeedCycleRewardType);
    const int paidQty = Record().SeedCycleRewardQty[paidKind];
    const int plantsBefore = Record().DronePlantBought;
    const int gemsBefore = Dm().Gem();
    Widget().OnClaim();
    Seconds(2.0);
    // Kind 0 is paid as bought drone plants, any other kind as gems.
    if (paidKind == 0)
        EXPECT_EQ(Record().DronePlantBought, plantsBefore + paidQty);
    else
        EXPECT_EQ(Dm().Gem(), gemsBefore + paidQty);
    // The index wraps at the end of the cycle: with two milestones it is back at 0, with five it
    // is 2.
    EXPECT_EQ(Record().CurrentSeedMilestone, 2 % static_cast<int>(Record().SeedMilestones.size()));
    EXPECT_EQ(TimeScale(), 1.0);
}

TEST_F(GoldenSeed, TheBoosterCostsThreeGemsOrAWatchedVideoAndThePackLastsTheEvent) {
    Panel().OnOpen();
    Dm().SetGem(2);
    // Emptied so that the message looked for below can only come from this purchase.
    log.Clear();
    Panel().OnBuyGem();
    EXPECT_EQ(Dm().Gem(), 2);
    EXPECT_FALSE(Dm().SeedTimestampStill());
    EXPECT_TRUE(log.Contains("Not enough gems: the gem offer opens"));
    Panel().OnOpen();

    Dm().SetGem(5);
    Panel().OnBuyGem();
    // 5 gems minus the price of 3.
    EXPECT_EQ(Dm().Gem(), 2);
    EXPECT_NEAR(Record().SeedTimestamp - DataManager::NowTimestamp(), 300.0, 1.0);

    // Ends the booster just bought with gems; otherwise the video checks would see that one still
    // running.
    Record().SeedTimestamp = 0.0;
    Panel().OnBuyWatch();
    EndVideo(false);
    EXPECT_FALSE(Dm().SeedTimestampStill()) << "a video closed early grants nothing";
    Panel().OnBuyWatch();
    EndVideo(true);
    EXPECT_TRUE(Dm().SeedTimestampStill());

    // The whole-event pack through the store's sheet.
    IAPBtn* pack = Panel().btnIAP->GetComponent<IAPBtn>();
    pack->OnPress();
    // The sheet must be offering this product before Confirm(), which accepts whatever the sheet
    // shows.
    ASSERT_EQ(StoreService::Instance()->Store()->SheetProductId(),
              "com.orvonix.sproutwar.goldenseed");
    Step();
    StoreService::Instance()->Store()->Confirm();
    Seconds(1.0);
    EXPECT_TRUE(Record().BoughtGoldenSeedPack);
    EXPECT_FALSE(Panel().btnIAP->ActiveInHierarchy());

    // A new event takes the pack away but leaves the five minutes and the hint as they were.
    const double fiveMinutesEnd = Record().SeedTimestamp;
    // Puts the end one second into the past, so the scheduler starts the next event during the
    // following frames.
    Record().EventActivaedTimestamp = DataManager::NowTimestamp() - 1.0;
    Seconds(1.5);
    EXPECT_FALSE(Record().BoughtGoldenSeedPack);
    // Exact equality: the change of event must not touch the booster's end at all.
    EXPECT_EQ(Record().SeedTimestamp, fiveMinutesEnd);
    EXPECT_TRUE(Record().GoldenSeedTut);
    EXPECT_FALSE(Panel().IsOpen) << "the panel closes with its event";
}

TEST_F(GoldenSeed, ThePanelShowsTheProgressTheRewardAndTheTimeLeft) {
    Dm().SetSeed(1);
    Record().SeedCycleRewardType = SeedCycleRewardType::gem;
    Record().SeedCycleRewardQty[1] = 6;
    const int need = Dm().SeedNeed();
    // 3 h and 125 s is 03:02:05. About a second later the text still begins with 03:02:, and only
    // that part is compared because the seconds depend on the frames.
    Record().EventActivaedTimestamp = DataManager::NowTimestamp() + 3 * 3600.0 + 125.0;
    Panel().OnOpen();
    Seconds(1.0);
    EXPECT_EQ(Panel().txtProgress->text, "1/" + std::to_string(need));
    EXPECT_EQ(Panel().txtSeedLeft->text,
              "Collect " + std::to_string(need - 1) + " more to get the reward");
    EXPECT_EQ(Panel().txtRewardQty->text, "x6");
    EXPECT_EQ(Panel().rewardIcon->recipe, "gem");
    EXPECT_EQ(Panel().txtTimeLeft->text.substr(0, 6), "03:02:");
    EXPECT_TRUE(Panel().a->ActiveInHierarchy()) << "the built-in document's variant";
    EXPECT_FALSE(Panel().b->ActiveInHierarchy());
}

}  // namespace
