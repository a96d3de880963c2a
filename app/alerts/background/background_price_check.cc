/*
 * Checks the member's price alerts against live exchange prices and tells the server which were
 * reached or may be armed again. A run loads the alert list or reuses the kept one, fetches prices
 * for the enabled alerts, then steps through these one by one, each step starting after the
 * previous one's request is answered. The list, its load time and the price block are kept in the
 * state between runs, while the session, enabled alerts and prices are members because the
 * callbacks of one run share them. Once a run has begun, every path must end through end_, or the
 * busy flag stays set.
 */
#include "alerts/background/background_price_check.h"

#include <memory>

#include "alerts/notices/alert_notifications.h"
#include "alerts/price/price_alert_monitor.h"
#include "alerts/price/price_alert_record.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "platform/net/http_body_text.h"

namespace alerts::background {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Loaded at 0 s, the list is still used by a run at 60 s and fetched again by one at 61 s.
constexpr auto kReloadAfter = 60s;
constexpr auto kBlockedFor = 60s;

// Strict: a missing member, the number 1 or the text "true" all count as false.
bool isTrue(const json& object, std::string_view member) {
  const auto& value = common::memberOrNull(object, member);
  return value.is_boolean() && value.get<bool>();
}

// The objects of the answer's `alerts`, at most as many as the service lets a member keep.
std::vector<json> alertObjects(const json& answer) {
  std::vector<json> alerts;
  const auto& list = common::memberOrNull(answer, "alerts");
  if (!list.is_array()) return alerts;
  for (const auto& alert : list) {
    // Counts the objects kept, so skipped items of other types do not use up the limit.
    if (alerts.size() == kMaxPriceAlerts) break;
    if (alert.is_object()) alerts.push_back(alert);
  }
  return alerts;
}

}  // namespace

void BackgroundPriceCheck::run(Done done) {
  // This exit and the next come before end_.begin. Finishing through end_ here would clear the
  // busy flag of the run under way and call that run's callback.
  if (state_.busy) return done(false);
  const auto now = connections_.clock->now();
  if (state_.pricesBlockedUntil && now < *state_.pricesBlockedUntil) return done(false);
  end_.begin(std::move(done));
  auto read = readDataSyncSession(*connections_.keyStore);
  if (!read) return end_.fail(read.error().message);
  if (read->kind == SessionRead::Kind::missing) return end_.finish(true);
  if (read->kind == SessionRead::Kind::unreadable)
    return end_.fail("the session record is unreadable");
  session_ = read->session;
  if (session_.token.empty() || session_.serverBase.empty() || session_.exchangeBase.empty())
    return end_.finish(false);
  // The time is unset until a first load succeeds, so the list is then requested whatever the
  // clock says.
  if (state_.lastLoad && now - *state_.lastLoad <= kReloadAfter) return listed();
  request_ = connections_.http->send(serverRequest(session_, "GET", "/users/me/price-alerts"),
                                     [this](platform::Result<platform::HttpResponse> response) {
                                       if (!response) return end_.fail(response.error().message);
                                       if (response->status == 401 || response->status == 403) {
                                         // The kept alerts belong to the refused session. Dropping
                                         // them with their load time makes the next run load
                                         // afresh instead of checking them for whoever signs in
                                         // next.
                                         state_.alerts.clear();
                                         state_.lastLoad.reset();
                                         auto stop = clearDataSyncSessionIfToken(
                                             *connections_.keyStore, session_.token);
                                         if (!stop) return end_.fail(stop.error().message);
                                         return end_.finish(*stop);
                                       }
                                       // The kept list and its old load time stay, so the next run
                                       // asks again.
                                       if (response->status != 200) return end_.finish(false);
                                       const auto answer = answerJson(*response);
                                       if (!answer || !answer->is_object())
                                         return end_.fail("the alert list is no JSON object");
                                       state_.alerts = alertObjects(*answer);
                                       // Taken when the answer arrives, not at the start of the
                                       // run, so a slow request does not shorten the time the list
                                       // is kept.
                                       state_.lastLoad = connections_.clock->now();
                                       listed();
                                     });
}

void BackgroundPriceCheck::listed() {
  // A copy for this run. Server answers replace entries in the state's list only, so the indices
  // and references used by the steps stay valid.
  enabled_.clear();
  std::set<std::string> symbols;
  for (const auto& alert : state_.alerts) {
    if (!isTrue(alert, "enabled")) continue;
    enabled_.push_back(alert);
    // The set asks once for a symbol shared by several alerts. An alert without a symbol stays in
    // the enabled list but finds no price and is passed over.
    if (auto symbol = common::memberText(alert, "symbol"); symbol && !symbol->empty())
      symbols.insert(*symbol + "USDT");
  }
  if (symbols.empty()) return end_.finish(false);
  fetchBatchTickerPrices(session_, std::move(symbols), [this](std::optional<TickerPrices> prices) {
    // No value means the exchange limited the requests, so runs in the next 60 s end before any
    // request. An empty map is different: the steps run and skip alerts that have no price.
    if (!prices) {
      state_.pricesBlockedUntil = connections_.clock->now() + kBlockedFor;
      return end_.finish(false);
    }
    prices_ = std::move(*prices);
    step(0);
  });
}

// Keeps the kept list in line with the server until the next load. An object without a numeric id
// replaces nothing.
void BackgroundPriceCheck::replaceAlert(const json& alert) {
  const auto id = common::jsonInt(common::memberOrNull(alert, "id"));
  for (auto& stored : state_.alerts)
    if (id && common::jsonInt(common::memberOrNull(stored, "id")) == id) stored = alert;
}

void BackgroundPriceCheck::step(std::size_t index) {
  if (index == enabled_.size()) return end_.finish(false);
  const auto& alert = enabled_[index];
  // Skipped alerts call this directly, so the calls nest; the depth is bounded by the limit on
  // kept alerts.
  auto next = [this, index] { step(index + 1); };
  const auto id = common::jsonInt(common::memberOrNull(alert, "id"));
  // The id is part of the request path. Without it the run ends here, and the alerts after this
  // one wait for another run.
  if (!id) return end_.fail("an alert has no numeric id");
  const auto symbol = common::memberText(alert, "symbol").value_or("");
  const auto price = prices_.find(symbol + "USDT");
  const auto target = common::finiteNumberOrNone(common::memberOrNull(alert, "target_price"));
  if (price == prices_.end() || !target) return next();
  // Any direction other than "UP", a missing one included, is checked as a downward alert.
  const bool up = common::memberText(alert, "direction") == "UP";
  const bool crossed = priceAlertReached(up, price->second, *target);
  const bool armed = isTrue(alert, "armed");
  const auto path = "/users/me/price-alerts/" + std::to_string(*id);

  if (armed && crossed) {
    auto request = serverRequest(session_, "POST", path + "/trigger");
    request.headers.emplace_back("Content-Type", "application/json");
    // One form of the price as the foreground monitor sends it: never an exponent.
    request.body = json{{"price", formatTriggerPrice(price->second)}}.dump();
    // The price is copied into the callback, so the notification shows the very value that was
    // sent.
    request_ = connections_.http->send(
        std::move(request), [this, index, livePrice = price->second,
                             next](platform::Result<platform::HttpResponse> response) {
          if (!response) return end_.fail(response.error().message);
          // A refused trigger does not end the run: the kept alert stays unchanged and the next
          // one is checked.
          if (response->status != 200) return next();
          const auto answer = answerJson(*response);
          if (!answer || !answer->is_object())
            return end_.fail("the trigger answer is no JSON object");
          const auto& updated = common::memberOrNull(*answer, "alert");
          if (!updated.is_object()) return end_.fail("the trigger answer holds no alert");
          // Done before looking at notify, so later runs see the new armed state even when no
          // notification is wanted.
          replaceAlert(updated);
          if (isTrue(*answer, "notify")) {
            // The notice takes its alert details from this run's copy, made before the trigger,
            // and only the count from the server's answer.
            const auto record = readPriceAlertRecord(enabled_[index]);
            if (!record) return end_.fail("an alert has no numeric id");
            const auto count = static_cast<int>(
                common::jsonInt(common::memberOrNull(updated, "trigger_count")).value_or(0));
            connections_.notifier->show(
                priceAlertNotice(*record, livePrice, count,
                                 backgroundNotificationLanguage(session_.locale)),
                true);
          }
          next();
        });
    return;
  }
  // Rearming needs an alert that is disarmed, repeats every time and has its price back on the
  // near side of the target. While the price stays beyond it, a disarmed alert is left alone, so
  // it does not notify again on each run.
  if (armed || common::memberText(alert, "frequency") != "EVERY_TIME" || crossed) return next();
  request_ =
      connections_.http->send(serverRequest(session_, "POST", path + "/rearm"),
                              [this, next](platform::Result<platform::HttpResponse> response) {
                                if (!response) return end_.fail(response.error().message);
                                if (response->status == 200) {
                                  const auto answer = answerJson(*response);
                                  if (!answer || !answer->is_object())
                                    return end_.fail("the rearm answer is no JSON object");
                                  // Here the answer itself is the alert, whereas the trigger
                                  // answer holds it in a member.
                                  replaceAlert(*answer);
                                }
                                next();
                              });
}

void BackgroundPriceCheck::fetchBatchTickerPrices(
    const DataSyncSession& session, std::set<std::string> symbols,
    std::function<void(std::optional<TickerPrices>)> done) {
  if (symbols.empty()) return done(TickerPrices{});
  struct Batch {
    std::set<std::string> asked;
    TickerPrices prices;
    bool limited = false;
    std::size_t pending = 0;
    std::function<void(std::optional<TickerPrices>)> done;
  };
  // Each callback shares ownership, so the batch lives until the last answer has been handled.
  auto batch = std::make_shared<Batch>();
  batch->done = std::move(done);
  std::vector<std::string> queries;
  // Three symbols make three requests; six make a single one with an empty query, which asks for
  // all symbols at once.
  if (symbols.size() <= 5)
    for (const auto& symbol : symbols) queries.push_back("symbol=" + queryValue(symbol));
  else
    queries.emplace_back();
  // Moved only after the queries are built from it.
  batch->asked = std::move(symbols);
  // Set before the first send, so an answer that comes while others are still being sent cannot
  // end the batch early. The counter is plain, so the callbacks must not run in parallel.
  batch->pending = queries.size();
  tickerRequests_.clear();
  for (const auto& query : queries)
    tickerRequests_.push_back(connections_.http->send(
        exchangeRequest(session, "/fapi/v1/ticker/price", query),
        [batch](platform::Result<platform::HttpResponse> response) {
          // Both statuses are the exchange's signs of too many requests. One of them discards the
          // prices of the whole batch.
          if (response && (response->status == 418 || response->status == 429))
            batch->limited = true;
          if (response && response->status == 200)
            if (auto answer = answerJson(*response)) {
              // A query for one symbol is answered with a single object, which is wrapped so both
              // forms go through the same loop.
              const auto rows = answer->is_array() ? *answer : json::array({*answer});
              for (const auto& row : rows) {
                const auto price = common::finiteNumberOrNone(common::memberOrNull(row, "price"));
                const auto symbol = common::memberText(row, "symbol");
                // The answer to the empty query lists far more symbols than were asked for; the
                // rest are dropped here.
                if (price && symbol && batch->asked.contains(*symbol))
                  batch->prices[*symbol] = *price;
              }
            }
          // Failed requests count down too, so the batch always ends; their symbols are simply
          // missing from the prices.
          if (--batch->pending > 0) return;
          auto done = std::move(batch->done);
          if (batch->limited) return done(std::nullopt);
          done(std::move(batch->prices));
        }));
}

}  // namespace alerts::background
