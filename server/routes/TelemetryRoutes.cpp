// "/api/user/event", "/api/user/log" and "/api/user/saveinfo": the game's telemetry,
// stored as sent for operators to query.
#include "server/HttpReplies.h"
#include "server/JsonBody.h"
#include "server/routes/Routes.h"

namespace swserver {

namespace {

constexpr size_t kIdLength = 128;
constexpr size_t kNameLength = 256;
constexpr size_t kValueLength = 4096;
// 32768 bytes, the largest field here; a log that long arrives only if the whole body also fits
// kTelemetryBodyLimit.
constexpr size_t kLogLength = 32 * 1024;

// Builds the handler shared by the three paths; they differ only in store, which reads its fields,
// saves them and returns whether it did. The lambda copies store but refers to context, because it
// runs long after this function has returned.
template <typename Store>
httplib::Server::Handler TelemetryHandler(ServerContext& context, Store store) {
    return [&context, store](const httplib::Request& req, httplib::Response& res) {
        auto body = JsonObjectBody(req, res, kTelemetryBodyLimit);
        if (!body) return;
        JsonFields fields(*body);
        // store has to run first, since Ok() can judge only fields that have been read. The
        // functions below return false just when Ok() is false, so Problem() has something to
        // report.
        if (!store(fields, context) || !fields.Ok()) {
            return Refuse(res, 400, fields.Problem());
        }
        ReplyJson(res, 200, {{"code", 0}});
    };
}

bool StoreEvent(JsonFields& fields, ServerContext& context) {
    TelemetryEvent event{fields.Text("appId", kIdLength),
                         fields.Text("deviceId", kIdLength),
                         fields.Text("version", kIdLength),
                         fields.Text("os", kIdLength),
                         fields.Text("deviceName", kNameLength, false),
                         fields.Text("name", kNameLength),
                         fields.Text("value", kValueLength),
                         fields.Integer("iapType", false)};
    // Returning before AddEvent keeps an incomplete event out of the store; the handler then sends
    // the refusal.
    if (!fields.Ok()) return false;
    context.store.AddEvent(event, context.now());
    return true;
}

// Follows the same pattern as StoreEvent: read all fields, check once, then save with the server's
// time and not one from the client.
bool StoreLog(JsonFields& fields, ServerContext& context) {
    TelemetryLog log{fields.Text("appId", kIdLength), fields.Text("deviceId", kIdLength),
                     fields.Text("os", kIdLength),    fields.Text("name", kNameLength),
                     fields.Text("log", kLogLength),  fields.Text("version", kIdLength)};
    if (!fields.Ok()) return false;
    context.store.AddLog(log, context.now());
    return true;
}

// The token gets the 4096-byte limit of values instead of the 128 bytes of ids, and deviceName may
// be left out.
bool StorePushToken(JsonFields& fields, ServerContext& context) {
    PushTokenReport report{
        fields.Text("appId", kIdLength),   fields.Text("deviceId", kIdLength),
        fields.Text("os", kIdLength),      fields.Text("fcmToken", kValueLength),
        fields.Text("version", kIdLength), fields.Text("deviceName", kNameLength, false)};
    if (!fields.Ok()) return false;
    context.store.SavePushToken(report, context.now());
    return true;
}

}  // namespace

void AddTelemetryRoutes(httplib::Server& server, ServerContext& context) {
    server.Post("/api/user/event", TelemetryHandler(context, StoreEvent));
    server.Post("/api/user/log", TelemetryHandler(context, StoreLog));
    server.Post("/api/user/saveinfo", TelemetryHandler(context, StorePushToken));
}

}  // namespace swserver
