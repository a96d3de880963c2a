// The company SMC setup and trade book as a company owner meets them, in each of the four
// languages: Settings, Companies, SMC setup; in English a timeframe, a range, an event and a member
// group changed by keyboard and saved; then Trends Info, Open trades, SMC setup: a segment, a
// filter, a search, a sort and the next page of the company's trade book.

#include <string>
#include <vector>

#include "account/area/account_area_texts.h"
#include "analytics/smc/company/company_smc_texts.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/workspaces/trends_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ct = smc::company_texts;
namespace ht = dashboard::home_texts;
namespace tt = dashboard::trends_texts;

json setupDocument() {
  return {{"platform_enabled", true},
          {"enabled", true},
          {"timeframe", "15m"},
          {"ema_timeframe", "1h"},
          {"ema_period", 200},
          {"swing_bars", 4},
          {"sweep_lookback", 7},
          {"min_stop_pct", 0.5},
          {"target_r", 2.0},
          {"require_sweep", true},
          {"require_zone", true},
          {"ema_filter", true},
          {"events", {"SETUP"}},
          {"audience_all", false},
          {"audience_group_ids", json::array()},
          {"telegram", false},
          {"telegram_ready", true},
          {"member_groups", {{{"id", 1}, {"name", "Gold"}}, {{"id", 2}, {"name", "Silver"}}}},
          {"choices",
           {{"timeframes", {"15m", "30m", "1h", "4h"}},
            {"ema_timeframes", {"15m", "30m", "1h", "4h"}},
            {"ema_period_choices", {50, 200}},
            {"ranges",
             {{"swing_bars", {2, 8}},
              {"sweep_lookback", {3, 20}},
              {"min_stop_pct", {0.3, 1.0}},
              {"target_r", {1.0, 3.0}}}}}}};
}

json tradeBook() {
  json open = json::array(), waiting = json::array(), closed = json::array();
  const char* statuses[] = {"TP", "SL", "TIME_LIMIT"};
  for (int i = 0; i < 130; ++i)
    closed.push_back({{"id", 100 + i},
                      {"symbol", i % 4 == 3 ? "ETHUSDT" : "BTCUSDT"},
                      {"timeframe", "15m"},
                      {"direction", i % 5 == 4 ? "SHORT" : "LONG"},
                      {"status", statuses[i % 3]},
                      {"setup_time", "2024-05-01 13:45:00"},
                      {"fill_time", "2024-05-01 15:00:30"},
                      {"limit_price", 64000 + i},
                      {"r_multiple", (i % 3) - 1.0}});
  for (int i = 0; i < 3; ++i)
    open.push_back({{"id", i}, {"symbol", "SOLUSDT"}, {"direction", "LONG"}, {"status", "OPEN"}});
  for (int i = 0; i < 2; ++i)
    waiting.push_back(
        {{"id", 10 + i}, {"symbol", "XRPUSDT"}, {"direction", "SHORT"}, {"status", "PENDING"}});
  return {{"enabled", true},
          {"summary", {{"closed", 130}, {"win_rate_pct", 33.3}, {"total_r", 0}, {"avg_r", 0}}},
          {"open", open},
          {"waiting", waiting},
          {"closed", closed}};
}

class SmcCompanyWalk : public Walk, public testing::WithParamInterface<AppLanguage> {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A company owner: the login and the workspace list agree on the role.
    serveCompanyRole("OWNER");
    serveEmptyWidgetSettings();
    serveChartCandles();
    service_->route("GET", "/company/smc-setup",
                    FakeService::Response::json(200, setupDocument().dump()));
    service_->route("PUT", "/company/smc-setup",
                    FakeService::Response::json(200, setupDocument().dump()));
    service_->route("GET", "/company/smc-trades",
                    FakeService::Response::json(200, tradeBook().dump()));
    service_->route("GET", "/generic/data/strategy_trades",
                    FakeService::Response::json(200, R"({"data":[]})"));
    serveQuietHome();
    run_->storePreference("locale_tag", GetParam().tag);
  }

  std::string text(const texts::TextRow& row) const { return GetParam().text(row); }
  std::string picture(const std::string& what) const {
    return "smc_company_" + what + "_" + GetParam().tag + ".png";
  }

  // Tab until the focus is on a control of `role` named `name`, then Space; false when Tab never
  // gets there (rows below the fold of a scrolled page are not reported as showing).
  bool pressByTab(AtspiRole role, const std::string& name, int tabs = 40) {
    for (int i = 0; i < tabs; ++i) {
      user().press("Tab");
      user().settle(80ms);
      const auto focus = user().focusedAnywhere();
      if (focus && focus.role() == role && focus.name() == name) {
        user().press("space");
        user().settle(300ms);
        return true;
      }
    }
    return false;
  }

  // The lowest button on screen named `name`.
  Element lowestButton(const std::string& name) {
    user().waitFor(ATSPI_ROLE_PUSH_BUTTON, name, 5s);
    Element lowest;
    int y = -1;
    for (const auto& e : user().showing()) {
      if (e.role() != ATSPI_ROLE_PUSH_BUTTON || e.name() != name) continue;
      if (const auto box = e.box(); box && box->y > y) {
        y = box->y;
        lowest = e;
      }
    }
    return lowest;
  }

  json lastPut() const {
    json body;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == "/company/smc-setup") body = json::parse(r.body);
    return body;
  }

  void editTheSetupByKeyboard() {
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, text(ct::kAlertsSwitch), 30))
        << user().describeShowing();
    // The timeframe is one Tab past the alerts switch: 15m to 30m.
    user().press("Tab");
    user().settle(200ms);
    user().press("Down");
    user().settle(400ms);
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Lost in backtest", 5s))
        << user().describeShowing();
    // The focus stays on the timeframe; the trend timeframe, the EMA length, then the swing size.
    for (int i = 0; i < 3; ++i) {
      user().press("Tab");
      user().settle(150ms);
    }
    user().press("Down");
    user().settle(400ms);
    ASSERT_TRUE(pressByTab(ATSPI_ROLE_TOGGLE_BUTTON, "The limit fills"))
        << "Tab never reaches the chip; on " << user().focusedAnywhere().describe();
    ASSERT_TRUE(pressByTab(ATSPI_ROLE_CHECK_BOX, "Silver"))
        << "Tab never reaches the group; on " << user().focusedAnywhere().describe();
    seePage(picture("setup_edited"), ATSPI_ROLE_LABEL, "Lost in backtest");
    // Save stands below the fold too: reached by Tab, pressed with Space.
    ASSERT_TRUE(pressByTab(ATSPI_ROLE_PUSH_BUTTON, text(smc::texts::kSave)))
        << "Tab never reaches Save; on " << user().focusedAnywhere().describe();
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(ct::kSaved), 10s))
        << user().describeShowing();
    const auto body = lastPut();
    EXPECT_EQ(body.value("timeframe", ""), "30m");
    EXPECT_EQ(body.value("swing_bars", json()), 5.0);
    EXPECT_EQ(body.value("events", json()), json({"SETUP", "FILLED"}));
    EXPECT_EQ(body.value("audience_group_ids", json()), json({2}));
  }

  void browseTheTradeBook(bool english) {
    auto entry = leftmostButton(text(ht::kTrendsInfo), 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);
    auto trades = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, text(ht::kOpenTrades), 10s);
    ASSERT_TRUE(trades) << user().describeShowing();
    user().click(trades);
    auto source = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, text(tt::kSmcSetup), 10s);
    ASSERT_TRUE(source) << user().describeShowing();
    user().click(source);
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(ct::kNotice), 10s))
        << user().describeShowing();
    seePage(picture("trade_book"), ATSPI_ROLE_LABEL, text(ct::kNotice));
    if (!english) return;
    auto closed = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "Closed (130)", 5s);
    ASSERT_TRUE(closed) << user().describeShowing();
    user().click(closed);
    auto direction = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Direction", 5s);
    ASSERT_TRUE(direction) << user().describeShowing();
    user().click(direction);
    auto longs = user().waitFor(ATSPI_ROLE_MENU_ITEM, "Long", 5s);
    if (!longs) longs = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "Long", 2s);
    ASSERT_TRUE(longs) << user().describeShowing();
    user().activate(longs);
    // The paging bar stands below the fold of the dashboard: the rows tell what was kept.
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Short", 10s)) << user().describeShowing();
    auto search = user().waitFor(ATSPI_ROLE_TEXT, text(ct::kSearchHint), 5s);
    ASSERT_TRUE(search) << user().describeShowing();
    user().click(search);
    user().type("btc");
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "ETHUSDT", 10s)) << user().describeShowing();
    // The table's heading, below the filter box of the same name.
    auto status = lowestButton("Status");
    ASSERT_TRUE(status) << user().describeShowing();
    user().click(status);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Status \u25B2", 5s))
        << user().describeShowing();
    // Sorted by the status words, the first page opens with the stop losses and the next one
    // holds none.
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Stop loss", 5s)) << user().describeShowing();
    ASSERT_TRUE(pressByTab(ATSPI_ROLE_PUSH_BUTTON, "Next page", 200))
        << "Tab never reaches the next page; on " << user().focusedAnywhere().describe();
    user().settle(500ms);
    // The focus took the dashboard down to the paging bar; the table's top is up again.
    if (auto top = user().find(ATSPI_ROLE_PUSH_BUTTON, "Back to top")) user().click(top);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Time", 10s)) << user().describeShowing();
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "Stop loss")) << user().describeShowing();
    seePage(picture("trade_book_page_2"), ATSPI_ROLE_PUSH_BUTTON, "Status \u25B2");
  }
};

TEST_P(SmcCompanyWalk, TheSetupFromTheHubAndTheTradeBookFromTrendsInfo) {
  const bool english = GetParam().language == texts::Language::English;
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, GetParam().settings, 20s);
  ASSERT_TRUE(settings) << user().describeShowing();
  user().click(settings);
  auto companies = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                            text(account::area_texts::kCompanyHubTitle), 10s);
  ASSERT_TRUE(companies) << user().describeShowing();
  user().click(companies);
  // The owner's hub is longer than the window: Tab scrolls the entry into view and opens it.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(account::area_texts::kCompanyHubTitle), 10s))
      << user().describeShowing();
  user().settle(500ms);
  ASSERT_TRUE(pressByTab(ATSPI_ROLE_PUSH_BUTTON, text(ct::kTitle), 60))
      << "no SMC setup tile for the owner; on " << user().focusedAnywhere().describe();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, text(ct::kAlertsSwitch), 10s))
      << user().describeShowing();
  seePage(picture("setup"), ATSPI_ROLE_TOGGLE_BUTTON, text(ct::kAlertsSwitch));
  if (english) {
    editTheSetupByKeyboard();
    if (HasFatalFailure()) return;
  }
  // Back to the hub, back to home.
  user().press("Escape");
  user().settle(300ms);
  user().press("Escape");
  user().settle(300ms);
  user().press("Escape");
  auto home = leftmostButton(text(ht::kTrendsInfo), 15s);
  ASSERT_TRUE(home) << user().describeShowing();
  browseTheTradeBook(english);
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SmcCompanyWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
