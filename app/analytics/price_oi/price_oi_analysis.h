#pragma once
// The Price / OI Insights answer as the card keeps it: every member the card's views read,
// decoded once on a worker from the bounded answer, so no view reads JSON. Missing or mistyped
// members take their defaults; server words stay as sent (the views compare them upper-cased and
// show them as plain text). The series rows and the outcomes stay JSON for the chart and the
// outcome tables, which read them themselves.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"

namespace price_oi {

inline constexpr std::string_view kPriceOiAnalysisPath = "/dashboard/price-oi-analysis";
inline constexpr std::size_t kChoiceLimit = 500;    // symbols, timeframes
inline constexpr std::size_t kRowLimit = 10'000;    // series rows, the newest kept
inline constexpr std::size_t kRankedLimit = 1'000;  // each side of the rankings
inline constexpr std::size_t kTextLimit = 200;      // bytes of any server word
inline constexpr std::size_t kAlignmentLimit = 50;  // timeframes compared

// The newest classified reading.
struct PriceOiReading {
  std::string marketAction;
  std::string regime;
  std::string compositeBias;
  double compositeScore = 0;
  bool cvdConfirmed = false;
  std::string cvdDirection;
  double priceChangePct = 0;
  std::string priceDirection;
  double oiChangePct = 0;
  std::string oiDirection;
  std::optional<double> oiValueChangePct;  // none: absent or null
  double fundingRatePct = 0;
  std::string fundingRisk;
  bool operator==(const PriceOiReading&) const = default;
};

struct OiAnomaly {
  std::string level;
  std::optional<double> multiple;
  std::optional<double> zScore;
  std::int64_t sampleCount = 0;
};
struct SignalPersistence {
  std::string quality;  // "NOISY" exactly, or stable
  std::string marketAction;
  std::int64_t candles = 0;
  std::int64_t recentChanges = 0;
};
struct AlignedTimeframe {
  std::string timeframe;
  std::string bias;
};
struct TimeframeAlignment {
  std::string bias;
  std::string status;
  std::int64_t alignedCount = 0;
  std::int64_t total = 0;
  std::vector<AlignedTimeframe> timeframes;
};
struct MacdConfluence {
  std::string status;
  std::int64_t matchingProfiles = 0;
  std::int64_t confirmationRequired = 0;
  std::optional<std::string> presetName;
  std::int64_t opposingProfiles = 0;
};
struct ScannerConfluence {
  std::string status;
  std::string bias;
  std::optional<std::string> presetName;
  std::optional<double> confidenceScore;
  std::string technicalStatus;
  std::string technicalDirection;
  std::string kdjTag;
  std::string bbiTag;
};
struct ConfidenceBreakdown {
  double priceOiAction = 0;
  double cvdConfirmation = 0;
  double fundingCrowding = 0;
  double total = 0;
};
struct PriceOiInsights {
  OiAnomaly anomaly;
  SignalPersistence persistence;
  TimeframeAlignment alignment;
  MacdConfluence macd;
  ScannerConfluence scanner;
  ConfidenceBreakdown breakdown;
};

struct RankedCoin {
  std::optional<std::string> symbol;  // none: no tap, no chart button
  std::string marketAction;           // "NEUTRAL" when missing
  double priceChangePct = 0;
  double oiChangePct = 0;
  double compositeScore = 0;
};

struct HistoricalRepair {
  std::optional<bool> showNotice;  // none: not a truth value
  std::string status;
  std::int64_t unexaminedCandles = 0;
  std::int64_t pendingGapCandles = 0;
  std::int64_t expiredGapCandles = 0;
  std::int64_t windowExpiredGapCandles = 0;
  std::string windowFirstGapTime;
  std::string windowLastGapTime;
};
struct CollectionHealth {
  std::optional<std::string> status;  // none: absent
  std::optional<std::string> lastSynchronized;
  HistoricalRepair repair;
};

struct PriceOiAnalysis {
  std::string symbol;            // the coin answered; empty when missing
  std::string timeframe = "5m";  // the timeframe answered
  bool hasMoreHistory = false;   // only the truth value true
  std::optional<std::string> lastUpdated;
  std::vector<std::string> symbols;
  std::vector<std::string> timeframes;
  std::vector<nlohmann::json> rows;  // objects only, oldest first
  std::optional<PriceOiReading> latest;
  PriceOiInsights insights;
  nlohmann::json outcomes = nlohmann::json::object();
  std::vector<RankedCoin> bullish;
  std::vector<RankedCoin> bearish;
  CollectionHealth health;
};

// window_hours, then symbol, timeframe, before_time_ms and timezone where given, in that order;
// only a 200 with an object counts, decoded off the main loop.
core::ApiRequest priceOiAnalysisRequest(int windowHours, const std::string& symbol,
                                        const std::string& timeframe, const std::string& timeZone,
                                        std::optional<std::int64_t> beforeTimeMs = std::nullopt);

// The answer read leniently and cut to the limits above; never throws.
PriceOiAnalysis readPriceOiAnalysis(nlohmann::json answer);
// Server words are cut to kTextLimit bytes on a character boundary.
std::string boundedWord(const nlohmann::json& value);

}  // namespace price_oi
