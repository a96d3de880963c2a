// The addresses of the dashboard's own requests, as text: the order of the query, what is
// percent-encoded, the search-field rule, and what a member's text can never do to the path.

#include "dashboard/loaders/dashboard_requests.h"

#include <gtest/gtest.h>

namespace {

using dashboard::GenericTableRequest;

TEST(DashboardRequestPaths, ReportStatusAndAnnouncements) {
  const std::pair<std::string, std::string> cases[] = {
      {dashboard::pnlReportPath({30, "Asia/Kuala_Lumpur", std::nullopt, std::nullopt}),
       "/trading/pnl-report?days=30&timezone=Asia%2FKuala_Lumpur"},
      // The time zone is sent even when empty.
      {dashboard::pnlReportPath({std::nullopt, "", "2024-03-01", "2024-03-02"}),
       "/trading/pnl-report?start=2024-03-01&end=2024-03-02&timezone="},
      {dashboard::coinStatusPath("4h", "UTC"), "/dashboard/coin-status?timeframe=4h&timezone=UTC"},
      {dashboard::coinStatusPath("", ""), "/dashboard/coin-status"},
      {dashboard::commonAnnouncementsPath("Europe/London"),
       "/dashboard/common-announcements?window_minutes=30&timezone=Europe%2FLondon"},
      {dashboard::commonAnnouncementsPath("", 31, 5),
       "/dashboard/common-announcements?window_minutes=31&announcement_minutes=5"},
      {dashboard::marketPulsePath("Asia/Taipei"),
       "/dashboard/market-pulse?window_minutes=120&timezone=Asia%2FTaipei"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(DashboardRequestPaths, GenericTables) {
  auto query = [](auto change) {
    GenericTableRequest q;
    q.table = "strategy_trades";
    q.status = "open";
    q.timeZone = "UTC";
    change(q);
    return dashboard::genericTableDataPath(q);
  };
  const std::pair<std::string, std::string> cases[] = {
      {query([](auto&) {}),
       "/generic/data/strategy_trades?page=1&page_size=50&status=open&timezone=UTC"},
      // Blanks are dropped; the shown value is the first that is not an SQL marker; every value
      // follows, without repeats, in the given order.
      {query([](auto& q) {
         q.searchField = "symbol";
         q.searchValues = {"  ", "__SQL_x", "btc", "btc"};
         q.status.clear();
         q.timeZone.clear();
       }),
       "/generic/data/strategy_trades?page=1&page_size=50&search_field=symbol&search_value=btc"
       "&search_values=__SQL_x&search_values=btc"},
      {query([](auto& q) {
         q.searchField = "symbol";
         q.searchValues = {"__SQL_a"};
         q.status.clear();
         q.timeZone.clear();
       }),
       "/generic/data/strategy_trades?page=1&page_size=50&search_field=symbol"
       "&search_value=__SQL_a&search_values=__SQL_a"},
      // No field: no search at all.
      {query([](auto& q) {
         q.searchValues = {"btc"};
         q.page = 3;
         q.pageSize = 20;
         q.date = "2024-03-01";
       }),
       "/generic/data/strategy_trades?page=3&page_size=20&status=open&date=2024-03-01"
       "&timezone=UTC"},
      {query([](auto& q) {
         q.sortBy = "opened_at";
         q.sortDirection = "desc";
         q.searchField = "note";
         q.searchValues = {"a&b=c d"};
       }),
       "/generic/data/strategy_trades?page=1&page_size=50&sort_by=opened_at&sort_dir=desc"
       "&search_field=note&search_value=a%26b%3Dc%20d&search_values=a%26b%3Dc%20d&status=open"
       "&timezone=UTC"},
      // What reaches the path cannot leave its place: the table is one segment, a sort that is
      // not a plain name is left out.
      {query([](auto& q) {
         q.table = "../admin?x=1";
         q.sortBy = "x&status=closed";
         q.sortDirection = "desc;drop";
       }),
       "/generic/data/..%2Fadmin%3Fx%3D1?page=1&page_size=50&status=open&timezone=UTC"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(DashboardRequestPaths, PlainNames) {
  const std::pair<const char*, bool> cases[] = {{"opened_at", true}, {"DESC", true}, {"", false},
                                                {"a b", false},      {"a-b", false}, {"x;y", false},
                                                {"é", false}};
  for (auto [text, plain] : cases) EXPECT_EQ(dashboard::isPlainName(text), plain) << text;
}

}  // namespace

namespace {

// A table view's first page from what a screen asked for: the table's own order, the filters
// that are not empty, and a search only with a search column.
TEST(DashboardRequestPaths, ATableViewsFirstPage) {
  auto firstPage = [](common::GenericTableQuery query, std::vector<std::string> values = {}) {
    return dashboard::genericTableDataPath(dashboard::genericTableRequest(
        common::genericTableStart(query), "Asia/Kuala_Lumpur", std::move(values)));
  };
  const std::pair<std::string, std::string> cases[] = {
      {firstPage({.table = "scanner_signals",
                  .title = "Signals",
                  .searchColumn = "symbol",
                  .searchText = "BTC"},
                 {"BTCUSDT"}),
       "/generic/data/scanner_signals?page=1&page_size=50&sort_by=trend&sort_dir=asc"
       "&search_field=symbol&search_value=BTCUSDT&search_values=BTCUSDT"
       "&timezone=Asia%2FKuala_Lumpur"},
      {firstPage({.table = "strategy_trades",
                  .title = "Closed",
                  .status = "closed",
                  .date = "2024-03-05"}),
       "/generic/data/strategy_trades?page=1&page_size=50&sort_by=id&sort_dir=desc"
       "&status=closed&date=2024-03-05&timezone=Asia%2FKuala_Lumpur"},
      // A search text without a column sends no search; empty filters are none.
      {firstPage({.table = "market_collapse_states",
                  .title = "Collapse",
                  .status = "",
                  .date = "",
                  .searchText = "BTC"},
                 {"BTC"}),
       "/generic/data/market_collapse_states?page=1&page_size=50&sort_by=id&sort_dir=desc"
       "&timezone=Asia%2FKuala_Lumpur"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

}  // namespace
