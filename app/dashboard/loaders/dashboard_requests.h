#pragma once
// The requests the home dashboard makes itself: the profit-and-loss report, the member's coins,
// a server data table, the coin status, the common announcements, the market pulse, the role
// flags and the list of data tables. Every
// one goes through the session-bound client, so none of them sees the token; the answers come
// back on the main loop (the large ones decoded off it). The addresses are built by plain
// functions so their query strings are tested as text: every value taken from data is
// percent-encoded, and a sort field or direction that is not letters, digits and underscores
// is left out, so nothing a member types can change the path.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/generic_table_query.h"
#include "core/session/session_api.h"

namespace dashboard {

// Percent-encoded text for a query value or a path segment.
std::string queryValue(std::string_view text);
// True for a non-empty text of ASCII letters, digits and underscores.
bool isPlainName(std::string_view text);

struct PnlReportQuery {
  std::optional<int> days;
  std::string timeZone;  // sent even when empty
  std::optional<std::string> start;
  std::optional<std::string> end;
};
std::string pnlReportPath(const PnlReportQuery& query);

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

std::string coinStatusPath(std::string_view timeframe, std::string_view timeZone);
std::string commonAnnouncementsPath(std::string_view timeZone, int windowMinutes = 30,
                                    std::optional<int> announcementMinutes = std::nullopt);
std::string marketPulsePath(std::string_view timeZone);

// The operations, on the session the client is bound to.
class DashboardRequests {
 public:
  using Done = core::SessionApi::JsonDone;

  explicit DashboardRequests(core::SessionApi api) : api_(std::move(api)) {}
  const core::SessionApi& api() const { return api_; }

  // A redirect never counts: the token must not follow one (any other status below 400 does).
  [[nodiscard]] core::ApiCall fetchPnlReport(const PnlReportQuery& query, Done done) const;
  [[nodiscard]] core::ApiCall fetchAllUserCoins(Done done) const;
  [[nodiscard]] core::ApiCall fetchGenericTableData(const GenericTableRequest& query,
                                                    Done done) const;
  [[nodiscard]] core::ApiCall fetchCoinStatus(std::string_view timeframe, std::string_view timeZone,
                                              Done done) const;
  [[nodiscard]] core::ApiCall fetchCommonAnnouncements(std::string_view timeZone, int windowMinutes,
                                                       std::optional<int> announcementMinutes,
                                                       Done done) const;
  [[nodiscard]] core::ApiCall fetchMarketPulse(std::string_view timeZone, Done done) const;
  // The member's role flags (an object) and the server's data tables (a list); only 200 counts.
  [[nodiscard]] core::ApiCall fetchDashboardData(Done done) const;
  [[nodiscard]] core::ApiCall fetchGenericTables(Done done) const;
  // The company's SMC trade book (an object), in the member's time zone.
  [[nodiscard]] core::ApiCall fetchCompanySmcTrades(std::string_view timeZone, Done done) const;

 private:
  [[nodiscard]] core::ApiCall get(std::string path, core::StatusRule rule, core::BodyShape shape,
                                  Done done) const;
  core::SessionApi api_;
};

}  // namespace dashboard
