/*
 * Builds the JSON answers and screens requests before a route acts on them. A check that fails has
 * already filled the response through Refuse, so its caller only has to return.
 */
#include "server/HttpReplies.h"

#include "server/JsonBody.h"

namespace swserver {

void ReplyJson(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& res, int status, const std::string& reason) {
    res.set_header(kRefusalHeader, reason);
    ReplyJson(res, status, {{"error", reason}});
}

bool BodyWithin(const httplib::Request& req, httplib::Response& res, size_t limit) {
    if (req.body.size() <= limit) return true;
    Refuse(res, 413, "the body is larger than " + std::to_string(limit) + " bytes");
    return false;
}

std::optional<nlohmann::json> JsonObjectBody(const httplib::Request& req, httplib::Response& res,
                                             size_t limit) {
    // Size comes first, so that an oversized body is never parsed.
    if (!BodyWithin(req, res, limit)) return std::nullopt;
    std::string problem;
    auto body = ParseJsonBody(req.body, problem);
    if (!body) {
        Refuse(res, 400, problem);
        return std::nullopt;
    }
    if (!body->is_object()) {
        Refuse(res, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

std::string BearerToken(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view kScheme = "Bearer ";
    // A header with the scheme and nothing after it counts as no token. "Bearer abc" passes with
    // 10 characters against the scheme's 7, and gives "abc".
    if (header.size() <= kScheme.size() || header.compare(0, kScheme.size(), kScheme) != 0) {
        return {};
    }
    return header.substr(kScheme.size());
}

}  // namespace swserver
