#pragma once
// The owner's seat plan and the platform's bill as the server sends them, and what the page and
// the payment dialog show of them as plain values: the seat card, the order rows, the fee
// section with its annual card and invoice cards, the paying members and the dialog's view.
// The client computes no figure: counts, fees and estimates are shown as sent ("USD " before
// amounts), a unit price or annual fee is read as a number only to decide whether it is above
// zero, and only when it is finite. Lists are cut to a bound; a long note is cut for display.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"
#include "platform/failure.h"

namespace billing::seat_plan {

inline constexpr char kSeatPlanPath[] = "/company/seat-plan";
inline constexpr char kPayingMembersPath[] = "/company/platform-billing/members";
inline constexpr std::size_t kMaxOrders = 500;
inline constexpr std::size_t kMaxInvoices = 500;
inline constexpr std::size_t kMaxReviews = 100;
inline constexpr std::size_t kMaxDestinations = 100;
inline constexpr std::size_t kMaxMembers = 2000;
// The longest platform note shown, in characters.
inline constexpr std::size_t kMaxNoteChars = 400;
// The fewest characters of a trimmed transaction hash the server is asked to check.
inline constexpr std::size_t kMinHashChars = 10;

// The seat plan: an object, else a failure; its lists (orders, and those of the bill) keep only
// objects, each cut to its bound.
::platform::Result<nlohmann::json> readSeatPlan(nlohmann::json&& answer);
// A bill as a payment call answers it: an object, else a failure; bounded as above.
::platform::Result<nlohmann::json> readPlatformBilling(nlohmann::json&& answer);

struct PayingMember {
  std::string title;  // the name, or the e-mail when the name is blank
  std::string email;
};
// The `members` of the members answer (an object, else a failure), cut to kMaxMembers.
::platform::Result<std::vector<PayingMember>> readPayingMembers(const nlohmann::json& answer);

struct TextBlock {
  std::string title;
  std::vector<std::string> lines;
};
TextBlock seatCard(const nlohmann::json& plan, std::string_view zone, ::texts::Language language);

struct OrderRow {
  std::string key;  // "company_seat_order_" and the reference
  std::string title;
  std::string subtitle;  // two lines
};
std::vector<OrderRow> orderRows(const nlohmann::json& plan, std::string_view zone,
                                ::texts::Language language);

// The bill when one is present and `billed` is true; none hides the fee section.
const nlohmann::json* billedPlatform(const nlohmann::json& plan);
// A fee is charged when the unit price ("0.00" when absent) reads as a finite number above zero.
bool chargesFee(const nlohmann::json& billing);

std::string platformInvoiceTitle(const nlohmann::json& invoice, ::texts::Language language);
std::string platformInvoiceStatusLabel(const nlohmann::json& invoice, ::texts::Language language);

struct InvoiceCard {
  std::string key;  // "platform_invoice_" and the reference
  std::string reference;
  std::string title;
  std::string status;  // reference · label (· Due date)
  bool overdue = false;
  std::optional<std::string> note;
  std::optional<std::string> membersMonth;  // the month "See members" asks for; none for ANNUAL
  bool payable = false;                     // status UNPAID: "Pay"
};

struct KeyedLine {
  std::string key;
  std::string text;
};

struct FeeSection {
  std::string price;  // the fee's explanation, or that none is charged
  std::optional<std::string> overdue;
  std::optional<std::string> thisMonth;
  std::string thisMonthMonth;  // as sent, for "See members"
  std::optional<TextBlock> annual;
  std::vector<KeyedLine> annualLines;  // beside annual->lines, the same lines with their keys
  std::optional<std::string> noInvoices;
  std::vector<InvoiceCard> invoices;
};
FeeSection feeSection(const nlohmann::json& billing, std::string_view zone,
                      ::texts::Language language);

// The request paths of the payment calls: the reference as one encoded segment.
std::string quotePath(std::string_view reference);
std::string transactionPath(std::string_view reference);
// The invoice's reference as sent (a number in its JSON form), untrimmed.
std::string invoiceReference(const nlohmann::json& invoice);

// The payment dialog's destinations, each `id` whole; the rest is dropped.
struct Destination {
  std::int64_t id = 0;
  std::string label;  // "{asset} · {network_name}"
  std::string networkCode;
};
std::vector<Destination> paymentDestinations(const nlohmann::json& billing);
// The first destination on the invoice's network, else the first one; none without any.
std::optional<std::int64_t> initialDestination(const std::vector<Destination>& destinations,
                                               const nlohmann::json& invoice);
std::string trimmedHash(std::string_view text);
bool hashReady(std::string_view text);

// What the dialog shows of its invoice.
struct PaymentView {
  std::string title;
  bool quoteOpen = false;  // "Submit payment" shows
  // The amount, the address and the validity, with the hash field: only for an open quote with
  // an address.
  std::optional<std::string> sendLine;
  std::string address;
  std::string validLine;
};
PaymentView paymentView(const nlohmann::json& invoice, std::string_view zone,
                        ::texts::Language language);

}  // namespace billing::seat_plan
