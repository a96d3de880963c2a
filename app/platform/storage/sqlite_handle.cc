/*
 * Wraps SQLite's C calls so that errors come back as Result values and statements are finalized by
 * their owner. Both run and queryText compile through prepare, step until SQLITE_DONE and report
 * through failureOf. Because failureOf reads the connection's latest error, it has to run before
 * another call on that connection replaces it.
 */
#include "platform/storage/sqlite_handle.h"

#include <fmt/format.h>

namespace platform::sqlite {

Failure failureOf(sqlite3* db, std::string_view doing) {
  // SQLite leaves the connection null when it could not allocate one, hence the out-of-memory
  // code; there is then no connection to ask for a message.
  const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
  Failure failure =
      Failure::plain(fmt::format("{}: {}", doing, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
  failure.code = std::to_string(code);
  return failure;
}

Result<Statement> prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
      SQLITE_OK) {
    // After a failed prepare `raw` is null and finalizing null does nothing, so the error is still
    // there for failureOf.
    sqlite3_finalize(raw);
    return std::unexpected(failureOf(db, "Preparing a statement"));
  }
  return Statement(raw);
}

Result<void> run(sqlite3* db, std::string_view sql) {
  auto statement = prepare(db, sql);
  if (!statement) return std::unexpected(statement.error());
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement->get());
  if (rc != SQLITE_DONE) return std::unexpected(failureOf(db, sql));
  return {};
}

Result<std::string> queryText(sqlite3* db, std::string_view sql) {
  auto statement = prepare(db, sql);
  if (!statement) return std::unexpected(statement.error());
  std::string answer;
  int rc = sqlite3_step(statement->get());
  if (rc == SQLITE_ROW) {
    // The column's text is valid only until the next step, so it is copied before the remaining
    // rows are drained. An SQL NULL gives a null pointer and leaves the answer empty.
    if (const auto* text = sqlite3_column_text(statement->get(), 0))
      answer = reinterpret_cast<const char*>(text);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement->get());
  }
  if (rc != SQLITE_DONE) return std::unexpected(failureOf(db, sql));
  return answer;
}

bool bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may hold no pointer, which SQLite would bind as NULL rather than "".
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
}

}  // namespace platform::sqlite
