// An invoice's card by its state: the actions offered with their keys, what is disabled while
// busy, the contribution's wording, the payment block with its USD and memo lines.

#include "billing/invoice_card.h"

#include <gtest/gtest.h>

#include <string>

#include "common/texts/server_date_format.h"

namespace {

using nlohmann::json;
using namespace billing;
using texts::Language;
using Kind = InvoiceCardItem::Kind;

constexpr char kZone[] = "UTC";

// The patch follows JSON merge rules: a key in it replaces the base's or is added, and a null
// removes the key, which is how a test gets an invoice without "expires_at".
json invoiceWith(const char* patch) {
  auto invoice = json::parse(R"({"invoice_reference": "A/B 1", "billing_currency": "USD",
    "billing_amount": "10.00", "expires_at": "2027-02-01T10:00:00Z"})");
  invoice.merge_patch(json::parse(patch));
  return invoice;
}

// Goes through the formatter itself, so these tests pin which date a line shows and leave the
// date's format to the formatter.
std::string on(const char* date) {
  return texts::formatServerDateTime(json(date), kZone, Language::English);
}

// Each button as its key (or its label without one), top to bottom.
std::string buttonsOf(const InvoiceCard& card) {
  // A space follows each entry, the last one too, so the expected strings end in one. A disabled
  // retry reads "retry_quote_A/B 1! ", and a copy button, which has no key, reads "Copy ".
  std::string shown;
  for (const auto& item : card.items)
    if (item.kind == Kind::Button)
      shown +=
          (item.key.empty() ? item.text : item.key) + (item.disabledWhileBusy ? "!" : "") + " ";
  return shown;
}

std::vector<std::string> linesOf(const InvoiceCard& card) {
  // Takes the text of everything that is not a button, in card order, so the headings, notes and
  // selectable text are compared as well.
  std::vector<std::string> lines;
  for (const auto& item : card.items)
    if (item.kind != Kind::Button) lines.push_back(item.text);
  return lines;
}

// Holds the quote and address but no status and no memo; the tests add those where they matter.
constexpr char kPayable[] = R"({"payment_ready": true, "quoted_asset_amount": "10.02",
  "asset": "USDT", "network_name": "Tron TRC20", "destination_address": "TQ1abc",
  "quote_expires_at": "2027-02-01T09:00:00Z"})";

// Lists the buttons a card offers for each status. Copy buttons need payment_ready, with a second
// one when there is a memo; Cancel appears while a quote or payment is pending; a receipt needs
// VERIFIED; and a contribution gets neither PDF nor receipt.
TEST(InvoiceCard, TheActionsByState) {
  struct Case {
    const char* what;
    const char* patch;
    const char* buttons;  // "!" marks a control disabled while busy
  };
  // A flag counts only as a JSON true: "true", 1, null and "yes" in the fourth case open nothing,
  // which leaves the PDF and Cancel.
  const Case cases[] = {
      {"quote pending", R"({"status":"PENDING_QUOTE"})", "retry_quote_A/B 1! Cancel! "},
      {"quote pending, yet ready", R"({"status":"PENDING_QUOTE","payment_ready":true})",
       "Copy retry_quote_A/B 1! Cancel! "},
      {"awaiting, every way open",
       R"({"status":"AWAITING_PAYMENT","payment_ready":true,"destination_memo":"77",
           "can_pay_stripe":true,"can_pay_paypal":true,"can_submit_transaction":true})",
       "premium_invoice_pdf_A/B 1 Copy Copy pay_stripe_A/B 1! check_stripe_A/B 1! "
       "pay_paypal_A/B 1! check_paypal_A/B 1! submit_transaction_A/B 1! Cancel! "},
      {"awaiting, flags that are not true",
       R"({"status":"AWAITING_PAYMENT","payment_ready":"true","can_pay_stripe":1,
           "can_pay_paypal":null,"can_submit_transaction":"yes"})",
       "premium_invoice_pdf_A/B 1 Cancel! "},
      {"submitted", R"({"status":"SUBMITTED","can_submit_transaction":true})",
       "premium_invoice_pdf_A/B 1 submit_transaction_A/B 1! "},
      {"verified", R"({"status":"VERIFIED"})", "premium_invoice_pdf_A/B 1 premium_receipt_A/B 1 "},
      {"verified contribution", R"({"status":"VERIFIED","contribution":true})", ""},
      {"contribution awaiting",
       R"({"status":"AWAITING_PAYMENT","contribution":true,"can_submit_transaction":true})",
       "submit_transaction_A/B 1! Cancel! "},
      {"expired", R"({"status":"EXPIRED"})", "premium_invoice_pdf_A/B 1 "},
      {"cancelled, a late claim", R"({"status":"CANCELLED","can_submit_transaction":true,
           "late_claim":true})",
       "premium_invoice_pdf_A/B 1 submit_transaction_A/B 1! "},
      {"rejected", R"({"status":"REJECTED"})", "premium_invoice_pdf_A/B 1 "},
      {"complimentary", R"({"status":"COMPLIMENTARY"})", "premium_invoice_pdf_A/B 1 "},
      {"a state of its own", R"({"status":"ON_HOLD"})", "premium_invoice_pdf_A/B 1 "},
  };
  for (const auto& c : cases) {
    auto invoice = invoiceWith(kPayable);
    // Removed before the case's patch is merged, so that a case opts in by itself; removing it
    // afterwards would wipe the flag the case had just set.
    invoice.erase("payment_ready");
    invoice.merge_patch(json::parse(c.patch));
    const auto card = invoiceCard(invoice, kZone, Language::English);
    EXPECT_EQ(buttonsOf(card), c.buttons) << c.what;
    EXPECT_EQ(card.key, "premium_invoice_A/B 1") << c.what;
    EXPECT_EQ(card.reference, "A/B 1") << c.what;
  }
}

TEST(InvoiceCard, ThePayableCardTopToBottom) {
  auto invoice = invoiceWith(kPayable);
  // The memo is given with blanks around it and a direction override inside. The JSON parser
  // decodes the escape, so the card receives the real character and has to strip it.
  invoice.merge_patch(json::parse(
      R"({"status":"AWAITING_PAYMENT","destination_memo":"  77\u202e01 ","can_pay_paypal":true})"));
  const auto card = invoiceCard(invoice, kZone, Language::English);
  EXPECT_EQ(card.title, "USD 10.00");
  EXPECT_EQ(card.status, "Awaiting payment");
  // Two amounts stand side by side: 10.02 is the quoted asset amount, while 10.00 is the billed
  // USD total, offered as an equally accepted payment.
  const std::vector<std::string> lines = {
      "Pay exactly: 10.02 USDT",
      "Tron TRC20",
      "The USDT amount follows the current exchange rate, so it can differ slightly from the "
      "total.",
      "Paying the USD total in USDT (10.00 USDT) is also accepted.",
      "Receiving address",
      "TQ1abc",
      "Memo / tag / payment ID",
      "7701",
      "Quote expires: " + on("2027-02-01T09:00:00Z"),
      "PayPal opens in your browser. After paying, come back here; your access starts when "
      "PayPal confirms.",
      "Expires: " + on("2027-02-01T10:00:00Z")};
  EXPECT_EQ(linesOf(card), lines);
  EXPECT_EQ(card.items[1].kind, Kind::Bold);  // after the PDF button
  EXPECT_EQ(card.find(InvoiceAction::CopyAddress)->copied, "TQ1abc");
  EXPECT_TRUE(card.find(InvoiceAction::CopyAddress)->besidePrevious);
  // The copied memo is the cleaned "7701", the same as the line shown, so what the member pastes
  // is what they saw.
  EXPECT_EQ(card.find(InvoiceAction::CopyMemo)->copied, "7701");
  EXPECT_TRUE(card.find(InvoiceAction::CheckPaypal)->besidePrevious);
  EXPECT_EQ(card.find(InvoiceAction::PayPaypal)->text, "Pay with PayPal");
}

// Letter case is ignored but the rest must match in full: "USD " fails on its trailing space and
// "USDT" on its extra letter.
TEST(InvoiceCard, TheUsdLineInAnyCaseOnly) {
  struct Case {
    const char* currency;
    bool shown;
  };
  for (const auto& c : {Case{"usd", true}, Case{"UsD", true}, Case{"USD ", false},
                        Case{"MYR", false}, Case{"USDT", false}}) {
    auto invoice = invoiceWith(kPayable);
    invoice["billing_currency"] = c.currency;
    const auto lines = linesOf(invoiceCard(invoice, kZone, Language::English));
    // Counting, and not just searching, also catches a line shown twice.
    EXPECT_EQ(
        std::ranges::count(lines, "Paying the USD total in USDT (10.00 USDT) is also accepted."),
        c.shown ? 1 : 0)
        << c.currency;
  }
  // No memo, no memo line and no second copy button.
  const auto card = invoiceCard(invoiceWith(kPayable), kZone, Language::English);
  EXPECT_FALSE(card.find(InvoiceAction::CopyMemo));
  EXPECT_EQ(std::ranges::count(linesOf(card), "Memo / tag / payment ID"), 0);
}

TEST(InvoiceCard, ASubmittedPaymentAndAContribution) {
  // The amounts come in both forms a server may send, "10.50" as a string and 0.48 as a number.
  // The invoice has no quoted amount, so the overpaid line can only come from its own field.
  const char* submitted = R"({"status":"SUBMITTED","verification_state":"CONFIRMING",
    "transaction_id":"0xabc","paid_asset_amount":"10.50","overpaid_asset_amount":0.48,
    "asset":"USDT","can_submit_transaction":true})";
  const auto paid = invoiceCard(invoiceWith(submitted), kZone, Language::English);
  EXPECT_EQ(linesOf(paid),
            (std::vector<std::string>{"Found on the blockchain; waiting for it to become final.",
                                      "Transaction hash: 0xabc", "Paid: 10.50 USDT",
                                      "Overpaid by 0.48 USDT; recorded on this invoice.",
                                      "Expires: " + on("2027-02-01T10:00:00Z")}));
  // The PDF button is at index 0, so the verification line is at 1 and the hash, which can be
  // selected, at 2.
  EXPECT_EQ(paid.items[1].key, "premium_verification_A/B 1");
  EXPECT_EQ(paid.items[2].kind, Kind::Selectable);
  // This invoice is SUBMITTED and already has a transaction_id; the cancelled one in the next test
  // has neither, and there the same action reads "Submit transaction hash".
  EXPECT_EQ(paid.find(InvoiceAction::SubmitTransaction)->text, "Replace transaction hash");

  // The same payment as a contribution changes the wording and drops the overpaid line, although
  // the overpaid amount is still in the data.
  auto donated = invoiceWith(submitted);
  donated["contribution"] = true;
  const auto given = invoiceCard(donated, kZone, Language::Malay);
  EXPECT_EQ(given.status, "Sumbangan dihantar");
  EXPECT_EQ(linesOf(given),
            (std::vector<std::string>{
                "Ditemui di blockchain; menunggu ia menjadi muktamad.", "Hash transaksi: 0xabc",
                "Disumbangkan: 10.50 USDT",
                "Tamat tempoh: " + texts::formatServerDateTime(json("2027-02-01T10:00:00Z"), kZone,
                                                               Language::Malay)}));

  // Here the amount line comes first, with no PDF button before it, and says "Send" where an
  // ordinary invoice says "Pay".
  auto sending = invoiceWith(kPayable);
  sending["contribution"] = true;
  EXPECT_EQ(invoiceCard(sending, kZone, Language::English).items.front().text,
            "Send exactly: 10.02 USDT");
}

TEST(InvoiceCard, VerifiedComplimentaryAndLateClaims) {
  // With a seat expiry the card opens with the date the access lasts until, ahead of its buttons.
  const auto verified =
      invoiceCard(invoiceWith(R"({"status":"VERIFIED","seat_expires_at":"2027-06-01T00:00:00Z"})"),
                  kZone, Language::English);
  EXPECT_EQ(verified.items.front().text, "Active until " + on("2027-06-01T00:00:00Z"));
  EXPECT_EQ(verified.items.front().key, "premium_active_until_A/B 1");
  EXPECT_EQ(verified.find(InvoiceAction::Receipt)->text, "Receipt");
  // Without a seat expiry that line is left out altogether, so the first item is a button.
  EXPECT_EQ(invoiceCard(invoiceWith(R"({"status":"VERIFIED"})"), kZone, Language::English)
                .items.front()
                .kind,
            Kind::Button);

  const auto waived =
      invoiceCard(invoiceWith(R"({"status":"COMPLIMENTARY"})"), kZone, Language::SimplifiedChinese);
  // The title gives way to the complimentary wording even though the invoice still carries a
  // billing amount of 10.00.
  EXPECT_EQ(waived.title, "免费 Premium");

  // The null takes "expires_at" out of the invoice, so the expiry line keeps its label with
  // nothing after it.
  auto lateClaim = invoiceWith(R"({"status":"CANCELLED","can_submit_transaction":true,
    "late_claim":true,"expires_at":null})");
  const auto late = invoiceCard(lateClaim, kZone, Language::English);
  EXPECT_EQ(linesOf(late), (std::vector<std::string>{"Expires: ",
                                                     "Already paid? You can still submit the "
                                                     "transaction hash within 30 days. The company "
                                                     "Owner reviews a payment on a cancelled "
                                                     "invoice."}));
  // Index 2 follows the PDF button and the expiry line.
  EXPECT_EQ(late.items[2].key, "premium_late_claim_A/B 1");
  EXPECT_EQ(late.find(InvoiceAction::SubmitTransaction)->text, "Submit transaction hash");
  // The hash can still be submitted, so the note hangs on late_claim and not on the button; the
  // expiry line alone remains.
  lateClaim["late_claim"] = false;
  EXPECT_EQ(linesOf(invoiceCard(lateClaim, kZone, Language::English)).size(), 1u);
}

}  // namespace
