/*
 * Keeps telemetry, push messages, campaigns and remote configuration in SQLite. A method that
 * changes data hands a lambda to Write, which runs it against writer_; a method that lists data
 * hands one to Read, which lends it a pooled connection for the length of the call. A new row's id
 * or a changed-row count belongs to the shared writer, so it is read inside the same lambda. The
 * constructor migrates the schema before the other connections open, so none of them meets a
 * half-built one.
 */
#include "server/sqlite/SqliteStore.h"

#include <algorithm>

#include "server/sqlite/SqliteSchema.h"

namespace swserver {

namespace {

// These names must match the kind literals in ListTelemetry's SQL and the ones KindFromName reads,
// or a filter finds nothing and rows come back as events.
const char* KindName(TelemetryKind kind) {
    switch (kind) {
        case TelemetryKind::Event:
            return "event";
        case TelemetryKind::Log:
            return "log";
        case TelemetryKind::PushToken:
            return "token";
    }
    return "event";
}

TelemetryKind KindFromName(const std::string& name) {
    if (name == "log") return TelemetryKind::Log;
    if (name == "token") return TelemetryKind::PushToken;
    return TelemetryKind::Event;
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, int readerCount)
    : writer_(std::make_unique<SqliteConnection>(file)), commits_(*writer_) {
    MigrateSchema(*writer_);
    // Checkpoints run beside the writes; the writer still takes SQLite's own one when the log
    // passes 1000 pages, which has little left to copy and lets the log start over.
    checkpointer_ = std::make_unique<WalCheckpointer>(file);
    // At least one reader is opened even for a count of 0 or less; with an empty pool a
    // ReaderLease would wait forever.
    for (int i = 0; i < std::max(1, readerCount); ++i) {
        idleReaders_.push_back(std::make_unique<SqliteConnection>(file));
    }
}

// Takes a connection out of the pool, waiting while all are lent out. A Read body must not call
// Read again: it would hold one connection while waiting for another, which a pool of one can
// never supply.
SqliteStore::ReaderLease::ReaderLease(SqliteStore& owner) : store(owner) {
    std::unique_lock lock(store.readersMutex_);
    store.readerFreed_.wait(lock, [&] { return !store.idleReaders_.empty(); });
    connection = std::move(store.idleReaders_.back());
    store.idleReaders_.pop_back();
}

// Runs also when the Read body throws, so the connection is not lost. The lock is released before
// the notify, so the woken thread need not wait for it; one returned connection can serve one
// waiter, hence notify_one.
SqliteStore::ReaderLease::~ReaderLease() {
    {
        std::lock_guard lock(store.readersMutex_);
        store.idleReaders_.push_back(std::move(connection));
    }
    store.readerFreed_.notify_one();
}

void SqliteStore::AddEvent(const TelemetryEvent& event, int64_t now) {
    Write([&] {
        writer_
            ->Prepare(
                "INSERT INTO telemetry_events (received_at, app_id, device_id, version, os, "
                "device_name, name, value, iap_type) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, now)
            .Bind(2, event.appId)
            .Bind(3, event.deviceId)
            .Bind(4, event.version)
            .Bind(5, event.os)
            .Bind(6, event.deviceName)
            .Bind(7, event.name)
            .Bind(8, event.value)
            .Bind(9, event.iapType)
            .Run();
    });
}

void SqliteStore::AddLog(const TelemetryLog& log, int64_t now) {
    Write([&] {
        writer_
            ->Prepare(
                "INSERT INTO telemetry_logs (received_at, app_id, device_id, os, name, log, "
                "version) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, now)
            .Bind(2, log.appId)
            .Bind(3, log.deviceId)
            .Bind(4, log.os)
            .Bind(5, log.name)
            .Bind(6, log.log)
            .Bind(7, log.version)
            .Run();
    });
}

// Keeps one row per device: a second report overwrites the first, its time included. Updating in
// place also keeps the rowid, which ListTelemetry returns as the token's id.
void SqliteStore::SavePushToken(const PushTokenReport& report, int64_t now) {
    Write([&] {
        writer_
            ->Prepare(
                "INSERT INTO push_tokens (device_id, received_at, app_id, os, token, version, "
                "device_name) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (device_id) DO UPDATE "
                "SET received_at = excluded.received_at, app_id = excluded.app_id, "
                "os = excluded.os, token = excluded.token, version = excluded.version, "
                "device_name = excluded.device_name")
            .Bind(1, report.deviceId)
            .Bind(2, now)
            .Bind(3, report.appId)
            .Bind(4, report.os)
            .Bind(5, report.fcmToken)
            .Bind(6, report.version)
            .Bind(7, report.deviceName)
            .Run();
    });
}

std::vector<TelemetryRow> SqliteStore::ListTelemetry(const TelemetryQuery& query) {
    return Read([&](SqliteConnection& db) {
        // The three tables number their rows separately, so event 5 and log 5 can both appear and
        // the kind is needed to tell them apart. Rows come oldest first and the limit is applied
        // after sorting: with times 10, 20 and 30 and a limit of 2, the row from 30 is left out.
        auto select = db.Prepare(
            "SELECT id, received_at, kind, device_id, name, text FROM ("
            " SELECT id, received_at, 'event' AS kind, device_id, name, value AS text"
            "  FROM telemetry_events"
            " UNION ALL SELECT id, received_at, 'log', device_id, name, log FROM telemetry_logs"
            " UNION ALL SELECT rowid, received_at, 'token', device_id, 'push_token', token"
            "  FROM push_tokens)"
            " WHERE (?1 = '' OR kind = ?1) AND (?2 = '' OR device_id = ?2)"
            " AND (?3 = '' OR name = ?3) ORDER BY received_at, id LIMIT ?4");
        select.Bind(1, query.kind ? KindName(*query.kind) : "")
            .Bind(2, query.deviceId)
            .Bind(3, query.name)
            .Bind(4, int64_t{query.limit});
        std::vector<TelemetryRow> rows;
        while (select.Step()) {
            rows.push_back({select.Int(0), select.Int(1), KindFromName(select.Text(2)),
                            select.Text(3), select.Text(4), select.Text(5)});
        }
        return rows;
    });
}

// Sending a known id again updates the row in place, so it keeps its rowid and therefore its
// position in the list Campaigns returns.
void SqliteStore::AddCampaign(const Campaign& campaign) {
    Write([&] {
        writer_
            ->Prepare(
                "INSERT INTO campaigns (id, app_id, os, time, document) VALUES (?, ?, ?, ?, ?) "
                "ON CONFLICT (id) DO UPDATE SET app_id = excluded.app_id, os = excluded.os, "
                "time = excluded.time, document = excluded.document")
            .Bind(1, campaign.id)
            .Bind(2, campaign.appId)
            .Bind(3, int64_t{campaign.os})
            .Bind(4, campaign.time)
            .Bind(5, campaign.json)
            .Run();
    });
}

std::vector<Campaign> SqliteStore::Campaigns(const std::string& appId, int os) {
    return Read([&](SqliteConnection& db) {
        // A campaign with os 0 is returned for whichever os is asked: a request for 2 gets rows
        // with 0 and 2, a request for 0 gets just those with 0.
        auto select = db.Prepare(
            "SELECT id, app_id, os, time, document FROM campaigns"
            " WHERE app_id = ? AND (os = 0 OR os = ?) ORDER BY rowid");
        select.Bind(1, appId).Bind(2, int64_t{os});
        std::vector<Campaign> campaigns;
        while (select.Step()) {
            campaigns.push_back({select.Text(0), select.Text(1), static_cast<int>(select.Int(2)),
                                 select.Int(3), select.Text(4)});
        }
        return campaigns;
    });
}

bool SqliteStore::AddCampaignStatus(const CampaignStatusReport& report, int64_t now) {
    return Write([&] {
        // An unknown campaign is reported as false and nothing is written. The lookup uses the
        // writer, so it also sees a campaign whose write is not committed yet.
        auto known = writer_->Prepare("SELECT 1 FROM campaigns WHERE id = ?");
        if (!known.Bind(1, report.campId).Step()) return false;
        writer_
            ->Prepare(
                "INSERT INTO campaign_status (received_at, camp_id, app_id, device_id, os, act, "
                "type) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, now)
            .Bind(2, report.campId)
            .Bind(3, report.appId)
            .Bind(4, report.deviceId)
            .Bind(5, report.os)
            .Bind(6, report.act)
            .Bind(7, report.type)
            .Run();
        return true;
    });
}

void SqliteStore::SetConfigValue(const std::string& key, const std::string& value) {
    Write([&] {
        writer_
            ->Prepare(
                "INSERT INTO remote_config (key, value) VALUES (?, ?) "
                "ON CONFLICT (key) DO UPDATE SET value = excluded.value")
            .Bind(1, key)
            .Bind(2, value)
            .Run();
    });
}

std::map<std::string, std::string> SqliteStore::ConfigDocument() {
    return Read([](SqliteConnection& db) {
        auto select = db.Prepare("SELECT key, value FROM remote_config");
        std::map<std::string, std::string> document;
        while (select.Step()) document.emplace(select.Text(0), select.Text(1));
        return document;
    });
}

int64_t SqliteStore::QueuePush(const std::string& deviceId, const std::string& dataJson,
                               int64_t now) {
    return Write([&] {
        writer_->Prepare("INSERT INTO push_messages (device_id, data, queued_at) VALUES (?, ?, ?)")
            .Bind(1, deviceId)
            .Bind(2, dataJson)
            .Bind(3, now)
            .Run();
        return writer_->LastInsertId();
    });
}

// Reading removes nothing, so the same messages come back until AcknowledgePush deletes them; the
// oldest come first, so a limit holds back the newest.
std::vector<PushMessage> SqliteStore::PendingPush(const std::string& deviceId, int limit) {
    return Read([&](SqliteConnection& db) {
        auto select = db.Prepare(
            "SELECT id, data, queued_at FROM push_messages WHERE device_id = ? ORDER BY id "
            "LIMIT ?");
        select.Bind(1, deviceId).Bind(2, int64_t{limit});
        std::vector<PushMessage> messages;
        while (select.Step()) messages.push_back({select.Int(0), select.Text(1), select.Int(2)});
        return messages;
    });
}

// Deletes everything queued for the device up to lastId. With 4, 7 and 9 queued, acknowledging 7
// removes 4 and 7 and returns 2; doing so again returns 0. The device condition matters because
// all devices draw their ids from one sequence.
int SqliteStore::AcknowledgePush(const std::string& deviceId, int64_t lastId) {
    return Write([&] {
        writer_->Prepare("DELETE FROM push_messages WHERE device_id = ? AND id <= ?")
            .Bind(1, deviceId)
            .Bind(2, lastId)
            .Run();
        return writer_->ChangedRows();
    });
}

}  // namespace swserver
