#pragma once
// The evidence panels of the forecast block that administrators read to judge how far a
// forecast can be trusted, as plain values: the trade-risk analogue rates of the open MACD
// shadow trades, the shadow baseline of the paper books against the live book, the reliability
// grade, the closed higher-timeframe context and the historical research report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/coin_forecast_plan.h"

namespace forecast {

// One answer builds at most this much of a page.
inline constexpr std::size_t kMaxTradeRiskBooks = 20;
inline constexpr std::size_t kMaxTradesPerBook = 50;
inline constexpr std::size_t kMaxBaselineBooks = 20;
inline constexpr std::size_t kMaxResearchBooks = 20;
inline constexpr std::size_t kMaxFoldFailureLines = 12;
inline constexpr std::size_t kMaxReasonLines = 12;

// Trade risk.
std::string tradeRiskKey(const nlohmann::json& entry);
// A strict order of trade ids: numbers first by value, then texts (any other value by its JSON
// text) by code units.
int compareTradeIds(const nlohmann::json& a, const nlohmann::json& b);
std::vector<ForecastBlockItem> buildTradeRiskSections(const CoinForecastInputs& inputs,
                                                      const std::vector<std::int64_t>& horizons);

// Shadow baseline.
std::string intervalDeltaText(const nlohmann::json& value);
Argb intervalDeltaColour(const nlohmann::json& value, const ForecastTheme& theme);
Argb meanRColour(const nlohmann::json& value, const ForecastTheme& theme);
// The live key first, the others by code units.
bool shadowBaselineBookOrder(const std::string& a, const std::string& b,
                             const std::string* liveKey);
std::vector<ForecastBlockItem> buildShadowBaselineSections(
    const CoinForecastInputs& inputs, const std::vector<std::int64_t>& horizons);

// Reliability.
std::string reliabilityReasonLabel(const nlohmann::json& code, ::texts::Language language,
                                   const nlohmann::json& record);
std::string reliabilityReasonsText(const nlohmann::json& record, ::texts::Language language);
std::vector<ForecastBlockItem> buildReliabilityPanel(const CoinForecastInputs& inputs,
                                                     const std::vector<std::int64_t>& horizons);

// Closed higher-timeframe context.
std::string_view collectionStatusLabel(const nlohmann::json& code, ::texts::Language language);
std::vector<ForecastBlockItem> buildHigherTimeframeContextPanel(const CoinForecastInputs& inputs);

// Historical research.
std::string_view researchStatusLabel(const nlohmann::json& code, ::texts::Language language);
std::string_view coverageStatusLabel(const nlohmann::json& code, ::texts::Language language);
std::string foldTargetsText(const nlohmann::json& horizon);
std::vector<ForecastBlockItem> buildHistoricalResearchSection(
    const CoinForecastInputs& inputs, const std::vector<std::int64_t>& horizons);

}  // namespace forecast
