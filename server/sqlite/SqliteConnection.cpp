/*
 * Wraps the SQLite C interface so that the failures it checks arrive as StoreError. A connection
 * opens and configures the file and hands out statements, which are bound, stepped and then read
 * column by column. Statements keep the connection's raw handle, so they must be gone before it
 * closes. The file is opened without SQLite's own locking, so threads must take turns on a
 * connection.
 */
#include "server/sqlite/SqliteConnection.h"

#include <sqlite3.h>

namespace swserver {

namespace {

constexpr int kBusyTimeoutMs = 5000;

// Must be called straight after the failing call, because a later call on the same handle can
// replace the message.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw StoreError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        Fail(db_, "prepare");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

// Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT makes
// SQLite copy the text, so the caller's buffer may go away before Step.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(db_, "bind text");
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail(db_, "bind integer");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) Fail(db_, "bind real");
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail(db_, "bind null");
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

// The text is fetched before its byte count, since fetching may convert the value and change its
// size. NULL comes back as an empty string, so IsNull is needed to tell the two apart.
std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // The message is copied before the close, because it belongs to the handle. A failed open
        // can still leave a handle, and the destructor does not run for a constructor that throws,
        // so it is closed here.
        const std::string message = "open " + file.string() + ": " +
                                    (db_ ? sqlite3_errmsg(db_) : std::string("out of memory"));
        sqlite3_close(db_);
        throw StoreError(message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
    Execute("PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL keeps every committed transaction through a crash of the process;
    // only a power loss can drop the last commits, and never corrupts the file.
    Execute("PRAGMA synchronous=NORMAL");
    // SQLite holds this setting per connection, so it has to be set at each opening.
    Execute("PRAGMA foreign_keys=ON");
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the error text, so it is copied into the message first and then freed.
        const std::string message = std::string(sql) + ": " + (error ? error : "failed");
        sqlite3_free(error);
        throw StoreError(message);
    }
}

int64_t SqliteConnection::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

// Counts the rows of the latest INSERT, UPDATE or DELETE, so read it before running another.
int SqliteConnection::ChangedRows() const {
    return sqlite3_changes(db_);
}

// Autocommit is off between BEGIN and the COMMIT or ROLLBACK that ends it, so 0 means a
// transaction is open.
bool SqliteConnection::HasOpenTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

}  // namespace swserver
