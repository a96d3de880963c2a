/*
 * Turns the offer's JSON and the member's choices into the texts, visibility checks, button state
 * and request body of the membership page. readOffer derives one set of flags, and most functions
 * start from it, so the card, the form and the body agree on which case applies. takeLoadedOffer
 * and clearAfterRequest change the form, after a load and after a successful request; the rest
 * only read their arguments. The order of the tests carries meaning: an offer can be a
 * contribution, an upgrade and a renewal at once, and the first match wins.
 */
#include "billing/membership_form.h"

#include <algorithm>
#include <utility>

#include "billing/membership_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"

namespace billing {
namespace {

using nlohmann::json;
namespace t = membership_texts;

// The span views the braced list's own array, which lives only as long as the calling expression,
// so the parameters must not be kept beyond this call.
std::string fill(const ::texts::TextRow& row, ::texts::Language language,
                 std::initializer_list<::texts::TextParam> params) {
  return ::texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

// A price of 0 or an empty string still counts as present; only null does not.
bool present(const json& object, std::string_view member) {
  return !common::memberOrNull(object, member).is_null();
}

// With no gateway chosen this is false for every name.
bool isGateway(const MembershipForm& form, std::string_view gateway) {
  return form.gateway && *form.gateway == gateway;
}

// These two gateways are the ones whose request body carries a payment_plan.
bool paidInBrowser(const MembershipForm& form) {
  return isGateway(form, "STRIPE") || isGateway(form, "PAYPAL");
}

// A member that is no array counts as empty, so the section it feeds stays hidden.
bool hasEntries(const json& offer, std::string_view member) {
  const auto& list = common::memberOrNull(offer, member);
  return list.is_array() && !list.empty();
}

// The amount of an upgrade: its total, else its amount.
std::string changeAmount(const json* change) {
  // No change gives an empty text. A total of 0 is not null and still wins over the amount.
  if (!change) return {};
  const auto& total = common::memberOrNull(*change, "total");
  return shownValue(total.is_null() ? common::memberOrNull(*change, "amount") : total);
}

}  // namespace

void takeLoadedOffer(MembershipForm& form, const json& offer) {
  const auto gateways = offerGateways(offer);
  // With PAYPAL chosen and a new offer listing STRIPE and CRYPTO, the form moves to STRIPE; were
  // PAYPAL still listed, it would stay.
  if (!form.gateway || std::ranges::find(gateways, *form.gateway) == gateways.end())
    form.gateway = gateways.empty() ? std::nullopt : std::optional<std::string>(gateways.front());
  // A destination the member picked is replaced even if it is still listed. Without a readable
  // first id it becomes empty, and requestButton then refuses a crypto request.
  const auto& destinations = common::memberOrNull(offer, "payment_destinations");
  form.destination = destinations.is_array() && !destinations.empty()
                         ? wholeId(common::memberOrNull(destinations.front(), "id"))
                         : std::nullopt;
  form.group = wholeId(common::memberOrNull(offer, "group_id"));
}

// The tick and the amount belong to one request; left in place, they would go out again with the
// next one.
void clearAfterRequest(MembershipForm& form) {
  form.termsAccepted = false;
  form.amount.clear();
}

// The change is held as a plain pointer that the reading does not own, so use a reading only while
// its offer is alive and unchanged.
OfferReading readOffer(const json& offer, const MembershipForm& form) {
  OfferReading reading;
  reading.donation = isDonationFunding(&offer);
  reading.complimentary = isTrue(offer, "complimentary_offer");
  // Complimentary wins: a donation offer that is also complimentary asks for no terms and gets no
  // contribution wording, while the donation flag itself stays true.
  reading.contributionMode = reading.donation && !reading.complimentary;
  reading.websiteContributions = reading.contributionMode && isTrue(offer, "contribute_on_website");
  reading.change = groupChangeForOffer(offer);
  reading.upgrade = isUpgradeChange(reading.change);
  // The pointer is tested first because an offer without a group change leaves it null.
  reading.downgrade = reading.change && textOf(*reading.change, "kind") == "DOWNGRADE";
  // The blocking flag counts only together with a change; a plain renewal is not held up by it.
  reading.blocked = reading.change && isTrue(offer, "group_change_blocked_by_subscription");
  reading.crypto = isGateway(form, "CRYPTO");
  reading.priceSet = present(offer, "billing_amount");
  return reading;
}

RequestButton requestButton(const json& offer, const MembershipForm& form, bool busy,
                            ::texts::Language language) {
  const auto r = readOffer(offer, form);
  const auto name = shownMember(offer, "group_name");
  RequestButton button;
  // Label and enabled state are decided apart, so a disabled button still says what it is for. The
  // narrower cases come first: a contribution that is both upgrade and renewal reads "Contribute
  // for {name} now", and a contribution downgrade reads "Renew as {name}" only when the offer is
  // no renewal.
  if (r.complimentary)
    button.label = t::kActivateComplimentary.form(language);
  else if (r.contributionMode && r.upgrade)
    button.label = fill(t::kContributeUpgrade, language, {{"name", name}});
  else if (r.contributionMode && isTrue(offer, "renewal"))
    button.label = fill(t::kContributeAgain, language, {{"name", name}});
  else if (r.upgrade)
    button.label = fill(t::kUpgradeNow, language, {{"name", name}});
  else if (r.downgrade)
    button.label = fill(t::kRenewAs, language, {{"name", name}});
  else if (r.contributionMode)
    button.label = t::kContribute.form(language);
  else if (isTrue(offer, "renewal"))
    button.label = fill(t::kRenew, language, {{"name", name}});
  else
    button.label = t::kRequestInvoice.form(language);
  // A complimentary offer needs no gateway; CRYPTO needs a destination as well, while STRIPE is
  // ready by itself.
  const bool paymentReady =
      r.complimentary || (form.gateway && (!r.crypto || form.destination.has_value()));
  // Dereferencing the change is allowed here because downgrade is true only when the change
  // exists. A null billing_amount disables the button for complimentary offers too.
  button.enabled = !busy && !r.blocked && (!r.downgrade || isTrue(*r.change, "allowed")) &&
                   isTrue(offer, "invoice_requests_enabled") && r.priceSet &&
                   (!r.contributionMode || form.termsAccepted) && paymentReady;
  return button;
}

std::string offerHeading(const json& offer, ::texts::Language language) {
  // An empty form will do, since contributionMode comes from the offer alone; priceLine and
  // expiryLine rely on the same.
  return std::string(readOffer(offer, {}).contributionMode ? t::kYourContribution.form(language)
                                                           : t::kMembershipOffer.form(language));
}

std::string priceLine(const json& offer, ::texts::Language language) {
  const auto r = readOffer(offer, {});
  const auto currency = shownMember(offer, "billing_currency");
  const auto interval = " • " + shownMember(offer, "billing_interval");
  // Tested first, so an upgrade shows its own price even on a complimentary offer, and without the
  // interval.
  if (r.upgrade)
    return fill(r.contributionMode ? t::kPriceUpgradeContribution : t::kPriceUpgrade, language,
                {{"currency", currency}, {"amount", changeAmount(r.change)}});
  if (r.complimentary) return std::string(t::kComplimentaryPremium.form(language)) + interval;
  if (!r.priceSet) return std::string(t::kPriceNotSet.form(language)) + interval;
  const auto amount = shownMember(offer, "billing_amount");
  if (r.contributionMode)
    return fill(t::kPriceSuggested, language, {{"currency", currency}, {"amount", amount}}) +
           interval;
  // With USD, 30 and MONTH shown as they are, this gives "USD 30 • MONTH".
  return currency + " " + amount + interval;
}

std::string expiryLine(const json& offer, ::texts::Language language) {
  // Without a number of hours the line would read " hours": it is left out.
  const auto count = common::jsonInt(common::memberOrNull(offer, "invoice_expiry_hours"));
  // Zero passes and is shown as 0 hours; a negative count is dropped like a missing one.
  if (!count || *count < 0) return {};
  const auto hours = std::to_string(*count);
  return fill(readOffer(offer, {}).contributionMode ? t::kExpiryContribution : t::kExpiryHours,
              language, {{"hours", hours}});
}

std::string explanationText(const json& offer, const MembershipForm& form,
                            ::texts::Language language) {
  const auto r = readOffer(offer, form);
  // Comes before the gateway tests, because a gateway may still be set in the form although
  // nothing has to be paid.
  if (r.complimentary) return std::string(t::kExplainComplimentary.form(language));
  if (r.crypto) return std::string(t::kExplainCrypto.form(language));
  if (isGateway(form, "PAYPAL")) return std::string(t::kExplainPaypal.form(language));
  if (isGateway(form, "STRIPE")) return std::string(t::kExplainStripe.form(language));
  return std::string(t::kExplainOther.form(language));
}

std::string amountFieldLabel(const json& offer, ::texts::Language language) {
  // The figure named as the least to give is the same billing_amount that priceLine calls
  // suggested.
  return fill(t::kContributionAmount, language,
              {{"currency", shownMember(offer, "billing_currency")},
               {"amount", shownMember(offer, "billing_amount")}});
}

bool showsPaymentChoice(const json& offer, const MembershipForm& form) {
  const auto r = readOffer(offer, form);
  return !r.websiteContributions && !r.complimentary && hasEntries(offer, "payment_options");
}

// Takes the place of the plan choice: the two never show together, since showsPlanChoice requires
// this to be false.
bool showsUpgradeOneTimeNote(const json& offer, const MembershipForm& form) {
  return showsPaymentChoice(offer, form) && readOffer(offer, form).upgrade && paidInBrowser(form);
}

bool showsPlanChoice(const json& offer, const MembershipForm& form) {
  return showsPaymentChoice(offer, form) && !showsUpgradeOneTimeNote(offer, form) &&
         offersSubscription(paymentOptionForGateway(offer, form.gateway));
}

// Switching from CRYPTO to another gateway hides the list but keeps form.destination;
// premiumInvoiceBody then sends null instead.
bool showsDestination(const json& offer, const MembershipForm& form) {
  const auto r = readOffer(offer, form);
  return r.crypto && !r.complimentary && hasEntries(offer, "payment_destinations");
}

// An upgrade has its own price, so no amount is asked for.
bool showsAmount(const json& offer, const MembershipForm& form) {
  const auto r = readOffer(offer, form);
  return r.contributionMode && !r.websiteContributions && r.crypto && !r.upgrade;
}

bool showsTerms(const json& offer, const MembershipForm& form) {
  const auto r = readOffer(offer, form);
  return r.contributionMode && !r.websiteContributions;
}

std::vector<std::string> activeMembershipLines(const json& offer, std::string_view zoneName,
                                               ::texts::Language language) {
  std::vector<std::string> lines;
  if (!isTrue(offer, "premium_access_active")) return lines;
  // The group held now is named first; the offered group stands in when the offer does not name
  // it.
  auto name = shownMember(offer, "current_group_name");
  if (name.empty()) name = shownMember(offer, "group_name");
  lines.push_back(fill(t::kMembershipActive, language, {{"name", name}}));
  const auto& expires = common::memberOrNull(offer, "premium_expires_at");
  // Returns before the renew hint, whose words refer to an end date.
  if (expires.is_null()) {
    lines.emplace_back(t::kNoEndDate.form(language));
    return lines;
  }
  lines.push_back(fill(t::kActiveUntil, language,
                       {{"date", ::texts::formatServerDateTime(expires, zoneName, language)}}));
  if (isTrue(offer, "renewal") && !groupChangeForOffer(offer))
    lines.emplace_back(t::kRenewHint.form(language));
  return lines;
}

// ordered_json keeps the keys in the order they are added here, where plain json would sort them.
nlohmann::ordered_json premiumInvoiceBody(const json& offer, const MembershipForm& form) {
  const auto r = readOffer(offer, form);
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["billing_interval"] = textOf(offer, "billing_interval");
  // The key is sent in every case, with null for other gateways. Both branches are wrapped so that
  // the conditional has one type.
  body["destination_id"] = r.crypto && form.destination ? nlohmann::ordered_json(*form.destination)
                                                        : nlohmann::ordered_json(nullptr);
  // Taken from the offer on show and not from form.group, which chooseGroup may already have moved
  // to a group whose offer has not arrived.
  if (const auto group = wholeId(common::memberOrNull(offer, "group_id")))
    body["group_id"] = *group;
  if (!r.complimentary && form.gateway) body["payment_gateway"] = *form.gateway;
  // An upgrade goes out as ONE_TIME even if the form still holds SUBSCRIPTION from an earlier
  // choice.
  if (paidInBrowser(form)) body["payment_plan"] = r.upgrade ? kPlanOneTime : form.plan;
  // Unticked terms leave the key out; false is never sent.
  if (r.donation && form.termsAccepted) body["contribution_terms_accepted"] = true;
  // The amount goes out as text: " 25 " becomes "25", and a field of blanks adds no key.
  if (const auto amount = common::trimText(form.amount); r.donation && r.crypto && !amount.empty())
    body["contribution_amount"] = amount;
  return body;
}

}  // namespace billing
