#pragma once
// What one chip of the coin tabs bar shows for a tab: its name, the coin's last price and its
// 24-hour change with the direction's arrow and colour. Plain values, no widgets.

#include <optional>
#include <string>

#include "market_data/ticker_quote.h"

namespace chart {

enum class ChangeTone { Neutral, Rising, Falling };
enum class ChangeArrow { None, Up, Down };

// Neutral for none or 0, rising above 0, falling otherwise (a value that is no number too).
ChangeTone changeTone(std::optional<double> change);

struct TabChipView {
  std::string name;
  std::string price;  // "—" without a quote
  ChangeArrow arrow = ChangeArrow::None;
  std::string change;  // without sign; empty without a quote; "—" when the open price is 0
  ChangeTone tone = ChangeTone::Neutral;
};

// (last − open) / open × 100 when the quote exists and its open is not 0.
std::optional<double> quoteChangePercent(const std::optional<market_data::TickerQuote>& quote);
TabChipView tabChipView(const std::string& name,
                        const std::optional<market_data::TickerQuote>& quote);

}  // namespace chart
