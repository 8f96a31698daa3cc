#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "server/CompanionServer.h"
#include "server/sqlite/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace swserver::test {

// A companion server on a real database file in a fresh folder, serving on a free loopback
// port from its own thread, with a clock the test moves by hand.
class ServerFixture : public ::testing::Test {
  protected:
    static constexpr int64_t kStartTime = 1'800'000'000;

    ServerFixture()
        : store_(folder_ / "server.db", 2),
          server_(
              store_, [this] { return now_.load(); }, Settings(), log_) {
        port_ = server_.Bind("127.0.0.1", 0);
        serving_ = std::thread([this] { server_.Run(); });
    }
    ~ServerFixture() override { StopServer(); }

    static ServerSettings Settings() {
        ServerSettings settings;
        settings.threads = 8;
        settings.passwordCost = PasswordCost::Minimum();
        return settings;
    }

    // Ends serving; the request log is complete after this.
    void StopServer() {
        if (!serving_.joinable()) return;
        server_.Stop();
        serving_.join();
    }
    std::string Log() const { return log_.str(); }
    void AdvanceClock(int64_t seconds) { now_ += seconds; }
    int64_t Now() const { return now_; }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        return client;
    }
    httplib::Result Post(const std::string& path, const std::string& body,
                         const httplib::Headers& headers = {}) const {
        return Client().Post(path.c_str(), headers, body, "application/json");
    }
    httplib::Result PostJson(const std::string& path, const nlohmann::json& body) const {
        return Post(path, body.dump());
    }
    static nlohmann::json Json(const httplib::Result& result) {
        return nlohmann::json::parse(result->body);
    }

    // A new account's session: its user id and token.
    struct Session {
        std::string userId, token;
        httplib::Headers Auth() const { return {{"Authorization", "Bearer " + token}}; }
    };
    Session Register(const std::string& account, const std::string& password = "sprout pw") {
        auto reply =
            PostJson("/api/auth/register",
                     {{"account", account}, {"password", password}, {"deviceId", account}});
        EXPECT_EQ(reply->status, 201) << reply->body;
        const auto body = Json(reply);
        return {body.value("userId", ""), body.value("token", "")};
    }

    test_support::TempFolder folder_;
    std::atomic<int64_t> now_ = kStartTime;
    std::ostringstream log_;
    SqliteStore store_;
    CompanionServer server_;
    int port_ = 0;
    std::thread serving_;
};

}  // namespace swserver::test
