#pragma once
// The fixture of a walk: the shipped program on the walk's desktop against one loopback
// service scripted as a small real server (health, site information, sign-in, profile,
// workspaces, devices) and a loopback exchange streaming its market as the real one does.
// Every walk ends with no GLib critical or toolkit warning in the program's standard error.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/texts/text_row.h"
#include "e2e/desktop_user.h"
#include "e2e/streaming_market.h"
#include "e2e/user_desktop.h"
#include "support/fakes/fake_service.h"
#include "support/temp_dir.h"

namespace e2e {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// A language as a walk reaches it through the settings hub.
struct HubLanguage {
  const char* tag;
  const char* languageRow;  // the hub's language row, followed by ":"
  const char* entry;        // the next language's entry in the menu, in this language
  const char* settings;     // home's entry and the hub's title
};

// A language as a walk reaches it, with the app's own text tables in it.
struct AppLanguage : HubLanguage {
  texts::Language language;
  std::string text(const texts::TextRow& row) const { return std::string(row.form(language)); }
};

// clang-format off
inline const AppLanguage kAppLanguages[] = {
    {{"en", "Language", "Bahasa Malaysia", "Settings"}, texts::Language::English},
    {{"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan"}, texts::Language::Malay},
    {{"zh", "语言", "繁体中文", "设置"}, texts::Language::SimplifiedChinese},
    {{"zh_Hant", "語言", "英文", "設定"}, texts::Language::TraditionalChinese},
};
// clang-format on

class Walk : public testing::Test {
 protected:
  static void TearDownTestSuite() { UserDesktop::forgetSuite(); }

  void SetUp() override {
    std::string whyNot;
    desktop_ = UserDesktop::get(&whyNot);
    if (!desktop_) GTEST_SKIP() << whyNot;
    service_ = startService("api.vantyr.test");
    ASSERT_TRUE(service_);
    market_ = StreamingMarket::start();
    ASSERT_TRUE(market_) << "the loopback exchange did not start";
    run_ = std::make_unique<ProgramRun>(*desktop_, home_);
    run_->cacheRegions({{"test", "Test", service_->baseUrl()}});
  }

  void TearDown() override {
    if (run_) {
      run_->close();
      for (const auto& line : run_->toolkitComplaints()) ADD_FAILURE() << line;
      if (HasFailure()) {
        const auto err = run_->standardError();
        std::cerr << "--- the program's standard error (end):\n"
                  << err.substr(err.size() > 6000 ? err.size() - 6000 : 0) << "\n";
      }
    }
    run_.reset();
    market_.reset();
  }

  // A service answering what the program asks at start and on sign-in.
  static std::unique_ptr<FakeService> startService(const std::string& host) {
    auto started = FakeService::start({.host = host});
    if (!started) return nullptr;
    auto service = std::move(*started);
    service->route("GET", "/health", FakeService::Response::json(200, R"({"status":"ok"})"));
    // The site's information before sign-in; in a company session the company's brand,
    // which stands for all of it.
    const auto site = json{{"company_name", "Acme Trading"},
                           {"terms_url", "https://acme.test/terms"},
                           {"privacy_url", "https://acme.test/privacy"},
                           {"site_url", "https://acme.test"},
                           {"support_email", "help@acme.test"}}
                          .dump();
    service->route("GET", "/app-site-info", FakeService::Response::json(200, site));
    service->route("GET", "/company/brand", FakeService::Response::json(200, site));
    service->route(
        "GET", "/profile",
        FakeService::Response::json(200, R"({"name":"Ann Lee","email":"ann@acme.test"})"));
    service->route("GET", "/tenants", companyWorkspaces("MEMBER"));
    service->route("POST", "/login", signedIn());
    service->route("POST", "/logout", FakeService::Response::json(200, R"({"message":"ok"})"));
    service->route("POST", "/session/close", FakeService::Response::json(200, "{}"));
    service->route("PUT", "/profile/locale", FakeService::Response::json(200, R"({"ok":true})"));
    // What every dashboard asks when it opens: a member's roles, no data tables, and a company
    // that offers everything.
    service->route("GET", "/dashboard-data", FakeService::Response::json(200, "{}"));
    service->route("GET", "/generic/tables", FakeService::Response::json(200, "[]"));
    service->route("GET", "/company/dashboard",
                   FakeService::Response::json(200, R"({"restricted":false})"));
    return service;
  }

  // The one workspace, the company "Acme Desk" (corp 77), with the member's `role` in it.
  static FakeService::Response companyWorkspaces(const std::string& role) {
    // Workspace ids are numbers, as the server sends them (a text id fails the whole list).
    return FakeService::Response::json(200, json::array({{{"id", 5},
                                                          {"name", "Acme Desk"},
                                                          {"tenant_type", "COMPANY"},
                                                          {"role", role},
                                                          {"corp_id", "77"}}})
                                                .dump());
  }

  // The sign-in answers of a company member in `role` ("OWNER", "ADMIN"): the login and the
  // workspace list agree on the role and the company.
  void serveCompanyRole(const std::string& role) {
    auto login = json::parse(signedIn().body);
    login["tenant_role"] = role;
    login["corp_id"] = "77";
    service_->route("POST", "/login", FakeService::Response::json(200, login.dump()));
    service_->route("GET", "/tenants", companyWorkspaces(role));
  }

  static FakeService::Response signedIn() {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return FakeService::Response::json(200, json{{"access_token", "tok-1"},
                                                 {"public_key_expiry", now + 3600},
                                                 {"tenant_id", 5},
                                                 {"tenant_name", "Acme Desk"},
                                                 {"tenant_type", "COMPANY"},
                                                 {"tenant_role", "MEMBER"},
                                                 {"name", "Ann Lee"}}
                                                .dump());
  }

  // The sign-in answers an administrator gets: the login, the dashboard's own role check and the
  // profile agree.
  void serveAnAdministrator() {
    auto answer = json::parse(signedIn().body);
    answer["is_admin"] = true;
    service_->route("POST", "/login", FakeService::Response::json(200, answer.dump()));
    service_->route("GET", "/dashboard-data",
                    FakeService::Response::json(200, R"({"is_admin":true})"));
    service_->route("GET", "/profile",
                    FakeService::Response::json(
                        200, R"({"name":"Ann Lee","email":"ann@acme.test","is_admin":true})"));
  }

  // `count` candle rows `stepMs` apart from 2024-03-01, their closes in waves of `wave` around
  // 64000.
  static json chartCandleRows(int count, long long stepMs = 3'600'000LL, double wave = 500) {
    json rows = json::array();
    for (int i = 0; i < count; ++i) {
      const double close = 64000 + wave * std::sin(i / 7.0);
      rows.push_back({{"open_time_ms", 1'709'251'200'000LL + i * stepMs},
                      {"timestamp", ""},
                      {"open", close - 40},
                      {"high", close + 90},
                      {"low", close - 120},
                      {"close", close},
                      {"volume", 10 + i}});
    }
    return rows;
  }

  // Eighty hourly candles in waves for the chart pages; `liquidity` grants the order-book
  // overlay.
  void serveChartCandles(bool liquidity = false) {
    const json rows = chartCandleRows(80);
    // The exchange's live candles meet the service's own.
    for (const char* symbol : {"BTCUSDT", "ETHUSDT"})
      market_->serveCandles(symbol, rows, 3'600'000LL);
    // The asked coin when it is offered, else BTC/USDT, as the server does.
    service_->route("GET", "/dashboard/price-candles",
                    [rows, liquidity](const FakeService::Request& r) {
                      const auto asked = r.query.find("symbol");
                      const bool eth = asked != r.query.end() && asked->second.starts_with("ETH");
                      return FakeService::Response::json(
                          200, json{{"symbol", eth ? "ETH/USDT" : "BTC/USDT"},
                                    {"timeframe", "1h"},
                                    {"data", rows},
                                    {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
                                    {"available_timeframes", {"15m", "1h", "4h"}},
                                    {"last_updated", "2024-03-05 10:00:00"},
                                    {"has_more_history", false},
                                    {"liquidity_heatmap", liquidity}}
                                   .dump());
                    });
  }

  // Eighty hourly candles in waves of 1% around `price`.
  static json coinCandleRows(double price) {
    json rows = json::array();
    for (int i = 0; i < 80; ++i) {
      const double close = price * (1 + 0.01 * std::sin(i / 7.0));
      rows.push_back({{"open_time_ms", 1'709'251'200'000LL + i * 3'600'000LL},
                      {"timestamp", ""},
                      {"open", close * 0.999},
                      {"high", close * 1.002},
                      {"low", close * 0.997},
                      {"close", close},
                      {"volume", 10 + i}});
    }
    return rows;
  }

  // Each offered coin's own hourly candles in waves around its own price, the first coin for
  // any other symbol, as the server answers.
  void serveCoinCandles(const std::vector<std::pair<std::string, double>>& coins) {
    json offered = json::array();
    for (const auto& coin : coins) {
      offered.push_back(coin.first);
      market_->serveCandles(coin.first.substr(0, coin.first.find('/')) + "USDT",
                            coinCandleRows(coin.second), 3'600'000LL);
    }
    service_->route(
        "GET", "/dashboard/price-candles", [coins, offered](const FakeService::Request& r) {
          const auto asked = r.query.find("symbol");
          auto coin = coins.front();
          for (const auto& c : coins)
            if (asked != r.query.end() && asked->second.starts_with(c.first.substr(0, 3))) coin = c;
          const json rows = coinCandleRows(coin.second);
          return FakeService::Response::json(200,
                                             json{{"symbol", coin.first},
                                                  {"timeframe", "1h"},
                                                  {"data", rows},
                                                  {"available_symbols", offered},
                                                  {"available_timeframes", {"15m", "1h", "4h"}},
                                                  {"last_updated", "2024-03-05 10:00:00"},
                                                  {"has_more_history", false}}
                                                 .dump());
        });
  }

  // The chart header's symbol picker showing `coin` (a coin tab carries the same name), waiting
  // up to five seconds.
  Element symbolPicker(const std::string& coin) {
    for (int i = 0; i < 50; ++i) {
      for (const auto& e : user().showing())
        if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == coin && e.description() == "Symbol")
          return e;
      user().settle(100ms);
    }
    return {};
  }

  // The member has stored none of these preferences yet; saving them succeeds.
  void serveNoStoredPreferences(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      const std::string path = std::string("/users/me/ui-preferences/") + key;
      service_->route("GET", path, FakeService::Response::json(404, R"({"detail":"none"})"));
      service_->route("PUT", path, FakeService::Response::json(200, "{}"));
    }
  }

  // The dashboard's synced card settings: none stored, a save succeeds.
  void serveEmptyWidgetSettings() {
    service_->route("GET", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, R"({"value":{}})"));
    service_->route("PUT", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, "{}"));
  }

  // The home's own loads with nothing to show: no coins, a pulse of one timeframe, no coin
  // statuses, no announcements. A walk that needs any of them routes its own afterwards.
  void serveQuietHome() {
    service_->route("GET", "/user-coins", FakeService::Response::json(200, "[]"));
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, R"({"timeframes":["1h"]})"));
    service_->route("GET", "/dashboard/coin-status",
                    FakeService::Response::json(200, R"({"data":[]})"));
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(200, R"({"data":[]})"));
  }

  DesktopUser& user() { return desktop_->user(); }

  // The largest drawing showing: on a chart page the price chart, or the panel shown alone.
  Element priceChart() {
    Element chart;
    int area = 0;
    for (auto& element : user().showing()) {
      if (element.role() != ATSPI_ROLE_DRAWING_AREA) continue;
      const auto box = element.box().value_or(ScreenBox{});
      if (box.width * box.height > area) area = box.width * box.height, chart = element;
    }
    return chart;
  }

  // Starts the program, its exchange clients on the walk's exchange; the walk stops here when it
  // cannot.
  bool start(std::vector<std::string> env = {}) {
    env.push_back("VANTYR_E2E_EXCHANGE_PORT=" + std::to_string(market_->port()));
    const bool started = run_->start(env);
    EXPECT_TRUE(started) << run_->standardError();
    return started;
  }

  // A page a person can use: `landmark` shows, every showing control has a name, and the
  // picture is saved for a person to look at.
  void seePage(const std::string& picture, AtspiRole role, const std::string& landmark) {
    auto found = user().waitFor(role, landmark);
    EXPECT_TRUE(found) << picture << ": no " << landmark << " showing; showing:\n"
                       << user().describeShowing();
    user().settle(200ms);
    for (const auto& control : user().unlabelledControls())
      ADD_FAILURE() << picture << ": a control without a name: " << control;
    EXPECT_TRUE(user().screenshot(screenshotPath(picture))) << picture;
  }

  // Skips the one-time tour as a member who knows the page does: Skip again when the first
  // press met the page still settling (a notice showing above the chart moves the button).
  // False when no tour shows or Skip does not close it.
  bool skipTour() {
    for (int i = 0; i < 3; ++i) {
      auto skip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Skip");
      if (!skip) return i > 0;
      user().click(skip);
      if (user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Skip", 3s)) return true;
    }
    return false;
  }

  // The same where the tour may not show (a member who has seen it): true when none shows
  // within `wait`.
  bool skipTourIfShown(std::chrono::milliseconds wait) {
    return !user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Skip", wait) || skipTour();
  }

  // Signs in with the keyboard and opens My Charts from home, past its tour.
  // (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void openMyChartsSignedIn() {
    signInWithKeyboard();
    if (HasFatalFailure()) return;
    auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
    ASSERT_TRUE(charts) << user().describeShowing();
    user().click(charts);
    ASSERT_TRUE(skipTour()) << "no tour, or Skip does not close it; showing:\n"
                            << user().describeShowing();
    waitForTheStreams();
  }

  // The chart page standing with the exchange streaming to it: the tickers' stream taken and
  // the page settled, so a press on the chart lands where it was aimed.
  void waitForTheStreams() {
    EXPECT_TRUE(market_->waitForStream("miniTicker", 30s))
        << "the program never took the tickers' stream; showing:\n"
        << user().describeShowing();
    user().settle(500ms);
  }

  // Tabs until a control with `role` whose name holds `fragment` has the focus, as a user
  // reaches a row below the fold; the focused control, or none after `tabs` presses. `key` is
  // "shift+Tab" to go back to a control above.
  Element tabTo(AtspiRole role, const std::string& fragment, int tabs = 60,
                const char* key = "Tab") {
    for (int i = 0; i < tabs; ++i) {
      auto focus = user().focused();
      if (focus && focus.role() == role && focus.name().find(fragment) != std::string::npos) {
        user().settle(200ms);  // the list scrolls it into view
        return focus;
      }
      user().press(key);
      user().settle(60ms);
    }
    return {};
  }

  // Until `done` holds, asked again every 100 ms; false once `limit` has passed.
  bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      user().settle(100ms);
    }
    return true;
  }

  // A push, toggle or radio button named `name`, waiting up to `limit`.
  Element control(const std::string& name, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      for (auto role : {ATSPI_ROLE_PUSH_BUTTON, ATSPI_ROLE_TOGGLE_BUTTON, ATSPI_ROLE_RADIO_BUTTON})
        if (auto found = user().find(role, name)) return found;
      user().settle(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
  }
  // Clicks the control named `name`; a control made again between finding it and the press is
  // found again (a card remakes its content when an answer lands).
  bool clickControl(const std::string& name, std::chrono::milliseconds limit = 10s) {
    for (int tries = 0; tries < 3; ++tries) {
      auto found = control(name, limit);
      if (!found) return false;
      if (user().click(found)) return true;
    }
    return false;
  }
  // The summary's side toggle whose heading counts `rows` (Chinese headings count in
  // full-width brackets).
  Element sideToggle(int rows) {
    const auto n = std::to_string(rows);
    if (auto found = user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, "(" + n + ")", 3s))
      return found;
    return user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, "\uFF08" + n + "\uFF09", 3s);
  }

  // The leftmost showing push button named `title` (a sidebar's entry before the buttons of the
  // same name further right), waiting up to `limit`.
  Element leftmostButton(const std::string& title, std::chrono::milliseconds limit = 5s) {
    return outermostButton(title, true, limit);
  }
  // The rightmost one (a chip in the page beside the sidebar's entry of the same name).
  Element rightmostButton(const std::string& title, std::chrono::milliseconds limit = 5s) {
    return outermostButton(title, false, limit);
  }
  Element outermostButton(const std::string& title, bool leftmost,
                          std::chrono::milliseconds limit) {
    if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, limit)) return {};
    Element found;
    int best = 0;
    for (auto& element : user().showing()) {
      if (element.role() != ATSPI_ROLE_PUSH_BUTTON || element.name() != title) continue;
      auto box = element.box();
      if (!box) continue;
      if (!found || (leftmost ? box->x < best : box->x > best)) {
        best = box->x;
        found = element;
      }
    }
    return found;
  }

  // Opens a home section by its sidebar entry.
  // (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void openSidebarEntry(const std::string& title) {
    SCOPED_TRACE(title);
    auto entry = leftmostButton(title, 10s);
    ASSERT_TRUE(entry) << "no sidebar entry; showing:\n" << user().describeShowing();
    user().click(entry);
  }

  // Price / OI Insights as the walks' coin card: its answer names the coin asked for, or
  // XRPUSDT when none was (so a chip reading BTC, ETH or SOL came from the card's choice or the
  // linked coin), among ten coins (more than eight: the coin picker opens on its search).
  void serveCoinCard() {
    service_->route("GET", "/dashboard/price-oi-analysis", [](const FakeService::Request& request) {
      const auto asked = request.query.find("symbol");
      std::string symbol = asked == request.query.end() || asked->second.empty()
                               ? std::string("XRPUSDT")
                               : asked->second;
      // The service names a coin without the chart's slash.
      std::erase(symbol, '/');
      const json answer = {{"symbol", symbol},
                           {"timeframe", "5m"},
                           {"available_symbols",
                            {"BTCUSDT", "ETHUSDT", "SOLUSDT", "BNBUSDT", "XRPUSDT", "ADAUSDT",
                             "DOGEUSDT", "AVAXUSDT", "LINKUSDT", "DOTUSDT"}},
                           {"available_timeframes", {"5m", "1h"}},
                           {"last_updated", "2027-01-04 10:05"},
                           {"latest",
                            {{"market_action", "NEW_LONGS"},
                             {"composite_bias", "BULLISH"},
                             {"composite_score", 42.4},
                             {"price_change_pct", 1.25},
                             {"oi_change_pct", 3.5}}},
                           {"summary_rankings",
                            {{"bullish",
                              {{{"symbol", "BNBUSDT"},
                                {"market_action", "NEW_LONGS"},
                                {"price_change_pct", 3.7},
                                {"oi_change_pct", 1.8},
                                {"composite_score", 37.6}}}},
                             {"bearish", json::array()}}},
                           {"collection_health", {{"status", "CURRENT"}}}};
      return FakeService::Response::json(200, answer.dump());
    });
  }

  // Opens the coin card from its sidebar entry `title` on its Overview (the view named
  // `overview`), where its coin chip shows.
  // (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void openCoinCard(const std::string& title, const std::string& overview) {
    openSidebarEntry(title);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, title, 20s))
        << "no card titled " << title << "; showing:\n"
        << user().describeShowing();
    ASSERT_TRUE(clickControl(overview, 20s)) << user().describeShowing();
  }

  // Where `control` stands once its list has scrolled it into view and drawn it: read again
  // until two readings a frame apart agree and, when `inView`, it stands inside its scrolled
  // list (the toolkit scrolls to a focused control after the focus moved, with an animation).
  // The last reading after `limit`; none when it has no place on screen.
  std::optional<ScreenBox> settledPlace(const Element& control, bool inView = true,
                                        std::chrono::milliseconds limit = 3s) {
    const auto list = control.ancestor(ATSPI_ROLE_SCROLL_PANE);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::optional<ScreenBox> last;
    user().settle(200ms);
    for (;;) {
      const auto place = control.box();
      if (!place) return std::nullopt;
      const auto pane = list ? list.box() : std::nullopt;
      // A control taller than its list cannot stand inside it.
      const bool shown = !inView || !pane || pane->contains(*place) || place->height > pane->height;
      if (last && *last == *place && shown) break;
      last = place;
      if (std::chrono::steady_clock::now() > deadline) break;
      user().settle(100ms);
    }
    user().settle(50ms);  // the frame at that place drawn
    return last;
  }

  // How much the focused `control`'s place changes once the focus leaves it by Tab (its focus
  // ring), each time read where the control stands then; the focus comes back by Shift+Tab.
  // None when it has no place on screen.
  std::optional<double> focusRingContrast(const Element& control) {
    if (!control) return std::nullopt;
    const auto ringedPlace = settledPlace(control);
    if (!ringedPlace) return std::nullopt;
    const auto ringed = user().brightnessOf(*ringedPlace);
    user().press("Tab");
    // The next stop may scroll the list and the control with it.
    const auto plainPlace = settledPlace(control, false);
    const auto plain = plainPlace ? user().brightnessOf(*plainPlace) : std::nullopt;
    user().press("shift+Tab");
    settledPlace(control);
    if (!ringed || !plain) return std::nullopt;
    return std::abs(*ringed - *plain);
  }

  // Goes through the settings hub (`settings`, its `languageRow` and the menu's `entry`) to the
  // next language, whose hub title is `nextSettings`, and back to where `home` shows.
  // (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void switchLanguage(const std::string& settings, const std::string& languageRow,
                      const std::string& entry, const std::string& nextSettings,
                      const std::string& home, std::chrono::milliseconds limit = 5s) {
    auto hub = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, settings, limit);
    ASSERT_TRUE(hub) << user().describeShowing();
    user().click(hub);
    auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, languageRow + ":", limit);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    auto item = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, entry, limit / 2);
    if (!item && !user().focused().name().starts_with(languageRow + ":")) {
      // On a loaded machine the row can be found before the page has its places, and the click
      // lands beside it (the focus stays where it was): a user would click it again.
      row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, languageRow + ":", limit);
      ASSERT_TRUE(row) << user().describeShowing();
      user().click(row);
      item = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, entry, limit);
    }
    ASSERT_TRUE(item) << user().describeShowing();
    user().activate(item);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, nextSettings, limit)) << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, home, limit)) << "not back home; showing:\n"
                                                                     << user().describeShowing();
  }
  // As above, from the language `from` to `to`.
  void switchLanguage(const HubLanguage& from, const HubLanguage& to, const std::string& home,
                      std::chrono::milliseconds limit = 5s) {
    switchLanguage(from.settings, from.languageRow, from.entry, to.settings, home, limit);
  }

  // Runs `steps` in each language in turn and, between two, switches through the settings hub
  // to the next until its form of `home` (where the steps start) shows. Stops at the first
  // fatal failure, which ends the caller's walk too.
  void inEveryLanguage(const texts::TextRow& home,
                       const std::function<void(const AppLanguage&)>& steps,
                       std::chrono::milliseconds limit = 10s) {
    for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
      const auto& language = kAppLanguages[i];
      SCOPED_TRACE(language.tag);
      steps(language);
      if (HasFatalFailure()) return;
      if (i + 1 == std::size(kAppLanguages)) return;
      switchLanguage(language, kAppLanguages[i + 1], kAppLanguages[i + 1].text(home), limit);
      if (HasFatalFailure()) return;
    }
  }

  // Signs in with the keyboard only: e-mail, Tab, password, Enter.
  // (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void signInWithKeyboard(const std::string& email = "ann@acme.test") {
    ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "", 15s))
        << "the e-mail field does not have the focus; showing:\n"
        << user().describeShowing();
    user().type(email);
    user().press("Tab");
    ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PASSWORD_TEXT, ""))
        << "Tab does not reach the password field; showing:\n"
        << user().describeShowing();
    user().type("s3cret pw");
    user().press("Return");
  }

  // Starts the program, signs in by keyboard and opens My Charts from home, skipping the tour
  // of a first visit. (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void openMyChartsPastTheTour() {
    ASSERT_TRUE(start());
    openMyChartsSignedIn();
  }

  UserDesktop* desktop_ = nullptr;
  std::unique_ptr<FakeService> service_;
  std::unique_ptr<StreamingMarket> market_;
  support::TempDir home_{"e2e-home"};
  std::unique_ptr<ProgramRun> run_;
};

// A walk of My Charts: the chart's candles served, and no stored tabs or indicator shortcuts.
class ChartWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts"});
  }
};

}  // namespace e2e
