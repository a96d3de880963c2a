#pragma once
// The requests the home dashboard makes itself: the profit-and-loss report, the member's coins,
// the coin status, the common announcements, the role flags and the company's SMC trade book,
// beside the ones it shares with the cards (a server data table, the market pulse, the list of
// data tables: cards/server_requests.h). Every one goes through the session-bound client, so
// none of them sees the token; the addresses are plain functions, tested as text.

#include <optional>
#include <string>
#include <string_view>

#include "cards/server_requests.h"
#include "core/session/session_api.h"

namespace dashboard {

// The addresses the cards share are the kit's.
using cards::genericTableDataPath;
using cards::GenericTableRequest;
using cards::genericTableRequest;
using cards::isPlainName;
using cards::marketPulsePath;
using cards::queryValue;

struct PnlReportQuery {
  std::optional<int> days;
  std::string timeZone;  // sent even when empty
  std::optional<std::string> start;
  std::optional<std::string> end;
};
std::string pnlReportPath(const PnlReportQuery& query);

std::string coinStatusPath(std::string_view timeframe, std::string_view timeZone);
std::string commonAnnouncementsPath(std::string_view timeZone, int windowMinutes = 30,
                                    std::optional<int> announcementMinutes = std::nullopt);

// The dashboard's own operations beside the shared ones, on the session the client is bound to.
class DashboardRequests : public cards::ServerRequests {
 public:
  using cards::ServerRequests::ServerRequests;

  // A redirect never counts: the token must not follow one (any other status below 400 does).
  [[nodiscard]] core::ApiCall fetchPnlReport(const PnlReportQuery& query, Done done) const;
  [[nodiscard]] core::ApiCall fetchAllUserCoins(Done done) const;
  [[nodiscard]] core::ApiCall fetchCoinStatus(std::string_view timeframe, std::string_view timeZone,
                                              Done done) const;
  [[nodiscard]] core::ApiCall fetchCommonAnnouncements(std::string_view timeZone, int windowMinutes,
                                                       std::optional<int> announcementMinutes,
                                                       Done done) const;
  // The member's role flags (an object); only 200 counts.
  [[nodiscard]] core::ApiCall fetchDashboardData(Done done) const;
  // The company's SMC trade book (an object), in the member's time zone.
  [[nodiscard]] core::ApiCall fetchCompanySmcTrades(std::string_view timeZone, Done done) const;
};

}  // namespace dashboard
