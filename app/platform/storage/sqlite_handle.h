#pragma once
// Owning handles for SQLite connections and statements, and the few calls the preference store
// makes through them. Only app/platform's own sources include this (SQLite is a private
// dependency of the platform library).

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace platform::sqlite {

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A failure naming what was being done and SQLite's own message; `code` holds the result code.
Failure failureOf(sqlite3* db, std::string_view doing);

Result<Statement> prepare(sqlite3* db, std::string_view sql);

// Runs one statement to completion, ignoring any rows it gives.
Result<void> run(sqlite3* db, std::string_view sql);

// Runs a statement that answers one text (a pragma); empty when it gives no row.
Result<std::string> queryText(sqlite3* db, std::string_view sql);

// Binds text without copying: `text` must outlive the statement's next step.
bool bindText(sqlite3_stmt* statement, int index, std::string_view text);

}  // namespace platform::sqlite
