#pragma once

#include "server/sqlite/SqliteConnection.h"

namespace swserver {

// The schema as numbered steps: a database records the last step it has taken in its
// `schema_version` table and takes the missing ones in order, all in one transaction so a failed
// step leaves the database as it was. A database written by a newer server (a higher step than this
// build knows) is refused rather than misread.
int LatestSchemaVersion();
void MigrateSchema(SqliteConnection& db);

}  // namespace swserver
