#pragma once
// What the member chooses for the next Premium request and what the membership page makes of
// it with the offer: the derived readings, the texts of the offer card and the request form,
// when the request button is enabled, and the request's body. No GTK, no requests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace billing {

inline constexpr char kPlanOneTime[] = "ONE_TIME";
inline constexpr char kPlanSubscription[] = "SUBSCRIPTION";

struct MembershipForm {
  std::optional<std::string> gateway{};
  std::optional<std::int64_t> destination{};
  std::string plan = kPlanOneTime;
  bool termsAccepted = false;
  std::string amount{};  // as typed
  std::optional<std::int64_t> group{};
};

// After a load: the gateway kept while the new offer still lists it, else its first, else none;
// the destination the offer's first; the group the offer's. Plan, terms and amount stay.
void takeLoadedOffer(MembershipForm& form, const nlohmann::json& offer);
// After a successful request: the terms unticked and the amount emptied; the plan stays.
void clearAfterRequest(MembershipForm& form);

// The readings of the offer and the form that the card's sections share.
struct OfferReading {
  bool donation = false;
  bool complimentary = false;
  bool contributionMode = false;      // donation and not complimentary
  bool websiteContributions = false;  // contribution mode, contributions on the website
  const nlohmann::json* change = nullptr;
  bool upgrade = false;
  bool downgrade = false;
  bool blocked = false;  // a change while the subscription renews
  bool crypto = false;
  bool priceSet = false;
};
OfferReading readOffer(const nlohmann::json& offer, const MembershipForm& form);

struct RequestButton {
  std::string label;
  bool enabled = false;
};
RequestButton requestButton(const nlohmann::json& offer, const MembershipForm& form, bool busy,
                            ::texts::Language language);

std::string offerHeading(const nlohmann::json& offer, ::texts::Language language);
std::string priceLine(const nlohmann::json& offer, ::texts::Language language);
// Empty when the offer gives no whole number of hours.
std::string expiryLine(const nlohmann::json& offer, ::texts::Language language);
std::string explanationText(const nlohmann::json& offer, const MembershipForm& form,
                            ::texts::Language language);
std::string amountFieldLabel(const nlohmann::json& offer, ::texts::Language language);
// Whether each part of the form shows.
bool showsPaymentChoice(const nlohmann::json& offer, const MembershipForm& form);
bool showsUpgradeOneTimeNote(const nlohmann::json& offer, const MembershipForm& form);
bool showsPlanChoice(const nlohmann::json& offer, const MembershipForm& form);
bool showsDestination(const nlohmann::json& offer, const MembershipForm& form);
bool showsAmount(const nlohmann::json& offer, const MembershipForm& form);
bool showsTerms(const nlohmann::json& offer, const MembershipForm& form);
// The active-membership block's lines, empty when the member's Premium is not active: the
// state, the end date (in the zone), and the renew hint when it applies.
std::vector<std::string> activeMembershipLines(const nlohmann::json& offer,
                                               std::string_view zoneName,
                                               ::texts::Language language);

// The body of POST /company/premium-invoices, keys in the order the service reads them.
nlohmann::ordered_json premiumInvoiceBody(const nlohmann::json& offer, const MembershipForm& form);

}  // namespace billing
