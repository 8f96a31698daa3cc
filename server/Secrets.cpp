/*
 * Hashes and checks passwords, and makes random tokens and ids, all through libsodium. Password
 * work first takes one of a few slots and holds it until the call ends. Tokens and ids share one
 * path from random bytes to hex text.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace swserver {

namespace {

constexpr int kConcurrentHashes = 4;

void EnsureSodium() {
    // sodium_init may be called repeatedly: it returns 1 when the library is already set up, so
    // only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

std::string Hex(const unsigned char* bytes, size_t length) {
    // sodium_bin2hex also writes a closing zero, which needs room and is then removed: 16 bytes
    // take 33 characters and leave 32.
    std::string text(length * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, length);
    text.pop_back();
    return text;
}

std::string RandomHex(size_t byteCount) {
    EnsureSodium();
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes.data(), bytes.size());
}

// Releases a hashing slot on every way out.
class SlotLease {
  public:
    // With four leases out, the next caller blocks here until one ends.
    explicit SlotLease(std::counting_semaphore<>& slots) : slots_(slots) { slots_.acquire(); }
    ~SlotLease() { slots_.release(); }
    SlotLease(const SlotLease&) = delete;
    SlotLease& operator=(const SlotLease&) = delete;

  private:
    std::counting_semaphore<>& slots_;
};

}  // namespace

PasswordCost PasswordCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

PasswordHasher::PasswordHasher(PasswordCost cost) : cost_(cost), slots_(kConcurrentHashes) {
    EnsureSodium();
}

std::string PasswordHasher::Hash(const std::string& password) {
    SlotLease lease(slots_);
    char hash[crypto_pwhash_STRBYTES];
    // The resulting text carries its own salt and cost. Verify therefore needs no cost_, and
    // hashes made at another cost still check.
    if (crypto_pwhash_str(hash, password.data(), password.size(), cost_.opsLimit, cost_.memLimit) !=
        0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash;
}

bool PasswordHasher::Verify(const std::string& hash, const std::string& password) {
    SlotLease lease(slots_);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewSessionToken() {
    return RandomHex(32);
}

std::string HashSessionToken(const std::string& token) {
    EnsureSodium();
    unsigned char digest[crypto_generichash_BYTES];
    // No key or salt goes in, so the same token gives the same digest and a session can be looked
    // up by it.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return Hex(digest, sizeof digest);
}

std::string NewUserId() {
    return RandomHex(16);
}

}  // namespace swserver
