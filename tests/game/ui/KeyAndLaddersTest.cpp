// The golden-key cards and the two endless ladders through their real panels: which cards
// are free, the one key among them, the rungs taken in order and once, and their restarts.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/prizes/EndlessLadders.h"
#include "game/prizes/KeyPrizeCards.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/events/EndlessSeedPanel.h"
#include "game/ui/events/GoldenKeyPrizePanel.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

// Reaches the panels through the UI controller and plays them by calling the handlers behind their
// buttons. Rewards of the ladders appear in the shared reward box, which a test has to claim
// before it goes on with the ladder.
class KeyAndLaddersTest : public settlement_test::SettlementTest {
  protected:
    static GoldenKeyPrizePanel& Cards() { return *Ui().Prizes.GoldenKeyPrize; }
    static EndlessHarvestPanel& Harvest() { return *Ui().Prizes.EndlessHarvest; }
    static EndlessSeedPanel& SeedLadder() { return *Ui().Prizes.EndlessSeed; }
    static RewardPanel& Box() { return *Ui().Rewards.Reward; }

    static bool FreeOffered(const WinPrizeItem& card) {
        return card.btnOpenNow->node()->ActiveSelf();
    }
    // A paid card must offer both ways at once, the video and the gems, so one button alone
    // doesn't count.
    static bool PaidOffered(const WinPrizeItem& card) {
        return card.btnWatch->node()->ActiveSelf() && card.btnGem->node()->ActiveSelf();
    }
    // Opens card `i` as its shown button would, and lets its face and the next buttons come.
    void OpenCard(int i) {
        WinPrizeItem& card = Cards().winPrizeItems[static_cast<size_t>(i)];
        // A card that isn't free is bought with gems, so a test must give the record enough of
        // them before it opens paid cards.
        if (FreeOffered(card))
            card.OnOpenNow();
        else
            card.OnGem();
        // Waits for the panel's three delays in a row plus 0.2 s of margin, because the buttons of
        // the remaining cards are read right after this call.
        Seconds(GoldenKeyPrizePanel::kRevealSeconds + GoldenKeyPrizePanel::kLeaveButtonSeconds +
                GoldenKeyPrizePanel::kNextButtonsSeconds + 0.2);
    }
};

TEST_F(KeyAndLaddersTest, TheSecondCardIsFreeBeforeTheSixthStageOnly) {
    struct Case {
        int stage;
        bool secondPaid;
    };
    // Stages count from 0, so 5 is the sixth stage. At 3 and 4 the second card stays free, and at
    // 5 it shows its price.
    for (const Case& c : {Case{3, false}, Case{4, false}, Case{5, true}}) {
        Dm().GD.CurrentStage = c.stage;
        // Refilled in each round, since at stage 5 opening the second card takes gems.
        Dm().GD.Gem = 50;
        Cards().OnOpen();
        // Before the first pick all the cards are free; the price appears only on those still
        // closed after it.
        for (const WinPrizeItem& card : Cards().winPrizeItems) EXPECT_TRUE(FreeOffered(card));
        OpenCard(0);
        EXPECT_EQ(PaidOffered(Cards().winPrizeItems[1]), c.secondPaid) << "stage " << c.stage;
        EXPECT_EQ(FreeOffered(Cards().winPrizeItems[1]), !c.secondPaid) << "stage " << c.stage;
        OpenCard(1);
        EXPECT_TRUE(PaidOffered(Cards().winPrizeItems[2])) << "the third always costs";
        Cards().OnClose();
    }
}

TEST_F(KeyAndLaddersTest, ThreeCardsHoldExactlyOneKeyAndTheLeaveCaptionTurns) {
    // Stage 3 keeps the first two cards free, so the whole draw costs the gems of one card, as the
    // check on the gem count expects.
    Dm().GD.CurrentStage = 3;
    Dm().GD.Gem = 50;
    Dm().SetKeyNew(0);
    const double goldBefore = Gold();
    Cards().OnOpen();
    EXPECT_EQ(Cards().txtLostIt->text, "Lose it!");
    const double unit = Cards().coinReward();
    bool keySeen = false;
    for (int i = 0; i < key_prize_cards::kCards; ++i) {
        OpenCard(i);
        // Once true it stays true, because the key may be under any card and the caption must not
        // turn back when later cards hold something else.
        keySeen = keySeen ||
                  Cards().winPrizeItems[static_cast<size_t>(i)].winPrize.type == WinPrizeType::Key;
        EXPECT_EQ(Cards().txtLostIt->text, keySeen ? "Continue" : "Lose it!");
    }
    EXPECT_EQ(Dm().KeyNew(), 1);
    EXPECT_EQ(Cards().txtKeyNew->text, "1/2");
    // Whatever the order of the cards, the draw adds up to one key and one and a half units of
    // gold.
    EXPECT_DOUBLE_EQ(Gold(), goldBefore + unit * 1.5);
    EXPECT_EQ(Dm().GD.Gem, 50 - key_prize_cards::kCardGems);
    Cards().OnClose();
}

TEST_F(KeyAndLaddersTest, ACardOpenedJustBeforeClosingIsStillPaidOnce) {
    Dm().SetKeyNew(0);
    const double goldBefore = Gold();
    Cards().OnOpen();
    Cards().winPrizeItems[0].OnOpenNow();
    // The second press on the same card must not start another payment.
    Cards().winPrizeItems[0].OnOpenNow();
    Cards().OnClose();
    // The panel closes before the reveal has run, so these 6 s give a delayed or repeated payment
    // time to show up.
    Seconds(6.0);
    const WinPrize& prize = Cards().winPrizeItems[0].winPrize;
    EXPECT_EQ(Dm().KeyNew(), prize.type == WinPrizeType::Key ? 1 : 0);
    // The prize is drawn, so the expected amounts follow its type: a key adds no gold, and gold
    // adds exactly its quantity.
    EXPECT_DOUBLE_EQ(Gold(), goldBefore + (prize.type == WinPrizeType::Gold ? prize.qty : 0.0));
}

TEST_F(KeyAndLaddersTest, HarvestRungsAreTakenInOrderOnceAndRestartAfterFourDays) {
    GameData& record = Dm().GD;
    const double now = DataManager::NowTimestamp();
    Harvest().OnOpen();
    EXPECT_EQ(record.HarvestBuyCount, 0);
    // The first opening starts the restart period, and the 2 s of tolerance cover the gap between
    // reading the time here and in the panel.
    EXPECT_NEAR(record.HarvestTimestamp, now + endless_ladders::kHarvestRestartSeconds, 2.0);
    const int gemsBefore = record.Gem;
    const int angryBefore = record.BoostAngry;
    Harvest().OnAction(1);  // a locked rung
    EXPECT_EQ(record.HarvestBuyCount, 0);
    EXPECT_FALSE(Box().IsOpen);
    Harvest().OnAction(0);  // the first rung is a chest
    EXPECT_EQ(record.HarvestBuyCount, 1) << "taken before its reward shows";
    ASSERT_TRUE(Box().IsOpen);
    Harvest().OnAction(0);
    EXPECT_EQ(record.HarvestBuyCount, 1) << "the chest is no longer the current rung";
    Box().OnClaim();
    Seconds(1.0);
    // The chest's content varies, so a gain in gems or in one of the boosters is enough.
    EXPECT_TRUE(record.Gem > gemsBefore || record.BoostAngry > angryBefore ||
                record.BoostFastGen + record.BoostDoubleRich + record.BoostSlowDown > 0);
    EXPECT_TRUE(Harvest().IsOpen) << "the ladder comes back after the claim";

    // Past rung 12 the comeback timer shows.
    record.HarvestBuyCount = endless_ladders::kHarvestComebackAfter + 1;
    // The count was written straight into the record, so Init is needed to bring the panel in line
    // with it.
    Harvest().Init();
    EXPECT_TRUE(Harvest().txtCombackTmr->node()->ActiveSelf());

    // Four days on, the ladder starts again and its chest can be claimed again.
    clock_.Advance(endless_ladders::kHarvestRestartSeconds + 1.0);
    // One second past the period, Init must reset both the rung count and the chosen pack, where
    // -1 stands for no pack.
    Harvest().Init();
    EXPECT_EQ(record.HarvestBuyCount, 0);
    EXPECT_EQ(record.HarvestPackIndex, -1);
    Harvest().OnAction(0);
    EXPECT_EQ(record.HarvestBuyCount, 1);
    Box().OnClaim();
}

TEST_F(KeyAndLaddersTest, ARestartTimeSetOnALaterClockKeepsTheRungsTaken) {
    struct Case {
        double ahead;
        int rungAfter;
        double restartAfter;
    };
    const double period = endless_ladders::kSeedRestartSeconds;
    // With the clock at 1000, a restart time of 999 is over: the rungs go to 0 and a full period
    // begins. A time of 1010 is still ahead and stays as it is. One three periods ahead can't come
    // from this clock, so the 4 rungs stay and the time is cut to 1000 plus one period.
    for (const Case& c :
         {Case{-1.0, 0, period}, Case{10.0, 4, 10.0}, Case{period * 3, 4, period}}) {
        GameData record;
        record.ESeedBuyCount = 4;
        record.ESeedTimestamp = 1000.0 + c.ahead;
        endless_ladders::RestartSeedIfDue(record, 1000.0);
        EXPECT_EQ(record.ESeedBuyCount, c.rungAfter) << c.ahead;
        EXPECT_DOUBLE_EQ(record.ESeedTimestamp, 1000.0 + c.restartAfter) << c.ahead;
    }
}

TEST_F(KeyAndLaddersTest, SeedRungsGoInOrderAndAVideoRungWithoutVideoStaysCurrent) {
    GameData& record = Dm().GD;
    SeedLadder().OnOpen();
    // The steps below rely on this layout, a free rung followed by a video rung, so a changed
    // table stops the test here.
    ASSERT_TRUE(endless_ladders::SeedRungs()[0].isFree);
    ASSERT_FALSE(endless_ladders::SeedRungs()[1].isFree);
    SeedLadder().OnClaim(1);
    EXPECT_EQ(record.ESeedBuyCount, 0) << "a later rung is locked";
    SeedLadder().OnClaim(0);
    EXPECT_EQ(record.ESeedBuyCount, 1);
    Box().OnClaim();
    Seconds(1.0);
    ASSERT_TRUE(SeedLadder().IsOpen);

    ads->videoReady = false;
    SeedLadder().OnClaim(1);
    EXPECT_EQ(record.ESeedBuyCount, 1);
    EXPECT_FALSE(Notice().has_value()) << "no notice for a missing video";

    ads->videoReady = true;
    // The claim only starts the video. The rung counts as taken when the video ends in full, so
    // after an early close the same rung can be claimed again.
    SeedLadder().OnClaim(1);
    EndVideo(false);
    EXPECT_EQ(record.ESeedBuyCount, 1) << "a video closed early gives nothing";
    SeedLadder().OnClaim(1);
    EndVideo(true);
    EXPECT_EQ(record.ESeedBuyCount, 2);
    Box().OnClaim();
    Seconds(1.0);

    clock_.Advance(endless_ladders::kSeedRestartSeconds + 1.0);
    SeedLadder().Init();
    EXPECT_EQ(record.ESeedBuyCount, 0);
}

}  // namespace
