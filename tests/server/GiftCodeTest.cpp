/*
 * Redeems gift codes over HTTP against a running server and checks the replies, through both the
 * form endpoint and the JSON one. Codes are put straight into the store with AddCode, and Redeem
 * then sends a request and returns the parsed body. A refused code still answers with status 200
 * and says so by "code" 1 and a message, while malformed requests and rate limiting use error
 * statuses. Expiry and rate limits follow the hand-moved clock, so no test has to sleep.
 */
#include "tests/server/ServerFixture.h"

namespace swserver::test {
namespace {

using nlohmann::json;

class GiftCodeTest : public ServerFixture {
  protected:
    void AddCode(const std::string& text, int64_t uses, std::optional<int64_t> expiresAt = {}) {
        GiftCode code;
        code.code = text;
        // These three amounts come back as "Gem", "AB" and "SL"; the ones left unset are expected
        // as zeros.
        code.gift.gem = 50;
        code.gift.angry = 2;
        code.gift.slowDown = 1;
        code.maxUses = uses;
        code.expiresAt = expiresAt;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(store_.AddGiftCode(code));
    }
    // Redeems through the form path when `form`, else through the JSON path.
    json Redeem(const std::string& code, const std::string& device, bool form = true) {
        httplib::Result reply =
            form ? Client().Post(
                       "/api/giftcodev2/check",
                       httplib::Params{
                           {"appId", "a"}, {"deviceId", device}, {"os", "0"}, {"code", code}})
                 : PostJson("/api/giftcode/check",
                            {{"appId", "a"}, {"deviceId", device}, {"code", code}, {"os", 0}});
        // Refusals pass this check as well, so a request that should get another status must be
        // sent without this helper.
        EXPECT_EQ(reply->status, 200) << reply->body;
        return Json(reply);
    }
    static std::string Message(const json& reply) { return reply["result"].value("message", ""); }
};

TEST_F(GiftCodeTest, UseLimitAndOneUsePerDevice) {
    // Two uses are traced here: device-1 takes the first, its second try is refused without using
    // one up, device-2 takes the last, and device-3 finds none left.
    AddCode("SPRING", 2);
    const json first = Redeem("SPRING", "device-1");
    EXPECT_EQ(first["code"], 0);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(
        first["result"]["gift"],
        (json{{"Gem", 50}, {"AB", 2}, {"FG", 0}, {"AM", 0}, {"DR", 0}, {"SL", 1}, {"Gold", 0.0}}));
    EXPECT_EQ(first["result"]["giftType"], 1);

    // The second try goes through the other endpoint, so the one-use rule must hold across both.
    const json again = Redeem("SPRING", "device-1", false);
    EXPECT_EQ(again["code"], 1);
    EXPECT_EQ(Message(again), "Code already used on this device");

    EXPECT_EQ(Redeem("SPRING", "device-2", false)["code"], 0);
    const json third = Redeem("SPRING", "device-3");
    EXPECT_EQ(third["code"], 1);
    EXPECT_EQ(Message(third), "Code fully redeemed");
}

TEST_F(GiftCodeTest, ExpiredUnknownAndInjectedCodesGrantNothing) {
    AddCode("SHORT", 10, Now() + 60);
    AddCode("KEEP", 1);
    EXPECT_EQ(Redeem("SHORT", "device-1")["code"], 0);
    // The clock now equals the expiry exactly, 1'800'000'060, so a code is already expired in the
    // second it names.
    AdvanceClock(60);
    EXPECT_EQ(Message(Redeem("SHORT", "device-2")), "Code expired");
    EXPECT_EQ(Message(Redeem("NOPE", "device-2")), "Code not found");
    EXPECT_EQ(Message(Redeem("' OR '1'='1", "device-2")), "Code not found");
    EXPECT_EQ(Message(Redeem("KEEP'; UPDATE gift_codes SET uses = 0; --", "device-2", false)),
              "Code not found");
    // KEEP has a single use. One grant followed by a refusal shows that the UPDATE inside the text
    // above never ran as SQL.
    EXPECT_EQ(Redeem("KEEP", "device-2")["code"], 0);
    EXPECT_EQ(Message(Redeem("KEEP", "device-3")), "Code fully redeemed");
}

TEST_F(GiftCodeTest, BadRequestsAnswerInTheGiftCodeShape) {
    struct Case {
        const char* what;
        // Each case builds its own request because they differ in endpoint and encoding, and some
        // bodies are broken on purpose.
        std::function<httplib::Result()> send;
        int status;
    };
    const Case cases[] = {
        {"malformed JSON", [&] { return Post("/api/giftcode/check", "{\"code\":"); }, 400},
        {"missing code",
         [&] {
             return PostJson("/api/giftcode/check", {{"appId", "a"}, {"deviceId", "d"}});
         },
         400},
        {"empty device",
         [&] {
             return Client().Post("/api/giftcodev2/check",
                                  httplib::Params{{"appId", "a"}, {"deviceId", ""}, {"code", "X"}});
         },
         400},
        {"form field missing",
         [&] {
             return Client().Post("/api/giftcodev2/check", httplib::Params{{"appId", "a"}});
         },
         400},
        {"body over the limit",
         [&] { return Post("/api/giftcode/check", std::string(kSmallBodyLimit + 1, ' ')); }, 413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = c.send();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        // Only the 400 replies are held to the gift-code shape; the oversized body is checked by
        // status alone.
        if (c.status == 400) {
            EXPECT_EQ(Json(reply)["code"], 1);
            EXPECT_FALSE(Message(Json(reply)).empty());
        }
    }
}

TEST_F(GiftCodeTest, GuessingIsRateLimitedPerDevice) {
    AddCode("LATE", 5);
    const int limit = Settings().giftCodeAttemptsPerMinute;
    // Every guess is a different unknown code and must still be answered with 200, so the last
    // allowed attempt is covered too. The next request is the first one over the limit.
    for (int i = 0; i < limit; ++i) Redeem("GUESS" + std::to_string(i), "guesser");
    // LATE is a valid code, so the 429 can only come from the count of attempts, not from the
    // code.
    auto refused =
        Client().Post("/api/giftcodev2/check",
                      httplib::Params{{"appId", "a"}, {"deviceId", "guesser"}, {"code", "LATE"}});
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(Json(refused)["code"], 1);
    EXPECT_EQ(Redeem("LATE", "someone-else")["code"], 0);
    // The clock stood still during the guesses, so after 60 seconds all of them are a full minute
    // old.
    AdvanceClock(60);
    EXPECT_EQ(Redeem("LATE", "guesser")["code"], 0);
}

}  // namespace
}  // namespace swserver::test
