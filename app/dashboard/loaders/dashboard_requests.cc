/*
 * Builds the paths of the dashboard's requests and passes each to get with two expectations: which
 * status codes count as success and whether the body is an object or an array. The path builders
 * are free functions without state, so a path can be checked without sending anything. The
 * callback is moved along, and the returned ApiCall goes to the caller.
 */
#include "dashboard/loaders/dashboard_requests.h"

#include <utility>

#include "common/text_utilities.h"
#include "dashboard/loaders/smc_trade_book.h"

namespace dashboard {

using cards::QueryText;

// The optional fields are sent only when set, while the time zone is sent every time, even if
// empty. No check stops days from being sent together with start and end.
std::string pnlReportPath(const PnlReportQuery& query) {
  QueryText q;
  if (query.days) q.add("days", std::to_string(*query.days));
  if (query.start) q.add("start", queryValue(*query.start));
  if (query.end) q.add("end", queryValue(*query.end));
  q.add("timezone", queryValue(query.timeZone));
  return "/trading/pnl-report" + q.text();
}

// Here an empty text means "not given" and its parameter is left out.
std::string coinStatusPath(std::string_view timeframe, std::string_view timeZone) {
  QueryText q;
  if (!timeframe.empty()) q.add("timeframe", queryValue(timeframe));
  if (!timeZone.empty()) q.add("timezone", queryValue(timeZone));
  return "/dashboard/coin-status" + q.text();
}

std::string commonAnnouncementsPath(std::string_view timeZone, int windowMinutes,
                                    std::optional<int> announcementMinutes) {
  QueryText q;
  q.add("window_minutes", std::to_string(windowMinutes));
  // Presence is what counts, so a value of 0 is still sent.
  if (announcementMinutes) q.add("announcement_minutes", std::to_string(*announcementMinutes));
  if (!timeZone.empty()) q.add("timezone", queryValue(timeZone));
  return "/dashboard/common-announcements" + q.text();
}

core::ApiCall DashboardRequests::fetchPnlReport(const PnlReportQuery& query, Done done) const {
  return get(pnlReportPath(query), core::StatusRule::Success2xx, core::BodyShape::Object,
             std::move(done));
}

// The one request here that expects an array as its body.
core::ApiCall DashboardRequests::fetchAllUserCoins(Done done) const {
  return get("/user-coins", core::StatusRule::Only200, core::BodyShape::Array, std::move(done));
}

core::ApiCall DashboardRequests::fetchCoinStatus(std::string_view timeframe,
                                                 std::string_view timeZone, Done done) const {
  return get(coinStatusPath(timeframe, timeZone), core::StatusRule::Only200,
             core::BodyShape::Object, std::move(done));
}

core::ApiCall DashboardRequests::fetchCommonAnnouncements(std::string_view timeZone,
                                                          int windowMinutes,
                                                          std::optional<int> announcementMinutes,
                                                          Done done) const {
  return get(commonAnnouncementsPath(timeZone, windowMinutes, announcementMinutes),
             core::StatusRule::Only200, core::BodyShape::Object, std::move(done));
}

core::ApiCall DashboardRequests::fetchDashboardData(Done done) const {
  return get("/dashboard-data", core::StatusRule::Only200, core::BodyShape::Object,
             std::move(done));
}

// The path comes from smc_trade_book.h, and any 2xx status is accepted, as for the PnL report.
core::ApiCall DashboardRequests::fetchCompanySmcTrades(std::string_view timeZone, Done done) const {
  return get(companySmcTradesPath(timeZone), core::StatusRule::Success2xx, core::BodyShape::Object,
             std::move(done));
}

}  // namespace dashboard
