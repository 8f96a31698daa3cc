// "/api/push/fetch" and "/api/push/ack": the inbox of data messages queued for one device.
// Messages stay until the device acknowledges them, so a reply lost on the way loses none.
#include "server/HttpReplies.h"
#include "server/JsonBody.h"
#include "server/routes/Routes.h"

namespace swserver {

namespace {

constexpr size_t kDeviceLength = 128;
// A device with 120 messages waiting needs three rounds of fetch and acknowledge, for 50, 50 and
// 20. Fetching again without acknowledging does not move on to later messages.
constexpr int kMessagesPerFetch = 50;

void Fetch(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    const std::string deviceId = req.get_param_value("deviceId");
    // An absent parameter reads as empty, so it is refused here too.
    if (deviceId.empty() || deviceId.size() > kDeviceLength) {
        return Refuse(res, 400, "the query needs a deviceId");
    }
    nlohmann::json messages = nlohmann::json::array();
    for (const PushMessage& message : context.store.PendingPush(deviceId, kMessagesPerFetch)) {
        // The id goes out with the data because the device needs it for the lastId of its
        // acknowledgement. The stored text is parsed so that "data" arrives as a JSON value, not
        // as a string holding JSON.
        messages.push_back({{"id", message.id}, {"data", nlohmann::json::parse(message.dataJson)}});
    }
    ReplyJson(res, 200, {{"messages", std::move(messages)}});
}

void Acknowledge(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    auto body = JsonObjectBody(req, res, kSmallBodyLimit);
    if (!body) return;
    JsonFields fields(*body);
    const std::string deviceId = fields.Text("deviceId", kDeviceLength);
    const int64_t lastId = fields.Integer("lastId", true);
    if (!fields.Ok()) return Refuse(res, 400, fields.Problem());
    // The store's result goes back as "removed".
    ReplyJson(res, 200, {{"removed", context.store.AcknowledgePush(deviceId, lastId)}});
}

}  // namespace

void AddPushRoutes(httplib::Server& server, ServerContext& context) {
    server.Get("/api/push/fetch", [&context](const httplib::Request& req, httplib::Response& res) {
        Fetch(context, req, res);
    });
    server.Post("/api/push/ack", [&context](const httplib::Request& req, httplib::Response& res) {
        Acknowledge(context, req, res);
    });
}

}  // namespace swserver
