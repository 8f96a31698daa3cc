// The offline-reward panel: the gold of an absence waits for its claim, and the video and gem
// multipliers grow with the player's history of offline rewards.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/DoubleGemPanel.h"
#include "game/ui/shop/GemShopHandler.h"
#include "game/ui/shop/ShopPanel.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;
using settlement_test::SettlementTest;

namespace {

constexpr double kTwoHours = 7200.0;

struct OfflineCase {
    int count;
    const char* videoCaption;
    const char* gemCaption;
    int video;
    int gem;
};

class OfflineMultiplierTest : public SettlementTest,
                              public testing::WithParamInterface<OfflineCase> {
  protected:
    OfflineRewardPanel& Panel() { return *Panels().Offline; }
    double Offer() {
        Dm().GD.OfflineRewardCount = GetParam().count;
        Dm().CalcOfflineTime(kTwoHours);
        EXPECT_TRUE(Panel().IsOpen);
        return Dm().OfflineRewardOffered;
    }
};

TEST_P(OfflineMultiplierTest, CaptionsAndPaymentsFollowTheHistory) {
    const OfflineCase& c = GetParam();
    double before = Gold();
    double base = Offer();
    ASSERT_GT(base, 0.0);
    EXPECT_EQ(Gold(), before) << "nothing is paid before the claim";
    EXPECT_EQ(Panel().TxtX2->text, c.videoCaption);
    EXPECT_EQ(Panel().TxtX3->text, c.gemCaption);
    Press(*Panel().node(), "BtnX2");
    EndVideo(true);
    Seconds(2.0);
    EXPECT_DOUBLE_EQ(Gold() - before, base * c.video);
    EXPECT_FALSE(Panel().IsOpen);

    Seconds(1.0);
    Dm().GD.Gem = 7;
    before = Gold();
    base = Offer();
    Press(*Panel().node(), "BtnX3");
    Seconds(2.0);
    EXPECT_DOUBLE_EQ(Gold() - before, base * c.gem);
    EXPECT_EQ(Dm().GD.Gem, 2);
    Seconds(ClaimRewardPanel::kAutoClaimSeconds);
    EXPECT_DOUBLE_EQ(Gold() - before, base * c.gem) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(History, OfflineMultiplierTest,
                         testing::Values(OfflineCase{0, "Get x2", "Get x3", 2, 3},
                                         OfflineCase{1, "Get x3", "Get x5", 3, 5},
                                         OfflineCase{2, "Get x5", "Get x10", 5, 10}));

TEST_F(SettlementTest, OfflineCountCyclesWhenNoMultiplierIsTaken) {
    std::vector<int> counts;
    for (int visit = 0; visit < 4; ++visit) {
        Dm().CalcOfflineTime(kTwoHours);
        ASSERT_TRUE(Panels().Offline->IsOpen);
        Press(*Panels().Offline->node(), "BtnClaim");
        Seconds(1.0);
        counts.push_back(Dm().GD.OfflineRewardCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 3, 5, 0}));
}

TEST_F(SettlementTest, OfflineGemMultiplierWithTooFewGemsChangesNothing) {
    Dm().GD.Gem = 4;
    Dm().CalcOfflineTime(kTwoHours);
    const double base = Dm().OfflineRewardOffered;
    Press(*Panels().Offline->node(), "BtnX3");
    EXPECT_TRUE(Ui().ShopPanel->IsOpen) << "too few gems open the gem shop";
    EXPECT_EQ(Dm().GD.Gem, 4);
    EXPECT_EQ(Panels().Offline->Gold, base);
}

TEST_F(SettlementTest, AnAbsenceThatPaysNothingOpensNothing) {
    Dm().CalcOfflineTime(30.0);
    EXPECT_FALSE(Panels().Offline->IsOpen);
}

// The money tree pays half the shop plant's price for a video, or 3 gems; a video closed early
// pays nothing and leaves the offer standing.
TEST_F(SettlementTest, MoneyTreePaysHalfThePlantPriceOrThreeGemsForAWatchedVideo) {
    MoneyTreePanel& tree = *Panels().MoneyTree;
    tree.OnOpen();
    ASSERT_TRUE(tree.IsOpen);
    EXPECT_DOUBLE_EQ(tree.CoinGet, Dm().PlantCost(Dm().QuickBuyLevelPlant()) * 0.5);
    const double gold = Gold();
    Press(*tree.node(), "BtnWatchGold");
    EndVideo(false);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(tree.IsOpen);
    Press(*tree.node(), "BtnWatchGold");
    EndVideo(true);
    EXPECT_DOUBLE_EQ(Gold() - gold, tree.CoinGet);
    EXPECT_FALSE(tree.IsOpen);
    Seconds(1.0);

    const int gems = Dm().GD.Gem;
    tree.OnOpen();
    Press(*tree.node(), "BtnWatchGem");
    EndVideo(true);
    EXPECT_EQ(Dm().GD.Gem - gems, MoneyTreePanel::kGems);
    EXPECT_EQ(Dm().GD.CountWatchFreeGemMoneyTree, 1);
}

// The HUD's free-gem video offers its drawn gems on the double-gem panel: a second video
// doubles them (counted up, then paid once, also when closed during the count), a video
// closed early leaves the offer standing, and the last video of a window starts the
// cool-down, during which the button only tells the player to wait.
TEST_F(SettlementTest, FreeGemVideoOffersItsGemsOnceAndASecondVideoDoublesThem) {
    GameData& record = Dm().GD;
    const AdsConfig& config = GamePlayResource::Instance()->Tables().AdsConfig;
    GemShopHandler& handler = *Ui().ShopPanel->GemShopHandler;
    DoubleGemPanel& panel = *Panels().DoubleGem;

    const int gems = record.Gem;
    handler.OnWatch2();
    EndVideo(true);
    ASSERT_TRUE(panel.IsOpen);
    const int earned = panel.GemEarn;
    EXPECT_GE(earned, config.MinAdsGem);
    EXPECT_LE(earned, config.MaxAdsGem);
    Press(*panel.node(), "BtnWatch");
    EndVideo(false);
    EXPECT_TRUE(panel.IsOpen) << "a video closed early leaves the offer";
    Press(*panel.node(), "BtnWatch");
    EndVideo(true);
    Seconds(DoubleGemPanel::kCountStepSeconds * 1.5);
    panel.OnClose();  // during the count-up
    panel.OnClose();
    Seconds(1.0);
    EXPECT_EQ(record.Gem - gems, 2 * earned);

    handler.OnWatch2();
    EndVideo(true);
    PressTwiceInOneFrame(*panel.node(), "BtnClaim");
    Seconds(1.0);
    EXPECT_EQ(record.Gem - gems, 2 * earned + panel.GemEarn);

    while (record.CountWatchFreeGem < config.MaxFreeGemAds) {
        handler.OnWatch2();
        EndVideo(true);
        Press(*panel.node(), "BtnClaim");
        Seconds(1.0);
    }
    // The real-time tick has taken a second of it since the last video.
    EXPECT_EQ(record.TimeWatchFreeGem, DataManager::kFreeGemCooldownSeconds - 1);
    handler.OnWatch2();
    EXPECT_FALSE(ads->closed) << "no video during the cool-down";
}

// One golden key short: 3 gems buy it and the chest opens by itself; its prizes are revealed
// card by card and paid once, also when it is closed before the claim.
TEST_F(SettlementTest, ChestBuysTheMissingKeyOpensAndPaysItsPrizesOnce) {
    GameData& record = Dm().GD;
    record.CurrentStage = 3;  // before fast generation unlocks: the booster is angry
    record.KeyNew = 1;
    record.Gem = 5;
    ChestPanel& chest = *Panels().Chest;
    chest.OnOpen();
    EXPECT_EQ(chest.txtKey->text, "1/2");
    EXPECT_EQ(chest.txtGemBuy->text, "3");
    Press(*chest.node(), "BtnGem");
    Seconds(ChestPanel::kKeysSettleSeconds + 0.1);
    EXPECT_EQ(record.Gem, 2);
    EXPECT_EQ(record.KeyNew, 0) << "the bought key and the one held opened it";
    ASSERT_TRUE(chest.opening->ActiveSelf());
    const size_t count = chest.chestPrizes.size();
    ASSERT_TRUE(count == 2 || count == 3);
    for (const ChestPrize& prize : chest.chestPrizes)
        if (prize.type != ChestPrizeType::gold && prize.type != ChestPrizeType::gem) {
            EXPECT_EQ(prize.type, ChestPrizeType::ab);
            EXPECT_EQ(prize.qty, 1.0);
        }
    for (size_t i = 0; i < count; ++i) Press(*chest.node(), "BtnOpenCard");
    Seconds(ChestPanel::kResultsSeconds + 0.1);
    ASSERT_TRUE(chest.acquisition->ActiveSelf());
    EXPECT_EQ(chest.cards[2].Root->ActiveSelf(), count == 3);

    const PanelReward prizes = unclaimed_reward::Held(record);
    const double gold = Gold();
    const int gems = record.Gem;
    const int angry = record.BoostAngry;
    PressTwiceInOneFrame(*chest.node(), "BtnClaim");
    EXPECT_DOUBLE_EQ(Gold() - gold, prizes.gold);
    EXPECT_EQ(record.Gem - gems, prizes.gem);
    EXPECT_EQ(record.BoostAngry - angry, prizes.boosters[0]);
    EXPECT_TRUE(unclaimed_reward::Held(record).Empty());
}

}  // namespace
