#pragma once
// What one drawing of the forecast card shows, computed afresh from the applied answer and the
// filters: the usable records, those that pass the filters of the open view, both grouped by
// coin and horizon, and the coins of the page. Pure; the state is only read.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/forecast_payload.h"

namespace forecast {

// Horizon minutes to record, horizons in the order first met.
using HorizonRecords = std::vector<std::pair<std::int64_t, const nlohmann::json*>>;
// Symbol to its records, symbols in the order first met.
using SymbolRecords = std::vector<std::pair<std::string, HorizonRecords>>;

// Move-only: the groups point into the payload and `owned`.
struct ForecastPage {
  ForecastPage() = default;
  ForecastPage(ForecastPage&&) = default;
  ForecastPage& operator=(ForecastPage&&) = default;
  ForecastPage(const ForecastPage&) = delete;
  ForecastPage& operator=(const ForecastPage&) = delete;

  // Normalised, contract applied, answer order: into the payload, or into `owned` for the
  // records that had to change (a horizon sent as text or missing, an outdated contract).
  std::vector<const nlohmann::json*> records;
  std::vector<const nlohmann::json*> matching;  // into records
  SymbolRecords allBySymbol;
  SymbolRecords matchingBySymbol;
  std::vector<std::string> symbols;  // of matchingBySymbol, sorted
  bool serverPaged = false;
  std::int64_t total = 0;
  std::int64_t pageCount = 0;
  std::int64_t page = 1;
  std::vector<std::string> pageSymbols;

  std::shared_ptr<const nlohmann::json> payload;  // kept alive for `records`
  std::deque<nlohmann::json> owned;

  const HorizonRecords* matchingOf(const std::string& symbol) const;
  const HorizonRecords* allOf(const std::string& symbol) const;
};

bool forecastProbabilityMatches(const ForecastQuery& query, const nlohmann::json& record);
bool forecastValidationMatches(const ForecastQuery& query, const nlohmann::json& record);
bool forecastBookOnlyMatches(const ForecastQuery& query, const nlohmann::json& record);
bool forecastRecordMatches(const ForecastQuery& query, const nlohmann::json& record);

ForecastPage prepareForecastPage(const ForecastQuery& query);

// First and last row of the range text ("11–20 of 37").
std::pair<std::int64_t, std::int64_t> forecastPageRange(std::int64_t total, std::int64_t page,
                                                        int pageSize);

}  // namespace forecast
