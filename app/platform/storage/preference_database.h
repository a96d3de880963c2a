#pragma once
// Opening the preference database file: creating it privately, checking and reading it, and
// setting an unreadable one aside. Internal to PreferenceStore.

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/failure.h"
#include "platform/storage/sqlite_handle.h"

namespace platform {

struct LoadedPreferences {
  sqlite::Connection db;  // open, in WAL mode, with the preferences table
  std::map<std::string, nlohmann::json, std::less<>> values;
};

// Opens (creating with mode 0600 when absent) and reads every row; a row whose value is not JSON
// is skipped with a warning.
Result<LoadedPreferences> loadPreferenceDatabase(const std::filesystem::path& file);

// True for failures that say nothing about the file (locked by another process, out of memory
// or disk), which must not get a healthy database set aside.
bool isTransientDatabaseFailure(const Failure& failure);

// Renames `file` and its journal files to `file` + ".unreadable-<unix seconds>" (plus a counter
// when that name is taken); the new name of the database file.
Result<std::filesystem::path> setAsideUnreadable(const std::filesystem::path& file);

}  // namespace platform
