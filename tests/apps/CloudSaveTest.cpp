// The cloud save and the remote configuration of the real program against the real
// companion server, each test on its own database and free loopback port.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "game/config/Constants.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveFileCodec.h"
#include "tests/apps/GameProcess.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VeteranRecord.h"

namespace {

using nlohmann::json;
using sproutwar::GameData;

constexpr const char* kAccount = "alice";
constexpr const char* kPassword = "sprout # pw";
// A returning player first takes the gold earned while away; the seasonal sale follows it,
// and the live event drawn for the visit may show its panel too. Escape closes each, or, with
// none showing, opens the settings the scripts go on to use (their tap on the settings button
// then lands on the open panel). The remote configuration's answer is waited for first: the
// splash goes on once it is in, so its arrival would otherwise move the whole start.
constexpr const char* kStart =
    "frames 2\nsettle\nwait 5\ntap button:BtnClaim\nwait 2\nkey escape\nwait 1\nkey "
    "escape\nwait 1\n";

// Signs in on the settings panel's save-progress button and waits out the cloud check: the
// read a second after sign-in, an upload when the cloud is empty, the half second after it.
std::string SignInScript(bool createAccount) {
    return std::string(kStart) +
           "tap button:BtnSetting\nwait 1\ntap button:BtnSaveProgress\nwait 1\n" + "type " +
           kAccount + "\nkey tab\ntype " + kPassword + "\n" +
           (createAccount ? "tap button:BtnCreateAccount\n" : "tap button:BtnSignIn\n") +
           "settle\nwait 1.2\nsettle\nwait 0.1\nsettle\nwait 1\n";
}

// The dumps a run printed; a run that printed fewer than `atLeast` fails the test with its
// output, and the missing ones read as empty objects.
std::vector<json> Dumps(const test_support::GameRun& run, size_t atLeast = 1) {
    std::vector<json> dumps;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') dumps.push_back(json::parse(line));
    if (dumps.size() < atLeast) ADD_FAILURE() << "too few dumps:\n" << run.out << run.err;
    while (dumps.size() < atLeast) dumps.push_back(json::object());
    return dumps;
}

class CloudSaveTest : public ::testing::Test {
  protected:
    CloudSaveTest()
        : server_({"serve", "--db", (folder_.Path() / "server.db").string(), "--listen",
                   "127.0.0.1:0"}) {
        const std::string line = server_.ReadLine();
        const size_t colon = line.rfind(':');
        port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // A data folder holding `record`, pointed at `url` for the cloud and the configuration;
    // the simulated ad network has no ads, so no interstitial covers the panels.
    std::filesystem::path Device(const std::string& name, const GameData& record,
                                 const std::string& url) {
        const std::filesystem::path dir = folder_.Path() / name;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(sproutwar::SaveFile(dir, sproutwar::kDefaultSaveKey).Save(record));
        std::ofstream(dir / "settings.json") << json{
            {"cloud_db_url", url},
            {"remote_config_url", url + "/api/config"},
            {"ads_simulated_no_fill", 1}}.dump();
        return dir;
    }
    std::filesystem::path Device(const std::string& name, const GameData& record) {
        return Device(name, record, Url());
    }

    test_support::GameRun Play(const std::filesystem::path& device, const std::string& script) {
        test_support::GameRun run = test_support::RunHeadless(device, script, device);
        EXPECT_EQ(run.status, 0) << run.err;
        return run;
    }

    // The cloud copy of `account` as the server holds it (null when there is none).
    json CloudCopy(const std::string& account) const {
        httplib::Client client("127.0.0.1", port_);
        auto signIn = client.Post("/api/auth/signin",
                                  json{{"account", account}, {"password", kPassword}}.dump(),
                                  "application/json");
        if (!signIn || signIn->status != 200) return "no sign-in";
        const json session = json::parse(signIn->body);
        auto read = client.Get("/api/cloud/UserData/" + session.value("userId", ""),
                               {{"Authorization", "Bearer " + session.value("token", "")}});
        return read && read->status == 200 ? json::parse(read->body) : json("no read");
    }

    test_support::TempFolder folder_;
    swserver::test::ServerProcess server_;
    int port_ = 0;
};

GameData DeviceA() {
    GameData record = test_support::VeteranRecord();
    record.Gem = 1234;
    record.BoostAngry = 5;
    record.BoostSlowDown = 1;
    return record;
}

GameData DeviceB() {
    GameData record = test_support::VeteranRecord();
    record.Gem = 77;
    record.BoostAngry = 0;
    record.BoostSlowDown = 9;
    return record;
}

TEST_F(CloudSaveTest, SignInUploadsToAnEmptyCloudAndAnotherFolderTakesTheCopyThenUndoesOnce) {
    ASSERT_GT(port_, 0);
    const test_support::GameRun first = Play(Device("a", DeviceA()), SignInScript(true) + "dump\n");
    json afterUpload = Dumps(first).back();
    EXPECT_EQ(afterUpload["account"]["signed_in"], true);
    EXPECT_EQ(afterUpload["panels"], json::array());
    EXPECT_EQ(afterUpload["notice"], "Your progress is saved in the cloud");
    json copy = CloudCopy(kAccount);
    EXPECT_EQ(copy["Gem"], 1234) << copy.dump();
    EXPECT_EQ(copy["Angry"], 5);
    EXPECT_TRUE(afterUpload["account"]["user_id"].is_string());

    // Each reload of the scene opens the day's login reward (the records are of another day
    // than the run's clock), which hands over to the seasonal sale; Escape closes both.
    const std::string closeLoginAndSale = "key escape\nwait 1\nkey escape\nwait 1\n";
    const std::filesystem::path b = Device("b", DeviceB());
    const test_support::GameRun second = Play(
        b, SignInScript(false) + "dump\ntap button:BtnSavedProgress\nwait 3\n" + closeLoginAndSale +
               "dump\ntap button:BtnSetting\nwait 1\ntap button:BtnUndoProgress\nwait 3\n" +
               closeLoginAndSale + "dump\ntap button:BtnSetting\nwait 1\ndump\n");
    std::vector<json> dumps = Dumps(second, 4);
    EXPECT_EQ(dumps[0]["panels"], json::array({"ChooseProgressPanel"}));
    EXPECT_EQ(dumps[1]["record"]["Gem"], 1234);
    EXPECT_EQ(dumps[1]["record"]["BoostAngry"], 5);
    EXPECT_EQ(dumps[1]["record"]["BoostSlowDown"], 9) << "not part of the cloud copy";
    EXPECT_EQ(dumps[1]["account"]["signed_in"], true) << "the session outlives the reload";
    EXPECT_EQ(dumps[1]["time_scale"], 1.0);
    EXPECT_EQ(dumps[2]["record"]["Gem"], 77);
    EXPECT_EQ(dumps[2]["record"]["BoostAngry"], 0);
    EXPECT_FALSE(std::filesystem::exists(b / "data.dat.before-cloud")) << "undone only once";
    EXPECT_EQ(dumps[3]["panels"], json::array({"SettingPanel"}));
    EXPECT_EQ(CloudCopy(kAccount)["Gem"], 1234) << "taking the copy leaves the cloud as it was";
}

TEST_F(CloudSaveTest, KeepingTheCurrentProgressOverwritesTheCloudAndClosingSignsOut) {
    ASSERT_GT(port_, 0);
    Play(Device("a", DeviceA()), SignInScript(true));
    const test_support::GameRun keep =
        Play(Device("b", DeviceB()),
             SignInScript(false) + "tap button:BtnCurrentProgress\nsettle\nwait 1\ndump\n");
    json kept = Dumps(keep).back();
    EXPECT_EQ(kept["record"]["Gem"], 77);
    EXPECT_EQ(kept["panels"], json::array());
    EXPECT_EQ(kept["account"]["signed_in"], true);
    EXPECT_EQ(CloudCopy(kAccount)["Gem"], 77);

    const test_support::GameRun closed =
        Play(Device("c", DeviceA()), SignInScript(false) + "tap button:BtnClose\nwait 1\ndump\n");
    json afterClose = Dumps(closed).back();
    EXPECT_EQ(afterClose["account"]["signed_in"], false);
    EXPECT_EQ(afterClose["record"]["Gem"], 1234);
    EXPECT_EQ(CloudCopy(kAccount)["Gem"], 77);
}

TEST_F(CloudSaveTest, AFailedReadShowsANoticeAndNeitherUploadsNorChangesTheRecord) {
    ASSERT_GT(port_, 0);
    // The network goes between sign-in and the read a second later.
    const std::string script =
        std::string(kStart) +
        "tap button:BtnSetting\nwait 1\ntap button:BtnSaveProgress\nwait 1\n"
        "type alice\nkey tab\ntype sprout # pw\ntap button:BtnCreateAccount\nsettle\n"
        "network off\nwait 1.2\nnetwork on\nsettle\nwait 0.2\ndump\n";
    const test_support::GameRun run = Play(Device("a", DeviceA()), script);
    json dump = Dumps(run).back();
    EXPECT_EQ(dump["notice"], "Could not read your saved progress. Nothing was changed.");
    EXPECT_EQ(dump["account"]["signed_in"], false);
    EXPECT_EQ(dump["panels"], json::array({"SignInPanel"}));
    EXPECT_EQ(dump["record"]["Gem"], 1234);
    EXPECT_EQ(CloudCopy(kAccount), json()) << "nothing was uploaded";
}

TEST_F(CloudSaveTest, ARemoteKeyTakesEffectWhenTheFetchCompletesAndAMalformedOneFallsBack) {
    ASSERT_GT(port_, 0);
    const std::filesystem::path db = folder_.Path() / "server.db";
    json maps = json::parse(sproutwar::Constants::STR_MAP_DATA);
    maps[0]["Key"] = 150;  // the first chapter now holds stage 80
    std::ofstream(folder_.Path() / "maps.json") << maps.dump();
    std::ofstream(folder_.Path() / "enemies.json") << "{broken";
    for (auto [key, file] :
         {std::pair{"MapData", "maps.json"}, {"EnemyDatabase", "enemies.json"}}) {
        const auto set = swserver::test::RunServerCommand(
            {"set-config", key, "--file", (folder_.Path() / file).string(), "--db", db.string()});
        ASSERT_EQ(set.status, 0) << set.output;
    }
    GameData record = test_support::VeteranRecord();
    const std::filesystem::path offline = Device("offline", record, "http://127.0.0.1:1");
    json builtIn = Dumps(Play(offline, "wait 8\ndump\n")).back();
    const std::filesystem::path online = Device("online", record);
    const test_support::GameRun run = Play(online, "wait 8\ndump\n");
    json remote = Dumps(run).back();
    EXPECT_GT(builtIn["chapter"]["index"].get<int>(), 0);
    EXPECT_EQ(remote["chapter"]["index"], 0);
    EXPECT_FALSE(remote["zombies"].empty()) << "the built-in enemies stand in for the broken ones";
    const std::string log = test_support::ReadWhole(online / "sproutwar.log");
    EXPECT_NE(log.find("Fetch completed successfully!"), std::string::npos);
    EXPECT_NE(log.find("Parse remote config failed: EnemyDatabase"), std::string::npos);
}

// A server that signs in and then fails the read in the way the case asks, noting writes.
struct HostileCloud {
    std::string mode;
    std::atomic<int> writes{0};
    std::atomic<bool> release{false};
    void Routes(httplib::Server& server) {
        server.Post("/api/auth/register", [](const httplib::Request&, httplib::Response& res) {
            res.status = 201;
            res.set_content(R"({"userId":"u1","token":"t1","expiresAt":1})", "application/json");
        });
        server.Put(R"(/api/cloud/.*)", [this](const httplib::Request&, httplib::Response& res) {
            ++writes;
            res.set_content("{}", "application/json");
        });
        server.Get(R"(/api/cloud/.*)", [this](const httplib::Request&, httplib::Response& res) {
            if (mode == "500") {
                res.status = 500;
                res.set_content("boom", "text/plain");
            } else if (mode == "garbage") {
                res.set_content(R"({"Gold":"lots","Gem":[1]})", "application/json");
            } else if (mode == "oversized") {
                res.set_content("\"" + std::string(600 * 1024, 'x') + "\"", "application/json");
            } else {
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                res.set_content("null", "application/json");
            }
        });
    }
};

TEST_F(CloudSaveTest, AHostileCloudNeverStallsAFrameOrChangesTheRecord) {
    for (const char* mode : {"500", "garbage", "oversized", "stall"}) {
        SCOPED_TRACE(mode);
        HostileCloud cloud;
        cloud.mode = mode;
        httplib::Server server;
        cloud.Routes(server);
        const int port = server.bind_to_any_port("127.0.0.1");
        std::thread serving([&] { server.listen_after_bind(); });
        const std::filesystem::path device = Device(std::string("hostile-") + mode, DeviceA(),
                                                    "http://127.0.0.1:" + std::to_string(port));
        // 30 seconds of frames while the read is unanswered: the frames run on regardless.
        const std::string script =
            std::string(kStart) +
            "tap button:BtnSetting\nwait 1\ntap button:BtnSaveProgress\nwait 1\n"
            "type bob\nkey tab\ntype pw\ntap button:BtnCreateAccount\nsettle\nwait 1.2\n" +
            std::string(cloud.mode == "stall" ? "wait 30\n" : "settle\nwait 0.2\n") + "dump\n";
        const auto started = std::chrono::steady_clock::now();
        const test_support::GameRun run = test_support::RunHeadless(device, script, device);
        cloud.release = true;
        server.stop();
        serving.join();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
        json dump = Dumps(run).back();
        EXPECT_EQ(dump["record"]["Gem"], 1234);
        EXPECT_EQ(cloud.writes, 0);
        if (cloud.mode != "stall")
            EXPECT_EQ(dump["notice"], "Could not read your saved progress. Nothing was changed.");
        else
            EXPECT_EQ(dump["panels"], json::array({"SignInPanel"}));
    }
}

}  // namespace
