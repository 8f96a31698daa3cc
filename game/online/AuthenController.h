#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/tools/SingletonCore.h"
#include "platform/HttpTypes.h"

namespace sproutwar {

enum class SignInOutcome { SignedIn, WrongCredentials, NameTaken, TooManyAttempts, Failed };

struct SignInResult {
    SignInOutcome outcome = SignInOutcome::Failed;
    std::string reason;  // for the log: never holds the password or the token
};

// The player's account on the companion server: signs in (or creates the account) with an
// account name and a password, and holds the session the cloud save uses. The password is
// sent once and never kept; the session token the server gives back lives only in memory,
// so it is never written to a file or a log, and it ends with the application or at
// sign-out. Lives beside the configuration owner, so a reload of the game scene keeps it.
class AuthenController : public SingletonCore<AuthenController> {
  public:
    // Sign-in answers are a few fields; anything larger is not one.
    static constexpr size_t kMaxReplyBytes = 16 * 1024;
    static constexpr double kTimeoutSeconds = 20.0;

    using Done = std::function<void(const SignInResult&)>;

    // `createAccount` registers the name first. `done` runs on the main loop in every case,
    // unless a newer sign-in or a sign-out came first.
    void SignIn(const std::string& account, const std::string& password, bool createAccount,
                Done done);
    // Ends the session here at once and tells the server to end it too.
    void SignOut();
    // Forgets the session without asking the server (it refused the token already).
    void Forget();

    bool IsSignedIn() const { return !token_.empty(); }
    const std::string& UserId() const { return userId_; }
    // The header that proves the session to the cloud tree.
    plat::HttpFields AuthHeaders() const;

  private:
    void OnReply(const plat::HttpResponse& response, const Done& done);

    std::string userId_;
    std::string token_;
    // A newer sign-in or a sign-out makes the answer to an older one moot.
    uint64_t attempt_ = 0;
};

}  // namespace sproutwar
