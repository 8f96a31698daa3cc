/*
 * Checks gift codes, push tokens and push messages from the game's side, using its real web client
 * against HTTP servers run by the test itself. The fixture builds a session over its own settings,
 * client and device, and the tests then reach the game through Instance() singletons and free
 * functions. Requests are asynchronous: nothing is answered until the client is pumped, by
 * Redeem() for one answer or by Pump() until no request is left. Some tests point the web address
 * setting at another server to get replies the companion server would not give.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/config/GamePlayResource.h"
#include "game/online/Giftcode.h"
#include "game/online/PushInbox.h"
#include "game/online/PushMessages.h"
#include "game/online/WebApi.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "tests/platform/TestSupport.h"
#include "tests/server/LoopbackServer.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

using plat::test::PumpUntil;
using swserver::test::LoopbackServer;
using test_support::TempFolder;

// The game's device services with a real web client, talking to a companion server on a
// real database in the same temp folder.
class OnlineGiftTest : public ::testing::Test {
  protected:
    OnlineGiftTest() {
        // The file has to exist before DeviceInfo is built, since it is handed the path.
        plat::WriteFileAtomic(folder_ / "product_name", "Test Phone 7\n");
        device_ = std::make_unique<plat::DeviceInfo>(settings_, reachability_, "1.4.2",
                                                     folder_ / "product_name");
        // The server's address is known only at run time, so it reaches the game through the
        // setting. Tests change the same setting later, and the next request follows it.
        settings_.SetString(kWebApiUrlKey, server_.BaseUrl());
        GameContext context;
        context.dataFolder = folder_.Path();
        context.settings = &settings_;
        context.http = &http_;
        context.device = device_.get();
        session.emplace(context);
        engine_ = std::make_unique<eng::Engine>();
    }
    ~OnlineGiftTest() override {
        // The engine goes first, then the session, while the settings, client and device whose
        // pointers the session was given are still alive.
        engine_.reset();
        session.reset();
    }

    // The default of five uses leaves room after a first redemption, so a refused second try is
    // due to the device and not to a used-up code. `angry` comes back to the game as `AB` in the
    // gift.
    void AddCode(const std::string& code, int gem, int angry, int maxUses = 5) {
        swserver::GiftCode gift;
        gift.code = code;
        gift.gift.gem = gem;
        gift.gift.angry = angry;
        gift.maxUses = maxUses;
        gift.message = "Merry gardening";
        ASSERT_TRUE(server_.store.AddGiftCode(gift));
    }
    // Redeems `code` and waits for the answer the panel would get.
    std::optional<GiftcodeResponse> Redeem(const std::string& code) {
        // The callback writes into this local, so the client is pumped until the answer has
        // arrived. If it doesn't arrive, the expectation fails and the result is empty.
        std::optional<GiftcodeResponse> answer;
        Giftcode::Instance()->SendGiftcodeRequest(
            code, [&answer](const GiftcodeResponse& response) { answer = response; });
        EXPECT_TRUE(PumpUntil(http_, [&] { return answer.has_value(); }));
        return answer;
    }
    void Pump() {
        // Also waits for requests that are started by the answers to earlier ones, as long as they
        // are in flight before the count drops to zero.
        EXPECT_TRUE(PumpUntil(http_, [&] { return http_.InFlight() == 0; }));
    }
    const std::string& DeviceId() const { return device_->DeviceId(); }
    GamePlayResource& Config() { return *GamePlayResource::Instance(); }

    // Declared first, so it is removed last: the server's database and the settings file live in
    // it. The reachability likewise comes before the device and client that refer to it.
    TempFolder folder_;
    LoopbackServer server_{folder_ / "server.db"};
    plat::Settings settings_{folder_ / plat::kSettingsFileName};
    plat::Reachability reachability_;
    std::unique_ptr<plat::DeviceInfo> device_;
    plat::HttpClient http_{reachability_};
    // Optional because it can't be built until the constructor body has filled in the device and
    // the context.
    std::optional<GameSession> session;
    std::unique_ptr<eng::Engine> engine_;
};

TEST_F(OnlineGiftTest, ACodeIsRedeemedOncePerDeviceWithItsGift) {
    AddCode("SPRING24", 50, 2);
    const std::optional<GiftcodeResponse> first = Redeem("SPRING24");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, GiftcodeResponseType::Success);
    EXPECT_EQ(first->result.message, "Merry gardening");
    EXPECT_EQ(first->result.gift.Gem, 50);
    EXPECT_EQ(first->result.gift.AB, 2);

    // Same device and same code, with four of the five uses left.
    const std::optional<GiftcodeResponse> again = Redeem("SPRING24");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->code, GiftcodeResponseType::Fail);
    EXPECT_EQ(again->result.message, "Code already used on this device");
    EXPECT_EQ(Redeem("NO-SUCH-CODE")->result.message, "Code not found");
}

TEST_F(OnlineGiftTest, ASuccessReplyForACodeAlreadyPaidHereGrantsNothing) {
    // This server answers success with 900 gems every time, so the refusal of the second try has
    // to come from the game's own record of codes already paid.
    plat::test::LocalServer replaying([](httplib::Server& server) {
        server.Post("/api/giftcodev2/check", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"code":0,"result":{"message":"ok","gift":{"Gem":900}}})",
                            "application/json");
        });
    });
    settings_.SetString(kWebApiUrlKey, replaying.Url(""));
    EXPECT_EQ(Redeem("REPLAY")->result.gift.Gem, 900);
    const std::optional<GiftcodeResponse> replayed = Redeem("REPLAY");
    // The reply was the same as before, but the game turns it into a failure, empties the gift and
    // puts in its own message.
    EXPECT_EQ(replayed->code, GiftcodeResponseType::Fail);
    EXPECT_EQ(replayed->result.gift.Gem, 0);
    EXPECT_EQ(replayed->result.message, kGiftcodeUsedHere);
}

TEST_F(OnlineGiftTest, AnswersTheGameCannotUseAreAnInternetProblem) {
    plat::test::LocalServer odd([](httplib::Server& server) {
        // The game appends its API path to the base address, so one server can offer three kinds
        // of bad reply under three prefixes.
        server.Post("/html/api/giftcodev2/check",
                    [](const httplib::Request&, httplib::Response& res) {
                        res.status = 500;
                        res.set_content("<html>down</html>", "text/html");
                    });
        server.Post("/array/api/giftcodev2/check",
                    [](const httplib::Request&, httplib::Response& res) {
                        res.set_content("[1,2]", "application/json");
                    });
        server.Post("/nogift/api/giftcodev2/check",
                    [](const httplib::Request&, httplib::Response& res) {
                        // Code 0 is what a successful reply carries, but without a result there is
                        // no gift to read, so it must not count as a success.
                        res.set_content(R"({"code":0})", "application/json");
                    });
    });
    // The last address is a local port where no server is expected, which covers a failed
    // connection alongside the three unusable replies. All four must look the same to the player.
    for (const std::string& base : {odd.Url("/html"), odd.Url("/array"), odd.Url("/nogift"),
                                    std::string("http://127.0.0.1:1")}) {
        SCOPED_TRACE(base);
        settings_.SetString(kWebApiUrlKey, base);
        const std::optional<GiftcodeResponse> answer = Redeem("ANY");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->code, GiftcodeResponseType::Fail);
        EXPECT_EQ(answer->result.message, "Internet problem");
    }
}

TEST_F(OnlineGiftTest, ANewRequestReplacesTheOneInFlight) {
    AddCode("FIRST", 10, 0);
    AddCode("SECOND", 20, 0);
    std::vector<std::string> answered;
    std::vector<int> unshownGems;
    // Receives the gift of a request whose own callback was dropped. The server has already spent
    // that code, so without this route the gift would be lost.
    Giftcode::Instance()->onUnshownGift = [&unshownGems](const GiftcodeGift& gift) {
        unshownGems.push_back(gift.Gem);
    };
    // Both are sent before any pumping, so FIRST is still in flight when SECOND replaces it.
    // SECOND's callback is the one that runs, and FIRST's 10 gems go to onUnshownGift; SECOND's 20
    // do not, as its callback got them.
    for (const char* code : {"FIRST", "SECOND"}) {
        Giftcode::Instance()->SendGiftcodeRequest(
            code, [&answered, code](const GiftcodeResponse&) { answered.push_back(code); });
    }
    Pump();
    EXPECT_EQ(answered, std::vector<std::string>{"SECOND"});
    EXPECT_EQ(unshownGems, std::vector<int>{10}) << "the replaced code's gift is still paid";
    // The handler holds a reference to a local vector, so it is removed before the vector goes.
    Giftcode::Instance()->onUnshownGift = nullptr;
}

TEST_F(OnlineGiftTest, TheSamePushTokenIsReportedOnce) {
    push_messages::OnTokenReceived("tok-1");
    // The repeat arrives before the first report has been answered, and must still be dropped.
    push_messages::OnTokenReceived("tok-1");
    push_messages::OnTokenReceived("tok-2");
    Pump();
    // Stopped before its log is read, so no more lines are being added during the count.
    server_.Stop();
    const std::string log = server_.Log();
    int reports = 0;
    // Counts how often the path occurs, starting each search one character past the last match so
    // that it moves on. Three tokens received with one repeat give 2.
    for (size_t at = log.find("/api/user/saveinfo"); at != std::string::npos;
         at = log.find("/api/user/saveinfo", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(settings_.GetString(push_messages::kTokenKey), "tok-2");
}

TEST_F(OnlineGiftTest, PushMessagesFillTheGiftAndTheSaleRequest) {
    struct Case {
        std::map<std::string, std::string> data;
        bool gift, sale;
        int angry, gems;
    };
    // Quantities arrive as text. "lots" is no number and "-4" is negative, so both become 0,
    // though the message still counts as a gift. StarterSale raises the sale flag in place of the
    // gift flag, and its gems are still read.
    const Case cases[] = {
        {{{"AngryBoostQty", "3"}, {"GemQty", "25"}}, true, false, 3, 25},
        {{{"GemQty", "lots"}, {"AngryBoostQty", "-4"}}, true, false, 0, 0},
        {{{"StarterSale", "1"}, {"GemQty", "5"}}, false, true, 0, 5},
    };
    for (const Case& c : cases) {
        GamePlayResource& config = Config();
        // The config is shared by all cases, so flags and quantities left by one would otherwise
        // show up in the next.
        config.RemoteNoti = config.RemoteNotiStarterSale = false;
        config.RemoteNotiABQty = config.RemoteNotiGemQty = 0;
        push_messages::OnMessageReceived(c.data);
        EXPECT_EQ(config.RemoteNoti, c.gift);
        EXPECT_EQ(config.RemoteNotiStarterSale, c.sale);
        EXPECT_EQ(config.RemoteNotiABQty, c.angry);
        EXPECT_EQ(config.RemoteNotiGemQty, c.gems);
    }
}

TEST_F(OnlineGiftTest, TheInboxAppliesEachMessageOnceAndEmptiesItself) {
    server_.store.QueuePush(DeviceId(), R"({"GemQty":"30"})", server_.Now());
    const int64_t second =
        server_.store.QueuePush(DeviceId(), R"({"FastGenQty":"4"})", server_.Now());
    // One fetch handles both queued messages. They fill different quantities, and the second must
    // not wipe the 30 gems set by the first.
    PushInbox::Instance()->FetchNow();
    Pump();
    EXPECT_TRUE(Config().RemoteNoti);
    EXPECT_EQ(Config().RemoteNotiGemQty, 30);
    EXPECT_EQ(Config().RemoteNotiFGQty, 4);
    EXPECT_TRUE(server_.store.PendingPush(DeviceId(), 10).empty()) << "acknowledged";

    // A message applied just before the game died, its acknowledgement never sent: it comes
    // again and is only acknowledged.
    Config().RemoteNoti = false;
    Config().RemoteNotiGemQty = 0;
    const int64_t third = server_.store.QueuePush(DeviceId(), R"({"GemQty":"99"})", server_.Now());
    // Plants the record such a crash would leave: a JSON array of message ids, so id 7 would be
    // stored as "[7]".
    settings_.SetString("push_applied_unacknowledged", "[" + std::to_string(third) + "]");
    PushInbox::Instance()->FetchNow();
    Pump();
    // The 99 gems must not appear, since the id is on the list, yet the server's queue must still
    // end up empty.
    EXPECT_FALSE(Config().RemoteNoti);
    EXPECT_EQ(Config().RemoteNotiGemQty, 0);
    EXPECT_TRUE(server_.store.PendingPush(DeviceId(), 10).empty());
    // Ids have to keep growing after messages are acknowledged, because a reused one could be
    // mistaken for a message already applied.
    EXPECT_GT(third, second);
}

}  // namespace
