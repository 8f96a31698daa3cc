/*
 * Opens the same database file several times to check that the schema version and the data last
 * between openings. Each block closes its connection before the next one opens the file.
 */
#include <gtest/gtest.h>

#include "server/sqlite/SqliteSchema.h"
#include "server/sqlite/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace swserver {
namespace {

int64_t StoredVersion(const std::filesystem::path& file) {
    SqliteConnection db(file);
    auto version = db.Prepare("SELECT MAX(version) FROM schema_version");
    version.Step();
    return version.Int(0);
}

TEST(SchemaTest, ReopeningKeepsDataAndANewerDatabaseIsRefused) {
    test_support::TempFolder folder;
    const auto file = folder / "server.db";
    {
        SqliteStore store(file, 1);
        store.SetConfigValue("LogEvent", "1");
    }
    {
        SqliteStore reopened(file, 1);
        EXPECT_EQ(reopened.ConfigDocument().at("LogEvent"), "1");
    }
    EXPECT_EQ(StoredVersion(file), LatestSchemaVersion());
    {
        SqliteConnection db(file);
        // Poses as a newer program by recording a version one above the latest known.
        db.Prepare("INSERT INTO schema_version (version) VALUES (?)")
            .Bind(1, int64_t{LatestSchemaVersion() + 1})
            .Run();
    }
    EXPECT_THROW(SqliteStore(file, 1), StoreError);
    // The refused opening must also leave the recorded version as it was.
    EXPECT_EQ(StoredVersion(file), LatestSchemaVersion() + 1);
}

}  // namespace
}  // namespace swserver
