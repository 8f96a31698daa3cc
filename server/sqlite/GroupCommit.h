#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "server/sqlite/SqliteConnection.h"

namespace swserver {

// Commits the writes of many request threads together: whoever finds no commit under way
// takes every waiting write, runs each in a savepoint of one transaction and commits once.
// A write returns only after the commit that holds it; one that fails is rolled back alone
// and its caller gets the exception, while the rest of its batch is kept.
class GroupCommit {
  public:
    explicit GroupCommit(SqliteConnection& db) : db_(db) {}

    void Run(const std::function<void()>& write);

  private:
    struct Pending {
        const std::function<void()>* write;
        std::exception_ptr failure;
        bool done = false;
    };

    void CommitBatch(const std::vector<Pending*>& batch);

    SqliteConnection& db_;
    std::mutex mutex_;
    std::condition_variable batchDone_;
    std::vector<Pending*> waiting_;
    bool committing_ = false;
};

}  // namespace swserver
