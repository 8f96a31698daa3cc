/*
 * Checks how pushed gifts and sales, the rating prompt and the feedback mail reach the player. A
 * pushed message waits behind a flag in GamePlayResource until the game can act on it, and the
 * tests follow that flag together with the reward box. Links that would leave the game go to a
 * recording launcher, so a test reads the arguments and nothing is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/online/PushInbox.h"
#include "game/online/PushMessages.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/prompts/RatePanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using hud_test::HudTest;

class PromptsAndPushGiftTest : public HudTest {
  protected:
    PromptsAndPushGiftTest() {
        // Returning true reports a successful launch. The function holds this fixture's pointer,
        // so the destructor has to remove it before the fixture is gone.
        LinkOpener::SetLauncher([this](const std::vector<std::string>& arguments) {
            launched.push_back(arguments);
            return true;
        });
    }
    ~PromptsAndPushGiftTest() override { LinkOpener::SetLauncher(nullptr); }

    static RewardPanel& Box() { return *Ui().Rewards.Reward; }
    static GamePlayResource& Config() { return *GamePlayResource::Instance(); }
    static std::string BoxTitle() { return Box().TxtTitle->text; }
    // The message has to be received before the reaction looks for one; the step then gives the
    // box a frame to open.
    void PushDuringPlay(const std::map<std::string, std::string>& data) {
        push_messages::OnMessageReceived(data);
        ServiceRegistry::Current().Find<PushReaction>()->ReactToPushMessage();
        Step();
    }

    std::vector<std::vector<std::string>> launched;
};

TEST_F(PromptsAndPushGiftTest, AGiftPushedDuringPlayOpensItsBoxOnceAndPays) {
    const int gems = Dm().Gem();
    const int angry = Dm().GD.BoostAngry;
    PushDuringPlay({{"GemQty", "25"}, {"AngryBoostQty", "3"}});
    ASSERT_TRUE(Box().IsOpen);
    EXPECT_EQ(BoxTitle(), "A gift for you!");
    EXPECT_FALSE(Config().RemoteNoti) << "shown once";
    Box().OnClaim();
    // The second claim must add nothing: the gain below is 25 gems, not 50, and 3 boosters, not 6.
    Box().OnClaim();
    Seconds(2);
    EXPECT_EQ(Dm().Gem() - gems, 25);
    EXPECT_EQ(Dm().GD.BoostAngry - angry, 3);
}

TEST_F(PromptsAndPushGiftTest, ABoxStillShowingAnotherRewardKeepsThePushedGiftWaiting) {
    RewardAmounts milestone;
    milestone.gem = 7;
    Box().SetupData(milestone, "KEY REWARD", nullptr);
    PushDuringPlay({{"GemQty", "25"}});
    EXPECT_EQ(Box().Amounts.gem, 7) << "the unpaid box is not overwritten";
    EXPECT_TRUE(Config().RemoteNoti);
    Box().OnClaim();
    Seconds(2);
    // The next moment shows it: a return after a short absence.
    Dm().CalcOfflineTime(10.0);
    // Ten seconds away are too short to earn offline gold, so no offline panel competes with the
    // gift for the screen.
    Step();
    ASSERT_TRUE(Box().IsOpen);
    EXPECT_EQ(Box().Amounts.gem, 25);
    EXPECT_FALSE(Config().RemoteNoti);
}

TEST_F(PromptsAndPushGiftTest, AStarterSalePushSetsTheSaleUnlessTheBoostIsBought) {
    Dm().GD.SaleStarterBoost = false;
    PushDuringPlay({{"StarterSale", "1"}});
    EXPECT_TRUE(Dm().GD.SaleStarterBoost);
    EXPECT_FALSE(Config().RemoteNotiStarterSale);
    EXPECT_FALSE(Box().IsOpen);

    // Cleared again, so that a true value below could only come from the second message.
    Dm().GD.SaleStarterBoost = false;
    Dm().GD.BoughtStarterBoost = true;
    PushDuringPlay({{"StarterSale", "1"}, {"GemQty", "4"}});
    EXPECT_FALSE(Dm().GD.SaleStarterBoost) << "a bought boost turns the message into a gift";
    EXPECT_TRUE(Box().IsOpen);
    EXPECT_EQ(Box().Amounts.gem, 4);
}

TEST_F(PromptsAndPushGiftTest, TheRatingPromptCountsItsShowingsAndOpensTheStorePage) {
    RatePanel& rate = *Ui().Prompts.Rate;
    const int shown = Dm().GD.ShowRateCount;
    rate.OnOpen();
    EXPECT_TRUE(rate.IsOpen);
    EXPECT_EQ(Dm().GD.ShowRateCount, shown + 1);
    rate.OnRate();
    EXPECT_TRUE(Dm().GD.Rated);
    EXPECT_FALSE(rate.IsOpen);
    // Asserted before launched[0] is read, and it also shows that one press starts one launch.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), RatePanel::kDefaultStorePage);
}

TEST_F(PromptsAndPushGiftTest, FeedbackGoesFromTheRatingPromptToASupportMail) {
    Ui().Prompts.Rate->OnOpen();
    Ui().Prompts.Rate->OnFeedback();
    FeedbackPanel& feedback = *Ui().Prompts.Feedback;
    ASSERT_TRUE(feedback.IsOpen);
    EXPECT_FALSE(Ui().Prompts.Rate->IsOpen);
    feedback.OnSendFeedBack();
    EXPECT_TRUE(Dm().GD.Rated);
    EXPECT_FALSE(feedback.IsOpen);
    ASSERT_EQ(launched.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the address begins with this text; the version after the colon is left open.
    EXPECT_EQ(launched[0].back().rfind("mailto:support@orvonix.com?subject=Sproutwar_Ver:", 0), 0u);
}

}  // namespace
