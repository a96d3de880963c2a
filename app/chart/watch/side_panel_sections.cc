/*
 * Turns the live quote, order book and trades into rows of finished text, so what is missing
 * becomes a dash, an empty list or a waiting flag here. The three view builders share the number
 * forms: prices go through priceText, quantities and volume through formatCompactNumber. Each call
 * builds its view from its arguments alone and keeps no state.
 */
#include "chart/watch/side_panel_sections.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "chart/watch/watch_list.h"
#include "common/values/number_formats.h"
#include "common/values/number_text.h"

namespace chart {
namespace {

std::string priceText(double value) { return values::formatPrice(nlohmann::json(value)); }

BookLevelRow levelRow(double price, double quantity, double largest, bool ask) {
  BookLevelRow row;
  row.price = priceText(price);
  row.quantity = formatCompactNumber(quantity);
  // A quantity of 5 against a largest of 20 fills 0.25 of the row; a largest of 0 gives no bar
  // instead of a division by zero.
  row.barShare = largest > 0 ? std::clamp(quantity / largest, 0.0, 1.0) : 0;
  row.ask = ask;
  return row;
}

}  // namespace

std::string formatSignedPercent(std::optional<double> percent) {
  if (!percent || !std::isfinite(*percent)) return "—";
  return values::signedFixedText(*percent, 2, values::ZeroSign::Plus) + "%";
}

std::string formatCompactNumber(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return "-";
  const double v = *value;
  // The unit follows the magnitude, so negative values shorten too: -4500 becomes "-4.50K".
  const double magnitude = std::fabs(v);
  if (magnitude >= 1e9) return values::fixedText(v / 1e9, 2) + "B";
  if (magnitude >= 1e6) return values::fixedText(v / 1e6, 2) + "M";
  if (magnitude >= 1e3) return values::fixedText(v / 1e3, 2) + "K";
  // The shortest text that reads back as the same number, never the locale's comma.
  char buffer[32];
  // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
  // writes no terminator, hence the string is built from the two pointers.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
  return values::withoutSignedZero(std::string(buffer, written.ptr));
}

std::string formatTradeTime(std::int64_t epochMs, const LocalTimeZone& zone) {
  const auto stamp = zone.timestampOf(epochMs);  // yyyy-MM-dd HH:mm:ss
  // Cuts from the end: "2024-03-05 09:05:03" gives "09:05:03".
  return stamp.size() >= 19 ? stamp.substr(stamp.size() - 8) : std::string();
}

SelectedCoinView selectedCoinView(const std::optional<std::string>& symbol,
                                  const std::optional<market_data::TickerQuote>& quote) {
  SelectedCoinView view;
  // An empty symbol counts as none.
  view.symbol = symbol && !symbol->empty() ? *symbol : "—";
  const auto change = quoteChangePercent(quote);
  view.tone = changeTone(change);
  if (!quote) {
    view.price = "—";
    return view;
  }
  view.price = priceText(quote->last);
  const double diff = quote->last - quote->open;
  view.changeLine =
      fmt::format("{}{}  {}", diff >= 0 ? "+" : "", priceText(diff), formatSignedPercent(change));
  view.high = priceText(quote->high);
  view.low = priceText(quote->low);
  view.volume = formatCompactNumber(quote->quoteVolume) + " USDT";
  return view;
}

OrderBookView orderBookView(const market_data::OrderBook* book, bool inStep,
                            std::optional<int> levels, double height, double sideRow,
                            const std::optional<market_data::TickerQuote>& quote) {
  OrderBookView view;
  if (levels) {
    view.levels = std::clamp(*levels, 1, kMaxBookLevels);
  } else {
    view.levels = bookLevelsForHeight(height, sideRow);
  }
  // The level count is already set, so a waiting view still tells how many rows to expect.
  if (!book || !inStep) return view;
  view.waiting = false;
  const auto n = static_cast<size_t>(view.levels);
  std::vector<std::pair<double, double>> asks;
  // Both loops take the first n levels, so they rely on the book yielding the best price first on
  // each side.
  for (auto it = book->asks().begin(); it != book->asks().end() && asks.size() < n; ++it)
    asks.emplace_back(it->first, it->second);
  std::vector<std::pair<double, double>> bids;
  for (auto it = book->bids().begin(); it != book->bids().end() && bids.size() < n; ++it)
    bids.emplace_back(it->first, it->second);
  // One maximum over the shown levels of both sides makes ask and bid bars comparable; a bigger
  // order further down does not shrink them.
  double largest = 0;
  for (const auto& side : {&asks, &bids})
    for (const auto& [price, quantity] : *side)
      if (std::isfinite(quantity)) largest = std::max(largest, quantity);
  // Asks collected as 101, 102, 103 come out as 103, 102, 101.
  for (auto it = asks.rbegin(); it != asks.rend(); ++it)
    view.asks.push_back(levelRow(it->first, it->second, largest, true));
  for (const auto& [price, quantity] : bids)
    view.bids.push_back(levelRow(price, quantity, largest, false));
  if (quote) view.middlePrice = priceText(quote->last);
  view.middleTone = changeTone(quoteChangePercent(quote));
  return view;
}

std::vector<TradeRowView> latestTradeRows(const std::deque<market_data::AggTrade>* trades,
                                          const LocalTimeZone& zone) {
  std::vector<TradeRowView> rows;
  if (!trades) return rows;
  // The newest trade is at the back of the deque, so the walk runs backwards and stops at the
  // limit without visiting older ones.
  for (auto it = trades->rbegin(); it != trades->rend() && rows.size() < kMaxLatestTrades; ++it) {
    rows.push_back({priceText(it->price), formatCompactNumber(it->quantity),
                    formatTradeTime(it->time, zone), it->takerBuy});
  }
  return rows;
}

}  // namespace chart
