/*
 * Walks the enabled alerts one at a time through a chain of HTTP callbacks. run reads the session
 * and, when needed, the list; listed fixes the time and the alerts of this run; check sends an
 * alert to confirmed or early, and both come back to check with the next index, directly or
 * through report. state_ is the memory between runs: evaluatedBar picks the path, and early works
 * only on a snapshot that confirmed left. Once end_.begin has taken `done`, each path has to reach
 * end_.finish or end_.fail.
 */
#include "alerts/background/background_rsi_check.h"

#include <algorithm>

#include "alerts/divergence/rsi_divergence_alert_record.h"
#include "alerts/divergence/rsi_divergence_notifications.h"
#include "alerts/notices/alert_notifications.h"
#include "alerts/price/price_alert_record.h"
#include "common/debug_log.h"
#include "common/json_fields.h"

namespace alerts::background {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr auto kReloadAfter = 60s;
constexpr std::int64_t kBoundaryLateMs = 3000;

// Only a JSON boolean counts: 1 or "true" reads as false, both for an alert's "enabled" and for
// the server's "notify".
bool isTrue(const json& object, std::string_view member) {
  const auto& value = common::memberOrNull(object, member);
  return value.is_boolean() && value.get<bool>();
}

// Rounds towards minus infinity, where plain division would round towards zero: with a step of
// 60000, 125000 gives 120000 and -1 gives -60000. `step` must be positive.
std::int64_t floorTo(std::int64_t value, std::int64_t step) {
  const auto q = value / step;
  return (value % step < 0 ? q - 1 : q) * step;
}

// `values` points into the parsed answer, so rows must not outlive the JSON they were read from;
// the callbacks keep both as locals.
struct Row {
  std::int64_t openMs = 0;
  const json* values = nullptr;
};

// The answer's rows with their open times; none when the answer is not a list of lists.
std::optional<std::vector<Row>> klineRows(const json& answer) {
  if (!answer.is_array()) return std::nullopt;
  std::vector<Row> rows;
  for (const auto& row : answer) {
    // rowValue is asked for columns up to index 4, so a shorter row makes the whole answer
    // unusable here instead of being read past its end.
    if (!row.is_array() || row.size() < 5) return std::nullopt;
    const auto open = common::jsonInt(row[0]);
    if (!open) return std::nullopt;
    rows.push_back({*open, &row});
  }
  return rows;
}

std::optional<double> rowValue(const Row& row, std::size_t at) {
  return common::finiteNumberOrNone((*row.values)[at]);
}

}  // namespace

void BackgroundRsiCheck::run(Done done) {
  // The run under way keeps its own `done` in end_; the second caller is answered directly and
  // told not to stop.
  if (state_.busy) return done(false);
  end_.begin(std::move(done));
  auto read = readDataSyncSession(*connections_.keyStore);
  if (!read) return end_.fail(read.error().message);
  if (read->kind == SessionRead::Kind::missing) return end_.finish(true);
  if (read->kind == SessionRead::Kind::unreadable)
    return end_.fail("the session record is unreadable");
  session_ = read->session;
  // An incomplete session ends the run quietly without stopping the service, so a later run can
  // find a completed record.
  if (session_.token.empty() || session_.serverBase.empty() || session_.exchangeBase.empty())
    return end_.finish(false);
  const auto now = connections_.clock->now();
  // A list exactly 60 s old is still used. Its alerts are filtered again in listed on each run.
  if (state_.lastLoad && now - *state_.lastLoad <= kReloadAfter) return listed();
  request_ = connections_.http->send(
      serverRequest(session_, "GET", "/users/me/rsi-divergence-alerts"),
      [this](platform::Result<platform::HttpResponse> response) {
        if (!response) return end_.fail(response.error().message);
        // The server refused the token, so the cached alerts go with it. The service stops only if
        // the stored record is gone or was removed; when the store already holds another token,
        // `*stop` is false and the next run reads that session and loads its list afresh.
        if (response->status == 401 || response->status == 403) {
          state_.alerts.clear();
          state_.lastLoad.reset();
          auto stop = clearDataSyncSessionIfToken(*connections_.keyStore, session_.token);
          if (!stop) return end_.fail(stop.error().message);
          return end_.finish(*stop);
        }
        // lastLoad stays as it was, so the next run asks again instead of waiting out the 60 s.
        if (response->status != 200) return end_.finish(false);
        const auto answer = answerJson(*response);
        if (!answer || !answer->is_object()) return end_.fail("the alert list is no JSON object");
        state_.alerts.clear();
        const auto& list = common::memberOrNull(*answer, "alerts");
        if (list.is_array())
          for (const auto& alert : list) {
            if (state_.alerts.size() == kMaxPriceAlerts) break;
            if (alert.is_object()) state_.alerts.push_back(alert);
          }
        // Counted from the answer, not from the request. An answer without an "alerts" array also
        // counts as a load, of an empty list.
        state_.lastLoad = connections_.clock->now();
        listed();
      });
}

void BackgroundRsiCheck::listed() {
  const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         connections_.clock->now().time_since_epoch())
                         .count();
  // Taken once for the run, so slow requests do not shift the candle boundaries between one alert
  // and the next.
  lateNowMs_ = nowMs - kBoundaryLateMs;
  // Copies, because the callbacks find their alert again by its index in enabled_ and need that
  // list unchanged until the run ends.
  enabled_.clear();
  for (const auto& alert : state_.alerts)
    if (isTrue(alert, "enabled")) enabled_.push_back(alert);
  check(0);
}

void BackgroundRsiCheck::check(std::size_t index) {
  if (index == enabled_.size()) return end_.finish(false);
  const auto& alert = enabled_[index];
  const auto id = common::jsonInt(common::memberOrNull(alert, "id"));
  // A missing id ends the run for the remaining alerts too, while an unknown timeframe skips just
  // its own alert.
  if (!id) return end_.fail("an alert has no numeric id");
  const auto timeframe =
      rsiDivergenceTimeframe(common::memberText(alert, "timeframe").value_or(""));
  if (!timeframe) return check(index + 1);
  // `open` is the start of the candle still running, `closed` that of the one before. For one-hour
  // candles at 10:00:02 the late clock reads 09:59:59, giving 09:00 and 08:00; at 10:00:03 it
  // gives 10:00 and 09:00, and the 09:00 candle is due.
  const auto open = floorTo(lateNowMs_, timeframe->candleMs);
  const auto closed = open - timeframe->candleMs;
  const auto evaluated = state_.evaluatedBar.find(*id);
  if (evaluated != state_.evaluatedBar.end() && evaluated->second == closed)
    return early(index, open, closed);
  confirmed(index, open, closed);
}

void BackgroundRsiCheck::confirmed(std::size_t index, std::int64_t, std::int64_t closed) {
  const auto& alert = enabled_[index];
  const auto symbol = common::memberText(alert, "symbol").value_or("");
  const auto timeframe = common::memberText(alert, "timeframe").value_or("");
  request_ = connections_.http->send(
      exchangeRequest(session_, "/fapi/v1/klines",
                      "symbol=" + queryValue(symbol + "USDT") +
                          "&interval=" + queryValue(timeframe) + "&limit=200"),
      [this, index, closed](platform::Result<platform::HttpResponse> response) {
        if (!response) return end_.fail(response.error().message);
        if (response->status != 200) return check(index + 1);
        const auto answer = answerJson(*response);
        if (!answer) return end_.fail(answer.error().message);
        auto rows = klineRows(*answer);
        if (!rows) return end_.fail("the candles are not a list of rows");
        // The answer can include the candle still running, whose values may yet change, so it is
        // dropped before anything is calculated.
        std::erase_if(*rows, [closed](const Row& row) { return row.openMs > closed; });
        // The exchange may not list the closed candle yet. evaluatedBar is left alone then, so the
        // next run tries the same candle again.
        if (rows->empty() || rows->back().openMs != closed) return check(index + 1);
        const auto id = *common::jsonInt(common::memberOrNull(enabled_[index], "id"));
        // From here on the candle counts as checked, and later runs take the early path until the
        // next one closes.
        state_.evaluatedBar[id] = closed;
        RsiCandles candles;
        for (const auto& row : *rows) {
          const auto high = rowValue(row, 2), low = rowValue(row, 3), close = rowValue(row, 4);
          if (!high || !low || !close) return end_.fail("a candle value is no number");
          candles.highs.push_back(*high);
          candles.lows.push_back(*low);
          candles.closes.push_back(*close);
        }
        std::vector<Report> reports;
        // Older divergences in the window are found again each time, so only one whose second
        // point lies just before the newest candle is reported: with 199 candles, index 197.
        // Adding 2 on the left avoids the unsigned underflow that subtracting from a one-candle
        // size would give.
        for (const auto& signal :
             indicators::detectRsiDivergences(candles.closes, candles.highs, candles.lows))
          if (signal.secondIndex + 2 == candles.closes.size())
            reports.push_back({signal.kind, closed, false});
        // Without an extreme on the newest candle there is nothing for early to compare with, and
        // an older snapshot must go. The candles are moved away here, so their last use has to
        // come before.
        if (indicators::isLatestRsiExtreme(candles.closes))
          state_.snapshot[id] = {closed, std::move(candles)};
        else
          state_.snapshot.erase(id);
        report(index, std::move(reports), 0);
      });
}

void BackgroundRsiCheck::early(std::size_t index, std::int64_t open, std::int64_t closed) {
  const auto& alert = enabled_[index];
  const auto id = *common::jsonInt(common::memberOrNull(alert, "id"));
  const auto timeframe = common::memberText(alert, "timeframe").value_or("");
  const auto lengths = rsiDivergenceTimeframe(timeframe);
  const auto snapshot = state_.snapshot.find(id);
  if (snapshot == state_.snapshot.end() || snapshot->second.first != closed || !lengths ||
      lengths->earlyTimeframe.empty())
    return check(index + 1);
  // The shorter candle must lie inside the running one. If a one-hour alert had a 15-minute
  // shorter timeframe, at 10:10 the last closed one would start at 09:45, before `open` at 10:00,
  // and be skipped; at 10:20 it would start at 10:00 and be checked.
  const auto lowerClosed = floorTo(lateNowMs_, lengths->earlyCandleMs) - lengths->earlyCandleMs;
  const auto earlier = state_.earlyBar.find(id);
  if (lowerClosed < open || (earlier != state_.earlyBar.end() && earlier->second == lowerClosed))
    return check(index + 1);
  const auto symbol = common::memberText(alert, "symbol").value_or("");
  request_ = connections_.http->send(
      exchangeRequest(session_, "/fapi/v1/klines",
                      "symbol=" + queryValue(symbol + "USDT") +
                          "&interval=" + std::string(lengths->earlyTimeframe) + "&limit=3"),
      [this, index, id, open, lowerClosed](platform::Result<platform::HttpResponse> response) {
        if (!response) return end_.fail(response.error().message);
        if (response->status != 200) return check(index + 1);
        const auto answer = answerJson(*response);
        if (!answer) return end_.fail(answer.error().message);
        const auto rows = klineRows(*answer);
        if (!rows) return end_.fail("the candles are not a list of rows");
        // Looked up by open time because the three rows may also hold the candle still running. If
        // it is absent, earlyBar stays unset and the next run asks again.
        const auto row = std::ranges::find(*rows, lowerClosed, &Row::openMs);
        if (row == rows->end()) return check(index + 1);
        const auto close = rowValue(*row, 4);
        if (!close) return end_.fail("a candle value is no number");
        state_.earlyBar[id] = lowerClosed;
        auto& candles = state_.snapshot[id].second;
        const auto signal = indicators::detectLiveRsiDivergence(candles.closes, candles.highs,
                                                                candles.lows, *close);
        if (!signal) return check(index + 1);
        // Dropping the snapshot allows one early report per confirmed candle: further shorter
        // candles find nothing to compare until confirmed stores a new one.
        state_.snapshot.erase(id);
        report(index, {{signal->kind, open, true}}, 0);
      });
}

// Sends the reports one after another, `at` being the next; an empty list goes straight on to the
// next alert.
void BackgroundRsiCheck::report(std::size_t index, std::vector<Report> reports, std::size_t at) {
  if (at == reports.size()) return check(index + 1);
  const auto& alert = enabled_[index];
  const auto id = *common::jsonInt(common::memberOrNull(alert, "id"));
  // A copy, since `reports` is moved into the callback that also needs this entry.
  const auto found = reports[at];
  auto request = serverRequest(
      session_, "POST", "/users/me/rsi-divergence-alerts/" + std::to_string(id) + "/trigger");
  request.headers.emplace_back("Content-Type", "application/json");
  request.body =
      json{{"signal_ms", found.signalMs}, {"kind", indicators::rsiDivergenceKindText(found.kind)}}
          .dump();
  request_ = connections_.http->send(
      std::move(request), [this, index, reports = std::move(reports), at,
                           found](platform::Result<platform::HttpResponse> response) mutable {
        if (!response) return end_.fail(response.error().message);
        // Any other status skips the notification for this report and the chain goes on.
        if (response->status == 200) {
          const auto answer = answerJson(*response);
          if (!answer || !answer->is_object())
            return end_.fail("the trigger answer is no JSON object");
          const auto record = readRsiDivergenceAlertRecord(enabled_[index]);
          if (!record) return end_.fail("an alert has no numeric id");
          // An early report carries the running candle's open time, and the confirmed check after
          // that candle closes uses the same time: early at 10:20 and confirmed at 11:00:03 both
          // give 10:00 for one-hour candles. The key is then the same, so the member is notified
          // once.
          auto key = rsiDivergenceKey(record->id, found.signalMs);
          if (isTrue(*answer, "notify") && !state_.notifiedKeys.contains(key)) {
            state_.notifiedKeys.insert(std::move(key));
            connections_.notifier->show(
                rsiDivergenceNotice(*record, found.kind == indicators::RsiDivergenceKind::Up,
                                    found.signalMs, found.early,
                                    backgroundNotificationLanguage(session_.locale)),
                true);
          }
        }
        report(index, std::move(reports), at + 1);
      });
}

}  // namespace alerts::background
