/*
 * Polls the device's inbox on the web API and applies its messages in id order. Start launches
 * IPoll, which calls FetchNow on a timer; the reply passes through HandleFetchReply to Apply for
 * each message, then to one Acknowledge for the highest id. Ids applied but not yet confirmed are
 * kept in the settings, where Apply adds them and the acknowledgement's completion removes them.
 * That list is what lets a message fetched again be recognised, so an id may leave it only after a
 * successful acknowledgement.
 */
#include "game/online/PushInbox.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/online/PushMessages.h"
#include "game/online/WebApi.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpTypes.h"
#include "platform/IHttpClient.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

using Json = nlohmann::json;

constexpr const char* kAppliedKey = "push_applied_unacknowledged";
// Messages are small maps; a reply beyond this is not an inbox.
constexpr size_t kMostReplyBytes = 256 * 1024;
constexpr size_t kMostKeysPerMessage = 32;

const plat::DeviceInfo* Device() {
    return GameContext::Get().device;
}

// The service's token is the address of the device's inbox on our server: its device id.
std::string PushToken() {
    return Device() ? Device()->DeviceId() : std::string();
}

std::map<std::string, std::string> TextMap(const Json& data) {
    std::map<std::string, std::string> map;
    if (!data.is_object()) return map;
    for (const auto& [key, value] : data.items()) {
        // The limit counts stored texts, so skipped values of other types do not use it up.
        if (map.size() == kMostKeysPerMessage) break;
        if (value.is_string()) map[key] = value.get<std::string>();
    }
    return map;
}

}  // namespace

void PushInbox::AwakeService() {
    eng::Engine::Current().Scenes().KeepAcrossScenes(node());
}

void PushInbox::Start() {
    StartRoutine(IPoll());
}

eng::Routine PushInbox::IPoll() {
    // Both checks must come first: OnTokenReceived stores the token as reported even when no
    // address is configured and nothing was sent, and it would then not be reported later.
    if (!PushToken().empty() && !WebApiUrl("/").empty())
        push_messages::OnTokenReceived(PushToken());
    while (true) {
        FetchNow();
        // The wait starts once the request is handed over, not when the reply comes. A tick that
        // finds the earlier fetch still open does nothing, because of fetching_.
        co_await eng::WaitReal(kPollSeconds);
    }
}

void PushInbox::FetchNow() {
    const GameContext& context = GameContext::Get();
    const std::string url = WebApiUrl("/api/push/fetch");
    if (fetching_ || url.empty() || !context.http || PushToken().empty()) return;
    // Set before Send, since the completion clears it. It is cleared on failure too; otherwise one
    // failed fetch would block all later ones.
    fetching_ = true;
    plat::HttpRequest request = plat::MakeGetRequest(url, {{"deviceId", PushToken()}});
    request.limits.maxResponseBytes = kMostReplyBytes;
    context.http->Send(std::move(request),
                       [this, life = node()->Life()](const plat::HttpResponse& reply) {
                           // The reply may come after this object is gone, so its life is checked
                           // before any member is touched.
                           if (life.expired()) return;
                           fetching_ = false;
                           if (!reply.ok) {
                               eng::LogWarning("Push: inbox not fetched: " + reply.error);
                               return;
                           }
                           HandleFetchReply(reply.body);
                       });
}

std::vector<PushInbox::Message> PushInbox::ReadMessages(const std::string& body) {
    std::vector<Message> messages;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the warning below.
    const Json reply = Json::parse(body, nullptr, false);
    const auto list = reply.is_object() ? reply.find("messages") : reply.end();
    if (!reply.is_object() || list == reply.end() || !list->is_array()) {
        eng::LogWarning("Push: the inbox reply is not a message list");
        return messages;
    }
    for (const Json& entry : *list) {
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        // An entry without a whole-number id could be neither noted as applied nor acknowledged,
        // so it is skipped.
        if (!entry.is_object() || id == entry.end() || !id->is_number_integer()) continue;
        const auto data = entry.find("data");
        // Missing data becomes an empty map; the message is still applied and acknowledged.
        messages.push_back({id->get<int64_t>(), TextMap(data == entry.end() ? Json() : *data)});
    }
    // HandleFetchReply takes the last element as the highest id: 7, 5, 6 becomes 5, 6, 7 and 7 is
    // acknowledged.
    std::sort(messages.begin(), messages.end(),
              [](const Message& a, const Message& b) { return a.id < b.id; });
    return messages;
}

void PushInbox::HandleFetchReply(const std::string& body) {
    const std::vector<Message> messages = ReadMessages(body);
    if (messages.empty()) return;
    for (const Message& message : messages) Apply(message);
    Acknowledge(messages.back().id);
}

void PushInbox::Apply(const Message& message) {
    // Read anew for each message, so an id that appears twice in one reply is also found.
    std::vector<int64_t> applied = AppliedUnacknowledged();
    if (std::find(applied.begin(), applied.end(), message.id) != applied.end()) return;
    applied.push_back(message.id);
    // Noted first: a crash after this line loses at worst this one message, never pays twice.
    StoreAppliedUnacknowledged(applied);
    eng::Log("Push: message " + std::to_string(message.id) + " received");
    // Sets the flags before the reaction below is called, so the reaction finds them ready.
    push_messages::OnMessageReceived(message.data);
    if (PushReaction* reaction = ServiceRegistry::Current().Find<PushReaction>())
        reaction->ReactToPushMessage();
}

void PushInbox::Acknowledge(int64_t lastId) {
    const GameContext& context = GameContext::Get();
    const std::string url = WebApiUrl("/api/push/ack");
    if (url.empty() || !context.http) return;
    const Json body{{"deviceId", PushToken()}, {"lastId", lastId}};
    context.http->Send(plat::MakeJsonPostRequest(url, body.dump()),
                       [lastId](const plat::HttpResponse& reply) {
                           if (!reply.ok) {
                               eng::LogWarning("Push: acknowledgement lost: " + reply.error);
                               return;
                           }
                           // The list is read again here because more ids may have been noted
                           // since the request left. Confirming 7 with 5, 6, 7 and 9 stored leaves
                           // 9. Only lastId is captured and the helpers are static, so no life
                           // check is needed.
                           std::vector<int64_t> applied = AppliedUnacknowledged();
                           std::erase_if(applied, [lastId](int64_t id) { return id <= lastId; });
                           StoreAppliedUnacknowledged(applied);
                       });
}

std::vector<int64_t> PushInbox::AppliedUnacknowledged() {
    std::vector<int64_t> ids;
    const plat::Settings* settings = GameContext::Get().settings;
    if (!settings) return ids;
    const Json stored = Json::parse(settings->GetString(kAppliedKey, "[]"), nullptr, false);
    if (!stored.is_array()) return ids;
    for (const Json& id : stored)
        if (id.is_number_integer()) ids.push_back(id.get<int64_t>());
    return ids;
}

void PushInbox::StoreAppliedUnacknowledged(const std::vector<int64_t>& ids) {
    if (plat::Settings* settings = GameContext::Get().settings)
        settings->SetString(kAppliedKey, Json(ids).dump());
}

}  // namespace sproutwar
