// "/api/camp/get" hands out the house-ad campaigns of one application and platform;
// "/api/camp/update" stores the impressions and clicks the game reports for them.
#include <stdexcept>

#include "server/HttpReplies.h"
#include "server/JsonBody.h"
#include "server/routes/Routes.h"

namespace swserver {

namespace {

constexpr size_t kFieldLength = 128;
constexpr int64_t kShown = 1;
constexpr int64_t kClicked = 2;

// For the integer os of a status report; GetCampaigns compares the query's text itself.
bool IsGameOs(int64_t os) {
    return os == 1 || os == 2;
}

void GetCampaigns(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    const std::string appId = req.get_param_value("appId");
    const std::string os = req.get_param_value("os");
    // A missing query parameter reads as an empty string, so this one test covers both an absent
    // and an empty appId.
    if (appId.empty() || appId.size() > kFieldLength) {
        return Refuse(res, 400, "the query needs an appId");
    }
    // The comparison is on the text, so "01" is refused as well. Only "1" and "2" get past, which
    // is why the choice below can treat whatever is not "1" as 2.
    if (os != "1" && os != "2") return Refuse(res, 400, "os must be 1 or 2");
    nlohmann::json result = nlohmann::json::array();
    for (const Campaign& campaign : context.store.Campaigns(appId, os == "1" ? 1 : 2)) {
        // The campaign is kept as JSON text; parsing it puts an object into the array instead of a
        // quoted string. Text that is not valid JSON makes parse throw, and then no list is sent.
        result.push_back(nlohmann::json::parse(campaign.json));
    }
    ReplyJson(res, 200, {{"code", 0}, {"result", std::move(result)}});
}

void UpdateStatus(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    auto body = JsonObjectBody(req, res, kSmallBodyLimit);
    if (!body) return;
    JsonFields fields(*body);
    // The values fill the report by position, so their order has to follow the members of
    // CampaignStatusReport. Nothing in it is used until Ok() has passed.
    CampaignStatusReport report{
        fields.Text("appId", kFieldLength),  fields.Text("deviceId", kFieldLength),
        fields.Text("campId", kFieldLength), fields.Integer("os", true),
        fields.Integer("act", true),         fields.Integer("type", true)};
    if (!fields.Ok()) return Refuse(res, 400, fields.Problem());
    if (!IsGameOs(report.os)) return Refuse(res, 400, "os must be 1 or 2");
    if (report.act != kShown && report.act != kClicked) {
        return Refuse(res, 400, "act must be 1 (shown) or 2 (clicked)");
    }
    if (!context.store.AddCampaignStatus(report, context.now())) {
        return Refuse(res, 404, "no campaign has that campId");
    }
    ReplyJson(res, 200, {{"code", 0}});
}

}  // namespace

void AddCampaignRoutes(httplib::Server& server, ServerContext& context) {
    server.Get("/api/camp/get", [&context](const httplib::Request& req, httplib::Response& res) {
        GetCampaigns(context, req, res);
    });
    server.Post("/api/camp/update",
                [&context](const httplib::Request& req, httplib::Response& res) {
                    UpdateStatus(context, req, res);
                });
    // An empty folder setting skips the mount, and the server then runs without "/files". A folder
    // that is set but cannot be mounted throws here, while routes are being registered, so the
    // mistake shows before any request does.
    if (!context.settings.campaignFilesFolder.empty() &&
        !server.set_mount_point("/files", context.settings.campaignFilesFolder))
        throw std::runtime_error("no campaign file folder at " +
                                 context.settings.campaignFilesFolder);
}

}  // namespace swserver
