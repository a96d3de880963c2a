// The Source Agreement view of the Market Confirmation workspace: the sort and the window chosen
// by mouse and by keyboard, the coin filter, a coin's name to the scanner's insights, the filter
// sheet of a narrow window, and full screen and back by Escape, in each of the four languages.

#include <string>

#include "analytics/confirmation/source_agreement/source_agreement_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace st = confirmation::source_texts;
namespace ht = dashboard::home_texts;
// Serves canned answers on one path of a fake service, drives the window through accessible roles
// and names, and judges each step by what shows and by the requests the service logged. SetUp
// installs the route before a test signs in; openSources has to come before sortAndWindow or
// coinFilter, which look for controls on that tab. A failed ASSERT leaves only the helper it
// stands in, so the tests check HasFatalFailure after each helper. Choices and the request log
// carry over from step to step within a test.
constexpr char kPath[] = "/dashboard/multi-source-confirmation";

// The third string of each row in kLanguages names the language of the row below it, written in
// the row's own language. The rows therefore have to stay in this order for switchLanguage to be
// handed matching pairs.
struct Language : HubLanguage {
  texts::Language language;
  const char* searchCoin;  // the coin picker's field
  std::string text(const texts::TextRow& row) const { return std::string(row.form(language)); }
};

// clang-format off
const Language kLanguages[] = {
    {{"en", "Language", "Bahasa Malaysia", "Settings"}, texts::Language::English, "Search coin"},
    {{"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan"}, texts::Language::Malay, "Cari syiling"},
    {{"zh", "语言", "繁体中文", "设置"}, texts::Language::SimplifiedChinese, "搜索币种"},
    {{"zh_Hant", "語言", "英文", "設定"}, texts::Language::TraditionalChinese, "搜尋幣種"},
};
// clang-format on

json sourcesAnswer(const std::string& sort, const std::string& window) {
  // The rows carry different fields: BTCUSDT has both tallies and its sources, ETHUSDT has sources
  // but no tallies, and SOLUSDT has one tally and no sources. The view has to draw all three.
  const json rows = json::array(
      {{{"symbol", "BTCUSDT"},
        {"consensus", "LONG"},
        {"agree", 1},
        {"disagree", 1},
        {"sources",
         {{"trend_states", "LONG"}, {"scanner_signals", "SHORT"}, {"macd_states", "NEUTRAL"}}}},
       {{"symbol", "ETHUSDT"},
        {"consensus", "SPLIT"},
        {"sources",
         {{"trend_states", "LONG"}, {"scanner_signals", "LONG"}, {"macd_states", "SHORT"}}}},
       {{"symbol", "SOLUSDT"}, {"consensus", "NEUTRAL"}, {"agree", 2}}});
  // The three totals add up to the three rows. The sort and window come back as the request's own
  // strings, so a click on 24h is answered with "24", while window_choices holds numbers.
  return {{"data", rows},
          {"conflicts", 1},
          {"aligned", 1},
          {"quiet", 1},
          {"window_choices", json::array({1, 6, 24, 72})},
          {"last_updated", "2024-03-01T08:00:00Z"},
          {"sort", sort},
          {"window", window}};
}

// Keeps no state of its own; the helpers read the service's log and the window afresh each time.
class SourceAgreementWalk : public Walk {
 protected:
  // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
  // checked here before service_ is used.
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A handler instead of a fixed answer, because the answer repeats the sort and window asked
    // for. A parameter the request lacks becomes an empty string.
    service_->route("GET", kPath, [](const FakeService::Request& request) {
      const auto sort = request.query.count("sort") ? request.query.at("sort") : "";
      const auto window =
          request.query.count("window_hours") ? request.query.at("window_hours") : "";
      return FakeService::Response::json(200, sourcesAnswer(sort, window).dump());
    });
  }

  // With no name it counts every request to kPath since the test began; with one, only those whose
  // parameter equals the value exactly.
  std::size_t asked(const std::string& name = {}, const std::string& value = {}) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == kPath && (name.empty() || (r.query.count(name) && r.query.at(name) == value));
    return n;
  }
  // Gives up after 100 rounds of 100 ms, about 10 s. It searches the whole log, so the value has
  // to be one the test has not requested earlier.
  bool askedSoon(const std::string& name, const std::string& value) {
    for (int i = 0; i < 100; ++i) {
      if (asked(name, value) > 0) return true;
      user().settle(100ms);
    }
    return false;
  }

  // The workspace's "Source Agreement" tab, and the coins on it.
  void openSources(const Language& language, const std::string& coin) {
    openSidebarEntry(language.text(ht::kMarketConfirmation));
    if (HasFatalFailure()) return;
    auto tab = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kSourceAgreement), 15s);
    ASSERT_TRUE(tab) << "no sources tab; showing:\n" << user().describeShowing();
    user().click(tab);
    // A coin's button shows only once an answer has arrived and been drawn, so callers may use the
    // view's controls after this.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, coin, 20s)) << user().describeShowing();
  }

  void sortAndWindow(const Language& language) {
    // The sort by mouse.
    auto sort = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSortSummary), 10s);
    ASSERT_TRUE(sort) << user().describeShowing();
    user().click(sort);
    auto best = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, language.text(st::kSortAgreement), 10s);
    ASSERT_TRUE(best) << user().describeShowing();
    user().click(best);
    EXPECT_TRUE(askedSoon("sort", "agreement"));
    // The window by mouse, then by keyboard.
    auto day = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "24h", 10s);
    ASSERT_TRUE(day) << user().describeShowing();
    user().click(day);
    EXPECT_TRUE(askedSoon("window_hours", "24"));
    // BTCUSDT can be waited for here because coinFilter, which hides it, runs later.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_RADIO_BUTTON, "72h", 80, "Tab"))
        << "Tab does not reach the window; focus on " << user().focused().describe();
    // Focus alone is not the choice: space presses the focused 72h. The value differs from the
    // clicked 24h, so the mouse step's request cannot satisfy the next check.
    user().press("space");
    EXPECT_TRUE(askedSoon("window_hours", "72"));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();
  }

  void coinFilter(const Language& language) {
    // Counted before the picker opens, so that opening it and choosing a coin are both covered by
    // the comparison at the end.
    const auto before = asked();
    auto chip = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSymbol), 10s);
    ASSERT_TRUE(chip) << "no coin chip; showing:\n" << user().describeShowing();
    user().click(chip);
    // The coin picker offers the answer's coins in the dashboard's form.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, language.searchCoin, 5s))
        << user().describeShowing();
    // The slash sets the picker's entry apart from the ETHUSDT button in the view behind it.
    auto eth = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETH/USDT", 5s);
    ASSERT_TRUE(eth) << user().describeShowing();
    user().click(eth);
    // Waiting for BTCUSDT to go shows that the filter has taken effect; ETHUSDT can then be looked
    // up without a wait.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT"));
    EXPECT_EQ(asked(), before) << "the coin filter acts on the answer held";
  }
};

TEST_F(SourceAgreementWalk, SortWindowCoinInsightsAndFullScreenInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    // From the second language on, the coin chosen in the first stays chosen.
    const std::string coin = i == 0 ? "BTCUSDT" : "ETHUSDT";
    openSources(language, coin);
    if (HasFatalFailure()) return;
    seePage("source_agreement_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON, coin);
    // The choices are made in the first round alone. The coin filter then holds for the rest of
    // the test, which is why later rounds open on ETHUSDT.
    if (i == 0) {
      sortAndWindow(language);
      if (HasFatalFailure()) return;
      coinFilter(language);
      if (HasFatalFailure()) return;
      seePage("source_agreement_eth_en.png", ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT");
    }
    // Full screen and back by Escape.
    const auto openText = language.text(cards::card_frame_texts::kOpenFullScreen);
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, openText, 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    const auto exitText = language.text(cards::card_frame_texts::kExitFullScreen);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, exitText, 10s)) << user().describeShowing();
    // ETHUSDT suits every round, since the English round has already filtered to it by this point.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 15s)) << user().describeShowing();
    seePage("source_agreement_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, exitText);
    user().press("Escape");
    // The exit button has to be gone before the next round, which works with the sidebar again.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, exitText, 10s)) << user().describeShowing();
    // Four languages need three switches. The guard keeps i + 1 inside the array and leaves the
    // app in the last language, whose texts the steps after the loop use.
    if (i + 1 < std::size(kLanguages)) {
      switchLanguage(language, kLanguages[i + 1], kLanguages[i + 1].text(ht::kOverview), 10s);
      if (HasFatalFailure()) return;
    }
  }
  // A coin's name opens the scanner's insights on it.
  auto name = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s);
  ASSERT_TRUE(name) << user().describeShowing();
  user().click(name);
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s)) << user().describeShowing();
  auto insights =
      user().waitFor(ATSPI_ROLE_RADIO_BUTTON, kLanguages[3].text(ht::kScannerSignalInsights), 10s);
  ASSERT_TRUE(insights) << "not on the scanner's insights; showing:\n" << user().describeShowing();
  // Finding the tab shows only that the row of tabs is there; the checked state shows that it is
  // the one chosen.
  EXPECT_TRUE(insights.has(ATSPI_STATE_CHECKED));
  seePage("source_agreement_to_insights.png", ATSPI_ROLE_RADIO_BUTTON,
          kLanguages[3].text(ht::kScannerSignalInsights));
}

TEST_F(SourceAgreementWalk, ANarrowWindowChoosesInTheFilterSheet) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto& language = kLanguages[0];
  openSources(language, "BTCUSDT");
  if (HasFatalFailure()) return;
  // Resized after the view has opened, so the layout has to change under a view that already holds
  // its data.
  ASSERT_TRUE(run_->resizeWindow(520, 900));
  auto filters = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kFilterTitle), 15s);
  ASSERT_TRUE(filters) << "no filter button; showing:\n" << user().describeShowing();
  seePage("source_agreement_narrow.png", ATSPI_ROLE_PUSH_BUTTON, language.text(st::kFilterTitle));
  user().click(filters);
  auto day = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "24h", 10s);
  ASSERT_TRUE(day) << "no sheet; showing:\n" << user().describeShowing();
  seePage("source_agreement_sheet.png", ATSPI_ROLE_RADIO_BUTTON, "24h");
  user().click(day);
  // The request is awaited while the sheet is still open: a choice takes effect at once, without
  // closing the sheet first.
  EXPECT_TRUE(askedSoon("window_hours", "24"));
  user().press("Escape");
  // The 24h button belongs to the sheet at this width, so its going is the sign that Escape closed
  // it.
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_RADIO_BUTTON, "24h", 10s)) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s)) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
