/*
 * Builds the legend entries of a view and resolves the colours they use. intelligenceLegend picks
 * by view: three views get direction swatches, the replay view gets the longer list of
 * replayLegend, and the others get none. Only the replay list looks at the answer, to decide on
 * its last entry. Colours are resolved from the caller's colour set on each call, so entries built
 * earlier keep their old colours after the set changes.
 */
#include "analytics/scanner/rotation/intelligence_legend.h"

#include <algorithm>

#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace scanner {
namespace {

std::string tr(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// The outline flag changes only the kind; label and colour are filled the same way, and the line
// and glyph fields keep their defaults.
LegendEntry swatch(const ::texts::TextRow& label, common::Argb colour, ::texts::Language language,
                   bool outlined = false) {
  LegendEntry entry;
  entry.kind = outlined ? LegendEntry::Kind::OutlinedSwatch : LegendEntry::Kind::Swatch;
  entry.label = tr(label, language);
  entry.colour = colour;
  return entry;
}

// Takes its colours from scannerDirectionColour instead of naming them, so the swatches follow any
// change made there.
std::vector<LegendEntry> directionSwatches(bool neutral, ::texts::Language language,
                                           const common::ColorSet& colours) {
  std::vector<LegendEntry> entries{
      swatch(texts::kBullish, scannerDirectionColour("BULLISH", colours), language),
      swatch(texts::kBearish, scannerDirectionColour("BEARISH", colours), language)};
  if (neutral)
    entries.push_back(
        swatch(texts::kNeutral, scannerDirectionColour("NEUTRAL", colours), language));
  return entries;
}

// False for a null answer, for a member that is not a list and for an empty list. A list of null
// and 3 does not count, while one with a single empty object does.
bool holdsObject(const nlohmann::json* answer, std::string_view key) {
  if (!answer) return false;
  const auto& list = common::memberOrNull(*answer, key);
  return list.is_array() &&
         std::any_of(list.begin(), list.end(), [](const auto& item) { return item.is_object(); });
}

}  // namespace

common::Argb scannerDirectionColour(const nlohmann::json& direction, const common::ColorSet& set) {
  // Upper-casing makes "bullish" and "BULLISH" equal. Any other word, or a value that is not one
  // of the two words, ends in the neutral colour.
  const auto word = common::asciiUpper(common::textOrJson(direction));
  // Both calls pass green first and red second; the function called, not the argument order,
  // separates rising from falling.
  if (word == "BULLISH") return common::upColor(set, kScannerGreen, kScannerRed);
  if (word == "BEARISH") return common::downColor(set, kScannerGreen, kScannerRed);
  return common::resolveTokenColour(set, common::ChartColor::Neutral, kScannerNeutral);
}

common::Argb scannerCautionColour(const common::ColorSet& set) {
  return common::resolveTokenColour(set, common::ChartColor::Caution, kScannerCaution);
}

std::optional<std::vector<LegendEntry>> intelligenceLegend(IntelligenceView view,
                                                           const nlohmann::json* answer,
                                                           ::texts::Language language,
                                                           const common::ColorSet& colours) {
  switch (view) {
    case IntelligenceView::funnel:
      return directionSwatches(false, language, colours);
    case IntelligenceView::rotation: {
      auto entries = directionSwatches(true, language, colours);
      // Outlined, so that the breakout entry differs from the filled direction swatches by shape
      // as well as colour. It follows the three directions as the fourth entry.
      entries.push_back(swatch(texts::kBreakouts, scannerCautionColour(colours), language, true));
      return entries;
    }
    case IntelligenceView::confluence:
      return directionSwatches(true, language, colours);
    case IntelligenceView::replay:
      // The answer may be null here; the legend then simply lacks its trade entry.
      return replayLegend(answer, language, colours);
    case IntelligenceView::leaders:
    case IntelligenceView::outcomes:
    case IntelligenceView::recentBreakouts:
      break;
  }
  return std::nullopt;
}

// True for recentBreakouts although intelligenceLegend returns nothing for it, so a true result
// does not mean there are entries to read. A newly added view also counts as having a legend until
// it is excluded here.
bool hasIntelligenceLegend(IntelligenceView view) {
  return view != IntelligenceView::leaders && view != IntelligenceView::outcomes;
}

std::vector<LegendEntry> replayLegend(const nlohmann::json* answer, ::texts::Language language,
                                      const common::ColorSet& colours) {
  // Support takes the rising colour and resistance the falling one, by the same calls as BULLISH
  // and BEARISH, so replay and the direction swatches agree.
  const auto support = common::upColor(colours, kScannerGreen, kScannerRed);
  const auto resistance = common::downColor(colours, kScannerGreen, kScannerRed);
  const auto line = [&](const ::texts::TextRow& label, common::Argb colour, double thickness) {
    LegendEntry entry;
    entry.kind = LegendEntry::Kind::Line;
    entry.label = tr(label, language);
    entry.colour = colour;
    entry.thickness = thickness;
    return entry;
  };
  // The id becomes part of the entry's key, so each glyph entry needs one of its own.
  const auto glyphs = [&](std::string id, const ::texts::TextRow& label,
                          std::vector<LegendGlyph> list) {
    LegendEntry entry;
    entry.kind = LegendEntry::Kind::Glyphs;
    entry.id = std::move(id);
    entry.label = tr(label, language);
    entry.glyphs = std::move(list);
    return entry;
  };
  const auto dot = [](common::Argb colour, double radius) {
    return LegendGlyph{LegendGlyph::Kind::Dot, colour, radius, {}};
  };
  // The radius stays 0 because it applies to dots; a marker is told apart by its status word.
  const auto marker = [](const char* status, common::Argb colour) {
    return LegendGlyph{LegendGlyph::Kind::StatusMarker, colour, 0, status};
  };
  // The order here is the order of the legend. Early warning, BREAKOUT and CONFIRMED show a glyph
  // for each side, while WATCH and FAILED show one in the support colour.
  std::vector<LegendEntry> entries{
      line(texts::kPrice,
           common::resolveTokenColour(colours, common::ChartColor::PriceLine, kScannerPriceLine),
           3),
      line(texts::kSupport, support, 2),
      line(texts::kResistance, resistance, 2),
      glyphs("early", texts::kEarlyWarning, {dot(support, 3), dot(resistance, 3)}),
      glyphs("WATCH", texts::kBreakoutWatch, {marker("WATCH", support)}),
      glyphs("BREAKOUT", texts::kBreakoutOrBreakdown,
             {marker("BREAKOUT", support), marker("BREAKOUT", resistance)}),
      glyphs("CONFIRMED", texts::kConfirmedBreakout,
             {marker("CONFIRMED", support), marker("CONFIRMED", resistance)}),
      glyphs("FAILED", texts::kFailedBreakout, {marker("FAILED", support)}),
      glyphs("confidence", texts::kConfidence,
             {dot(common::resolveTokenColour(colours, common::ChartColor::ConfidenceLine,
                                             kScannerConfidenceLine),
                  1.5)})};
  // Added last, so the nine fixed entries keep their places whether or not there are trades.
  if (holdsObject(answer, "trade_outcomes"))
    entries.push_back(glyphs("trade", texts::kTradeEntry,
                             {LegendGlyph{LegendGlyph::Kind::TradeEntry, support, 0, {}}}));
  return entries;
}

}  // namespace scanner
