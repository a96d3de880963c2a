/*
 * Builds legend entries as plain values, either the full list for the profiles or one dot for each
 * of three directions. Small helpers each fill one kind of entry, and the two public functions
 * append the results in display order. Labels come from the text rows, while the symbols and
 * colours of events come from the lookups in the profile colour code. Each kind of entry has its
 * own key prefix, which keeps keys distinct within a list.
 */
#include "analytics/macd/legend/legend_entries.h"

#include "analytics/macd/direction/direction_colours.h"
#include "analytics/macd/direction/macd_direction_analysis.h"
#include "analytics/macd/legend/legend_texts.h"
#include "common/json_fields.h"

namespace macd {
namespace {

using common::Argb;
using common::ChartColor;
using ::texts::Language;

constexpr Argb kTradeRed = 0xFFEF5350;
constexpr Argb kAccelerationSlate = 0xFF607D8B;

LegendEntry dot(Argb colour, std::string label, std::string key) {
  LegendEntry entry;
  entry.kind = LegendEntryKind::Dot;
  entry.colour = colour;
  entry.label = std::move(label);
  entry.key = std::move(key);
  return entry;
}

// Starts from a dot and then overwrites the kind, so colour, label and key are filled in one
// place. The tooltip is a copy of the finished label.
LegendEntry marker(Argb colour, std::string_view label, bool square, std::string_view name) {
  LegendEntry entry = dot(colour, std::string(label), "macd-marker-legend:" + std::string(name));
  entry.kind = LegendEntryKind::Marker;
  entry.square = square;
  entry.tooltip = entry.label;
  return entry;
}

std::string eventLabel(std::string_view code, Language language) {
  if (code == "CONFIRM_LONG") return std::string(texts::kConfirmLong.form(language));
  if (code == "CONFIRM_SHORT") return std::string(texts::kConfirmShort.form(language));
  // One legend entry covers both exits, so two texts are joined; in English this gives "Exit Long
  // / Exit Short".
  if (code == "EXIT_LONG")
    return std::string(texts::kExitLong.form(language)) + " / " +
           std::string(texts::kExitShort.form(language));
  if (code == "PULLBACK") return std::string(texts::kPullback.form(language));
  if (code == "EARLY_WATCH") return std::string(texts::kEarlyWatch.form(language));
  if (code == "BULLISH_DIVERGENCE") return std::string(texts::kBullishDivergence.form(language));
  // BEARISH_DIVERGENCE is not tested but arrives here as the last code left. A code added to
  // kLegendEventCodes therefore needs its own branch above, or it would be shown with this label.
  return std::string(texts::kBearishDivergence.form(language));
}

LegendEntry event(std::string_view code, Language language, const common::ColorSet& colours) {
  LegendEntry entry;
  entry.kind = LegendEntryKind::Event;
  entry.code = code;
  entry.label = eventLabel(code, language);
  entry.colour = eventColor(code, colours);
  entry.symbol = eventSymbol(code);
  // Reads entry.code, so the code has to be assigned before this line.
  entry.key = "macd-event-legend:" + entry.code;
  entry.tooltip = entry.label;
  return entry;
}

LegendEntry trades(Language language, const common::ColorSet& colours) {
  LegendEntry entry;
  entry.kind = LegendEntryKind::Trades;
  entry.label = texts::kTrades.form(language);
  entry.tooltip = std::string(texts::kTradesTooltip.form(language));
  entry.key = "macd-trade-legend";
  // The position gives a swatch its meaning, in the same order as the words of the label: profit,
  // loss, open. Profit and loss also pass an up and a down colour made from one green and red
  // pair; open passes none.
  entry.swatches = {
      common::resolveTokenColour(colours, ChartColor::TradeProfit,
                                 common::upColor(colours, kDirectionGreen, kTradeRed)),
      common::resolveTokenColour(colours, ChartColor::TradeLoss,
                                 common::downColor(colours, kDirectionGreen, kTradeRed)),
      common::resolveTokenColour(colours, ChartColor::TradeOpen)};
  return entry;
}

}  // namespace

std::vector<LegendEntry> macdLegendEntries(std::span<const std::string> profiles,
                                           const ProfileColorMap& profileColours, Language language,
                                           bool showTrades, const common::ColorSet& colours) {
  std::vector<LegendEntry> entries;
  // Room for the profiles, four markers, the events and the trades entry: two profiles reserve 2 +
  // 4 + 7 + 1 = 14 places, one of them unused when trades are off.
  entries.reserve(profiles.size() + 4 + kLegendEventCodes.size() + 1);
  // A name the map does not hold, such as a blank one, still gets a grey dot rather than being
  // skipped. The key uses the position because a repeated name would otherwise produce the same
  // key twice.
  for (std::size_t i = 0; i < profiles.size(); ++i)
    entries.push_back(dot(profileColours.colourOf(profiles[i]).value_or(kUnmappedProfileGrey),
                          common::controlFreeText(profiles[i]),
                          "macd-profile-legend:" + std::to_string(i)));
  entries.push_back(marker(directionBiasColor(common::MacdDirectionBias::Bullish, colours),
                           texts::kBullishCrossover.form(language), false, "bullish-crossover"));
  entries.push_back(marker(directionBiasColor(common::MacdDirectionBias::Bearish, colours),
                           texts::kBearishCrossover.form(language), false, "bearish-crossover"));
  // The one square among the four markers; the chart paints a changed bar as a square in the
  // Caution colour too.
  entries.push_back(marker(common::resolveTokenColour(colours, ChartColor::Caution, kCautionAmber),
                           texts::kDirectionChanged.form(language), true, "direction-changed"));
  entries.push_back(
      marker(common::resolveTokenColour(colours, ChartColor::Neutral, kAccelerationSlate),
             texts::kMomentumAcceleration.form(language), false, "momentum-acceleration"));
  for (auto code : kLegendEventCodes) entries.push_back(event(code, language, colours));
  if (showTrades) entries.push_back(trades(language, colours));
  return entries;
}

std::vector<LegendEntry> biasLegendEntries(Language language, const common::ColorSet& colours) {
  std::vector<LegendEntry> entries;
  // The order here is the order of the dots. The English word goes only into the key, while the
  // visible label is taken in the asked language.
  for (auto [bias, name] : {std::pair{common::MacdDirectionBias::Bullish, "bullish"},
                            std::pair{common::MacdDirectionBias::Neutral, "neutral"},
                            std::pair{common::MacdDirectionBias::Bearish, "bearish"}})
    entries.push_back(dot(directionBiasColor(bias, colours),
                          std::string(directionBiasLabel(bias, language)),
                          "macd-bias-legend:" + std::string(name)));
  return entries;
}

}  // namespace macd
