/*
 * Runs the server program as a child process, once per command line, and checks its exit status
 * and printed text. One test feeds it command lines that must be refused; the other runs operator
 * commands one after another on a single database file, then opens that file in the test process
 * to read back what they wrote. The commands share nothing but the files, so what the store
 * returns must have been saved to disk. The statuses expected here are 0 for success, 1 for a gift
 * code that exists already and 2 for a refused command line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "server/sqlite/SqliteStore.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace swserver::test {
namespace {

TEST(ServerCommandLineTest, BadCommandLinesAreRefusedWithTheReason) {
    test_support::TempFolder folder;
    const std::string db = (folder / "s.db").string();
    struct Case {
        std::vector<std::string> args;
        // Only a part of the output has to match, so the rest of the message may change freely.
        const char* says;
    };
    const Case cases[] = {
        {{}, "usage: sproutwar-server"},
        {{"launch"}, "unknown command \"launch\""},
        {{"serve"}, "--db is required"},
        {{"serve", "--db", db, "--listen", "8787"}, "--listen wants HOST:PORT"},
        {{"serve", "--db", db, "--listen", "127.0.0.1:99999"}, "from 0 to 65535"},
        {{"serve", "--db", db, "--port", "1"}, "unknown option --port"},
        {{"add-gift-code", "--db", db}, "expected the code"},
        {{"add-gift-code", "X", "--db", db, "--gem", "-5"}, "--gem must be a whole number"},
        {{"add-gift-code", "X", "--db", db, "--uses", "0"}, "--uses must be a whole number"},
        {{"set-config", "Stage", "--db", db, "--file", db}, "not a remote-configuration key"},
        {{"set-config", "LogEvent", "--db", db, "--file", "/nonexistent"}, "cannot read"},
        {{"queue-push", "device", "--db", db}, "at least one KEY=VALUE"},
        {{"queue-push", "device", "=5", "--db", db}, "is not KEY=VALUE"},
        {{"list-telemetry", "--db", db, "--kind", "all"}, "--kind is event, log or token"},
        {{"list-telemetry", "--db", db, "--limit"}, "--limit needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const CommandRun run = RunServerCommand(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST(ServerCommandLineTest, OperatorCommandsFillTheDatabase) {
    test_support::TempFolder folder;
    const std::string db = (folder / "s.db").string();
    const std::string valueFile = (folder / "value.txt").string();
    const std::string campaignFile = (folder / "campaign.json").string();
    // The unnamed stream closes at the end of the statement, so the text is on disk before a
    // command reads it. The newline is there on purpose: the stored value must come back as "6".
    std::ofstream(valueFile) << "6\n";
    std::ofstream(campaignFile)
        << R"({"id":"c1","pknId":"p","targetUrl":"t","time":2,"arrImages":[]})";

    EXPECT_EQ(
        RunServerCommand({"set-config", "StageShowStarterBoost", "--file", valueFile, "--db", db})
            .status,
        0);
    EXPECT_EQ(RunServerCommand({"add-gift-code", "SPRING", "--db", db, "--gem", "5", "--uses", "3",
                                "--expires", "2030-01-01T00:00:00Z"})
                  .status,
              0);
    const CommandRun duplicate = RunServerCommand({"add-gift-code", "SPRING", "--db", db});
    EXPECT_EQ(duplicate.status, 1);
    EXPECT_NE(duplicate.output.find("exists already"), std::string::npos);
    EXPECT_EQ(RunServerCommand({"queue-push", "device-1", "GemQty=50", "--db", db}).status, 0);
    EXPECT_EQ(
        RunServerCommand({"add-campaign", "--db", db, "--app-id", "app", "--file", campaignFile})
            .status,
        0);

    SqliteStore store(db, 1);
    EXPECT_EQ(store.ConfigDocument().at("StageShowStarterBoost"), "6");
    // The redeeming time is passed in and lies in January 2027, before the 2030 expiry, so the
    // result does not depend on the day the test runs.
    const RedeemResult redeemed = store.RedeemGiftCode("SPRING", "d", 1'800'000'000);
    EXPECT_EQ(redeemed.outcome, RedeemOutcome::Granted);
    EXPECT_EQ(redeemed.code.gift.gem, 5);
    EXPECT_EQ(redeemed.code.expiresAt, 1'893'456'000);
    // The value of GemQty=50 is kept as JSON text, "50", not as a number.
    EXPECT_EQ(store.PendingPush("device-1", 10).at(0).dataJson, R"({"GemQty":"50"})");
    EXPECT_EQ(store.Campaigns("app", 2).at(0).id, "c1");

    store.AddEvent({"a", "device-1", "1", "2", "desk", "stage3", "lose", 0}, 1'800'000'000);
    const CommandRun listed =
        RunServerCommand({"list-telemetry", "--db", db, "--device", "device-1"});
    EXPECT_EQ(listed.status, 0);
    // Parsing takes the whole output as one JSON value, so a second row or a stray message on
    // either output stream would make it throw.
    EXPECT_EQ(nlohmann::json::parse(listed.output)["text"], "lose");
}

}  // namespace
}  // namespace swserver::test
