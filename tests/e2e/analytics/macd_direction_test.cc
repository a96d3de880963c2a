// The MACD Profiles view's direction reading as a member meets it in Market Pulse's MACD Signal
// Insights tab: the four pills' tooltips by hover, the agreement pill by mouse and by keyboard,
// Direction details left by Close and by Escape, the legend hidden and shown, the trades entry
// following its switch, and the rising colour chosen in the colour preferences seen in the
// legend; in each of the four languages, pictures saved.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analytics/macd/direction/direction_texts.h"
#include "analytics/macd/legend/legend_texts.h"
#include "analytics/macd/signal_history/signal_insights_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace mt = macd::texts;
namespace ht = dashboard::home_texts;
namespace ft = cards::card_frame_texts;

using Language = AppLanguage;

const auto& kLanguages = kAppLanguages;

// Four profiles that turn bullish one role after another (early at 11:00, setup and confirm at
// 12:00, trend at 14:00) and all strengthen at 16:00, the early one crossing zero: Bullish 4/4,
// 55 + 20 + 8 + 10 = 93, three stable candles, four recent changes, Sequential.
json signalHistoryAnswer() {
  const struct {
    const char* name;
    const char* role;
    int turn;
  } profiles[] = {{"Swift", "early", 2},
                  {"Steady", "setup", 3},
                  {"Patient", "confirm", 3},
                  {"Macro", "trend", 5}};
  json data = json::array();
  for (int i = 0; i < 8; ++i) {
    const std::string hour = (9 + i < 10 ? "0" : "") + std::to_string(9 + i);
    json row = {{"timestamp", "2025-03-14T" + hour + ":00:00Z"}, {"macd_profiles", json::object()}};
    for (const auto& p : profiles) {
      double histogram = 0.3, previous = 0.2;
      if (std::string(p.name) == "Swift" && i == 6) histogram = -0.1;
      if (std::string(p.name) == "Swift" && i == 7) previous = -0.1;
      row["macd_profiles"][p.name] = {{"direction", i >= p.turn ? "BULLISH" : "BEARISH"},
                                      {"histogram", histogram},
                                      {"prev_histogram", previous},
                                      {"role", p.role}};
    }
    data.push_back(std::move(row));
  }
  return {{"symbol", "BTCUSDT"},
          {"timeframe", "1h"},
          {"last_updated", "2025-03-14 16:05"},
          {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
          {"available_timeframes", {"1h", "4h"}},
          {"profiles", {"Swift", "Steady", "Patient", "Macro"}},
          {"data", data}};
}

json pulseAnswer() {
  return {{"combined_heatmap", json::array()},
          {"macd_profiles", json::array()},
          {"timeframes", {"1h"}},
          {"summary_top_limit", 10},
          {"last_updated", "2025-03-14T16:05:00Z"}};
}

class MacdDirectionWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/dashboard/scanner-signal-history",
                    FakeService::Response::json(200, signalHistoryAnswer().dump()));
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, pulseAnswer().dump()));
  }

  static std::string bullish(const Language& language) { return language.text(mt::kBullish); }
  static std::string agreementLabel(const Language& language) { return bullish(language) + " 4/4"; }
  static std::string strengthLabel(const Language& language) {
    return language.text(mt::kSignalStrength) + ": " + bullish(language) + " 93/100";
  }
  static std::string stabilityLabel(const Language& language) {
    return language.text(mt::kStable) + ": " + language.text(mt::kStableCandles) + " 3, " +
           language.text(mt::kRecentChanges) + " 4";
  }
  static std::string momentumLabel(const Language& language) {
    return language.text(mt::kMomentum) + ": 4 " + language.text(mt::kStrengthening) + ", 0 " +
           language.text(mt::kWeakening);
  }

  // Market Pulse, its MACD Signal Insights tab, the MACD Profiles view, the agreement pill.
  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kMarketPulse));
    if (HasFatalFailure()) return;
    auto tab = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kMacdSignalInsights), 20s);
    ASSERT_TRUE(tab) << user().describeShowing();
    if (!tab.has(ATSPI_STATE_CHECKED)) user().click(tab);
    auto view = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(mt::kMacdView), 20s);
    ASSERT_TRUE(view) << "the MACD card is not reached; showing:\n" << user().describeShowing();
    if (!view.has(ATSPI_STATE_CHECKED)) user().click(view);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, agreementLabel(language), 20s))
        << "no agreement pill; showing:\n"
        << user().describeShowing();
  }

  // The brightness of each 30 x 25 cell of `area`, row by row.
  std::vector<double> cellBrightness(const ScreenBox& area) {
    std::vector<double> cells;
    for (int y = area.y; y + 25 <= area.y + area.height; y += 25)
      for (int x = area.x; x + 30 <= area.x + area.width; x += 30)
        cells.push_back(user().brightnessOf({x, y, 30, 25}).value_or(-1));
    return cells;
  }

  // The toolkit keeps tooltips out of the accessibility tree: pointing at `element` must change
  // the place under it. The dark theme's tooltip is dark on a dark card, so the whole place may
  // keep its mean brightness: the cells its text crosses change.
  void seeTooltip(const Element& element, const std::string& picture) {
    ASSERT_TRUE(element);
    const auto box = element.box();
    ASSERT_TRUE(box);
    const ScreenBox below{box->x + box->width / 2 - 90, box->y + box->height + 4, 180, 100};
    user().pointAt(user().find(ATSPI_ROLE_LABEL, "Swift"));  // somewhere without a tooltip
    user().settle(800ms);
    const auto before = cellBrightness(below);
    user().pointAt(element);
    double change = 0;
    for (int i = 0; i < 20 && change <= 0.05; ++i) {
      user().settle(150ms);
      const auto after = cellBrightness(below);
      for (std::size_t c = 0; c < after.size() && c < before.size(); ++c)
        change = std::max(change, std::abs(after[c] - before[c]));
    }
    EXPECT_GT(change, 0.05) << "no tooltip under " << element.describe();
    EXPECT_TRUE(user().screenshot(screenshotPath(picture)));
  }

  void pillsAndTooltips(const Language& language) {
    const std::string tag = language.tag;
    seePage("macd_direction_profiles_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            agreementLabel(language));
    for (const auto& label :
         {strengthLabel(language), stabilityLabel(language), momentumLabel(language)})
      EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, label, 3s)) << label;
    const std::pair<std::string, const char*> pills[] = {{strengthLabel(language), "strength"},
                                                         {stabilityLabel(language), "stability"},
                                                         {momentumLabel(language), "momentum"}};
    for (const auto& [label, name] : pills) {
      seeTooltip(user().find(ATSPI_ROLE_LABEL, label),
                 "macd_direction_" + std::string(name) + "_tooltip_" + tag + ".png");
      if (HasFatalFailure()) return;
    }
    seeTooltip(user().find(ATSPI_ROLE_PUSH_BUTTON, agreementLabel(language)),
               "macd_direction_agreement_tooltip_" + tag + ".png");
  }

  // The dialog of the moment: each role's profile and change time, the agreement, the status.
  void seeDetails(const Language& language, const std::string& picture) {
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(mt::kDirectionDetails), 5s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Swift · 03-14T11:00", 3s));
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Macro · 03-14T14:00", 3s));
    EXPECT_TRUE(
        user().waitFor(ATSPI_ROLE_LABEL,
                       language.text(mt::kProfileAgreement) + ": " + agreementLabel(language), 3s));
    EXPECT_TRUE(user().waitFor(
        ATSPI_ROLE_LABEL, language.text(mt::kPropagation) + ": " + language.text(mt::kSequential),
        3s));
    EXPECT_TRUE(user().screenshot(screenshotPath(picture)));
  }

  // By mouse, left by Close; by keyboard, left by Escape; the focus comes back to the pill.
  void directionDetails(const Language& language) {
    const std::string tag = language.tag;
    auto pill = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, agreementLabel(language), 5s);
    ASSERT_TRUE(pill);
    user().click(pill);
    seeDetails(language, "macd_direction_details_" + tag + ".png");
    if (HasFatalFailure()) return;
    auto close = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(mt::kClose), 3s);
    ASSERT_TRUE(close) << user().describeShowing();
    user().click(close);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(mt::kDirectionDetails), 5s))
        << "Close leaves the dialog open";

    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, agreementLabel(language), 60))
        << "Tab does not reach the agreement pill; focus on " << user().focused().describe();
    user().press("Return");
    seeDetails(language, "macd_direction_details_keyboard_" + tag + ".png");
    if (HasFatalFailure()) return;
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(mt::kDirectionDetails), 5s))
        << "Escape leaves the dialog open";
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, agreementLabel(language), 3s))
        << "the card is gone after Escape; showing:\n"
        << user().describeShowing();
  }

  // The frame's legend button hides and shows the legend; the trades switch its trade entry.
  void legend(const Language& language) {
    const std::string crossover = language.text(mt::kBullishCrossover);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, crossover, 5s)) << user().describeShowing();
    auto hide = control(language.text(ft::kHideLegends), 5s);
    ASSERT_TRUE(hide) << user().describeShowing();
    user().click(hide);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, crossover, 5s)) << "the legend stays";
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, agreementLabel(language), 3s))
        << "the pills go with the legend";
    seePage("macd_direction_legend_hidden_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, agreementLabel(language));
    auto show = control(language.text(ft::kShowLegends), 5s);
    ASSERT_TRUE(show) << user().describeShowing();
    user().click(show);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, crossover, 5s)) << user().describeShowing();

    const std::string trades = language.text(mt::kTrades);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, trades, 3s)) << user().describeShowing();
    auto switchTrades = control(language.text(mt::kShowTrades), 5s);
    ASSERT_TRUE(switchTrades) << user().describeShowing();
    user().click(switchTrades);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, trades, 5s)) << "the trades entry stays";
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(mt::kBearishDivergence)));
    switchTrades = control(language.text(mt::kShowTrades), 5s);
    ASSERT_TRUE(switchTrades);
    user().click(switchTrades);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, trades, 5s)) << user().describeShowing();
  }

  // Settings, Colour preferences, the Up colour made white, saved; back home.
  void whiteRisingColour() {
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 20s);
    ASSERT_TRUE(settings) << user().describeShowing();
    user().click(settings);
    auto colours = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Colour preferences", 5s);
    ASSERT_TRUE(colours) << user().describeShowing();
    user().click(colours);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "▲ Up", 5s)) << user().describeShowing();
    // The three presets name their samples first; the token's own row comes after them.
    user().settle(300ms);
    Element row;
    for (auto& element : user().showing())
      if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == "▲ Up")
        row = std::move(element);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    auto hex = user().waitFor(ATSPI_ROLE_TEXT, "Custom hex colour", 5s);
    ASSERT_TRUE(hex) << user().describeShowing();
    user().click(hex);
    user().press("ctrl+a");
    user().type("#FFFFFF");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "#FFFFFF", 3s))
        << user().describeShowing();
    user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Save", 3s));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Reset", 5s)) << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Colour preferences", 5s))
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Market Pulse", 5s))
        << "not back home; showing:\n"
        << user().describeShowing();
  }

  // The 8 px dot 4 px before a legend label.
  std::optional<double> dotBrightness(const std::string& label) {
    auto text = user().waitFor(ATSPI_ROLE_LABEL, label, 3s);
    if (!text || !text.box()) return std::nullopt;
    const auto box = *text.box();
    return user().brightnessOf({box.x - 12, box.y + box.height / 2 - 4, 8, 8});
  }

  // The rising colour chosen white marks the bullish crossing; the falling one stays red.
  void whiteMarkInTheLegend() {
    const auto bullish = dotBrightness("Bullish crossover");
    const auto bearish = dotBrightness("Bearish crossover");
    ASSERT_TRUE(bullish && bearish) << user().describeShowing();
    EXPECT_GT(*bullish - *bearish, 0.25) << "the bullish crossing is not the chosen white";
  }
};

TEST_F(MacdDirectionWalk, AMemberReadsTheProfilesAgreementAndItsDetailsInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  whiteRisingColour();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openCard(language);
    if (HasFatalFailure()) return;
    if (i == 0) whiteMarkInTheLegend();
    pillsAndTooltips(language);
    if (HasFatalFailure()) return;
    directionDetails(language);
    if (HasFatalFailure()) return;
    legend(language);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kLanguages)) {
      switchLanguage(language, kLanguages[i + 1], kLanguages[i + 1].text(ht::kMarketPulse), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
