#pragma once
// The requests the cards and the server pages share: the addresses built as plain text (every
// value taken from data percent-encoded; a sort field or direction that is not letters, digits
// and underscores left out, so nothing a member types can change the path) and the calls on the
// session-bound client, whose answers come back on the main loop, decoded off it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/generic_table_query.h"
#include "core/session/session_api.h"

namespace cards {

// Percent-encoded text for a query value or a path segment.
std::string queryValue(std::string_view text);
// True for a non-empty text of ASCII letters, digits and underscores.
bool isPlainName(std::string_view text);

// A query in the order its pieces are added.
class QueryText {
 public:
  void add(std::string_view name, std::string_view encodedValue);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct GenericTableRequest {
  std::string table;
  int pageSize = 50;
  std::string status;
  std::string timeZone;
  int page = 1;
  std::optional<std::string> sortBy;
  std::optional<std::string> sortDirection;
  std::optional<std::string> searchField;
  std::vector<std::string> searchValues;
  std::optional<std::string> date;
};
std::string genericTableDataPath(const GenericTableRequest& query);
// The first page a table view asks for: its start, the member's time zone, and the search text
// turned into the column's raw values (sent only while the start has a search column).
GenericTableRequest genericTableRequest(const common::GenericTableStart& start,
                                        std::string timeZone,
                                        std::vector<std::string> searchValues = {});

// Every coin's Market Pulse readings of the last two hours.
std::string marketPulsePath(std::string_view timeZone);

// The shared operations, on the session the client is bound to.
class ServerRequests {
 public:
  using Done = core::SessionApi::JsonDone;

  explicit ServerRequests(core::SessionApi api) : api_(std::move(api)) {}
  const core::SessionApi& api() const { return api_; }

  // A redirect never counts: the token must not follow one (any other status below 400 does).
  [[nodiscard]] core::ApiCall fetchGenericTableData(const GenericTableRequest& query,
                                                    Done done) const;
  [[nodiscard]] core::ApiCall fetchMarketPulse(std::string_view timeZone, Done done) const;
  // The server's data tables (a list); only 200 counts.
  [[nodiscard]] core::ApiCall fetchGenericTables(Done done) const;

 protected:
  // A large answer (tables, readings, alert lists): decoded off the main loop.
  [[nodiscard]] core::ApiCall get(std::string path, core::StatusRule rule, core::BodyShape shape,
                                  Done done) const;

 private:
  core::SessionApi api_;
};

}  // namespace cards
