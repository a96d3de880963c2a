/*
 * Turns an offer's subscription into the status line, note and button to show, and builds the
 * confirmation text and request behind that button. The block's stop flag picks both the status
 * wording and the button; the caller reads it again, with id, to decide which request to send.
 */
#include "billing/subscription_status.h"

#include <span>

#include "billing/premium_card_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"

namespace billing {

using nlohmann::json;
namespace t = premium_card_texts;

std::optional<SubscriptionBlock> subscriptionStatusItems(const json& offer, bool busy,
                                                         std::string_view zoneName,
                                                         ::texts::Language language) {
  const auto& subscription = common::memberOrNull(offer, "subscription");
  if (!subscription.is_object()) return std::nullopt;
  SubscriptionBlock block;
  // A renewal that still runs is one that can be stopped, so cancel_at_period_end being true gives
  // stop = false and leads to the resume button.
  block.stop = !isTrue(subscription, "cancel_at_period_end");
  block.paypal = textOf(subscription, "provider") == "PAYPAL";
  const ::texts::TextParam params[] = {
      {"date", ::texts::formatServerDateTime(
                   common::memberOrNull(subscription, "current_period_end"), zoneName, language)}};
  block.status = {
      .key = "premium_subscription_status",
      .text = ::texts::fillPlaceholders(
          (block.stop ? t::kSubscriptionRenews : t::kSubscriptionStopped).form(language),
          std::span(params))};
  // Returning here leaves button empty and id at 0, so the note stands in for the button. A PayPal
  // subscription that still renews goes on and gets its cancel button.
  if (!block.stop && block.paypal) {
    block.note = OfferLine{.key = "premium_subscription_paypal_note",
                           .text = std::string(t::kPaypalNoRestart.form(language))};
    return block;
  }
  const auto id = wholeId(common::memberOrNull(subscription, "id"));
  if (!id) return block;
  block.id = *id;
  block.button = block.stop
                     ? OfferButton{.key = "premium_subscription_cancel",
                                   .label = std::string(t::kCancelSubscription.form(language)),
                                   .enabled = !busy}
                     : OfferButton{.key = "premium_subscription_resume",
                                   .label = std::string(t::kKeepSubscription.form(language)),
                                   .enabled = !busy};
  return block;
}

std::string subscriptionStopText(bool paypal, ::texts::Language language) {
  auto text = std::string(t::kStopRenewal.form(language));
  if (paypal) text += "\n\n" + std::string(t::kPaypalNoRestart.form(language));
  return text;
}

// With id 42, stop gives /company/subscriptions/42/cancel and otherwise
// /company/subscriptions/42/resume.
core::ApiRequest subscriptionRenewalRequest(std::int64_t id, bool stop) {
  return {.method = "POST",
          .path = "/company/subscriptions/" + std::to_string(id) + (stop ? "/cancel" : "/resume")};
}

}  // namespace billing
