#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/IHttpClient.h"
#include "platform/Settings.h"

namespace plat {

inline constexpr const char* kRemoteConfigUrlKey = "remote_config_url";

enum class RemoteFetchState { NoFetchYet, Pending, Success, Failure, Throttled };

// The outcome of the latest fetch, as the game logs and acts on it.
struct RemoteFetchStatus {
    RemoteFetchState state = RemoteFetchState::NoFetchYet;
    std::string failureReason;     // Failure and Throttled
    LocalDateTime throttledUntil;  // Throttled
    LocalDateTime lastFetchTime;   // when the values in use were fetched (Success)
};

// The remote-configuration stand-in: one JSON object of key → text fetched from the address
// in the "remote_config_url" setting. Fetched values take effect on Activate; keys without
// an active value fall back to the registered defaults. Completions run on the main loop
// through the web client's Pump, also when no request is made.
class RemoteConfigService {
  public:
    // Remote documents hold whole balance tables; anything larger is refused.
    static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;
    static constexpr double kDefaultThrottleSeconds = 60.0;
    static constexpr double kMaxThrottleSeconds = 86400.0;

    using FetchDone = std::function<void(const RemoteFetchStatus&)>;

    RemoteConfigService(IHttpClient& http, const Settings& settings, const IClock& clock);

    void SetDefaults(std::map<std::string, std::string> defaults);
    // Asks the server unless values fetched less than `cacheExpirationSeconds` ago exist,
    // or the server asked us to wait; `done` runs in every case.
    void FetchAsync(double cacheExpirationSeconds, FetchDone done);
    // Makes the fetched values the active ones; false when there was nothing new.
    bool Activate();

    std::string GetString(const std::string& key) const;
    // The value as a 64-bit whole number; 0 with a log line when it is not one.
    int64_t GetInt64(const std::string& key) const;
    // Every key with an active value or a default, sorted.
    std::vector<std::string> Keys() const;
    const RemoteFetchStatus& LastFetchStatus() const { return status_; }

  private:
    using Values = std::map<std::string, std::string>;

    bool CacheIsFresh(double cacheExpirationSeconds) const;
    bool IsThrottled() const;
    void DeferCurrentStatus(FetchDone done);
    void OnReply(const HttpResponse& response);
    void Throttle(const HttpResponse& response);
    void Fail(std::string reason);

    IHttpClient& http_;
    const Settings& settings_;
    const IClock& clock_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    bool fetchedIsNew_ = false;
    std::optional<double> fetchedAtMonotonic_;
    double throttledUntilMonotonic_ = 0.0;
    RemoteFetchStatus status_;
    // Completions that arrive after this service is gone must not touch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
