#pragma once
// The watch panel's three sections about the chart's symbol as plain values: the selected coin
// (last price, change, 24-hour figures), the order book's shown levels with their bar shares and
// the latest trades, plus the number forms they share. Built from the live streams the panel
// holds; no widgets.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/local_time_zone.h"
#include "chart/tabs/coin_tab_chip.h"
#include "market_data/agg_trade.h"
#include "market_data/book/order_book.h"
#include "market_data/ticker_quote.h"

namespace chart {

inline constexpr int kMaxBookLevels = 20;
inline constexpr size_t kMaxLatestTrades = 60;

// "—" for none; else two decimals and "%", "+" unless negative once rounded ("+1.25%",
// "-0.40%", "+0.00%" for -0.001).
std::string formatSignedPercent(std::optional<double> percent);
// "-" for none or a value that is no number; 1.23B, 4.50M, 12.00K, else the plain number;
// never a signed zero.
std::string formatCompactNumber(std::optional<double> value);
// The moment's local time in the zone as HH:mm:ss ("09:05:03"); "" beyond the years 1..9999.
std::string formatTradeTime(std::int64_t epochMs, const LocalTimeZone& zone);

struct SelectedCoinView {
  std::string symbol;                     // as the chart holds it, "—" without one
  std::string price;                      // "—" without a quote
  std::optional<std::string> changeLine;  // "+12.50  +1.25%", only with a quote
  ChangeTone tone = ChangeTone::Neutral;
  std::string high = "—";
  std::string low = "—";
  std::string volume = "—";  // "1.23B USDT"
  friend bool operator==(const SelectedCoinView&, const SelectedCoinView&) = default;
};
SelectedCoinView selectedCoinView(const std::optional<std::string>& symbol,
                                  const std::optional<market_data::TickerQuote>& quote);

struct BookLevelRow {
  std::string price;
  std::string quantity;
  double barShare = 0;  // of the row's width, 0 .. 1; 0 draws no bar
  bool ask = false;
  friend bool operator==(const BookLevelRow&, const BookLevelRow&) = default;
};

struct OrderBookView {
  bool waiting = true;             // no book, or not in step with the stream yet: "…"
  int levels = 0;                  // per side
  std::vector<BookLevelRow> asks;  // highest shown first, so the best ask sits above the middle
  std::string middlePrice;         // the last price, empty without a quote
  ChangeTone middleTone = ChangeTone::Neutral;
  std::vector<BookLevelRow> bids;  // best first
  friend bool operator==(const OrderBookView&, const OrderBookView&) = default;
};
// `levels` given: that many per side; else as many as a box of `height` holds (1 to 20).
OrderBookView orderBookView(const market_data::OrderBook* book, bool inStep,
                            std::optional<int> levels, double height, double sideRow,
                            const std::optional<market_data::TickerQuote>& quote);

struct TradeRowView {
  std::string price;
  std::string quantity;
  std::string time;
  bool buy = true;
  friend bool operator==(const TradeRowView&, const TradeRowView&) = default;
};
// The newest trades first, at most 60; none without a feed.
std::vector<TradeRowView> latestTradeRows(const std::deque<market_data::AggTrade>* trades,
                                          const LocalTimeZone& zone);

}  // namespace chart
