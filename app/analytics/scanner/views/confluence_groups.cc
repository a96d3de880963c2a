/*
 * Turns the answer's confluence rows into coin groups and card texts without touching any widget.
 * Row directions go through confluenceRowDirection() for both the filter and the card, so a row
 * without a direction is filtered and shown as NEUTRAL alike.
 */
#include "analytics/scanner/views/confluence_groups.h"

#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace scanner {
namespace {

namespace vt = view_texts;

}  // namespace

std::string confluenceRowDirection(const nlohmann::json& row) {
  const std::string text = common::trimText(common::memberText(row, "direction").value_or(""));
  return text.empty() ? std::string("NEUTRAL") : common::asciiUpper(text);
}

// The groups borrow the rows as pointers, so the answer behind them must outlive the result. A
// coin whose rows are all filtered out gets no group.
std::vector<ConfluenceGroup> confluenceGroups(const std::vector<const nlohmann::json*>& rows,
                                              std::string_view directionFilter,
                                              const std::optional<std::string>& cardSymbol) {
  std::vector<ConfluenceGroup> groups;
  // Maps a coin to its index in groups; an index stays right when push_back() moves the groups, a
  // pointer would not.
  std::unordered_map<std::string, std::size_t> at;
  for (const auto* row : rows) {
    if (directionFilter != "ALL" && confluenceRowDirection(*row) != directionFilter) continue;
    std::string key = common::memberText(*row, "symbol").value_or(cardSymbol.value_or(""));
    // try_emplace() gets a copy of key, so key can still be moved into the new group below. Rows
    // BTC, ETH, BTC give BTC index 0 and ETH index 1, and the third row joins group 0.
    const auto [found, added] = at.try_emplace(key, groups.size());
    if (added) groups.push_back({std::move(key), {}});
    groups[found->second].rows.push_back(row);
  }
  return groups;
}

std::string confluenceHeading(std::string_view coinFilter, texts::Language language) {
  const std::string coin =
      coinFilter == "ALL" ? std::string(vt::kAll.form(language)) : common::displayText(coinFilter);
  return coin + " " + std::string(vt::kMultiTimeframe.form(language));
}

DirectionIcon directionIcon(std::string_view direction) {
  if (direction == "BULLISH") return DirectionIcon::up;
  if (direction == "BEARISH") return DirectionIcon::down;
  return DirectionIcon::flat;
}

ConfluenceCardView confluenceCardView(const nlohmann::json& row, texts::Language language) {
  ConfluenceCardView view;
  view.timeframe = common::memberText(row, "timeframe");
  // An empty timeframe counts as missing, so the label shows the dash and no empty value is passed
  // on.
  if (view.timeframe && view.timeframe->empty()) view.timeframe.reset();
  view.timeframeLabel = view.timeframe ? *view.timeframe : std::string("—");
  view.direction = confluenceRowDirection(row);
  view.directionWord = macd::localizeDirection(view.direction, language);
  // round() takes halves away from zero; + 0.0 turns a negative zero into "0".
  view.confidence = fmt::format(
      "{:.0f}", std::round(common::asDoubleOrZero(common::memberOrNull(row, "confidence"))) + 0.0);
  view.counts = fmt::format("{} {} · {} {}", vt::kEarly.form(language),
                            common::asIntOrZero(common::memberOrNull(row, "early_warning")),
                            vt::kBreakouts.form(language),
                            common::asIntOrZero(common::memberOrNull(row, "breakout")));
  return view;
}

}  // namespace scanner
