#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace swserver {

// A failed SQLite call; the message names the statement's purpose and SQLite's own words.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One prepared statement. Values are only ever bound, never pasted into the SQL text, so
// nothing a client sends can change what a statement does.
class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& BindNull(int index);
    // True while a row is available; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::string Text(int column) const;
    int64_t Int(int column) const;
    double Real(int column) const;
    bool IsNull(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// One open database file in WAL mode, with a busy timeout so a checkpoint never turns into
// an error for a reader.
class SqliteConnection {
  public:
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs trusted, constant SQL (schema steps, pragmas, transaction control).
    void Execute(const char* sql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    int64_t LastInsertId() const;
    int ChangedRows() const;
    bool HasOpenTransaction() const;

  private:
    sqlite3* db_ = nullptr;
};

// Runs `body` inside BEGIN IMMEDIATE … COMMIT; any exception rolls the whole change back.
template <typename Body>
auto InTransaction(SqliteConnection& db, Body&& body) {
    db.Execute("BEGIN IMMEDIATE");
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            db.Execute("COMMIT");
        } else {
            auto result = body();
            db.Execute("COMMIT");
            return result;
        }
    } catch (...) {
        db.Execute("ROLLBACK");
        throw;
    }
}

}  // namespace swserver
