/*
 * Run queues its caller's write, and the thread that finds committing_ false takes the whole queue
 * and commits it with the mutex released, so new writes can gather for the next batch. Because
 * committing_ admits one such thread at a time, CommitBatch has the connection to itself among
 * callers of Run.
 */
#include "server/sqlite/GroupCommit.h"

namespace swserver {

void GroupCommit::Run(const std::function<void()>& write) {
    // This lives on the caller's stack while other threads hold its address, which works because
    // Run waits for done before it returns.
    Pending mine{&write, nullptr};
    std::unique_lock lock(mutex_);
    waiting_.push_back(&mine);
    while (!mine.done) {
        if (committing_) {
            batchDone_.wait(lock);
            continue;
        }
        committing_ = true;
        std::vector<Pending*> batch;
        batch.swap(waiting_);
        lock.unlock();
        CommitBatch(batch);
        lock.lock();
        committing_ = false;
        for (Pending* pending : batch) pending->done = true;
        batchDone_.notify_all();
    }
    if (mine.failure) std::rethrow_exception(mine.failure);
}

void GroupCommit::CommitBatch(const std::vector<Pending*>& batch) {
    try {
        db_.Execute("BEGIN IMMEDIATE");
        for (Pending* pending : batch) {
            db_.Execute("SAVEPOINT one_write");
            try {
                (*pending->write)();
            } catch (...) {
                pending->failure = std::current_exception();
                db_.Execute("ROLLBACK TO one_write");
            }
            // Needed on both ways through: ROLLBACK TO undoes the write but leaves the savepoint
            // open.
            db_.Execute("RELEASE one_write");
        }
        db_.Execute("COMMIT");
    } catch (const StoreError&) {
        // The transaction itself failed, so none of its writes was kept.
        const std::exception_ptr failure = std::current_exception();
        for (Pending* pending : batch) {
            if (!pending->failure) pending->failure = failure;
        }
        // SQLite ends the transaction by itself after some errors, and a ROLLBACK with none open
        // would fail.
        if (db_.HasOpenTransaction()) db_.Execute("ROLLBACK");
    }
}

}  // namespace swserver
