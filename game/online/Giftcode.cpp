/*
 * Sends a gift code to the web API, turns the reply into a checked response and makes sure a code
 * already noted on this device is not granted again. Each request takes a number, and its reply is
 * compared with the latest one: a current reply goes to the caller's action, while a replaced one
 * can still pass its gift to a separate callback. Both paths consult and extend the same list of
 * redeemed codes in the settings before they hand a gift on. Replies are read field by field with
 * defaults, so malformed JSON ends as an ordinary failure instead of an exception.
 */
#include "game/online/Giftcode.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "game/online/WebApi.h"
#include "game/tools/GameContext.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpTypes.h"
#include "platform/IHttpClient.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

using Json = nlohmann::json;

// The codes this device has been paid for, kept on the device rather than in the player's
// record: the record may travel to another machine with its owner, the rule is per device.
constexpr const char* kRedeemedCodesKey = "giftcodes_redeemed";
// A gift larger than this is a broken or hostile reply, not a present.
constexpr int kMostOfOneGift = 1'000'000;

GiftcodeResponse TransportFailure() {
    GiftcodeResponse response;
    response.result.message = kGiftcodeTransportFailure;
    return response;
}

int Quantity(const Json& gift, const char* key) {
    const auto found = gift.find(key);
    if (found == gift.end() || !found->is_number_integer()) return 0;
    const int64_t value = found->get<int64_t>();
    // The clamp works on 64 bits before narrowing to int: 5 stays 5, -3 gives 0 and 2,000,000
    // gives 1,000,000.
    return value > 0 ? static_cast<int>(std::min<int64_t>(value, kMostOfOneGift)) : 0;
}

GiftcodeGift ReadGift(const Json& gift) {
    GiftcodeGift read;
    // A gift that is not an object grants nothing, since all quantities start at 0.
    if (!gift.is_object()) return read;
    read.Gem = Quantity(gift, "Gem");
    read.AB = Quantity(gift, "AB");
    read.FG = Quantity(gift, "FG");
    read.AM = Quantity(gift, "AM");
    read.DR = Quantity(gift, "DR");
    read.SL = Quantity(gift, "SL");
    const auto gold = gift.find("Gold");
    if (gold != gift.end() && gold->is_number() && std::isfinite(gold->get<double>()))
        read.Gold = gold->get<double>();
    return read;
}

Json RedeemedCodes() {
    const plat::Settings* settings = GameContext::Get().settings;
    if (!settings) return Json::array();
    // Text that does not parse, or is not an array, counts as an empty list.
    Json codes = Json::parse(settings->GetString(kRedeemedCodesKey, "[]"), nullptr, false);
    return codes.is_array() ? codes : Json::array();
}

bool AlreadyRedeemedHere(const std::string& code) {
    const Json codes = RedeemedCodes();
    // Codes are compared as exact text, so a different letter case counts as a different code.
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Does not look for duplicates itself; both callers ask AlreadyRedeemedHere first.
void RememberRedeemed(const std::string& code) {
    plat::Settings* settings = GameContext::Get().settings;
    if (!settings) return;
    Json codes = RedeemedCodes();
    codes.push_back(code);
    settings->SetString(kRedeemedCodesKey, codes.dump());
}

}  // namespace

GiftcodeResponse ParseGiftcodeResponse(const std::string& body) {
    const Json reply = Json::parse(body, nullptr, false);
    if (!reply.is_object()) return TransportFailure();
    const auto code = reply.find("code");
    const auto result = reply.find("result");
    if (code == reply.end() || !code->is_number_integer() || result == reply.end() ||
        !result->is_object())
        return TransportFailure();
    GiftcodeResponse response;
    // Compared as 64 bits because narrowing could forge a success: 4294967296 cut to a 32-bit int
    // is 0, the Success value. Any other number is a failure.
    response.code = code->get<int64_t>() == static_cast<int64_t>(GiftcodeResponseType::Success)
                        ? GiftcodeResponseType::Success
                        : GiftcodeResponseType::Fail;
    // From here on fields are optional: a missing or mistyped message stays empty, the gift type
    // stays 1 and the gift stays at zero.
    const auto message = result->find("message");
    if (message != result->end() && message->is_string())
        response.result.message = message->get<std::string>();
    const auto giftType = result->find("giftType");
    if (giftType != result->end() && giftType->is_number_integer())
        response.result.giftType = giftType->get<int>();
    const auto gift = result->find("gift");
    if (gift != result->end()) response.result.gift = ReadGift(*gift);
    return response;
}

void Giftcode::SendGiftcodeRequest(const std::string& code, Action action) {
    // The number is taken before anything can fail, so even a request that is never sent replaces
    // the one in flight.
    const uint64_t request = ++latestRequest_;
    const GameContext& context = GameContext::Get();
    const std::string url = WebApiUrl("/api/giftcodev2/check");
    if (url.empty() || !context.http || !context.device) {
        eng::LogWarning("Gift code: no web API is configured");
        // Still asynchronous, so a panel sees the same order of events as with a server.
        if (context.http)
            context.http->Defer([this, life = node()->Life(), request, code, action] {
                // By the time this runs the node may be gone or a newer request made; in either
                // case the failure is not delivered.
                if (!life.expired() && request == latestRequest_)
                    Deliver(code, TransportFailure(), action);
            });
        return;
    }
    const plat::HttpFields form{{"appId", WebApiAppId()},
                                {"deviceId", context.device->DeviceId()},
                                {"os", "0"},
                                {"code", code}};
    context.http->Send(plat::MakeFormPostRequest(url, form),
                       [this, life = node()->Life(), request, code,
                        action = std::move(action)](const plat::HttpResponse& reply) {
                           // Has to come first, because the next line reads a member through
                           // `this`, which may no longer exist.
                           if (life.expired()) return;
                           if (request != latestRequest_) return KeepUnshownGift(code, reply);
                           // The server answers refusals with a gift-code body too, some
                           // with an error status, so the body decides when it is readable.
                           if (reply.status == 0) {
                               eng::LogWarning("Gift code: " + reply.error);
                               return Deliver(code, TransportFailure(), action);
                           }
                           Deliver(code, ParseGiftcodeResponse(reply.body), action);
                       });
}

// Takes the response by value, since a repeated success is overwritten here before the log and the
// caller see it.
void Giftcode::Deliver(const std::string& code, GiftcodeResponse response, const Action& action) {
    if (response.code == GiftcodeResponseType::Success) {
        if (AlreadyRedeemedHere(code)) {
            eng::LogWarning("Gift code: a success reply for a code this device already used");
            // A fresh response is a failure with an empty gift, so nothing of the repeated gift
            // reaches the action.
            response = GiftcodeResponse{};
            response.result.message = kGiftcodeUsedHere;
        } else {
            // Noted before the action runs, so a further success for this code is recognised even
            // if the action itself sends a request.
            RememberRedeemed(code);
        }
    }
    HandleGiftcodeResponse(response);
    if (action) action(response);
}

void Giftcode::KeepUnshownGift(const std::string& code, const plat::HttpResponse& reply) {
    if (reply.status == 0) return;
    const GiftcodeResponse response = ParseGiftcodeResponse(reply.body);
    // Shares the list with Deliver, so a code sent twice in quick succession pays once: the first
    // reply passes its gift on here, and the second success becomes kGiftcodeUsedHere in Deliver.
    if (response.code != GiftcodeResponseType::Success || AlreadyRedeemedHere(code)) return;
    RememberRedeemed(code);
    eng::Log("Gift code: the gift of a replaced request is still paid");
    if (onUnshownGift) onUnshownGift(response.result.gift);
}

// Writes the outcome to the log and nothing more; granting the gift is left to the action or to
// onUnshownGift.
void Giftcode::HandleGiftcodeResponse(const GiftcodeResponse& response) {
    const bool success = response.code == GiftcodeResponseType::Success;
    eng::Log(std::string(success ? "Success " : "Failed ") + response.result.message);
}

}  // namespace sproutwar
