/*
 * Turns a coin's quote into the finished texts of one tab chip: the change in percent gives the
 * tone, and the tone gives the arrow, so the two agree.
 */
#include "chart/tabs/coin_tab_chip.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/values/number_formats.h"

namespace chart {

ChangeTone changeTone(std::optional<double> change) {
  if (!change || *change == 0) return ChangeTone::Neutral;
  return *change > 0 ? ChangeTone::Rising : ChangeTone::Falling;
}

std::optional<double> quoteChangePercent(const std::optional<market_data::TickerQuote>& quote) {
  if (!quote || quote->open == 0) return std::nullopt;
  // Open 200 and last 190 give -5, shown as a down arrow and "5.00%".
  const double change = (quote->last - quote->open) / quote->open * 100;
  // An overflow or a last price that is no number counts as an unknown change, shown as "—".
  if (!std::isfinite(change)) return std::nullopt;
  return change;
}

TabChipView tabChipView(const std::string& name,
                        const std::optional<market_data::TickerQuote>& quote) {
  TabChipView view;
  view.name = name;
  const auto change = quoteChangePercent(quote);
  view.tone = changeTone(change);
  view.price = quote ? values::formatPrice(nlohmann::json(quote->last)) : "—";
  if (view.tone != ChangeTone::Neutral)
    view.arrow = view.tone == ChangeTone::Rising ? ChangeArrow::Up : ChangeArrow::Down;
  if (quote) view.change = change ? fmt::format("{:.2f}%", std::fabs(*change)) : "—";
  return view;
}

}  // namespace chart
