/*
 * Carries reports along two paths. The web API calls build a JSON body from the device's data and
 * send it as a POST through PostToWebApi, while analytics and attribution calls append a JSON
 * object to one of two sinks in the data folder. The shorter Track overloads and the gem helpers
 * all end in the Track that takes a parameter list. The ordered JSON type keeps the keys in the
 * order in which they are set.
 */
#include "game/online/TrackingController.h"

#include "engine/Log.h"
#include "game/online/WebApi.h"
#include "game/tools/GameContext.h"
#include "platform/HttpTypes.h"
#include "platform/IHttpClient.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

using Json = nlohmann::ordered_json;

// The web API keeps these fields for sign-in services the game does not use.
constexpr const char* kNoAccountId = "null";

// Read for each event, so iapType is the tier stored at the moment of sending; it is 0 without
// settings.
int StoredPaidUser() {
    const plat::Settings* settings = GameContext::Get().settings;
    return settings ? static_cast<int>(settings->GetInt(kPaidUserKey, 0)) : 0;
}

Json EventBody(const plat::DeviceInfo& device, const std::string& name, const std::string& value) {
    Json body;
    body["appId"] = WebApiAppId();
    body["deviceId"] = device.DeviceId();
    body["version"] = device.AppVersion();
    body["os"] = WebApiOs();
    // The model goes under deviceName here, while FcmTokenBody sends DeviceName() under the same
    // key.
    body["deviceName"] = device.Model();
    body["facebookId"] = kNoAccountId;
    body["firebaseId"] = kNoAccountId;
    body["name"] = name;
    body["value"] = value;
    body["iapType"] = StoredPaidUser();
    return body;
}

Json LogBody(const plat::DeviceInfo& device, const std::string& name, const std::string& log) {
    Json body;
    body["appId"] = WebApiAppId();
    body["deviceId"] = device.DeviceId();
    body["os"] = WebApiOs();
    body["name"] = name;
    body["log"] = log;
    body["version"] = device.AppVersion();
    return body;
}

Json FcmTokenBody(const plat::DeviceInfo& device, const std::string& token) {
    Json body;
    body["appId"] = WebApiAppId();
    body["deviceId"] = device.DeviceId();
    body["os"] = WebApiOs();
    body["fcmToken"] = token;
    body["version"] = device.AppVersion();
    body["deviceName"] = device.DeviceName();
    body["facebookId"] = kNoAccountId;
    body["firebaseId"] = kNoAccountId;
    return body;
}

Json GiftCodeBody(const plat::DeviceInfo& device, const std::string& code) {
    Json body;
    body["appId"] = WebApiAppId();
    body["deviceId"] = device.DeviceId();
    body["code"] = code;
    body["os"] = 0;
    return body;
}

Json ParameterObject(const std::vector<TrackingParameter>& parameters) {
    // Starts as an object so that an empty list gives {} and not null.
    Json object = Json::object();
    for (const TrackingParameter& parameter : parameters) {
        // The visit stores the value in the type it holds: the whole number 5 is written as 5, the
        // text "5" in quotes. A name given twice keeps the last value.
        std::visit([&](const auto& value) { object[parameter.Name] = value; }, parameter.Value);
    }
    return object;
}

// The reply is not read; only a failed transfer is worth a line. The completion keeps no
// reference to the controller, which may be gone by the time a slow answer arrives.
void LogWebApiFailure(const plat::HttpResponse& response) {
    if (!response.ok) eng::LogWarning("Error : " + response.error);
}

}  // namespace

// Both sinks get their paths here, so GameContext must know the data folder before this object is
// constructed.
TrackingController::TrackingController()
    : analytics_(GameContext::Get().dataFolder / plat::kAnalyticsFileName),
      attribution_(GameContext::Get().dataFolder / plat::kAttributionFileName) {}

// The lambda holds name and value by reference. That works because PostToWebApi calls it before
// returning and does not keep it; a deferred call would need copies. The other web API methods
// rely on the same rule.
void TrackingController::TrackEvent(const std::string& name, const std::string& value) {
    PostToWebApi("/api/user/event",
                 [&](const plat::DeviceInfo& device) { return EventBody(device, name, value); });
}

void TrackingController::TrackLog(const std::string& name, const std::string& log) {
    PostToWebApi("/api/user/log",
                 [&](const plat::DeviceInfo& device) { return LogBody(device, name, log); });
}

// Sends on every call; push_messages::OnTokenReceived is what filters out a token already
// reported.
void TrackingController::TrackFCMToken(const std::string& token) {
    PostToWebApi("/api/user/saveinfo",
                 [&](const plat::DeviceInfo& device) { return FcmTokenBody(device, token); });
}

void TrackingController::SendGiftcodeRequest(const std::string& code) {
    PostToWebApi("/api/giftcode/check",
                 [&](const plat::DeviceInfo& device) { return GiftCodeBody(device, code); });
}

void TrackingController::Track(const std::string& event_name,
                               const std::vector<TrackingParameter>& param) {
    // Pairs that each begin with a text make the braces a JSON object, as in {"event": "earn_gem",
    // "params": {...}}.
    analytics_.Append(Json{{"event", event_name}, {"params", ParameterObject(param)}});
}

void TrackingController::Track(const std::string& event_name, const std::string& paramaterName,
                               const std::string& parameterValue) {
    Track(event_name, {{paramaterName, parameterValue}});
}

void TrackingController::Track(const std::string& event_name) {
    Track(event_name, {});
}

void TrackingController::LogEarnGem(const std::string& source, int amount) {
    // The explicit int64_t selects the whole-number alternative of the variant, so 25 is written
    // as 25 and not as 25.0.
    Track("earn_gem", {{"source", source}, {"amount", int64_t{amount}}});
}

void TrackingController::LogSpendGem(const std::string& source, int amount) {
    // The amount keeps the sign the caller gives; the event name alone tells spending from
    // earning.
    Track("spend_gem", {{"source", source}, {"amount", int64_t{amount}}});
}

void TrackingController::SetUserProperty(const std::string& name, const std::string& value) {
    // Shares the sink with events; the first key, user_property instead of event, tells the two
    // kinds of entry apart.
    analytics_.Append(Json{{"user_property", name}, {"value", value}});
}

void TrackingController::TrackAttribution(
    const std::string& event_name, const std::vector<std::pair<std::string, std::string>>& values) {
    Json object = Json::object();
    // A repeated name keeps its last value.
    for (const auto& [name, value] : values) object[name] = value;
    attribution_.Append(Json{{"event", event_name}, {"values", object}});
}

// The path must begin with a slash, because WebApiUrl joins it to a base whose closing slashes
// were removed. Without an address, an HTTP client or a device the call returns silently, with no
// log line.
void TrackingController::PostToWebApi(const char* path, const BodyMaker& makeBody) {
    const GameContext& context = GameContext::Get();
    const std::string url = WebApiUrl(path);
    if (url.empty() || !context.http || !context.device) return;
    // Each call is its own request; several may be in flight and none waits for another.
    // Texts from outside (an error message, a typed code) may not be valid UTF-8; a
    // replaced character is better than a lost report.
    const std::string json =
        makeBody(*context.device).dump(-1, ' ', false, Json::error_handler_t::replace);
    context.http->Send(plat::MakeJsonPostRequest(url, json), LogWebApiFailure);
}

}  // namespace sproutwar
