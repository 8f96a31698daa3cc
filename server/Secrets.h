#pragma once

#include <cstddef>
#include <semaphore>
#include <string>

namespace swserver {

// How much work and memory one password hash costs. The interactive level is the
// production default; tests lower it to keep their accounts cheap.
struct PasswordCost {
    unsigned long long opsLimit;
    size_t memLimit;
    static PasswordCost Interactive();
    static PasswordCost Minimum();
};

// Passwords are kept only as memory-hard hashes. Each hash takes tens of megabytes, so only
// a few run at once: a burst of sign-ins waits instead of exhausting memory.
class PasswordHasher {
  public:
    explicit PasswordHasher(PasswordCost cost);

    std::string Hash(const std::string& password);
    bool Verify(const std::string& hash, const std::string& password);

  private:
    PasswordCost cost_;
    std::counting_semaphore<> slots_;
};

// A new random session token (64 hex digits) and the hash under which it is stored, so a
// copy of the database gives no working token.
std::string NewSessionToken();
std::string HashSessionToken(const std::string& token);
// A new random user id (32 hex digits).
std::string NewUserId();

}  // namespace swserver
