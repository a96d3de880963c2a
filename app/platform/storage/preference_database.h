#pragma once
// Opening the preference database file: creating it privately, checking and reading it, reading
// it without writing when it cannot be written, and setting a damaged one aside. Internal to
// PreferenceStore.

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/failure.h"
#include "platform/storage/sqlite_handle.h"

namespace platform {

using PreferenceValues = std::map<std::string, nlohmann::json, std::less<>>;

struct LoadedPreferences {
  sqlite::Connection db;  // open, in WAL mode, with the preferences table
  PreferenceValues values;
};

// Opens (creating with mode 0600 when absent) and reads every row; a row whose value is not JSON
// is skipped with a warning. `failFirstStatementWith` (tests only): an SQLite result code the
// first statement fails with, as if SQLite had answered it.
Result<LoadedPreferences> loadPreferenceDatabase(const std::filesystem::path& file,
                                                 int failFirstStatementWith = 0);

// Every row, read without writing anything (no journal, no checkpoint): for a run whose disk is
// full or read-only. A folder where not even the shared-memory file can be made is read as an
// unchanging file, which skips commits still in a write-ahead log.
Result<PreferenceValues> readPreferencesReadOnly(const std::filesystem::path& file);

// True only on evidence that the file itself is damaged or not a preferences database (corrupt,
// not a database, a failed check, a table of another shape). Everything else (a full or
// read-only disk, no permission, an I/O error, a lock) says nothing about the file, which must
// then stay where it is.
bool isDamagedDatabaseFailure(const Failure& failure);

// Renames `file` and its journal files to `file` + ".unreadable-<unix seconds>" (plus a counter
// when that name is taken); the new name of the database file.
Result<std::filesystem::path> setAsideUnreadable(const std::filesystem::path& file);

}  // namespace platform
