/*
 * Fetches a flat JSON object of settings and serves its values as text or whole numbers. A reply
 * passes through three stores: it is parsed into the fetched values, copied to the active ones by
 * Activate, and read with the defaults behind it. One status records the latest outcome and also
 * decides whether the next fetch asks the server or just reports back. Waiting times and cache age
 * use the monotonic clock, while times meant for display use the wall clock.
 */
#include "platform/RemoteConfigService.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace plat {

namespace {

// Turns a value into the text it is stored as; booleans, nulls, arrays and objects give nothing,
// which makes ParseValues refuse the reply.
std::optional<std::string> ValueText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Tested before the general integer case, which is also true for unsigned numbers:
    // 18446744073709551615 would not fit the signed type there.
    if (value.is_number_unsigned()) {
        return std::to_string(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        return std::to_string(value.get<int64_t>());
    }
    if (value.is_number_float()) {
        // The JSON writer gives a short form that reads back as the same number: 0.5 stays "0.5",
        // where std::to_string would give "0.500000".
        return value.dump();
    }
    return std::nullopt;
}

// The reply must be one flat object of key → text or number; anything else is refused
// whole, so a half-understood document never mixes with the defaults.
std::optional<std::map<std::string, std::string>> ParseValues(const std::string& body,
                                                              std::string& reason) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& failure) {
        reason = std::string("the reply is not JSON (") + failure.what() + ")";
        return std::nullopt;
    }
    if (!document.is_object()) {
        reason = "the reply is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        auto text = ValueText(value);
        if (!text) {
            reason = std::string("the reply holds a value that is ") + value.type_name() +
                     ", not text or a number";
            return std::nullopt;
        }
        values.emplace(key, std::move(*text));
    }
    return values;
}

// Takes only a whole, positive number of seconds: "120" gives 120 and "100000" is cut to 86400,
// while "0", a date or a number too large for 64 bits gives the default of 60.
double RetryAfterSeconds(const HttpResponse& response) {
    const std::string* header = response.Header("Retry-After");
    int64_t seconds = 0;
    if (header == nullptr) {
        return RemoteConfigService::kDefaultThrottleSeconds;
    }
    const char* end = header->data() + header->size();
    auto [parsedEnd, error] = std::from_chars(header->data(), end, seconds);
    if (error != std::errc() || parsedEnd != end || seconds <= 0) {
        return RemoteConfigService::kDefaultThrottleSeconds;
    }
    return std::min(static_cast<double>(seconds), RemoteConfigService::kMaxThrottleSeconds);
}

}  // namespace

RemoteConfigService::RemoteConfigService(IHttpClient& http, const Settings& settings,
                                         const IClock& clock)
    : http_(http), settings_(settings), clock_(clock) {}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
    defaults_ = std::move(defaults);
}

void RemoteConfigService::FetchAsync(double cacheExpirationSeconds, FetchDone done) {
    const std::string url = settings_.GetString(kRemoteConfigUrlKey);
    if (url.empty()) {
        Fail("no remote configuration address is set");
        // Even without a request `done` is deferred, so it does not run inside this call and
        // callers see one behaviour.
        return DeferCurrentStatus(std::move(done));
    }
    if (CacheIsFresh(cacheExpirationSeconds) || IsThrottled()) {
        return DeferCurrentStatus(std::move(done));
    }
    status_.state = RemoteFetchState::Pending;
    HttpRequest request = MakeGetRequest(url);
    request.limits.maxResponseBytes = kMaxReplyBytes;
    // The weak pointer expires with the service, so a late reply returns before it touches `this`.
    http_.Send(std::move(request), [this, alive = std::weak_ptr<bool>(alive_),
                                    done = std::move(done)](const HttpResponse& response) {
        if (alive.expired()) {
            return;
        }
        OnReply(response);
        if (done) {
            done(status_);
        }
    });
}

// Needs the latest outcome to be a success, so after a failure the next call asks again however
// recent the older values are. Values fetched at second 100 are fresh at 500 for an expiration of
// 3600, and never for 0.
bool RemoteConfigService::CacheIsFresh(double cacheExpirationSeconds) const {
    return fetchedAtMonotonic_ && status_.state == RemoteFetchState::Success &&
           clock_.MonotonicSeconds() - *fetchedAtMonotonic_ < cacheExpirationSeconds;
}

bool RemoteConfigService::IsThrottled() const {
    return status_.state == RemoteFetchState::Throttled &&
           clock_.MonotonicSeconds() < throttledUntilMonotonic_;
}

void RemoteConfigService::DeferCurrentStatus(FetchDone done) {
    http_.Defer([this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)] {
        if (!alive.expired() && done) {
            // Passes the status as it is when the callback runs, which may be newer than at the
            // call.
            done(status_);
        }
    });
}

void RemoteConfigService::OnReply(const HttpResponse& response) {
    // Checked ahead of `ok`, so a request to slow down sets a waiting time instead of counting as
    // a plain failure.
    if (response.status == 429) {
        return Throttle(response);
    }
    if (!response.ok) {
        return Fail(response.error);
    }
    std::string reason;
    auto values = ParseValues(response.body, reason);
    if (!values) {
        return Fail(reason);
    }
    // Only the fetched store changes here; readers keep the old active values until Activate.
    fetched_ = std::move(*values);
    fetchedIsNew_ = true;
    fetchedAtMonotonic_ = clock_.MonotonicSeconds();
    status_.state = RemoteFetchState::Success;
    status_.failureReason.clear();
    status_.lastFetchTime = clock_.Now();
}

void RemoteConfigService::Throttle(const HttpResponse& response) {
    const double wait = RetryAfterSeconds(response);
    // The monotonic time decides when asking is allowed again, so changing the device's clock does
    // not shorten the wait; the date below is for the log and the caller.
    throttledUntilMonotonic_ = clock_.MonotonicSeconds() + wait;
    status_.state = RemoteFetchState::Throttled;
    status_.failureReason = "the server asked to wait";
    status_.throttledUntil = FromSecondsSince2000(clock_.SecondsSince2000() + wait);
    eng::LogWarning("Remote config: throttled until " + FormatIsoLocal(status_.throttledUntil));
}

// Touches only the status: values fetched or activated earlier stay in use.
void RemoteConfigService::Fail(std::string reason) {
    eng::LogWarning("Remote config: fetch failed: " + reason);
    status_.state = RemoteFetchState::Failure;
    status_.failureReason = std::move(reason);
}

bool RemoteConfigService::Activate() {
    if (!fetched_ || !fetchedIsNew_) {
        return false;
    }
    // Replaces the active set whole, so a key absent from the new document falls back to its
    // default. The fetched copy stays, and the cleared flag makes a second call return false.
    active_ = *fetched_;
    fetchedIsNew_ = false;
    return true;
}

// An active value wins even when it is empty; a key found in neither store gives an empty text.
std::string RemoteConfigService::GetString(const std::string& key) const {
    if (auto found = active_.find(key); found != active_.end()) {
        return found->second;
    }
    if (auto found = defaults_.find(key); found != defaults_.end()) {
        return found->second;
    }
    return {};
}

int64_t RemoteConfigService::GetInt64(const std::string& key) const {
    const std::string text = GetString(key);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [parsedEnd, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12" gives 12 but "12abc" and "1.5" give 0. A missing or
    // empty value also gives 0, without a warning.
    if (error != std::errc() || parsedEnd != end) {
        if (!text.empty()) {
            eng::LogWarning("Remote config: \"" + key + "\" is not a whole number in range");
        }
        return 0;
    }
    return value;
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active_) {
        keys.push_back(key);
    }
    for (const auto& [key, value] : defaults_) {
        // Skips defaults that an active value hides, so each key is listed once.
        if (!active_.contains(key)) {
            keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace plat
