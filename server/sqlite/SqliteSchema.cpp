/*
 * Brings a database's tables up to the layout this build expects. MigrateSchema asks StoredVersion
 * how many of the SQL scripts in kSteps the database has already taken, then runs the rest and
 * records each one. A script's position in the array is its version number less one, so the
 * array's length is also the newest version. SqliteStore calls this on its writer connection
 * before it opens its readers and its checkpointer.
 */
#include "server/sqlite/SqliteSchema.h"

#include <array>
#include <string>

namespace swserver {

namespace {

// Append new steps at the end; never edit one that has shipped.
constexpr std::array kSteps = {
    R"sql(
    CREATE TABLE telemetry_events (
        id INTEGER PRIMARY KEY, received_at INTEGER NOT NULL, app_id TEXT NOT NULL,
        device_id TEXT NOT NULL, version TEXT NOT NULL, os TEXT NOT NULL,
        device_name TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
        iap_type INTEGER NOT NULL);
    CREATE TABLE telemetry_logs (
        id INTEGER PRIMARY KEY, received_at INTEGER NOT NULL, app_id TEXT NOT NULL,
        device_id TEXT NOT NULL, os TEXT NOT NULL, name TEXT NOT NULL, log TEXT NOT NULL,
        version TEXT NOT NULL);
    CREATE TABLE push_tokens (
        device_id TEXT PRIMARY KEY, received_at INTEGER NOT NULL, app_id TEXT NOT NULL,
        os TEXT NOT NULL, token TEXT NOT NULL, version TEXT NOT NULL,
        device_name TEXT NOT NULL);
    CREATE TABLE gift_codes (
        code TEXT PRIMARY KEY, gem INTEGER NOT NULL, angry INTEGER NOT NULL,
        fast_gen INTEGER NOT NULL, auto_merge INTEGER NOT NULL, double_rich INTEGER NOT NULL,
        slow_down INTEGER NOT NULL, gold REAL NOT NULL, gift_type INTEGER NOT NULL,
        message TEXT NOT NULL, max_uses INTEGER NOT NULL, uses INTEGER NOT NULL DEFAULT 0,
        expires_at INTEGER);
    CREATE TABLE gift_redemptions (
        code TEXT NOT NULL REFERENCES gift_codes (code), device_id TEXT NOT NULL,
        redeemed_at INTEGER NOT NULL, PRIMARY KEY (code, device_id));
    CREATE TABLE campaigns (
        id TEXT PRIMARY KEY, app_id TEXT NOT NULL, os INTEGER NOT NULL,
        time INTEGER NOT NULL, document TEXT NOT NULL);
    CREATE TABLE campaign_status (
        id INTEGER PRIMARY KEY, received_at INTEGER NOT NULL,
        camp_id TEXT NOT NULL REFERENCES campaigns (id), app_id TEXT NOT NULL,
        device_id TEXT NOT NULL, os INTEGER NOT NULL, act INTEGER NOT NULL,
        type INTEGER NOT NULL);
    CREATE TABLE remote_config (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE accounts (
        name TEXT PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL);
    CREATE TABLE sessions (
        token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES accounts (user_id),
        expires_at INTEGER NOT NULL);
    CREATE TABLE cloud_documents (
        root TEXT NOT NULL, user_id TEXT NOT NULL, document TEXT NOT NULL,
        PRIMARY KEY (root, user_id));
    CREATE TABLE push_messages (
        id INTEGER PRIMARY KEY, device_id TEXT NOT NULL, data TEXT NOT NULL,
        queued_at INTEGER NOT NULL);
    CREATE INDEX push_messages_device ON push_messages (device_id, id);
    )sql",
    // A device skips ids it has applied but not yet seen acknowledged; a plain rowid would
    // hand the id of an acknowledged message to the next one, which would then be skipped.
    R"sql(
    CREATE TABLE push_messages_unique (
        id INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT NOT NULL, data TEXT NOT NULL,
        queued_at INTEGER NOT NULL);
    INSERT INTO push_messages_unique (id, device_id, data, queued_at)
        SELECT id, device_id, data, queued_at FROM push_messages;
    DROP TABLE push_messages;
    ALTER TABLE push_messages_unique RENAME TO push_messages;
    CREATE INDEX push_messages_device ON push_messages (device_id, id);
    )sql",
};

// The table gets one row for each step taken, so the highest number is the version: rows 1 and 2
// mean version 2. In a new database the table is created here and MAX over no rows gives NULL,
// which COALESCE turns into 0.
int StoredVersion(SqliteConnection& db) {
    db.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    auto query = db.Prepare("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    // An aggregate without GROUP BY yields exactly one row even from an empty table, so the result
    // of Step needs no check.
    query.Step();
    return static_cast<int>(query.Int(0));
}

}  // namespace

// Appending a script to kSteps raises this by itself; with the two scripts above it is 2.
int LatestSchemaVersion() {
    return static_cast<int>(kSteps.size());
}

void MigrateSchema(SqliteConnection& db) {
    InTransaction(db, [&] {
        // Read inside the transaction, so the schema_version table that StoredVersion may create
        // is undone too when a later step fails.
        const int stored = StoredVersion(db);
        if (stored > LatestSchemaVersion()) {
            throw StoreError("the database has schema version " + std::to_string(stored) +
                             ", newer than this server's " + std::to_string(LatestSchemaVersion()));
        }
        // A version counts the scripts taken, so it is also the index of the first one still to
        // run. A database at version 1 runs kSteps[1] and records 2; one already at 2 skips the
        // loop.
        for (int step = stored; step < LatestSchemaVersion(); ++step) {
            db.Execute(kSteps[static_cast<size_t>(step)]);
            db.Prepare("INSERT INTO schema_version (version) VALUES (?)")
                .Bind(1, int64_t{step + 1})
                .Run();
        }
    });
}

}  // namespace swserver
