#pragma once

#include <cstdint>
#include <functional>

#include "server/RateLimiter.h"
#include "server/Secrets.h"
#include "server/ServerStore.h"

namespace swserver {

// Seconds since 1970; the system clock in production, a hand-moved one in tests.
using ServerClock = std::function<int64_t()>;
int64_t SystemSeconds();

// The knobs an operator may turn; the defaults are what `serve` runs with.
struct ServerSettings {
    // Each keep-alive connection holds a worker while it is open.
    int threads = 256;
    int64_t sessionSeconds = 30 * 86400;
    int signInAttemptsPerMinute = 10;
    int giftCodeAttemptsPerMinute = 10;
    PasswordCost passwordCost = PasswordCost::Interactive();
    // When set, the house-ad campaigns' element files are served from this folder under
    // "/files/" (httplib refuses paths that leave it).
    std::string campaignFilesFolder;
};

// Largest accepted request bodies, by kind of request.
inline constexpr size_t kSmallBodyLimit = 8 * 1024;
inline constexpr size_t kTelemetryBodyLimit = 64 * 1024;
inline constexpr size_t kCloudBodyLimit = 1024 * 1024;

// What every route works with.
struct ServerContext {
    ServerContext(ServerStore& store, ServerClock clock, const ServerSettings& settings)
        : store(store),
          now(std::move(clock)),
          settings(settings),
          hasher(settings.passwordCost),
          signInLimiter(settings.signInAttemptsPerMinute, 60),
          giftCodeLimiter(settings.giftCodeAttemptsPerMinute, 60) {}

    ServerStore& store;
    ServerClock now;
    ServerSettings settings;
    PasswordHasher hasher;
    RateLimiter signInLimiter;
    RateLimiter giftCodeLimiter;
};

}  // namespace swserver
