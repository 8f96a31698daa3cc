#pragma once

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "server/CompanionServer.h"
#include "server/sqlite/SqliteStore.h"

namespace swserver::test {

// A companion server on a real database file, serving on a free loopback port from its own
// thread, with a clock moved by hand. Server tests and the game's tests against the server
// both start it this way.
class LoopbackServer {
  public:
    static constexpr int64_t kStartTime = 1'800'000'000;

    explicit LoopbackServer(const std::filesystem::path& database)
        : store(database, 2),
          server_(
              store, [this] { return now_.load(); }, Settings(), log_) {
        port_ = server_.Bind("127.0.0.1", 0);
        serving_ = std::thread([this] { server_.Run(); });
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    static ServerSettings Settings() {
        ServerSettings settings;
        settings.threads = 8;
        settings.passwordCost = PasswordCost::Minimum();
        return settings;
    }

    // Ends serving; the request log is complete after this.
    void Stop() {
        if (!serving_.joinable()) return;
        server_.Stop();
        serving_.join();
    }
    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Log() const { return log_.str(); }
    void AdvanceClock(int64_t seconds) { now_ += seconds; }
    int64_t Now() const { return now_; }

    SqliteStore store;

  private:
    std::atomic<int64_t> now_ = kStartTime;
    std::ostringstream log_;
    CompanionServer server_;
    int port_ = 0;
    std::thread serving_;
};

}  // namespace swserver::test
