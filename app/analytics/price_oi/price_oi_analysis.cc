/*
 * Builds the request for the price and open-interest analysis and reads its answer into typed
 * values. readPriceOiAnalysis is the entry: it takes the answer apart section by section and hands
 * the parts to small readers, which share the helpers at the top. Reading does not fail as a
 * whole; a section that is missing or of the wrong type is read as an empty object and leaves its
 * fields at their defaults. Texts and lists are cut to fixed limits, so the size of the result
 * does not simply follow the size of those lists.
 */
#include "analytics/price_oi/price_oi_analysis.h"

#include <algorithm>
#include <set>

#include "common/json_fields.h"

namespace price_oi {
namespace {

using common::memberOrNull;
using nlohmann::json;

// Returns a reference either into the given object, which must outlive it, or to one static empty
// object. Callers can thus read members of a section without testing whether it was there.
const json& objectAt(const json& object, std::string_view key) {
  static const json kEmpty = json::object();
  const auto& value = memberOrNull(object, key);
  return value.is_object() ? value : kEmpty;
}

std::string word(const json& object, std::string_view key) {
  return boundedWord(memberOrNull(object, key));
}

// Keeps null apart from an empty text, which word() would merge.
std::optional<std::string> wordOrNone(const json& object, std::string_view key) {
  const auto& value = memberOrNull(object, key);
  if (value.is_null()) return std::nullopt;
  return boundedWord(value);
}

double decimal(const json& object, std::string_view key) {
  return common::asDoubleOrZero(memberOrNull(object, key));
}

// Empty for null alone. Another value that is no number goes through asDoubleOrZero, so it does
// not come back as none.
std::optional<double> decimalOrNone(const json& object, std::string_view key) {
  const auto& value = memberOrNull(object, key);
  if (value.is_null()) return std::nullopt;
  return common::asDoubleOrZero(value);
}

std::int64_t count(const json& object, std::string_view key) {
  return common::asIntOrZero(memberOrNull(object, key));
}

// Keeps the order of first appearance and drops empty and repeated entries, which do not count
// towards the limit: "1h", "4h", "1h", "" gives "1h", "4h".
std::vector<std::string> choices(const json& value) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  std::set<std::string> seen;
  for (const auto& element : value) {
    if (out.size() == kChoiceLimit) break;
    auto text = boundedWord(element);
    if (text.empty() || element.is_null()) continue;
    // insert() copies the text, so it is still whole when it is moved into the list.
    if (seen.insert(text).second) out.push_back(std::move(text));
  }
  return out;
}

PriceOiReading readingOf(const json& latest) {
  PriceOiReading r;
  r.marketAction = word(latest, "market_action");
  r.regime = word(latest, "regime");
  r.compositeBias = word(latest, "composite_bias");
  r.compositeScore = decimal(latest, "composite_score");
  const auto& confirmed = memberOrNull(latest, "cvd_confirmed");
  r.cvdConfirmed = confirmed.is_boolean() && confirmed.get<bool>();
  r.cvdDirection = word(latest, "cvd_direction");
  r.priceChangePct = decimal(latest, "price_change_pct");
  r.priceDirection = word(latest, "price_direction");
  r.oiChangePct = decimal(latest, "oi_change_pct");
  r.oiDirection = word(latest, "oi_direction");
  // Stays empty when null, so that an unknown change is not shown as a change of 0, unlike the
  // plain decimals around it.
  r.oiValueChangePct = decimalOrNone(latest, "oi_value_change_pct");
  r.fundingRatePct = decimal(latest, "funding_rate_pct");
  r.fundingRisk = word(latest, "funding_risk");
  return r;
}

// The braced lists below fill their structs by position, so their order must follow the order of
// the fields. Swapping two words or two counts would still compile and put values in the wrong
// place.
PriceOiInsights insightsOf(const json& insights) {
  PriceOiInsights out;
  const auto& anomaly = objectAt(insights, "oi_anomaly");
  out.anomaly = {word(anomaly, "level"), decimalOrNone(anomaly, "multiple"),
                 decimalOrNone(anomaly, "z_score"), count(anomaly, "sample_count")};
  const auto& persistence = objectAt(insights, "persistence");
  out.persistence = {word(persistence, "quality"), word(persistence, "market_action"),
                     count(persistence, "candles"), count(persistence, "recent_changes")};
  const auto& alignment = objectAt(insights, "timeframe_alignment");
  out.alignment.bias = word(alignment, "bias");
  out.alignment.status = word(alignment, "status");
  out.alignment.alignedCount = count(alignment, "aligned_count");
  out.alignment.total = count(alignment, "total");
  if (const auto& list = memberOrNull(alignment, "timeframes"); list.is_array())
    for (const auto& entry : list) {
      // Counts the entries kept, so one that is no object does not take up a place.
      if (out.alignment.timeframes.size() == kAlignmentLimit) break;
      if (entry.is_object())
        out.alignment.timeframes.push_back({word(entry, "timeframe"), word(entry, "bias")});
    }
  const auto& macd = objectAt(insights, "macd_confluence");
  out.macd = {word(macd, "status"), count(macd, "matching_profiles"),
              count(macd, "confirmation_required"), wordOrNone(macd, "preset_name"),
              count(macd, "opposing_profiles")};
  const auto& scanner = objectAt(insights, "scanner_confluence");
  out.scanner = {word(scanner, "status"),
                 word(scanner, "bias"),
                 wordOrNone(scanner, "preset_name"),
                 decimalOrNone(scanner, "confidence_score"),
                 word(scanner, "technical_status"),
                 word(scanner, "technical_direction"),
                 word(scanner, "kdj_tag"),
                 word(scanner, "bbi_tag")};
  const auto& breakdown = objectAt(insights, "confidence_breakdown");
  out.breakdown = {decimal(breakdown, "price_oi_action"), decimal(breakdown, "cvd_confirmation"),
                   decimal(breakdown, "funding_crowding"), decimal(breakdown, "total")};
  return out;
}

std::vector<RankedCoin> rankedOf(const json& list) {
  std::vector<RankedCoin> out;
  if (!list.is_array()) return out;
  // Bounded by the limit, so a very long list does not cause a large allocation.
  out.reserve(std::min(list.size(), kRankedLimit));
  for (const auto& entry : list) {
    if (out.size() == kRankedLimit) break;
    if (!entry.is_object()) continue;
    RankedCoin coin;
    // A null or empty symbol leaves coin.symbol unset, and the coin is still listed.
    if (auto symbol = wordOrNone(entry, "symbol"); symbol && !symbol->empty())
      coin.symbol = std::move(symbol);
    coin.marketAction = word(entry, "market_action");
    // An absent action becomes a word callers can handle like the others, so marketAction is not
    // empty in a ranked coin.
    if (coin.marketAction.empty()) coin.marketAction = "NEUTRAL";
    coin.priceChangePct = decimal(entry, "price_change_pct");
    coin.oiChangePct = decimal(entry, "oi_change_pct");
    coin.compositeScore = decimal(entry, "composite_score");
    out.push_back(std::move(coin));
  }
  return out;
}

CollectionHealth healthOf(const json& health) {
  CollectionHealth out;
  out.status = wordOrNone(health, "status");
  out.lastSynchronized = wordOrNone(health, "last_successfully_synchronized");
  const auto& repair = objectAt(health, "historical_repair");
  const auto& show = memberOrNull(repair, "show_notice");
  // Assigned for a real boolean alone; otherwise the struct's own default stands.
  if (show.is_boolean()) out.repair.showNotice = show.get<bool>();
  out.repair.status = word(repair, "status");
  out.repair.unexaminedCandles = count(repair, "unexamined_candles");
  out.repair.pendingGapCandles = count(repair, "pending_gap_candles");
  out.repair.expiredGapCandles = count(repair, "expired_gap_candles");
  out.repair.windowExpiredGapCandles = count(repair, "window_expired_gap_candles");
  out.repair.windowFirstGapTime = word(repair, "window_first_gap_time");
  out.repair.windowLastGapTime = word(repair, "window_last_gap_time");
  return out;
}

}  // namespace

// The window is sent with each request, while empty texts are left out of the query. beforeTimeMs
// is tested for presence and not for its value, so a time of 0 is sent too.
core::ApiRequest priceOiAnalysisRequest(int windowHours, const std::string& symbol,
                                        const std::string& timeframe, const std::string& timeZone,
                                        std::optional<std::int64_t> beforeTimeMs) {
  core::ApiRequest request;
  request.path = std::string(kPriceOiAnalysisPath);
  request.repeatedQuery.emplace_back("window_hours", std::to_string(windowHours));
  if (!symbol.empty()) request.repeatedQuery.emplace_back("symbol", symbol);
  if (!timeframe.empty()) request.repeatedQuery.emplace_back("timeframe", timeframe);
  if (beforeTimeMs)
    request.repeatedQuery.emplace_back("before_time_ms", std::to_string(*beforeTimeMs));
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  return request;
}

std::string boundedWord(const json& value) {
  if (value.is_null()) return {};
  auto text = common::textOrJson(value);
  if (text.size() <= kTextLimit) return text;
  // Cuts on a UTF-8 character boundary. Bytes of the form 10xxxxxx continue a character, so the
  // end steps back to that character's first byte and the whole character is dropped. If the limit
  // were 10 and a three-byte character filled bytes 9 to 11, the end would move from 10 to 9.
  // Reading text[end] is in range because the text is longer than the limit here.
  std::size_t end = kTextLimit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

// Takes the answer by value so that its rows can be moved out instead of copied; a caller that no
// longer needs it should pass it with std::move.
PriceOiAnalysis readPriceOiAnalysis(json answer) {
  PriceOiAnalysis out;
  if (!answer.is_object()) return out;
  out.symbol = word(answer, "symbol");
  // An empty timeframe must not overwrite the default that out starts with.
  if (auto timeframe = word(answer, "timeframe"); !timeframe.empty()) out.timeframe = timeframe;
  const auto& more = memberOrNull(answer, "has_more_history");
  out.hasMoreHistory = more.is_boolean() && more.get<bool>();
  if (const auto& updated = memberOrNull(answer, "last_updated"); updated.is_string())
    out.lastUpdated = boundedWord(updated);
  out.symbols = choices(memberOrNull(answer, "available_symbols"));
  out.timeframes = choices(memberOrNull(answer, "available_timeframes"));
  // Uses find() on the answer itself, because moving rows out needs access that is not const.
  if (auto found = answer.find("data"); found != answer.end() && found->is_array()) {
    auto& data = *found;
    // The newest rows are the ones the chart opens on.
    std::size_t objects = 0;
    for (const auto& row : data) objects += row.is_object() ? 1 : 0;
    // Rows are dropped from the front, which relies on the list running from oldest to newest.
    // With a limit of 3 and 5 objects, skip is 2 and the last three stay.
    std::size_t skip = objects > kRowLimit ? objects - kRowLimit : 0;
    out.rows.reserve(objects - skip);
    for (auto& row : data) {
      if (!row.is_object()) continue;
      // Reached by objects alone, matching the count above; entries of other types must not use up
      // the skip.
      if (skip > 0) {
        --skip;
        continue;
      }
      // Leaves a null behind in the answer's list, so data must not be read again after this loop.
      out.rows.push_back(std::move(row));
    }
  }
  if (const auto& latest = memberOrNull(answer, "latest"); latest.is_object())
    out.latest = readingOf(latest);
  out.insights = insightsOf(objectAt(answer, "insights"));
  // Kept as JSON without being read here; it is an empty object when the answer has none.
  out.outcomes = objectAt(answer, "outcomes");
  const auto& rankings = objectAt(answer, "summary_rankings");
  out.bullish = rankedOf(memberOrNull(rankings, "bullish"));
  out.bearish = rankedOf(memberOrNull(rankings, "bearish"));
  out.health = healthOf(objectAt(answer, "collection_health"));
  return out;
}

}  // namespace price_oi
