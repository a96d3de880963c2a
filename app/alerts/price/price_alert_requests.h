#pragma once
// The requests of the member's price alerts at /users/me/price-alerts. Each succeeds only on a
// 200 answer whose body is a JSON object, decoded off the main loop; a 201 or a 204 with no
// body is a failure. The session adds the token when the request leaves.

#include <string>
#include <string_view>

#include "alerts/price/price_alert_record.h"
#include "core/rest/api_client.h"

namespace alerts {

// A request of the alerts' service paths in the form above (200, an object, decoded off the
// main loop); the RSI-divergence alerts use it too.
core::ApiRequest alertRequest(std::string method, std::string path);

// Answer: "alerts" (records) and "limit_per_symbol".
core::ApiRequest requestPriceAlertList();
// The symbol as the screen holds it, not normalised; the four members all JSON strings.
core::ApiRequest requestCreatePriceAlert(std::string_view symbol, bool rising,
                                         std::string_view targetPrice,
                                         PriceAlertFrequency frequency);
// Every alert of the coin, named by the "symbol" query parameter.
core::ApiRequest requestDeletePriceAlertsForCoin(std::string_view symbol);
core::ApiRequest deletePriceAlert(int id);
// Answer: the updated record.
core::ApiRequest setPriceAlertEnabled(int id, bool enabled);
// Answer: the updated record.
core::ApiRequest requestPriceAlertRearm(int id);
// Answer: "alert" (the updated record) and "notify".
core::ApiRequest requestPriceAlertTrigger(int id, double price);

}  // namespace alerts
