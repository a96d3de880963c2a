/*
 * Turns the decoded JSON of the Premium offer and invoices into ids, flags, lists of choices and
 * translated labels. The two read functions come first and are strict about the outer shape: a
 * wrong one is a failure. The later readers are lenient, so a missing or odd member becomes null,
 * empty or false and the page can still be drawn. Label functions compare the server's word
 * exactly, including case, and have a fallback for words they don't know. Nothing is kept between
 * calls.
 */
#include "billing/premium_records.h"

#include <cmath>
#include <limits>
#include <utility>

#include "billing/membership_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace billing {
namespace {

using nlohmann::json;
namespace t = membership_texts;

}  // namespace

// Trims the lists inside the answer itself and then moves it out, so the caller must not read its
// own object after a success.
platform::Result<json> readPremiumOffer(json&& answer) {
  if (!answer.is_object())
    return std::unexpected(platform::Failure::plain("premium offer is not an object"));
  common::keepObjects(answer, "payment_options", kMaxPaymentOptions);
  common::keepObjects(answer, "payment_destinations", kMaxDestinations);
  // Groups share the destinations' bound of 100; changing kMaxDestinations moves both limits.
  common::keepObjects(answer, "groups", kMaxDestinations);
  return std::move(answer);
}

// One entry that isn't an object fails the whole list, while an empty list is a valid result.
// Entries are moved out one by one, so after a failure the caller's answer may already be partly
// emptied.
platform::Result<std::vector<json>> readPremiumInvoices(json&& answer) {
  if (!answer.is_array())
    return std::unexpected(platform::Failure::plain("premium invoices are not a list"));
  std::vector<json> invoices;
  for (auto& entry : answer) {
    if (!entry.is_object())
      return std::unexpected(platform::Failure::plain("a premium invoice is not an object"));
    // The loop goes on past the bound so that later entries are still checked: 600 objects give
    // the first 500, but a bare number at place 550 fails the list.
    if (invoices.size() < kMaxInvoices) invoices.push_back(std::move(entry));
  }
  return invoices;
}

std::optional<std::int64_t> wholeId(const json& value) {
  // Above this value neighbouring doubles are 2 or more apart, so an id sent as a float could turn
  // into another one.
  constexpr double kExact = 9007199254740992.0;  // 2^53
  // Must come before the integer test, which in this library also accepts unsigned numbers; a huge
  // one would then be read as signed and come out changed.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    // 9223372036854775808, one above the largest signed value, gives no id instead of wrapping to
    // a negative one.
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number < 0 ? std::nullopt : std::optional<std::int64_t>(number);
  }
  if (value.is_number_float()) {
    const auto number = value.get<double>();
    // 7.0 passes as 7, while 7.5, -1.0 and infinity give none. The range test also keeps the cast
    // below defined.
    if (!std::isfinite(number) || std::trunc(number) != number || number < 0 || number > kExact)
      return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  return std::nullopt;
}

bool isTrue(const json& object, std::string_view member) {
  const auto& value = common::memberOrNull(object, member);
  return value.is_boolean() && value.get<bool>();
}

std::string shownValue(const json& value) {
  if (value.is_string()) {
    const auto text = common::displayText(value.get<std::string>());
    if (common::codePointCount(text) <= kMaxShownText) return text;
    // The ellipsis counts toward the limit: 120 characters stay whole, 121 become 119 plus "…".
    return common::cutToCodePoints(text, kMaxShownText - 1) + "…";
  }
  if (value.is_number()) return value.dump();
  return {};
}

std::string shownMember(const json& object, std::string_view member) {
  return shownValue(common::memberOrNull(object, member));
}

std::string textOf(const json& object, std::string_view member) {
  return common::memberText(object, member).value_or(std::string());
}

bool isDonationFunding(const json* offer) {
  return offer && textOf(*offer, "funding_model") == "DONATION";
}

// The result points into the offer, so it is valid only while that object lives unchanged. Keys of
// a JSON object are text, so the id is turned back into digits: a group_id of 3 or 3.0 looks up
// "3".
const json* groupChangeForOffer(const json& offer) {
  const auto id = wholeId(common::memberOrNull(offer, "group_id"));
  const auto& changes = common::memberOrNull(offer, "group_changes");
  if (!id || !changes.is_object()) return nullptr;
  const auto found = changes.find(std::to_string(*id));
  // An entry that is null counts as no change, so callers need to test only the pointer.
  return found == changes.end() || found->is_null() ? nullptr : &*found;
}

// Accepts null, so the result of groupChangeForOffer can be passed straight in.
bool isUpgradeChange(const json* change) {
  if (!change) return false;
  const auto kind = textOf(*change, "kind");
  return kind == "UPGRADE_DIFF" || kind == "UPGRADE_FULL";
}

// An option without a gateway adds an empty text and isn't skipped, so places here match those in
// payment_options.
std::vector<std::string> offerGateways(const json& offer) {
  std::vector<std::string> gateways;
  const auto& options = common::memberOrNull(offer, "payment_options");
  if (!options.is_array()) return gateways;
  for (const auto& option : options) gateways.push_back(textOf(option, "gateway"));
  return gateways;
}

// Returns a copy, which stays usable after the offer is gone. Without a match the empty object
// lets offersSubscription answer false with no extra check.
json paymentOptionForGateway(const json& offer, const std::optional<std::string>& gateway) {
  const auto& options = common::memberOrNull(offer, "payment_options");
  if (gateway && options.is_array())
    for (const auto& option : options)
      if (textOf(option, "gateway") == *gateway) return option;
  return json::object();
}

bool offersSubscription(const json& option) {
  for (const auto& plan : common::textList(common::memberOrNull(option, "plans")))
    if (plan == "SUBSCRIPTION") return true;
  return false;
}

// Entries without a valid id are left out, so unlike in offerGateways a place here may not match
// the place in the offer's list.
std::vector<std::int64_t> destinationIds(const json& offer) {
  std::vector<std::int64_t> ids;
  const auto& destinations = common::memberOrNull(offer, "payment_destinations");
  if (!destinations.is_array()) return ids;
  for (const auto& destination : destinations)
    if (const auto id = wholeId(common::memberOrNull(destination, "id"))) ids.push_back(*id);
  return ids;
}

std::string premiumInvoiceStatusLabel(const json& invoice, ::texts::Language language) {
  const auto status = textOf(invoice, "status");
  const std::pair<std::string_view, const ::texts::TextRow*> labels[] = {
      {"PENDING_QUOTE", &t::kStatusPendingQuote},
      {"AWAITING_PAYMENT", &t::kStatusAwaitingPayment},
      {"SUBMITTED", &t::kStatusSubmitted},
      {"VERIFIED", &t::kStatusVerified},
      {"EXPIRED", &t::kStatusExpired},
      {"CANCELLED", &t::kStatusCancelled},
      {"REJECTED", &t::kStatusRejected},
      {"COMPLIMENTARY", &t::kStatusComplimentary}};
  for (const auto& [value, label] : labels)
    if (status == value) return std::string(label->form(language));
  // A status not in the table is shown as the server's own word, so a new one still gives the
  // member something to read.
  return shownMember(invoice, "status");
}

// The table has no COMPLIMENTARY row, so a contribution with that status falls through to the
// server's word.
std::string contributionStatusLabel(const json& invoice, ::texts::Language language) {
  const auto status = textOf(invoice, "status");
  const std::pair<std::string_view, const ::texts::TextRow*> labels[] = {
      {"PENDING_QUOTE", &t::kStatusPendingQuote}, {"AWAITING_PAYMENT", &t::kContributionAwaiting},
      {"SUBMITTED", &t::kContributionSubmitted},  {"VERIFIED", &t::kContributionVerified},
      {"EXPIRED", &t::kContributionExpired},      {"CANCELLED", &t::kContributionCancelled},
      {"REJECTED", &t::kContributionRejected}};
  for (const auto& [value, label] : labels)
    if (status == value) return std::string(label->form(language));
  return shownMember(invoice, "status");
}

std::string invoiceStatusLabel(const json& invoice, ::texts::Language language) {
  return isTrue(invoice, "contribution") ? contributionStatusLabel(invoice, language)
                                         : premiumInvoiceStatusLabel(invoice, language);
}

// The reason is tested before the state, so a submitted manual proof wins even if the state says
// FAILED. An unknown or missing state gets the general "submitted" label, not the server's word.
std::string premiumVerificationText(const json& invoice, ::texts::Language language) {
  if (textOf(invoice, "verification_reason") == "MANUAL_PROOF_SUBMITTED")
    return std::string(t::kVerifyManualProof.form(language));
  const auto state = textOf(invoice, "verification_state");
  const std::pair<std::string_view, const ::texts::TextRow*> texts[] = {
      {"PENDING", &t::kVerifyPending},        {"CONFIRMING", &t::kVerifyConfirming},
      {"NOT_FOUND", &t::kVerifyNotFound},     {"MATCHED", &t::kVerifyMatched},
      {"REVIEW_REQUIRED", &t::kVerifyReview}, {"FAILED", &t::kVerifyFailed}};
  for (const auto& [value, text] : texts)
    if (state == value) return std::string(text->form(language));
  return std::string(t::kStatusSubmitted.form(language));
}

// The four known gateways keep their translated labels even if the option has a display_name; that
// name serves other gateways only.
std::string premiumGatewayLabel(const json& option, ::texts::Language language) {
  const auto gateway = textOf(option, "gateway");
  if (gateway == "CRYPTO") return std::string(t::kGatewayCrypto.form(language));
  if (gateway == "PAYPAL") return std::string(t::kGatewayPaypal.form(language));
  if (gateway == "STRIPE") return std::string(t::kGatewayStripe.form(language));
  if (gateway == "ONLINE") return std::string(t::kGatewayOnline.form(language));
  const auto& name = common::memberOrNull(option, "display_name");
  if (!name.is_null()) {
    auto shown = name.is_string() ? shownValue(name) : common::textOrJson(name);
    // Bounds names that weren't text, since these bypass shownValue. An empty name falls through
    // to the general label.
    if (!shown.empty()) return common::cutToCodePoints(shown, kMaxShownText);
  }
  return std::string(t::kGatewayOthers.form(language));
}

}  // namespace billing
