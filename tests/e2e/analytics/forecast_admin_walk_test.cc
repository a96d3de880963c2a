// The Market Forecast card's administrators' evidence panels, walked as an administrator in each
// of the four languages: the Trade risk view with a book chosen (trade-risk analogue rates and
// the shadow baseline of that book), then the Validation view with the historical research
// opened by keyboard; the research's history icon drawn in the caution colour.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "e2e/forecast_walk_routes.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

struct Language : HubLanguage {
  const char* brief;
  const char* title;
  const char* tradeRisk;
  const char* validation;
  const char* book;
  const char* analogueRates;
  const char* baseline;
  const char* reliability;
  const char* research;
  const char* researchTiming;
  const char* bookTrades;
};

// clang-format off
const Language kLanguages[] = {
    {{"en", "Language", "Bahasa Malaysia", "Settings"}, "Market Brief", "Market Forecast",
     "Trade risk", "Validation", "Book", "Historical analogue rates",
     "Paper books · prospective forecast linkage", "Forecast reliability — published outcomes",
     "Historical research — separate from live evidence", "Research timing & refresh", "Book trades with verified pre-entry forecasts"},
    {{"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan"}, "Ringkasan Pasaran", "Ramalan Pasaran",
     "Risiko dagangan", "Pengesahan", "Buku", "Kadar analog sejarah",
     "Buku simulasi · pautan ramalan prospektif", "Kebolehpercayaan ramalan — hasil diterbitkan",
     "Penyelidikan sejarah — berasingan daripada bukti langsung", "Masa & penyegaran penyelidikan", "Dagangan buku dengan ramalan sah sebelum kemasukan"},
    {{"zh", "语言", "繁体中文", "设置"}, "市场简报", "市场预测", "交易风险", "验证", "账本",
     "历史类似样本比率", "模拟账本 · 前向预测关联", "预测可靠性 — 已发布预测的结果",
     "历史研究 — 与实时证据分开", "研究时间与刷新", "具备入场前已验证预测的账本交易"},
    {{"zh_Hant", "語言", "英文", "設定"}, "市場簡報", "市場預測", "交易風險", "驗證", "帳本",
     "歷史類似樣本比率", "模擬帳本 · 前向預測關聯", "預測可靠性 — 已發布預測的結果",
     "歷史研究 — 與即時證據分開", "研究時間與重新整理", "具備進場前已驗證預測的帳本交易"},
};
// clang-format on

constexpr std::int64_t kSource = 1'740'787'200'000;

json tradeRisk(const std::string& book, int id) {
  return {{"book_key", book},
          {"trade_id", id},
          {"timeframe", "4h"},
          {"direction", "LONG"},
          {"status", "UNCALIBRATED"},
          {"rates", {{"stop_first", 0.25}, {"target_first", 0.5}, {"unresolved", 0.25}}},
          {"n", 48},
          {"reference_price", 101.5},
          {"active_stop", 99},
          {"target", 104}};
}

// Two coins at three horizons with open trades in two books, a live book, reliability, context
// and, for the first coin, the historical research.
json forecastAnswer() {
  json data = json::array();
  for (const std::string symbol : {"COIN01USDT", "COIN02USDT"})
    for (int horizon : {30, 60, 240}) {
      json books = json::object();
      for (const char* key : {"balanced_intraday:cross", "aggressive:cross"})
        books[key] = {{"groups", {{"all", {{"trades", 6}, {"closed", 5}, {"mean_r", 0.2}}}}},
                      {"comparison", {{"intervals", {{"aligned_delta", {0.12, 0.56}}}}}}};
      data.push_back(
          {{"symbol", symbol},
           {"horizon_minutes", horizon},
           {"status", "SHADOW"},
           {"forecast_contract", "candle-forecast-v2"},
           {"probabilities", {{"UP", 0.55}, {"DOWN", 0.2}, {"SIDEWAYS", 0.25}}},
           {"reference_price", 101.5},
           {"trade_risks",
            {tradeRisk("balanced_intraday:cross", 9), tradeRisk("balanced_intraday:cross", 10),
             tradeRisk("aggressive:cross", 3)}},
           {"shadow_baseline",
            {{"books", books},
             {"live_book",
              {{"available", true}, {"book_key", "balanced_intraday:cross"}, {"source", "admin"}}},
             {"computed_at_ms", kSource}}},
           {"reliability", {{"status", "MEASURED_IMPROVEMENT"}, {"reasons", {"FORWARD_SAMPLES"}}}},
           {"reliability_metrics", {{"n", 64}}},
           {"higher_timeframe_context", {{"1w", {{"status", "READY"}, {"close", 101.0}}}}}});
    }
  json research{{"status", "COMPLETE"}, {"coverage_at_ms", kSource}};
  research["coverage"]["5m"] = {{"status", "COMPLETE"}, {"coverage_fraction", 0.98}};
  research["report"]["as_of_ms"] = kSource;
  research["report"]["trade_cost_replay"]["books"] =
      json::array({{{"book_key", "balanced_intraday:cross"}, {"n", 40}, {"stop_first_n", 12}}});
  return {{"data", data},
          {"horizons", {30, 60, 240}},
          {"status", "SHADOW"},
          {"historical_research", {{"COIN01USDT", research}}}};
}

class ForecastAdminWalk : public ForecastAnswerWalk {
 protected:
  ForecastAdminWalk() : ForecastAnswerWalk(forecastAnswer()) {}

  // As tabTo, but the focus counts wherever the scrolled list has put it: GTK 3 reports the
  // rows of a list scrolled past its own height as not showing.
  Element tabToAnywhere(AtspiRole role, const std::string& fragment, int tabs, bool exact = false) {
    for (int i = 0; i < tabs; ++i) {
      auto focus = user().focusedAnywhere();
      if (focus && focus.role() == role &&
          (exact ? focus.name() == fragment : focus.name().find(fragment) != std::string::npos)) {
        user().settle(200ms);
        return focus;
      }
      user().press("Tab");
      user().settle(60ms);
    }
    return {};
  }

  // Until the focused toggle is open (or closed).
  bool expanded(bool open) {
    for (int i = 0; i < 50; ++i) {
      auto focus = user().focusedAnywhere();
      if (focus && focus.has(ATSPI_STATE_EXPANDED) == open) return true;
      user().settle(100ms);
    }
    return false;
  }

  void openCard(const Language& language) {
    auto entry = leftmostButton(language.title, 10s);
    ASSERT_TRUE(entry) << "no sidebar entry; showing:\n" << user().describeShowing();
    user().click(entry);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN01USDT", 20s)) << user().describeShowing();
  }

  void tradeRiskWithABook(const Language& language) {
    auto view = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.tradeRisk, 10s);
    ASSERT_TRUE(view) << user().describeShowing();
    user().click(view);
    // The book by keyboard: the first book below "all".
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.book, 300))
        << "Tab does not reach the book filter; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_RADIO_MENU_ITEM, "", 10s))
        << user().describeShowing();
    user().settle(200ms);
    user().press("Home");
    user().press("Down");
    user().press("Return");
    user().settle(300ms);
    // The chosen book's shadow baseline, reached by keyboard below the reliability panel.
    auto fold = tabToAnywhere(ATSPI_ROLE_TOGGLE_BUTTON, language.bookTrades, 300);
    ASSERT_TRUE(fold) << "Tab does not reach the baseline; focus on "
                      << user().focusedAnywhere().describe();
    seePage("forecast_admin_trade_risk_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.title);
  }

  void validationWithResearch(const Language& language) {
    // The views, back up the Tab chain from the list (by the whole name: in Chinese the
    // baseline's section holds the view's word).
    ASSERT_TRUE(tabToAnywhere(ATSPI_ROLE_TOGGLE_BUTTON, language.validation, 300, true))
        << "Tab does not reach the views; focus on " << user().focusedAnywhere().describe();
    user().press("space");
    user().settle(500ms);
    auto section = tabToAnywhere(ATSPI_ROLE_TOGGLE_BUTTON, language.research, 300);
    ASSERT_TRUE(section) << "Tab does not reach the research section; focus on "
                         << user().focusedAnywhere().describe();
    EXPECT_TRUE(expanded(false)) << "the research starts closed";
    user().press("space");
    ASSERT_TRUE(expanded(true)) << "space does not open the research";
    seePage("forecast_admin_research_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.title);
  }
};

TEST_F(ForecastAdminWalk, AnAdministratorReadsTradeRiskAndResearchInFourLanguages) {
  if (!start()) return;
  serveAnAdministrator();
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openCard(language);
    if (HasFatalFailure()) return;
    tradeRiskWithABook(language);
    if (HasFatalFailure()) return;
    validationWithResearch(language);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kLanguages)) {
      const auto& next = kLanguages[i + 1];
      switchLanguage(language, next, next.brief, 10s);
      if (HasFatalFailure()) return;
    }
  }
}

// Whether a pixel of `area` in the picture at `path` is within `tolerance` (per channel) of
// `rgb`.
bool pictureHolds(const std::string& path, const ScreenBox& area, unsigned rgb, int tolerance) {
  std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> picture(
      gdk_pixbuf_new_from_file(path.c_str(), nullptr), g_object_unref);
  if (!picture) return false;
  const int width = gdk_pixbuf_get_width(picture.get());
  const int height = gdk_pixbuf_get_height(picture.get());
  const int stride = gdk_pixbuf_get_rowstride(picture.get());
  const int channels = gdk_pixbuf_get_n_channels(picture.get());
  const guchar* pixels = gdk_pixbuf_get_pixels(picture.get());
  const int want[] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                      static_cast<int>(rgb & 0xFF)};
  for (int y = std::max(0, area.y); y < std::min(height, area.y + area.height); ++y)
    for (int x = std::max(0, area.x); x < std::min(width, area.x + area.width); ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      if (std::abs(p[0] - want[0]) <= tolerance && std::abs(p[1] - want[1]) <= tolerance &&
          std::abs(p[2] - want[2]) <= tolerance)
        return true;
    }
  return false;
}

TEST_F(ForecastAdminWalk, TheResearchHistoryIconShowsInTheCautionColour) {
  constexpr unsigned kLightCaution = 0xFF6F00;
  const auto& language = kLanguages[0];
  run_->storePreference("theme_mode", "light");
  serveAnAdministrator();
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openCard(language);
  if (HasFatalFailure()) return;
  auto view = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.validation, 10s);
  ASSERT_TRUE(view) << user().describeShowing();
  user().click(view);
  user().settle(500ms);
  auto section = tabToAnywhere(ATSPI_ROLE_TOGGLE_BUTTON, language.research, 300);
  ASSERT_TRUE(section && section.box()) << "Tab does not reach the research section; focus on "
                                        << user().focusedAnywhere().describe();
  // Closed, the section is its head: the fold's arrow, the icon, the title.
  user().settle(300ms);
  const auto picture = screenshotPath("forecast_admin_research_icon.png");
  ASSERT_TRUE(user().screenshot(picture));
  // The picture is the window's: the head's place on it.
  const auto window = user().windowBox();
  ASSERT_TRUE(window);
  auto head = *section.box();
  head.x -= window->x;
  head.y -= window->y;
  const ScreenBox icon{head.x, head.y, std::min(head.width, 64), head.height};
  EXPECT_TRUE(pictureHolds(picture, icon, kLightCaution, 48))
      << "no caution colour near the icon of the head at " << head.x << "," << head.y << " in "
      << picture;
  // The title beside it is in the text's colour.
  const ScreenBox title{head.x + 64, head.y, std::max(0, head.width - 64), head.height};
  EXPECT_FALSE(pictureHolds(picture, title, kLightCaution, 48)) << "the title in caution";
}

}  // namespace
}  // namespace e2e
