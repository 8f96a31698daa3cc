#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "server/ServerStore.h"
#include "server/sqlite/GroupCommit.h"
#include "server/sqlite/SqliteConnection.h"
#include "server/sqlite/WalCheckpointer.h"

namespace swserver {

// The single-file back end: one SQLite database in WAL mode. All writes go through one
// connection, committed in groups, so our own threads never wait in SQLite's busy loop;
// reads take a connection of their own from a small pool and run beside the writer.
class SqliteStore : public ServerStore {
  public:
    SqliteStore(const std::filesystem::path& file, int readerCount);

    void AddEvent(const TelemetryEvent& event, int64_t now) override;
    void AddLog(const TelemetryLog& log, int64_t now) override;
    void SavePushToken(const PushTokenReport& report, int64_t now) override;
    std::vector<TelemetryRow> ListTelemetry(const TelemetryQuery& query) override;

    bool AddGiftCode(const GiftCode& code) override;
    RedeemResult RedeemGiftCode(const std::string& code, const std::string& deviceId,
                                int64_t now) override;

    void AddCampaign(const Campaign& campaign) override;
    std::vector<Campaign> Campaigns(const std::string& appId, int os) override;
    bool AddCampaignStatus(const CampaignStatusReport& report, int64_t now) override;

    void SetConfigValue(const std::string& key, const std::string& value) override;
    std::map<std::string, std::string> ConfigDocument() override;

    bool CreateAccount(const std::string& name, const std::string& userId,
                       const std::string& passwordHash) override;
    std::optional<AccountRecord> FindAccount(const std::string& name) override;
    void AddSession(const std::string& tokenHash, const std::string& userId,
                    int64_t expiresAt) override;
    std::optional<std::string> SessionUser(const std::string& tokenHash, int64_t now) override;
    void RemoveSession(const std::string& tokenHash) override;

    std::optional<std::string> CloudDocument(const std::string& root,
                                             const std::string& userId) override;
    void UpdateCloudDocument(const std::string& root, const std::string& userId,
                             const CloudChange& change) override;

    int64_t QueuePush(const std::string& deviceId, const std::string& dataJson,
                      int64_t now) override;
    std::vector<PushMessage> PendingPush(const std::string& deviceId, int limit) override;
    int AcknowledgePush(const std::string& deviceId, int64_t lastId) override;

  private:
    // Runs `body` with the writer connection; it is committed (with the writes of other
    // threads that arrived meanwhile) before Write returns.
    template <typename Body>
    auto Write(Body&& body) {
        if constexpr (std::is_void_v<decltype(body())>) {
            commits_.Run(body);
        } else {
            decltype(body()) result{};
            commits_.Run([&] { result = body(); });
            return result;
        }
    }
    // Runs `body` with a reader connection of its own.
    template <typename Body>
    auto Read(Body&& body) {
        ReaderLease lease(*this);
        return body(*lease.connection);
    }

    struct ReaderLease {
        explicit ReaderLease(SqliteStore& store);
        ~ReaderLease();
        SqliteStore& store;
        std::unique_ptr<SqliteConnection> connection;
    };

    std::unique_ptr<SqliteConnection> writer_;
    GroupCommit commits_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::mutex readersMutex_;
    std::condition_variable readerFreed_;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
};

}  // namespace swserver
