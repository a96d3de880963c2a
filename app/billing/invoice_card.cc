/*
 * Turns one invoice's JSON into a flat list of lines and buttons in display order, which a widget
 * can draw without knowing the billing rules. Status, the contribution mark and the server's flags
 * decide which blocks are added, and several blocks can appear on one card. Each block appends to
 * the same list, so the order of the code is the order on screen. The lookups on the finished card
 * read that list, so an action counts as offered exactly when its button is there.
 */
#include "billing/invoice_card.h"

#include <algorithm>
#include <span>

#include "billing/membership_texts.h"
#include "billing/premium_card_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"

namespace billing {
namespace {

using nlohmann::json;
namespace t = premium_card_texts;
using Kind = InvoiceCardItem::Kind;

// The span points into the initializer list's temporary array, which lives until the call has
// returned, so the filled text must be a string of its own.
std::string fill(const ::texts::TextRow& row, ::texts::Language language,
                 std::initializer_list<::texts::TextParam> params) {
  return ::texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

// Absent and null count the same. An empty string or a zero is still present and gets its line.
bool present(const json& object, std::string_view member) {
  return !common::memberOrNull(object, member).is_null();
}

// An address, memo or hash whole, as it is shown and copied alike: controls and direction
// overrides dropped, never cut.
std::string wholeText(const json& invoice, std::string_view member) {
  return common::displayText(textOf(invoice, member));
}

// Appends to a list it does not own; the card has to outlive it.
class Items {
 public:
  explicit Items(std::vector<InvoiceCardItem>& items) : items_(items) {}
  void line(std::string text, std::string key = {}, Kind kind = Kind::Text) {
    items_.push_back({.kind = kind, .text = std::move(text), .key = std::move(key)});
  }
  // The returned reference points into the vector and may dangle after the next append, so callers
  // have to use it at once.
  InvoiceCardItem& button(InvoiceAction action, std::string_view label, std::string key,
                          bool disabledWhileBusy, bool beside = false) {
    return items_.emplace_back(InvoiceCardItem{.kind = Kind::Button,
                                               .text = std::string(label),
                                               .key = std::move(key),
                                               .action = action,
                                               .disabledWhileBusy = disabledWhileBusy,
                                               .besidePrevious = beside});
  }

 private:
  std::vector<InvoiceCardItem>& items_;
};

}  // namespace

// Plain lines carry no action and are skipped. A PENDING_QUOTE invoice with no flags set gives
// RetryQuote, then Cancel.
std::vector<InvoiceAction> InvoiceCard::actions() const {
  std::vector<InvoiceAction> offered;
  for (const auto& item : items)
    if (item.action) offered.push_back(*item.action);
  return offered;
}

// Null means the card does not offer the action. Otherwise the pointer leads to the first match
// inside items and lasts only as long as that list is unchanged.
const InvoiceCardItem* InvoiceCard::find(InvoiceAction action) const {
  const auto found =
      std::ranges::find_if(items, [action](const auto& item) { return item.action == action; });
  return found == items.end() ? nullptr : &*found;
}

InvoiceCard invoiceCard(const json& invoice, std::string_view zoneName,
                        ::texts::Language language) {
  const auto ref = textOf(invoice, "invoice_reference");
  const auto status = textOf(invoice, "status");
  const bool contribution = isTrue(invoice, "contribution");
  const auto asset = shownMember(invoice, "asset");
  // Dates go through one formatter with the caller's zone and language, so all dates on the card
  // read alike.
  const auto date = [&](std::string_view member) {
    return ::texts::formatServerDateTime(common::memberOrNull(invoice, member), zoneName, language);
  };

  InvoiceCard card;
  card.key = "premium_invoice_" + ref;
  // A complimentary invoice shows fixed words in place of an amount; others join currency and
  // amount, as in "USD 20".
  card.title =
      status == "COMPLIMENTARY"
          ? std::string(membership_texts::kComplimentaryPremium.form(language))
          : shownMember(invoice, "billing_currency") + " " + shownMember(invoice, "billing_amount");
  card.reference = shownMember(invoice, "invoice_reference");
  card.status = invoiceStatusLabel(invoice, language);
  Items items(card.items);

  if (status == "VERIFIED" && present(invoice, "seat_expires_at"))
    items.line(fill(membership_texts::kActiveUntil, language, {{"date", date("seat_expires_at")}}),
               "premium_active_until_" + ref);
  // The PDF is offered from the moment the quote is no longer pending, the receipt only once
  // verified. A contribution gets neither.
  if (status != "PENDING_QUOTE" && !contribution)
    items.button(InvoiceAction::Pdf, t::kInvoicePdf.form(language), "premium_invoice_pdf_" + ref,
                 false);
  if (status == "VERIFIED" && !contribution)
    items.button(InvoiceAction::Receipt, t::kReceipt.form(language), "premium_receipt_" + ref,
                 false);

  // These lines report what was found of the transaction, and each appears only when its member is
  // present, so the block can grow between two loads.
  if (status == "SUBMITTED") {
    items.line(premiumVerificationText(invoice, language), "premium_verification_" + ref);
    if (present(invoice, "transaction_id"))
      items.line(
          fill(t::kTransactionHashLine, language, {{"hash", wholeText(invoice, "transaction_id")}}),
          {}, Kind::Selectable);
    if (present(invoice, "paid_asset_amount"))
      items.line(fill(contribution ? t::kContributedLine : t::kPaidLine, language,
                      {{"amount", shownMember(invoice, "paid_asset_amount")}, {"asset", asset}}));
    // An overpaid amount on a contribution is left out, even when the server sends one.
    if (present(invoice, "overpaid_asset_amount") && !contribution)
      items.line(
          fill(t::kOverpaidLine, language,
               {{"amount", shownMember(invoice, "overpaid_asset_amount")}, {"asset", asset}}));
  }

  // The server's flag alone decides here, not the status, so this block can follow the submitted
  // one.
  if (isTrue(invoice, "payment_ready")) {
    items.line(fill(contribution ? t::kSendExactly : t::kPayExactly, language,
                    {{"amount", shownMember(invoice, "quoted_asset_amount")}, {"asset", asset}}),
               {}, Kind::Bold);
    items.line(shownMember(invoice, "network_name"));
    items.line(std::string(t::kRateNote.form(language)), "company_premium_rate_note");
    // The currency is upper-cased first, so "usd" gets the line as well.
    if (common::upperCaseText(textOf(invoice, "billing_currency")) == "USD")
      items.line(
          fill(t::kUsdInUsdt, language, {{"amount", shownMember(invoice, "billing_amount")}}));
    // Read once and used for both the line and the copy button, so what is copied is exactly what
    // is shown.
    const auto address = wholeText(invoice, "destination_address");
    items.line(std::string(t::kReceivingAddress.form(language)));
    items.line(address, {}, Kind::Selectable);
    // The copied text is set through the returned reference before anything else is appended.
    // Copying needs no request, so the button stays usable while the page is busy.
    items.button(InvoiceAction::CopyAddress, t::kCopy.form(language), {}, false, true).copied =
        address;
    // The memo has its own copy button, because it is a separate value from the address.
    if (present(invoice, "destination_memo")) {
      const auto memo = wholeText(invoice, "destination_memo");
      items.line(std::string(t::kMemo.form(language)));
      items.line(memo, {}, Kind::Selectable);
      items.button(InvoiceAction::CopyMemo, t::kCopy.form(language), {}, false, true).copied = memo;
    }
    items.line(fill(t::kQuoteExpires, language, {{"date", date("quote_expires_at")}}));
  }

  // Paying and checking are both disabled while the page is busy, and the check button sits beside
  // the pay button. Both providers can be offered on one card.
  if (isTrue(invoice, "can_pay_stripe")) {
    items.line(std::string(membership_texts::kExplainStripe.form(language)));
    items.button(InvoiceAction::PayStripe, t::kPayByCard.form(language), "pay_stripe_" + ref, true);
    items.button(InvoiceAction::CheckStripe, t::kCheckPayment.form(language), "check_stripe_" + ref,
                 true, true);
  }
  if (isTrue(invoice, "can_pay_paypal")) {
    items.line(std::string(membership_texts::kExplainPaypal.form(language)));
    items.button(InvoiceAction::PayPaypal, t::kPayWithPaypal.form(language), "pay_paypal_" + ref,
                 true);
    items.button(InvoiceAction::CheckPaypal, t::kCheckPayment.form(language), "check_paypal_" + ref,
                 true, true);
  }

  // Added for every invoice, whatever its status or flags.
  items.line(fill(t::kExpires, language, {{"date", date("expires_at")}}));

  if (isTrue(invoice, "can_submit_transaction")) {
    // The late note depends on the outer flag too: without the right to submit a hash it is not
    // shown.
    if (isTrue(invoice, "late_claim"))
      items.line(std::string(t::kLateClaim.form(language)), "premium_late_claim_" + ref);
    // One button serves both cases: once a hash is submitted, the label speaks of replacing it.
    items.button(InvoiceAction::SubmitTransaction,
                 (status == "SUBMITTED" ? t::kReplaceHash : t::kSubmitHash).form(language),
                 "submit_transaction_" + ref, true);
  }

  if (status == "PENDING_QUOTE")
    items.button(InvoiceAction::RetryQuote, t::kRetryQuote.form(language), "retry_quote_" + ref,
                 true);
  // Cancel stands beside Retry while the quote is pending. For AWAITING_PAYMENT there is no Retry
  // button before it, so it starts its own row.
  if (status == "PENDING_QUOTE" || status == "AWAITING_PAYMENT")
    items.button(InvoiceAction::Cancel, t::kCancel.form(language), {}, true,
                 status == "PENDING_QUOTE");
  return card;
}

}  // namespace billing
