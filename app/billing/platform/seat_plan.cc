/*
 * Checks and bounds the server's answers about a company's seats and platform billing, then turns
 * them into cards, rows and payment texts. The read functions come first: they refuse an answer
 * that is not an object and cap its lists, and the display functions then work on that JSON
 * without changing it. billedPlatform leads from the seat plan to its billing part, from which
 * feeSection builds prices, annual terms and invoice cards. Paying an invoice uses the
 * destinations, the two request paths, the hash check and paymentView. Nothing is kept between
 * calls.
 */
#include "billing/platform/seat_plan.h"

#include <utility>

#include "billing/platform/seat_plan_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"
#include "core/rest/api_client.h"

namespace billing::seat_plan {
namespace {

using nlohmann::json;
using ::texts::Language;
using ::texts::TextParam;
using ::texts::TextRow;
namespace t = seat_plan_texts;

std::string fill(const TextRow& row, Language language, std::initializer_list<TextParam> params) {
  return ::texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

std::string word(const TextRow& row, Language language) { return std::string(row.form(language)); }

// A shown figure, or `fallback` when the server left it out.
std::string shownOr(const json& object, std::string_view member, std::string_view fallback) {
  // Null alone brings in the fallback; a zero that the server did send is shown as sent.
  const auto& value = common::memberOrNull(object, member);
  return value.is_null() ? std::string(fallback) : shownValue(value);
}

// A value that cannot be read as an integer becomes "0", so the sentence around it still has a
// number.
std::string wholeText(const json& value) { return std::to_string(common::asIntOrZero(value)); }

std::string date(const json& object, std::string_view member, std::string_view zone,
                 Language language) {
  return ::texts::formatServerDateTime(common::memberOrNull(object, member), zone, language);
}

// Edits the billing object in place. Both read functions use it, so billing nested in a seat plan
// and billing fetched alone obey the same limits. The callers have already checked that it is an
// object.
void boundBilling(json& billing) {
  common::keepObjects(billing, "invoices", kMaxInvoices);
  common::keepObjects(billing, "destinations", kMaxDestinations);
  // find is used because operator[] on a non-const object would insert a null "annual" when there
  // is none.
  const auto annual = billing.find("annual");
  if (annual != billing.end() && annual->is_object())
    common::keepObjects(*annual, "reviews", kMaxReviews);
}

// A value that yields no finite number counts as not above zero, the same as 0 or a negative
// amount.
bool aboveZero(const json& value) {
  const auto number = common::finiteNumberOrNone(value);
  return number && *number > 0;
}

}  // namespace

::platform::Result<json> readSeatPlan(json&& answer) {
  // Only the outer shape can fail the read. A missing or odd `platform_billing` is left as it is,
  // and billedPlatform later answers null for it.
  if (!answer.is_object())
    return std::unexpected(::platform::Failure::plain("seat plan is not an object"));
  common::keepObjects(answer, "orders", kMaxOrders);
  const auto billing = answer.find("platform_billing");
  if (billing != answer.end() && billing->is_object()) boundBilling(*billing);
  // The lists were cut inside `answer` itself, so moving it out hands over the bounded plan
  // without copying it.
  return std::move(answer);
}

::platform::Result<json> readPlatformBilling(json&& answer) {
  if (!answer.is_object())
    return std::unexpected(::platform::Failure::plain("platform billing is not an object"));
  boundBilling(answer);
  return std::move(answer);
}

::platform::Result<std::vector<PayingMember>> readPayingMembers(const json& answer) {
  if (!answer.is_object())
    return std::unexpected(::platform::Failure::plain("paying members are not an object"));
  std::vector<PayingMember> members;
  // Looping over a JSON null runs zero times, so an answer without `members` gives an empty list
  // and not a failure.
  for (const auto& member : common::memberOrNull(answer, "members")) {
    // The limit counts members taken, not entries seen: entries that are not objects are skipped
    // without using up a place.
    if (members.size() >= kMaxMembers) break;
    if (!member.is_object()) continue;
    const auto name = shownMember(member, "name");
    auto email = shownMember(member, "email");
    // Braced initialisers run left to right, so `title` copies the email before `email` is moved
    // from. Swapping the two could leave a nameless member with an empty title.
    members.push_back({.title = name.empty() ? email : name, .email = std::move(email)});
  }
  return members;
}

// Three cases in order of precedence: a pool object, else a `platform_seats` value, else no seats.
// The pool wins when both are sent. The paid members line closes the card in each case.
TextBlock seatCard(const json& plan, std::string_view zone, Language language) {
  TextBlock card;
  const auto& pool = common::memberOrNull(plan, "pool");
  const auto& platformSeats = common::memberOrNull(plan, "platform_seats");
  // Read from the plan and not from the pool, because the platform seats case shows the same
  // figure.
  const auto assigned = shownOr(plan, "assigned_seats", "0");
  if (pool.is_object()) {
    card.title = word(t::kFreeSeatsTitle, language);
    card.lines.push_back(fill(t::kPoolGiven, language,
                              {{"assigned", assigned}, {"seats", shownOr(pool, "seats", "0")}}));
    // An unknown or missing status ends in the no-seats line, so a pool card has a status line
    // whatever the server sends.
    const auto status = textOf(pool, "status");
    if (status == "ACTIVE")
      card.lines.push_back(fill(t::kPoolActive, language,
                                {{"period_end", date(pool, "period_end", zone, language)}}));
    else if (status == "GRACE")
      card.lines.push_back(word(t::kPoolGrace, language));
    else if (status == "ENDED")
      card.lines.push_back(word(t::kPoolEnded, language));
    else
      card.lines.push_back(word(t::kNoSeats, language));
  } else if (!platformSeats.is_null()) {
    // Any value but null leads here, 0 included. With `platform_seats` 25 and no `assigned_seats`,
    // the title is filled with 25 and the line below with 0 and 25.
    const auto seats = wholeText(platformSeats);
    card.title = fill(t::kPlatformSeatsTitle, language, {{"seats", seats}});
    card.lines.push_back(
        fill(t::kSeatsInUse, language, {{"assigned", assigned}, {"seats", seats}}));
    card.lines.push_back(word(t::kNoEndDate, language));
  } else {
    card.title = word(t::kNoSeats, language);
  }
  card.lines.push_back(
      fill(t::kPaidMembers, language,
           {{"count", wholeText(common::memberOrNull(plan, "paid_member_seats"))}}));
  return card;
}

std::vector<OrderRow> orderRows(const json& plan, std::string_view zone, Language language) {
  std::vector<OrderRow> rows;
  for (const auto& order : common::memberOrNull(plan, "orders")) {
    if (!order.is_object()) continue;
    const auto reference = shownMember(order, "order_reference");
    // Only YEARLY reads as a year; any other interval, or none, is shown as a month.
    const auto interval =
        word(textOf(order, "billing_interval") == "YEARLY" ? t::kYear : t::kMonth, language);
    // A complimentary order shows the word for free in place of its total, even if a total was
    // sent.
    const auto price = textOf(order, "status") == "COMPLIMENTARY"
                           ? word(t::kFree, language)
                           : "USD " + shownMember(order, "total_usd");
    // The subtitle has two lines: reference and price, such as "A12 · USD 120.00", then the start
    // and end of the period. The reference also makes the row's key, so keys differ as long as
    // references do.
    rows.push_back({.key = "company_seat_order_" + reference,
                    .title = fill(t::kOrderTitle, language,
                                  {{"seats", shownMember(order, "seats")}, {"interval", interval}}),
                    .subtitle = reference + " · " + price + "\n" +
                                date(order, "period_start", zone, language) + " - " +
                                date(order, "period_end", zone, language)});
  }
  return rows;
}

// The result points into `plan`, so it must not outlive the plan or be kept across a change to it.
// Null means the billing part is absent, is not an object or is not marked as billed.
const json* billedPlatform(const json& plan) {
  const auto& billing = common::memberOrNull(plan, "platform_billing");
  return billing.is_object() && isTrue(billing, "billed") ? &billing : nullptr;
}

// A missing price is judged as "0.00" and so means no fee. feeSection relies on this for the price
// text, the current month and the no-invoices line, but not for the annual part.
bool chargesFee(const json& billing) {
  const auto& price = common::memberOrNull(billing, "unit_price_usd");
  return aboveZero(price.is_null() ? json("0.00") : price);
}

// Used for both the invoice card and the payment view, so an invoice carries the same title in
// both. Any kind but ANNUAL is worded as monthly, with its number of paying members.
std::string platformInvoiceTitle(const json& invoice, Language language) {
  const auto amount = shownMember(invoice, "amount_usd");
  const auto month = shownMember(invoice, "month");
  if (textOf(invoice, "kind") == "ANNUAL")
    return fill(t::kAnnualInvoice, language, {{"month", month}, {"amount", amount}});
  return fill(
      t::kMonthlyInvoice, language,
      {{"month", month}, {"members", shownMember(invoice, "paying_members")}, {"amount", amount}});
}

// A status outside the three named ones reads as not paid.
std::string platformInvoiceStatusLabel(const json& invoice, Language language) {
  const auto status = textOf(invoice, "status");
  if (status == "PAID") return word(t::kPaid, language);
  if (status == "SUBMITTED") return word(t::kSubmitted, language);
  if (status == "REVIEW") return word(t::kReview, language);
  return word(t::kNotPaid, language);
}

// The annual part and the invoice cards do not depend on the monthly fee: a company without one
// still sees its annual terms and the invoices it was sent.
FeeSection feeSection(const json& billing, std::string_view zone, Language language) {
  FeeSection section;
  const bool fee = chargesFee(billing);
  section.price = fee ? fill(t::kFeeExplained, language,
                             {{"unit_price", shownOr(billing, "unit_price_usd", "0.00")}})
                      : word(t::kNoFee, language);
  if (isTrue(billing, "overdue")) section.overdue = word(t::kOverdue, language);
  if (fee) {
    const auto& month = common::memberOrNull(billing, "this_month");
    // The month is stored here as textOf reads it, apart from the sentence below, which takes the
    // shown form.
    section.thisMonthMonth = textOf(month, "month");
    section.thisMonth = fill(t::kThisMonth, language,
                             {{"month", shownMember(month, "month")},
                              {"members", shownOr(month, "paying_members", "0")},
                              {"estimate", shownOr(month, "estimate_usd", "0.00")}});
  }
  const auto& annual = common::memberOrNull(billing, "annual");
  // Without an annual fee above zero the whole annual part is left out, past reviews included.
  if (annual.is_object() && aboveZero(common::memberOrNull(annual, "annual_fee_usd"))) {
    auto& lines = section.annualLines;
    lines.push_back(
        {"platform_annual_terms", fill(t::kAnnualTerms, language,
                                       {{"fee", shownMember(annual, "annual_fee_usd")},
                                        {"min_members", shownMember(annual, "min_average_members")},
                                        {"min_fees", shownMember(annual, "min_fees_usd")}})});
    const auto start = shownMember(annual, "year_start");
    const auto end = shownMember(annual, "year_end");
    // Before the first year has started there are no averages or fees to report, so one line with
    // the start date replaces the three progress lines.
    if (isTrue(annual, "started")) {
      lines.push_back(
          {"platform_annual_year", fill(t::kAnnualYear, language,
                                        {{"start", start},
                                         {"end", end},
                                         {"months", shownMember(annual, "months_so_far")}})});
      lines.push_back(
          {"platform_annual_average", fill(t::kAnnualAverage, language,
                                           {{"average", shownMember(annual, "average_members")},
                                            {"fees", shownMember(annual, "fees_usd")}})});
      lines.push_back({"platform_annual_on_track",
                       word(isTrue(annual, "on_track") ? t::kOnTrack : t::kNotReached, language)});
    } else {
      lines.push_back(
          {"platform_annual_first_year", fill(t::kFirstYear, language, {{"start", start}})});
    }
    // Numbers the reviews shown, not the entries read: an object, a null and another object get
    // the keys ending in 0 and 1.
    std::size_t n = 0;
    for (const auto& review : common::memberOrNull(annual, "reviews")) {
      if (!review.is_object()) continue;
      // Any outcome but WAIVED is worded as invoiced.
      const auto& row =
          textOf(review, "outcome") == "WAIVED" ? t::kReviewWaived : t::kReviewInvoiced;
      lines.push_back({"platform_annual_review_" + std::to_string(n++),
                       fill(row, language,
                            {{"start", shownMember(review, "year_start")},
                             {"end", shownMember(review, "year_end")}})});
    }
    // Copies the texts of the keyed lines into a plain block, so it has to run after the last line
    // was added; a line added later would be missing from the block.
    section.annual = TextBlock{.title = word(t::kAnnualTitle, language), .lines = {}};
    for (const auto& line : lines) section.annual->lines.push_back(line.text);
  }
  const auto& invoices = common::memberOrNull(billing, "invoices");
  // A missing list counts as an empty one. Without a fee no invoices are expected, so their
  // absence is not mentioned.
  if (fee && (!invoices.is_array() || invoices.empty()))
    section.noInvoices = word(t::kNoInvoices, language);
  for (const auto& invoice : invoices) {
    if (!invoice.is_object()) continue;
    InvoiceCard card;
    card.reference = shownMember(invoice, "invoice_reference");
    card.key = "platform_invoice_" + card.reference;
    card.title = platformInvoiceTitle(invoice, language);
    const auto status = textOf(invoice, "status");
    card.status = card.reference + " · " + platformInvoiceStatusLabel(invoice, language);
    // The due date stays for submitted and reviewed invoices too and disappears only once the
    // invoice is paid, as in "A12 · Paid" with the English wording.
    if (status != "PAID")
      card.status +=
          " · " + fill(t::kDue, language, {{"date", date(invoice, "due_at", zone, language)}});
    card.overdue = isTrue(invoice, "overdue");
    // The note is cut by code points and not by bytes, so a multi-byte character is not split.
    const auto note = common::displayTextOrNone(invoice, "review_note");
    if (note)
      card.note =
          fill(t::kNote, language, {{"note", common::cutToCodePoints(*note, kMaxNoteChars)}});
    // Only monthly invoices count the members of a month, so an annual one leaves `membersMonth`
    // unset.
    if (textOf(invoice, "kind") != "ANNUAL") card.membersMonth = textOf(invoice, "month");
    // Stricter than the label: only an exact UNPAID can be paid, so an invoice already submitted
    // or under review does not offer payment again.
    card.payable = status == "UNPAID";
    section.invoices.push_back(std::move(card));
  }
  return section;
}

std::string invoiceReference(const json& invoice) { return textOf(invoice, "invoice_reference"); }

// The reference is encoded as one path segment, so a slash or question mark in it cannot change
// which path is called.
std::string quotePath(std::string_view reference) {
  return "/company/platform-billing/invoices/" + core::encodePathSegment(reference) + "/pay";
}

std::string transactionPath(std::string_view reference) {
  return "/company/platform-billing/invoices/" + core::encodePathSegment(reference) +
         "/transaction";
}

// Applies the limit itself, so it also holds for billing that did not pass through boundBilling.
// `networkCode` is kept for initialDestination to match against.
std::vector<Destination> paymentDestinations(const json& billing) {
  std::vector<Destination> destinations;
  for (const auto& destination : common::memberOrNull(billing, "destinations")) {
    if (destinations.size() >= kMaxDestinations) break;
    // The id is what a choice of destination returns, so an entry without a whole one could not be
    // chosen and is skipped.
    const auto id = wholeId(common::memberOrNull(destination, "id"));
    if (!id) continue;
    destinations.push_back({.id = *id,
                            .label = shownMember(destination, "asset") + " · " +
                                     shownMember(destination, "network_name"),
                            .networkCode = textOf(destination, "network_code")});
  }
  return destinations;
}

// Preselects the first destination on the invoice's network, else the first in the list. With ids
// 3 and 8 on networks A and B, an invoice on B gives 8 and one on C gives 3.
std::optional<std::int64_t> initialDestination(const std::vector<Destination>& destinations,
                                               const json& invoice) {
  // Also guards front() below, which must not be called on an empty vector.
  if (destinations.empty()) return std::nullopt;
  const auto code = textOf(invoice, "network_code");
  for (const auto& destination : destinations)
    if (destination.networkCode == code) return destination.id;
  return destinations.front().id;
}

std::string trimmedHash(std::string_view text) { return common::trimText(text); }

// Measures the trimmed text in code points, so pasted spaces around a hash do not help it reach
// the minimum length.
bool hashReady(std::string_view text) {
  return common::codePointCount(trimmedHash(text)) >= kMinHashChars;
}

// The address, amount and expiry lines are filled together or not at all. They need an open quote
// and an address that is not blank; otherwise the view holds just the title and `quoteOpen`.
PaymentView paymentView(const json& invoice, std::string_view zone, Language language) {
  PaymentView view;
  view.title = platformInvoiceTitle(invoice, language);
  view.quoteOpen = isTrue(invoice, "quote_open");
  // As sent but for controls and direction overrides, so what is copied is what shows.
  const auto address = common::controlFreeText(textOf(invoice, "destination_address"));
  // Trimming serves the blank test only; the address stored in the view keeps its own spacing.
  if (view.quoteOpen && !common::trimText(address).empty()) {
    view.address = address;
    view.sendLine = fill(t::kSendExactly, language,
                         {{"amount", shownMember(invoice, "quoted_asset_amount")},
                          {"network", shownMember(invoice, "network_name")}});
    view.validLine = fill(t::kValidUntil, language,
                          {{"date", date(invoice, "quote_expires_at", zone, language)}});
  }
  return view;
}

}  // namespace billing::seat_plan
