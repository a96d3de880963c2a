/*
 * Builds the strings on and around a signal card from an already parsed StrategySignal and the
 * localized text rows. The functions keep no state and change nothing; small helpers look up a
 * row, format a number or put "-" in place of an empty text. Optional fields decide which wording
 * is used, and an empty std::optional result tells the caller to leave the line out. MEGA signals
 * have several confirmations shown as met whatever their own flags say.
 */
#include "analytics/strategy/signals/signal_card_texts.h"

#include <charconv>
#include <cmath>

#include "analytics/macd/direction_words.h"
#include "analytics/strategy/signals/strategy_signals_texts.h"
#include "common/values/column_labels.h"
#include "common/values/words/status_words.h"

namespace strategy {
namespace {

namespace st = signals_texts;
using Category = StrategySignalCategory;

std::string form(const texts::AppLocalizations& l10n, const texts::TextRow& row) {
  return std::string(l10n.text(row));
}

std::string orDash(std::string text) { return text.empty() ? "-" : text; }

// Fixed decimals in any locale.
std::string fixed(double value, int decimals) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // A value too long for the buffer, such as 1e70, gives "-" instead of a cut-off number.
  return error == std::errc() ? std::string(buffer, end) : std::string("-");
}

}  // namespace

std::array<PipelineStep, 5> confirmationPipeline(const texts::AppLocalizations& l10n,
                                                 const StrategySignal& signal, Category category) {
  // MEGA overrides the three middle steps; the first and the last still follow the signal's own
  // flags.
  const bool mega = category == Category::mega;
  return {{{form(l10n, st::kEarlySignal), signal.earlySignal},
           {form(l10n, st::kScanner), mega || signal.qualityScore.value_or(0) >= 3},
           {"MACD", mega || signal.macdConfirmation},
           {"HTF", mega || signal.htfConfirmation},
           {form(l10n, st::kConfirmed), signal.tradeReady}}};
}

// Needs both the RSI value and the age of the cross; with either missing it falls back to the
// translated tag. No separator is put between the number and the crossing words, so the text rows
// have to bring their own.
std::string rsiEvidenceText(const texts::AppLocalizations& l10n, const StrategySignal& signal) {
  if (signal.rsiValue && signal.rsiCrossCandlesAgo)
    return "RSI " + fixed(*signal.rsiValue, 1) +
           form(l10n, *signal.rsiCrossCandlesAgo == 0 ? st::kCrossedNow : st::kCrossedBefore);
  return values::translateIndicatorTagText(l10n, signal.rsiTag);
}

// Picks the most detailed evidence at hand. 3 matching of 4 required reads "3/4", a missing
// matching count "0/4" and a missing requirement "3/-". Without both comes the number of
// timeframes, such as "5 TF", then the preset's name.
std::string macdEvidenceText(const StrategySignal& signal) {
  if (signal.macdMatching || signal.macdRequired)
    return signal.macdMatching.value_or("0") + "/" + signal.macdRequired.value_or("-");
  if (signal.macdTimeframeCount) return std::to_string(*signal.macdTimeframeCount) + " TF";
  return signal.macdPresetName.value_or("-");
}

std::array<EvidenceChip, 5> confluenceEvidence(const texts::AppLocalizations& l10n,
                                               const StrategySignal& signal, Category category) {
  // MEGA confirms the first four chips, but KDJ / BBI keeps its own flag. The detail texts are not
  // overridden, so a confirmed chip can still show "-".
  const bool mega = category == Category::mega;
  return {{{"HTF", mega || signal.htfConfirmation,
            orDash(macd::localizeDirection(signal.htfDirection, l10n.language(), "-"))},
           {"RSI", mega || signal.rsiConfirmation, orDash(rsiEvidenceText(l10n, signal))},
           {"EMA", mega || signal.emaConfirmation,
            orDash(values::translateIndicatorTagText(l10n, signal.emaTag))},
           {"MACD", mega || signal.macdConfirmation, orDash(macdEvidenceText(signal))},
           {"KDJ / BBI", signal.technicalConfirmation,
            orDash(values::translateStatusText(l10n, signal.technicalStatus))}}};
}

// Three outcomes: none when not stretched, the bare hint when the signal is stretched without
// named timeframes, and the hint with " (1h, 4h)" when they are named.
std::optional<std::string> stretchedHint(const texts::AppLocalizations& l10n,
                                         const StrategySignal& signal) {
  if (!signal.stretchedTimeframes) return std::nullopt;
  auto hint = form(l10n, st::kStretchedHint);
  const auto& listed = *signal.stretchedTimeframes;
  if (listed.empty()) return hint;
  hint += " (";
  for (std::size_t i = 0; i < listed.size(); ++i) hint += (i ? ", " : "") + listed[i];
  return hint + ")";
}

std::string timeframesFact(const StrategySignal& signal) {
  std::string fact;
  for (const auto& timeframe : signal.timeframes) fact += (fact.empty() ? "" : ", ") + timeframe;
  return orDash(std::move(fact));
}

std::optional<std::string> confidenceFact(const texts::AppLocalizations& l10n,
                                          const StrategySignal& signal) {
  // hasConfidence tells a missing score from an unreadable one: the first drops the line, the
  // second shows "-". A score of 87.6 shows as 88.
  if (!signal.hasConfidence) return std::nullopt;
  const auto value = signal.confidence && std::isfinite(*signal.confidence)
                         ? fixed(*signal.confidence, 0)
                         : std::string("-");
  return form(l10n, st::kConfidence) + ": " + value;
}

// The "/100" matches the range 0 to 100 that signal.strength is clamped to when it is read.
std::string strengthHint(const texts::AppLocalizations& l10n, int strength) {
  return form(l10n, st::kSignalStrength) + ": " + std::to_string(strength) + "/100";
}

std::string directionLabel(const texts::AppLocalizations& l10n, const StrategySignal& signal) {
  return macd::localizeDirection(signal.direction, l10n.language(), form(l10n, st::kMixed));
}

std::string categoryLabel(const texts::AppLocalizations& l10n, Category category) {
  switch (category) {
    case Category::mega:
      return form(l10n, st::kMega);
    case Category::superSignal:
      return form(l10n, st::kSuper);
    case Category::upcoming:
      return form(l10n, st::kUpcoming);
  }
  // Reached only by a value outside the enum. With no default case, compilers can warn when a new
  // category is left out of the switch.
  return {};
}

std::string megaBannerText(const texts::AppLocalizations& l10n, std::size_t count) {
  // The name "count" has to match the placeholder in the banner's text row. The cast is needed
  // because braces do not allow the narrowing from size_t.
  const ::texts::TextParam params[] = {{"count", static_cast<std::int64_t>(count)}};
  return ::texts::fillPlaceholders(l10n.text(st::kMegaBanner), params);
}

std::string sortLabel(const texts::AppLocalizations& l10n, StrategySignalSort sort) {
  switch (sort) {
    case StrategySignalSort::strongest:
      return form(l10n, st::kStrongest);
    case StrategySignalSort::newest:
      return form(l10n, st::kNewest);
    case StrategySignalSort::symbol:
      // Reuses the label of the symbol column, so the sort choice and the column read alike.
      return values::columnLabel(l10n, "symbol");
  }
  return {};
}

std::string minimumStrengthText(const texts::AppLocalizations& l10n, int minimum) {
  return minimum == 0 ? form(l10n, st::kMinimumStrength) : "≥ " + std::to_string(minimum);
}

// Expects a symbol already resolved by effectiveSymbolFilter. "BTC" with a minimum of 70 starts
// with "BTC/USDT" and ends with "≥ 70"; "ALL" is swapped for its localized word first, or it would
// read "ALL/USDT".
std::string filterSummaryLine(const texts::AppLocalizations& l10n,
                              const StrategySignalSettings& settings,
                              const std::string& effectiveSymbol) {
  const auto symbol =
      effectiveSymbol == "ALL" ? form(l10n, st::kAll) : signalDisplaySymbol(effectiveSymbol);
  return symbol + " · " + sortLabel(l10n, settings.sort) + " · " +
         minimumStrengthText(l10n, settings.minimumStrength);
}

}  // namespace strategy
