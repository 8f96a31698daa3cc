// The stage-won and stage-lost panels driven through the real battle flow: what they pay, the
// chapter keys and milestones, the chapter change and the lose panel's offers.
#include <gtest/gtest.h>

#include <string>

#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ChapterRecord.h"
#include "game/progression/Chapters.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/shop/ShopPanel.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;
using settlement_test::SettlementTest;

namespace {

// How the offered video ends. ClosedEarly reports the close without the reward, so the player
// still has the plain claim to make.
enum class Video { None, Watched, ClosedEarly };

// One way of claiming the gold of stage 10. The streak is the value of X2WinRewardCount before the
// win, streakAfter the value expected once the gold is paid, and factor what the table's reward is
// multiplied by.
struct WinCase {
    const char* name;
    bool doubleRich;
    int streak;
    Video video;
    double factor;
    int streakAfter;
};

class WinGoldTest : public SettlementTest, public testing::WithParamInterface<WinCase> {};

TEST_P(WinGoldTest, PaysTheWinGoldTimesItsMultipliersOnce) {
    const WinCase& c = GetParam();
    Dm().GD.X2WinRewardCount = c.streak;
    Dm().GD.DoubleRiching = c.doubleRich;
    // The flag and its remaining time are set together, so the booster is still running when the
    // win panel opens.
    Dm().GD.TimeDoubleRich = c.doubleRich ? 600 : 0;
    const double reward = Tables().EnemyBDatas[10].Reward;
    const double before = Gold();
    WinStage(10);
    eng::Node& panel = *Win().node();
    EXPECT_EQ(Win().ShownGold(), reward) << "the base gold shows first";
    EXPECT_EQ(Win().BtnWatch->node()->ActiveSelf(), !c.doubleRich)
        << "no video while the double-rich booster runs";
    if (c.video != Video::None) {
        Press(panel, "BtnWatch");
        EndVideo(c.video == Video::Watched);
    }
    // A watched video pays without another press. Otherwise the panel either claims by itself,
    // when the booster runs, or waits for the claim button, which is also the way on after a video
    // closed early.
    if (c.video != Video::Watched) {
        if (c.doubleRich)
            Seconds(ClaimRewardPanel::kAutoClaimSeconds + 0.1);
        else
            Press(panel, "BtnClaim");
    }
    Seconds(2.0);
    EXPECT_DOUBLE_EQ(Gold() - before, reward * c.factor);
    EXPECT_EQ(Dm().GD.X2WinRewardCount, c.streakAfter);
    EXPECT_EQ(Dm().GD.UnclaimedGold, 0.0) << "nothing left to pay at the next start";
    // Waits out the automatic claim once more, since a timer left running after the payment would
    // pay a second time here.
    Seconds(ClaimRewardPanel::kAutoClaimSeconds);
    EXPECT_DOUBLE_EQ(Gold() - before, reward * c.factor) << "paid once";
}

// A watched video doubles the gold at streaks 0 and 5, triples it at 3, and sets the streak back
// to 0. Closed early at streak 3, it pays the plain gold and leaves the 3 standing.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinGoldTest,
    testing::Values(WinCase{"NoVideo", false, 0, Video::None, 1.0, 0},
                    WinCase{"VideoAtStreak0", false, 0, Video::Watched, 2.0, 0},
                    WinCase{"VideoAtStreak3", false, 3, Video::Watched, 3.0, 0},
                    WinCase{"VideoAtStreak5", false, 5, Video::Watched, 2.0, 0},
                    WinCase{"VideoClosedEarly", false, 3, Video::ClosedEarly, 1.0, 3},
                    WinCase{"DoubleRichCountsUpByItself", true, 0, Video::None, 2.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers two ways to be paid twice: a second tap before the first one's effects show, and closing
// the panel while the multiplied gold is still counting up. Each half then waits six seconds for a
// late payment.
TEST_F(SettlementTest, TwoClaimsInOneFrameOrAClosedCountUpPayOnce) {
    const double reward = Tables().EnemyBDatas[10].Reward;
    double before = Gold();
    WinStage(10);
    PressTwiceInOneFrame(*Win().node(), "BtnClaim");
    Step();
    EXPECT_DOUBLE_EQ(Gold() - before, reward);
    Seconds(6.0);
    EXPECT_DOUBLE_EQ(Gold() - before, reward);

    before = Gold();
    WinStage(11);
    const double reward11 = Tables().EnemyBDatas[11].Reward;
    Press(*Win().node(), "BtnWatch");
    EndVideo(true);
    // Lands in the middle of the count-up. The assertion after it guards that timing, because a
    // finished count would no longer test what closing does.
    Seconds(0.7);
    ASSERT_LT(Win().ShownGold(), reward11 * 2.0) << "still counting up";
    // The first close has to pay the full doubled amount, not the part counted so far, and the
    // second has to add nothing.
    Win().OnClose();
    Win().OnClose();
    EXPECT_DOUBLE_EQ(Gold() - before, reward11 * 2.0) << "the close pays the multiplied gold";
    Seconds(6.0);
    EXPECT_DOUBLE_EQ(Gold() - before, reward11 * 2.0);
}

// A win that reaches a milestone. Stages count from zero, so winning one gives its distance from
// the chapter's first stage plus one keys: stage 4 makes 5 keys in chapter 0, stage 24 makes 24 -
// 20 + 1 = 5 in chapter 1, and stage 139 makes 139 - 120 + 1 = 20 in chapter 4.
struct MilestoneCase {
    int stageWon;
    int chapter;
    int milestone;
    RewardAmounts amounts;
};

class MilestoneTest : public SettlementTest, public testing::WithParamInterface<MilestoneCase> {};

// The win that brings a chapter's keys to a milestone's KeyNeed opens its reward box once.
TEST_P(MilestoneTest, KeyNeedReachedOpensItsRewardBoxOnce) {
    const MilestoneCase& c = GetParam();
    GameData& record = Dm().GD;
    // A copy, while record is a reference that goes on changing; the amounts paid are the
    // differences between the two.
    const GameData start = record;
    WinStage(c.stageWon);
    Press(*Win().node(), "BtnClaim");
    // The key's flight, the filling of the bar and the delay before the box run one after another,
    // so their times are summed, with a small margin.
    Seconds(ClaimWinPanel::kKeyFlightSeconds + ClaimWinPanel::kKeyFillSeconds +
            ClaimWinPanel::kMilestoneBoxSeconds + 0.2);
    RewardPanel& box = *Panels().Reward;
    ASSERT_TRUE(box.IsOpen);
    EXPECT_FALSE(Win().IsOpen);
    EXPECT_EQ(box.TxtTitle->text, "KEY REWARD");
    EXPECT_TRUE(chapter_record::IsMilestoneClaimed(record, c.chapter, c.milestone));
    PressTwiceInOneFrame(*box.node(), "BtnClaim");
    Seconds(2.0);

    const RewardAmounts& a = c.amounts;
    EXPECT_EQ(record.BoostAngry - start.BoostAngry, a.ab);
    EXPECT_EQ(record.BoostFastGen - start.BoostFastGen, a.fg);
    EXPECT_EQ(record.BoostAutoMerge - start.BoostAutoMerge, a.am);
    EXPECT_EQ(record.BoostSlowDown - start.BoostSlowDown, a.sd);
    EXPECT_EQ(record.Gem - start.Gem, a.gem);

    // The same key count reached again (the stage replayed) pays nothing more.
    WinStage(c.stageWon);
    // The milestone is already marked as claimed, so the same key count must leave the box shut
    // and the gems where the first payment put them.
    Press(*Win().node(), "BtnClaim");
    Seconds(5.0);
    EXPECT_FALSE(box.IsOpen);
    EXPECT_EQ(record.Gem - start.Gem, a.gem);
}

INSTANTIATE_TEST_SUITE_P(Milestones, MilestoneTest,
                         testing::Values(MilestoneCase{4, 0, 0, {2, 0, 0, 0, 3, 0}},
                                         MilestoneCase{9, 0, 1, {0, 0, 0, 0, 5, 3}},
                                         MilestoneCase{14, 0, 2, {3, 0, 0, 0, 5, 0}},
                                         MilestoneCase{24, 1, 0, {0, 2, 0, 0, 3, 0}},
                                         MilestoneCase{139, 4, 1, {0, 3, 0, 0, 5, 0}}));

TEST_F(SettlementTest, WinWithoutAMilestoneClosesAndPlaysOn) {
    WinStage(5);
    Press(*Win().node(), "BtnClaim");
    Seconds(2.5);
    EXPECT_FALSE(Win().IsOpen);
    EXPECT_FALSE(Panels().Reward->IsOpen);
    // Closing has to give game time back at normal speed, and play goes on at stage 6, the one
    // after the stage won.
    EXPECT_EQ(TimeScale(), 1.0);
    EXPECT_EQ(Battle().CurrentStage, 6);
}

// Reads the chapter from the first active background that has an image, as that image's variant.
// Without one it returns -1, which equals no chapter index and so fails the comparison.
int ShownBackgroundChapter() {
    eng::Node* holder = BehaviourCore::uic()->BGHolder;
    for (const auto& child : holder->Children())
        if (child->ActiveSelf())
            if (auto* image = child->GetComponent<eng::Image>()) return image->variant;
    return -1;
}

class ChapterChangeTest : public SettlementTest, public testing::WithParamInterface<int> {};

// The chapter's last stage won: the key fills the bar, the celebration and the clouds run,
// and the next chapter's background and lane show under a running game.
TEST_P(ChapterChangeTest, LastStageOfAChapterUnlocksTheNext) {
    const int firstOfNext = GetParam();
    WinStage(firstOfNext - 1);
    const int chapter = chapters::ChapterByStage(Tables().MapData, firstOfNext);
    // The label is read before the claim adds the new key, so it is one short. For 50 the chapter
    // began at stage 20, its length is 50 - 20 = 30, and the text must be "29/30".
    const int length = firstOfNext - chapters::FirstStage(Tables().MapData, chapter - 1);
    EXPECT_EQ(Win().TxtKey->text, std::to_string(length - 1) + "/" + std::to_string(length));
    Press(*Win().node(), "BtnClaim");
    Seconds(ClaimWinPanel::kKeyFlightSeconds + 0.6);
    UnlockChapterPanel& unlock = *Panels().UnlockChapter;
    EXPECT_TRUE(unlock.Running());
    // The celebration still finishes below while the time scale is 0, so its steps must not wait
    // on scaled time, or the game would stay stopped.
    EXPECT_EQ(TimeScale(), 0.0) << "game time waits through the celebration";
    Seconds(UnlockChapterPanel::kUnlockSeconds + 3.0);
    EXPECT_FALSE(unlock.Running());
    EXPECT_FALSE(Win().IsOpen);
    EXPECT_FALSE(Panels().Reward->IsOpen) << "the completion pays no box";
    EXPECT_EQ(ShownBackgroundChapter(), chapter);
    EXPECT_EQ(Battle().SrLane->params.variant, chapter);
    EXPECT_EQ(TimeScale(), 1.0);
    // The saved record and the running battle each hold a stage number; both have to move to the
    // new chapter.
    EXPECT_EQ(Dm().CurrentStage(), firstOfNext);
    EXPECT_EQ(Battle().CurrentStage, firstOfNext);
}

// The first stages of the second to fifth chapters, giving finished chapters of 20, 30, 30 and 40
// stages.
INSTANTIATE_TEST_SUITE_P(Chapters, ChapterChangeTest, testing::Values(20, 50, 80, 120));

// There is no stage after the last one, so the win pays its gold as usual but both stage numbers
// stay, and neither the chapter celebration nor a reward box appears.
TEST_F(SettlementTest, TheLastStageWonAgainStaysAndOpensNothing) {
    const int last = DataManager::kStageCount - 1;
    const double before = Gold();
    WinStage(last);
    EXPECT_EQ(Win().TxtKey->text, "39/40");
    Press(*Win().node(), "BtnClaim");
    Seconds(4.0);
    EXPECT_EQ(Dm().CurrentStage(), last);
    EXPECT_FALSE(Win().IsOpen);
    EXPECT_FALSE(Panels().UnlockChapter->Running());
    EXPECT_FALSE(Panels().Reward->IsOpen);
    EXPECT_DOUBLE_EQ(Gold() - before, Tables().EnemyBDatas[last].Reward);
    EXPECT_EQ(Battle().CurrentStage, last);
}

TEST_F(SettlementTest, LoseWithoutANewBestOffersAtOnceAndRestartsAfterTheClose) {
    Dm().GD.BestTotalDamage = 500.0;
    const double before = Gold();
    LoseBossWave(8, 500.0);
    EXPECT_FALSE(Lose().NewBest()) << "equal to the best is not a new best";
    EXPECT_FALSE(Lose().GOReward->ActiveSelf());
    // Stages count from zero in the data and from one on the label, so stage 8 reads as 9.
    EXPECT_EQ(Lose().TxtStage->text, "STAGE 9");
    Seconds(ClaimLosePanel::kOffersSeconds + 0.1);
    EXPECT_TRUE(Lose().GOBoost->ActiveSelf());
    EXPECT_FALSE(Lose().GOBtnSkip->ActiveSelf());
    Seconds(ClaimLosePanel::kSkipSeconds);
    Press(*Lose().node(), "BtnSkip");
    EXPECT_EQ(Gold(), before);
    // Wave 4 is the boss wave the stage was lost on. The wave must not change at the press itself;
    // the restart comes after its own delay, back at wave 0.
    EXPECT_EQ(Battle().CurrentWave(), 4) << "the restart waits for game time";
    Seconds(BattleController::kRestartAfterLosePanel + 0.1);
    EXPECT_EQ(Battle().CurrentWave(), 0);
}

TEST_F(SettlementTest, LoseOnANewBestPaysTheLoseGoldThenOffers) {
    Dm().GD.BestTotalDamage = 100.0;
    const double before = Gold();
    LoseBossWave(8, 900.0);
    EXPECT_TRUE(Lose().GOReward->ActiveSelf());
    // Longer than the delay of the offers, to show that with gold to claim the delay does not
    // start until the claim.
    Seconds(ClaimLosePanel::kOffersSeconds + 0.5);
    EXPECT_FALSE(Lose().GOBoost->ActiveSelf()) << "the gold comes first";
    PressTwiceInOneFrame(*Lose().node(), "BtnClaim");
    EXPECT_DOUBLE_EQ(Gold() - before, Tables().LevelRewardDatas[8].LoseReward);
    EXPECT_EQ(Dm().GD.BestTotalDamage, 900.0);
    Seconds(ClaimLosePanel::kOffersSeconds + 0.1);
    EXPECT_TRUE(Lose().GOBoost->ActiveSelf());
}

// The two offers: fast generation (from the stage it unlocks) and the fairy bonus before.
TEST_F(SettlementTest, LoseOffersFastGenerationOrTheFairyBonusForGemsOrAVideo) {
    GameData& record = Dm().GD;
    // A best this high keeps a loss with damage 1 from being a new best, so the offers come
    // without a gold claim before them.
    record.BestTotalDamage = 1e9;
    record.BoostFastGen = 0;
    // One gem short of fast generation, which costs 4: later 10 gems become 6. The fairy bonus
    // costs 3 and takes the 6 down to 3.
    record.Gem = 3;
    LoseBossWave(8, 1.0);
    Seconds(ClaimLosePanel::kOffersSeconds + 0.1);
    ASSERT_TRUE(Lose().GOFastGen->ActiveSelf());
    Press(*Lose().node(), "BtnGem");
    EXPECT_TRUE(Ui().ShopPanel->IsOpen) << "too few gems open the gem shop";
    EXPECT_EQ(record.Gem, 3);
    EXPECT_FALSE(Lose().IsOpen) << "one panel at a time: the shop takes its place";
    // The shop replaced the lose panel, so it is closed and play is given time to go on before the
    // stage is lost afresh.
    Ui().ShopPanel->OnClose();
    Seconds(3.0);
    LoseBossWave(8, 1.0);
    Seconds(ClaimLosePanel::kOffersSeconds + 0.1);
    ASSERT_TRUE(Lose().GOFastGen->ActiveSelf());
    record.Gem = 10;
    Press(*Lose().node(), "BtnGem");
    EXPECT_EQ(record.Gem, 6);
    EXPECT_TRUE(Gpc().FastGen());
    EXPECT_FALSE(Lose().IsOpen);

    Seconds(3.0);
    LoseBossWave(1, 1.0);
    Seconds(ClaimLosePanel::kOffersSeconds + 0.1);
    ASSERT_TRUE(Lose().GOFairy->ActiveSelf());
    ASSERT_FALSE(Lose().GOFastGen->ActiveSelf());
    const int drones = record.DronePlantBought;
    // Closing the video early must leave the panel open with its offers, since the gem button is
    // pressed on the same panel next.
    Press(*Lose().node(), "BtnFairyWatch");
    EndVideo(false);
    EXPECT_EQ(record.DronePlantBought, drones) << "a video closed early pays nothing";
    Press(*Lose().node(), "BtnFairyGem");
    EXPECT_EQ(record.Gem, 3);
    EXPECT_EQ(record.DronePlantBought, drones + ClaimLosePanel::kFairyDronePlants);
    EXPECT_FALSE(Lose().IsOpen);
}

// The map shows every chapter's progress; finished chapters read full, later ones locked.
TEST_F(SettlementTest, MapShowsEachChaptersKeysAndTheChaptersToCome) {
    // Chapter index 1 starts at stage 20 and has 30 stages, so stage 25 stands for 25 - 20 = 5
    // keys, shown as "5/30".
    Dm().GD.CurrentStage = 25;
    MapSelectPanel& map = *Panels().MapSelect;
    Press(*Ui().BtnMap->node(), "BtnMap");
    Seconds(MapSelectPanel::kCentreDelaySeconds + 0.1);
    EXPECT_EQ(map.CurrentMapIndex, 1);
    EXPECT_EQ(map.TxtMapName->text, "Chapter 2 - Africa");
    EXPECT_EQ(map.TxtKey->text, "5/30");
    // The go button belongs to the chapter being played: it shows here and is hidden again on the
    // finished chapter before it.
    EXPECT_TRUE(map.GObtnGo->ActiveSelf());
    EXPECT_TRUE(map.Maps[2].GOLock->ActiveSelf());
    EXPECT_FALSE(map.Maps[0].GOLock->ActiveSelf());

    Press(*map.node(), "BtnPrev");
    Seconds(MapSelectPanel::kScrollSeconds + 0.1);
    EXPECT_EQ(map.CurrentMapIndex, 0);
    EXPECT_EQ(map.TxtKey->text, "20/20");
    EXPECT_FALSE(map.GObtnGo->ActiveSelf());
    // Index maxChapter is the page behind the real chapters; it has a title but no keys to count.
    map.ScrollToIndex(map.maxChapter);
    Seconds(MapSelectPanel::kScrollSeconds + 0.1);
    EXPECT_EQ(map.TxtMapName->text, "Coming soon...");
    EXPECT_FALSE(map.GOKeyProgress->ActiveSelf());
}

}  // namespace
