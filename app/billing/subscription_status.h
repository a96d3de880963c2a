#pragma once
// The offer card's subscription block without its widgets: whether the renewal runs or stopped,
// and the one way on (stop, restart, or for a stopped PayPal subscription only a note, since
// PayPal cannot restart one). A subscription whose id is not a whole number offers no button:
// the request would name no subscription.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "billing/offer_groups.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"

namespace billing {

struct SubscriptionBlock {
  OfferLine status;
  std::optional<OfferLine> note;  // a stopped PayPal subscription's
  std::optional<OfferButton> button;
  std::int64_t id = 0;  // the button's subscription
  bool stop = false;    // the button stops the renewal (else restarts it)
  bool paypal = false;
};

// None when the offer holds no subscription map.
std::optional<SubscriptionBlock> subscriptionStatusItems(const nlohmann::json& offer, bool busy,
                                                         std::string_view zoneName,
                                                         ::texts::Language language);

// The stop confirmation's text; PayPal's sentence after a blank line.
std::string subscriptionStopText(bool paypal, ::texts::Language language);

// POST .../cancel to stop, .../resume to restart; no body.
core::ApiRequest subscriptionRenewalRequest(std::int64_t id, bool stop);

}  // namespace billing
