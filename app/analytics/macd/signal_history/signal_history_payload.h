#pragma once
// The signal history request and its answer: one coin, timeframe and window in one of the three
// views. The answer is parsed and taken apart into typed columns on a worker; the main loop
// only moves the result into the card.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/signal_history/signal_history_columns.h"
#include "analytics/macd/signal_history/signal_history_mode.h"
#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace macd {

inline constexpr std::string_view kSignalHistoryPath = "/dashboard/scanner-signal-history";

// What one request asks; two requests with equal parameters ask the same.
struct SignalHistoryParameters {
  SignalHistoryMode mode = SignalHistoryMode::Macd;
  std::string symbol;
  std::string timeframe = "15m";
  int windowHours = 24;
  std::string timeZone;
  friend bool operator==(const SignalHistoryParameters&, const SignalHistoryParameters&) = default;
};

// mode|symbol|timeframe|window|time zone, as in macd|BTCUSDT|15m|24|UTC.
std::string signalHistoryRequestKey(const SignalHistoryParameters& parameters);

// mode and window_hours always; symbol, timeframe and timezone when not empty; before_time_ms
// for a page of older rows. Only a 200 counts.
core::ApiRequest signalHistoryRequest(const SignalHistoryParameters& parameters,
                                      std::optional<std::int64_t> beforeTimeMs = std::nullopt);

struct SignalHistoryPayload {
  std::string symbol;             // empty when the answer names none
  std::string timeframe = "15m";  // "15m" when the answer names none
  bool hasMoreHistory = false;    // only the JSON value true counts
  std::optional<std::string> lastUpdated;
  std::vector<std::string> availableSymbols;     // texts, empties dropped, bounded
  std::vector<std::string> availableTimeframes;  // the same, in scanner order
  SignalHistoryColumns columns;
};

// On the worker: the parsed answer taken apart; anything but an object fails.
platform::Result<SignalHistoryPayload> signalHistoryPayloadFrom(nlohmann::json&& answer);
// Text to payload, the worker's whole share (the benchmark's measure): the rows of `data` are
// taken apart as they are parsed.
platform::Result<SignalHistoryPayload> decodeSignalHistoryText(std::string_view text);
// The same for an answer's raw body, on a worker (its text read by the charset of
// `contentType` there too); `done` gets the outcome on the main loop.
void decodeSignalHistoryAsync(std::optional<std::string> contentType, std::string body,
                              std::function<void(platform::Result<SignalHistoryPayload>)> done);

}  // namespace macd
