// The server tables from Analyze's Trends Info, in each of the four languages: a table picked
// from the records view shows its page inside the card; the next page by mouse and the previous
// one by keyboard; a heading sorts; a search typed and cleared; a symbol's details and back, and
// once a row nested 100,000 deep that fails in the member's words until it is asked for again; a
// long text's dialog copied; the table full screen and back. The expected texts are the
// program's own.

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

#include "analytics/trend/tables/tables_texts.h"
#include "cards/card_frame_texts.h"
#include "common/texts/error_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/values/column_label_table.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/workspaces/trends_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace dt = dashboard::trends_texts;
namespace tt = trend::tables::table_texts;

// The key must be in kColumnLabels: the found row is used without a look at the end of the table.
// The walk asks for "strategy_trades" and "symbol".
std::string columnLabelIn(texts::Language language, std::string_view key) {
  const auto& row =
      *std::find_if(std::begin(values::kColumnLabels), std::end(values::kColumnLabels),
                    [&](const auto& r) { return r.key == key; });
  return std::string(row.form(language));
}

// Builds the table's answer from the query alone. Page 2 is tested first and wins over a search;
// then a search for exactly "BTC"; anything else gets the three rows of the first page.
json tradesPage(const FakeService::Request& request) {
  // A parameter that is not there reads as empty, so a plain first request falls through to the
  // three rows instead of throwing.
  const auto query = [&](const char* name) {
    const auto at = request.query.find(name);
    return at == request.query.end() ? std::string() : at->second;
  };
  json rows = json::array();
  // The profit follows from the id, so the rows differ: id 11 gives 16.5 and id 12 gives 18.
  const auto row = [](int id, const char* symbol, const char* regime, const char* details) {
    return json{{"id", id},    {"symbol", symbol},   {"market_regime", regime}, {"pnl", 1.5 * id},
                {"reward", 2}, {"status", "CLOSED"}, {"details", details}};
  };
  if (query("page") == "2") {
    rows.push_back(row(21, "ADA/USDT", "TRENDING", "Second page"));
  } else if (query("search_value") == "BTC") {
    // The same row as on the first page, but alone: SOL/USDT going away is what shows that the
    // search worked.
    rows.push_back(row(12, "BTC/USDT", "TRENDING", "Found"));
  } else {
    rows.push_back(row(11, "SOL/USDT", "RANGING", "Breakout above the range"));
    rows.push_back(row(12, "BTC/USDT", "TRENDING", "Found"));
    rows.push_back(row(13, "ETH/USDT", "HIGH_VOLATILITY", "Wide swings"));
    // Ascending by symbol turns SOL, BTC, ETH into BTC, ETH, SOL. Any other order asked for leaves
    // the rows by id.
    if (query("sort_by") == "symbol" && query("sort_dir") == "asc")
      std::sort(rows.begin(), rows.end(),
                [](const json& a, const json& b) { return a["symbol"] < b["symbol"]; });
  }
  // The total stays 120 whatever was asked, also for the one row of a search, so the footer's
  // count does not tell the answers apart.
  return {{"data", rows},
          {"total", 120},
          {"columns", {"id", "symbol", "pnl", "reward", "status", "market_regime", "details"}}};
}

// Each helper starts from the state the one before it left, mostly the first page with SOL/USDT in
// it. An ASSERT inside a helper returns only from that helper, so callers look at HasFatalFailure
// after each one.
class ServerTablesWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // Without this the routes below would be set after a base SetUp that had skipped or failed.
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
    serveEmptyWidgetSettings();
    serveChartCandles();
    service_->route("GET", "/generic/tables",
                    FakeService::Response::json(200, R"([{"id":"strategy_trades","name":"trades"},
                                 {"id":"scanner_summary","name":"summary"}])"));
    service_->route("GET", "/generic/data/strategy_trades", [](const FakeService::Request& r) {
      return FakeService::Response::json(200, tradesPage(r).dump());
    });
    // Only row 11, SOL/USDT, has details here. The flag is read at each request, so turning it
    // changes the next opening without a new route.
    service_->route(
        "GET", "/generic/data/strategy_trades/11", [deep = deepRow_](const FakeService::Request&) {
          // The notes are 100,000 opening brackets and as many closing ones: well-formed JSON, and
          // only its depth is out of the ordinary. The sound answer has the same id and symbol.
          return FakeService::Response::json(
              200, *deep ? R"({"id":11,"symbol":"SOL/USDT","notes":)" + std::string(100'000, '[') +
                               std::string(100'000, ']') + "}"
                         : R"({"id":11,"symbol":"SOL/USDT","entry_price":150.5})");
        });
    service_->route("GET", "/trading/pnl-report",
                    FakeService::Response::json(200, R"({"days":[]})"));
    serveQuietHome();
  }

  // Looks through the request log up to 50 times, 100 ms apart, so about 5 seconds before it gives
  // up. The fragment is compared with the raw query as it stands: "sort_by=symbol&sort_dir=asc"
  // needs both parameters side by side in that order.
  bool askedFor(const std::string& fragment) {
    for (int i = 0; i < 50; ++i) {
      for (const auto& r : service_->requests())
        if (r.path == "/generic/data/strategy_trades" &&
            r.rawQuery.find(fragment) != std::string::npos)
          return true;
      user().settle(100ms);
    }
    return false;
  }

  // Gives back an element that tests as false when the text does not come in time, so callers wrap
  // it in an ASSERT.
  Element cell(const std::string& text, std::chrono::milliseconds limit = 10s) {
    return user().waitFor(ATSPI_ROLE_TABLE_CELL, text, limit);
  }

  // The records view's picker to the strategy trades, shown in the card.
  void openTheTrades(const AppLanguage& language) {
    auto records = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kTrendsInfo), 10s);
    ASSERT_TRUE(records) << user().describeShowing();
    user().click(records);
    auto picker =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(dt::kSelectAnalysisView), 10s);
    ASSERT_TRUE(picker) << user().describeShowing();
    user().click(picker);
    // The picker's entry bears the label of the table's id in this language, not the "trades" the
    // service sends as its name.
    const auto title = columnLabelIn(language.language, "strategy_trades");
    auto entry = user().waitFor(ATSPI_ROLE_MENU_ITEM, title, 5s);
    // The entry may be a plain or a radio menu item; the second role gets a shorter wait, as the
    // menu has had its time by then.
    if (!entry) entry = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, title, 2s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().activate(entry);
    // The cell shows that the rows came; the page label and the total then show that the footer
    // goes with them.
    ASSERT_TRUE(cell("SOL/USDT")) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kPage) + " 1", 5s))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(tt::kTotal) + ": 120"))
        << user().describeShowing();
  }

  void pageByMouseAndKeyboard(const AppLanguage& language) {
    auto next = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kNextPage), 5s);
    ASSERT_TRUE(next) << user().describeShowing();
    user().click(next);
    // ADA/USDT is on page 2 only, so its cell cannot be left over from the first page.
    ASSERT_TRUE(cell("ADA/USDT")) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kPage) + " 2", 5s));
    seePage(std::string("server_tables_page2_") + language.tag + ".png", ATSPI_ROLE_TABLE_CELL,
            "ADA/USDT");
    auto previous = tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kPreviousPage));
    ASSERT_TRUE(previous) << "Tab does not reach the previous page; showing:\n"
                          << user().describeShowing();
    user().press("Return");
    // SOL/USDT is not on page 2, so it shows that the first page was loaded again; the next
    // helpers need it there.
    ASSERT_TRUE(cell("SOL/USDT")) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kPage) + " 1", 5s));
  }

  void sortAndSearch(const AppLanguage& language) {
    auto heading = user().waitFor(ATSPI_ROLE_TABLE_COLUMN_HEADER,
                                  columnLabelIn(language.language, "symbol"), 5s);
    ASSERT_TRUE(heading) << user().describeShowing();
    user().click(heading);
    // Checks what was asked of the service, not the order on the screen.
    EXPECT_TRUE(askedFor("sort_by=symbol&sort_dir=asc"));
    auto input = user().waitFor(ATSPI_ROLE_TEXT, language.text(tt::kSearchCriteria), 5s);
    ASSERT_TRUE(input) << user().describeShowing();
    user().click(input);
    user().type("BTC");
    user().press("Return");
    EXPECT_TRUE(askedFor("search_field=symbol&search_value=BTC"));
    // BTC/USDT stands in the table before and after the search, so it proves nothing; the wait is
    // for SOL/USDT to go.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TABLE_CELL, "SOL/USDT", 10s))
        << user().describeShowing();
    seePage(std::string("server_tables_search_") + language.tag + ".png", ATSPI_ROLE_TABLE_CELL,
            "BTC/USDT");
    auto clear = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kClear), 5s);
    ASSERT_TRUE(clear) << user().describeShowing();
    user().click(clear);
    // SOL/USDT comes back only in an answer without the search, and the details and the dialog are
    // opened from its row.
    ASSERT_TRUE(cell("SOL/USDT")) << user().describeShowing();
  }

  // A symbol's details in place of the table.
  void openSymbolDetails(const AppLanguage& language) {
    auto symbol = cell("SOL/USDT");
    ASSERT_TRUE(symbol) << user().describeShowing();
    user().click(symbol);
    // The title is put together from the table's label and the word for details, both in the
    // language shown.
    const auto title =
        columnLabelIn(language.language, "strategy_trades") + " " + language.text(tt::kDetails);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, title, 10s)) << user().describeShowing();
  }

  // The details' own Back (the last one showing) to the same table.
  void backFromDetails(const AppLanguage& language) {
    Element back;
    // There is no break, so a later match replaces an earlier one. The card has a Back of its own,
    // the one fullScreenAndBack closes it with, and taking that one would leave the table.
    for (auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_PUSH_BUTTON &&
          e.name() == language.text(common::ui::control_texts::kBack))
        back = e;
    ASSERT_TRUE(back) << user().describeShowing();
    user().click(back);
    // Back must lead to the table and not out of it; the next helper clicks in this same row.
    ASSERT_TRUE(cell("SOL/USDT")) << user().describeShowing();
  }

  void symbolDetails(const AppLanguage& language) {
    openSymbolDetails(language);
    if (HasFatalFailure()) return;
    seePage(
        std::string("server_tables_details_") + language.tag + ".png", ATSPI_ROLE_LABEL,
        columnLabelIn(language.language, "strategy_trades") + " " + language.text(tt::kDetails));
    backFromDetails(language);
  }

  // The row's answer nested 100,000 deep: the details say in the member's words that it could
  // not be read and show nothing of it; opened again with a sound answer, its values come.
  void aRowTooDeepThenSound(const AppLanguage& language) {
    // Like columnLabelIn, this needs the key to be in the table: the result is used without a
    // check.
    const auto& tooDeep =
        *std::find_if(std::begin(texts::kErrorTexts), std::end(texts::kErrorTexts),
                      [](const auto& row) { return row.key == "answerTooDeep"; });
    *deepRow_ = true;
    openSymbolDetails(language);
    if (HasFatalFailure()) return;
    // One label holds both parts, the general failure and its reason, with a colon between them.
    EXPECT_TRUE(user().waitFor(
        ATSPI_ROLE_LABEL, language.text(tt::kErrorFetchingDetails) + ": " + language.text(tooDeep),
        10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kNoDataFound), 5s))
        << user().describeShowing();
    // Asked for as a label, since the table's own SOL/USDT is a cell and would not count. The
    // answer does begin with a sound symbol, so a page that showed what it could read would fail
    // here.
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "SOL/USDT")) << "nothing of the row is shown";
    // The details have to be closed and opened again: that new request is the one that meets the
    // flag turned back.
    backFromDetails(language);
    if (HasFatalFailure()) return;
    *deepRow_ = false;
    openSymbolDetails(language);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "SOL/USDT", 10s)) << user().describeShowing();
    // The "no data" line of the failed try must not stay beside the values.
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, language.text(tt::kNoDataFound)));
    backFromDetails(language);
  }

  void copyALongText(const AppLanguage& language) {
    // This text belongs to row 11 on the first page, so no search may be left in place.
    auto details = cell("Breakout above the range");
    ASSERT_TRUE(details) << user().describeShowing();
    user().click(details);
    auto copy = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kCopy), 10s);
    ASSERT_TRUE(copy) << user().describeShowing();
    seePage(std::string("server_tables_dialog_") + language.tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.text(tt::kCopy));
    user().click(copy);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kCopied), 10s))
        << user().describeShowing();
    // Nothing is pressed after Copy: the dialog is to close by itself.
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kCopy), 5s));
  }

  void fullScreenAndBack(const AppLanguage& language) {
    // This button tells the two states apart: gone means full screen, there again means the card.
    const auto openFull = language.text(cards::card_frame_texts::kOpenFullScreen);
    auto full = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, openFull, 5s);
    ASSERT_TRUE(full) << user().describeShowing();
    user().click(full);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, openFull, 10s)) << user().describeShowing();
    ASSERT_TRUE(cell("SOL/USDT")) << user().describeShowing();
    seePage(std::string("server_tables_full_screen_") + language.tag + ".png",
            ATSPI_ROLE_TABLE_CELL, "SOL/USDT");
    // The first Back only leaves the full screen.
    auto back =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(common::ui::control_texts::kBack), 5s);
    ASSERT_TRUE(back) << user().describeShowing();
    user().click(back);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, openFull, 10s)) << user().describeShowing();
    // Looked up anew, since the Back in the card is another step: it closes the table.
    auto close =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(common::ui::control_texts::kBack), 5s);
    ASSERT_TRUE(close) << user().describeShowing();
    user().click(close);
    // The picker's button is where openTheTrades begins, so the card is ready for the next
    // language.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(dt::kSelectAnalysisView), 10s))
        << user().describeShowing();
  }

  // Atomic because the test's thread writes it while the service's threads read it, and shared
  // because the details handler keeps a copy of the pointer.
  std::shared_ptr<std::atomic<bool>> deepRow_ = std::make_shared<std::atomic<bool>>(false);
};

// Paging, the details and the full screen run in each language. Sorting, searching and copying run
// in the first one only, and the row too deep in Malay only.
TEST_F(ServerTablesWalk, PagesSortsSearchesDetailsAndFullScreenInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const AppLanguage* previous = nullptr;
  for (const auto& language : kAppLanguages) {
    SCOPED_TRACE(language.tag);
    if (previous) {
      // The menu still reads in the previous language, so its texts open it; the new language's
      // texts then show that the switch was made.
      switchLanguage(previous->settings, previous->languageRow, previous->entry, language.settings,
                     language.text(ht::kTrendsInfo), 10s);
      if (HasFatalFailure()) return;
    }
    // Must be read before `previous` is set on the next line, or no language would count as the
    // first.
    const bool first = !previous;
    previous = &language;
    auto entry = leftmostButton(language.text(ht::kTrendsInfo), 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);
    openTheTrades(language);
    if (HasFatalFailure()) return;
    seePage(std::string("server_tables_") + language.tag + ".png", ATSPI_ROLE_TABLE_CELL,
            "SOL/USDT");
    pageByMouseAndKeyboard(language);
    if (HasFatalFailure()) return;
    if (first) {
      sortAndSearch(language);
      if (HasFatalFailure()) return;
    }
    symbolDetails(language);
    if (HasFatalFailure()) return;
    // The details have just been opened and closed with a sound answer, so the flag is the only
    // thing that changes for the failing one.
    if (language.language == texts::Language::Malay) {
      aRowTooDeepThenSound(language);
      if (HasFatalFailure()) return;
    }
    if (first) {
      copyALongText(language);
      if (HasFatalFailure()) return;
    }
    fullScreenAndBack(language);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace e2e
