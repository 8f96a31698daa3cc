#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace swserver {

// The records the server keeps, as the game's requests carry them.

struct TelemetryEvent {
    std::string appId, deviceId, version, os, deviceName, name, value;
    int64_t iapType = 0;
};

struct TelemetryLog {
    std::string appId, deviceId, os, name, log, version;
};

struct PushTokenReport {
    std::string appId, deviceId, os, fcmToken, version, deviceName;
};

enum class TelemetryKind { Event, Log, PushToken };

// One stored telemetry line as operators list it: `text` is the event's value, the log's
// text or the push token.
struct TelemetryRow {
    int64_t id = 0;
    int64_t receivedAt = 0;
    TelemetryKind kind = TelemetryKind::Event;
    std::string deviceId, name, text;
};

struct TelemetryQuery {
    std::optional<TelemetryKind> kind;
    std::string deviceId;  // empty: every device
    std::string name;      // empty: every name
    int limit = 100;
};

struct GiftCodeGift {
    int64_t gem = 0, angry = 0, fastGen = 0, autoMerge = 0, doubleRich = 0, slowDown = 0;
    double gold = 0.0;
};

struct GiftCode {
    std::string code;
    GiftCodeGift gift;
    int64_t giftType = 1;
    std::string message;
    int64_t maxUses = 1;
    std::optional<int64_t> expiresAt;  // seconds since 1970; none: never
};

enum class RedeemOutcome { Granted, Unknown, Expired, UsedUp, AlreadyUsedOnDevice };

struct RedeemResult {
    RedeemOutcome outcome = RedeemOutcome::Unknown;
    GiftCode code;  // filled when the code exists
};

// A house-ad campaign; `json` is its whole document as the game reads it.
struct Campaign {
    std::string id;
    std::string appId;
    int os = 0;  // 0: every platform, else the game's os number
    int64_t time = 0;
    std::string json;
};

struct CampaignStatusReport {
    std::string appId, deviceId, campId;
    int64_t os = 0, act = 0, type = 0;
};

struct AccountRecord {
    std::string userId;
    std::string passwordHash;
};

struct PushMessage {
    int64_t id = 0;
    std::string dataJson;
    int64_t queuedAt = 0;
};

}  // namespace swserver
