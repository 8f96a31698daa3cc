/*
 * Gives each test its own server, database file and clock, with helpers that send requests and
 * parse replies. Tests can also reach the server's store directly, to prepare data or to check
 * what a request saved.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/server/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace swserver::test {

// A companion server on a real database file in a fresh folder (see LoopbackServer), with
// helpers to call it.
class ServerFixture : public ::testing::Test {
  protected:
    static constexpr int64_t kStartTime = LoopbackServer::kStartTime;

    static ServerSettings Settings() { return LoopbackServer::Settings(); }

    // Ends serving; the request log is complete after this.
    void StopServer() { loopback_.Stop(); }
    std::string Log() const { return loopback_.Log(); }
    void AdvanceClock(int64_t seconds) { loopback_.AdvanceClock(seconds); }
    int64_t Now() const { return loopback_.Now(); }

    // Every call makes a new client, so requests share no connection. The timeouts turn a server
    // that hangs into a failed request.
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", loopback_.Port());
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
    // Throws when the body is not JSON, which fails the test.
    static nlohmann::json Json(const httplib::Result& result) {
        return nlohmann::json::parse(result->body);
    }

    // A new account's session: its user id and token.
    struct Session {
        std::string userId, token;
        httplib::Headers Auth() const { return {{"Authorization", "Bearer " + token}}; }
    };
    // The account name doubles as the device id, so different accounts also count as different
    // devices.
    Session Register(const std::string& account, const std::string& password = "sprout pw") {
        auto reply =
            PostJson("/api/auth/register",
                     {{"account", account}, {"password", password}, {"deviceId", account}});
        EXPECT_EQ(reply->status, 201) << reply->body;
        const auto body = Json(reply);
        return {body.value("userId", ""), body.value("token", "")};
    }

    // The order of these members matters. The folder must exist before the server opens its
    // database there, and since destruction runs in reverse, the server has stopped before the
    // folder is removed. The reference comes last because it points into the server object.
    test_support::TempFolder folder_;
    LoopbackServer loopback_{folder_ / "server.db"};
    SqliteStore& store_ = loopback_.store;
};

}  // namespace swserver::test
