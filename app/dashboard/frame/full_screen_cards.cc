/*
 * Looks up how a section's card appears on its own page and carries out the hand-offs back to the
 * dashboard. A hand-off closes the page first, then records its target, and only then changes the
 * view, because the view setters of HomeDashboardState notify their listeners, which should find
 * the target in place.
 */
#include "dashboard/frame/full_screen_cards.h"

#include <algorithm>

#include "common/text_utilities.h"

namespace dashboard {
namespace {

// The inner braces in kCards fill FullScreenCard in order: known, fullPage, selection, handOff.
struct CardRow {
  std::string_view id;
  FullScreenCard card;
};

using enum SymbolSelection;
using enum FullScreenHandOff;
// BTC Leverage Flush, Scanner Signals and Strategic Opportunity Insights keep their dashboard
// form on the page; every other card takes its full-page form.
constexpr CardRow kCards[] = {
    {"leverage_flush", {true, false, NoSelection, NoHandOff}},
    {"macd_shadow_books", {true, true, NoSelection, NoHandOff}},
    {"market_forecast", {true, true, NoSelection, NoHandOff}},
    {"market_pulse", {true, true, MarketPulse, MacdView}},
    {"multi_source_confirmation", {true, true, Confirmation, ScannerInsights}},
    {"trend_tracker", {true, true, NoSelection, ScannerInsights}},
    {"price_oi_analysis", {true, true, NoSelection, NoHandOff}},
    {"scanner_signal_analysis", {true, true, Scanner, NoHandOff}},
    {"scanner_intelligence", {true, true, Scanner, NoHandOff}},
    {"market_confirmation", {true, true, Confirmation, NoHandOff}},
    {"price_candlestick", {true, true, NoSelection, NoHandOff}},
    {"scanner_signals", {true, false, Scanner, NoHandOff}},
    {"signal_history", {true, true, MarketPulse, NoHandOff}},
    {"strategy_signals", {true, false, NoSelection, NoHandOff}},
};

}  // namespace

// An id not listed here gives true, even one missing from kCards; fullScreenCardOf then reports
// known as false.
bool opensFullScreen(std::string_view id) {
  return id != "daily_report" && id != "trends_info" && id != "open_trades";
}

FullScreenCard fullScreenCardOf(std::string_view id) {
  for (const auto& row : kCards)
    if (row.id == id) return row.card;
  return {};
}

std::int64_t fullScreenStartCounter(const HomeDashboardState& state, std::string_view id) {
  return state.reloadCounter(id);  // 0 for a card without a counter
}

void DashboardHandOffs::openScannerInsightsForCoin(std::string_view symbol) {
  closePage();
  const auto coin = std::string(common::trimAscii(symbol));
  if (coin.empty()) return;
  const auto& visible = state_.context().visible;
  // A dashboard without Scanner Intelligence leaves the linked coin and the view untouched; the
  // page is closed all the same.
  if (std::find(visible.begin(), visible.end(), "scanner_intelligence") == visible.end()) return;
  if (services_.selectLinkedCoin) services_.selectLinkedCoin(coin);
  cards::applyIntelligenceSymbol(state_.scannerSymbol(), coin);
  insightsFocusSymbol_ = coin;
  // Set before the section opens, because openDashboardSection raises the reload counter of the
  // card that the slot's view selects.
  state_.setScannerView("insights");
  state_.openDashboardSection("scanner_intelligence");
}

void DashboardHandOffs::openMacdInsightsForCoin(std::string symbol, std::string timeframe) {
  closePage();
  macdFocusRequest_ = MacdFocusRequest{std::move(symbol), std::move(timeframe)};
  ++macdFocusNumber_;
  setMarketPulseView("macd");
}

void DashboardHandOffs::setMarketPulseView(const std::string& view) {
  state_.setMarketPulseView(view);
}

}  // namespace dashboard
