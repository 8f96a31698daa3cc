// "/api/giftcode/check" (a JSON body) and "/api/giftcodev2/check" (a form): one redemption
// of a gift code per device, within the code's use limit and before it expires. Every
// answer, refusals included, has the game's gift-code reply shape.
#include "server/HttpReplies.h"
#include "server/JsonBody.h"
#include "server/routes/Routes.h"

namespace swserver {

namespace {

constexpr size_t kFieldLength = 128;
constexpr int kSuccess = 0;
constexpr int kFail = 1;

struct GiftCodeRequest {
    std::string appId, deviceId, code;
};

// Stands in for Refuse in these handlers, so that a refusal keeps the same "code" and "result"
// layout as a success. The message goes into the refusal header as well as the body.
void ReplyFail(httplib::Response& res, int status, const std::string& message) {
    res.set_header(kRefusalHeader, message);
    ReplyJson(res, status, {{"code", kFail}, {"result", {{"message", message}}}});
}

nlohmann::json GiftJson(const GiftCodeGift& gift) {
    return {{"Gem", gift.gem},      {"AB", gift.angry},      {"FG", gift.fastGen},
            {"AM", gift.autoMerge}, {"DR", gift.doubleRich}, {"SL", gift.slowDown},
            {"Gold", gift.gold}};
}

// The switch names each outcome without a default, which lets a compiler warn when a new one is
// added. Granted falls to the last return only for completeness, as Redeem asks for a message only
// when the outcome is something else.
const char* RefusalMessage(RedeemOutcome outcome) {
    switch (outcome) {
        case RedeemOutcome::Unknown:
            return "Code not found";
        case RedeemOutcome::Expired:
            return "Code expired";
        case RedeemOutcome::UsedUp:
            return "Code fully redeemed";
        case RedeemOutcome::AlreadyUsedOnDevice:
            return "Code already used on this device";
        case RedeemOutcome::Granted:
            break;
    }
    return "Code not found";
}

// Both entry points end here once they have filled a request. Empty fields are refused before the
// limiter is asked, so they use up no attempt; a wrong code does, because the limiter runs before
// the store looks at it.
void Redeem(ServerContext& context, const GiftCodeRequest& request, httplib::Response& res) {
    if (request.deviceId.empty() || request.code.empty()) {
        return ReplyFail(res, 400, "deviceId and code must not be empty");
    }
    if (!context.giftCodeLimiter.Allow(request.deviceId, context.now())) {
        return ReplyFail(res, 429, "Too many attempts, try again later");
    }
    const RedeemResult result =
        context.store.RedeemGiftCode(request.code, request.deviceId, context.now());
    // A code that cannot be redeemed is still answered with HTTP status 200, and the client tells
    // it from a success by "code" being 1. The 400 and 429 statuses are kept for malformed or too
    // frequent requests.
    if (result.outcome != RedeemOutcome::Granted) {
        return ReplyFail(res, 200, RefusalMessage(result.outcome));
    }
    // A code stored without a message of its own is answered with "Success".
    const std::string message = result.code.message.empty() ? "Success" : result.code.message;
    ReplyJson(res, 200,
              {{"code", kSuccess},
               {"result",
                {{"message", message},
                 {"giftType", result.code.giftType},
                 {"gift", GiftJson(result.code.gift)}}}});
}

void CheckJsonBody(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    if (!BodyWithin(req, res, kSmallBodyLimit)) return;
    std::string problem;
    auto body = ParseJsonBody(req.body, problem);
    if (!body) return ReplyFail(res, 400, problem);
    JsonFields fields(*body);
    GiftCodeRequest request{fields.Text("appId", kFieldLength),
                            fields.Text("deviceId", kFieldLength),
                            fields.Text("code", kFieldLength)};
    // The value is not used; it is read before Ok() so that a problem with it can still refuse the
    // request.
    fields.Integer("os", false);
    if (!fields.Ok()) return ReplyFail(res, 400, fields.Problem());
    Redeem(context, request, res);
}

// The form may come url-encoded (fields in the parsed parameters) or as multipart parts.
std::optional<std::string> FormField(const httplib::Request& req, const char* name) {
    // A parameter wins when both forms carry the name. An empty optional means the field is
    // absent, which differs from a field that is present but empty: the first is reported as
    // missing by CheckForm, the second goes on as empty text.
    if (req.has_param(name)) return req.get_param_value(name);
    if (req.has_file(name)) return req.get_file_value(name).content;
    return std::nullopt;
}

void CheckForm(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    if (!BodyWithin(req, res, kSmallBodyLimit)) return;
    GiftCodeRequest request;
    // Each name is paired with the member it fills, so one loop checks and stores all three, and
    // the first bad field ends the request. std::pair turns the literals into const char*, which
    // gives the pairs one common type although the names differ in length.
    for (auto [name, target] :
         {std::pair{"appId", &request.appId}, std::pair{"deviceId", &request.deviceId},
          std::pair{"code", &request.code}}) {
        auto value = FormField(req, name);
        if (!value)
            return ReplyFail(res, 400, std::string("form field \"") + name + "\" is missing");
        // 128 bytes pass and 129 are refused; the length counts bytes, not letters.
        if (value->size() > kFieldLength) {
            return ReplyFail(res, 400, std::string("form field \"") + name + "\" is too long");
        }
        *target = std::move(*value);
    }
    Redeem(context, request, res);
}

}  // namespace

void AddGiftCodeRoutes(httplib::Server& server, ServerContext& context) {
    server.Post("/api/giftcode/check",
                [&context](const httplib::Request& req, httplib::Response& res) {
                    CheckJsonBody(context, req, res);
                });
    server.Post("/api/giftcodev2/check",
                [&context](const httplib::Request& req, httplib::Response& res) {
                    CheckForm(context, req, res);
                });
}

}  // namespace swserver
