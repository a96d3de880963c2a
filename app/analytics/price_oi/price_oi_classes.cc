/*
 * Turns the class words of the Price / OI service into text rows and colours, and its readings
 * into strings and tile sizes. Each class lookup first passes its word through upper and then
 * compares it with a fixed list, so case and outer blanks do not matter. The functions are
 * stateless: a colour depends on the ColorSet passed in, and a name is returned as a row whose
 * language is chosen later. A word added to a name function needs the same word in the matching
 * colour function, or its label appears in the fallback colour.
 */
#include "analytics/price_oi/price_oi_classes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "analytics/price_oi/price_oi_card_settings.h"
#include "analytics/price_oi/price_oi_card_texts.h"
#include "chart/model/change_format.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace price_oi {
namespace {

using common::ChartColor;
namespace t = texts;

// Trims before upper-casing, so " new_longs " compares equal to "NEW_LONGS". The result is a new
// string and does not depend on the lifetime of the view.
std::string upper(std::string_view word) { return common::asciiUpper(common::trimAscii(word)); }

std::string fixed(double value, int decimals) {
  char buffer[64];
  // The buffer size bounds the write, so a number of more than 63 characters is cut rather than
  // written past the end.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string signedFixed(double value, int decimals) {
  // A negative number brings its own minus from fixed, so just the plus is added here: 1.25 with
  // two decimals gives "+1.25%".
  return (value >= 0 ? "+" : "") + fixed(value, decimals) + "%";
}

std::string fill(::texts::Language language, const ::texts::TextRow& row,
                 std::initializer_list<::texts::TextParam> params) {
  // Passes the list on as pointer and length without copying it. Its array lives until the
  // caller's full expression ends, which covers this call.
  return ::texts::fillPlaceholders(row.form(language), {params.begin(), params.size()});
}

}  // namespace

// Returns a reference to a shared row, so the caller picks the language with form. The four words
// are the ones priceOiActionColor tests.
const ::texts::TextRow& priceOiActionName(std::string_view action) {
  const auto word = upper(action);
  if (word == "NEW_LONGS") return t::kNewLongs;
  if (word == "NEW_SHORTS") return t::kNewShorts;
  if (word == "SHORT_COVERING") return t::kShortCovering;
  if (word == "LONG_LIQUIDATION") return t::kLongLiquidation;
  return t::kNeutral;
}

// Long openings and long liquidations also hand over the up or down colour of the set, while the
// two short classes name a token alone.
common::Argb priceOiActionColor(const common::ColorSet& set, std::string_view action) {
  const auto word = upper(action);
  if (word == "NEW_LONGS")
    return common::resolveTokenColour(set, ChartColor::OiNewLongs,
                                      common::upColor(set, kGreen, kRed));
  if (word == "NEW_SHORTS") return common::resolveTokenColour(set, ChartColor::OiNewShorts);
  if (word == "SHORT_COVERING") return common::resolveTokenColour(set, ChartColor::OiShortCovering);
  if (word == "LONG_LIQUIDATION")
    return common::resolveTokenColour(set, ChartColor::OiLongLiquidation,
                                      common::downColor(set, kGreen, kRed));
  // The fixed grey and not neutralTokenColor, which the other colour functions here end in, so the
  // colour set has no influence on an action outside the four.
  return kNeutralGrey;
}

const ::texts::TextRow& regimeName(std::string_view regime) {
  const auto word = upper(regime);
  if (word == "HEALTHY_BULLISH_TREND") return t::kHealthyBullish;
  if (word == "LIQUIDATION_REBOUND_WATCH") return t::kReboundWatch;
  if (word == "BEARISH_CONTINUATION") return t::kBearishContinuation;
  if (word == "SHORT_SQUEEZE_WATCH") return t::kSqueezeWatch;
  return t::kNeutral;
}

// The common last step of the bias, direction, crowding, anomaly and confluence colours; a change
// here shifts all five.
common::Argb neutralTokenColor(const common::ColorSet& set) {
  return common::resolveTokenColour(set, ChartColor::Neutral, kNeutralGrey);
}

common::Argb priceOiBiasColor(const common::ColorSet& set, std::string_view bias) {
  const auto word = upper(bias);
  if (word == "BULLISH") return common::upColor(set, kGreen, kRed);
  if (word == "BEARISH") return common::downColor(set, kGreen, kRed);
  if (word == "MIXED") return common::resolveTokenColour(set, ChartColor::Warning, kWarningOrange);
  return neutralTokenColor(set);
}

common::Argb priceOiDirectionColor(const common::ColorSet& set, std::string_view direction) {
  const auto word = upper(direction);
  if (word == "UP") return common::upColor(set, kGreen, kRed);
  if (word == "DOWN") return common::downColor(set, kGreen, kRed);
  return neutralTokenColor(set);
}

// Here an unknown or empty word reads as normal, not as neutral, while fundingCrowdingColor gives
// it the neutral colour.
const ::texts::TextRow& fundingCrowdingName(std::string_view risk) {
  const auto word = upper(risk);
  if (word == "CROWDED_LONG") return t::kCrowdedLong;
  if (word == "CROWDED_SHORT") return t::kCrowdedShort;
  return t::kNormal;
}

common::Argb fundingCrowdingColor(const common::ColorSet& set, std::string_view risk) {
  const auto word = upper(risk);
  if (word == "CROWDED_LONG")
    return common::resolveTokenColour(set, ChartColor::Warning, kWarningOrange);
  if (word == "CROWDED_SHORT")
    return common::resolveTokenColour(set, ChartColor::Special, 0xFF9C27B0);
  return neutralTokenColor(set);
}

// NORMAL is tested explicitly because the fallback means something else: an empty or unknown level
// reads as insufficient history and is not passed off as normal.
const ::texts::TextRow& oiAnomalyLevelLabel(std::string_view level) {
  const auto word = upper(level);
  if (word == "EXTREME") return t::kExtreme;
  if (word == "HIGH") return t::kHigh;
  if (word == "ELEVATED") return t::kElevated;
  if (word == "NORMAL") return t::kNormal;
  return t::kInsufficientHistory;
}

// The up and down colours stand for calm and alarm here, not for a price direction: NORMAL takes
// the up colour and EXTREME the down colour.
common::Argb oiAnomalyLevelColor(const common::ColorSet& set, std::string_view level) {
  const auto word = upper(level);
  if (word == "EXTREME") return common::downColor(set, kGreen, kRed);
  if (word == "HIGH") return common::resolveTokenColour(set, ChartColor::Warning, 0xFFFF5722);
  if (word == "ELEVATED") return common::resolveTokenColour(set, ChartColor::Caution, 0xFFFFC107);
  if (word == "NORMAL") return common::upColor(set, kGreen, kRed);
  return neutralTokenColor(set);
}

// An unknown status reads as no data, so it stays distinct from MIXED and PARTIAL, which are real
// results.
const ::texts::TextRow& alignmentStatusLabel(std::string_view status) {
  const auto word = upper(status);
  if (word == "ALIGNED") return t::kAligned;
  if (word == "MIXED") return t::kMixed;
  if (word == "PARTIAL") return t::kPartial;
  return t::kNoData;
}

const ::texts::TextRow& confluenceStatusLabel(std::string_view status) {
  const auto word = upper(status);
  if (word == "CONFIRMED") return t::kConfirmed;
  if (word == "ALIGNED") return t::kAligned;
  if (word == "CONFLICT") return t::kConflict;
  if (word == "WATCH") return t::kWatchOnly;
  return t::kNeutral;
}

// CONFIRMED and ALIGNED share one colour although confluenceStatusLabel names them apart.
common::Argb confluenceStatusColor(const common::ColorSet& set, std::string_view status) {
  const auto word = upper(status);
  if (word == "CONFIRMED" || word == "ALIGNED") return common::upColor(set, kGreen, kRed);
  if (word == "CONFLICT") return common::downColor(set, kGreen, kRed);
  if (word == "WATCH") return common::resolveTokenColour(set, ChartColor::Warning, kWarningOrange);
  return neutralTokenColor(set);
}

std::string formatSignedScore(double score) {
  // A NaN or infinite score is shown as "+0".
  if (!std::isfinite(score)) score = 0;
  // The sign is written separately, so abs has to drop the number's own minus or -3.2 would read
  // "--3". Rounding first sends halves away from zero: 2.5 becomes "+3", where printf alone would
  // round the tie to the even 2.
  return std::string(score >= 0 ? "+" : "-") + fixed(std::abs(std::round(score)), 0);
}

std::string formatPercentChange(double percent) { return chart::formatPercentChangeArrow(percent); }

// Four decimals, because two would show 0.0125 as 0.01. A non-finite rate becomes "+0.0000%".
std::string formatFundingRate(double percent) {
  return signedFixed(std::isfinite(percent) ? percent : 0, 4);
}

std::string formatLiveChange(double percent) {
  return signedFixed(std::isfinite(percent) ? percent : 0, 2);
}

std::optional<double> liveChangePercent(double last, double open) {
  // A zero open would divide by zero, and a non-finite price would spread into the result.
  // Otherwise an open of 100 and a last of 102 give 2.
  if (open == 0 || !std::isfinite(open) || !std::isfinite(last)) return std::nullopt;
  return (last - open) / open * 100;
}

std::string oiAnomalyDetail(::texts::Language language, const OiAnomaly& anomaly) {
  // Both figures are needed for the detail text; with one of them missing the sample count is
  // shown instead.
  if (anomaly.multiple && anomaly.zScore)
    return fill(language, t::kAnomalyDetail,
                {{"multiple", fixed(*anomaly.multiple, 2)}, {"z", fixed(*anomaly.zScore, 2)}});
  return fill(language, t::kSamples, {{"count", anomaly.sampleCount}});
}

bool showRecoveryNotice(const HistoricalRepair& repair) {
  // An explicit flag wins over the status, so a false hides the strip even while the status is
  // CATCHING_UP.
  if (repair.showNotice) return *repair.showNotice;
  const auto status = upper(repair.status);
  return status == "CATCHING_UP" || status == "INCOMPLETE";
}

// Without the service's flag the text is one status line with three counts. With the flag it is
// built from up to two lines, each added when its counts call for it, and it is empty when neither
// does.
std::string recoveryNoticeText(::texts::Language language, const HistoricalRepair& repair) {
  if (!repair.showNotice)
    return fill(language, t::kRecoveryStatus,
                {{"unexamined", repair.unexaminedCandles},
                 {"pending", repair.pendingGapCandles},
                 {"expired", repair.expiredGapCandles}});
  std::vector<std::string> lines;
  // Up to two unexamined candles are not worth a line on their own: 2 with nothing pending adds
  // none, 3 does.
  if (repair.unexaminedCandles > 2 || repair.pendingGapCandles > 0)
    lines.push_back(
        fill(language, t::kRecoveryProgress,
             {{"unexamined", repair.unexaminedCandles}, {"pending", repair.pendingGapCandles}}));
  // This count belongs to the window and is a different field from expiredGapCandles, which the
  // status line above uses.
  if (repair.windowExpiredGapCandles > 0)
    lines.push_back(fill(language, t::kRecoveryExpired,
                         {{"count", repair.windowExpiredGapCandles},
                          {"first", common::shortenLabel(repair.windowFirstGapTime)},
                          {"last", common::shortenLabel(repair.windowLastGapTime)}}));
  std::string text;
  // The break goes in front of every line but the first, so the text neither starts nor ends with
  // one.
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// The limits are exclusive: 519 gives two columns, 520 three and 760 five.
int factTileColumns(double width) {
  if (width < 520) return 2;
  if (width < 760) return 3;
  return 5;
}

double factTileWidth(double width) {
  const int columns = factTileColumns(width);
  // Takes out the 8 px gaps between the tiles before dividing: 800 px has five columns and four
  // gaps, so (800 - 32) / 5 = 153.6.
  return (width - 8.0 * (columns - 1)) / columns;
}

double insightTileWidth(double width, bool lastTile) {
  if (lastTile || width < 720) return width;
  // Leaves a 12 px gap between the pair: 720 px gives two tiles of 354.
  return (width - 12) / 2;
}

bool viewChoiceIconsOnly(double width) { return width < 520; }

double priceOiBodyHeight(std::optional<double> available, bool narrow) {
  // Takes 58 px off the host's height. With no height given this is -58, so the minimum below
  // decides.
  const double height = available.value_or(0) - 58;
  // A narrow body accepts any height from 360 up, but below that it jumps to 570 and not to 360: a
  // host of 450 gives 392, a host of 400 gives 570.
  if (narrow && height >= 360) return height;
  return std::max(height, narrow ? 570.0 : 500.0);
}

std::string filterSummaryLine(std::string_view view, const std::string& symbol,
                              const std::string& timeframe, int windowHours) {
  // The symbol and the hours are ignored in this view. Elsewhere the line reads like "BTCUSDT · 1h
  // · 24h".
  if (view == kSummaryView) return timeframe;
  return symbol + " · " + timeframe + " · " + std::to_string(windowHours) + "h";
}

}  // namespace price_oi
