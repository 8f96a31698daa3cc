#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace plat {

// One thread that runs file writes off the main loop, one at a time and in the order they
// were handed over. Only the newest write waits: a write handed over while an older one is
// still waiting replaces it (the older one's content is out of date anyway), while a write
// already running always completes. Wait() is for the moments that must find everything on
// disk (pause, quit, the end of a run).
class BackgroundWriter {
  public:
    using Job = std::function<void()>;

    BackgroundWriter();
    // Finishes the running and the waiting write first.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(Job job);
    // Returns once no write is running or waiting.
    void Wait();

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace plat
