/*
 * Turns one row of the tracker's answer into the plain values a coin card shows, and one point of
 * that row into its tooltip. buildTrendRowModel fills the header, the hint and the score line
 * first, then appends the labelled numbers in the order they appear in the vector. The strip and
 * the tooltip read a point through the same function, so both show the same score. Nothing is kept
 * between calls, and fields are read through lookups that turn an absent member into a default.
 */
#include "analytics/trend/coins/trend_coin_card.h"

#include <algorithm>
#include <cmath>

#include "analytics/trend/coins/coins_texts.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "chart/model/change_format.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/number_formats.h"

namespace trend {
namespace {

namespace ct = coins_texts;

// "{}" of a text row filled in order.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  // One pass over the pattern: inserted text is not scanned again, so a "{}" inside a part stays
  // as it is. Once the parts run out, further "{}" are copied literally, and surplus parts are
  // ignored. At the last character compare sees only one character, which cannot match.
  std::string out;
  auto part = parts.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    if (pattern.compare(at, 2, "{}") == 0 && part != parts.end()) {
      out += *part++;
      at += 2;
    } else {
      out += pattern[at++];
    }
  }
  return out;
}

// llround has no defined result for NaN or infinity, so those become "0" first. Halves round away
// from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string whole(double value) {
  if (!std::isfinite(value)) return "0";
  return std::to_string(std::llround(value));
}

// Only a JSON true counts; 1, "true" and an absent member are all false.
bool isTrue(const nlohmann::json& row, std::string_view key) {
  const auto& value = common::memberOrNull(row, key);
  return value.is_boolean() && value.get<bool>();
}

double number(const nlohmann::json& row, std::string_view key) {
  return common::asDoubleOrZero(common::memberOrNull(row, key));
}

// Only the plus is added here: a negative value brings its own minus from whole, and zero stays
// bare.
std::string signedWhole(double value) { return (value > 0 ? "+" : "") + whole(value); }

// Days drop the remainder while hours keep it: 1439 gives "23h 59m", 1500 gives "1d".
std::string dayHourMinute(std::int64_t minutes) {
  if (minutes >= 1440) return std::to_string(minutes / 1440) + "d";
  if (minutes < 60) return std::to_string(minutes) + "m";
  return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
}

}  // namespace

std::string liveReversalHint(const nlohmann::json& row, const ::texts::AppLocalizations& l10n) {
  const auto language = l10n.language();
  const auto sideWord = common::memberText(row, "side").value_or("NEUTRAL");
  const std::string side(directionLabel(sideWord, language));
  const auto status = common::memberText(row, "status");
  const auto is = [&](std::string_view word) { return status && *status == word; };
  // A live turn outranks any status word, and it names the direction from "lifecycle_direction",
  // not the "side" used by the other hints.
  if (isTrue(row, "live_reversal")) {
    const auto live = common::memberText(row, "lifecycle_direction").value_or("NEUTRAL");
    return filled(ct::kHintLiveReversal.form(language), {directionLabel(live, language)});
  }
  if (is("flipped")) return filled(ct::kHintFlipped.form(language), {side});
  // Must stand before the general "fading" line, which would otherwise claim the row and name a
  // neutral side.
  if (is("fading") && sideWord == "NEUTRAL")
    return std::string(ct::kHintLostDirection.form(language));
  if (is("fading")) return filled(ct::kHintFading.form(language), {side});
  if (is("counter_trend"))
    return filled(ct::kHintCounterTrend.form(language),
                  {side, macroTrendLabel(rowText(row, "trend"), l10n)});
  // The aligned form comes first for the same reason: the plain "building" test below matches
  // these rows too.
  if (is("building") && isTrue(row, "aligned"))
    return filled(ct::kHintBuildingAligned.form(language), {side});
  if (is("building")) return filled(ct::kHintBuilding.form(language), {side});
  // The temporary number text lives until the end of the return statement, and filled has copied
  // it by then.
  if (is("choppy"))
    return filled(ct::kHintChoppy.form(language),
                  {std::to_string(common::asIntOrZero(common::memberOrNull(row, "side_changes")))});
  if (is("strong")) return filled(ct::kHintStrong.form(language), {side});
  if (is("steady")) return filled(ct::kHintSteady.form(language), {side});
  // Also reached when the status is absent or a word not listed above.
  return std::string(ct::kHintQuiet.form(language));
}

// The lower-bound flag is tested before the age, so a number sent along with it is ignored: window
// 24 gives "24h+". A null age gives "-", while an age of 0 gives "0m".
std::string formatTrendAge(const nlohmann::json& row, int windowHours) {
  if (isTrue(row, "trend_age_lower_bound")) return std::to_string(windowHours) + "h+";
  const auto& age = common::memberOrNull(row, "trend_age_minutes");
  if (age.is_null()) return "-";
  return dayHourMinute(common::asIntOrZero(age));
}

double sparklinePointValue(const nlohmann::json& point) {
  return common::asDoubleOrZero(common::memberOrNull(point, "value"));
}

// A point without a usable value becomes 0 instead of being skipped, so an index from
// sparklineHoverIndex refers to the same point in the values and in "series".
std::vector<double> sparklineValues(const nlohmann::json& row) {
  std::vector<double> values;
  const auto& series = common::memberOrNull(row, "series");
  if (!series.is_array()) return values;
  values.reserve(series.size());
  for (const auto& point : series) values.push_back(sparklinePointValue(point));
  return values;
}

// The points span the full width with count - 1 gaps, and the nearest one wins: 5 points over
// width 200 at x 120 give 0.6 * 4 = 2.4, so index 2; x 130 gives 2.6, so 3. An x outside the strip
// sticks to the nearer end. Writing !(width > 0) also rejects a NaN width, and the count test
// keeps count - 1 from wrapping at 0.
std::optional<std::size_t> sparklineHoverIndex(double x, double width, std::size_t count) {
  if (count < 2 || !(width > 0) || !std::isfinite(x)) return std::nullopt;
  const double at = std::clamp(x / width, 0.0, 1.0) * static_cast<double>(count - 1);
  return static_cast<std::size_t>(std::llround(at));
}

TrendRowModel buildTrendRowModel(const nlohmann::json& row, int windowHours,
                                 const ::texts::AppLocalizations& l10n,
                                 const common::ColorSet& colours) {
  const auto language = l10n.language();
  const auto label = [&](const ::texts::TextRow& text) { return std::string(text.form(language)); };
  TrendRowModel out;
  out.symbol = rowText(row, "symbol");
  out.name = common::displayText(out.symbol);
  out.lifecycle = common::memberText(row, "lifecycle").value_or("dormant");
  out.status = common::memberText(row, "status").value_or("quiet");
  const double value = number(row, "value");
  // The number loses its sign because the side word tells the direction: -42.6 shows as 43. The
  // word comes from "side", the colour from the signed value.
  out.score = label(ct::kIntraday) + " " +
              std::string(directionLabel(rowText(row, "side"), language)) + " " +
              whole(std::abs(value));
  out.scoreColour = scoreSignColor(value, colours);
  out.hint = liveReversalHint(row, l10n);
  out.values = sparklineValues(row);

  // The macro trend in its pill, then how long it held.
  const std::string trend = rowText(row, "trend");
  // A substring search in upper case, so longer words and any letter case match. UP is tested
  // first; a trend with neither word leaves the badge colour at its default.
  const std::string upper = common::asciiUpper(trend);
  TrendRowItem macro{.label = label(ct::kMacro),
                     .value = formatMacroAge(row, windowHours),
                     .strong = false,
                     .hover = label(ct::kMacroHover),
                     .badge = macroTrendLabel(trend, l10n)};
  if (upper.find("UP") != std::string::npos)
    macro.badgeColour = common::upColor(colours, 0xFF4CAF50, 0xFFFF5252);
  else if (upper.find("DOWN") != std::string::npos)
    macro.badgeColour = common::downColor(colours, 0xFF4CAF50, 0xFFFF5252);
  out.items.push_back(std::move(macro));

  out.items.push_back(
      {.label = label(ct::kVelocity), .value = signedWhole(number(row, "trend_velocity")) + "/h"});

  // Without a fresh flag and a value the item is left out, so a missing reading is not shown as 0.
  const auto& live = common::memberOrNull(row, "live_velocity");
  if (isTrue(row, "live_fresh") && !live.is_null()) {
    const double velocity = common::asDoubleOrZero(live);
    const double acceleration = number(row, "live_acceleration");
    std::string shown = signedWhole(velocity) + "/h";
    // The arrow follows the acceleration, not the velocity: -8 with an acceleration of 3 reads
    // "-8/h ▲". Zero acceleration adds none.
    if (acceleration > 0) shown += " ▲";
    if (acceleration < 0) shown += " ▼";
    out.items.push_back({.key = "trend-tracker-live:" + out.symbol,
                         .label = label(ct::kLiveVelocity),
                         .value = std::move(shown),
                         .hover = label(ct::kLiveHover)});
  }

  // Not scaled, so the field has to be in percent already: 87.4 shows "87%", but 0.87 would show
  // "1%".
  out.items.push_back(
      {.label = label(ct::kConfidence), .value = whole(number(row, "confidence")) + "%"});
  out.items.push_back({.label = label(ct::kConfirmations),
                       .value = std::to_string(
                           common::asIntOrZero(common::memberOrNull(row, "confirmation_count")))});
  out.items.push_back(
      {.label = label(ct::kTrendAge), .value = formatTrendAge(row, windowHours), .strong = false});

  // Both are trimmed before they are compared, so stray blanks cannot make one timeframe look like
  // two. The first-seen item appears only when it differs from the confirming one; if just the
  // detected one is known, the card shows "-" and then that one.
  const auto strongest = common::trimText(rowText(row, "strongest_timeframe"));
  const auto detected = common::trimText(rowText(row, "detected_timeframe"));
  out.items.push_back({.label = label(ct::kConfirmingTimeframe),
                       .value = strongest.empty() ? "-" : strongest,
                       .strong = false});
  if (!detected.empty() && detected != strongest)
    out.items.push_back({.label = label(ct::kFirstSeen), .value = detected, .strong = false});

  // Words are matched exactly, and any non-empty word but AGREE or OPPOSE reads as mixed. Only
  // opposition gets a colour.
  if (const auto higher = rowText(row, "higher_timeframe_side"); !higher.empty()) {
    TrendRowItem item{.key = "trend-tracker-higher:" + out.symbol,
                      .label = label(ct::kHigherTimeframes),
                      .hover = label(ct::kHigherHover)};
    if (higher == "AGREE") {
      item.value = label(ct::kAgree);
    } else if (higher == "OPPOSE") {
      item.value = label(ct::kOppose);
      item.colour = common::resolveTokenColour(colours, common::ChartColor::Warning, 0xFFFF9800);
    } else {
      item.value = label(ct::kMixed);
    }
    out.items.push_back(std::move(item));
  }

  // Compared with out.lifecycle, so a row without a lifecycle counts as "dormant" and a previous
  // "dormant" is then no change. The age stays in minutes here: 90 shows "90m", not "1h 30m".
  const auto previous = rowText(row, "previous_lifecycle");
  const auto& age = common::memberOrNull(row, "lifecycle_age_minutes");
  if (!previous.empty() && previous != out.lifecycle && !age.is_null())
    out.items.push_back({.key = "trend-tracker-transition:" + out.symbol,
                         .label = label(ct::kChanged),
                         .value = std::string(lifecycleLabel(previous, language)) + " → " +
                                  std::string(lifecycleLabel(out.lifecycle, language)) + " · " +
                                  std::to_string(common::asIntOrZero(age)) + "m"});

  // Null leaves the item out, while a real 0 is shown.
  if (const auto& price = common::memberOrNull(row, "price_change_pct"); !price.is_null()) {
    const double change = common::asDoubleOrZero(price);
    out.items.push_back({.label = label(ct::kPrice) + " " + std::to_string(windowHours) + "h",
                         .value = chart::formatPercentChangeArrow(change),
                         .strong = false,
                         .colour = scoreSignColor(change, colours)});
  }
  return out;
}

// The point is expected to come from this row's series: time, price and score are read from the
// point, but title, peak, trough and changes from the row, so those stay the same along the whole
// strip.
TrendTooltip trendPointTooltip(const nlohmann::json& row, const nlohmann::json& point,
                               const ::texts::AppLocalizations& l10n,
                               const common::ColorSet& colours) {
  const auto language = l10n.language();
  const auto label = [&](const ::texts::TextRow& text) { return std::string(text.form(language)); };
  TrendTooltip out;
  out.title = common::displayText(rowText(row, "symbol")) + " · " +
              macroTrendLabel(rowText(row, "trend"), l10n);
  const auto time = rowText(point, "timestamp");
  out.lines.push_back({label(ct::kTooltipTime), time.empty() ? "-" : time, std::nullopt});
  const auto& price = common::memberOrNull(point, "price");
  out.lines.push_back({label(ct::kPrice),
                       price.is_null() ? std::string("-") : values::formatPrice(price),
                       std::nullopt});
  const double value = sparklinePointValue(point);
  // The word is chosen by the sign of the unrounded score. The number beside it keeps its minus,
  // unlike the card's score line: -43 shows "-43".
  const auto& reading = value > 0   ? ct::kTooltipBullish
                        : value < 0 ? ct::kTooltipBearish
                                    : ct::kTooltipNeutral;
  out.lines.push_back({label(reading), whole(value), scoreSignColor(value, colours)});
  out.lines.push_back({label(ct::kTooltipPeak), whole(number(row, "peak")), std::nullopt});
  out.lines.push_back({label(ct::kTooltipTrough), whole(number(row, "trough")), std::nullopt});
  out.lines.push_back({label(ct::kTooltipChanges),
                       std::to_string(common::asIntOrZero(common::memberOrNull(row, "flips"))),
                       std::nullopt});
  return out;
}

}  // namespace trend
