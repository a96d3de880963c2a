/*
 * Turns the server's words for readings, sources and sort orders into display words and colour
 * roles, and builds from them the plan of one coin's card. sourceCoinCardPlan is where the helpers
 * meet: it words the consensus first, then makes one cell per source with the same label and tone
 * functions. The functions keep no state, and each lookup has a fallback, so an unknown word still
 * gives something to show.
 */
#include "analytics/confirmation/source_agreement/source_agreement_words.h"

#include "analytics/confirmation/source_agreement/source_agreement_texts.h"
#include "common/texts/placeholder_format.h"

namespace confirmation {
namespace {

namespace st = source_texts;

// Copies the form into a string of its own, for plan fields and joined text that outlive the call.
std::string text(const texts::TextRow& row, texts::Language language) {
  return std::string(row.form(language));
}

}  // namespace

common::Argb sourceToneColour(SourceTone tone, const common::ColorSet& colours) {
  constexpr common::Argb kGreen = 0xFF4CAF50;
  constexpr common::Argb kRed = 0xFFFF5252;
  switch (tone) {
    case SourceTone::Up:
      // Rising and falling get the same green and red pair; the helper and the colour set decide
      // which of them is used.
      return common::upColor(colours, kGreen, kRed);
    case SourceTone::Down:
      return common::downColor(colours, kGreen, kRed);
    case SourceTone::Warning:
      return common::resolveTokenColour(colours, common::ChartColor::Warning, 0xFFFFAB40);
    case SourceTone::Muted:
      return 0xFF90A4AE;
    case SourceTone::Outline:
      break;
  }
  return 0xFF9E9E9E;
}

std::string_view sourceReadingLabel(std::string_view reading, texts::Language language) {
  if (reading == "LONG") return st::kLong.form(language);
  if (reading == "SHORT") return st::kShort.form(language);
  if (reading == "NEUTRAL") return st::kNeutral.form(language);
  // SPLIT would land here too, which is why sourceCoinCardPlan handles a split before it calls
  // this.
  return st::kNoData.form(language);
}

SourceTone sourceReadingTone(std::string_view reading) {
  if (reading == "LONG") return SourceTone::Up;
  if (reading == "SHORT") return SourceTone::Down;
  if (reading == "NEUTRAL") return SourceTone::Muted;
  // Falls back just as the label does, so an unknown word gets the no data words and the no data
  // tone together.
  return SourceTone::Outline;
}

std::string sourceLabel(std::string_view source, texts::Language language) {
  if (source == "trend_states") return text(st::kTrendStates, language);
  if (source == "scanner_signals") return text(st::kScannerSignals, language);
  if (source == "macd_states") return text(st::kMacdStates, language);
  if (source == "reversal_states") return text(st::kReversalStates, language);
  return std::string(source);
}

std::string_view sourceSortLabel(std::string_view sort, texts::Language language) {
  if (sort == "agreement") return st::kSortAgreement.form(language);
  if (sort == "symbol") return st::kSortSymbol.form(language);
  return st::kSortConflicts.form(language);
}

std::string sourceFilterSummary(std::string_view symbol, std::string_view sort, int windowHours,
                                texts::Language language) {
  // ALL, agreement and 24 give "All · Best agreement · 24h" in English; the "h" is the same in
  // each language.
  const std::string coin = symbol == "ALL" ? text(st::kAll, language) : std::string(symbol);
  return coin + " · " + std::string(sourceSortLabel(sort, language)) + " · " +
         std::to_string(windowHours) + "h";
}

SourceCoinCardPlan sourceCoinCardPlan(const SourceAgreementRow& row,
                                      const std::vector<std::string>& sources,
                                      texts::Language language) {
  SourceCoinCardPlan plan;
  plan.symbol = row.symbol;
  plan.tappable = !row.symbol.empty();
  // A split has no side to agree with, so it shows the two counts and gets neither an agree line
  // nor an against note.
  const bool split = row.consensus == "SPLIT";
  if (split) {
    plan.consensusLabel = text(st::kSplit, language);
    plan.consensusTone = SourceTone::Warning;
    const texts::TextParam params[] = {{"long", row.longReadings}, {"short", row.shortReadings}};
    plan.agreementLine = texts::fillPlaceholders(st::kSplitLine.form(language), params);
  } else {
    plan.consensusLabel = std::string(sourceReadingLabel(row.consensus, language));
    plan.consensusTone = sourceReadingTone(row.consensus);
    // The count is the number of sources asked for, not of those with a reading: with four
    // sources, two agreeing and two without data, the line reads "2 of 4 agree".
    const texts::TextParam params[] = {{"agree", row.agree},
                                       {"count", static_cast<std::int64_t>(sources.size())}};
    plan.agreementLine = texts::fillPlaceholders(st::kAgreeLine.form(language), params);
    if (row.disagree > 0) {
      const texts::TextParam against[] = {{"against", row.disagree}};
      plan.againstNote = texts::fillPlaceholders(st::kAgainstNote.form(language), against);
    }
  }
  for (const auto& source : sources) {
    SourceCellPlan cell;
    cell.source = source;
    cell.label = sourceLabel(source, language);
    // The reading is looked up by source name, so the cells follow the order of `sources` whatever
    // order the row keeps.
    cell.reading = row.readingOf(source);
    cell.readingLabel = std::string(sourceReadingLabel(cell.reading, language));
    cell.tooltip = cell.label + ": " + cell.readingLabel;
    cell.tone = sourceReadingTone(cell.reading);
    cell.against = standsAgainstConsensus(cell.reading, row.consensus);
    // An exact match on the no data word: an unknown reading shares its label and tone but still
    // gets the stronger fill of 0.12.
    cell.fillOpacity = cell.reading == kNoData ? 0.05 : 0.12;
    plan.cells.push_back(std::move(cell));
  }
  return plan;
}

}  // namespace confirmation
