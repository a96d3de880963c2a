// Trends Info as an administrator, in each of the four languages: the workspace's tabs by mouse
// and by keyboard; a server table picked from the records view, opened full screen and closed;
// the open trades sorted by a heading and back; Today's PnL masked and shown again, and its
// report opened in place of the section. The expected texts are the program's own.

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/strategy/pnl_texts.h"
#include "cards/card_frame_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/values/column_label_table.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/workspaces/trends_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace pt = strategy::pnl_texts;
namespace tt = dashboard::trends_texts;

// Aggregate, so its braces take the HubLanguage part first and then these fields in the order
// declared. The strings are worked out once, when kLanguages is built, and are compared as whole
// names with what the screen shows.
struct Language : HubLanguage {
  texts::Language language;
  std::string symbolHeading;  // the column label of "symbol"
  std::string back;
  std::string openFullScreen;
};

std::string formOf(texts::Language language, const texts::TextRow& row) {
  return std::string(row.form(language));
}

// The label table must hold a row keyed "symbol", because the search result is read directly.
Language languageOf(HubLanguage hub, texts::Language language) {
  const auto& symbol =
      *std::find_if(std::begin(values::kColumnLabels), std::end(values::kColumnLabels),
                    [](const auto& row) { return row.key == "symbol"; });
  return {hub, language, formOf(language, symbol),
          formOf(language, common::ui::control_texts::kBack),
          formOf(language, cards::card_frame_texts::kOpenFullScreen)};
}

// The order matters twice. The first entry must be the language the program starts in, since the
// walk makes no switch before it. The third string of each entry names the following language as
// written in this one: English "Bahasa Malaysia" leads to Malay, and Malay "Bahasa Cina Ringkas"
// leads to Simplified Chinese. Moving or adding an entry means changing that string in its
// neighbour too.
const Language kLanguages[] = {
    languageOf({"en", "Language", "Bahasa Malaysia", "Settings"}, texts::Language::English),
    languageOf({"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan"}, texts::Language::Malay),
    languageOf({"zh", "语言", "繁体中文", "设置"}, texts::Language::SimplifiedChinese),
    languageOf({"zh_Hant", "語言", "英文", "設定"}, texts::Language::TraditionalChinese),
};

std::string text(const Language& language, const texts::TextRow& row) {
  return formOf(language.language, row);
}

// The steps are void methods because ASSERT_* returns only from the function it stands in. A
// caller therefore checks HasFatalFailure() after a step, or the walk would go on from a screen
// the step never reached.
class TrendsInfoWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or a fatal failure in the base SetUp ends only that call, so it is asked for here
    // before service_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
    serveEmptyWidgetSettings();
    serveChartCandles();
    // pickATable chooses "Whale moves" by its shown name, so that name must stay the same here and
    // there.
    service_->route("GET", "/generic/tables",
                    FakeService::Response::json(200, R"([{"id":"scanner_signals","name":"scanner"},
                                 {"id":"whale_moves","name":"Whale moves"}])"));
    // The first pnl is a number and the second a string, so both forms have to be read. The walk
    // expects the latter as "+12.50 USDT" and the sum, -3.1 + 12.5 = 9.4, as "+9.40 USDT";
    // changing a row here changes those texts.
    service_->route(
        "GET", "/trading/pnl-report",
        FakeService::Response::json(200, json{{"days",
                                               {{{"pnl", -3.1}, {"margin", 10}, {"trades", 1}},
                                                {{"pnl", "12.5"}, {"margin", 50}, {"trades", 4}}}}}
                                             .dump()));
    // SOL, BTC, ETH is neither ascending nor descending, so the server's order can't be mistaken
    // for a sorted one. The rows also differ in their fields: 12 has no market_regime, and only 11
    // has a signal_candle_time, so the table must cope with gaps.
    service_->route("GET", "/generic/data/strategy_trades",
                    FakeService::Response::json(
                        200, json{{"data",
                                   {{{"id", 11},
                                     {"symbol", "SOL/USDT"},
                                     {"entry_price", 150.5},
                                     {"market_regime", "ranging"},
                                     {"signal_candle_time", "2024-03-01"}},
                                    {{"id", 12}, {"symbol", "BTC/USDT"}, {"entry_price", 64000}},
                                    {{"id", 13},
                                     {"symbol", "ETH/USDT"},
                                     {"entry_price", 3100.5},
                                     {"market_regime", "HIGH_VOLATILITY"}}}}}
                                 .dump()));
    serveQuietHome();
    service_->route("GET", "/user-coins",
                    FakeService::Response::json(
                        200, R"([{"symbol":"ETHUSDT"},{"symbol":"BTC"},{"symbol":"SOLUSDT"}])"));
  }

  // The workspace's tabs are exposed as radio buttons. The result is empty if none shows within
  // ten seconds, so callers assert it before clicking.
  Element tab(const Language& language, const texts::TextRow& row) {
    return user().waitFor(ATSPI_ROLE_RADIO_BUTTON, text(language, row), 10s);
  }

  // The symbols of the open trades from the top of the table down.
  std::vector<std::string> symbolsTopDown() {
    // Rows are ordered by their place on the screen, not by their place in the accessibility tree,
    // which need not follow a sort. Rows at the same height would fall back to the order of their
    // names.
    std::vector<std::pair<int, std::string>> found;
    for (const auto& e : user().showing()) {
      const auto name = e.name();
      // The slash keeps other coin names out: "SOL/USDT" counts, while a name in the form the
      // coins route serves, such as "ETHUSDT", does not.
      if (e.role() != ATSPI_ROLE_PUSH_BUTTON || !name.ends_with("/USDT")) continue;
      if (auto box = e.box()) found.push_back({box->y, name});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
  }

  // Looks up to 50 times with 100 ms between, so a sort has at least five seconds to show. The
  // whole list must match: a missing, extra or repeated row fails it as much as a wrong order.
  bool symbolsAre(const std::vector<std::string>& expected) {
    for (int i = 0; i < 50; ++i) {
      if (symbolsTopDown() == expected) return true;
      user().settle(100ms);
    }
    return false;
  }

  // The records view's picker: a table chosen opens in place of the section, full screen and
  // back, and "Back" brings the picker again.
  void pickATable(const Language& language) {
    auto picker =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kSelectAnalysisView), 10s);
    ASSERT_TRUE(picker) << user().describeShowing();
    user().click(picker);
    auto entry = user().waitFor(ATSPI_ROLE_MENU_ITEM, "Whale moves", 5s);
    // The entry may be exposed as a plain or as a radio menu item, so the second role is tried
    // when the first does not appear.
    if (!entry) entry = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "Whale moves", 2s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().activate(entry);
    // Titled by the table's own picker.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Whale moves", 10s))
        << user().describeShowing();
    // The full screen button also serves as the sign of the embedded table: it goes when the
    // table's own page opens and returns when that page is left.
    auto full = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.openFullScreen, 5s);
    ASSERT_TRUE(full) << user().describeShowing();
    seePage(std::string("trends_info_table_") + language.tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.openFullScreen);
    user().click(full);
    // The page of its own, left by its way back.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.openFullScreen, 10s))
        << user().describeShowing();
    // Looked for only after the embedded table has gone. That table has a "Back" of the same name,
    // and an earlier search could find it instead of the page's.
    auto pageBack = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.back, 5s);
    ASSERT_TRUE(pageBack) << user().describeShowing();
    user().click(pageBack);
    auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.openFullScreen, 10s);
    ASSERT_TRUE(back) << "the embedded table is not back; showing:\n" << user().describeShowing();
    // The same care the other way round: the embedded table has been seen again, so this "Back"
    // closes the table and brings the picker.
    auto close = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.back, 5s);
    ASSERT_TRUE(close) << user().describeShowing();
    user().click(close);
    ASSERT_TRUE(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kSelectAnalysisView), 10s))
        << "the picker is not back; showing:\n"
        << user().describeShowing();
  }

  // The open trades by a heading: ascending, then descending.
  void sortTheOpenTrades(const Language& language) {
    // Checked before the first click, so that the orders seen afterwards are known to come from
    // the heading.
    ASSERT_TRUE(symbolsAre({"SOL/USDT", "BTC/USDT", "ETH/USDT"}))
        << "the server's order; showing:\n"
        << user().describeShowing();
    seePage(std::string("trends_info_open_trades_") + language.tag + ".png", ATSPI_ROLE_LABEL,
            text(language, tt::kSimulatedOnly));
    auto heading = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.symbolHeading, 5s);
    ASSERT_TRUE(heading) << user().describeShowing();
    user().click(heading);
    EXPECT_TRUE(symbolsAre({"BTC/USDT", "ETH/USDT", "SOL/USDT"})) << user().describeShowing();
    // Searched for again, since the element held from before the sort need not outlive a rebuild
    // of the table.
    heading = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.symbolHeading, 5s);
    ASSERT_TRUE(heading) << user().describeShowing();
    user().click(heading);
    EXPECT_TRUE(symbolsAre({"SOL/USDT", "ETH/USDT", "BTC/USDT"})) << user().describeShowing();
    // An administrator in another's company workspace manages no trades there.
    EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kPlaceTrade)));
  }

  // Today's PnL: the amounts, masked together and shown again; the report in place.
  void maskTodaysPnl(const Language& language) {
    // Waiting for this amount shows that the report has arrived; the two texts after it are then
    // looked up without a wait.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "+12.50 USDT", 10s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "+9.40 USDT")) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, text(language, tt::kWeekPnl)));
    auto hide = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kHideTotalPnl), 5s);
    ASSERT_TRUE(hide) << user().describeShowing();
    user().click(hide);
    // The button changes its name with the state, so the new name is the sign that the masking has
    // taken effect and the labels can be counted.
    auto show = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kShowTotalPnl), 10s);
    ASSERT_TRUE(show) << user().describeShowing();
    // Each matching label adds one. The exact count catches an amount left in clear as well as one
    // masked in excess.
    std::size_t masked = 0;
    for (const auto& e : user().showing())
      masked += e.role() == ATSPI_ROLE_LABEL && e.name() == "****";
    EXPECT_EQ(masked, 6u) << user().describeShowing();
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "+12.50 USDT"));
    seePage(std::string("trends_info_pnl_masked_") + language.tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            text(language, tt::kShowTotalPnl));
    user().click(show);
    // The amount proves that the masking is undone and is also the spot on the card that gets
    // clicked next.
    auto amount = user().waitFor(ATSPI_ROLE_LABEL, "+9.40 USDT", 10s);
    ASSERT_TRUE(amount) << user().describeShowing();
    // A tap anywhere on the card, then "View report", open the same report in place.
    openReport(language, amount, "card");
    // A fatal failure inside openReport returns only from openReport, so it is passed on here.
    if (HasFatalFailure()) return;
    auto report = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kViewReport), 5s);
    ASSERT_TRUE(report) << user().describeShowing();
    openReport(language, report, "button");
  }

  // Starts and ends on the Today's PnL section: the last wait sees "+12.50 USDT" again, so a
  // second call can follow at once. `how` tells the two ways apart in the failure text and in the
  // picture's name, as in "trends_info_pnl_report_card_en.png", so neither overwrites the other.
  void openReport(const Language& language, const Element& from, const std::string& how) {
    user().click(from);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(language, pt::kTitle), 10s))
        << how << "; showing:\n"
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(language, pt::kTotalPnl), 10s))
        << user().describeShowing();
    seePage(std::string("trends_info_pnl_report_") + how + "_" + language.tag + ".png",
            ATSPI_ROLE_LABEL, text(language, pt::kTitle));
    auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.back, 5s);
    ASSERT_TRUE(back) << user().describeShowing();
    user().click(back);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "+12.50 USDT", 10s)) << user().describeShowing();
  }
};

TEST_F(TrendsInfoWalk, TabsTablesOpenTradesAndTodaysPnlInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const Language* previous = nullptr;
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.tag);
    if (previous) {
      // The names to act on are in the language being left, because the program still shows it;
      // the last two texts are in the language arrived at.
      switchLanguage(previous->settings, previous->languageRow, previous->entry, language.settings,
                     text(language, ht::kTrendsInfo), 10s);
      if (HasFatalFailure()) return;
    }
    previous = &language;
    // The side entry and the records tab carry the same text. The entry is taken as the leftmost
    // button, the tab by its radio button role.
    auto entry = leftmostButton(text(language, ht::kTrendsInfo), 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);

    // The records tab by mouse: the picker over the server's tables.
    auto records = tab(language, ht::kTrendsInfo);
    ASSERT_TRUE(records) << "no tab bar; showing:\n" << user().describeShowing();
    user().click(records);
    pickATable(language);
    if (HasFatalFailure()) return;

    // The open trades by mouse.
    auto trades = tab(language, ht::kOpenTrades);
    ASSERT_TRUE(trades) << user().describeShowing();
    user().click(trades);
    sortTheOpenTrades(language);
    if (HasFatalFailure()) return;

    // Today's PnL by keyboard.
    auto pnl = tabTo(ATSPI_ROLE_RADIO_BUTTON, text(language, ht::kDailyReport));
    ASSERT_TRUE(pnl) << "Tab does not reach the tab; showing:\n" << user().describeShowing();
    user().press("space");
    maskTodaysPnl(language);
    if (HasFatalFailure()) return;
    // And back to the records by keyboard.
    auto again = tabTo(ATSPI_ROLE_RADIO_BUTTON, text(language, ht::kTrendsInfo));
    ASSERT_TRUE(again) << user().describeShowing();
    user().press("space");
    ASSERT_TRUE(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kSelectAnalysisView), 10s))
        << user().describeShowing();
  }
}

}  // namespace
}  // namespace e2e
