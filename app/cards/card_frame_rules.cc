/*
 * Pure functions of their arguments: window sizes give spacing and heights, a card's flags give
 * its header row, and its id gives its guide, layout key and coin choice. The three lookups walk
 * the small constant tables in the unnamed namespace, and an id without an entry yields an empty
 * optional or false. No state is kept, so the calls can come in any order.
 */
#include "cards/card_frame_rules.h"

#include <algorithm>

#include "common/layout_rules.h"

namespace cards {

double sectionBodySpacing(double width) { return common::isNarrowWidth(width) ? 6 : 12; }

double availableCardHeight(double width, double height) {
  // Both edges take the spacing: a width of 800 and height of 500 leave 500 - 24 = 476, while a
  // height of 20 gives 0 rather than -4.
  return std::max(0.0, height - 2 * sectionBodySpacing(width));
}

double widgetBodyHeight(double screenWidth, std::optional<double> available, double minimum,
                        double reserved) {
  // A missing height counts as 0, so with no reserve or a positive one the next test returns the
  // minimum.
  const double h = available.value_or(0) - reserved;
  // The negated test also catches a NaN remainder, which a plain h <= 0 would let through.
  if (!(h > 0)) return minimum;
  if (h > minimum) return h;
  // With 300 available, 58 reserved and a minimum of 320, the remainder is 242: a 650 wide window
  // gets 242, an 800 wide one 320.
  return screenWidth < kCardFitWidth ? h : minimum;
}

std::vector<CardHeaderAction> cardHeaderActionOrder(const CardHeaderParts& parts) {
  std::vector<CardHeaderAction> order;
  if (parts.guide) order.push_back(CardHeaderAction::Guide);
  if (parts.layoutToggle) order.push_back(CardHeaderAction::LayoutToggle);
  if (parts.legend) order.push_back(CardHeaderAction::Legend);
  if (parts.fullScreen) order.push_back(CardHeaderAction::FullScreen);
  // The loading flag counts only together with refresh; without refresh there is no progress sign
  // either.
  if (parts.refresh)
    order.push_back(parts.loading ? CardHeaderAction::Progress : CardHeaderAction::Refresh);
  if (parts.remove) order.push_back(CardHeaderAction::Remove);
  return order;
}

InputDecoration compactInputDecoration(const std::optional<std::string>& label,
                                       const std::optional<std::string>& hint) {
  InputDecoration decoration;
  // Presence is tested, not content: a label holding an empty text still gets borders and spacing.
  if (!label && !hint) return decoration;
  decoration.label = label;
  decoration.hint = hint;
  decoration.borders = true;
  decoration.paddingTop = 8;
  decoration.paddingEnd = 4;
  decoration.paddingBottom = 6;
  decoration.topRadius = 4;
  decoration.borderWidth = 1;
  decoration.focusedBorderWidth = 1.5;
  return decoration;
}

namespace {

// The lookup returns the first match, so a second row for the same card would never be reached.
// Two cards may share a guide: market_pulse and signal_history open the same one on different
// tabs.
constexpr CardGuide kCardGuides[] = {
    {"overview", "market-brief", ""},
    {"daily_report", "daily-report", ""},
    {"trends_info", "trends-info", ""},
    {"market_pulse", "market-pulse", "breadth"},
    {"signal_history", "market-pulse", "macd"},
    {"trend_tracker", "trend-tracker", ""},
    {"multi_source_confirmation", "source-agreement", ""},
    {"price_oi_analysis", "price-oi-analysis", ""},
    {"scanner_intelligence", "scanner-intelligence", ""},
    {"scanner_signals", "scanner-signals", ""},
    {"scanner_signal_analysis", "scanner-signal-analysis", ""},
    {"strategy_signals", "strategy-signals", ""},
    {"price_candlestick", "my-chart", ""},
    {"macd_shadow_books", "macd-shadow-books", ""},
    {"market_confirmation", "market-confirmation-insights", ""},
    {"market_forecast", "market-forecast-summary", ""},
};

// The key is not always the card's id: multi_source_confirmation maps to multi_source.
constexpr std::pair<std::string_view, std::string_view> kLayoutKeys[] = {
    {"market_pulse", "market_pulse"},
    {"market_confirmation", "market_confirmation"},
    {"multi_source_confirmation", "multi_source"},
    {"scanner_intelligence", "scanner_intelligence"},
    {"strategy_signals", "strategy_signals"},
    {"trend_tracker", "trend_tracker"},
};

constexpr std::string_view kCoinCards[] = {"market_pulse",         "signal_history",
                                           "market_confirmation",  "multi_source_confirmation",
                                           "scanner_signals",      "scanner_signal_analysis",
                                           "scanner_intelligence", "price_oi_analysis",
                                           "strategy_signals",     "trend_tracker",
                                           "market_forecast"};

}  // namespace

// The returned copy holds views of string literals, so it stays valid for the whole run.
std::optional<CardGuide> cardGuideOf(std::string_view card) {
  for (const auto& guide : kCardGuides)
    if (guide.card == card) return guide;
  return std::nullopt;
}

std::optional<std::string> cardLayoutKeyOf(std::string_view card) {
  for (const auto& [c, key] : kLayoutKeys)
    if (c == card) return std::string(key);
  return std::nullopt;
}

bool isCoinCard(std::string_view card) {
  for (auto c : kCoinCards)
    if (c == card) return true;
  return false;
}

FullScreenHostLayout fullScreenHostLayout(int width, int height) {
  // A square window is not landscape: 800 by 800 gets inset 8.
  const bool landscape = width > height;
  return {landscape, landscape ? 2 : 8};
}

}  // namespace cards
