// What the home dashboard remembers and follows, as a member meets it: a section chosen from
// the sidebar is where the program opens after a restart; a company that stops offering Market
// Forecast takes it out of the sidebar and the search; a table list the service fails to give
// is said in each of the four languages.

#include <iostream>
#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

struct Language : HubLanguage {
  const char* brief;
  const char* tablesFailed;
};

// clang-format off
const Language kLanguages[] = {
    {"en", "Language", "Bahasa Malaysia", "Settings", "Market Brief", "Error loading tables"},
    {"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan", "Ringkasan Pasaran", "Ralat memuatkan jadual"},
    {"zh", "语言", "繁体中文", "设置", "市场简报", "加载数据表失败"},
    {"zh_Hant", "語言", "英文", "設定", "市場簡報", "載入資料表失敗"},
};
// clang-format on

// The chosen section's card, by its title.
constexpr char kChosen[] = "Price / OI Insights";

class DashboardStateWalk : public Walk {
 protected:
  // Starts and signs in; true once the dashboard's sidebar shows.
  bool startSignedIn() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto home = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Market Brief", 20s);
    EXPECT_TRUE(home) << user().describeShowing();
    return static_cast<bool>(home);
  }

  void openSection(const std::string& title) {
    SCOPED_TRACE(title);
    auto entry = leftmostButton(title, 10s);
    ASSERT_TRUE(entry) << "no sidebar entry; showing:\n" << user().describeShowing();
    user().click(entry);
  }

  // The search's results for `text`: true when a result titled `title` shows within `limit`.
  bool searchFinds(const std::string& text, const std::string& title,
                   std::chrono::milliseconds limit) {
    auto search = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Search", 10s);
    EXPECT_TRUE(search) << user().describeShowing();
    if (!search) return false;
    user().click(search);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 10s)) << user().describeShowing();
    if (auto field = user().waitFor(ATSPI_ROLE_TEXT, "", 5s)) user().click(field);
    user().type(text);
    const bool found = static_cast<bool>(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, limit));
    if (!found) std::cerr << "search for " << text << " shows:\n" << user().describeShowing();
    EXPECT_TRUE(user().screenshot(screenshotPath(std::string("dashboard_state_search_") +
                                                 (found ? "found" : "none") + ".png")));
    user().press("Escape");
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Market Brief", 10s))
        << user().describeShowing();
    return found;
  }
};

TEST_F(DashboardStateWalk, TheChosenSectionTheOfferingAndTheTableError) {
  if (!startSignedIn()) return;
  EXPECT_TRUE(leftmostButton("Market Forecast", 10s)) << "offered before the company restricts";
  EXPECT_TRUE(searchFinds("Forecast", "Market Forecast", 10s)) << user().describeShowing();
  if (HasFatalFailure()) return;
  openSection("Price / OI Insights");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, kChosen, 10s)) << user().describeShowing();
  seePage("dashboard_state_chosen.png", ATSPI_ROLE_LABEL, kChosen);

  // The company now offers every section but Market Forecast; the program starts again.
  service_->route("GET", "/company/dashboard",
                  FakeService::Response::json(
                      200, json{{"restricted", true},
                                {"sections",
                                 {{"market_pulse", {"pulse", "macd"}},
                                  {"trend_tracker", json::array()},
                                  {"strategy_signals", json::array()},
                                  {"scanner_intelligence", {"intelligence", "signals", "insights"}},
                                  {"price_candlestick", json::array()},
                                  {"price_oi_analysis", json::array()},
                                  {"market_confirmation", {"confirmation", "sources"}},
                                  {"trends_info", {"records"}}}}}
                               .dump()));
  run_->close();
  if (!startSignedIn()) return;
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, kChosen, 20s))
      << "not back on Price / OI Insights; showing:\n"
      << user().describeShowing();
  seePage("dashboard_state_restarted.png", ATSPI_ROLE_LABEL, kChosen);
  // The offering arrives after the first frame: Market Forecast goes from the sidebar.
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Market Forecast", 20s))
      << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Trend Tracker")) << "the others stay";
  EXPECT_FALSE(searchFinds("Forecast", "Market Forecast", 3s)) << "found in the search";
  if (HasFatalFailure()) return;

  // The service fails the table list: every refresh says so in the member's language.
  service_->route("GET", "/generic/tables",
                  FakeService::Response::apiError(500, "tables_down", "Tables are down"));
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    if (i == 0) {
      // Closing the settings hub refreshes the dashboard.
      auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 10s);
      ASSERT_TRUE(settings) << user().describeShowing();
      user().click(settings);
      ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.settings, 10s))
          << user().describeShowing();
      user().press("Escape");
    }
    auto error = user().waitForContaining(ATSPI_ROLE_LABEL, language.tablesFailed, 20s);
    ASSERT_TRUE(error) << user().describeShowing();
    seePage("dashboard_state_tables_error_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            error.name());
    if (i + 1 < std::size(kLanguages)) {
      const auto& next = kLanguages[i + 1];
      // The language changes in the settings hub, whose closing refreshes again.
      switchLanguage(language, next, next.brief, 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
