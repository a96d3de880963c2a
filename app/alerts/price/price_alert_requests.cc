/*
 * Builds the requests of the price alerts as plain values; nothing is sent from here. Each builder
 * starts from alertRequest, which sets the method, the path and the shared answer rules, then adds
 * a body or a query where the call needs one. A single alert is addressed by its id through
 * alertPath, the whole collection by kAlertsPath.
 */
#include "alerts/price/price_alert_requests.h"

#include <string>
#include <utility>

namespace alerts {

namespace {

constexpr std::string_view kAlertsPath = "/users/me/price-alerts";

// alertPath(7, "/rearm") gives "/users/me/price-alerts/7/rearm"; the tail must bring its own
// slash.
std::string alertPath(int id, std::string_view tail = {}) {
  return std::string(kAlertsPath) + "/" + std::to_string(id) + std::string(tail);
}

}  // namespace

core::ApiRequest alertRequest(std::string method, std::string path) {
  core::ApiRequest request;
  request.method = std::move(method);
  request.path = std::move(path);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  return request;
}

core::ApiRequest requestPriceAlertList() { return alertRequest("GET", std::string(kAlertsPath)); }

core::ApiRequest requestCreatePriceAlert(std::string_view symbol, bool rising,
                                         std::string_view targetPrice,
                                         PriceAlertFrequency frequency) {
  auto request = alertRequest("POST", std::string(kAlertsPath));
  request.body =
      nlohmann::ordered_json{{"symbol", std::string(symbol)},
                             {"direction", rising ? "UP" : "DOWN"},
                             {"target_price", std::string(targetPrice)},
                             {"frequency", std::string(priceAlertFrequencyWire(frequency))}};
  return request;
}

core::ApiRequest requestDeletePriceAlertsForCoin(std::string_view symbol) {
  auto request = alertRequest("DELETE", std::string(kAlertsPath));
  // The path is the same collection the list is read from, so this parameter alone narrows the
  // deletion to one coin.
  request.query["symbol"] = std::string(symbol);
  return request;
}

core::ApiRequest deletePriceAlert(int id) { return alertRequest("DELETE", alertPath(id)); }

core::ApiRequest setPriceAlertEnabled(int id, bool enabled) {
  auto request = alertRequest("PATCH", alertPath(id));
  request.body = nlohmann::ordered_json{{"enabled", enabled}};
  return request;
}

core::ApiRequest requestPriceAlertRearm(int id) {
  return alertRequest("POST", alertPath(id, "/rearm"));
}

core::ApiRequest requestPriceAlertTrigger(int id, double price) {
  auto request = alertRequest("POST", alertPath(id, "/trigger"));
  // Sent as text, not as a JSON number: a price of 2 leaves as "2.0".
  request.body = nlohmann::ordered_json{{"price", formatTriggerPrice(price)}};
  return request;
}

}  // namespace alerts
