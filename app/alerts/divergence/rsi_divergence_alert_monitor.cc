/*
 * Runs two timers per session, one reloading the alert list and one deciding for each alert
 * whether a confirmed or an early check is due. A check fetches candles, looks for divergences and
 * reports them one after another; a candle with findings is marked as done only when its reports
 * have settled, so a lost one can be tried again. inFlight_ keeps an alert to one check at a time.
 * Asynchronous steps carry the generation they began in, and an answer from an earlier one leaves
 * the state alone. Loading and checking do nothing before start.
 */
#include "alerts/divergence/rsi_divergence_alert_monitor.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "alerts/price/price_alert_requests.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "platform/run_later.h"

namespace alerts {

namespace {

constexpr std::string_view kAlertsPath = "/users/me/rsi-divergence-alerts";

// Rounds down to a multiple of a positive step. Integer division truncates toward zero, so a
// negative value with a remainder needs one step less: floorTo(-1, 10) has q = 0 and remainder -1,
// which gives -10 and not 0.
std::int64_t floorTo(std::int64_t value, std::int64_t step) {
  const auto q = value / step;
  return (value % step < 0 ? q - 1 : q) * step;
}

// Splits the candles into parallel columns in their own order, so an index in a signal is also the
// index of its candle.
struct Series {
  std::vector<double> closes, highs, lows;
  explicit Series(const market_data::Candles& candles) {
    for (const auto& candle : candles) {
      closes.push_back(candle.close);
      highs.push_back(candle.high);
      lows.push_back(candle.low);
    }
  }
};

}  // namespace

// The last element has to be the candle just closed, since the pivot test counts from the end.
// With 200 candles a signal is kept when its secondIndex is 198, index 199 being the candle that
// confirms it. Signals with another pivot are left out, so a divergence is picked up at one candle
// only.
RsiConfirmedFind findConfirmedRsiDivergences(const market_data::Candles& closed) {
  const Series series(closed);
  RsiConfirmedFind found;
  found.extreme = indicators::isLatestRsiExtreme(series.closes);
  // Confirmed by the one candle that closed after the second pivot.
  for (const auto& signal :
       indicators::detectRsiDivergences(series.closes, series.highs, series.lows))
    if (signal.secondIndex + 2 == closed.size()) found.signals.push_back(signal);
  return found;
}

std::optional<indicators::RsiDivergenceSignal> findEarlyRsiDivergence(
    const market_data::Candles& closed, double formingClose) {
  const Series series(closed);
  return indicators::detectLiveRsiDivergence(series.closes, series.highs, series.lows,
                                             formingClose);
}

// With one-hour candles and 15-minute shorter ones, t = 10:20 gives formingMs 10:00, closedMs
// 09:00 and earlyMs 10:00: the shorter candle lies inside the forming one and can be tested. At
// 10:05 earlyMs is 09:45, before 10:00, so no early check is due.
RsiDueCheck rsiDivergenceCheckDue(const RsiDivergenceTimeframe& frame, std::int64_t t,
                                  const RsiCheckState& state) {
  RsiDueCheck due;
  due.formingMs = floorTo(t, frame.candleMs);
  due.closedMs = due.formingMs - frame.candleMs;
  // An empty optional differs from every value, so an alert without a completed check in this
  // session starts with a confirmed one. Early checks wait until that is done.
  if (state.confirmedMs != due.closedMs) {
    due.kind = RsiDueCheck::Kind::confirmed;
    return due;
  }
  // A candidate of an older candle fails this test as well, so it does no harm while it waits in
  // the map to be replaced.
  if (state.candidateMs != due.closedMs) return due;
  due.earlyMs = floorTo(t, frame.earlyCandleMs) - frame.earlyCandleMs;
  // The last closed shorter candle still belongs to the previous candle, or was examined.
  if (due.earlyMs < due.formingMs || state.earlyMs == due.earlyMs) return due;
  due.kind = RsiDueCheck::Kind::early;
  return due;
}

// The session's timers and calls: dropping it stops them all, and no answer of theirs runs.
// A check's calls are kept until its alert's next check, so none goes inside its own answer.
struct RsiDivergenceAlertMonitor::Running {
  platform::Timer check;
  platform::Timer reload;
  core::ApiCall load;
  std::map<int, market_data::FetchHandle> fetches;  // by alert id
  std::map<int, std::vector<core::ApiCall>> reports;
};

RsiDivergenceAlertMonitor::RsiDivergenceAlertMonitor(RsiDivergenceConnections connections)
    : connections_(std::move(connections)) {}

RsiDivergenceAlertMonitor::~RsiDivergenceAlertMonitor() = default;

// Without a clock the system time is used, so the age of a trigger can still be judged although no
// timers run.
common::Instant RsiDivergenceAlertMonitor::now() const {
  const auto at = connections_.clock ? connections_.clock->now() : std::chrono::system_clock::now();
  return std::chrono::time_point_cast<std::chrono::microseconds>(at);
}

std::int64_t RsiDivergenceAlertMonitor::nowMs() const {
  return std::chrono::floor<std::chrono::milliseconds>(now()).time_since_epoch().count();
}

market_data::FetchHandle RsiDivergenceAlertMonitor::fetchCandles(
    const std::string& symbol, const std::string& timeframe, market_data::CandlesDone done) const {
  if (connections_.candles) return connections_.candles(symbol, timeframe, std::move(done));
  market_data::ExchangeKlineClient client(connections_.market);
  return client.fetchCandles(symbol, timeframe, std::move(done), {.limit = kRsiDivergenceCandles});
}

void RsiDivergenceAlertMonitor::start(const std::string& sessionKey) {
  if (sessionKey_ == sessionKey) return;
  reset();
  sessionKey_ = sessionKey;
  // Without a clock the session is held but running_ stays null: loads and checks return at once,
  // while lists can still be applied and alerts saved.
  if (!connections_.clock) return;
  running_ = std::make_unique<Running>();
  running_->reload =
      connections_.clock->every(kRsiDivergenceReloadPeriod, [this] { loadRsiDivergenceAlerts(); });
  running_->check =
      connections_.clock->every(kRsiDivergenceCheckPeriod, [this] { checkRsiDivergenceAlerts(); });
  // Asked for now, so that the list does not wait for the reload timer.
  loadRsiDivergenceAlerts();
}

void RsiDivergenceAlertMonitor::reset() {
  sessionKey_.reset();
  // An answer that still arrives for the old session finds another number here and does not write
  // into the maps cleared below.
  ++generation_;
  running_.reset();
  alerts_.clear();
  lastConfirmedCandle_.clear();
  earlyCandidates_.clear();
  lastEarlyCandle_.clear();
  inFlight_.clear();
  recent_.clear();
  notifier_.notify();
}

void RsiDivergenceAlertMonitor::loadRsiDivergenceAlerts() {
  if (!sessionKey_ || !running_) return;
  const auto asked = generation_;
  // Assigning load drops an earlier load that is still unanswered, so at most one list answer is
  // pending.
  running_->load = connections_.api.call(
      alertRequest("GET", std::string(kAlertsPath)),
      [this, asked](platform::Result<nlohmann::json> answer) {
        if (asked != generation_) return;  // another session's list
        if (!answer) {
          common::logDebug("RSI divergence alerts not loaded: " + answer.error().message);
          return;
        }
        applyRsiDivergenceAlertList(*answer);
      });
}

// The answer replaces the whole list, and one without an "alerts" array empties it. Unreadable
// items are skipped and do not count towards kMaxPriceAlerts. Check state is held by alert id
// outside the list, so a reload does not make finished candles due again.
void RsiDivergenceAlertMonitor::applyRsiDivergenceAlertList(const nlohmann::json& answer) {
  if (!sessionKey_) return;
  std::vector<RsiDivergenceAlertRecord> list;
  if (const auto& items = common::memberOrNull(answer, "alerts"); items.is_array()) {
    for (const auto& item : items) {
      if (list.size() >= kMaxPriceAlerts) break;
      if (auto alert = readRsiDivergenceAlertRecord(item)) list.push_back(std::move(*alert));
    }
  }
  alerts_ = std::move(list);
  catchUp();
  notifier_.notify();
}

// Restores recent triggers from the service's own record without calling the hook. Taking the key
// in notifiedKeys_ does two things: the next reload does not add the trigger again, and a later
// report of the same signal does not notify.
void RsiDivergenceAlertMonitor::catchUp() {
  const auto at = now();
  for (const auto& alert : alerts_) {
    if (!alert.lastTriggeredAt || !alert.lastSignalMs) continue;
    if (at - *alert.lastTriggeredAt >= kRecentTriggerAge) continue;
    if (!notifiedKeys_.insert(rsiDivergenceKey(alert.id, *alert.lastSignalMs)).second) continue;
    recordRsiDivergenceTrigger(alert, alert.lastKind == "UP", *alert.lastSignalMs, false, false,
                               alert.lastTriggeredAt);
  }
}

// Puts the trigger at the front and rebuilds the list behind it, leaving out expired entries, an
// older entry with the same key and whatever exceeds kRecentTriggerLimit. Within this class only
// catchUp calls it, so a trigger passed to the hook enters recent_ only if a caller records it.
void RsiDivergenceAlertMonitor::recordRsiDivergenceTrigger(const RsiDivergenceAlertRecord& alert,
                                                           bool up, std::int64_t signalMs,
                                                           bool live, bool early,
                                                           std::optional<common::Instant> time) {
  const auto at = now();
  const auto when = time.value_or(at);
  if (at - when >= kRecentTriggerAge) return;
  const auto key = rsiDivergenceKey(alert.id, signalMs);
  std::vector<RsiDivergenceTrigger> next{{alert, early, up, signalMs, when, live}};
  for (auto& old : recent_) {
    if (next.size() >= kRecentTriggerLimit) break;
    if (rsiDivergenceKey(old.alert.id, old.signalMs) == key) continue;
    if (at - old.time >= kRecentTriggerAge) continue;
    next.push_back(std::move(old));
  }
  recent_ = std::move(next);
  notifier_.notify();
}

void RsiDivergenceAlertMonitor::checkRsiDivergenceAlerts() {
  if (!sessionKey_ || !running_) return;
  const auto asked = generation_;
  // The delay moves the candle boundary: at 10:00:02 t is 09:59:59, so the candle ending at 10:00
  // still counts as forming, and from 10:00:03 on it counts as closed.
  const auto t = nowMs() - kRsiCandleSettleMs;
  const auto alerts = alerts_;  // a check's answer may change the list
  for (const auto& alert : alerts) {
    const auto frame = rsiDivergenceTimeframe(alert.timeframe);
    // An alert whose check is still waiting is passed over, as a second check would replace its
    // fetch handle and clear its reports.
    if (!alert.enabled || !frame || inFlight_.contains(alert.id)) continue;
    RsiCheckState state;
    if (const auto it = lastConfirmedCandle_.find(alert.id); it != lastConfirmedCandle_.end())
      state.confirmedMs = it->second;
    if (const auto it = earlyCandidates_.find(alert.id); it != earlyCandidates_.end())
      state.candidateMs = it->second.candleMs;
    if (const auto it = lastEarlyCandle_.find(alert.id); it != lastEarlyCandle_.end())
      state.earlyMs = it->second;
    const auto due = rsiDivergenceCheckDue(*frame, t, state);
    if (due.kind == RsiDueCheck::Kind::confirmed)
      runConfirmedCheck(asked, alert, due.closedMs);
    else if (due.kind == RsiDueCheck::Kind::early)
      runEarlyCheck(asked, alert, frame->earlyTimeframe, due.earlyMs, due.formingMs);
  }
}

// Each path that ends a check of the current generation has to come here; otherwise the id stays
// in inFlight_ and the alert is skipped until a reset.
void RsiDivergenceAlertMonitor::finishCheck(int id) { inFlight_.erase(id); }

void RsiDivergenceAlertMonitor::runConfirmedCheck(std::uint64_t asked,
                                                  const RsiDivergenceAlertRecord& alert,
                                                  std::int64_t closedMs) {
  inFlight_.insert(alert.id);
  running_->reports[alert.id].clear();
  std::weak_ptr<bool> alive = alive_;
  running_->fetches[alert.id] = fetchCandles(
      normalizeAlertSymbol(alert.symbol), alert.timeframe,
      [this, alive, asked, alert, closedMs](market_data::CandleFetch fetched) {
        // finishCheck is left out on purpose: reset has already emptied inFlight_, and the same id
        // may by now belong to a check of the new session.
        if (alive.expired() || asked != generation_) return;
        const auto id = alert.id;
        if (!fetched || !*fetched) {
          finishCheck(id);
          return;
        }
        // The fetch may also hold the forming candle. With closedMs at 09:00, a candle opening at
        // 10:00 is dropped and the list must then end with the one of 09:00, because the detection
        // counts from the end.
        market_data::Candles kept;
        for (const auto& candle : **fetched)
          if (candle.openTimeMs <= closedMs) kept.push_back(candle);
        // The exchange may not have published the closed candle yet: the next cycle
        // asks again.
        if (kept.empty() || kept.back().openTimeMs != closedMs) {
          finishCheck(id);
          return;
        }
        auto signals = std::make_shared<Signals>();
        try {
          // The candidate keeps its own copy of the candles for the early checks. It is not used
          // before lastConfirmedCandle_ reaches closedMs, that is, until the reports below have
          // settled.
          auto found = findConfirmedRsiDivergences(kept);
          if (found.extreme)
            earlyCandidates_[id] = {closedMs, kept};
          else
            earlyCandidates_.erase(id);
          *signals = std::move(found.signals);
        } catch (const std::exception& error) {
          common::logDebug("RSI divergence check " + std::to_string(id) +
                           " failed: " + error.what());
          // Marked as done although the check threw, so the same candle is not fetched and tried
          // again at every cycle.
          lastConfirmedCandle_[id] = closedMs;
          finishCheck(id);
          return;
        }
        if (signals->empty()) {
          lastConfirmedCandle_[id] = closedMs;
          finishCheck(id);
          return;
        }
        // After a lost report the candle stays unmarked, and the next cycle repeats the whole
        // check while this is still the last closed candle. Signals already answered are then
        // posted again, but notifiedKeys_ keeps them from calling the hook twice.
        reportSignals(asked, alert, signals, 0, closedMs, false, [this, id, closedMs](bool done) {
          if (done) lastConfirmedCandle_[id] = closedMs;
          finishCheck(id);
        });
      });
}

void RsiDivergenceAlertMonitor::runEarlyCheck(std::uint64_t asked,
                                              const RsiDivergenceAlertRecord& alert,
                                              std::string_view earlyTimeframe, std::int64_t earlyMs,
                                              std::int64_t formingMs) {
  inFlight_.insert(alert.id);
  running_->reports[alert.id].clear();
  std::weak_ptr<bool> alive = alive_;
  running_->fetches[alert.id] = fetchCandles(
      normalizeAlertSymbol(alert.symbol), std::string(earlyTimeframe),
      [this, alive, asked, alert, earlyMs, formingMs](market_data::CandleFetch fetched) {
        if (alive.expired() || asked != generation_) return;
        const auto id = alert.id;
        // The candidate supplies the closed candles, and the fetch only the close of the shorter
        // candle at earlyMs. If that one is not there yet nothing is marked, so a later cycle can
        // ask again.
        const auto candidate = earlyCandidates_.find(id);
        const market_data::Candle* closedEarly = nullptr;
        if (fetched && *fetched)
          for (const auto& candle : **fetched)
            if (candle.openTimeMs == earlyMs) closedEarly = &candle;
        if (!closedEarly || candidate == earlyCandidates_.end()) {
          finishCheck(id);
          return;
        }
        std::optional<indicators::RsiDivergenceSignal> signal;
        try {
          signal = findEarlyRsiDivergence(candidate->second.candles, closedEarly->close);
        } catch (const std::exception& error) {
          common::logDebug("RSI divergence early check " + std::to_string(id) +
                           " failed: " + error.what());
        }
        // A throw also leaves the signal empty. Either way this shorter candle is done, while the
        // candidate stays for the next one.
        if (!signal) {
          lastEarlyCandle_[id] = earlyMs;
          finishCheck(id);
          return;
        }
        auto signals = std::make_shared<const Signals>(Signals{*signal});
        // The signal time is the forming candle's, so that both kinds of check build the same key.
        // For a pivot at 09:00 on one-hour candles the early report carries 10:00; the confirmed
        // check after 11:00 has closedMs 10:00 and reports that same time.
        reportSignals(asked, alert, signals, 0, formingMs, true, [this, id, earlyMs](bool done) {
          if (done) {
            lastEarlyCandle_[id] = earlyMs;
            // One early report per closed candle.
            earlyCandidates_.erase(id);
          }
          finishCheck(id);
        });
      });
}

// Posts the signal at `index` and calls itself with the next index from the answer, so the reports
// go out in order, one at a time. An index past the end means all were answered and settles with
// true. The shared pointer keeps the signals alive between the calls.
void RsiDivergenceAlertMonitor::reportSignals(std::uint64_t asked,
                                              const RsiDivergenceAlertRecord& alert,
                                              std::shared_ptr<const Signals> signals,
                                              std::size_t index, std::int64_t signalMs, bool early,
                                              Settled settled) {
  if (index >= signals->size()) {
    settled(true);
    return;
  }
  const bool up = (*signals)[index].kind == indicators::RsiDivergenceKind::Up;
  auto request =
      alertRequest("POST", std::string(kAlertsPath) + "/" + std::to_string(alert.id) + "/trigger");
  request.body = nlohmann::ordered_json{
      {"signal_ms", signalMs},
      {"kind", std::string(indicators::rsiDivergenceKindText((*signals)[index].kind))}};
  std::weak_ptr<bool> alive = alive_;
  auto call = connections_.api.call(
      std::move(request), [this, alive, asked, alert, signals, index, signalMs, early, up,
                           settled](platform::Result<nlohmann::json> answer) mutable {
        // Also guards `settled`, whose callbacks use the monitor without a check of their own.
        if (alive.expired() || asked != generation_) return;
        if (!answer) {
          common::logDebug((early ? "RSI divergence early check " : "RSI divergence check ") +
                           std::to_string(alert.id) + " failed: " + answer.error().message);
          // A refusal is the service's answer; a lost report is sent again.
          settled(!answer.error().isNetwork());
          return;
        }
        if (const auto& updated = common::memberOrNull(*answer, "alert"); updated.is_object()) {
          if (auto record = readRsiDivergenceAlertRecord(updated)) {
            // Only a record still in the list is replaced, so an alert that a reload has removed
            // meanwhile does not come back through this answer.
            auto next = alerts_;
            for (auto& held : next)
              if (held.id == record->id) held = *record;
            alerts_ = std::move(next);
            notifier_.notify();
          }
        }
        // The order of the tests matters: a key is taken only when the service allows the
        // notification, and it is taken even if no hook is set. The key has no kind in it, so two
        // signals of one candle call the hook once.
        if (common::memberOrNull(*answer, "notify") == true &&
            notifiedKeys_.insert(rsiDivergenceKey(alert.id, signalMs)).second && onTriggered_)
          onTriggered_(alert, up, signalMs, early);
        reportSignals(asked, alert, std::move(signals), index + 1, signalMs, early,
                      std::move(settled));
      });
  // Held under the alert's id, since dropping the call would stop it before its answer.
  if (running_) running_->reports[alert.id].push_back(std::move(call));
}

std::optional<RsiDivergenceAlertRecord> RsiDivergenceAlertMonitor::findRsiDivergenceAlert(
    std::string_view coin, std::string_view timeframe) const {
  const auto wanted = normalizeAlertSymbol(coin);
  for (const auto& alert : alerts_)
    if (alert.timeframe == timeframe && normalizeAlertSymbol(alert.symbol) == wanted) return alert;
  return std::nullopt;
}

core::ApiCall RsiDivergenceAlertMonitor::saveRsiDivergenceAlert(std::string_view symbol,
                                                                std::string_view timeframe,
                                                                bool enabled, SaveDone done) {
  // The failure is delivered later and not from inside this call, so the caller has the returned
  // empty call in hand before `done` runs.
  if (!sessionKey_) {
    platform::runLater([done = std::move(done)] {
      done(std::unexpected(platform::Failure::plain("Not signed in")));
    });
    return {};
  }
  auto request = alertRequest("PUT", std::string(kAlertsPath));
  request.body = nlohmann::ordered_json{
      {"symbol", std::string(symbol)}, {"timeframe", std::string(timeframe)}, {"enabled", enabled}};
  const auto asked = generation_;
  // The caller owns this call and may keep it longer than the monitor lives, so the answer needs
  // the alive check before it touches a member.
  std::weak_ptr<bool> alive = alive_;
  return connections_.api.call(std::move(request), [this, alive, asked, done = std::move(done)](
                                                       platform::Result<nlohmann::json> answer) {
    if (!answer) {
      done(std::unexpected(std::move(answer.error())));
      return;
    }
    // After a change of session, or with an answer that holds no readable record, the list stays
    // as it is; `done` still reports success, because the service accepted the request.
    if (!alive.expired() && asked == generation_ &&
        common::memberOrNull(*answer, "id").is_number()) {
      if (auto record = readRsiDivergenceAlertRecord(*answer)) {
        // Removing by id before appending keeps one entry per alert, whether the record is new or
        // changed.
        std::erase_if(alerts_, [&](const auto& held) { return held.id == record->id; });
        alerts_.push_back(std::move(*record));
        notifier_.notify();
      }
    }
    done({});
  });
}

}  // namespace alerts
