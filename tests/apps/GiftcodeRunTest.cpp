// A gift code redeemed in the real program against the real companion server, as a player
// past the first-run tutorial finds it: the settings, then "Gift code".
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "tests/apps/GameProcess.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

// Expects the settings panel to be open already. It ends in a dump, so each use of this fragment
// adds one JSON line to the output.
constexpr const char* kRedeemWelcome =
    "tap button:BtnGiftcode\nwait 1\ntype WELCOME\nkey enter\nsettle\nwait 1\ndump\n";

// The program's output may mix dumps with other text, so only lines that start with a brace are
// parsed. A broken dump makes json::parse throw, which fails the test instead of being passed
// over.
std::vector<json> Dumps(const test_support::GameRun& run) {
    std::vector<json> dumps;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') dumps.push_back(json::parse(line));
    return dumps;
}

TEST(GiftcodeRunTest, TheSampleCodePaysOnceThroughTheSettingsPanel) {
    test_support::TempFolder folder;
    const std::string db = (folder.Path() / "server.db").string();
    // Waiting for this process to end means the code is stored before the server opens the same
    // database.
    ASSERT_EQ(swserver::test::ServerProcess({"add-gift-code", "WELCOME", "--db", db, "--gem", "50",
                                             "--angry", "2", "--fast-gen", "2", "--uses", "100"})
                  .Wait(),
              0);
    // Port 0 lets the system pick a free port. The real number is known only from the line the
    // server prints, where it follows the last colon.
    swserver::test::ServerProcess server({"serve", "--db", db, "--listen", "127.0.0.1:0"});
    const std::string listening = server.ReadLine();
    const std::string url = "http://127.0.0.1:" + listening.substr(listening.rfind(':') + 1);

    const std::filesystem::path device = folder.Path() / "device";
    std::filesystem::create_directories(device);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game starts.
    std::ofstream(device / "settings.json")
        << json{{"web_api_url", url}, {"ads_simulated_no_fill", 1}}.dump();
    // Leaving the first run during its tutorial marks the tutorial done.
    ASSERT_EQ(test_support::RunHeadless(device, "wait 7\nquit\n", device).status, 0);

    // Gives three dumps: after the first code, after the claim, and after the same code again.
    const test_support::GameRun run = test_support::RunHeadless(
        device,
        std::string("wait 8\ntap button:BtnSetting\nwait 1\n") + kRedeemWelcome +
            "tap button:BtnClaim\nwait 2\ndump\n" + kRedeemWelcome,
        device);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> dumps = Dumps(run);
    ASSERT_EQ(dumps.size(), 3u) << run.out << run.err;
    EXPECT_EQ(dumps[0]["panels"], json::array({"RewardPanel"}));
    EXPECT_EQ(dumps[1]["record"]["Gem"], 50);
    EXPECT_EQ(dumps[1]["record"]["BoostAngry"], 2);
    EXPECT_EQ(dumps[1]["record"]["BoostFastGen"], 2);
    EXPECT_EQ(dumps[1]["panels"], json::array({"SettingPanel"})) << "back where the player was";
    EXPECT_EQ(dumps[2]["panels"], json::array({"GiftcodePanel"})) << "the second try is refused";
    // A second payment would show here as 100.
    EXPECT_EQ(dumps[2]["record"]["Gem"], 50);
}

}  // namespace
