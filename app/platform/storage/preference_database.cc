#include "platform/storage/preference_database.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/json_worker.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A waiting writer of another instance of the app gets this long before the open gives up.
constexpr int kBusyTimeoutMs = 5000;

// SQLite gives its journal files the database file's mode, so creating the file ourselves keeps
// all of them private.
Result<void> createPrivately(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return {};
  }
  if (errno == EEXIST) return {};
  return std::unexpected(
      Failure::plain(fmt::format("Creating {}: {}", file.string(), std::strerror(errno))));
}

using Values = PreferenceValues;

Failure withCode(std::string message, int code) {
  Failure failure = Failure::plain(std::move(message));
  failure.code = std::to_string(code);
  return failure;
}

int primaryCode(const Failure& failure) {
  int code = 0;
  const char* end = failure.code.data() + failure.code.size();
  if (failure.code.empty() || std::from_chars(failure.code.data(), end, code).ptr != end) return 0;
  return code & 0xff;  // the primary code of an extended one
}

Result<Values> readAll(sqlite3* db) {
  auto select = sqlite::prepare(db, "SELECT key, value FROM preferences");
  if (!select) return std::unexpected(select.error());
  Values values;
  int rc;
  while ((rc = sqlite3_step(select->get())) == SQLITE_ROW) {
    const auto* key = sqlite3_column_text(select->get(), 0);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select->get(), 1));
    const auto length = static_cast<size_t>(sqlite3_column_bytes(select->get(), 1));
    if (!key || !text) continue;
    const std::string name(reinterpret_cast<const char*>(key));
    auto value = parseJson(std::string_view(text, length));
    if (!value) {
      g_warning("Preference \"%s\" was skipped: %s", name.c_str(), value.error().message.c_str());
      continue;
    }
    values.insert_or_assign(name, std::move(*value));
  }
  if (rc != SQLITE_DONE) return std::unexpected(sqlite::failureOf(db, "Reading the preferences"));
  return values;
}

// Reads only: a file that turns out damaged is set aside exactly as it was found.
Result<Values> check(sqlite3* db, int failFirstStatementWith) {
  if (failFirstStatementWith != 0) {
    return std::unexpected(
        withCode(std::string("Checking the preferences: ") + sqlite3_errstr(failFirstStatementWith),
                 failFirstStatementWith));
  }
  auto verdict = sqlite::queryText(db, "PRAGMA quick_check");
  if (!verdict) return std::unexpected(verdict.error());
  if (*verdict != "ok")
    return std::unexpected(
        withCode("The preferences database is damaged: " + *verdict, SQLITE_CORRUPT));
  auto tables = sqlite::queryText(
      db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'");
  if (!tables) return std::unexpected(tables.error());
  if (*tables == "0") return Values{};  // a new file
  auto values = readAll(db);
  // The file was readable (the check passed), so a failing select means a table of another
  // shape: not this application's database.
  if (!values && primaryCode(values.error()) == SQLITE_ERROR)
    return std::unexpected(withCode(
        "The preferences table is not of this application's shape: " + values.error().message,
        SQLITE_CORRUPT));
  return values;
}

Result<sqlite::Connection> openReadOnly(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | flags, nullptr);
  sqlite::Connection db(raw);
  if (rc != SQLITE_OK) return std::unexpected(sqlite::failureOf(raw, "Opening the preferences"));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return db;
}

// Writes: only once the file was found readable.
Result<void> prepareForWriting(sqlite3* db) {
  auto mode = sqlite::queryText(db, "PRAGMA journal_mode = WAL");
  if (!mode) return std::unexpected(mode.error());
  if (*mode != "wal")
    g_warning("Preferences are saved without a write-ahead log (%s)", mode->c_str());
  // NORMAL: in WAL mode a commit is atomic and survives a crash of the process; only a power cut
  // can lose the last commits (never tear them). FULL would sync the disk on every commit, too
  // dear for a store that saves chart drawings as they are edited.
  if (auto sync = sqlite::run(db, "PRAGMA synchronous = NORMAL"); !sync) return sync;
  if (auto table = sqlite::run(db,
                               "CREATE TABLE IF NOT EXISTS preferences ("
                               "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
      !table)
    return table;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);  // healthy: tidy on close
  return {};
}

Result<void> renameIfPresent(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::exists(from, error)) return {};
  fs::rename(from, to, error);
  if (error) {
    return std::unexpected(Failure::plain(
        fmt::format("Renaming {} to {}: {}", from.string(), to.string(), error.message())));
  }
  return {};
}

}  // namespace

Result<LoadedPreferences> loadPreferenceDatabase(const fs::path& file, int failFirstStatementWith) {
  if (auto created = createPrivately(file); !created) return std::unexpected(created.error());
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite::Connection db(raw);  // closed on every early return, even a failed open
  if (rc != SQLITE_OK) return std::unexpected(sqlite::failureOf(raw, "Opening the preferences"));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // A close checkpoints the write-ahead log into the database and deletes it; for a file that
  // may be set aside that would change both, so it stays off until the file proved healthy.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  auto values = check(raw, failFirstStatementWith);
  if (!values) return std::unexpected(values.error());
  if (auto ready = prepareForWriting(raw); !ready) return std::unexpected(ready.error());
  return LoadedPreferences{std::move(db), std::move(*values)};
}

Result<Values> readPreferencesReadOnly(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return Values{};
  Failure first;
  if (auto db = openReadOnly(file.string(), 0)) {
    auto values = check(db->get(), 0);
    if (values) return values;
    first = values.error();
  } else {
    first = db.error();
  }
  // A write-ahead-log database needs its shared-memory file, which a read-only folder cannot
  // hold; as an unchanging file it is read without one.
  gchar* uri = g_filename_to_uri(fs::absolute(file, error).c_str(), nullptr, nullptr);
  if (!uri) return std::unexpected(first);
  const std::string immutable = std::string(uri) + "?immutable=1";
  g_free(uri);
  auto db = openReadOnly(immutable, SQLITE_OPEN_URI);
  if (!db) return std::unexpected(first);
  auto values = check(db->get(), 0);
  if (!values) return std::unexpected(first);
  return values;
}

bool isDamagedDatabaseFailure(const Failure& failure) {
  const int code = primaryCode(failure);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

Result<fs::path> setAsideUnreadable(const fs::path& file) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  const std::string base = fmt::format("{}.unreadable-{}", file.string(), seconds);
  fs::path target = base;
  std::error_code error;
  for (int n = 2; fs::exists(target, error) || fs::exists(target.string() + "-wal", error); ++n)
    target = fmt::format("{}-{}", base, n);  // never overwrite an earlier one
  if (auto moved = renameIfPresent(file, target); !moved) return std::unexpected(moved.error());
  // A journal left beside the new file would be replayed into it, so it goes with its database.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    auto moved = renameIfPresent(file.string() + suffix, target.string() + suffix);
    if (!moved) return std::unexpected(moved.error());
  }
  return target;
}

}  // namespace platform
