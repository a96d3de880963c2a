// The server tables and a row's details against the loopback service: what is asked at start,
// the newest page winning, the page number following the page on screen, search and Clear,
// the administrators' sync (its key encoded, never with the session token), and the details'
// requests (a given row asks nothing, an id is one encoded segment, an empty id asks nothing).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analytics/trend/tables/generic_tables_state.h"
#include "analytics/trend/tables/table_row_details.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace trend::tables;

// Drives the two states behind the table screens, GenericTablesState for a paged table and
// TableRowDetails for one row, through real requests to the loopback service. A test first sets
// its routes, then opens a state with a query, pumps the main loop until the state is idle, and
// compares the recorded requests with what the state shows. Failures reach the tests as text
// through the notice callback, collected in notices_. The texts callback returns a reference, so
// this object has to outlive both states.
const texts::AppLocalizations kEnglish(texts::Language::English);

// Builds a page as the service would send it, with ids counted from 1. `total` covers the whole
// table and not this page, so a test that turns pages passes more than the page size of 50.
json pageOf(std::vector<std::string> symbols, int total = 0) {
  json rows = json::array();
  int id = 1;
  for (auto& s : symbols) rows.push_back({{"id", id++}, {"symbol", s}});
  return {{"data", rows}, {"columns", {"id", "symbol"}}, {"total", total}};
}

// Signs in as an ordinary member with a named zone; tests that need an administrator, a key or no
// token change the session afterwards. The notice callbacks point back into the fixture.
class GenericTablesLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "Asia/Kuala_Lumpur");
  }
  // Both states use the api of the base fixture and call back into this object, so they are
  // destroyed before the base is torn down.
  void TearDown() override {
    state_.reset();
    details_.reset();
    SessionServiceTest::TearDown();
  }
  // Starting the state already sends requests, so the routes must be set before this is called.
  void open(common::GenericTableQuery query) {
    state_ = std::make_unique<GenericTablesState>(
        GenericTablesState::Services{
            .api = api_,
            .texts = []() -> const texts::AppLocalizations& { return kEnglish; },
            .notice = [this](std::string text) { notices_.push_back(std::move(text)); }},
        query);
    changes_ = state_->observe([] {});
    state_->start();
  }
  // Only builds the details. Unlike open(), it asks for nothing, so each test calls
  // loadTableRowDetails itself.
  void openRow(common::GenericTableRowQuery query) {
    details_ = std::make_unique<TableRowDetails>(
        TableRowDetails::Services{
            .api = api_,
            .texts = []() -> const texts::AppLocalizations& { return kEnglish; },
            .notice = [this](std::string text) { notices_.push_back(std::move(text)); }},
        query);
  }
  void serveTables() {
    service_->route(
        "GET", "/generic/tables",
        FakeService::Response::json(
            200, R"([{"id":"scanner_signals","name":"Signals"},{"id":"x","name":"X"}])"));
  }
  // The path is compared in its decoded form and without the query, and the result keeps the order
  // of arrival, so back() is the newest request.
  std::vector<FakeService::Request> requestsTo(const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  // `loading` is the first load of a table and `refreshing` is a load that keeps the present rows
  // on screen; the state is idle only when both are off.
  bool settled() {
    return support::pumpUntil([&] { return !state_->loading() && !state_->refreshing(); });
  }

  std::unique_ptr<GenericTablesState> state_;
  std::unique_ptr<TableRowDetails> details_;
  common::Subscription changes_;
  std::vector<std::string> notices_;
};

// With no table named, the list has to come first, because its first entry, "scanner_signals",
// decides which data to ask for. The count of two shows that the second table, "x", is left alone.
TEST_F(GenericTablesLoadTest, WithoutATableTheListComesFirstThenItsFirstTable) {
  serveTables();
  service_->route("GET", "/generic/data/scanner_signals",
                  FakeService::Response::json(200, pageOf({"BTC/USDT"}, 1).dump()));
  open({});
  ASSERT_TRUE(settled());
  const auto all = service_->requests();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].path, "/generic/tables");
  EXPECT_EQ(all[1].path, "/generic/data/scanner_signals");
  // Sorted by trend ascending, in the member's zone, with the session's token.
  EXPECT_EQ(all[1].rawQuery,
            "page=1&page_size=50&sort_by=trend&sort_dir=asc&timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(all[1].header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(state_->tableId(), "scanner_signals");
  EXPECT_EQ(state_->rows().size(), 1u);
  // The title comes from the app's own texts, not from the name "Signals" in the list.
  EXPECT_EQ(state_->tableTitle(kEnglish), "Scanner Signals");
}

// A named table needs nothing from the list, so both requests go out at once. The 300 ms delay
// holds the page back, so the state is still loading after both have been seen. The opener's
// status and date go into the query as given.
TEST_F(GenericTablesLoadTest, WithATableTheListAndThePageGoTogether) {
  serveTables();
  auto slow = FakeService::Response::json(200, pageOf({"ETH"}).dump());
  slow.delay = 300ms;
  service_->route("GET", "/generic/data/strategy_trades", slow);
  open({.table = "strategy_trades",
        .title = "Strategy Trades",
        .status = "closed",
        .date = "2024-03-01"});
  ASSERT_TRUE(service_->waitForRequests(2));
  const auto page = requestsTo("/generic/data/strategy_trades");
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].rawQuery,
            "page=1&page_size=50&sort_by=id&sort_dir=desc&status=closed&date=2024-03-01&"
            "timezone=Asia%2FKuala_Lumpur");
  EXPECT_TRUE(state_->loading());
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_->tableTitle(kEnglish), "Strategy Trades");
}

TEST_F(GenericTablesLoadTest, QuickPagesOutOfOrderTheNewestWins) {
  // Answers with the page number as the row's id, so the rows show which page they came from. The
  // id is text because it is taken from the query. A total of 500 at 50 a page makes ten pages, so
  // page 3 exists.
  service_->route("GET", "/generic/data/t", [](const FakeService::Request& r) {
    const auto page = r.query.at("page");
    auto response = FakeService::Response::json(
        200, json{{"data", {{{"id", page}}}}, {"columns", {"id"}}, {"total", 500}}.dump());
    // The earlier pages answer last.
    response.delay = page == "3" ? 0ms : 400ms;
    return response;
  });
  open({.table = "t"});
  ASSERT_TRUE(settled());
  // The second call counts on from the page last asked for, not from the page on screen: the two
  // calls ask for pages 2 and 3 while page() still says 1.
  state_->nextPage();
  state_->nextPage();
  EXPECT_EQ(state_->page(), 1) << "the page changes when its page arrives";
  ASSERT_TRUE(support::pumpUntil([&] { return state_->page() == 3; }));
  // Page 2 answers after 400 ms, so it has arrived by the end of this wait and must not have
  // replaced page 3.
  support::pumpFor(600ms);
  EXPECT_EQ(state_->page(), 3);
  EXPECT_EQ(state_->rows().front()["id"], "3");
}

TEST_F(GenericTablesLoadTest, AFailedNextPageKeepsThePageAndItsRows) {
  // A total of 120 at 50 a page gives three pages, so there is a page 2 to ask for, and it is the
  // one that fails.
  service_->route("GET", "/generic/data/t", [](const FakeService::Request& r) {
    if (r.query.at("page") == "2") return FakeService::Response::json(500, R"({"detail":"boom"})");
    return FakeService::Response::json(200, pageOf({"BTC"}, 120).dump());
  });
  open({.table = "t"});
  ASSERT_TRUE(settled());
  state_->nextPage();
  // Turning a page keeps the old rows on screen, so this is a refresh and not a full load. That is
  // why a failure can leave page 1 and its row in place.
  EXPECT_TRUE(state_->refreshing());
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_->page(), 1);
  EXPECT_EQ(state_->rows().size(), 1u);
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_TRUE(notices_[0].starts_with("Error fetching data: ")) << notices_[0];
}

TEST_F(GenericTablesLoadTest, AnAnswerWithoutColumnsIsAFailedLoad) {
  // Status 200 and a row are not enough: without `columns` the whole answer is refused, and the
  // row is not shown.
  service_->route("GET", "/generic/data/t",
                  FakeService::Response::json(200, R"({"data":[{"id":1}]})"));
  open({.table = "t"});
  ASSERT_TRUE(settled());
  EXPECT_TRUE(state_->rows().empty());
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_TRUE(notices_[0].starts_with("Error fetching data: "));
}

TEST_F(GenericTablesLoadTest, SortSearchAndClear) {
  service_->route("GET", "/generic/data/strategy_trades",
                  FakeService::Response::json(200, pageOf({"BTC"}, 200).dump()));
  // Opened with a search on "status", a column that the answer does not list; its columns are "id"
  // and "symbol".
  open({.table = "strategy_trades",
        .status = "closed",
        .date = "2024-03-01",
        .searchColumn = "status",
        .searchText = "closed"});
  ASSERT_TRUE(settled());
  // A search on status is sent in several spellings: "closed" goes as the value CLOSED and then as
  // both CLOSED and closed. A search on symbol, further down, sends the text only as typed.
  EXPECT_NE(
      requestsTo("/generic/data/strategy_trades")[0].rawQuery.find(
          "search_field=status&search_value=CLOSED&search_values=CLOSED&search_values=closed"),
      std::string::npos);
  // The field the answer does not show is replaced by its symbol.
  EXPECT_EQ(state_->searchField(), "symbol");
  // Moves to page 2 first, because a sort that goes back to page 1 could not be noticed from page
  // 1. The total of 200 makes four pages.
  state_->nextPage();
  ASSERT_TRUE(settled());
  ASSERT_EQ(state_->page(), 2);
  // A column that was not the sort before starts ascending; choosing it again turns it to
  // descending. The direction changes at once, before the answer arrives.
  state_->toggleTableSort("symbol");
  EXPECT_EQ(state_->sortDir(), "asc");
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_->page(), 1);
  state_->toggleTableSort("symbol");
  EXPECT_EQ(state_->sortDir(), "desc");
  ASSERT_TRUE(settled());
  state_->nextPage();
  ASSERT_TRUE(settled());
  // A typed search starts at page 1.
  state_->setSearchText("s");
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_->page(), 1);
  auto asked = requestsTo("/generic/data/strategy_trades").back().rawQuery;
  EXPECT_NE(asked.find("page=1&"), std::string::npos) << asked;
  EXPECT_NE(asked.find("search_field=symbol&search_value=s&search_values=s"), std::string::npos)
      << asked;
  // Clear drops the opener's filters; the field and the sort stay.
  state_->clearSearch();
  ASSERT_TRUE(settled());
  asked = requestsTo("/generic/data/strategy_trades").back().rawQuery;
  // Status, date and search are all gone, while the sort by symbol, descending, is still there.
  // The whole query is compared so that no leftover filter can slip through.
  EXPECT_EQ(asked, "page=1&page_size=50&sort_by=symbol&sort_dir=desc&timezone=Asia%2FKuala_Lumpur");
  // The field alone asks nothing.
  const auto before = service_->requestCount();
  state_->setSearchField("id");
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), before);
}

TEST_F(GenericTablesLoadTest, SwitchingTablesResetsEverything) {
  serveTables();
  service_->route("GET", "/generic/data/strategy_trades",
                  FakeService::Response::json(200, pageOf({"BTC"}, 200).dump()));
  service_->route("GET", "/generic/data/scanner_signals",
                  FakeService::Response::json(200, pageOf({"ETH"}, 2).dump()));
  // Starts with a filter, a search and, after nextPage, a page other than the first, so each reset
  // checked below has something to undo.
  open({.table = "strategy_trades",
        .status = "closed",
        .searchColumn = "symbol",
        .searchText = "BTC"});
  ASSERT_TRUE(settled());
  state_->nextPage();
  ASSERT_TRUE(settled());
  state_->selectTable("scanner_signals");
  EXPECT_TRUE(state_->loading()) << "the full spinner, not dimmed rows";
  EXPECT_FALSE(state_->refreshing());
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_->page(), 1);
  EXPECT_EQ(state_->searchText(), "");
  EXPECT_EQ(state_->statusFilter(), std::nullopt);
  // The sort is not carried over either: it becomes the new table's own default, trend ascending,
  // as when that table is opened directly.
  EXPECT_EQ(state_->sortBy(), "trend");
  EXPECT_EQ(requestsTo("/generic/data/scanner_signals").back().rawQuery,
            "page=1&page_size=50&sort_by=trend&sort_dir=asc&timezone=Asia%2FKuala_Lumpur");
}

TEST_F(GenericTablesLoadTest, TheSyncIsForAdministratorsAndCarriesOnlyTheKey) {
  service_->route("GET", "/generic/data/scanner_summary",
                  FakeService::Response::json(200, pageOf({"BTC"}, 1).dump()));
  open({.table = "scanner_summary"});
  ASSERT_TRUE(settled());
  EXPECT_FALSE(state_->canSync());
  // The right to sync is read from the session when asked for, so the change takes effect without
  // opening the table again.
  session_.update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  EXPECT_TRUE(state_->canSync());

  // No key: nothing asked.
  const auto before = service_->requestCount();
  // The missing key is noticed before any request is built, so the notice is already there when
  // the call returns and no pumping is needed.
  state_->runTrendSummarySync();
  EXPECT_EQ(notices_, std::vector<std::string>{"Missing public key token"});
  EXPECT_EQ(service_->requestCount(), before);

  // The key contains &, = and /, which would break or change the query if sent as they are.
  // Encoded, it becomes k%26y%3D1%2F2 and stays one value.
  session_.update([](core::SessionState::Fields& f) { f.publicKey = "k&y=1/2"; });
  service_->route("GET", "/api/trend_summary",
                  FakeService::Response::json(500, R"({"detail":"down"})"));
  state_->runTrendSummarySync();
  ASSERT_TRUE(support::pumpUntil([&] { return notices_.size() == 2; }));
  // The service's own `detail` is put into the notice after "Error: ".
  EXPECT_EQ(notices_[1], "Error: down");
  auto sync = requestsTo("/api/trend_summary");
  ASSERT_EQ(sync.size(), 1u);
  EXPECT_EQ(sync[0].rawQuery, "token=k%26y%3D1%2F2");
  // This request names the caller by the key alone; the session's token must not go along with it.
  EXPECT_FALSE(sync[0].header("Authorization"));

  service_->route("GET", "/api/trend_summary", FakeService::Response::json(200, "{}"));
  // Counted before the sync, because a sync that succeeds loads the page again, and exactly one
  // more page request is expected after the notice.
  const auto pages = requestsTo("/generic/data/scanner_summary").size();
  state_->runTrendSummarySync();
  ASSERT_TRUE(support::pumpUntil([&] { return notices_.size() == 3; }));
  EXPECT_EQ(notices_[2], "Trend Summary Sync Triggered");
  ASSERT_TRUE(support::pumpUntil(
      [&] { return requestsTo("/generic/data/scanner_summary").size() == pages + 1; }));
}

TEST_F(GenericTablesLoadTest, WithoutATokenNothingIsAsked) {
  // The token goes before the state is opened, so neither the list nor a page may be requested at
  // start.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  open({});
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 0u);
}

TEST_F(GenericTablesLoadTest, AGivenRowAsksNothingEvenOnPull) {
  // The row comes with the query, so its data is there from the start and the id is not used to
  // fetch it. Both forms of the load call must leave it alone.
  openRow({.table = "scanner_signal_history", .rowId = "1", .row = json{{"symbol", "BTC"}}});
  EXPECT_FALSE(details_->loading());
  details_->loadTableRowDetails(false);
  details_->loadTableRowDetails(true);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_EQ(details_->rowData()["symbol"], "BTC");
}

TEST_F(GenericTablesLoadTest, ARowIsFetchedByItsEncodedIdAndHiddenColumnsStayHidden) {
  // The service sees the id as one segment; the loopback records paths decoded.
  EXPECT_EQ(tableRowDetailsRequest("reversal_states", "BTC/USDT 1h", "UTC").path,
            "/generic/data/reversal_states/BTC%2FUSDT%201h");
  service_->route("GET", "/generic/data/reversal_states/BTC/USDT 1h",
                  FakeService::Response::json(
                      200, R"({"symbol":"BTC/USDT","reason":"r","details":"d","score":3})"));
  openRow({.table = "reversal_states", .rowId = "BTC/USDT 1h"});
  details_->loadTableRowDetails();
  EXPECT_TRUE(details_->loading());
  ASSERT_TRUE(support::pumpUntil([&] { return !details_->loading(); }));
  const auto asked = service_->requests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].rawQuery, "timezone=Asia%2FKuala_Lumpur");
  // The answer has four columns; "reason" and "details" are left out for a member who is not an
  // administrator, and the others keep the order of the answer.
  std::vector<std::string> shown;
  for (auto& [column, value] : details_->visibleEntries()) shown.push_back(column);
  EXPECT_EQ(shown, (std::vector<std::string>{"symbol", "score"}));
  session_.update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  // All four columns appear without another load: hiding happens when the entries are read, and
  // the row itself is kept whole.
  EXPECT_EQ(details_->visibleEntries().size(), 4u);
}

TEST_F(GenericTablesLoadTest, AnEmptyIdAsksNothingAndAFailureKeepsTheRow) {
  openRow({.table = "strategy_trades", .rowId = ""});
  // An empty id ends the load before it starts, so `loading` is not left on and no spinner waits
  // for an answer that can't come.
  details_->loadTableRowDetails();
  EXPECT_FALSE(details_->loading());
  EXPECT_TRUE(details_->visibleEntries().empty());
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 0u);

  // With no zone in the session the timezone parameter is left out altogether, and not sent empty,
  // so the query below is empty.
  session_.update([](core::SessionState::Fields& f) { f.timeZone.clear(); });
  service_->route("GET", "/generic/data/strategy_trades/7",
                  FakeService::Response::json(500, R"({"detail":"gone"})"));
  openRow({.table = "strategy_trades", .rowId = "7"});
  details_->loadTableRowDetails();
  ASSERT_TRUE(support::pumpUntil([&] { return !details_->loading(); }));
  EXPECT_EQ(service_->requests().back().rawQuery, "");
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_TRUE(notices_[0].starts_with("Error fetching details: ")) << notices_[0];
  EXPECT_TRUE(details_->visibleEntries().empty());
}

TEST_F(GenericTablesLoadTest, ARowNestedDeeperThanTheBoundIsAFailedLoadNeverACrash) {
  // Well-formed JSON with 100,000 lists inside one another, so only the depth can be the reason
  // for refusing it.
  const std::string deep =
      R"({"symbol":"BTC","notes":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  service_->route("GET", "/generic/data/strategy_trades/9", FakeService::Response::json(200, deep));
  openRow({.table = "strategy_trades", .rowId = "9"});
  details_->loadTableRowDetails();
  ASSERT_TRUE(support::pumpUntil([&] { return !details_->loading(); }));
  // Nothing of the row is shown, not even the plain symbol that stands before the deep value.
  EXPECT_TRUE(details_->visibleEntries().empty());
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0], "Error fetching details: The answer is nested too deeply to read.");
}

TEST(TableRowTitleTest, TheDefaultTitleIsTheTablesLabelAndDetails) {
  const texts::AppLocalizations ms(texts::Language::Malay);
  // Without a title of its own, the row is named by the table's label and the word for details,
  // both in the chosen language. A title in the query replaces the whole text, with nothing added.
  EXPECT_EQ(tableRowTitle(kEnglish, {.table = "strategy_trades"}), "Strategy Trades Details");
  EXPECT_EQ(tableRowTitle(ms, {.table = "strategy_trades"}), "Dagangan Strategi Butiran");
  EXPECT_EQ(tableRowTitle(kEnglish, {.table = "t", .title = "Mine"}), "Mine");
}

}  // namespace
