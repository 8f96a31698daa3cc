/*
 * Drives the game's tracking controller with a real HTTP client against a local web server and
 * checks the JSON that arrives. A test stores the server's address in the settings, calls the
 * controller, then pumps the client until the expected number of requests has been counted, and
 * only then reads what the server kept. Analytics and attribution calls take another path: they
 * are read back as lines of two files in a temporary data folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/online/TrackingController.h"
#include "game/online/WebApi.h"
#include "game/session/GameSession.h"
#include "game/tools/BehaviourCore.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "tests/platform/TestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

using plat::test::PumpUntil;
using test_support::LogCapture;
using test_support::TempFolder;

// What the local web API received, by path: the content type and the exact body text.
struct Received {
    std::string contentType;
    std::string body;
};

// Answers a POST under /api/ with an empty JSON object and remembers it by path. A POST under
// /broken/ gets status 500 and is neither stored nor counted, so a failing call never adds to
// Count().
class WebApiServer {
  public:
    WebApiServer()
        : server_([this](httplib::Server& server) {
              server.Post(R"(/api/.*)",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              // httplib runs its handlers on its own threads while the test reads
                              // through Count and At, so both sides take the same mutex.
                              std::lock_guard lock(mutex_);
                              // A later request to the same path replaces the earlier one, while
                              // the total below counts both.
                              received_[request.path] = {request.get_header_value("Content-Type"),
                                                         request.body};
                              ++total_;
                              response.set_content("{}", "application/json");
                          });
              server.Post(R"(/broken/.*)",
                          [](const httplib::Request&, httplib::Response& response) {
                              response.status = 500;
                          });
          }) {}

    std::string Url(const std::string& path) const { return server_.Url(path); }
    // Requests answered so far, repeats of a path included.
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return total_;
    }
    // Returns a copy, so the caller keeps nothing that points into the map once the lock is
    // released. A path that never arrived gives empty strings, which then fail the caller's
    // comparison.
    Received At(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto found = received_.find(path);
        return found == received_.end() ? Received{} : found->second;
    }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, Received> received_;
    size_t total_ = 0;
    // Declared last so that it is built after, and destroyed before, the mutex, map and counter
    // its handlers use.
    plat::test::LocalServer server_;
};

// The buffer starts zeroed and its last byte is withheld from gethostname, so the text stays
// terminated even when a long name is cut.
std::string HostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// The game's device services on a temp folder with a real web client and a real engine, so
// the controller is reached the way game code reaches it.
class TrackingControllerTest : public ::testing::Test {
  protected:
    TrackingControllerTest() {
        // Written before the device is given the path, so the name is there whenever it is read.
        // The event body later carries it without the line break.
        plat::WriteFileAtomic(folder_ / "product_name", "Test Phone 7\n");
        device_ = std::make_unique<plat::DeviceInfo>(settings_, reachability_, "1.4.2",
                                                     folder_ / "product_name");
        GameContext context;
        context.dataFolder = folder_.Path();
        context.settings = &settings_;
        context.http = &http_;
        context.device = device_.get();
        // The context points at members of this fixture, so the session has to end before they do.
        session.emplace(context);
        engine_ = std::make_unique<eng::Engine>();
    }
    ~TrackingControllerTest() override {
        // The engine goes first and then the session, the reverse of their construction, while the
        // settings, client and device are still alive.
        engine_.reset();
        session.reset();
    }

    TrackingController& trc() { return *BehaviourCore::trc(); }
    const std::string& DeviceId() const { return device_->DeviceId(); }
    // Needs both conditions. The server counts a request before its answer has reached the client,
    // and a failing request is not counted at all, so only an empty in-flight list shows that
    // every result has been handled.
    bool PumpUntilReceived(size_t count) {
        return PumpUntil(http_, [&] { return server_.Count() >= count && http_.InFlight() == 0; });
    }
    // A file that does not exist reads as empty text and so gives no lines.
    std::vector<std::string> Lines(const char* fileName) {
        std::istringstream text(plat::ReadFileBytes(folder_ / fileName).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    TempFolder folder_;
    plat::Settings settings_{folder_ / plat::kSettingsFileName};
    plat::Reachability reachability_;
    std::unique_ptr<plat::DeviceInfo> device_;
    WebApiServer server_;
    // Declared after the server so that the client is destroyed first, while the server still
    // runs.
    plat::HttpClient http_{reachability_};
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    std::unique_ptr<eng::Engine> engine_;
};

TEST_F(TrackingControllerTest, PostsEveryBodyWithItsKeysInOrderAsSeparateRequestsOfOneFrame) {
    settings_.SetString(kWebApiUrlKey, server_.Url(""));
    trc().TrackEvent("stage3", "start");
    trc().TrackLog("_logWaveCompleteError", "index out of range");
    trc().TrackFCMToken("tok-123");
    trc().SendGiftcodeRequest("SPRING24");
    ASSERT_TRUE(PumpUntilReceived(4));

    const std::string app = R"("appId":"5e8f1c2a9b7d4e6f0a3c5b1d")";
    const std::string device = R"("deviceId":")" + DeviceId() + R"(")";
    // The bodies are compared as raw text, so key order and value types matter: os is the string
    // "2" in three of them but the number 0 in the gift code check.
    const std::map<std::string, std::string> expected = {
        {"/api/user/event",
         "{" + app + "," + device +
             R"(,"version":"1.4.2","os":"2","deviceName":"Test Phone 7","facebookId":"null",)"
             R"("firebaseId":"null","name":"stage3","value":"start","iapType":0})"},
        {"/api/user/log", "{" + app + "," + device +
                              R"(,"os":"2","name":"_logWaveCompleteError",)"
                              R"("log":"index out of range","version":"1.4.2"})"},
        {"/api/user/saveinfo", "{" + app + "," + device +
                                   R"(,"os":"2","fcmToken":"tok-123","version":"1.4.2",)"
                                   R"("deviceName":")" +
                                   HostName() + R"(","facebookId":"null","firebaseId":"null"})"},
        {"/api/giftcode/check", "{" + app + "," + device + R"(,"code":"SPRING24","os":0})"},
    };
    for (const auto& [path, body] : expected) {
        SCOPED_TRACE(path);
        EXPECT_EQ(server_.At(path).contentType, "application/json");
        EXPECT_EQ(server_.At(path).body, body);
    }
}

TEST_F(TrackingControllerTest, EventCarriesTheStoredPaidTierAndTheConfiguredAppId) {
    settings_.SetString(kWebApiUrlKey, server_.Url("/"));  // the closing slash is not doubled
    settings_.SetString(kWebApiAppIdKey, "0123456789abcdef01234567");
    // The stored tier 2 must come out as iapType 2; the test above stores none and expects 0.
    settings_.SetInt(kPaidUserKey, 2);
    trc().TrackEvent("stage1", "win");
    ASSERT_TRUE(PumpUntilReceived(1));
    const auto body = nlohmann::json::parse(server_.At("/api/user/event").body);
    EXPECT_EQ(body["appId"], "0123456789abcdef01234567");
    EXPECT_EQ(body["iapType"], 2);
}

TEST_F(TrackingControllerTest, ErrorTextsThatAreNotUtf8AreStillSent) {
    settings_.SetString(kWebApiUrlKey, server_.Url(""));
    // The byte FF cannot occur in UTF-8, and nlohmann::json by default throws when it writes such
    // text. The body must instead carry the replacement character U+FFFD, which is the three bytes
    // EF BF BD.
    trc().TrackLog("_logWaveCompleteError", "bad \xff byte");
    ASSERT_TRUE(PumpUntilReceived(1));
    const auto body = nlohmann::json::parse(server_.At("/api/user/log").body);
    EXPECT_EQ(body["log"], "bad \xEF\xBF\xBD byte");
}

TEST_F(TrackingControllerTest, WithoutAnAddressNothingIsSent) {
    // Three ways to have no address: an empty one, a lone slash, which is empty once its closing
    // slash is dropped, and below them a setting that is missing altogether.
    for (const char* address : {"", "/"}) {
        settings_.SetString(kWebApiUrlKey, address);
        trc().TrackEvent("stage1", "start");
        trc().TrackFCMToken("tok");
    }
    settings_.Remove(kWebApiUrlKey);
    trc().TrackLog("_logWaveCompleteError", "oops");
    // Checked before any pumping, so a request that had been started would still show here.
    EXPECT_EQ(http_.InFlight(), 0);
    http_.Pump();
    EXPECT_EQ(server_.Count(), 0u);
}

TEST_F(TrackingControllerTest, FailuresAreLoggedWithoutTheBodyAndDoNotStopOtherCalls) {
    LogCapture log;
    struct Case {
        std::string base;
        std::string logged;
    };
    const Case cases[] = {
        {server_.Url("/broken"), "Error : HTTP status 500"},
        {"http://127.0.0.1:1", "Error : Couldn't connect to server"},
    };
    size_t answered = 0;
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.base);
        // The address changes right after the first call and before any pumping, so the event has
        // to go to the address that was set when it was made.
        settings_.SetString(kWebApiUrlKey, failing.base);
        trc().TrackEvent("stage2", "lose");
        settings_.SetString(kWebApiUrlKey, server_.Url(""));
        trc().TrackFCMToken("secret-token");
        // Only the token request reaches a counting handler, so the total grows by one per round:
        // 1, then 2.
        ASSERT_TRUE(PumpUntilReceived(++answered));
        EXPECT_TRUE(log.Contains(failing.logged));
    }
    // The capture covers both rounds, so neither failing nor successful calls may write the token
    // or the device id to the log.
    EXPECT_FALSE(log.Contains("secret-token"));
    EXPECT_FALSE(log.Contains(DeviceId()));
}

TEST_F(TrackingControllerTest, AnalyticsAndAttributionBecomeJsonLinesInTheDataFolder) {
    // The integer must stay a bare 3 in the line, while text values are quoted.
    trc().Track("PlayPerStage", {{"stage", "st4"}, {"number", int64_t{3}}});
    trc().Track("Lose", "stage", "sg5_2");
    trc().Track("Full_Ad");
    trc().LogEarnGem("daily_reward", 20);
    trc().LogSpendGem("unlock_slot", 150);
    trc().SetUserProperty("stage_user", "sg5_3");
    trc().TrackAttribution("af_inters_ad_eligible", {{"af_quantity", "1"}});

    // Comparing the whole list also fixes the order and the number of lines. The user property
    // shares the file with the events, but the attribution event must not appear in it.
    EXPECT_EQ(Lines(plat::kAnalyticsFileName),
              (std::vector<std::string>{
                  R"({"event":"PlayPerStage","params":{"stage":"st4","number":3}})",
                  R"({"event":"Lose","params":{"stage":"sg5_2"}})",
                  R"({"event":"Full_Ad","params":{}})",
                  R"({"event":"earn_gem","params":{"source":"daily_reward","amount":20}})",
                  R"({"event":"spend_gem","params":{"source":"unlock_slot","amount":150}})",
                  R"({"user_property":"stage_user","value":"sg5_3"})",
              }));
    EXPECT_EQ(Lines(plat::kAttributionFileName),
              (std::vector<std::string>{
                  R"({"event":"af_inters_ad_eligible","values":{"af_quantity":"1"}})"}));
}

}  // namespace
