/*
 * Has eight threads write through one GroupCommit on a shared connection, with one write made to
 * fail, then counts the rows. It shows that a failing write is undone alone and reported to its
 * own caller, while the others are kept.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/sqlite/GroupCommit.h"
#include "tests/support/TempFolder.h"

namespace swserver {
namespace {

int64_t CountRows(SqliteConnection& db) {
    auto count = db.Prepare("SELECT COUNT(*) FROM t");
    count.Step();
    return count.Int(0);
}

TEST(GroupCommitTest, EveryThreadsWriteIsCommittedAndAFailureRollsBackOnlyItself) {
    test_support::TempFolder folder;
    SqliteConnection db(folder / "g.db");
    db.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER NOT NULL)");
    GroupCommit commits(db);
    constexpr int kThreads = 8;
    constexpr int kWritesEach = 50;
    std::vector<std::thread> threads;
    std::atomic<int> failures = 0;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWritesEach; ++i) {
                // Exactly one of the 400 writes fails: the eighth one of thread 0.
                const bool failing = t == 0 && i == 7;
                try {
                    commits.Run([&] {
                        db.Prepare("INSERT INTO t (v) VALUES (?)").Bind(1, int64_t{i}).Run();
                        // The row written just before must go with the failed write.
                        if (failing) db.Prepare("INSERT INTO t (v) VALUES (NULL)").Run();
                    });
                } catch (const StoreError&) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, 1);
    // 8 * 50 - 1 = 399. A result of 400 would mean the failed write left its first row behind.
    EXPECT_EQ(CountRows(db), kThreads * kWritesEach - 1);
    EXPECT_FALSE(db.HasOpenTransaction());
}

}  // namespace
}  // namespace swserver
