// The SMC settings as a member meets them on My Charts, in each of the four languages: SMC
// switched on among the indicators, the chart's SMC badge opens the settings; in English the
// timeframe, the trend filter and an event chip change by keyboard, Save sends them and
// the chart reloads its overlay; the reading guide opens; All coins shows both sides, another
// window, and Open in My Chart hands a coin to the dashboard's My Chart.

#include <string>
#include <vector>

#include "analytics/smc/all_coins/smc_all_coins_texts.h"
#include "analytics/smc/settings/smc_rule_texts.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "analytics/smc/smc_texts.h"
#include "chart/header/header_texts.h"
#include "chart/model/chart_paint_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace st = smc::texts;

json settingsAnswer() {
  json rule = {{"timeframe", "15m"},   {"ema_timeframe", "1h"}, {"ema_period", 200},
               {"swing_bars", 3},      {"sweep_lookback", 5},   {"require_sweep", true},
               {"require_zone", true}, {"ema_filter", true},    {"min_stop_pct", 0.5},
               {"target_r", 2.0}};
  json s = rule;
  s["enabled"] = true;
  s["events"] = {"SETUP", "TP"};
  s["timeframe_choices"] = {"15m", "30m", "1h"};
  s["ema_timeframe_choices"] = {"1h", "4h"};
  s["ema_period_choices"] = {20, 50, 100, 200};
  s["event_choices"] = {"SETUP", "FILLED", "TP", "SL"};
  s["tested_settings"] = rule;
  s["timeframe_profiles"] = {{"30m", {{"status", "lost"}, {"settings", rule}}}};
  s["last_checked_at"] = "2024-03-05 10:00";
  s["last_checked_age_seconds"] = 40;
  s["check_stale_seconds"] = 600;
  return s;
}

json setupsAnswer() {
  json data = json::array();
  const char* longs[] = {"ETHUSDT", "BTCUSDT", "SOLUSDT"};
  for (int i = 0; i < 3; ++i)
    data.push_back({{"id", i},
                    {"symbol", longs[i]},
                    {"timeframe", "15m"},
                    {"direction", "LONG"},
                    {"status", i == 0 ? "TP" : "OPEN"},
                    {"setup_time", "03-05 09:15"},
                    {"limit_price", 3000 + i},
                    {"stop_price", 2950},
                    {"target_price", 3100},
                    {"r_multiple", i == 0 ? json(2.0) : json()}});
  data.push_back({{"id", 3},
                  {"symbol", "XRPUSDT"},
                  {"timeframe", "1h"},
                  {"direction", "SHORT"},
                  {"status", "SL"},
                  {"r_multiple", -1}});
  data.push_back({{"id", 4}, {"symbol", "DOGEUSDT"}, {"timeframe", "15m"}, {"direction", "SHORT"}});
  return {{"data", data}};
}

class SmcSettingsWalk : public Walk, public testing::WithParamInterface<AppLanguage> {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts",
                              "dashboard.widget_settings", "price_action.drawings",
                              "price_action.sketches"});
    service_->route("GET", "/dashboard/smc/access",
                    FakeService::Response::json(200, R"({"available":true})"));
    service_->route("GET", "/dashboard/smc/overlay",
                    FakeService::Response::json(200, R"({"setups":[]})"));
    service_->route("GET", "/dashboard/smc/settings",
                    FakeService::Response::json(200, settingsAnswer().dump()));
    service_->route("GET", "/dashboard/smc/alert-history",
                    FakeService::Response::json(200, json{{"data",
                                                           {{{"event_timestamp", "03-05 09:30"},
                                                             {"symbol", "ETHUSDT"},
                                                             {"timeframe", "15m"},
                                                             {"direction", "LONG"},
                                                             {"event", "FILLED"},
                                                             {"price", 3001}}}}}
                                                         .dump()));
    service_->route("GET", "/dashboard/smc/setups",
                    FakeService::Response::json(200, setupsAnswer().dump()));
    service_->route("PUT", "/dashboard/smc/settings", FakeService::Response::json(200, "{}"));
    run_->storePreference("price_chart_tour_seen", true);
    run_->storePreference("locale_tag", GetParam().tag);
  }

  std::string text(const texts::TextRow& row) const { return GetParam().text(row); }
  std::string picture(const std::string& what) const {
    return "smc_settings_" + what + "_" + GetParam().tag + ".png";
  }

  // Requests to `path` whose query holds `fragment`, after the first `since` requests.
  std::vector<FakeService::Request> asked(const std::string& path, const std::string& fragment,
                                          std::size_t since = 0) const {
    std::vector<FakeService::Request> out;
    const auto all = service_->requests();
    for (std::size_t i = since; i < all.size(); ++i)
      if (all[i].path == path && all[i].rawQuery.find(fragment) != std::string::npos)
        out.push_back(all[i]);
    return out;
  }
  bool askedWithin(const std::string& path, const std::string& fragment, std::size_t since,
                   std::chrono::milliseconds limit) {
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
      if (!asked(path, fragment, since).empty()) return true;
      user().settle(100ms);
    }
    return false;
  }

  // Signs in, opens My Charts, switches SMC on among the indicators and waits for its badge.
  // (Fatal failures end the caller's walk too: check HasFatalFailure.)
  Element reachTheBadge() {
    signInWithKeyboard();
    if (HasFatalFailure()) return {};
    // The header's entry, right of the sidebar's (in Malay both read "Carta Saya").
    auto charts = rightmostButton(text(chart::chart_texts::kMyCharts), 20s);
    // Home registers itself as My Chart's receiver once it has drawn its sections.
    user().settle(1500ms);
    EXPECT_TRUE(charts) << "no My Charts entry; showing:\n" << user().describeShowing();
    if (!charts) return {};
    user().click(charts);
    waitForTheStreams();
    auto indicators =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(chart::header_texts::kIndicators));
    EXPECT_TRUE(indicators) << user().describeShowing();
    if (!indicators) return {};
    user().click(indicators);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(chart::header_texts::kDone), 5s));
    // Below the fold of the list: reached by Tab, which scrolls it into view.
    auto smcCheck = tabTo(ATSPI_ROLE_CHECK_BOX, "SMC", 120);
    EXPECT_TRUE(smcCheck) << "SMC is not among the indicators; showing:\n"
                          << user().describeShowing();
    if (!smcCheck) return {};
    user().press("space");
    user().settle(300ms);
    user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(chart::header_texts::kDone), 3s));
    auto badge =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(smc::texts::kBadgeSettings), 15s);
    EXPECT_TRUE(badge) << "no SMC badge on the chart; showing:\n" << user().describeShowing();
    return badge;
  }

  bool openTheDialog(const Element& badge) {
    user().click(badge);
    const bool open = user().waitFor(ATSPI_ROLE_LABEL, text(st::kDialogTitle), 10s) &&
                      user().waitFor(ATSPI_ROLE_COMBO_BOX, text(st::kTimeframe), 10s);
    EXPECT_TRUE(open) << "the settings did not open; showing:\n" << user().describeShowing();
    return open;
  }
};

TEST_P(SmcSettingsWalk, FromTheBadgeThroughTheSettingsAndAllCoins) {
  const bool english = GetParam().language == texts::Language::English;
  if (!start()) return;
  auto badge = reachTheBadge();
  if (HasFatalFailure() || !badge) return;
  ASSERT_TRUE(openTheDialog(badge));
  seePage(picture("dialog"), ATSPI_ROLE_PUSH_BUTTON, text(st::kSave));

  if (english) {
    // The timeframe, the trend filter and an event chip by keyboard.
    // The toolkit names a drop-down's focus to no one: it is one Tab past the alerts switch.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "Alerts", 20)) << user().describeShowing();
    user().press("Tab");
    user().settle(200ms);
    user().press("Down");
    user().settle(400ms);
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Lost in backtest", 5s))
        << "30m's backtest does not show; showing:\n"
        << user().describeShowing();
    // The rebuilt form keeps the focus on the timeframe: the trend timeframe is the next Tab.
    user().press("Tab");
    user().settle(200ms);
    user().press("Down");
    user().settle(400ms);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "Trade with the EMA", 20))
        << user().describeShowing();
    user().press("space");
    user().settle(400ms);
    // The chips stand below the fold of the scrolled form, where the toolkit reports its rows
    // as not showing: the chip is reached by Tab and pressed with Space.
    bool chipPressed = false;
    for (int i = 0; i < 30 && !chipPressed; ++i) {
      user().press("Tab");
      user().settle(80ms);
      const auto focus = user().focusedAnywhere();
      if (focus && focus.role() == ATSPI_ROLE_TOGGLE_BUTTON && focus.name() == "The limit fills") {
        user().press("space");
        chipPressed = true;
      }
    }
    ASSERT_TRUE(chipPressed) << "Tab never reaches the chip; on "
                             << user().focusedAnywhere().describe();
    user().settle(400ms);
    seePage(picture("edited"), ATSPI_ROLE_PUSH_BUTTON, text(st::kSave));

    const auto before = service_->requests().size();
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(st::kSave)));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(st::kDialogTitle), 10s))
        << "Save does not close; showing:\n"
        << user().describeShowing();
    json body;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == "/dashboard/smc/settings") body = json::parse(r.body);
    EXPECT_EQ(body.value("timeframe", ""), "30m");
    EXPECT_EQ(body.value("ema_timeframe", ""), "4h");
    EXPECT_EQ(body.value("ema_filter", true), false);
    EXPECT_EQ(body.value("events", json()), json({"SETUP", "FILLED", "TP"}));
    EXPECT_TRUE(body["timeframe_settings"].contains("15m"));
    EXPECT_TRUE(askedWithin("/dashboard/smc/overlay", "", before, 10s))
        << "the chart did not reload its overlay after the save";

    // Again, and the guide.
    ASSERT_TRUE(openTheDialog(badge));
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, text(st::kGuideHeading), 10))
        << user().describeShowing();
    user().press("space");
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Sweep", 5s)) << user().describeShowing();
    seePage(picture("guide"), ATSPI_ROLE_LABEL, "Sweep");
  }

  // All coins: both sides, another window.
  auto all = control(text(st::kViewAll), 5s);
  ASSERT_TRUE(all) << user().describeShowing();
  user().click(all);
  auto longs = sideToggle(3);
  ASSERT_TRUE(longs) << "no long side of 3; showing:\n" << user().describeShowing();
  seePage(picture("all_coins"), ATSPI_ROLE_TOGGLE_BUTTON, longs.name());
  auto shorts = sideToggle(2);
  ASSERT_TRUE(shorts) << user().describeShowing();
  user().click(shorts);
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "XRPUSDT", 5s))
      << user().describeShowing();
  const auto before = service_->requests().size();
  auto month = control("30d", 5s);
  ASSERT_TRUE(month) << user().describeShowing();
  user().click(month);
  EXPECT_TRUE(askedWithin("/dashboard/smc/setups", "window_days=30", before, 10s));
  ASSERT_TRUE(sideToggle(2)) << "the short side is kept; showing:\n" << user().describeShowing();
  seePage(picture("all_coins_30d"), ATSPI_ROLE_TOGGLE_BUTTON, shorts.name());

  if (!english) {
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(common::ui::control_texts::kClose)));
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(st::kDialogTitle), 5s))
        << user().describeShowing();
    return;
  }
  // Open in My Chart: the dialog and My Charts give way to the dashboard's My Chart.
  user().click(sideToggle(3));
  auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open in My Chart", 5s);
  ASSERT_TRUE(open) << "no Open in My Chart on the rows; showing:\n" << user().describeShowing();
  const auto handedAt = service_->requests().size();
  user().click(open);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(st::kDialogTitle), 10s))
      << user().describeShowing();
  EXPECT_TRUE(askedWithin("/dashboard/price-candles", "ETH", handedAt, 15s))
      << "My Chart never asked for the coin handed over";
  seePage(picture("handed_over"), ATSPI_ROLE_PUSH_BUTTON, "Settings");
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SmcSettingsWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           std::string tag = info.param.tag;
                           for (auto& c : tag)
                             if (c == '_') c = 'x';
                           return tag;
                         });

}  // namespace
}  // namespace e2e
