#include "analytics/macd/signal_history/signal_history_columns.h"

#include <algorithm>

#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace macd {
namespace {

using common::asDoubleOrZero;
using common::memberOrNull;

std::string trimmedText(const nlohmann::json& value) {
  const auto text = common::textForm(value);
  return text ? common::trimText(*text) : std::string();
}

std::string upperText(const nlohmann::json& value) {
  return common::asciiUpper(trimmedText(value));
}

std::string lowerText(const nlohmann::json& value) {
  return common::asciiLower(trimmedText(value));
}

ProfileSample sampleOf(const nlohmann::json& sample) {
  ProfileSample made;
  if (!sample.is_object()) return made;
  made.entry = true;
  const auto histogram = sample.find("histogram");
  made.present = histogram != sample.end();
  if (made.present) made.histogram = common::finiteNumberOrNone(*histogram);
  made.prevHistogram = common::finiteNumberOrNone(memberOrNull(sample, "prev_histogram"));
  made.direction = upperText(memberOrNull(sample, "direction"));
  made.bias = common::macdDirectionBiasFromServer(made.direction);
  made.role = lowerText(memberOrNull(sample, "role"));
  made.dif = asDoubleOrZero(memberOrNull(sample, "dif"));
  made.dea = asDoubleOrZero(memberOrNull(sample, "dea"));
  return made;
}

void readRows(const nlohmann::json& data, SignalHistoryColumns& columns) {
  if (!data.is_array()) return;
  std::vector<const nlohmann::json*> objects;
  objects.reserve(std::min(data.size(), kMaxSignalHistoryRows));
  for (const auto& row : data)
    if (row.is_object()) objects.push_back(&row);
  // The newest rows are the ones the card shows first; older ones come back by paging.
  if (objects.size() > kMaxSignalHistoryRows)
    objects.erase(objects.begin(), objects.end() - kMaxSignalHistoryRows);

  const std::size_t count = objects.size();
  columns.rows.reserve(count);
  columns.breadth.reserve(count);
  columns.signals.reserve(count);
  columns.samples.assign(columns.profiles.size(), {});
  for (auto& profile : columns.samples) profile.reserve(count);
  for (const auto* row : objects) {
    SignalHistoryRow made;
    made.timestamp = common::textForm(memberOrNull(*row, "timestamp")).value_or("");
    made.timeKey = timeKey(made.timestamp);
    const auto& ms = memberOrNull(*row, "timestamp_ms");
    if (ms.is_number()) made.timestampMs = common::jsonInt(ms);
    columns.rows.push_back(std::move(made));

    columns.breadth.push_back({asDoubleOrZero(memberOrNull(*row, "bullish")),
                               asDoubleOrZero(memberOrNull(*row, "neutral")),
                               asDoubleOrZero(memberOrNull(*row, "bearish"))});
    columns.signals.push_back({trimmedText(memberOrNull(*row, "trend")),
                               asDoubleOrZero(memberOrNull(*row, "confidence_score")),
                               asDoubleOrZero(memberOrNull(*row, "price")),
                               asDoubleOrZero(memberOrNull(*row, "rsi_value")),
                               trimmedText(memberOrNull(*row, "macd_tag"))});

    const auto& profiles = memberOrNull(*row, "macd_profiles");
    for (std::size_t p = 0; p < columns.profiles.size(); ++p) {
      const auto found = profiles.is_object() ? profiles.find(columns.profiles[p]) : profiles.end();
      columns.samples[p].push_back(
          profiles.is_object() && found != profiles.end() ? sampleOf(*found) : ProfileSample{});
    }
  }
  columns.latestRoles.assign(columns.profiles.size(), {});
  if (count > 0)
    for (std::size_t p = 0; p < columns.profiles.size(); ++p)
      columns.latestRoles[p] = columns.samples[p].back().role;
}

void readPrices(const nlohmann::json& list, SignalHistoryColumns& columns) {
  if (!list.is_array()) return;
  for (const auto& entry : list) {
    if (columns.prices.size() >= kMaxSignalHistoryPrices) break;
    if (!entry.is_object()) continue;
    const auto close = common::finiteNumberOrNone(memberOrNull(entry, "close"));
    if (!close) continue;
    PricePoint point;
    point.timestamp = trimmedText(memberOrNull(entry, "timestamp"));
    point.timeKey = timeKey(point.timestamp);
    point.close = *close;
    columns.prices.push_back(std::move(point));
  }
}

void readEvents(const nlohmann::json& list, std::vector<SignalEvent>& events) {
  if (!list.is_array()) return;
  for (const auto& entry : list) {
    if (events.size() >= kMaxSignalHistoryEvents) break;
    if (!entry.is_object()) continue;
    SignalEvent event;
    event.timestamp = trimmedText(memberOrNull(entry, "timestamp"));
    event.timeKey = timeKey(event.timestamp);
    const auto& code = memberOrNull(entry, "event");
    event.code = upperText(code.is_null() ? memberOrNull(entry, "type") : code);
    events.push_back(std::move(event));
  }
}

void readTrades(const nlohmann::json& list, SignalHistoryColumns& columns) {
  if (!list.is_array()) return;
  for (const auto& entry : list) {
    if (columns.trades.size() >= kMaxSignalHistoryTrades) break;
    if (!entry.is_object()) continue;
    TradeEvent trade;
    trade.entryTime = trimmedText(memberOrNull(entry, "entry_time"));
    if (trade.entryTime.empty()) continue;
    trade.entryKey = timeKey(trade.entryTime);
    const auto exit = trimmedText(memberOrNull(entry, "exit_time"));
    if (!exit.empty()) {
      trade.exitTime = exit;
      trade.exitKey = timeKey(exit);
    }
    trade.isLong = upperText(memberOrNull(entry, "direction")) == "LONG";
    trade.pnl = common::finiteNumberOrNone(memberOrNull(entry, "pnl"));
    trade.entryPrice = asDoubleOrZero(memberOrNull(entry, "entry_price"));
    trade.exitPrice = asDoubleOrZero(memberOrNull(entry, "exit_price"));
    trade.exitReason = trimmedText(memberOrNull(entry, "exit_reason"));
    columns.trades.push_back(std::move(trade));
  }
}

}  // namespace

std::string timeKey(std::string_view text) {
  const std::string trimmed = common::trimText(text);
  return trimmed.substr(0, std::min<std::size_t>(trimmed.size(), 16));
}

SignalHistoryColumns signalHistoryColumns(const nlohmann::json& payload) {
  SignalHistoryColumns columns;
  if (!payload.is_object()) return columns;
  for (auto& name : common::textList(memberOrNull(payload, "profiles"))) {
    if (columns.profiles.size() >= kMaxSignalHistoryProfiles) break;
    columns.profiles.push_back(std::move(name));
  }
  readRows(memberOrNull(payload, "data"), columns);
  readPrices(memberOrNull(payload, "price_data"), columns);
  readEvents(memberOrNull(payload, "signal_events"), columns.signalEvents);
  readEvents(memberOrNull(payload, "divergences"), columns.divergences);
  readTrades(memberOrNull(payload, "trade_events"), columns);
  return columns;
}

std::optional<std::size_t> rowWithTimeKey(const SignalHistoryColumns& columns,
                                          std::string_view key) {
  for (std::size_t i = 0; i < columns.rows.size(); ++i)
    if (columns.rows[i].timeKey == key) return i;
  return std::nullopt;
}

std::optional<std::size_t> firstRowNotBefore(const SignalHistoryColumns& columns,
                                             std::string_view key) {
  for (std::size_t i = 0; i < columns.rows.size(); ++i)
    if (columns.rows[i].timeKey >= key) return i;
  return std::nullopt;
}

}  // namespace macd
