/*
 * Reads the outcomes object into rows, checking the type of each container before using it, so a
 * member of the wrong shape leaves a default or an empty list instead of throwing. The layout and
 * the notice are settled last, from what was actually read. The remaining functions turn the rows
 * into display text and depend on the action words having been normalised the same way.
 */
#include "analytics/price_oi/price_oi_outcomes.h"

#include <cmath>
#include <cstdio>

#include "analytics/price_oi/price_oi_analysis.h"
#include "analytics/price_oi/price_oi_card_texts.h"
#include "chart/model/change_format.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace price_oi {
namespace {

using common::memberOrNull;
using nlohmann::json;

// Gives every action word one form, so the current action can be compared directly with the
// actions of the rows.
std::string action(const json& object, std::string_view key) {
  return common::asciiUpper(common::trimAscii(boundedWord(memberOrNull(object, key))));
}

std::optional<double> rate(const json& entry, std::string_view key) {
  const auto& value = memberOrNull(entry, key);
  if (value.is_null()) return std::nullopt;
  const double read = common::asDoubleOrZero(value);
  // A present but non-finite value becomes 0, which keeps "none" for a null or absent rate.
  return std::isfinite(read) ? read : 0;
}

std::vector<OutcomeHorizon> horizonsOf(const json& list) {
  std::vector<OutcomeHorizon> out;
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    // The limit counts accepted rows, so entries skipped for not being objects do not use it up.
    if (out.size() == kOutcomeHorizonLimit) break;
    if (!entry.is_object()) continue;
    out.push_back({common::asIntOrZero(memberOrNull(entry, "horizon_minutes")),
                   common::asIntOrZero(memberOrNull(entry, "sample_count")),
                   rate(entry, "win_rate_pct"), rate(entry, "average_return_pct"),
                   rate(entry, "average_favorable_pct"), rate(entry, "average_adverse_pct")});
  }
  return out;
}

}  // namespace

// Anything but an object returns the defaults: no layout, no notice and 14 lookback days.
PriceOiOutcomes readPriceOiOutcomes(const json& outcomes) {
  PriceOiOutcomes out;
  if (!outcomes.is_object()) return out;
  if (const auto& list = memberOrNull(outcomes, "by_action"); list.is_array())
    for (const auto& entry : list) {
      if (out.byAction.size() == kOutcomeActionLimit) break;
      if (!entry.is_object()) continue;
      // An action is kept even when its horizon list is empty, and it then still counts towards
      // the ByAction layout below.
      out.byAction.push_back(
          {action(entry, "market_action"), horizonsOf(memberOrNull(entry, "horizons"))});
    }
  out.currentAction = action(outcomes, "current_market_action");
  // The default of 14 days holds for null; any other value replaces it, including one that reads
  // as 0.
  if (const auto& days = memberOrNull(outcomes, "lookback_days"); !days.is_null())
    out.lookbackDays = common::asIntOrZero(days);
  // Read even when by_action has rows; the layout decides which of the two is shown.
  out.single = {action(outcomes, "market_action"), horizonsOf(memberOrNull(outcomes, "horizons"))};
  const auto& recent = memberOrNull(outcomes, "uses_recent_directional_event");
  // Only a JSON true counts, so the string "true" leaves the flag off.
  const bool usesRecent = recent.is_boolean() && recent.get<bool>();
  const auto& status = memberOrNull(outcomes, "status");
  const std::string statusText = status.is_string() ? status.get<std::string>() : std::string();
  // The recent event outranks the status. The status is compared exactly as sent, without the
  // trimming and upper-casing of the action words.
  if (usesRecent)
    out.notice = OutcomesNotice::RecentDirectionalEvent;
  else if (statusText == "NEUTRAL")
    out.notice = OutcomesNotice::Neutral;
  else if (statusText == "INSUFFICIENT_HISTORY")
    out.notice = OutcomesNotice::InsufficientHistory;
  if (usesRecent)
    if (const auto& at = memberOrNull(outcomes, "reference_timestamp"); !at.is_null())
      out.referenceTimestamp = boundedWord(at);
  // Rows by action take precedence. The single layout needs at least one horizon, so an action
  // word alone leaves the layout at None.
  if (!out.byAction.empty())
    out.layout = OutcomesLayout::ByAction;
  else if (!out.single.horizons.empty())
    out.layout = OutcomesLayout::SingleAction;
  return out;
}

// Tests the largest unit first, or 1440 would read "24h" and not "1d". A remainder drops to the
// next unit: 1500 gives "25h", 90 gives "90m", and 0 gives "0m".
std::string formatHorizonMinutes(std::int64_t minutes) {
  if (minutes >= 1440 && minutes % 1440 == 0) return std::to_string(minutes / 1440) + "d";
  if (minutes >= 60 && minutes % 60 == 0) return std::to_string(minutes / 60) + "h";
  return std::to_string(minutes) + "m";
}

// The unsigned form suits a win rate: 55 reads "55.00%", with no arrow.
std::string formatOutcomePercent(std::optional<double> value, bool signedForm) {
  if (!value) return "-";
  if (signedForm) return chart::formatPercentChangeArrow(*value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f%%", *value);
  return buffer;
}

// Returns a pointer so that "no description" can be told apart as null. The row is a shared
// constant and the caller does not own it.
const ::texts::TextRow* priceOiActionCondition(std::string_view word) {
  const auto upper = common::asciiUpper(common::trimAscii(word));
  if (upper == "NEW_LONGS") return &texts::kLegendNewLongs;
  if (upper == "NEW_SHORTS") return &texts::kLegendNewShorts;
  if (upper == "SHORT_COVERING") return &texts::kLegendShortCovering;
  if (upper == "LONG_LIQUIDATION") return &texts::kLegendLongLiquidation;
  return nullptr;
}

}  // namespace price_oi
