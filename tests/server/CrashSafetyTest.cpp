/*
 * Checks how the server process ends: killed in the middle of writes, and asked to stop. In the
 * first test several threads post events and count the confirmed ones in a shared atomic; the
 * process is then killed, the threads are joined, and the database file is opened directly to
 * compare its rows with that count. The second test sends SIGTERM and expects a closing message
 * and a normal exit.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "server/sqlite/SqliteConnection.h"
#include "server/sqlite/SqliteStore.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace swserver::test {
namespace {

constexpr int kWriters = 4;
constexpr int kAcknowledgedBeforeKill = 400;

int PortOf(const std::string& listeningLine) {
    const size_t colon = listeningLine.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(listeningLine.c_str() + colon + 1);
}

// Posts events until told to stop or the server is gone; counts the ones it confirmed.
void PostUntilGone(int port, int writer, std::atomic<int>& acknowledged) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(5);
    for (int i = 0;; ++i) {
        const std::string body = R"({"appId":"a","deviceId":"writer-)" + std::to_string(writer) +
                                 R"(","version":"1","os":"2","name":"n","value":")" +
                                 std::to_string(i) + R"("})";
        auto reply = client.Post("/api/user/event", body, "application/json");
        // No reply means the connection failed, which is how a writer notices the kill. An event
        // is counted only after its 200.
        if (!reply || reply->status != 200) return;
        ++acknowledged;
    }
}

TEST(CrashSafetyTest, DatabaseSurvivesAKillDuringWrites) {
    test_support::TempFolder folder;
    const auto db = folder / "server.db";
    std::atomic<int> acknowledged = 0;
    std::atomic<int> writersDone = 0;
    {
        ServerProcess server({"serve", "--db", db.string(), "--listen", "127.0.0.1:0"});
        const int port = PortOf(server.ReadLine());
        // This must come before the threads start: a failed ASSERT returns from the test, and
        // destroying a running std::thread would end the whole test program.
        ASSERT_GT(port, 0);
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([&, w] {
                PostUntilGone(port, w, acknowledged);
                ++writersDone;
            });
        }
        // The second condition keeps this from spinning forever when a writer gives up early and
        // the count never reaches 400.
        while (acknowledged < kAcknowledgedBeforeKill && writersDone == 0) {
            std::this_thread::yield();
        }
        EXPECT_EQ(writersDone, 0) << "a writer was refused before the kill";
        server.Signal(SIGKILL);
        EXPECT_EQ(server.Wait(), -SIGKILL);
        for (std::thread& writer : writers) writer.join();
    }
    SqliteConnection check(db);
    auto integrity = check.Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(integrity.Step());
    EXPECT_EQ(integrity.Text(0), "ok");
    auto count = check.Prepare("SELECT COUNT(*) FROM telemetry_events");
    ASSERT_TRUE(count.Step());
    // More rows than confirmations are fine, since the kill can fall between a commit and its
    // reply: 412 confirmed events may leave 413 rows. Fewer would mean a confirmed event was lost.
    EXPECT_GE(count.Int(0), acknowledged.load());

    SqliteStore reopened(db, 1);
    reopened.AddEvent({"a", "after", "1", "2", "", "n", "v", 0}, 1);
    TelemetryQuery after;
    after.deviceId = "after";
    EXPECT_EQ(reopened.ListTelemetry(after).size(), 1u);
}

TEST(CrashSafetyTest, ServeStopsCleanlyOnSigterm) {
    test_support::TempFolder folder;
    ServerProcess server({"serve", "--db", (folder / "s.db").string(), "--listen", "127.0.0.1:0"});
    // Waiting for the line with the port makes sure the signal reaches a server that is already
    // listening.
    ASSERT_GT(PortOf(server.ReadLine()), 0);
    server.Signal(SIGTERM);
    EXPECT_NE(server.ReadRest().find("stopped"), std::string::npos);
    // A process ended by the signal itself would give -SIGTERM here.
    EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
}  // namespace swserver::test
