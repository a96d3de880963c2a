// The Scanner Signals tab of the scanner workspace: the bar chart and the table chosen by mouse
// and by keyboard, a bar's details reached by pointer and arrow keys, the sort and the coin, the
// header's legend toggle, and full screen with the card's own legend button, in each of the four
// languages.

#include <string>

#include "analytics/scanner/signals/scanner_signals_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace st = scanner::texts;
namespace ht = dashboard::home_texts;
constexpr char kPath[] = "/dashboard/scanner-signals-summary";
// The tooltip's trend line starts with the shared column label.
constexpr texts::TextRow kTrendLabel{"trend", "Trend", "Trend", "趋势", "趨勢"};

// Builds the fake service's reply for one coin. "ALL" keeps the three rows, a listed coin keeps
// its own row, and an unlisted one gives an empty data array, while available_symbols names the
// three coins in every case.
json signalsAnswer(const std::string& symbol) {
  // The expectations further down rest on these counts. Bullish minus bearish gives 5 - 1 = +4 for
  // BTCUSDT, 1 - 4 = -3 for ETHUSDT and 3 - 3 = 0 for SOLUSDT, so changing a count here can change
  // a table label or the leading bar. The rows are uneven on purpose of coverage: ETHUSDT carries
  // no neutral_count and SOLUSDT no sample_count.
  json rows = json::array({{{"symbol", "BTCUSDT"},
                            {"trend", "BULLISH"},
                            {"bullish_count", 5},
                            {"bearish_count", 1},
                            {"neutral_count", 2},
                            {"sample_count", 8},
                            {"confidence_score", 72},
                            {"price", 65432.1},
                            {"timeframe_count", 4}},
                           {{"symbol", "ETHUSDT"},
                            {"trend", "BEARISH"},
                            {"bullish_count", 1},
                            {"bearish_count", 4},
                            {"sample_count", 5},
                            {"confidence_score", 55},
                            {"price", 3200.5}},
                           {{"symbol", "SOLUSDT"},
                            {"trend", "MIXED"},
                            {"bullish_count", 3},
                            {"bearish_count", 3},
                            {"neutral_count", 1},
                            {"confidence_score", 40},
                            {"price", 0.25}}});
  json data = json::array();
  for (const auto& row : rows)
    if (symbol == "ALL" || row["symbol"] == symbol) data.push_back(row);
  return {{"symbol", symbol},
          {"data", data},
          {"available_symbols", {"BTCUSDT", "ETHUSDT", "SOLUSDT"}},
          {"last_updated", "2027-01-02T08:00:00Z"}};
}

// Serves the signals route and holds the steps of the walk. The steps share one running session,
// so their order matters: openSignals comes first, and legendToggle looks for the totals of the
// single coin that viewsSortAndCoin leaves chosen.
class ScannerSignalsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or a fatal failure inside Walk::SetUp returns from that function only, so it is
    // checked again here before the route is added.
    if (IsSkipped() || HasFatalFailure()) return;
    // The answer is worked out per request, so choosing a coin really changes the rows. A request
    // without a symbol is answered as "ALL".
    service_->route("GET", kPath, [](const FakeService::Request& request) {
      const auto symbol = request.query.count("symbol") ? request.query.at("symbol") : "ALL";
      return FakeService::Response::json(200, signalsAnswer(symbol).dump());
    });
  }

  // Counts the requests made so far for the signals path. With no argument every one counts, with
  // or without a symbol in its query; with an argument only those whose symbol equals it.
  std::size_t asked(const std::string& symbol = {}) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == kPath &&
           (symbol.empty() || (r.query.count("symbol") && r.query.at("symbol") == symbol));
    return n;
  }

  // Finds the chart afresh on each call, which is how the steps read its description after a click
  // or a key. The view switch bears the same name, so the role tells the two apart.
  Element canvas(const AppLanguage& language) {
    return user().waitFor(ATSPI_ROLE_DRAWING_AREA, language.text(st::kSignalsBarView), 15s);
  }

  void openSignals(const AppLanguage& language) {
    openSidebarEntry(language.text(ht::kScannerIntelligence));
    if (HasFatalFailure()) return;
    auto tab = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kScannerSignals), 15s);
    ASSERT_TRUE(tab) << "no signals tab; showing:\n" << user().describeShowing();
    user().click(tab);
    // The legend label carries a number after the word, as in the later check for " 1", so only
    // part of its name is matched.
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, language.text(st::kSignalsBullish), 20s))
        << "no legend; showing:\n"
        << user().describeShowing();
  }

  // A bar's details by pointer, then by the arrow keys.
  void barDetails(const AppLanguage& language) {
    auto chart = canvas(language);
    ASSERT_TRUE(chart) << user().describeShowing();
    // Three bars over the plot: the first one's column.
    ASSERT_TRUE(user().clickAt(chart, 0.18, 0.5));
    user().settle(300ms);
    // The details are read from the chart's accessible description, which begins with the coin;
    // the symbols used here are seven characters long, hence the substr.
    chart = canvas(language);
    EXPECT_EQ(chart.description().substr(0, 7), "BTCUSDT") << chart.describe();
    // Continues from the bar the pointer has just picked: one step right of BTCUSDT is ETHUSDT,
    // whose served trend is BEARISH.
    user().press("Right");
    user().settle(300ms);
    chart = canvas(language);
    EXPECT_EQ(chart.description().substr(0, 7), "ETHUSDT") << chart.describe();
    const auto trend = language.text(kTrendLabel) + ": " + language.text(st::kSignalsBearish);
    EXPECT_NE(chart.description().find(trend), std::string::npos) << chart.description();
  }
  void viewsSortAndCoin(const AppLanguage& language) {
    // The baseline for the check that neither a view change nor a sort sends a request. It has to
    // be taken before the first click of this step.
    const auto before = asked();
    // The table by mouse: the largest net count first.
    auto table =
        user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(st::kSignalsTableView), 10s);
    ASSERT_TRUE(table) << user().describeShowing();
    user().click(table);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "+4", 10s)) << user().describeShowing();
    // No wait is needed here, since the wait for "+4" has already seen the table filled.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "-3"));
    seePage("scanner_signals_table_en.png", ATSPI_ROLE_LABEL, "+4");
    // The bar chart by keyboard.
    ASSERT_TRUE(
        tabTo(ATSPI_ROLE_TOGGLE_BUTTON, language.text(st::kSignalsBarView), 80, "shift+Tab"))
        << "the keyboard does not reach the view switch; focus on " << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(canvas(language)) << user().describeShowing();
    // The sort: the screen's order only, nothing asked.
    auto sort = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSignalsSortHint), 10s);
    ASSERT_TRUE(sort) << user().describeShowing();
    user().click(sort);
    auto mixed = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, language.text(st::kSignalsMixed), 10s);
    ASSERT_TRUE(mixed) << user().describeShowing();
    user().click(mixed);
    // The most even split first: SOLUSDT's bar leads.
    Element chart;
    // The bars may still stand in the old order just after the choice, so the first column is
    // clicked again on each pass until it answers SOLUSDT, whose 3 against 3 is the most even
    // split. Fifty passes with 300 ms of settling each allow at least 15 seconds; if they run out,
    // the check after the loop fails.
    for (int i = 0; i < 50; ++i) {
      user().settle(100ms);
      chart = canvas(language);
      ASSERT_TRUE(chart) << user().describeShowing();
      ASSERT_TRUE(user().clickAt(chart, 0.18, 0.5));
      user().settle(200ms);
      if (canvas(language).description().starts_with("SOLUSDT")) break;
    }
    EXPECT_EQ(canvas(language).description().substr(0, 7), "SOLUSDT");
    // Must stay ahead of the coin choice, which does send a request.
    EXPECT_EQ(asked(), before) << "a sort or a view asks nothing";
    // The coin: asked for once, and its rows alone.
    auto chip =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSignalsSymbol), 10s);
    ASSERT_TRUE(chip) << "no coin chip; showing:\n" << user().describeShowing();
    user().click(chip);
    auto eth = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETH/USDT", 10s);
    ASSERT_TRUE(eth) << user().describeShowing();
    user().click(eth);
    // Polls for up to about 10 seconds and stops at the first request that names the coin.
    for (int i = 0; i < 100 && asked("ETHUSDT") == 0; ++i) user().settle(100ms);
    EXPECT_EQ(asked("ETHUSDT"), 1u);
    // The 1 is ETHUSDT's own bullish_count; the three rows together would add up to 5 + 1 + 3 = 9.
    // Seeing it shows that the answer for the one coin has reached the legend.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(st::kSignalsBullish) + " 1", 10s))
        << user().describeShowing();
  }

  // The header's legend toggle hides the totals and shows them again.
  void legendToggle(const AppLanguage& language) {
    // The button is looked up by its action, so its name changes from hide to show once the legend
    // is gone.
    const auto hide = language.text(cards::card_frame_texts::kHideLegends);
    auto button = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, hide, 10s);
    ASSERT_TRUE(button) << user().describeShowing();
    user().click(button);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(st::kSignalsBullish) + " 1", 10s))
        << user().describeShowing();
    auto show = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                               language.text(cards::card_frame_texts::kShowLegends), 10s);
    ASSERT_TRUE(show) << user().describeShowing();
    user().click(show);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(st::kSignalsBullish) + " 1", 10s))
        << user().describeShowing();
  }
};

TEST_F(ScannerSignalsWalk, ViewsBarDetailsSortCoinLegendAndFullScreenInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // One session serves all the languages: each pass starts in the language the previous pass
  // switched to.
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    const auto& language = kAppLanguages[i];
    SCOPED_TRACE(language.tag);
    openSignals(language);
    if (HasFatalFailure()) return;
    seePage("scanner_signals_" + std::string(language.tag) + ".png", ATSPI_ROLE_DRAWING_AREA,
            language.text(st::kSignalsBarView));
    // The longer steps run in the first language only; the others check the tab and full screen.
    if (i == 0) {
      barDetails(language);
      if (HasFatalFailure()) return;
      viewsSortAndCoin(language);
      if (HasFatalFailure()) return;
      legendToggle(language);
      if (HasFatalFailure()) return;
    }
    // Full screen: the page's own Refresh, and the card's own legend button.
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                               language.text(cards::card_frame_texts::kOpenFullScreen), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    const auto exitText = language.text(cards::card_frame_texts::kExitFullScreen);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, exitText, 10s)) << user().describeShowing();
    ASSERT_TRUE(canvas(language)) << user().describeShowing();
    auto legend = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                                 language.text(cards::card_frame_texts::kHideLegends), 10s);
    EXPECT_TRUE(legend) << "no legend button of the card's own; showing:\n"
                        << user().describeShowing();
    seePage("scanner_signals_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, exitText);
    user().press("Escape");
    // Full screen has to be gone before the language is switched or the walk ends.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, exitText, 10s)) << user().describeShowing();
    // The last language has no successor, so the guard keeps i + 1 inside the array.
    if (i + 1 < std::size(kAppLanguages)) {
      switchLanguage(language, kAppLanguages[i + 1], kAppLanguages[i + 1].text(ht::kOverview), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
