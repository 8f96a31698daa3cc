/*
 * Runs a checkpoint at a fixed interval on its own connection and thread until the destructor sets
 * the stop flag and joins.
 */
#include "server/sqlite/WalCheckpointer.h"

#include <chrono>
#include <iostream>

namespace swserver {

namespace {

constexpr std::chrono::milliseconds kInterval{100};

}  // namespace

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file)
    : db_(file), thread_([this] { Loop(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The flag is read before the checkpoint and acted on after it, which gives the final
        // checkpoint at shutdown; the destructor's notify ends the wait early.
        const bool stop = wake_.wait_for(lock, kInterval, [this] { return stopping_; });
        try {
            // PASSIVE copies what no reader still needs and never waits for anyone.
            db_.Execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const StoreError& error) {
            std::cerr << "checkpoint failed, retried in a second: " << error.what() << "\n";
        }
        if (stop) return;
    }
}

}  // namespace swserver
