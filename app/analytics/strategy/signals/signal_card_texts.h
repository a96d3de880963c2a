#pragma once
// What one strategy signal's card says, in the member's language: its confirmation steps, the
// evidence behind it, its facts and hints, and the lines of the card around it.

#include <array>
#include <optional>
#include <string>

#include "analytics/strategy/signals/strategy_signals.h"
#include "common/texts/app_localizations.h"

namespace strategy {

struct PipelineStep {
  std::string label;
  bool done = false;
};
// Early Signal, Scanner, MACD, HTF, Confirmed; MEGA counts its middle three done.
std::array<PipelineStep, 5> confirmationPipeline(const texts::AppLocalizations& l10n,
                                                 const StrategySignal& signal,
                                                 StrategySignalCategory category);

struct EvidenceChip {
  std::string label;
  bool confirmed = false;
  std::string detail;  // "-" when there is none
};
// HTF, RSI, EMA, MACD and KDJ / BBI.
std::array<EvidenceChip, 5> confluenceEvidence(const texts::AppLocalizations& l10n,
                                               const StrategySignal& signal,
                                               StrategySignalCategory category);
std::string rsiEvidenceText(const texts::AppLocalizations& l10n, const StrategySignal& signal);
std::string macdEvidenceText(const StrategySignal& signal);

// None when the signal is not stretched.
std::optional<std::string> stretchedHint(const texts::AppLocalizations& l10n,
                                         const StrategySignal& signal);
// "-" without timeframes.
std::string timeframesFact(const StrategySignal& signal);
// None without a confidence score; "-" for one that reads as no number.
std::optional<std::string> confidenceFact(const texts::AppLocalizations& l10n,
                                          const StrategySignal& signal);
std::string strengthHint(const texts::AppLocalizations& l10n, int strength);
// The direction chip: Bullish, Bearish or Neutral.
std::string directionLabel(const texts::AppLocalizations& l10n, const StrategySignal& signal);
std::string categoryLabel(const texts::AppLocalizations& l10n, StrategySignalCategory category);

std::string megaBannerText(const texts::AppLocalizations& l10n, std::size_t count);
std::string sortLabel(const texts::AppLocalizations& l10n, StrategySignalSort sort);
// The closed strength box and the summary's part: "Minimum strength" for 0, else "≥ 70".
std::string minimumStrengthText(const texts::AppLocalizations& l10n, int minimum);
// Symbol · sort · minimum strength, the symbol the effective one.
std::string filterSummaryLine(const texts::AppLocalizations& l10n,
                              const StrategySignalSettings& settings,
                              const std::string& effectiveSymbol);

}  // namespace strategy
