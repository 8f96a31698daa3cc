/*
 * Exchanges an account name and password for a session with the cloud server and hands that
 * session out as a request header. The reply to a sign-in either fills the user id and token
 * together or leaves both as they were, and then the caller is told the outcome. A counter shared
 * by signing in and forgetting numbers the attempts, so that a late reply cannot bring back a
 * session that has been replaced or dropped.
 */
#include "game/online/AuthenController.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "game/online/CloudService.h"
#include "game/tools/GameContext.h"
#include "platform/DeviceInfo.h"
#include "platform/IHttpClient.h"

namespace sproutwar {

namespace {

constexpr size_t kMaxIdLength = 128;
constexpr size_t kMaxTokenLength = 512;

// The user id becomes part of cloud paths, so it must be a plain path part.
bool IsPathPart(const std::string& text) {
    // A slash or dot in the id would change the path that CloudDataManager builds from it. The
    // lambda takes unsigned char because isalnum is undefined for negative values other than EOF.
    return !text.empty() && text.size() <= kMaxIdLength &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Refuses spaces, line breaks and other control characters, since the token goes as it stands into
// the Authorization header.
bool IsTokenText(const std::string& text) {
    return !text.empty() && text.size() <= kMaxTokenLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isgraph(c); });
}

SignInResult Outcome(SignInOutcome outcome, std::string reason) {
    return {outcome, std::move(reason)};
}

SignInResult RefusalOf(const plat::HttpResponse& response) {
    switch (response.status) {
        case 401:
            return Outcome(SignInOutcome::WrongCredentials, "wrong account name or password");
        case 409:
            return Outcome(SignInOutcome::NameTaken, "the account name is taken");
        case 429:
            return Outcome(SignInOutcome::TooManyAttempts, "too many attempts");
        default:
            return Outcome(SignInOutcome::Failed, response.error);
    }
}

}  // namespace

void AuthenController::SignIn(const std::string& account, const std::string& password,
                              bool createAccount, Done done) {
    // With attempts 1 and 2 both under way attempt_ is 2, so the reply to 1 is dropped without
    // calling its done.
    const uint64_t attempt = ++attempt_;
    auto finish = [this, attempt, life = std::weak_ptr<void>(node()->Life()),
                   done = std::move(done)](const plat::HttpResponse& response) {
        // The life check comes first: once the node is gone, attempt_ must not be read.
        if (life.expired() || attempt != attempt_) return;
        OnReply(response, done);
    };
    plat::IHttpClient* http = GameContext::Get().http;
    const std::string url = CloudUrl(createAccount ? "/api/auth/register" : "/api/auth/signin");
    if (!http || url.empty()) {
        plat::HttpResponse none;
        none.error = "no cloud address is set";
        // Deferred so that done does not run inside SignIn; without a client there is nothing to
        // defer with, and it runs at once.
        if (http) return http->Defer([finish, none] { finish(none); });
        return finish(none);
    }
    const plat::DeviceInfo* device = GameContext::Get().device;
    nlohmann::json body = {{"account", account},
                           {"password", password},
                           {"deviceId", device ? device->DeviceId() : std::string()}};
    plat::HttpRequest request = plat::MakeJsonPostRequest(url, body.dump());
    request.limits.maxResponseBytes = kMaxReplyBytes;
    request.limits.totalTimeoutSeconds = kTimeoutSeconds;
    eng::Log(createAccount ? "Creating a cloud account" : "Signing in to the cloud");
    http->Send(std::move(request), std::move(finish));
}

void AuthenController::OnReply(const plat::HttpResponse& response, const Done& done) {
    // Worked out as a refusal first; when the response is ok, both branches below replace it.
    SignInResult result = RefusalOf(response);
    if (response.ok) {
        // Parsing without exceptions turns text that is not JSON into a discarded value. That is
        // not an object, so both fields become empty and fail the checks.
        const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
        const std::string userId = reply.is_object() ? reply.value("userId", "") : "";
        const std::string token = reply.is_object() ? reply.value("token", "") : "";
        if (IsPathPart(userId) && IsTokenText(token)) {
            userId_ = userId;
            token_ = token;
            result = Outcome(SignInOutcome::SignedIn, {});
            eng::Log("Signed in to the cloud: {\"userId\":\"" + userId_ + "\"}");
        } else {
            result = Outcome(SignInOutcome::Failed, "the sign-in answer is not one");
        }
    }
    if (result.outcome != SignInOutcome::SignedIn)
        eng::LogWarning("Cloud sign-in failed: " + result.reason);
    if (done) done(result);
}

void AuthenController::SignOut() {
    if (!IsSignedIn()) return;
    plat::IHttpClient* http = GameContext::Get().http;
    const std::string url = CloudUrl("/api/auth/signout");
    if (http && !url.empty()) {
        plat::HttpRequest request = plat::MakeJsonPostRequest(url, "{}");
        // The headers have to be taken before Forget clears the token.
        for (auto& header : AuthHeaders()) request.headers.push_back(header);
        request.limits.maxResponseBytes = kMaxReplyBytes;
        http->Send(std::move(request), [](const plat::HttpResponse&) {});
    }
    // The session ends here whatever the server answers, as its reply is ignored.
    Forget();
    eng::Log("Signed out of the cloud");
}

void AuthenController::Forget() {
    // Also drops the reply of a sign-in still under way.
    ++attempt_;
    userId_.clear();
    token_.clear();
}

plat::HttpFields AuthenController::AuthHeaders() const {
    if (!IsSignedIn()) return {};
    return {{"Authorization", "Bearer " + token_}};
}

}  // namespace sproutwar
