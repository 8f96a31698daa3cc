#include "server/sqlite/SqliteConnection.h"
#include "tests/server/ServerFixture.h"

namespace swserver::test {
namespace {

using nlohmann::json;

class AccountTest : public ServerFixture {
  protected:
    httplib::Result SignIn(const std::string& account, const std::string& password,
                           const std::string& device = "device-1") {
        return PostJson("/api/auth/signin",
                        {{"account", account}, {"password", password}, {"deviceId", device}});
    }
    int ReadStatus(const Session& session) {
        return Client()
            .Get(("/api/cloud/UserData/" + session.userId).c_str(), session.Auth())
            ->status;
    }
};

TEST_F(AccountTest, SignInGivesAWorkingSessionOnlyForTheRightPassword) {
    const Session first = Register("ann", "green thumb");
    EXPECT_EQ(first.userId.size(), 32u);
    EXPECT_EQ(first.token.size(), 64u);

    auto signedIn = SignIn("ann", "green thumb");
    ASSERT_EQ(signedIn->status, 200);
    const Session second{Json(signedIn)["userId"], Json(signedIn)["token"]};
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_NE(second.token, first.token);
    EXPECT_EQ(ReadStatus(second), 200);

    auto wrong = SignIn("ann", "brown thumb");
    auto unknown = SignIn("bob", "green thumb");
    EXPECT_EQ(wrong->status, 401);
    EXPECT_EQ(unknown->status, 401);
    EXPECT_EQ(Json(wrong), Json(unknown));
    EXPECT_EQ(PostJson("/api/auth/register", {{"account", "ann"}, {"password", "x"}})->status, 409);
    EXPECT_EQ(PostJson("/api/auth/register", {{"account", "a\nb"}, {"password", "x"}})->status,
              400);
}

TEST_F(AccountTest, ExpiredReplayedAndMadeUpTokensAreRefused) {
    const Session session = Register("ann");
    const Session later = Register("bea");
    EXPECT_EQ(ReadStatus(session), 200);

    ASSERT_EQ(Post("/api/auth/signout", "{}", session.Auth())->status, 200);
    EXPECT_EQ(ReadStatus(session), 401);
    EXPECT_EQ(Post("/api/auth/signout", "{}", session.Auth())->status, 401);

    EXPECT_EQ(ReadStatus({later.userId, std::string(64, 'a')}), 401);
    EXPECT_EQ(Client().Get(("/api/cloud/UserData/" + later.userId).c_str())->status, 401);

    AdvanceClock(Settings().sessionSeconds - 1);
    EXPECT_EQ(ReadStatus(later), 200);
    AdvanceClock(1);
    EXPECT_EQ(ReadStatus(later), 401);
}

TEST_F(AccountTest, SignInAttemptsAreRateLimitedPerDevice) {
    Register("ann", "right");
    const int limit = Settings().signInAttemptsPerMinute;
    for (int i = 0; i < limit; ++i) EXPECT_EQ(SignIn("ann", "guess", "guesser")->status, 401);
    EXPECT_EQ(SignIn("ann", "right", "guesser")->status, 429);
    EXPECT_EQ(SignIn("ann", "right", "owner")->status, 200);
    AdvanceClock(60);
    EXPECT_EQ(SignIn("ann", "right", "guesser")->status, 200);
}

TEST_F(AccountTest, NoPasswordOrTokenIsKeptInTheClear) {
    const std::string password = "very secret words";
    const Session session = Register("ann", password);
    StopServer();
    SqliteConnection db(folder_ / "server.db");
    auto account = db.Prepare("SELECT password_hash FROM accounts");
    ASSERT_TRUE(account.Step());
    EXPECT_EQ(account.Text(0).rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(account.Text(0).find(password), std::string::npos);
    auto tokens = db.Prepare("SELECT COUNT(*) FROM sessions WHERE token_hash = ?");
    tokens.Bind(1, session.token).Step();
    EXPECT_EQ(tokens.Int(0), 0);
    EXPECT_NE(Log().find("POST /api/auth/register 201"), std::string::npos);
    EXPECT_EQ(Log().find(password), std::string::npos);
    EXPECT_EQ(Log().find(session.token), std::string::npos);
}

}  // namespace
}  // namespace swserver::test
