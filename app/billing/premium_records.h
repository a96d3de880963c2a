#pragma once
// The member's Premium offer and invoices as the server sends them: JSON objects kept as they
// were decoded, read only through the lenient field readers, with the readings the membership
// page shares (donation funding, the offer's group change, the ways to pay, whole ids) and the
// labels of the invoices' states, their checks and the ways to pay in the four languages.
// Lists are cut to a bound, so a runaway answer never becomes a runaway page.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"
#include "platform/failure.h"

namespace billing {

inline constexpr char kPremiumInvoicesPath[] = "/company/premium-invoices";
inline constexpr std::size_t kMaxInvoices = 500;
inline constexpr std::size_t kMaxPaymentOptions = 20;
inline constexpr std::size_t kMaxDestinations = 100;
// The longest server text a label shows, in characters.
inline constexpr std::size_t kMaxShownText = 120;

// The offer: an object, else a failure; its payment options and destinations are kept only
// while they are objects, each list cut to its bound.
platform::Result<nlohmann::json> readPremiumOffer(nlohmann::json&& answer);
// The invoices: a list of objects in the server's order, else a failure; cut to kMaxInvoices.
platform::Result<std::vector<nlohmann::json>> readPremiumInvoices(nlohmann::json&& answer);

// An id counts only as a whole JSON number, not negative, that a double holds exactly when it
// came as one (no text, no fraction).
std::optional<std::int64_t> wholeId(const nlohmann::json& value);
// A flag counts only when it is the JSON value true.
bool isTrue(const nlohmann::json& object, std::string_view member);
// A server text or number for a label: a text as sent (controls dropped, cut to kMaxShownText),
// a number in its plain JSON form, anything else empty. Amounts are never reformatted.
std::string shownValue(const nlohmann::json& value);
std::string shownMember(const nlohmann::json& object, std::string_view member);
// A member in its text form whatever its JSON type; empty for null or missing.
std::string textOf(const nlohmann::json& object, std::string_view member);

bool isDonationFunding(const nlohmann::json* offer);
// The entry of `group_changes` under the offer's own `group_id`; none without one.
const nlohmann::json* groupChangeForOffer(const nlohmann::json& offer);
bool isUpgradeChange(const nlohmann::json* change);
// The gateways of `payment_options`, each taken as text, in the offer's order.
std::vector<std::string> offerGateways(const nlohmann::json& offer);
// The first option whose gateway is `gateway`; an empty object when none is.
nlohmann::json paymentOptionForGateway(const nlohmann::json& offer,
                                       const std::optional<std::string>& gateway);
bool offersSubscription(const nlohmann::json& option);
// The whole ids of `payment_destinations`, in the offer's order.
std::vector<std::int64_t> destinationIds(const nlohmann::json& offer);

std::string premiumInvoiceStatusLabel(const nlohmann::json& invoice, ::texts::Language language);
std::string contributionStatusLabel(const nlohmann::json& invoice, ::texts::Language language);
// The label the invoice's line shows: the contribution labels for a contribution.
std::string invoiceStatusLabel(const nlohmann::json& invoice, ::texts::Language language);
std::string premiumVerificationText(const nlohmann::json& invoice, ::texts::Language language);
std::string premiumGatewayLabel(const nlohmann::json& option, ::texts::Language language);

}  // namespace billing
