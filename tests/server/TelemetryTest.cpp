/*
 * Posts telemetry over HTTP and reads it back from the server's store, which the test shares with
 * the server. The tests cover the three kinds of record, bodies that must be refused without
 * leaving a row, and text that looks like SQL. Refusals are also looked up in the request log,
 * which is read after the server has stopped.
 */
#include "tests/server/ServerFixture.h"

namespace swserver::test {
namespace {

using nlohmann::json;

// A complete, valid event. Tests for bad input start from it and spoil one field, so the refusal
// can have only that cause.
json EventBody(const std::string& name, const std::string& value) {
    return {{"appId", "5e8f1c2a9b7d4e6f0a3c5b1d"},
            {"deviceId", "device-1"},
            {"version", "0.1.0"},
            {"os", "2"},
            {"deviceName", "desk"},
            {"facebookId", "null"},
            {"firebaseId", "null"},
            {"name", name},
            {"value", value},
            {"iapType", 0}};
}

class TelemetryTest : public ServerFixture {};

TEST_F(TelemetryTest, EachKindIsStoredAndListed) {
    struct Case {
        const char* path;
        json body;
        TelemetryKind kind;
        const char* name;
        const char* text;
    };
    // A push token has no name in its body: the row gets the fixed name "push_token", and its text
    // is the fcmToken value.
    const Case cases[] = {
        {"/api/user/event", EventBody("stage1", "start"), TelemetryKind::Event, "stage1", "start"},
        {"/api/user/log",
         {{"appId", "a"},
          {"deviceId", "device-1"},
          {"os", "2"},
          {"name", "_logWaveCompleteError"},
          {"log", "boom"},
          {"version", "0.1.0"}},
         TelemetryKind::Log,
         "_logWaveCompleteError",
         "boom"},
        {"/api/user/saveinfo",
         {{"appId", "a"},
          {"deviceId", "device-1"},
          {"os", "2"},
          {"fcmToken", "tok-1"},
          {"version", "0.1.0"},
          {"deviceName", "desk"},
          {"facebookId", "null"},
          {"firebaseId", "null"}},
         TelemetryKind::PushToken,
         "push_token",
         "tok-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto reply = PostJson(c.path, c.body);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        TelemetryQuery query;
        query.kind = c.kind;
        const auto rows = store_.ListTelemetry(query);
        // Rows of the earlier cases are still in the store; the filter by kind is what leaves
        // exactly one.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].deviceId, "device-1");
        EXPECT_EQ(rows[0].name, c.name);
        EXPECT_EQ(rows[0].text, c.text);
        // The clock was never moved, so the time of receipt is exactly the start time and comes
        // from the server, not from the body.
        EXPECT_EQ(rows[0].receivedAt, kStartTime);
    }
}

TEST_F(TelemetryTest, BadBodiesAreRefusedAndNothingIsStored) {
    json missing = EventBody("stage1", "start");
    missing.erase("deviceId");
    json wrongType = EventBody("stage1", "start");
    wrongType["value"] = 3;
    json tooLong = EventBody("stage1", std::string(5000, 'v'));
    // 100 opening and 100 closing brackets are well-formed JSON, so only the depth can be the
    // reason for refusal.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    struct Case {
        const char* what;
        std::string body;
        int status;
        const char* reason;
    };
    // The two oversized bodies are one byte over the telemetry limit and two over the cloud limit;
    // both must still get a 413 with a JSON reason.
    const Case cases[] = {
        {"malformed JSON", "{\"appId\": \"a\",", 400, "not JSON"},
        {"not an object", "[1, 2]", 400, "not a JSON object"},
        {"nested too deep", deep, 400, "nested deeper"},
        {"missing field", missing.dump(), 400, "\"deviceId\" is missing"},
        {"wrong type", wrongType.dump(), 400, "\"value\" is not text"},
        {"field too long", tooLong.dump(), 400, "\"value\" is longer"},
        {"body over the limit", std::string(kTelemetryBodyLimit + 1, ' '), 413, "larger than"},
        {"body over every limit", std::string(kCloudBodyLimit + 2, ' '), 413, "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = Post("/api/user/event", c.body);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        EXPECT_NE(Json(reply).value("error", "").find(c.reason), std::string::npos) << reply->body;
    }
    // An empty query sets no filter, so this looks for a row left by any of the cases.
    EXPECT_TRUE(store_.ListTelemetry({}).empty());
    StopServer();
    // The malformed body {"appId": "a", is 14 bytes long, hence in=14.
    EXPECT_NE(Log().find("POST /api/user/event 400 in=14 out="), std::string::npos) << Log();
    EXPECT_NE(Log().find("refused: \"deviceId\" is missing"), std::string::npos) << Log();
}

TEST_F(TelemetryTest, InjectionTextIsStoredLiterallyAndHarmsNothing) {
    // Pasted into an SQL statement, this would close the quoted value and drop the table.
    const std::string hostile = "x'); DROP TABLE telemetry_events; --";
    const std::string quoteTrick = "' OR '1'='1";
    ASSERT_EQ(PostJson("/api/user/event", EventBody(hostile, quoteTrick))->status, 200);
    // An ordinary event afterwards shows that the table is still there and takes rows.
    ASSERT_EQ(PostJson("/api/user/event", EventBody("stage2", "win"))->status, 200);

    TelemetryQuery byName;
    // This text was sent as a value, not as a name, so it must match nothing. If it were read as
    // SQL, its condition would be true for every row.
    byName.name = quoteTrick;
    EXPECT_TRUE(store_.ListTelemetry(byName).empty());
    byName.name = hostile;
    const auto rows = store_.ListTelemetry(byName);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, quoteTrick);
    EXPECT_EQ(store_.ListTelemetry({}).size(), 2u);
}

}  // namespace
}  // namespace swserver::test
