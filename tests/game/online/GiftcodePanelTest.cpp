// The gift-code panel in the HUD against the companion server on a free loopback port.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "engine/Keys.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/online/WebApi.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/giftcode/GiftcodePanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/platform/TestSupport.h"
#include "tests/server/LoopbackServer.h"

namespace {

using swserver::test::LoopbackServer;

// The HUD with a real web client and device, pointed at a companion server on its own
// database; the server holds the sample code the README offers.
class GiftcodePanelTest : public hud_test::HudTest {
  protected:
    GiftcodePanelTest() {
        plat::WriteFileAtomic(folder_ / "product_name", "Test Phone 7\n");
        device_ = std::make_unique<plat::DeviceInfo>(settings_, reachability_, "1.4.2",
                                                     folder_ / "product_name");
        GameContext& context = GameContext::Get();
        context.http = &http_;
        context.device = device_.get();
        PointAt(server_.BaseUrl());
        AddCode("WELCOME", 50, 2, 2);
    }

    void PointAt(const std::string& url) { settings_.SetString(kWebApiUrlKey, url); }
    void AddCode(const std::string& code, int gem, int angry, int fastGen) {
        swserver::GiftCode gift;
        gift.code = code;
        gift.gift.gem = gem;
        gift.gift.angry = angry;
        gift.gift.fastGen = fastGen;
        gift.maxUses = 100;
        gift.message = "Welcome to the garden";
        ASSERT_TRUE(server_.store.AddGiftCode(gift));
    }

    static GiftcodePanel& Panel() { return *Ui().GiftcodePanel; }
    static RewardPanel& Box() { return *Ui().Rewards.Reward; }
    static bool Shows(const eng::Node* view) { return view->ActiveInHierarchy(); }

    // The settings panel's button, as a new player finds the panel.
    void OpenFromSettings() {
        Ui().SettingPanel->OnOpen();
        Seconds(1.0);
        Press(*Ui().SettingPanel->BtnGiftcode->node());
        Seconds(1.0);
        ASSERT_TRUE(Panel().IsOpen);
    }
    static void Press(eng::Node& button) {
        ASSERT_TRUE(button.ActiveInHierarchy()) << button.Path();
        for (auto& onClick : button.GetComponent<eng::Button>()->onClick) onClick();
    }
    // Types `code` into the focused field and presses Enter.
    static void TypeAndSubmit(const std::string& code) {
        eng::TextField& field = *Panel().InputField;
        ASSERT_TRUE(field.HasFocus());
        field.OnTextInput(code);
        field.OnKeyDown(eng::Key::Enter);
    }
    void AwaitAnswers() {
        ASSERT_TRUE(plat::test::PumpUntil(http_, [this] { return http_.InFlight() == 0; }));
        Seconds(1.0);
    }
    // Redeems `code` from the input view and waits for the failure view.
    void ExpectFailure(const std::string& code, const std::string& shown) {
        TypeAndSubmit(code);
        EXPECT_TRUE(Shows(Panel().Waiting));
        AwaitAnswers();
        ASSERT_TRUE(Shows(Panel().Fail)) << code;
        EXPECT_FALSE(Shows(Panel().Input));
        EXPECT_EQ(Panel().TxtMessage->text, shown);
        EXPECT_FALSE(Box().IsOpen);
    }
    void ClaimBox() {
        ASSERT_TRUE(Box().IsOpen);
        Box().OnClaim();
        Seconds(2.0);
    }

    // The server goes last: the client's open connections close first.
    LoopbackServer server_{folder_ / "server.db"};
    plat::HttpClient http_{reachability_};
    std::unique_ptr<plat::DeviceInfo> device_;
};

TEST_F(GiftcodePanelTest, TheSampleCodePaysThroughTheRewardBoxOnceThenIsRefused) {
    const int gems = Dm().Gem();
    const int angry = Dm().GD.BoostAngry;
    const int fastGen = Dm().GD.BoostFastGen;
    OpenFromSettings();
    TypeAndSubmit("  WELCOME ");
    EXPECT_TRUE(Shows(Panel().Waiting));
    AwaitAnswers();
    EXPECT_FALSE(Panel().IsOpen);
    ASSERT_TRUE(Box().IsOpen);
    EXPECT_EQ(Box().TxtTitle->text, "Here is your reward from giftcode");
    EXPECT_EQ(Box().Amounts.gem, 50);
    EXPECT_EQ(Box().Amounts.ab, 2);
    EXPECT_EQ(Box().Amounts.fg, 2);
    ClaimBox();
    EXPECT_EQ(Dm().Gem() - gems, 50);
    EXPECT_EQ(Dm().GD.BoostAngry - angry, 2);
    EXPECT_EQ(Dm().GD.BoostFastGen - fastGen, 2);

    OpenFromSettings();
    ExpectFailure("WELCOME", "Redeem failed, reason: Code already used on this device");
    EXPECT_EQ(Dm().Gem() - gems, 50) << "paid once";
}

TEST_F(GiftcodePanelTest, ARefusalShowsTheServersReasonAndRetryReturnsToAnEmptyField) {
    OpenFromSettings();
    ExpectFailure("NO-SUCH-CODE", "Redeem failed, reason: Code not found");
    Press(*Panel().BtnRetry->node());
    EXPECT_TRUE(Shows(Panel().Input));
    EXPECT_FALSE(Shows(Panel().Fail));
    EXPECT_EQ(Panel().InputField->Value(), "");
    EXPECT_TRUE(Panel().InputField->HasFocus());

    // In Vietnamese the panel's own words change; the server's reason is its own.
    Language::ChangeLanguage(Languages::vn);
    ExpectFailure("NO-SUCH-CODE", "Đổi quà thất bại, lý do: Code not found");
}

TEST_F(GiftcodePanelTest, AnAnswerTheGameCannotReadIsAnInternetProblem) {
    plat::test::LocalServer garbage([](httplib::Server& server) {
        server.Post("/api/giftcodev2/check", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Connection", "close");  // nothing left open when it stops
            res.set_content("{\"code\":0,\"result\":", "application/json");
        });
    });
    OpenFromSettings();
    for (const std::string& url : {garbage.Url(""), std::string("http://127.0.0.1:1")}) {
        SCOPED_TRACE(url);
        PointAt(url);
        ExpectFailure("WELCOME", "Redeem failed, reason: Internet problem");
        Press(*Panel().BtnRetry->node());
    }
}

TEST_F(GiftcodePanelTest, AnEmptyCodeOnlySaysSo) {
    OpenFromSettings();
    TypeAndSubmit("   ");
    EXPECT_TRUE(Shows(Panel().Input));
    EXPECT_EQ(Notice(), "Type a gift code first");
    AwaitAnswers();
    EXPECT_TRUE(Shows(Panel().Input)) << "nothing was sent, so no answer came";
    EXPECT_FALSE(Panel().IsWaiting());
}

// Another reward took the box meanwhile: it keeps it, and the gift follows its claim.
TEST_F(GiftcodePanelTest, AGiftCheckedAfterThePanelClosedStillReachesTheBoxOnce) {
    const int gems = Dm().Gem();
    OpenFromSettings();
    TypeAndSubmit("WELCOME");
    Panel().OnClose();
    Seconds(1.0);
    RewardAmounts milestone;
    milestone.gem = 7;
    Box().SetupData(milestone, "KEY REWARD", nullptr);
    AwaitAnswers();
    EXPECT_FALSE(Panel().IsOpen);
    EXPECT_EQ(Box().Amounts.gem, 7) << "the unpaid box is not overwritten";
    ClaimBox();
    EXPECT_EQ(Box().Amounts.gem, 50);
    EXPECT_EQ(Box().TxtTitle->text, "Here is your reward from giftcode");
    ClaimBox();
    EXPECT_EQ(Dm().Gem() - gems, 57);
    EXPECT_FALSE(Box().IsOpen);
}

// The first code's answer is not shown, but the server counted it as used here: its gift
// still follows in the box, so nothing redeemed is lost.
TEST_F(GiftcodePanelTest, ASecondRedeemWhileTheFirstIsInFlightShowsOnlyTheSecondAnswer) {
    AddCode("SECOND", 20, 0, 0);
    const int gems = Dm().Gem();
    OpenFromSettings();
    TypeAndSubmit("WELCOME");
    Panel().OnClose();
    Seconds(1.0);
    OpenFromSettings();
    TypeAndSubmit("SECOND");
    AwaitAnswers();
    EXPECT_FALSE(Panel().IsOpen);
    int paid = 0;
    for (int box = 0; box < 2; ++box) {
        ASSERT_TRUE(Box().IsOpen) << box;
        paid += Box().Amounts.gem;
        ClaimBox();
    }
    EXPECT_EQ(Dm().Gem() - gems, paid);
    EXPECT_GT(paid, 20) << "the first code's gift as well";
    EXPECT_FALSE(Box().IsOpen);
}

TEST_F(GiftcodePanelTest, TheSceneGoingAwayWhileACodeIsCheckedDropsTheAnswer) {
    OpenFromSettings();
    TypeAndSubmit("WELCOME");
    engine_->Scenes().Load("Gameplay");
    Step();
    AwaitAnswers();
    EXPECT_FALSE(Ui().Rewards.Reward->IsOpen);
}

}  // namespace
