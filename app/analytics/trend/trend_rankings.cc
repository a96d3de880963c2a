/*
 * Picks the rows for one side of the trend ranking and turns each into display values.
 * rankedSideRows filters by side and status, sorts with compareRankedRows and cuts to the answer's
 * limit; buildRankingRow then makes the labels, figures and colours for one row. Both read fields
 * through the same small helpers. No state is kept, and the ranked list refers to rows by pointer.
 */
#include "analytics/trend/trend_rankings.h"

#include <algorithm>
#include <cmath>

#include "analytics/confirmation/market_confirmation/confirmation_summary.h"
#include "analytics/trend/trend_texts.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "chart/model/change_format.h"
#include "common/json_fields.h"

namespace trend {
namespace {

// Only a boolean true counts; a missing field or the text "true" does not.
bool aligned(const nlohmann::json& row) {
  const auto& value = common::memberOrNull(row, "aligned");
  return value.is_boolean() && value.get<bool>();
}

double number(const nlohmann::json& row, std::string_view key) {
  return common::asDoubleOrZero(common::memberOrNull(row, key));
}

bool holding(std::string_view status) {
  return status == "building" || status == "strong" || status == "steady" ||
         status == "counter_trend";
}

// Halves go away from zero: 2.5 gives "3" and -2.5 gives "-3". Small negatives such as -0.4 give
// "0", without a sign.
std::string rounded(double value) {
  const double whole = std::round(value);
  return std::to_string(static_cast<long long>(whole == 0 ? 0 : whole));
}

}  // namespace

// Aligned rows come first whatever their score, so an aligned 10 precedes an unaligned -90. Next
// the size of the score decides, -80 before 70, then the signed strength change, then the symbol.
// Rows equal in all four give false both ways, as sorting requires.
bool compareRankedRows(const nlohmann::json& a, const nlohmann::json& b) {
  const bool alignedA = aligned(a), alignedB = aligned(b);
  if (alignedA != alignedB) return alignedA;
  const double scoreA = std::abs(number(a, "value")), scoreB = std::abs(number(b, "value"));
  if (scoreA != scoreB) return scoreA > scoreB;
  const double strengthA = number(a, "strength_change"), strengthB = number(b, "strength_change");
  if (strengthA != strengthB) return strengthA > strengthB;
  return rowText(a, "symbol") < rowText(b, "symbol");
}

// The result holds pointers, not copies, so the answer must outlive it.
std::vector<const nlohmann::json*> rankedSideRows(const nlohmann::json* answer,
                                                  std::string_view side) {
  std::vector<const nlohmann::json*> kept;
  for (const auto* row : trendTrackerRows(answer)) {
    // A row whose status is missing or not a string is left out here, although buildRankingRow can
    // show one.
    const auto& status = common::memberOrNull(*row, "status");
    if (rowText(*row, "side") == side && status.is_string() &&
        holding(status.get_ref<const std::string&>()))
      kept.push_back(row);
  }
  // Stable, so rows that tie on every test keep the order they arrived in.
  std::stable_sort(kept.begin(), kept.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
    return compareRankedRows(*a, *b);
  });
  const auto limit = static_cast<std::size_t>(confirmation::summaryTopLimit(
      answer ? common::memberOrNull(*answer, "summary_top_limit") : nlohmann::json()));
  // Cut after sorting, so the best rows stay. The test matters: resizing a shorter list up would
  // add null pointers.
  if (kept.size() > limit) kept.resize(limit);
  return kept;
}

RankingRow buildRankingRow(const nlohmann::json& row, int windowHours,
                           const ::texts::AppLocalizations& l10n, const common::ColorSet& colours) {
  const auto language = l10n.language();
  RankingRow out;
  out.symbol = rowText(row, "symbol");
  out.title = common::displayText(out.symbol);
  // A missing or null status reads as "steady", replaced before both the label and the colour are
  // taken from it.
  auto status = rowText(row, "status");
  if (common::memberOrNull(row, "status").is_null()) status = "steady";
  out.status = std::string(statusLabel(status, language));
  out.statusColour = statusColor(status, colours);
  const double value = number(row, "value");
  out.withMacro = aligned(row);
  out.withMacroLabel = std::string(texts::kWithMacro.form(language));
  out.withMacroColour = scoreSignColor(value, colours);

  // The figure drops its sign and the colour carries it: -62.4 shows as "62" in the colour for a
  // negative score.
  out.metrics.push_back({std::string(texts::kIntraday.form(language)), rounded(std::abs(value)),
                         scoreSignColor(value, colours)});
  // A change of exactly zero leaves the colour unset.
  const double strength = number(row, "strength_change");
  TrendColour strengthColour;
  if (strength > 0)
    strengthColour = common::resolveTokenColour(colours, common::ChartColor::Info, 0xFF03A9F4);
  else if (strength < 0)
    strengthColour = common::resolveTokenColour(colours, common::ChartColor::Caution, 0xFFFFA000);
  // The plus depends on the rounded value, so 0.6 shows "+1" but 0.4 shows "0", not "+0". A minus
  // comes from the number itself: -3.2 shows "-3".
  out.metrics.push_back({std::string(texts::kHourStrength.form(language)),
                         (std::round(strength) > 0 ? "+" : "") + rounded(strength),
                         strengthColour});
  const auto& price = common::memberOrNull(row, "price_change_pct");
  RankingMetric priceMetric{
      std::string(texts::kPrice.form(language)) + " " + std::to_string(windowHours) + "h", "-",
      std::nullopt};
  // A null price change keeps the "-" and no colour, so an unknown change is not shown as a change
  // of zero.
  if (!price.is_null()) {
    const double change = common::asDoubleOrZero(price);
    priceMetric.value = chart::formatPercentChangeArrow(change);
    priceMetric.colour = scoreSignColor(change, colours);
  }
  out.metrics.push_back(std::move(priceMetric));
  out.macro = {
      std::string(texts::kMacro.form(language)),
      macroTrendLabel(rowText(row, "trend"), l10n) + " · " + formatMacroAge(row, windowHours),
      std::nullopt};
  return out;
}

}  // namespace trend
