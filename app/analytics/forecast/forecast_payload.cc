/*
 * Turns the card's query state into a request path and folds the JSON that comes back into the
 * same state. forecastRequestPath takes its parameters from forecastQueryFilters;
 * applyForecastAnswer then stores the answer, takes over its page and checks the chosen filters
 * against it. The other functions read single records. They share recordHorizon, so the horizon
 * options, the filter checks and the normalized copies agree on where a record belongs. A member
 * of an unexpected type is mostly skipped or replaced by a default.
 */
#include "analytics/forecast/forecast_payload.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "analytics/forecast/forecast_answer_rows.h"
#include "cards/server_requests.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace forecast {
namespace {

// Held in 64 bits so that wider values can be compared with it before they are narrowed to int.
constexpr std::int64_t kMaxCount = std::numeric_limits<std::int32_t>::max();

// A function static, so the reference that jsonChildMap hands out stays valid after the call.
const nlohmann::json& emptyObject() {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  return kEmpty;
}

const nlohmann::json& member(const nlohmann::json& object, std::string_view key) {
  return common::memberOrNull(object, key);
}

bool isText(const nlohmann::json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The texts of a list, or none when it is no list.
std::optional<std::vector<std::string>> textList(const nlohmann::json& value) {
  // None and an empty list mean different things to applyForecastAnswer: with none there is no
  // list to check a filter against, while an empty list offers nothing and so clears the filter.
  if (!value.is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& entry : value)
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
  return texts;
}

bool horizonOffered(const ForecastQuery& query, std::int64_t horizon) {
  return std::find(query.horizons.begin(), query.horizons.end(), horizon) != query.horizons.end();
}

}  // namespace

std::string_view forecastViewRequestValue(ForecastView view) {
  switch (view) {
    case ForecastView::TradeRisk:
      return "trade-risk";
    case ForecastView::Validation:
      return "validation";
    case ForecastView::Forecast:
      break;
  }
  // Reached for Forecast and also for a value outside the enum.
  return "forecast";
}

std::string_view forecastViewGuideSection(ForecastView view) {
  switch (view) {
    case ForecastView::TradeRisk:
      return "tradeRisk";
    case ForecastView::Validation:
      return "validation";
    case ForecastView::Forecast:
      break;
  }
  return "forecast";
}

// Empty values are left out, so "all" is expressed by the parameter's absence. Quality and
// readiness are stored per view and the open view picks the slot; filters that belong to another
// view stay in the state but are not sent.
ForecastFilters forecastQueryFilters(const ForecastQuery& query) {
  ForecastFilters filters;
  const auto add = [&](std::string_view name, const std::string& value) {
    if (!value.empty()) filters.emplace_back(name, value);
  };
  const auto open = static_cast<int>(query.view);
  add("symbol", query.symbol);
  add("horizon", query.horizon);
  if (query.fullView) add("quality", query.quality[open]);
  if (query.view != ForecastView::TradeRisk) add("readiness", query.readiness[open]);
  switch (query.view) {
    case ForecastView::Forecast:
      add("direction", query.direction);
      add("minimum_probability", query.minimumProbability);
      break;
    case ForecastView::TradeRisk:
      add("book", query.book);
      add("trade_direction", query.tradeDirection);
      add("trade_timeframe", query.tradeTimeframe);
      add("risk_availability", query.rateAvailability);
      break;
    case ForecastView::Validation:
      add("validation_metric", query.validationMetric);
      break;
  }
  return filters;
}

// With the full view on trade risk, symbol "X" and the defaults otherwise, the path is
// /dashboard/market-forecast?symbol=X&view=trade-risk&page=1&page_size=10.
std::string forecastRequestPath(const ForecastQuery& query) {
  // A member's summary has only the forecast view, whatever the state says.
  ForecastQuery asked = query;
  // Changing the view on the copy, before anything is added, also settles which filters and which
  // page are sent: readiness and page come from the forecast slots even if the state has
  // Validation open.
  if (!asked.fullView) asked.view = ForecastView::Forecast;
  std::string path(asked.fullView ? kListPath : kSummaryPath);
  char separator = '?';
  const auto add = [&](std::string_view name, std::string_view value) {
    path += separator;
    path += name;
    path += '=';
    path += cards::queryValue(value);
    separator = '&';
  };
  for (const auto& [name, value] : forecastQueryFilters(asked)) add(name, value);
  if (asked.fullView) add("view", forecastViewRequestValue(asked.view));
  add("page", std::to_string(asked.openPage()));
  add("page_size", std::to_string(asked.pageSize));
  return path;
}

// Because a missing or mistyped child becomes an empty object, calls can be nested down a path
// without checks in between. The reference may point into `object`, which must outlive it.
const nlohmann::json& jsonChildMap(const nlohmann::json& object, std::string_view key) {
  const auto& value = member(object, key);
  return value.is_object() ? value : emptyObject();
}

// The number 10 and the real 10.0 both give 10; 10.5, the text "10" and 2147483648 give none.
// Negative numbers pass, so callers that need a positive count check that themselves.
std::optional<int> countValue(const nlohmann::json& value) {
  std::int64_t whole = 0;
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto unsignedValue = value.get<std::uint64_t>();
      // Compared while still unsigned: a value above the signed 64-bit range could turn negative
      // in the cast and slip past the upper limit.
      if (unsignedValue > static_cast<std::uint64_t>(kMaxCount)) return std::nullopt;
      whole = static_cast<std::int64_t>(unsignedValue);
    } else {
      whole = value.get<std::int64_t>();
    }
  } else if (value.is_number_float()) {
    const double real = value.get<double>();
    if (!std::isfinite(real) || std::trunc(real) != real) return std::nullopt;
    // The range is checked before the cast, since converting a real that does not fit the integer
    // type is undefined behaviour.
    if (real < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        real > static_cast<double>(kMaxCount))
      return std::nullopt;
    whole = static_cast<std::int64_t>(real);
  } else {
    return std::nullopt;
  }
  if (whole < std::numeric_limits<std::int32_t>::min() || whole > kMaxCount) return std::nullopt;
  return static_cast<int>(whole);
}

// Text may have blanks around it and one leading plus: " +60 " gives 60, while "60m", "1.5" and
// "0" give none.
std::optional<std::int64_t> parseHorizonMinutes(const nlohmann::json& value) {
  std::optional<std::int64_t> minutes;
  if (value.is_number()) {
    if (const auto count = countValue(value)) minutes = *count;
  } else if (value.is_string()) {
    const std::string text(common::trimAscii(value.get_ref<const std::string&>()));
    std::int64_t parsed = 0;
    const char* first = text.data();
    // from_chars does not accept a plus sign, so it is stepped over first.
    if (!text.empty() && *first == '+') ++first;
    // from_chars stops at the first character it can't use and still reports success, so `end`
    // must also have reached the end of the text.
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), parsed);
    if (!text.empty() && error == std::errc{} && end == text.data() + text.size() &&
        parsed <= kMaxCount)
      minutes = parsed;
  }
  if (!minutes || *minutes < 1) return std::nullopt;
  return minutes;
}

// Null and unreadable are kept apart: null takes the default of 60, but a value such as "abc" or 0
// gives none, which lets callers skip the record instead of filing it under 60.
std::optional<std::int64_t> recordHorizon(const nlohmann::json& record) {
  const auto& value = member(record, "horizon_minutes");
  if (value.is_null()) return kDefaultHorizonMinutes;
  return parseHorizonMinutes(value);
}

// Three sources are tried in turn: the answer's own list, the horizons of its records, then fixed
// defaults. A list without a single readable entry counts as absent. For example [240, "60", 60,
// "x"] gives {60, 240}, sorted and without the duplicate. The result is never empty.
std::vector<std::int64_t> forecastHorizonsOf(const nlohmann::json& answer) {
  const auto sorted = [](std::vector<std::int64_t> list) {
    std::sort(list.begin(), list.end());
    // unique only joins neighbouring duplicates, so it depends on the sort before it.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
  };
  std::vector<std::int64_t> found;
  const auto& horizons = member(answer, "horizons");
  if (horizons.is_array()) {
    for (const auto& entry : horizons)
      if (const auto minutes = parseHorizonMinutes(entry)) found.push_back(*minutes);
    if (!found.empty()) return sorted(std::move(found));
  }
  const auto& data = member(answer, "data");
  if (data.is_array()) {
    for (const auto& record : data)
      if (record.is_object())
        if (const auto minutes = recordHorizon(record)) found.push_back(*minutes);
    if (!found.empty()) return sorted(std::move(found));
  }
  return {30, 60, 240};
}

// Afterwards horizon_minutes is a plain integer whatever was sent: the text "240" becomes 240, and
// an absent or unreadable value becomes 60. Something that is no object yields an object holding
// just that default.
nlohmann::json normalizeForecastRecord(const nlohmann::json& record) {
  nlohmann::json copy = record.is_object() ? record : nlohmann::json::object();
  if (const auto minutes = recordHorizon(copy))
    copy["horizon_minutes"] = *minutes;
  else
    copy["horizon_minutes"] = kDefaultHorizonMinutes;
  return copy;
}

// A SHADOW record under another contract is replaced by a stub with symbol, horizon and a pending
// status. Its probabilities and trade risks are dropped, and as the status is no longer SHADOW,
// leadingForecastDirection gives it no direction. Other records pass through unchanged.
nlohmann::json applyForecastContract(nlohmann::json record) {
  if (!isText(member(record, "status"), "SHADOW") ||
      isText(member(record, "forecast_contract"), kForecastContract))
    return record;
  nlohmann::json pending = nlohmann::json::object();
  pending["symbol"] = member(record, "symbol");
  pending["horizon_minutes"] = recordHorizon(record).value_or(kDefaultHorizonMinutes);
  pending["status"] = "V2_MODEL_PENDING";
  return pending;
}

// A book counts when it has trades or is the available live book. With books a (0 trades), b (3)
// and c (0) and live key a, the result is {a, b}. A live key that is absent from `books` is not
// added.
std::vector<std::string> shadowBaselineBookKeys(const nlohmann::json& record) {
  const auto& baseline = jsonChildMap(record, "shadow_baseline");
  const auto& live = jsonChildMap(baseline, "live_book");
  std::optional<std::string> liveKey;
  if (member(live, "available") == true && member(live, "book_key").is_string())
    liveKey = member(live, "book_key").get<std::string>();
  std::vector<std::string> keys;
  const auto& books = jsonChildMap(baseline, "books");
  for (const auto& [key, entry] : books.items()) {
    const auto trades = member(jsonChildMap(jsonChildMap(entry, "groups"), "all"), "trades");
    const bool traded =
        trades.is_number() && std::isfinite(trades.get<double>()) && trades.get<double>() > 0;
    if ((liveKey && key == *liveKey) || traded) keys.push_back(key);
  }
  return keys;
}

// Sets reloadNeeded but doesn't reset it, so that is up to the caller. A null answer is folded
// like an empty object: facets and page stay as they were and the horizons return to their
// defaults.
void applyForecastAnswer(ForecastQuery& query, std::shared_ptr<const nlohmann::json> answer) {
  static const nlohmann::json kNoAnswer = nlohmann::json::object();
  query.payload = std::move(answer);
  query.answerRows = ForecastAnswerRows::ofAnswer(query.payload);
  const nlohmann::json& body = query.payload ? *query.payload : kNoAnswer;
  const auto& facets = member(body, "facets");
  // An answer without facets leaves the earlier ones in place, and the checks below then run
  // against those.
  if (facets.is_object()) query.facets = facets;
  const auto& pagination = member(body, "pagination");
  const bool paged = pagination.is_object();
  if (paged)
    if (const auto page = countValue(member(pagination, "page")); page && *page >= 1)
      query.openPage() = *page;
  // Without pagination in the answer, the records at hand can be filtered again locally, so
  // clearing a filter asks for a reload only when the server does the paging.
  const auto clear = [&](std::string& filter) {
    filter.clear();
    if (paged) query.reloadNeeded = true;
  };
  if (query.linkedSymbolPending) {
    // The flag is lowered even if there is no symbol list to check against, so a linked symbol is
    // tested against one answer at most.
    query.linkedSymbolPending = false;
    if (const auto symbols = textList(member(query.facets, "symbols")))
      if (!contains(*symbols, query.symbol)) clear(query.symbol);
  }
  // Must come before the checks below, because horizonOffered reads this list for both the horizon
  // filter and the record scan.
  query.horizons = forecastHorizonsOf(body);
  if (!query.horizon.empty()) {
    std::int64_t minutes = 0;
    const auto& text = query.horizon;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    const bool parsed = error == std::errc{} && end == text.data() + text.size();
    // The whole text must be a number on offer: with {30, 60} available, both "240" and "60m" are
    // cleared.
    if (!parsed || !horizonOffered(query, minutes)) clear(query.horizon);
  }
  if (query.fullView && (!query.book.empty() || !query.tradeTimeframe.empty())) {
    std::vector<std::string> bookKeys;
    std::vector<std::string> timeframes;
    const auto& data = member(body, "data");
    if (data.is_array()) {
      for (const auto& record : data) {
        if (!record.is_object()) continue;
        const auto minutes = recordHorizon(record);
        // Records outside the offered horizons are left out by prepareForecastPage as well, so
        // their books and timeframes must not keep a filter alive.
        if (!minutes || !horizonOffered(query, *minutes)) continue;
        const auto& risks = member(record, "trade_risks");
        if (risks.is_array()) {
          for (const auto& risk : risks) {
            if (member(risk, "book_key").is_string())
              bookKeys.push_back(member(risk, "book_key").get<std::string>());
            if (member(risk, "timeframe").is_string())
              timeframes.push_back(member(risk, "timeframe").get<std::string>());
          }
        }
        for (auto& key : shadowBaselineBookKeys(record)) bookKeys.push_back(std::move(key));
      }
    }
    if (!query.book.empty()) {
      const auto& books = member(query.facets, "books");
      std::vector<std::string> offered;
      // A facet list takes precedence over the keys collected from the records, even when it is
      // empty, in which case the book is cleared.
      if (books.is_array()) {
        for (const auto& entry : books)
          if (member(entry, "book_key").is_string())
            offered.push_back(member(entry, "book_key").get<std::string>());
      } else {
        offered = std::move(bookKeys);
      }
      if (!contains(offered, query.book)) clear(query.book);
    }
    if (!query.tradeTimeframe.empty()) {
      const auto facetFrames = textList(member(query.facets, "timeframes"));
      if (!contains(facetFrames ? *facetFrames : timeframes, query.tradeTimeframe))
        clear(query.tradeTimeframe);
    }
  }
  query.errorText.reset();
}

bool hasClearSide(double up, double down) { return std::abs(up - down) > 0.049999999; }

// All three probabilities must be numbers from 0 to 1, otherwise the result is empty. UP 0.40,
// DOWN 0.36, SIDEWAYS 0.24 gives MIXED, as the gap of 0.04 is too small; 0.45, 0.30, 0.25 gives
// UP.
std::string_view leadingForecastDirection(const nlohmann::json& record) {
  if (!isText(member(record, "status"), "SHADOW")) return {};
  const auto& probabilities = member(record, "probabilities");
  if (!probabilities.is_object()) return {};
  static constexpr std::array<std::string_view, 3> kCodes{"UP", "DOWN", "SIDEWAYS"};
  std::array<double, 3> values{};
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    const auto& value = member(probabilities, kCodes[i]);
    if (!value.is_number()) return {};
    values[i] = value.get<double>();
    if (!std::isfinite(values[i]) || values[i] < 0 || values[i] > 1) return {};
  }
  // `top` is a copy of one of the values, so the exact comparison below is sound and finds each
  // tied leader.
  const double top = *std::max_element(values.begin(), values.end());
  int leaders = 0;
  std::size_t leader = 0;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == top) {
      ++leaders;
      leader = i;
    }
  if (leaders != 1) return "MIXED";
  // SIDEWAYS needs no minimum lead; the gap is only measured between UP and DOWN.
  if (leader == 2) return "SIDEWAYS";
  return hasClearSide(values[0], values[1]) ? kCodes[leader] : std::string_view("MIXED");
}

// One missing or non-finite rate makes the whole set unavailable.
bool tradeRiskRatesAvailable(const nlohmann::json& entry) {
  const auto& rates = member(entry, "rates");
  if (!rates.is_object()) return false;
  for (const auto* key : {"stop_first", "target_first", "unresolved"}) {
    const auto& value = member(rates, key);
    if (!value.is_number() || !std::isfinite(value.get<double>())) return false;
  }
  return true;
}

// Filters combine with "and", and an empty one accepts everything. For rates, any text other than
// "available" selects the entries without usable rates.
bool tradeRiskMatchesFilters(const ForecastQuery& query, const nlohmann::json& entry) {
  if (!query.book.empty() && !isText(member(entry, "book_key"), query.book)) return false;
  if (!query.tradeDirection.empty() && !isText(member(entry, "direction"), query.tradeDirection))
    return false;
  if (!query.tradeTimeframe.empty() && !isText(member(entry, "timeframe"), query.tradeTimeframe))
    return false;
  if (!query.rateAvailability.empty() &&
      tradeRiskRatesAvailable(entry) != (query.rateAvailability == "available"))
    return false;
  return true;
}

// The pointers refer into `record`, so it must outlive the result and stay unmodified. Without
// trade filters every object entry is kept.
std::vector<const nlohmann::json*> filteredTradeRisks(const ForecastQuery& query,
                                                      const nlohmann::json& record) {
  std::vector<const nlohmann::json*> kept;
  const auto& risks = member(record, "trade_risks");
  if (!risks.is_array()) return kept;
  for (const auto& entry : risks)
    if (entry.is_object() && tradeRiskMatchesFilters(query, entry)) kept.push_back(&entry);
  return kept;
}

}  // namespace forecast
