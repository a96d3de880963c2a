#include "analytics/macd/signal_history/signal_history_payload.h"

#include <utility>

#include "common/json_fields.h"
#include "common/markets/scanner_timeframes.h"
#include "platform/json_worker.h"

namespace macd {
namespace {

std::vector<std::string> boundedTexts(const nlohmann::json& value) {
  auto texts = common::textList(value);
  if (texts.size() > kMaxSignalHistoryChoices) texts.resize(kMaxSignalHistoryChoices);
  return texts;
}

}  // namespace

std::string signalHistoryRequestKey(const SignalHistoryParameters& p) {
  return std::string(signalHistoryModeName(p.mode)) + "|" + p.symbol + "|" + p.timeframe + "|" +
         std::to_string(p.windowHours) + "|" + p.timeZone;
}

core::ApiRequest signalHistoryRequest(const SignalHistoryParameters& p,
                                      std::optional<std::int64_t> beforeTimeMs) {
  core::ApiRequest request;
  request.path = std::string(kSignalHistoryPath);
  auto& query = request.repeatedQuery;
  query.emplace_back("mode", std::string(signalHistoryModeName(p.mode)));
  query.emplace_back("window_hours", std::to_string(p.windowHours));
  if (!p.symbol.empty()) query.emplace_back("symbol", p.symbol);
  if (!p.timeframe.empty()) query.emplace_back("timeframe", p.timeframe);
  if (beforeTimeMs) query.emplace_back("before_time_ms", std::to_string(*beforeTimeMs));
  if (!p.timeZone.empty()) query.emplace_back("timezone", p.timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  return request;
}

platform::Result<SignalHistoryPayload> signalHistoryPayloadFrom(nlohmann::json&& answer) {
  if (!answer.is_object())
    return std::unexpected(platform::Failure::plain("The signal history answer is no object"));
  SignalHistoryPayload payload;
  payload.symbol = common::memberText(answer, "symbol").value_or("");
  payload.timeframe = common::memberText(answer, "timeframe").value_or("15m");
  const auto& more = common::memberOrNull(answer, "has_more_history");
  payload.hasMoreHistory = more.is_boolean() && more.get<bool>();
  payload.lastUpdated = common::memberText(answer, "last_updated");
  payload.availableSymbols = boundedTexts(common::memberOrNull(answer, "available_symbols"));
  payload.availableTimeframes =
      common::sortTimeframes(boundedTexts(common::memberOrNull(answer, "available_timeframes")));
  payload.columns = signalHistoryColumns(answer);
  return payload;
}

platform::Result<SignalHistoryPayload> decodeSignalHistoryText(std::string_view text) {
  auto parsed = platform::parseJson(text);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return signalHistoryPayloadFrom(std::move(*parsed));
}

}  // namespace macd
