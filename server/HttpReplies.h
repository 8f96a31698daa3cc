#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace swserver {

// The header a refusal carries its reason in; the request log prints it.
inline constexpr const char* kRefusalHeader = "X-Refusal";

void ReplyJson(httplib::Response& res, int status, const nlohmann::json& body);
// Answers {"error": reason} with `status` and notes the reason for the request log.
void Refuse(httplib::Response& res, int status, const std::string& reason);
// False (after refusing with 413) when the body is larger than `limit`.
bool BodyWithin(const httplib::Request& req, httplib::Response& res, size_t limit);
// The body as a JSON object, or nothing after refusing with the reason.
std::optional<nlohmann::json> JsonObjectBody(const httplib::Request& req, httplib::Response& res,
                                             size_t limit);
// The session token of an "Authorization: Bearer …" header, or an empty text.
std::string BearerToken(const httplib::Request& req);

}  // namespace swserver
