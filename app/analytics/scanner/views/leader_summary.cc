/*
 * Prepares the leaderboard's texts and colour choices from JSON rows. leaderSideLimit() gives the
 * cut that leaderSideRows() applies to a side, and leaderRowView() turns a picked row into display
 * strings. Row directions are upper-cased before they are compared, so the answer's letter case
 * does not matter.
 */
#include "analytics/scanner/views/leader_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace scanner {
namespace {

namespace vt = view_texts;

std::string upperText(const nlohmann::json& row, std::string_view key) {
  return common::asciiUpper(common::memberText(row, key).value_or(""));
}

}  // namespace

common::Argb directionColour(const common::ColorSet& colours, std::string_view direction) {
  const std::string upper = common::asciiUpper(std::string(direction));
  if (upper == "BULLISH") return common::upColor(colours, 0xFF22C55E, 0xFFEF4444);
  if (upper == "BEARISH") return common::downColor(colours, 0xFF22C55E, 0xFFEF4444);
  return common::resolveTokenColour(colours, common::ChartColor::Neutral, 0xFF94A3B8);
}

int leaderSideLimit(const nlohmann::json& answer) {
  const auto& value = common::memberOrNull(answer, "summary_top_limit");
  if (!value.is_number()) return 10;
  const double number = value.get<double>();
  // Converting NaN, an infinity or a value beyond int's range to int is undefined, so the first
  // two end here and the next line caps the rest: 7.9 gives 7, 1e12 gives 2147483647.
  if (!std::isfinite(number) || number <= 0) return 0;
  return static_cast<int>(std::min<double>(number, std::numeric_limits<int>::max()));
}

std::vector<const nlohmann::json*> leaderSideRows(const std::vector<const nlohmann::json*>& ordered,
                                                  std::string_view side, int limit) {
  std::vector<const nlohmann::json*> out;
  for (const auto* row : ordered) {
    // Tested before the push, so a limit of 0 yields nothing. The cast keeps the comparison
    // signed; against an unsigned size a limit of -1 would become huge.
    if (static_cast<int>(out.size()) >= limit) break;
    if (upperText(*row, "direction") == side) out.push_back(row);
  }
  return out;
}

LeaderRowView leaderRowView(const nlohmann::json& row,
                            const std::optional<std::string>& cardTimeframe,
                            texts::Language language) {
  LeaderRowView view;
  view.symbol = common::memberText(row, "symbol").value_or("");
  view.title = common::displayText(view.symbol);
  view.direction = upperText(row, "direction");
  view.chartTimeframe = common::memberText(row, "timeframe");
  // Without a timeframe of its own the row takes the card's, which may be absent as well.
  if (!view.chartTimeframe) view.chartTimeframe = cardTimeframe;
  const std::string latest = upperText(row, "latest_direction");
  // Only a full turn earns the badge: BULLISH with latest BEARISH sets it, while a missing,
  // neutral or equal latest direction leaves nowDirection unset and nowText empty.
  if ((view.direction == "BULLISH" && latest == "BEARISH") ||
      (view.direction == "BEARISH" && latest == "BULLISH")) {
    view.nowDirection = latest;
    view.nowText = std::string(vt::kNow.form(language)) + macd::localizeDirection(latest, language);
  }
  const std::string observed =
      common::trimText(common::memberText(row, "last_observed_at").value_or(""));
  view.observationText = std::string(vt::kLatestObservation.form(language)) + ": " +
                         (observed.empty() ? std::string("—") : observed);
  view.confidence =
      fmt::format("{:.1f}", common::asDoubleOrZero(common::memberOrNull(row, "confidence")));
  view.stability =
      fmt::format("{:.1f}%", common::asDoubleOrZero(common::memberOrNull(row, "stability")));
  // One reading serves the text and the flag, so 0 changes is shown as "0" without the warning.
  const auto changes = common::asIntOrZero(common::memberOrNull(row, "direction_changes"));
  view.directionChanges = std::to_string(changes);
  view.directionChanged = changes > 0;
  const auto count = [&](std::string_view key) {
    return std::to_string(common::asIntOrZero(common::memberOrNull(row, key)));
  };
  view.events = fmt::format(
      "{} {} · {} {} · {} {} · {} {}", vt::kEarlyWarnings.form(language), count("early_count"),
      vt::kBreakouts.form(language), count("breakout_count"), vt::kConfirmed.form(language),
      count("confirmed_count"), vt::kFailed.form(language), count("failed_count"));
  return view;
}

}  // namespace scanner
