/*
 * Checks how remote settings are fetched, held back until activated, cached and throttled. A local
 * server gives whatever answer the test has set, and a manual clock lets hours pass at once.
 * Fetched values wait in the service until Activate puts them over the defaults, and a failed
 * fetch leaves the active values alone. Completions arrive through the HTTP client's Pump, even
 * when no request goes out.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "TestSupport.h"
#include "platform/HttpClient.h"
#include "platform/ManualClock.h"
#include "platform/RemoteConfigService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

// A configuration server whose next answer the test chooses.
struct ConfigServer {
    // Guards the answer fields, because the route runs on a server thread while the test changes
    // them. The request counter is atomic, so tests can read it without the lock.
    std::mutex mutex;
    int status = 200;
    // Holds a number, a text and a fraction, since all three must be readable as text later.
    std::string body = R"({"StageShowStarterBoost": 6, "LogEvent": "1", "Ratio": 0.5})";
    std::string retryAfter;
    std::atomic<int> requests{0};

    void Answer(int newStatus, std::string newBody, std::string newRetryAfter = {}) {
        std::lock_guard lock(mutex);
        status = newStatus;
        body = std::move(newBody);
        retryAfter = std::move(newRetryAfter);
    }
    void Routes(httplib::Server& server) {
        server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex);
            // Counts every request that arrives, including those answered with an error, so a test
            // can tell a reused result from a new fetch.
            ++requests;
            response.status = status;
            if (!retryAfter.empty()) {
                response.set_header("Retry-After", retryAfter);
            }
            response.set_content(body, "application/json");
        });
    }
};

class RemoteConfigServiceTest : public ::testing::Test {
  protected:
    // One default is also sent by the server and the other is not, so tests can see both an
    // override and a fallback.
    RemoteConfigServiceTest() {
        settings_.SetString(kRemoteConfigUrlKey, server_.Url("/config"));
        service_.SetDefaults({{"StageShowStarterBoost", "4"}, {"AdFrequencyBonus", "10"}});
    }

    // An expiration of 0 means that no earlier result is fresh enough. The first check proves that
    // the callback did not run inside FetchAsync; PumpUntil then delivers it.
    RemoteFetchStatus Fetch(double cacheExpirationSeconds = 0.0) {
        std::optional<RemoteFetchStatus> result;
        service_.FetchAsync(cacheExpirationSeconds,
                            [&](const RemoteFetchStatus& status) { result = status; });
        EXPECT_FALSE(result) << "completions run on Pump only";
        EXPECT_TRUE(test::PumpUntil(http_, [&] { return result.has_value(); }));
        return result.value_or(RemoteFetchStatus{});
    }

    // The order matters: config_ comes before the server whose route uses it, folder_ before the
    // settings file inside it, and service_ last, so that it is destroyed before the client,
    // settings and clock passed to it.
    test_support::TempFolder folder_;
    ConfigServer config_;
    test::LocalServer server_{[this](httplib::Server& server) { config_.Routes(server); }};
    Settings settings_{folder_ / kSettingsFileName};
    ManualClock clock_{*ParseIsoLocal("2024-05-01T10:00:00")};
    Reachability reachability_;
    HttpClient http_{reachability_};
    RemoteConfigService service_{http_, settings_, clock_};
};

TEST_F(RemoteConfigServiceTest, FetchedValuesApplyOnlyAfterActivate) {
    EXPECT_EQ(service_.LastFetchStatus().state, RemoteFetchState::NoFetchYet);
    const RemoteFetchStatus status = Fetch();
    EXPECT_EQ(status.state, RemoteFetchState::Success);
    EXPECT_EQ(FormatIsoLocal(status.lastFetchTime), "2024-05-01T10:00:00");
    // The server has already sent 6, but the default 4 holds until Activate.
    EXPECT_EQ(service_.GetInt64("StageShowStarterBoost"), 4);

    EXPECT_TRUE(service_.Activate());
    // The first call used up the fetched values, so a second one has nothing to apply.
    EXPECT_FALSE(service_.Activate());
    EXPECT_EQ(service_.GetInt64("StageShowStarterBoost"), 6);
    EXPECT_EQ(service_.GetString("StageShowStarterBoost"), "6");
    EXPECT_EQ(service_.GetString("Ratio"), "0.5");
    EXPECT_EQ(service_.GetInt64("AdFrequencyBonus"), 10);
    EXPECT_EQ(service_.GetString("Unknown"), "");
    // Default and fetched keys are merged and sorted, and asking for "Unknown" did not add it.
    EXPECT_EQ(service_.Keys(), (std::vector<std::string>{"AdFrequencyBonus", "LogEvent", "Ratio",
                                                         "StageShowStarterBoost"}));
}

TEST_F(RemoteConfigServiceTest, HostileRepliesFailAndKeepEarlierValues) {
    // Puts 6 in force first, so that a failed reply which fell back to the default 4 would be
    // noticed.
    Fetch();
    service_.Activate();
    // The wrapping adds nine characters to a text that alone fills the limit. The reply is valid
    // JSON, so only its size can make it fail.
    const std::string huge =
        R"({"k": ")" + std::string(RemoteConfigService::kMaxReplyBytes, 'x') + "\"}";
    struct Case {
        int status;
        std::string body;
        const char* expectedReason;
    };
    const Case cases[] = {
        {200, "[1, 2]", "not a JSON object"},
        {200, R"({"a": {"nested": 1}})", "object, not text"},
        {200, R"({"a": [1]})", "array, not text"},
        {200, R"({"a": true})", "boolean, not text"},
        {200, "{\"a\": ", "not JSON"},
        {200, huge, "larger than"},
        {500, "{}", "HTTP status 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedReason);
        config_.Answer(c.status, c.body);
        test_support::LogCapture log;
        const RemoteFetchStatus status = Fetch();
        EXPECT_EQ(status.state, RemoteFetchState::Failure);
        EXPECT_NE(status.failureReason.find(c.expectedReason), std::string::npos)
            << status.failureReason;
        EXPECT_TRUE(log.Contains("Remote config: fetch failed"));
        // A refused reply must leave nothing behind to activate.
        EXPECT_FALSE(service_.Activate());
        EXPECT_EQ(service_.GetInt64("StageShowStarterBoost"), 6);
        EXPECT_EQ(service_.GetInt64("AdFrequencyBonus"), 10);
    }
}

TEST_F(RemoteConfigServiceTest, FailsWithoutAddressOrNetworkButStillCallsBack) {
    reachability_.SetNetworkAvailable(false);
    EXPECT_NE(Fetch().failureReason.find("network unreachable"), std::string::npos);
    reachability_.SetNetworkAvailable(true);
    settings_.Remove(kRemoteConfigUrlKey);
    EXPECT_NE(Fetch().failureReason.find("no remote configuration address"), std::string::npos);
    // Neither attempt reached the server, yet both completed with a reason.
    EXPECT_EQ(config_.requests, 0);
    EXPECT_EQ(service_.GetInt64("StageShowStarterBoost"), 4);
}

TEST_F(RemoteConfigServiceTest, ReusesValuesWithinTheCacheExpiration) {
    Fetch(3600);
    // 3000 seconds is within the 3600 allowed, so the next fetch succeeds without a request.
    // Another 601 makes 3601, and the server is asked again.
    clock_.Advance(3000);
    EXPECT_EQ(Fetch(3600).state, RemoteFetchState::Success);
    EXPECT_EQ(config_.requests, 1);
    clock_.Advance(601);
    Fetch(3600);
    EXPECT_EQ(config_.requests, 2);
    Fetch(0);
    EXPECT_EQ(config_.requests, 3);
}

TEST_F(RemoteConfigServiceTest, TooManyRequestsThrottlesForRetryAfter) {
    struct Case {
        std::string retryAfter;
        double expectedWait;
    };
    // A missing or unreadable Retry-After means 60 seconds, and an enormous one is cut to 86400,
    // which is one day.
    const Case cases[] = {{"120", 120}, {"", 60}, {"soon", 60}, {"99999999999999", 86400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retryAfter);
        config_.Answer(429, "{}", c.retryAfter);
        const int before = config_.requests;
        const double start = clock_.SecondsSince2000();
        const RemoteFetchStatus status = Fetch();
        EXPECT_EQ(status.state, RemoteFetchState::Throttled);
        EXPECT_DOUBLE_EQ(status.throttledUntil.SecondsSince2000(), start + c.expectedWait);

        // One second before the end the service still refuses, and the count shows that it did so
        // without asking the server.
        clock_.Advance(c.expectedWait - 1);
        EXPECT_EQ(Fetch().state, RemoteFetchState::Throttled);
        EXPECT_EQ(config_.requests, before + 1);
        // Now exactly at the end of the wait, where fetching is allowed again. The success also
        // clears the way for the next case.
        clock_.Advance(1);
        config_.Answer(200, "{}");
        EXPECT_EQ(Fetch().state, RemoteFetchState::Success);
        EXPECT_EQ(config_.requests, before + 2);
    }
}

TEST_F(RemoteConfigServiceTest, ReadsWholeNumbersOnlyWhenInRange) {
    // "max" is the largest int64_t and "over" is one more. The rest cover a negative number, a
    // word, a fraction that must not be cut to 2, and a leading space.
    config_.Answer(200, R"({"max": "9223372036854775807", "over": "9223372036854775808",
                            "neg": -5, "word": "abc", "frac": 2.5, "padded": " 7"})");
    Fetch();
    service_.Activate();
    test_support::LogCapture log;
    EXPECT_EQ(service_.GetInt64("max"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(service_.GetInt64("neg"), -5);
    for (const char* key : {"over", "word", "frac", "padded"}) {
        // A bad value reads as 0, the same as a real zero, so only the log tells them apart.
        EXPECT_EQ(service_.GetInt64(key), 0) << key;
    }
    EXPECT_TRUE(log.Contains("\"over\" is not a whole number"));
}

TEST_F(RemoteConfigServiceTest, CompletionAfterTheServiceIsGoneIsDropped) {
    bool called = false;
    {
        // The service is destroyed with its request still under way, while the client lives on and
        // later receives the reply.
        RemoteConfigService shortLived(http_, settings_, clock_);
        shortLived.FetchAsync(0, [&](const RemoteFetchStatus&) { called = true; });
    }
    // Waiting for zero in flight ensures that the reply was handled, so the check below does not
    // pass merely by being too early.
    EXPECT_TRUE(test::PumpUntil(http_, [&] { return http_.InFlight() == 0; }));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace plat
