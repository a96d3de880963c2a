/*
 * Turns the last applied answer and the query state into the page that gets drawn.
 * prepareForecastPage picks usable records, brings them to a common form, filters them through
 * forecastRecordMatches, groups them by symbol and works out the paging. Records are passed around
 * as pointers into the payload or into the page's own copies, so the page holds on to both. The
 * query is only read here, so applyForecastAnswer has to have set its payload and horizons
 * beforehand.
 */
#include "analytics/forecast/forecast_records.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "common/json_fields.h"

namespace forecast {
namespace {

const nlohmann::json& member(const nlohmann::json& object, std::string_view key) {
  return common::memberOrNull(object, key);
}

bool isText(const nlohmann::json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

// Keeps non-finite numbers out of the comparisons below, where a NaN would make them meaningless.
std::optional<double> finite(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// A filter written as ".6": its value, none when it is no number.
std::optional<double> thresholdOf(const std::string& text) {
  double value = 0;
  // ".6" is read as "0.6". The entire text must be consumed, so ".6x" gives none.
  std::string padded = text.starts_with('.') ? "0" + text : text;
  const auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), value);
  if (error != std::errc{} || end != padded.data() + padded.size()) return std::nullopt;
  return value;
}

// Symbols and their horizons keep the order of first appearance. If a symbol has the same horizon
// twice, the later record takes the earlier one's place.
SymbolRecords groupBySymbol(const std::vector<const nlohmann::json*>& records) {
  SymbolRecords groups;
  // Maps a symbol to its position instead of a pointer, because `groups` may move its elements as
  // it grows.
  std::unordered_map<std::string, std::size_t> index;
  for (const auto* record : records) {
    const std::string symbol = common::textOrJson(member(*record, "symbol"));
    const auto horizon = common::asIntOrZero(member(*record, "horizon_minutes"));
    auto [where, added] = index.try_emplace(symbol, groups.size());
    if (added) groups.emplace_back(symbol, HorizonRecords{});
    auto& horizons = groups[where->second].second;
    const auto same = std::find_if(horizons.begin(), horizons.end(),
                                   [&](const auto& entry) { return entry.first == horizon; });
    if (same != horizons.end())
      same->second = record;
    else
      horizons.emplace_back(horizon, record);
  }
  return groups;
}

// The pointer refers into the given groups and is null for an unknown symbol; matchingOf and allOf
// pass it on, so it is valid no longer than the page.
const HorizonRecords* find(const SymbolRecords& groups, const std::string& symbol) {
  for (const auto& [name, horizons] : groups)
    if (name == symbol) return &horizons;
  return nullptr;
}

}  // namespace

const HorizonRecords* ForecastPage::matchingOf(const std::string& symbol) const {
  return find(matchingBySymbol, symbol);
}
const HorizonRecords* ForecastPage::allOf(const std::string& symbol) const {
  return find(allBySymbol, symbol);
}

// The highest probability counts whatever the direction: UP 0.5, DOWN 0.5, SIDEWAYS 0 is MIXED and
// still meets ".5". A threshold that can't be read matches no record.
bool forecastProbabilityMatches(const ForecastQuery& query, const nlohmann::json& record) {
  if (query.minimumProbability.empty()) return true;
  // A non-empty direction also guarantees that `probabilities` is an object with usable numbers,
  // which the loop below builds on.
  if (leadingForecastDirection(record).empty()) return false;
  const auto threshold = thresholdOf(query.minimumProbability);
  if (!threshold) return false;
  std::optional<double> top;
  for (const auto& [code, value] : member(record, "probabilities").items())
    if (const auto number = finite(value)) top = std::max(top.value_or(*number), *number);
  return top && *top >= *threshold;
}

bool forecastValidationMatches(const ForecastQuery& query, const nlohmann::json& record) {
  if (query.validationMetric.empty()) return true;
  const auto& validation = member(record, "validation");
  if (!isText(member(record, "status"), "SHADOW") || !validation.is_object()) return false;
  // Both numbers must be present and a tie doesn't count: 0.20 against a baseline of 0.22 passes,
  // 0.22 against 0.22 does not.
  const auto below = [&](std::string_view value, std::string_view baseline) {
    const auto a = finite(member(validation, value));
    const auto b = finite(member(validation, baseline));
    return a && b && *a < *b;
  };
  const auto coverage = finite(member(validation, "interval_coverage"));
  const auto& metric = query.validationMetric;
  if (metric == "brier") return below("brier", "baseline_brier");
  if (metric == "mae") return below("return_mae_pct", "no_change_mae_pct");
  // Exactly 0.8 is high. A record without a finite coverage falls in neither group.
  if (metric == "coverage_high") return coverage && *coverage >= 0.8;
  if (metric == "coverage_low") return coverage && *coverage < 0.8;
  return false;
}

// Applies only when the book is the sole trade filter, since the baseline supplies just book keys
// here and could not answer for direction, timeframe or rates.
bool forecastBookOnlyMatches(const ForecastQuery& query, const nlohmann::json& record) {
  if (query.book.empty() || !query.tradeDirection.empty() || !query.tradeTimeframe.empty() ||
      !query.rateAvailability.empty())
    return false;
  const auto keys = shadowBaselineBookKeys(record);
  return std::find(keys.begin(), keys.end(), query.book) != keys.end();
}

// The filters common to the views come first, as they can reject a record cheaply, then those of
// the open view. Filters of the other views are ignored even when they are set.
bool forecastRecordMatches(const ForecastQuery& query, const nlohmann::json& record) {
  const auto open = static_cast<int>(query.view);
  if (!query.symbol.empty() && !isText(member(record, "symbol"), query.symbol)) return false;
  if (!query.horizon.empty()) {
    const auto horizon = recordHorizon(record);
    // Compared as text, so the filter has to be in plain decimal form such as "60".
    if (!horizon || std::to_string(*horizon) != query.horizon) return false;
  }
  if (query.fullView && !query.quality[open].empty()) {
    const auto& quality = member(record, "model_quality");
    // A record without a quality text can still be found, under INSUFFICIENT_EVIDENCE.
    const std::string code =
        quality.is_string() ? quality.get<std::string>() : std::string("INSUFFICIENT_EVIDENCE");
    if (code != query.quality[open]) return false;
  }
  // "ready" asks for SHADOW records; any other non-empty value asks for the rest, which includes
  // the pending stubs made by applyForecastContract.
  if (!query.readiness[open].empty() &&
      isText(member(record, "status"), "SHADOW") != (query.readiness[open] == "ready"))
    return false;
  switch (query.view) {
    case ForecastView::Forecast:
      if (!query.direction.empty() && leadingForecastDirection(record) != query.direction)
        return false;
      return forecastProbabilityMatches(query, record);
    case ForecastView::TradeRisk: {
      const bool anyTradeFilter = !query.book.empty() || !query.tradeDirection.empty() ||
                                  !query.tradeTimeframe.empty() || !query.rateAvailability.empty();
      // With no trade filter set, a record passes even if it has no trade risks at all. Otherwise
      // one matching entry is enough, or a baseline book when there is none.
      if (anyTradeFilter && filteredTradeRisks(query, record).empty())
        return forecastBookOnlyMatches(query, record);
      return true;
    }
    case ForecastView::Validation:
      return forecastValidationMatches(query, record);
  }
  return false;
}

ForecastPage prepareForecastPage(const ForecastQuery& query) {
  ForecastPage page;
  static const nlohmann::json kNone;
  // Sharing the payload keeps it alive for as long as the page, whose record pointers lead into
  // it.
  page.payload = query.payload;
  const nlohmann::json& body = page.payload ? *page.payload : kNone;
  const auto& data = member(body, "data");
  if (data.is_array()) {
    page.records.reserve(data.size());
    for (const auto& entry : data) {
      if (!entry.is_object()) continue;
      const auto horizon = recordHorizon(entry);
      if (!horizon ||
          std::find(query.horizons.begin(), query.horizons.end(), *horizon) == query.horizons.end())
        continue;
      // Evidence runs to megabytes: a record is copied only when one of the steps changes it.
      const auto& sent = member(entry, "horizon_minutes");
      // A horizon sent as text, as a real such as 60.0 or not at all is not normal, because
      // groupBySymbol needs the integer form.
      const bool normal = sent.is_number_integer() && sent.get<std::int64_t>() == *horizon;
      const bool outdated = isText(member(entry, "status"), "SHADOW") &&
                            !isText(member(entry, "forecast_contract"), kForecastContract);
      if (normal && !outdated) {
        page.records.push_back(&entry);
      } else if (outdated) {
        // The stub already carries an integer horizon, so normalizing it too is unnecessary.
        // `owned` must not relocate its elements while growing, since their addresses are kept.
        page.records.push_back(&page.owned.emplace_back(applyForecastContract(entry)));
      } else {
        page.records.push_back(&page.owned.emplace_back(normalizeForecastRecord(entry)));
      }
    }
  }
  std::vector<const nlohmann::json*> all = page.records;
  for (const auto* record : page.records)
    if (forecastRecordMatches(query, *record)) page.matching.push_back(record);
  // Groups the records before filtering, so allOf also finds horizons that matchingOf leaves out.
  page.allBySymbol = groupBySymbol(all);
  page.matchingBySymbol = groupBySymbol(page.matching);
  for (const auto& [symbol, horizons] : page.matchingBySymbol) page.symbols.push_back(symbol);
  std::sort(page.symbols.begin(), page.symbols.end());

  const auto& pagination = member(body, "pagination");
  page.serverPaged = pagination.is_object() && !pagination.empty();
  if (page.serverPaged)
    page.total = std::max(0, countValue(member(pagination, "total_symbols")).value_or(0));
  else
    page.total = static_cast<std::int64_t>(page.symbols.size());
  // At least 1, so the division below can't be by zero.
  const std::int64_t size = std::max(1, query.pageSize);
  // Rounds up: 21 symbols at 10 per page give (21 + 9) / 10 = 3 pages, and no symbols give 0.
  page.pageCount = (page.total + size - 1) / size;
  // Asking for page 5 of 3 shows page 3, and an empty result still has page 1. The query keeps its
  // own page number.
  page.page =
      std::clamp<std::int64_t>(query.openPage(), 1, std::max<std::int64_t>(1, page.pageCount));
  if (page.serverPaged) {
    // The server has already cut the page, so slicing again would lose symbols.
    page.pageSymbols = page.symbols;
  } else {
    // Page 3 at 10 per page starts at index 20; with 21 symbols it holds just that one.
    const auto first = static_cast<std::size_t>((page.page - 1) * size);
    for (std::size_t i = first;
         i < page.symbols.size() && i < first + static_cast<std::size_t>(size); ++i)
      page.pageSymbols.push_back(page.symbols[i]);
  }
  return page;
}

// Positions count from 1: with 21 symbols at 10 per page, page 2 gives {11, 20} and page 3 gives
// {21, 21}. Only the end is limited to the total, so `page` should already be clamped as in
// prepareForecastPage.
std::pair<std::int64_t, std::int64_t> forecastPageRange(std::int64_t total, std::int64_t page,
                                                        int pageSize) {
  if (total <= 0) return {0, 0};
  const std::int64_t first = (page - 1) * pageSize + 1;
  const std::int64_t last = std::clamp<std::int64_t>(page * pageSize, 0, total);
  return {first, last};
}

}  // namespace forecast
