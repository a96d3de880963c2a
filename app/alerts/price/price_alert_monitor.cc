/*
 * Keeps one session's alerts in step with the service and turns price crossings into reports.
 * start() sets two timers: one reloads the list, the other fetches prices, hands them with the
 * held alerts to priceAlertSteps and sends a report or a rearm for each step. Answers come back
 * through applyPriceAlertList and applyPriceAlertUpdate, which replace held records and signal
 * observers. Callbacks compare generation_ with its value at sending, so an answer from before a
 * reset changes nothing here. inFlight_ keeps an alert with a call under way out of the next
 * check, and notifiedKeys_ stops one trigger from reaching the hook twice.
 */
#include "alerts/price/price_alert_monitor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "alerts/price/price_alert_check.h"
#include "alerts/price/price_alert_requests.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "core/session/session_state.h"

namespace alerts {

// The count tells the triggers of one alert apart: alert 7 at count 3 gives "price-alert:7:3", and
// at count 4 a new key.
std::string priceAlertKey(int id, int triggerCount) {
  return "price-alert:" + std::to_string(id) + ":" + std::to_string(triggerCount);
}

std::string priceAlertPayload(int id, int triggerCount, std::string_view symbol) {
  return priceAlertKey(id, triggerCount) + ":" + std::string(symbol);
}

// The session's timers and calls: dropping it stops them all, and no answer of theirs runs.
struct PriceAlertMonitor::Running {
  platform::Timer check;
  platform::Timer reload;
  core::ApiCall load;
  market_data::FetchHandle prices;
  std::map<int, core::ApiCall> calls;  // by alert id
};

// source_ is built from connections_, not from the moved argument, so connections_ has to stay
// declared before source_.
PriceAlertMonitor::PriceAlertMonitor(PriceAlertConnections connections)
    : connections_(std::move(connections)), source_(std::in_place, connections_->market) {}

// Defined here, where Running is complete, because unique_ptr<Running> needs the full type to
// destroy it.
PriceAlertMonitor::PriceAlertMonitor() = default;
PriceAlertMonitor::~PriceAlertMonitor() = default;

// The system clock stands in when unconnected, since a list can be applied and a trigger recorded
// without connections.
common::Instant PriceAlertMonitor::now() const {
  const auto clock = connections_ ? connections_->clock : nullptr;
  const auto at = clock ? clock->now() : std::chrono::system_clock::now();
  return std::chrono::time_point_cast<std::chrono::microseconds>(at);
}

void PriceAlertMonitor::start(const std::string& sessionKey) {
  if (sessionKey_ == sessionKey) return;
  reset();
  // Set after reset(), which clears it, and before the load below, which does nothing without a
  // key.
  sessionKey_ = sessionKey;
  if (!connections_ || !connections_->clock) return;
  running_ = std::make_unique<Running>();
  running_->reload =
      connections_->clock->every(kPriceAlertReloadPeriod, [this] { loadPriceAlerts(); });
  running_->check =
      connections_->clock->every(kPriceAlertCheckPeriod, [this] { checkPriceAlerts(); });
  loadPriceAlerts();
}

void PriceAlertMonitor::reset() {
  sessionKey_.reset();
  // Callbacks still to come hold the old number and so know they are stale. Edits rely on this, as
  // edits_ is not cleared here and their callers still get a result.
  ++generation_;
  running_.reset();
  // Dropping running_ also drops the price fetch whose answer would have cleared this. Left true,
  // it would block the next session's checks for good; ids left in inFlight_ would likewise keep
  // their alerts from being checked.
  busy_ = false;
  recent_.clear();
  alerts_.clear();
  prices_.clear();
  inFlight_.clear();
  notifier_.notify();
}

void PriceAlertMonitor::loadPriceAlerts() {
  if (!sessionKey_ || !running_) return;
  const auto asked = generation_;
  // Assigning over the handle drops a load still under way, so a slow older answer cannot replace
  // a newer list.
  running_->load = connections_->api.call(
      requestPriceAlertList(), [this, asked](platform::Result<nlohmann::json> answer) {
        if (asked != generation_) return;  // another session's list
        if (!answer) {
          common::logDebug("Price alerts not loaded: " + answer.error().message);
          return;
        }
        applyPriceAlertList(*answer);
      });
}

void PriceAlertMonitor::applyPriceAlertList(const nlohmann::json& answer) {
  if (!sessionKey_) return;
  // Built aside and put in place whole. Items that do not read are skipped, and an answer without
  // an "alerts" array empties the list.
  std::vector<PriceAlertRecord> list;
  if (const auto& items = common::memberOrNull(answer, "alerts"); items.is_array()) {
    for (const auto& item : items) {
      if (list.size() >= kMaxPriceAlerts) break;
      if (auto alert = readPriceAlertRecord(item)) list.push_back(std::move(*alert));
    }
  }
  const auto& limit = common::memberOrNull(answer, "limit_per_symbol");
  limitPerSymbol_ = limit.is_null() ? 10 : static_cast<int>(common::asIntOrZero(limit));
  alerts_ = std::move(list);
  // Has to follow the assignment above, as it reads the new alerts_.
  catchUp();
  notifier_.notify();
}

void PriceAlertMonitor::applyPriceAlertUpdate(const nlohmann::json& record) {
  const auto alert = readPriceAlertRecord(record);
  if (!alert) return;
  const auto it = std::ranges::find(alerts_, alert->id, &PriceAlertRecord::id);
  // An alert removed while its call was under way is not brought back by the late answer.
  if (it == alerts_.end()) return;
  *it = *alert;
  notifier_.notify();
}

// Lists the triggers found in the service's records that recent_ does not hold yet. They are
// recorded as not live and never go to the hook.
void PriceAlertMonitor::catchUp() {
  std::set<std::string> listed;
  for (const auto& trigger : recent_)
    listed.insert(priceAlertKey(trigger.alert.id, trigger.triggerCount));
  const auto at = now();
  for (const auto& alert : alerts_) {
    if (!alert.lastTriggeredAt || alert.triggerCount < 1) continue;
    if (at - *alert.lastTriggeredAt >= kRecentTriggerAge) continue;
    const auto key = priceAlertKey(alert.id, alert.triggerCount);
    if (listed.contains(key)) continue;
    // Marked as notified, so a later report answer with the same id and count does not reach the
    // hook. The text must match the one built in reportTrigger().
    notifiedKeys_.insert(std::to_string(alert.id) + ":" + std::to_string(alert.triggerCount));
    // Without a recorded trigger price the target stands in, or 0 when that does not read either.
    const double price =
        alert.lastTriggeredPrice.value_or(priceAlertTargetValue(alert).value_or(0));
    recordPriceAlertTrigger(alert, alert.triggerCount, false, price, alert.lastTriggeredAt);
  }
}

void PriceAlertMonitor::recordPriceAlertTrigger(const PriceAlertRecord& alert, int triggerCount,
                                                bool live, double price,
                                                std::optional<common::Instant> time) {
  const auto at = now();
  const auto when = time.value_or(at);
  // A trigger exactly 30 minutes old is already too old.
  if (at - when >= kRecentTriggerAge) return;
  const auto key = priceAlertKey(alert.id, triggerCount);
  // The new trigger goes first and takes the place of an entry with the same key. Older ones
  // follow in their order, without those past the age, until 20 are held: the new one and at most
  // 19 others.
  std::vector<PriceAlertTrigger> next{{alert, price, triggerCount, when, live}};
  for (auto& old : recent_) {
    if (next.size() >= kRecentTriggerLimit) break;
    if (priceAlertKey(old.alert.id, old.triggerCount) == key) continue;
    if (at - old.time >= kRecentTriggerAge) continue;
    next.push_back(std::move(old));
  }
  recent_ = std::move(next);
  notifier_.notify();
}

void PriceAlertMonitor::checkPriceAlerts() {
  if (!sessionKey_ || !running_ || busy_ || !source_) return;
  const auto wallNow = connections_->clock->now();
  if (backoff_ && wallNow < *backoff_) return;
  const bool anyEnabled = std::ranges::any_of(alerts_, &PriceAlertRecord::enabled);
  // Prices serve enabled alerts and watched symbols; with neither, nothing is fetched.
  if (!anyEnabled && watched_.empty()) return;
  // One fetch at a time: a timer tick or a new watch that comes before the answer returns at the
  // top.
  busy_ = true;
  const auto asked = generation_;
  running_->prices = source_->fetchTickerPrices([this, asked](TickerPriceFetch fetched) {
    if (asked != generation_) return;
    // Every way out clears busy: a back-off too, so the checks resume when it ends.
    busy_ = false;
    if (!fetched) {
      backoff_ = connections_->clock->now() + fetched.error().wait;
      return;
    }
    // An answer without prices leaves the last ones in place and checks nothing.
    if (!*fetched) return;
    const auto& prices = **fetched;
    // Emptied first, so a symbol missing from this fetch has no price rather than an old one.
    // Symbols go in as they come while lastPriceOf() looks up the normalised form, so the source
    // has to deliver that form.
    prices_.clear();
    for (const auto& [symbol, price] : prices)
      if (std::isfinite(price)) prices_.insert_or_assign(symbol, price);
    notifier_.notify();
    // The steps are worked out and looked up in this one copy, so their ids are found even if
    // alerts_ changes as the calls go out.
    const auto alerts = alerts_;
    for (const auto& step : priceAlertSteps(alerts, prices, inFlight_)) {
      const auto it = std::ranges::find(alerts, step.id, &PriceAlertRecord::id);
      if (step.kind == PriceAlertStep::Kind::report)
        reportTrigger(*it, step.price);
      else
        rearm(*it);
    }
  });
}

void PriceAlertMonitor::reportTrigger(const PriceAlertRecord& alert, double price) {
  inFlight_.insert(alert.id);
  auto request = requestPriceAlertTrigger(alert.id, price);
  const auto asked = generation_;
  running_->calls[alert.id] = connections_->api.call(
      std::move(request), [this, asked, alert, price](platform::Result<nlohmann::json> answer) {
        if (asked != generation_) return;
        // Cleared on failure too, so a later check can report the crossing again if it still
        // holds.
        inFlight_.erase(alert.id);
        if (!answer) {
          common::logDebug("Price alert " + std::to_string(alert.id) +
                           " not reported: " + answer.error().message);
          return;
        }
        std::optional<int> count;
        const auto& updated = common::memberOrNull(*answer, "alert");
        if (updated.is_object()) {
          applyPriceAlertUpdate(updated);
          if (const auto value = common::jsonInt(common::memberOrNull(updated, "trigger_count")))
            count = static_cast<int>(*value);
        }
        // Without a count there is no key to guard against a second notification, so the hook is
        // not called.
        if (common::memberOrNull(*answer, "notify") != true || !count) return;
        // insert() tests and marks in one step: "7:3" passes the first time and ends here after
        // that, whether an earlier answer or catchUp() put it in.
        if (!notifiedKeys_.insert(std::to_string(alert.id) + ":" + std::to_string(*count)).second)
          return;
        if (onTriggered_) onTriggered_(alert, price, *count);
      });
}

void PriceAlertMonitor::rearm(const PriceAlertRecord& alert) {
  inFlight_.insert(alert.id);
  const auto asked = generation_;
  running_->calls[alert.id] =
      connections_->api.call(requestPriceAlertRearm(alert.id),
                             [this, asked, id = alert.id](platform::Result<nlohmann::json> answer) {
                               if (asked != generation_) return;
                               inFlight_.erase(id);
                               // The answer is itself the record here, while a report's answer
                               // holds it under "alert". A failure changes nothing, so a later
                               // check may ask again.
                               if (answer) applyPriceAlertUpdate(*answer);
                             });
}

void PriceAlertMonitor::edit(core::ApiRequest request,
                             std::function<void(const nlohmann::json&)> apply, bool reload,
                             EditDone done) {
  // Handles of finished calls are cleared out at the next change, not from within their own
  // answers.
  std::erase_if(edits_, [](const auto& entry) { return !entry.second.pending(); });
  const auto key = nextEdit_++;
  if (!sessionKey_ || !connections_) {
    edits_[key] = core::ApiClient::failLater(
        core::signedOutFailure(),
        [done = std::move(done)](platform::Result<nlohmann::json> failed) {
          done(std::unexpected(std::move(failed).error()));
        });
    return;
  }
  const auto asked = generation_;
  edits_[key] = connections_->api.call(
      std::move(request), [this, asked, apply = std::move(apply), reload,
                           done = std::move(done)](platform::Result<nlohmann::json> answer) {
        // Tested before the answer is looked at: after a reset the caller hears that the session
        // changed, even if the service carried out the change.
        if (asked != generation_) return done(std::unexpected(core::sessionChangedFailure()));
        if (!answer) return done(std::unexpected(std::move(answer).error()));
        if (apply) apply(*answer);
        if (!reload) return done({});
        // A key of its own keeps the reload from overwriting the handle of the call whose answer
        // is running here.
        edits_[nextEdit_++] = connections_->api.call(
            requestPriceAlertList(), [this, asked, done](platform::Result<nlohmann::json> list) {
              if (asked != generation_) return done(std::unexpected(core::sessionChangedFailure()));
              // A failed reload is only logged. The change itself went through, so the caller
              // still gets success and the reload timer tries again.
              if (list)
                applyPriceAlertList(*list);
              else
                common::logDebug("Price alerts not loaded: " + list.error().message);
              done({});
            });
      });
}

void PriceAlertMonitor::createPriceAlert(PriceAlertFrequency frequency, bool rising,
                                         std::string_view symbol, std::string_view targetText,
                                         EditDone done) {
  // Nothing is applied from the answer; the reloaded list brings the new record.
  edit(requestCreatePriceAlert(symbol, rising, targetText, frequency), {}, true, std::move(done));
}

void PriceAlertMonitor::deletePriceAlertsForCoin(std::string_view symbol, EditDone done) {
  edit(requestDeletePriceAlertsForCoin(symbol), {}, true, std::move(done));
}

void PriceAlertMonitor::removePriceAlert(const PriceAlertRecord& alert, EditDone done) {
  // The callback keeps the id rather than the reference, which may be gone when the answer comes.
  // Observers are signalled only if the alert was still held.
  edit(
      deletePriceAlert(alert.id),
      [this, id = alert.id](const nlohmann::json&) {
        if (std::erase_if(alerts_, [id](const auto& held) { return held.id == id; }) > 0)
          notifier_.notify();
      },
      false, std::move(done));
}

void PriceAlertMonitor::changePriceAlertEnabled(const PriceAlertRecord& alert, bool enabled,
                                                EditDone done) {
  edit(
      setPriceAlertEnabled(alert.id, enabled),
      [this](const nlohmann::json& record) { applyPriceAlertUpdate(record); }, false,
      std::move(done));
}

std::vector<PriceAlertRecord> PriceAlertMonitor::priceAlertsForCoin(std::string_view coin) const {
  const auto wanted = normalizeAlertSymbol(coin);
  std::vector<PriceAlertRecord> out;
  // Both sides are normalised, so spelling does not matter. Switched-off alerts are included,
  // which makes them count towards the form's limit.
  for (const auto& alert : alerts_)
    if (normalizeAlertSymbol(alert.symbol) == wanted) out.push_back(alert);
  return out;
}

std::optional<PriceAlertRecord> PriceAlertMonitor::findSamePriceAlert(
    std::string_view coin, bool rising, double price, std::optional<int> skipId) const {
  for (const auto& alert : priceAlertsForCoin(coin)) {
    // An empty skipId equals no id and so skips nothing.
    if (!alert.enabled || alert.rising() != rising || alert.id == skipId) continue;
    // Numbers are compared, not texts, so targets "1.10" and "1.1" are the same.
    if (priceAlertTargetValue(alert) == price) return alert;
  }
  return std::nullopt;
}

std::optional<double> PriceAlertMonitor::lastPriceOf(std::string_view symbol) const {
  const auto it = prices_.find(normalizeAlertSymbol(symbol));
  if (it == prices_.end()) return std::nullopt;
  return it->second;
}

void PriceAlertMonitor::setAlerts(std::vector<PriceAlertRecord> alerts) {
  if (alerts == alerts_) return;
  alerts_ = std::move(alerts);
  notifier_.notify();
}

void PriceAlertMonitor::setLastPrice(std::string_view symbol, double price) {
  if (!std::isfinite(price)) return;
  auto& held = prices_[normalizeAlertSymbol(symbol)];
  if (held == price) return;
  held = price;
  notifier_.notify();
}

void PriceAlertMonitor::holdSymbolSubscription(const std::string& symbol) {
  ++watched_[symbol];
  // Asks for prices without waiting for the next tick. The count goes up first, as a check with no
  // enabled alert and nothing watched returns early.
  checkPriceAlerts();
}

void PriceAlertMonitor::releaseSymbolSubscription(const std::string& symbol) {
  const auto it = watched_.find(symbol);
  if (it == watched_.end()) return;
  // Erased with its last holder, because checkPriceAlerts() takes any entry left in watched_ as a
  // reason to fetch.
  if (--it->second <= 0) watched_.erase(it);
}

void PriceWatch::watch(PriceAlertMonitor* monitor, std::string_view coin) {
  // Tested before normalising, which would turn an empty coin into "USDT".
  auto symbol = coin.empty() ? std::string() : normalizeAlertSymbol(coin);
  // The address alone does not prove it is the same monitor: a new one may lie where a destroyed
  // one was. An expired alive_ shows that, and the reference is then taken afresh.
  if (monitor == monitor_ && symbol == symbol_ && !alive_.expired()) return;
  release();
  if (!monitor || symbol.empty()) return;
  monitor_ = monitor;
  alive_ = monitor->alive_;
  symbol_ = std::move(symbol);
  monitor_->holdSymbolSubscription(symbol_);
}

void PriceWatch::release() {
  // alive_ expires with the monitor, so monitor_ is not followed once that is gone.
  if (monitor_ && !alive_.expired() && !symbol_.empty())
    monitor_->releaseSymbolSubscription(symbol_);
  monitor_ = nullptr;
  alive_.reset();
  symbol_.clear();
}

}  // namespace alerts
