#pragma once
// The server's forecast answer as the card reads it: the query state the loader reads and
// writes, the request's filters and address, how an answer folds into the state (filters it no
// longer offers are cleared, the horizon options rebuilt) and the per-record steps every
// drawing applies. Counts and pages of an answer count only as finite 32-bit integers.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/load_cycle.h"
#include "common/texts/language.h"

namespace forecast {

class ForecastAnswerRows;

enum class ForecastView { Forecast = 0, TradeRisk = 1, Validation = 2 };
inline constexpr int kForecastViewCount = 3;
std::string_view forecastViewRequestValue(ForecastView view);  // "trade-risk"
std::string_view forecastViewGuideSection(ForecastView view);  // "tradeRisk"

inline constexpr std::string_view kForecastContract = "candle-forecast-v2";
inline constexpr std::int64_t kDefaultHorizonMinutes = 60;
inline constexpr int kMaxForecastPage = 1'000'000;
inline constexpr std::string_view kSummaryPath = "/dashboard/market-forecast/summary";
inline constexpr std::string_view kListPath = "/dashboard/market-forecast";

// The card's query state. An empty filter stands for "all".
// loading and errorText: the load's (cards/load_cycle.h).
struct ForecastQuery : cards::CardStatus {
  bool fullView = false;
  ForecastView view = ForecastView::Forecast;
  std::string symbol;
  std::string horizon;  // minutes, decimal text
  std::array<std::string, kForecastViewCount> quality;
  std::array<std::string, kForecastViewCount> readiness;
  std::string direction;           // UP, DOWN, SIDEWAYS, MIXED
  std::string minimumProbability;  // .5, .6, .7
  std::string book;
  std::string tradeDirection;  // LONG, SHORT
  std::string tradeTimeframe;
  std::string rateAvailability;  // available, unavailable
  std::string validationMetric;  // brier, mae, coverage_high, coverage_low
  std::array<int, kForecastViewCount> pages{1, 1, 1};
  int pageSize = 10;
  std::vector<std::int64_t> horizons{30, 60, 240};
  std::shared_ptr<const nlohmann::json> payload;  // the last applied answer; none
  // Its records' rows, decoded when it was applied (forecast_answer_rows.h).
  std::shared_ptr<const ForecastAnswerRows> answerRows;
  nlohmann::json facets = nlohmann::json::object();
  bool linkedSymbolPending = false;
  bool reloadNeeded = false;  // an answer cleared a filter of a server-paged query

  int& openPage() { return pages[static_cast<int>(view)]; }
  int openPage() const { return pages[static_cast<int>(view)]; }
};

// The filter parameters in the order the server reads them.
using ForecastFilters = std::vector<std::pair<std::string, std::string>>;
ForecastFilters forecastQueryFilters(const ForecastQuery& query);
// Path and query of the request the state asks for: the summary for members, the list with
// the open view for the full view. Every value is percent-encoded.
std::string forecastRequestPath(const ForecastQuery& query);

// The value of `key` when it is an object, else an empty one.
const nlohmann::json& jsonChildMap(const nlohmann::json& object, std::string_view key);
// A whole number within 1 … 2^31 − 1 from an integer, an integral real or a decimal text.
std::optional<std::int64_t> parseHorizonMinutes(const nlohmann::json& value);
// A record's horizon, 60 when it has none; none when it does not parse.
std::optional<std::int64_t> recordHorizon(const nlohmann::json& record);
std::vector<std::int64_t> forecastHorizonsOf(const nlohmann::json& answer);
// An integer that fits 32 bits (an integral real too); none for anything else.
std::optional<int> countValue(const nlohmann::json& value);

nlohmann::json normalizeForecastRecord(const nlohmann::json& record);
nlohmann::json applyForecastContract(nlohmann::json record);
std::vector<std::string> shadowBaselineBookKeys(const nlohmann::json& record);

// Folds an answer into the state; sets reloadNeeded when a cleared filter needs the server.
void applyForecastAnswer(ForecastQuery& query, std::shared_ptr<const nlohmann::json> answer);

// "UP", "DOWN", "SIDEWAYS", "MIXED", or empty when the record has no usable forecast.
std::string_view leadingForecastDirection(const nlohmann::json& record);
bool hasClearSide(double up, double down);
bool tradeRiskRatesAvailable(const nlohmann::json& entry);
bool tradeRiskMatchesFilters(const ForecastQuery& query, const nlohmann::json& entry);
std::vector<const nlohmann::json*> filteredTradeRisks(const ForecastQuery& query,
                                                      const nlohmann::json& record);

}  // namespace forecast
