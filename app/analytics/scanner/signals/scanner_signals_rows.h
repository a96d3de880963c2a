#pragma once
// The Scanner Signals card's rows as its views read them: counts read leniently, never below 0
// and never past the 32-bit range, so no bar gets a negative or overflowing length; the row
// order of the five sort keys; the trend words and colours; the symbol texts; the tooltip and
// the bar chart's measures. No GTK here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace scanner {

inline constexpr std::array<std::string_view, 5> kScannerSignalsSortKeys = {
    "ALL", "BULLISH", "BEARISH", "NEUTRAL", "MIXED"};

struct ScannerSignalRow {
  std::string symbol;                // plain text, empty when missing
  std::optional<std::string> trend;  // the server's word as text, none when missing
  double price = 0;
  double confidence = 0;
  std::int64_t bullish = 0, bearish = 0, neutral = 0, samples = 0;
  std::int64_t earlyLong = 0, earlyShort = 0, timeframes = 0;
};

// A count: a number cut to a whole number or a numeric text, 0 for anything else and below 0,
// at most INT32_MAX.
std::int64_t signalCount(const nlohmann::json& value);
// The object items of the answer's "data" (anything but a list: none).
std::vector<ScannerSignalRow> scannerSignalRows(const nlohmann::json* answer);
// The text forms of "available_symbols", empty ones dropped.
std::vector<std::string> availableSignalSymbols(const nlohmann::json* answer);

// The larger of the samples and the three kinds; bullish minus bearish.
std::int64_t rowTotal(const ScannerSignalRow& row);
std::int64_t netCount(const ScannerSignalRow& row);

// Compared larger first.
std::vector<std::int64_t> signalSortKeys(const ScannerSignalRow& row, std::string_view sortKey);
// ALL keeps the answer's order; other keys rank by their keys, then confidence, then order.
std::vector<ScannerSignalRow> sortScannerSignalRows(std::vector<ScannerSignalRow> rows,
                                                    std::string_view sortKey);
// The table's order: under ALL the largest net count first (ties keep their order).
std::vector<ScannerSignalRow> sortScannerSignalRowsForTable(std::vector<ScannerSignalRow> rows,
                                                            std::string_view sortKey);

enum class SignalTrend { bullish, bearish, mixed, neutral };
SignalTrend signalTrendOf(const std::optional<std::string>& trend);
// "All" (or `allLabel`) for ALL, else the trend's word; neutral for anything else.
std::string trendLabel(const std::optional<std::string>& trend, ::texts::Language language,
                       std::optional<std::string_view> allLabel = std::nullopt);

struct SignalTrendColours {
  common::Argb up = 0xFF4CAF50;
  common::Argb down = 0xFFF44336;
  common::Argb neutral = 0xFF9E9E9E;
  common::Argb mixed = 0xFFFFA000;
  common::Argb of(SignalTrend trend) const;
};
SignalTrendColours signalTrendColours(const common::ColorSet& set);

// BTCUSDT → BTC/USDT, ETH → ETH/USDT, SOL/USDT stays; cleaned by displayText first.
std::string displaySymbol(std::string_view symbol);
// "ALL", the available symbols, then the current one; each once.
std::vector<std::string> symbolChoices(const std::vector<std::string>& available,
                                       const std::string& current);
std::string filterSummary(const std::string& symbol, const std::string& sortKey,
                          ::texts::Language language);

// Bullish, bearish and neutral signals over every row, and the rows whose trend is MIXED.
struct SignalTrendTotals {
  std::int64_t bullish = 0, bearish = 0, neutral = 0, mixedRows = 0;
  friend bool operator==(const SignalTrendTotals&, const SignalTrendTotals&) = default;
};
SignalTrendTotals trendTotals(const std::vector<ScannerSignalRow>& rows);
// "Bullish 12", "Bearish 3", "Neutral 4", "Mixed 2" in the language.
std::array<std::string, 4> signalLegendLabels(const SignalTrendTotals& totals,
                                              ::texts::Language language);

// "-" for a price not above 0; else 2, 4, 6 or 8 decimals by size, trailing zeros dropped.
std::string formatSignalPrice(double value);
std::string scannerSignalTooltip(const ScannerSignalRow& row, ::texts::Language language);
std::vector<std::string> signalBarLabels(const ScannerSignalRow& row, std::string_view sortKey);
// Up to the first "/", upper-cased.
std::string shortSymbolLabel(std::string_view symbol);

// The table bar's parts out of the largest total: bullish, bearish, neutral plus the rest,
// then the empty space.
struct StackedCountParts {
  std::int64_t bullish = 0, bearish = 0, neutralAndRest = 0, empty = 0;
  friend bool operator==(const StackedCountParts&, const StackedCountParts&) = default;
};
StackedCountParts stackedCountParts(const ScannerSignalRow& row, std::int64_t largestTotal);
// The greatest row total, at least 1.
std::int64_t largestRowTotal(const std::vector<ScannerSignalRow>& rows);

// The bar chart's vertical axis: 0 to the largest total (at least 1), labelled every interval.
struct SignalChartAxis {
  std::int64_t top = 1;
  std::int64_t interval = 1;
  friend bool operator==(const SignalChartAxis&, const SignalChartAxis&) = default;
};
SignalChartAxis signalChartAxis(const std::vector<ScannerSignalRow>& rows);
// The larger of the available width and 72 per row.
double signalChartPlotWidth(std::size_t rows, double available);
// The height kept for the labels under the bars: taller for every sort but ALL.
double signalChartLabelHeight(std::string_view sortKey, bool narrow);

}  // namespace scanner
