#pragma once
// Market Pulse's summary: per side, one row per symbol whose every configured MACD profile
// points that way on some timeframes, kept only on its dominant side and ranked by scanner
// agreement. Built from the whole answer (the card's coin and alignment filter do not narrow
// it) as plain values: texts in the member's language, colours as tones.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "analytics/confirmation/pulse/pulse_readings.h"
#include "common/texts/language.h"

namespace confirmation {

// One symbol on one side.
struct PulseSymbolSummary {
  std::string symbol;
  std::vector<std::string> timeframes;         // distinct, in timeframe order
  std::vector<std::string> scannerTimeframes;  // distinct, in answer order
  int strengtheningCount = 0;
  int opposingCount = 0;
  double topAlignmentScore = 0;
  bool operator==(const PulseSymbolSummary&) const = default;
};

struct PulseMetric {
  std::string label;
  std::string value;
  PulseTone tone = PulseTone::Muted;
  bool operator==(const PulseMetric&) const = default;
};

// A row as the shared summary panel shows it.
struct PulseSummaryRow {
  std::string title;                 // the symbol as the answer gives it
  std::string coin;                  // coinOfSymbol of it: what a tap selects
  std::vector<PulseMetric> metrics;  // scanner agrees, strengthening, opposing
  PulseMetric timeframes;            // "Timeframes": 1h ✓ · 4h, in the theme's text colour
  std::string chartTimeframe;        // the first scanner-agreeing timeframe, else the first
  bool operator==(const PulseSummaryRow&) const = default;
};

// summaryTopLimit of the answer's `summary_top_limit`: a number above 0 gives its integer part,
// anything else 10.
std::size_t pulseSummaryTopLimit(const nlohmann::json* answer);

// a before b by the ranking rules (scanner timeframes, timeframes, strengthening, top score,
// then symbol by code units).
bool comparePulseSummaries(const PulseSymbolSummary& a, const PulseSymbolSummary& b);

// The ranked records of one side, at most the answer's top limit.
std::vector<PulseSymbolSummary> pulseSymbolSummaries(const nlohmann::json* answer, PulseSide side);
std::vector<PulseSymbolSummary> pulseSymbolSummaries(const PulseHeatmapIndex& index,
                                                     PulseSide side);
// The rows of one side, in order; from the index the heat map of the same build made (the
// answer's form reads its rows first).
std::vector<PulseSummaryRow> buildPulseSummaryRows(const nlohmann::json* answer, PulseSide side,
                                                   texts::Language language);
std::vector<PulseSummaryRow> buildPulseSummaryRows(const PulseHeatmapIndex& index, PulseSide side,
                                                   texts::Language language);
PulseSummaryRow pulseSummaryRow(const PulseSymbolSummary& summary, PulseSide side,
                                texts::Language language);

}  // namespace confirmation
