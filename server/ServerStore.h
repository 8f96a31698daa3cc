#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/StoreRecords.h"

namespace swserver {

// Everything the companion server keeps. The routes speak only to this interface, so a
// back end for a shared database server can replace the single-file one without touching
// them. Every operation is one transaction; implementations must be safe to call from many
// request threads at once.
class ServerStore {
  public:
    virtual ~ServerStore() = default;

    virtual void AddEvent(const TelemetryEvent& event, int64_t now) = 0;
    virtual void AddLog(const TelemetryLog& log, int64_t now) = 0;
    virtual void SavePushToken(const PushTokenReport& report, int64_t now) = 0;
    virtual std::vector<TelemetryRow> ListTelemetry(const TelemetryQuery& query) = 0;

    // False when a code of that text exists already.
    virtual bool AddGiftCode(const GiftCode& code) = 0;
    // Checks and records one redemption atomically, so two devices racing for the last use
    // cannot both win.
    virtual RedeemResult RedeemGiftCode(const std::string& code, const std::string& deviceId,
                                        int64_t now) = 0;

    virtual void AddCampaign(const Campaign& campaign) = 0;
    virtual std::vector<Campaign> Campaigns(const std::string& appId, int os) = 0;
    // False when no campaign of that id exists.
    virtual bool AddCampaignStatus(const CampaignStatusReport& report, int64_t now) = 0;

    virtual void SetConfigValue(const std::string& key, const std::string& value) = 0;
    virtual std::map<std::string, std::string> ConfigDocument() = 0;

    // False when the account name is taken.
    virtual bool CreateAccount(const std::string& name, const std::string& userId,
                               const std::string& passwordHash) = 0;
    virtual std::optional<AccountRecord> FindAccount(const std::string& name) = 0;
    virtual void AddSession(const std::string& tokenHash, const std::string& userId,
                            int64_t expiresAt) = 0;
    // The user of a live session; expired sessions are removed on the way.
    virtual std::optional<std::string> SessionUser(const std::string& tokenHash, int64_t now) = 0;
    virtual void RemoveSession(const std::string& tokenHash) = 0;

    // The JSON text kept at one user's child of a root, if any.
    virtual std::optional<std::string> CloudDocument(const std::string& root,
                                                     const std::string& userId) = 0;
    // Reads, changes and stores a user's document in one transaction; `change` returns the
    // new text, or nothing to remove the document.
    using CloudChange =
        std::function<std::optional<std::string>(const std::optional<std::string>& current)>;
    virtual void UpdateCloudDocument(const std::string& root, const std::string& userId,
                                     const CloudChange& change) = 0;

    virtual int64_t QueuePush(const std::string& deviceId, const std::string& dataJson,
                              int64_t now) = 0;
    virtual std::vector<PushMessage> PendingPush(const std::string& deviceId, int limit) = 0;
    // Removes the device's messages up to and including `lastId`; returns how many.
    virtual int AcknowledgePush(const std::string& deviceId, int64_t lastId) = 0;
};

}  // namespace swserver
