/*
 * Runs submitted jobs on one worker thread, with mutex_ guarding a single waiting slot and the two
 * flags. Submitters, Wait and the worker share one condition variable, hence notify_all.
 */
#include "platform/BackgroundWriter.h"

namespace plat {

// thread_ is declared last, so everything Run uses already exists when the thread starts.
BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
    }
    changed_.notify_all();
}

void BackgroundWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !running_; });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, and nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        running_ = true;
        // Unlocked during the job so that Submit need not wait for the disk.
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace plat
