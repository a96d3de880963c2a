/*
 * Turns one observation row into display text and picks the colours for its values, trend and
 * breakout status. The long text and the tile tooltip come from the same two builders, `reading`
 * and `breakoutBlock`, and a Form passed down selects number style, separators and one extra line.
 * `reading` embeds the breakout block, which appears only when breakoutStatusLabel recognises the
 * row's status. Words are compared in upper case, so the letter case of the incoming data does not
 * matter.
 */
#include "analytics/scanner/insights/signal_insights_words.h"

#include <cmath>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/insights/signal_insights_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/column_labels.h"
#include "common/values/number_formats.h"
#include "common/values/number_text.h"
#include "common/values/words/status_words.h"

namespace scanner {
namespace {

using nlohmann::json;
namespace t = insights_texts;

// Null becomes empty text, which matches none of the words compared below, so an absent field
// falls through to each caller's default.
std::string upper(const json& value) {
  return value.is_null() ? std::string() : common::asciiUpper(common::textOrJson(value));
}

const json& field(const json& row, std::string_view key) { return common::memberOrNull(row, key); }
// A key that holds null counts as absent, just like a missing key.
bool has(const json& row, std::string_view key) { return !field(row, key).is_null(); }

// Selects between the two renderings: tile true for the tooltip, false for the longer text with
// compact numbers. The public wrappers at the end of the text builders set it as {true} or
// {false}.
struct Form {
  bool tile;
  std::string number(const json& value) const {
    return tile ? values::formatQuantity(value) : compactNumber(value);
  }
};

// Builds the heading and then one line per field the row holds, so absent levels and ratios leave
// no blank entries. The result has no trailing newline, which lets `reading` append it like any
// other line.
std::string breakoutBlock(const texts::AppLocalizations& l10n, const json& row, Form form) {
  const std::string label = breakoutStatusLabel(l10n, row);
  // An unknown or missing status suppresses the whole block, even when the row carries levels or
  // ratios.
  if (label.empty()) return {};
  std::string text =
      label + ": " + macd::localizeDirection(field(row, "breakout_direction"), l10n.language());
  const auto line = [&](std::string_view name, const std::string& value) {
    text += "\n";
    text += name;
    text += ": ";
    text += value;
  };
  // The breakout's own observation time is shown only in the longer text; the tooltip leaves it
  // out.
  if (!form.tile && has(row, "breakout_observed_at"))
    line(values::columnLabel(l10n, "observed_at"),
         shortenTimestamp(field(row, "breakout_observed_at")));
  if (has(row, "breakout_level"))
    line(l10n.text(t::kLevel), form.number(field(row, "breakout_level")));
  if (has(row, "support_level"))
    line(l10n.text(t::kSupport), form.number(field(row, "support_level")));
  if (has(row, "resistance_level"))
    line(l10n.text(t::kResistance), form.number(field(row, "resistance_level")));
  if (has(row, "breakout_volume_ratio"))
    line(l10n.text(t::kVolume), form.number(field(row, "breakout_volume_ratio")) + "x");
  if (has(row, "breakout_atr_ratio"))
    line(l10n.text(t::kAtr), form.number(field(row, "breakout_atr_ratio")) + "x");
  const json& aligned = field(row, "breakout_aligned_timeframes");
  // An empty list is treated like a missing one, so the label never stands without a value.
  if (aligned.is_array() && !aligned.empty()) {
    std::string joined;
    for (const auto& item : aligned) {
      if (!joined.empty()) joined += ", ";
      joined += common::textOrJson(item);
    }
    line(l10n.text(t::kAligned), joined);
  }
  return text;
}

// Collects the parts as separate entries and joins them at the end. Unlike the breakout block, the
// main fields are listed whether or not the row has them, so the layout stays the same from row to
// row.
std::string reading(const texts::AppLocalizations& l10n, const json& row, Form form) {
  const auto label = [&](std::string_view key) { return values::columnLabel(l10n, key) + ": "; };
  const auto number = [&](std::string_view key) { return form.number(field(row, key)); };
  const auto tag = [&](std::string_view key) {
    return values::translateIndicatorTag(l10n, field(row, key));
  };
  // Affects only the trend and price entries: the tooltip stacks their parts on separate lines,
  // while the longer text keeps each group on one line.
  const std::string join = form.tile ? "\n" : "  •  ";
  std::vector<std::string> lines;
  const json& timeframe = field(row, "timeframe");
  lines.push_back((timeframe.is_null() ? std::string() : common::textOrJson(timeframe)) + "  " +
                  shortenTimestamp(field(row, "timestamp")));
  lines.push_back(label("trend") + macd::localizeDirection(field(row, "trend"), l10n.language()) +
                  join + label("confidence_score") + number("confidence_score"));
  lines.push_back(label("price") + number("price") + join + label("rsi_value") +
                  number("rsi_value") + join + label("atr") + number("atr"));
  for (const char* key : {"ema_tag", "obv_tag", "rsi_tag", "macd_tag"})
    lines.push_back(label(key) + tag(key));
  lines.push_back(label("kdj_tag") + tag("kdj_tag") + " (K " + number("kdj_k") + ", D " +
                  number("kdj_d") + ", J " + number("kdj_j") + ")");
  lines.push_back(label("bbi_tag") + tag("bbi_tag") + " (" + number("bbi_value") + ")");
  lines.push_back(label("early_warning_direction") +
                  macd::localizeDirection(field(row, "early_warning_direction"), l10n.language()));
  // Pushed as a single entry although it may span several lines; an empty block is skipped so that
  // it leaves no blank line.
  if (auto block = breakoutBlock(l10n, row, form); !block.empty())
    lines.push_back(std::move(block));
  const json& vwap = field(row, "vwap_above");
  // Only a boolean true gives the tick. A missing value or one of another type shows the same
  // minus as false.
  lines.push_back(label("vwap_above") + (vwap.is_boolean() && vwap.get<bool>() ? "✓" : "−"));
  const json& carried = field(row, "carried_forward");
  // The original observation time is added only for a row marked as carried forward by a boolean
  // true, and only if that time is present.
  if (carried.is_boolean() && carried.get<bool>() && has(row, "observed_at"))
    lines.push_back(label("observed_at") + shortenTimestamp(field(row, "observed_at")));
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

}  // namespace

// Keeps about three significant digits below 1, two decimals from 1 up to 1000, and none from 1000
// on.
std::string compactNumber(const json& value) {
  const double v = common::asDoubleOrZero(value);
  // Zero has to leave here, because log10(0) is minus infinity and cannot be converted to int.
  if (v == 0) return "0";
  const double magnitude = std::abs(v);
  int decimals = 2;
  if (magnitude >= 1000)
    decimals = 0;
  else if (magnitude < 1)
    decimals = std::min(20, 2 - static_cast<int>(std::floor(std::log10(magnitude))));
  return values::fixedTextTiesToEven(v, decimals);
}

std::string shortenTimestamp(const json& value) {
  if (value.is_null()) return {};
  return common::shortenLabel(common::textOrJson(value));
}

std::string breakoutStatusLabel(const texts::AppLocalizations& l10n, const json& row) {
  const std::string status = upper(field(row, "breakout_status"));
  if (status == "WATCH") return std::string(l10n.text(insights_texts::kWatch));
  if (status == "CONFIRMED") return std::string(l10n.text(insights_texts::kConfirmed));
  if (status == "FAILED") return std::string(l10n.text(insights_texts::kFailed));
  // Only this status depends on direction. Any direction other than SHORT, including a missing
  // one, reads as the bullish breakout.
  if (status == "BREAKOUT")
    return std::string(l10n.text(upper(field(row, "breakout_direction")) == "SHORT"
                                     ? insights_texts::kBreakdown
                                     : insights_texts::kBreakout));
  // The empty result is the signal on which breakoutBlock drops its text, so a new status needs a
  // case above before its details can appear.
  return {};
}

std::string breakoutDetailText(const texts::AppLocalizations& l10n, const json& row) {
  return breakoutBlock(l10n, row, {false});
}
std::string tileBreakoutDetailText(const texts::AppLocalizations& l10n, const json& row) {
  return breakoutBlock(l10n, row, {true});
}
std::string observationText(const texts::AppLocalizations& l10n, const json& row) {
  return reading(l10n, row, {false});
}
std::string tileTooltipText(const texts::AppLocalizations& l10n, const json& row) {
  return reading(l10n, row, {true});
}

common::Argb signedValueColor(const common::ColorSet& colors, double value) {
  if (value > 0) return common::upColor(colors, kGreen, kRed);
  if (value < 0) return common::downColor(colors, kGreen, kRed);
  // Reached by zero and also by NaN, since both comparisons above are false for it.
  return common::resolveTokenColour(colors, common::ChartColor::Neutral, 0xFF9E9E9E);
}

common::Argb breakoutStatusColor(const common::ColorSet& colors, const json& row) {
  const std::string status = upper(field(row, "breakout_status"));
  if (status == "WATCH")
    return common::resolveTokenColour(colors, common::ChartColor::Caution, 0xFFFFC107);
  if (status == "FAILED")
    return common::resolveTokenColour(colors, common::ChartColor::Warning, 0xFFFF9800);
  // Confirmed and plain breakouts are coloured by direction. An unknown or missing status also
  // ends here and still gets a colour, although breakoutStatusLabel returns no text for it.
  return upper(field(row, "breakout_direction")) == "SHORT"
             ? common::downColor(colors, kGreen, kRed)
             : common::upColor(colors, kGreen, kRed);
}

// Takes the trend value itself, not the row, and knows only BULLISH and BEARISH. A direction word
// such as SHORT, or null, gives the neutral colour.
common::Argb signalTrendColor(const common::ColorSet& colors, const json& trend) {
  const std::string word = upper(trend);
  if (word == "BULLISH") return common::upColor(colors, kGreen, kRed);
  if (word == "BEARISH") return common::downColor(colors, kGreen, kRed);
  return common::resolveTokenColour(colors, common::ChartColor::Neutral, 0xFF9E9E9E);
}

}  // namespace scanner
