// "/api/cloud/ROOT/USER/…": the cloud tree of JSON values. A signed-in user reads and writes
// only below their own child of a root; writing null removes a value.
#include "server/CloudDocument.h"
#include "server/CloudPath.h"
#include "server/HttpReplies.h"
#include "server/JsonBody.h"
#include "server/routes/Routes.h"

namespace swserver {

namespace {

constexpr const char* kCloudPrefix = "/api/cloud/";

// The path of a request the signed-in user may touch, or nothing after refusing.
std::optional<CloudPath> OwnPath(ServerContext& context, const httplib::Request& req,
                                 httplib::Response& res) {
    // The checks run from session to path to owner, giving 401, 400 or 403. A caller without a
    // live session therefore learns nothing about whether the path was well formed.
    const std::string token = BearerToken(req);
    const auto userId = token.empty()
                            ? std::nullopt
                            : context.store.SessionUser(HashSessionToken(token), context.now());
    if (!userId) {
        Refuse(res, 401, "sign in first: the session token is missing, expired or signed out");
        return std::nullopt;
    }
    std::string problem;
    // The first capture is all that follows the prefix: for "/api/cloud/ROOT/USER/a" it is
    // "ROOT/USER/a".
    auto path = ParseCloudPath(req.matches[1], problem);
    if (!path) {
        Refuse(res, 400, problem);
        return std::nullopt;
    }
    // Once this has passed, path->userId is the session's own user, so Read and Write can use it
    // as the store key without checking again.
    if (path->userId != *userId) {
        Refuse(res, 403, "the path belongs to another user");
        return std::nullopt;
    }
    return path;
}

void Read(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    auto path = OwnPath(context, req, res);
    if (!path) return;
    const auto text = context.store.CloudDocument(path->root, path->userId);
    // A user with no document yet gets a null value here, so the lookup below needs no separate
    // case for it.
    const nlohmann::json document = text ? nlohmann::json::parse(*text) : nlohmann::json();
    // No value at the path reads as null, exactly like a removed one.
    ReplyJson(res, 200, CloudValueAt(document, path->inside));
}

void Write(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    auto path = OwnPath(context, req, res);
    if (!path) return;
    if (!BodyWithin(req, res, kCloudBodyLimit)) return;
    std::string problem;
    auto value = ParseJsonBody(req.body, problem);
    if (!value) return Refuse(res, 400, problem);
    // The callback can hand back only document text, so it reports a refusal through this
    // variable, which is read once UpdateCloudDocument has returned.
    enum class Outcome { Written, PastListEnd, TooLarge } outcome = Outcome::Written;
    // The callback's result is the document to keep: the current text when the write is refused,
    // an empty optional when the write leaves nothing, otherwise the new text. The lambda declares
    // no return type, so each return must yield std::optional<std::string>.
    context.store.UpdateCloudDocument(
        path->root, path->userId, [&](const std::optional<std::string>& current) {
            nlohmann::json document = current ? nlohmann::json::parse(*current) : nlohmann::json();
            if (!ApplyCloudWrite(document, path->inside, *value)) {
                outcome = Outcome::PastListEnd;
                return current;
            }
            if (document.is_null()) return std::optional<std::string>();
            std::string next = document.dump();
            // The limit is tested again on the merged document, since a small body can still push
            // it over: a stored document 10 bytes under the limit that grows by 100 ends 90 bytes
            // above it.
            if (next.size() > kCloudBodyLimit) {
                outcome = Outcome::TooLarge;
                return current;
            }
            return std::optional(std::move(next));
        });
    if (outcome == Outcome::PastListEnd) {
        return Refuse(res, 400, "the path goes past the end of a list");
    }
    if (outcome == Outcome::TooLarge) {
        return Refuse(res, 413, "the user's document would grow past its limit");
    }
    // The reply echoes the value just written, which is null after a removal.
    ReplyJson(res, 200, *value);
}

}  // namespace

void AddCloudRoutes(httplib::Server& server, ServerContext& context) {
    // The server treats this as a regular expression. The group needs at least one character, so
    // the bare prefix does not match.
    const std::string pattern = std::string(kCloudPrefix) + "(.+)";
    server.Get(pattern, [&context](const httplib::Request& req, httplib::Response& res) {
        Read(context, req, res);
    });
    server.Put(pattern, [&context](const httplib::Request& req, httplib::Response& res) {
        Write(context, req, res);
    });
}

}  // namespace swserver
