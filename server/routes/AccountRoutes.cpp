// "/api/auth/register", "/api/auth/signin" and "/api/auth/signout": accounts with hashed
// passwords, and session tokens that are stored only as hashes and expire.
#include <algorithm>

#include "server/HttpReplies.h"
#include "server/JsonBody.h"
#include "server/routes/Routes.h"

namespace swserver {

namespace {

constexpr size_t kAccountLength = 64;
constexpr size_t kPasswordLength = 1024;
constexpr size_t kDeviceLength = 128;
// The same words for an unknown account and a wrong password, so the answer does not tell
// which account names exist.
constexpr const char* kWrongCredentials = "wrong account name or password";

struct Credentials {
    std::string account, password, deviceId;
};

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// count as below 0x20. As unsigned it is 195, so names with accented letters pass, while tabs,
// line ends and 0x7f are caught.
bool HasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The credentials of the body, or nothing after refusing; each device (or, without one, each
// peer address) gets only a few attempts a minute.
std::optional<Credentials> ReadCredentials(ServerContext& context, const httplib::Request& req,
                                           httplib::Response& res) {
    auto body = JsonObjectBody(req, res, kSmallBodyLimit);
    if (!body) return std::nullopt;
    JsonFields fields(*body);
    Credentials credentials{fields.Text("account", kAccountLength),
                            fields.Text("password", kPasswordLength),
                            fields.Text("deviceId", kDeviceLength, false)};
    // The three reads above report through this one check, so the values may be used only after it
    // has passed.
    if (!fields.Ok()) {
        Refuse(res, 400, fields.Problem());
        return std::nullopt;
    }
    // Register and SignIn both come through here, so attempts at either draw on the same allowance
    // for a key. The "peer:" prefix marks a key made from the address.
    const std::string limitKey =
        credentials.deviceId.empty() ? "peer:" + req.remote_addr : credentials.deviceId;
    // This stands after the field check but before the test for empty or control text, so an
    // attempt with a blank name still counts. It also comes before the callers hash or verify the
    // password, which keeps that work from running for refused attempts.
    if (!context.signInLimiter.Allow(limitKey, context.now())) {
        Refuse(res, 429, "too many sign-in attempts, try again in a minute");
        return std::nullopt;
    }
    if (credentials.account.empty() || HasControlCharacters(credentials.account) ||
        credentials.password.empty()) {
        Refuse(res, 400, "the account name and the password must be plain, non-empty text");
        return std::nullopt;
    }
    return credentials;
}

// Last step of both Register (status 201) and SignIn (status 200). The plain token goes only into
// the reply and the store receives its hash, so a client that loses the token has to sign in
// again. With now at 1000 and sessionSeconds at 3600, expiresAt is 4600.
void StartSession(ServerContext& context, const std::string& userId, int status,
                  httplib::Response& res) {
    const std::string token = NewSessionToken();
    const int64_t expiresAt = context.now() + context.settings.sessionSeconds;
    context.store.AddSession(HashSessionToken(token), userId, expiresAt);
    ReplyJson(res, status, {{"userId", userId}, {"token", token}, {"expiresAt", expiresAt}});
}

void Register(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    auto credentials = ReadCredentials(context, req, res);
    if (!credentials) return;
    const std::string userId = NewUserId();
    // No lookup comes first: the result of CreateAccount alone decides whether the name was free.
    // On a refusal the new userId is simply dropped and no session starts.
    if (!context.store.CreateAccount(credentials->account, userId,
                                     context.hasher.Hash(credentials->password))) {
        return Refuse(res, 409, "that account name is taken");
    }
    StartSession(context, userId, 201, res);
}

void SignIn(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    auto credentials = ReadCredentials(context, req, res);
    if (!credentials) return;
    const auto account = context.store.FindAccount(credentials->account);
    // The order of the two tests is needed, because account may be dereferenced only once it is
    // known to hold a value.
    if (!account || !context.hasher.Verify(account->passwordHash, credentials->password)) {
        return Refuse(res, 401, kWrongCredentials);
    }
    StartSession(context, account->userId, 200, res);
}

void SignOut(ServerContext& context, const httplib::Request& req, httplib::Response& res) {
    const std::string token = BearerToken(req);
    const std::string tokenHash = HashSessionToken(token);
    // An empty token is refused before the store is asked. The lookup takes the current time, so
    // signing out needs a session that is still live, and repeating it after the removal below
    // gets 401 instead of a second success.
    if (token.empty() || !context.store.SessionUser(tokenHash, context.now())) {
        return Refuse(res, 401, "no live session");
    }
    context.store.RemoveSession(tokenHash);
    ReplyJson(res, 200, {{"signedOut", true}});
}

}  // namespace

// The handlers keep context by reference, so it must outlive the server's use of them.
void AddAccountRoutes(httplib::Server& server, ServerContext& context) {
    server.Post("/api/auth/register",
                [&context](const httplib::Request& req, httplib::Response& res) {
                    Register(context, req, res);
                });
    server.Post("/api/auth/signin",
                [&context](const httplib::Request& req, httplib::Response& res) {
                    SignIn(context, req, res);
                });
    server.Post("/api/auth/signout",
                [&context](const httplib::Request& req, httplib::Response& res) {
                    SignOut(context, req, res);
                });
}

}  // namespace swserver
