#pragma once
// A member's invoices as cards: a payable one, a verified one and a submitted one. The receiving
// address copied by mouse and pasted into the hash dialog, a hash typed there by keyboard; PayPal
// opened in the browser and its payment checked; the PDF saved where the member chose, then a save
// cancelled; the receipt opened by keyboard and left.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "billing/premium_card_texts.h"
#include "e2e/billing/membership_walk.h"

namespace e2e::membership_walk {

namespace ct = billing::premium_card_texts;
namespace mt = billing::membership_texts;

constexpr char kAddress[] = "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE";
constexpr char kPdf[] = "%PDF-1.4\n% an invoice\n";
// The payable invoice's reference holds a slash: one path segment all the same.
constexpr char kPayable[] = "/company/premium-invoices/INV/7";

inline json invoices(bool submitted) {
  return json::array({
      {{"invoice_reference", "INV/7"},
       {"status", submitted ? "SUBMITTED" : "AWAITING_PAYMENT"},
       {"billing_currency", "USD"},
       {"billing_amount", "10.00"},
       {"payment_ready", !submitted},
       {"quoted_asset_amount", "10.02"},
       {"asset", "USDT"},
       {"network_name", "Tron TRC20"},
       {"destination_address", kAddress},
       {"quote_expires_at", "2027-01-03T16:00:00Z"},
       {"can_pay_paypal", !submitted},
       {"can_submit_transaction", true},
       {"expires_at", "2027-01-04T12:00:00Z"}},
      {{"invoice_reference", "INV-5"},
       {"status", "VERIFIED"},
       {"billing_currency", "USD"},
       {"billing_amount", "10.00"},
       {"seat_expires_at", "2027-02-01T00:00:00Z"},
       {"expires_at", "2026-12-02T12:00:00Z"}},
      {{"invoice_reference", "INV-6"},
       {"status", "SUBMITTED"},
       {"billing_currency", "USD"},
       {"billing_amount", "10.00"},
       {"transaction_id", "0x77aa"},
       {"verification_state", "PENDING"},
       {"can_submit_transaction", true},
       {"expires_at", "2026-12-20T12:00:00Z"}},
  });
}

class MembershipInvoicesWalk : public MembershipWalkBase {
 protected:
  void SetUp() override {
    MembershipWalkBase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveMember();
    service_->route("GET", "/company/premium-offer",
                    FakeService::Response::json(200, R"({"group_id": 3, "group_name": "Gold",
                      "billing_amount": "10.00", "billing_currency": "USD",
                      "billing_interval": "MONTH", "invoice_requests_enabled": true,
                      "invoice_expiry_hours": 24, "payment_options": [{"gateway": "CRYPTO"}]})"));
    service_->route("GET", "/company/premium-invoices", [this](const FakeService::Request&) {
      return FakeService::Response::json(200, invoices(submitted_).dump());
    });
    service_->route("POST", std::string(kPayable) + "/transaction",
                    [this](const FakeService::Request&) {
                      submitted_ = true;
                      return FakeService::Response::json(200, "{}");
                    });
    service_->route("POST", std::string(kPayable) + "/paypal/link",
                    FakeService::Response::json(
                        200, R"({"payment_url": "https://www.paypal.test/checkout/INV-7"})"));
    service_->route("POST", std::string(kPayable) + "/paypal/check",
                    FakeService::Response::json(200, R"({"status": "AWAITING_PAYMENT"})"));
    FakeService::Response pdf{
        .status = 200, .headers = {{"Content-Type", "application/pdf"}}, .body = kPdf};
    service_->route("GET", std::string(kPayable) + "/pdf", pdf);
    service_->route("GET", "/company/receipts/INV-5",
                    FakeService::Response::json(200, R"({"receipt_number": "RC-2027-005",
                      "member_name": "Ann Lee", "billing_currency": "USD",
                      "billing_amount": "10.00", "paid_asset_amount": "10.02", "asset": "USDT",
                      "network_name": "Tron TRC20", "transaction_id": "0x55bb",
                      "verified_at": "2026-12-01T09:30:00Z"})"));
  }
  std::string fileIn(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The PDF button of the payable invoice (the first card), then the save dialog's name.
  std::string openSaveDialog() {
    EXPECT_TRUE(clickControl(text(ct::kInvoicePdf))) << user().describeShowing();
    auto name = user().waitForFocus(ATSPI_ROLE_TEXT, "", 10s);
    EXPECT_TRUE(name) << "no save dialog; focus on " << user().focused().describe();
    return name ? name.text() : std::string();
  }

  // The walk of one language.
  void walk() {
    const auto payExactly = text(ct::kPayExactly).substr(0, text(ct::kPayExactly).find('{'));
    if (!openMembership(payExactly)) return;
    seePage(picture("invoices"), ATSPI_ROLE_LABEL, kAddress);
    // The submitted invoice, last on the page, offers to replace its hash: Tab reaches it there.
    // (Scrolled that far, the toolkit reports the page's rows as not showing: the focus tells.)
    bool replace = false;
    for (int i = 0; i < 80 && !replace; ++i) {
      const auto focus = user().focusedAnywhere();
      replace =
          focus && focus.role() == ATSPI_ROLE_PUSH_BUTTON && focus.name() == text(ct::kReplaceHash);
      if (!replace) user().press("Tab"), user().settle(60ms);
    }
    EXPECT_TRUE(replace) << "Tab never reaches " << text(ct::kReplaceHash);
    user().settle(300ms);
    EXPECT_TRUE(user().screenshot(screenshotPath(picture("invoices_below"))));
    scrollPage(false);

    // The address copied by mouse; the hash dialog by keyboard, where it pastes whole.
    ASSERT_TRUE(clickControl(text(ct::kCopy))) << user().describeShowing();
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(ct::kCopied), 5s))
        << user().describeShowing();
    chooseByKeyboard(ATSPI_ROLE_PUSH_BUTTON, text(ct::kSubmitHash));
    if (HasFatalFailure()) return;
    auto field = user().waitForFocus(ATSPI_ROLE_TEXT, text(ct::kTransactionHash), 10s);
    ASSERT_TRUE(field) << "no hash field; focus on " << user().focused().describe();
    user().press("ctrl+v");
    user().settle(300ms);
    EXPECT_EQ(user().focused().text(), kAddress) << "the copied address is not on the clipboard";
    user().press("ctrl+a");
    user().type("  0xabc123def  ");
    seePage(picture("hash_dialog"), ATSPI_ROLE_TEXT, text(ct::kTransactionHash));
    user().press("Return");
    ASSERT_TRUE(waitForSent("POST", std::string(kPayable) + "/transaction"));
    EXPECT_EQ(json::parse(sent("POST", std::string(kPayable) + "/transaction")[0].body),
              json({{"transaction_hash", "0xabc123def"}}));
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(ct::kTransactionSubmitted), 10s));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, kAddress, 10s)) << "the card was not reloaded";
    submitted_ = false;  // the transfer turned out not to count: payable again
    ASSERT_TRUE(clickControl(text(mt::kRefresh))) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, kAddress, 10s)) << user().describeShowing();

    // PayPal by mouse opens the browser; its check by keyboard says it is not confirmed yet.
    auto paypal = scrollTo(ATSPI_ROLE_PUSH_BUTTON, text(ct::kPayWithPaypal));
    ASSERT_TRUE(paypal) << user().describeShowing();
    user().click(paypal);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (run_->openedAddresses().empty() && std::chrono::steady_clock::now() < deadline)
      user().settle(100ms);
    EXPECT_EQ(run_->openedAddresses(),
              std::vector<std::string>{"https://www.paypal.test/checkout/INV-7"});
    chooseByKeyboard(ATSPI_ROLE_PUSH_BUTTON, text(ct::kCheckPayment));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitForSent("POST", std::string(kPayable) + "/paypal/check"));
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(ct::kPaypalNotConfirmed), 10s))
        << user().describeShowing();

    // The PDF under a plain name where the member chose; then a save cancelled writes nothing.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ct::kInvoicePdf), 10s));
    EXPECT_EQ(openSaveDialog(), "invoice-INV_7.pdf");
    EXPECT_EQ(sent("GET", std::string(kPayable) + "/pdf").at(0).query.count("timezone"), 1u);
    EXPECT_TRUE(user().screenshot(screenshotPath(picture("pdf_dialog"))));
    const auto saved = (home_ / "invoice.pdf").string();
    user().press("ctrl+a");
    user().type(saved);
    user().press("Return");
    for (int i = 0; i < 100 && fileIn(saved) != kPdf; ++i) user().settle(100ms);
    EXPECT_EQ(fileIn(saved), kPdf);
    openSaveDialog();
    const auto cancelled = (home_ / "cancelled.pdf").string();
    user().press("ctrl+a");
    user().type(cancelled);
    // Escape first closes the name's completion list, when one shows, then the dialog.
    for (int i = 0; i < 3 && user().find(ATSPI_ROLE_FILE_CHOOSER, ""); ++i) {
      user().settle(300ms);
      user().press("Escape");
      user().waitGone(ATSPI_ROLE_FILE_CHOOSER, "", 2s);
    }
    ASSERT_FALSE(user().find(ATSPI_ROLE_FILE_CHOOSER, "")) << "the save dialog stays open";
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ct::kInvoicePdf), 10s))
        << user().describeShowing();
    user().settle(500ms);
    EXPECT_FALSE(std::filesystem::exists(cancelled));

    // The verified invoice's receipt by keyboard; Escape comes back to the cards.
    chooseByKeyboard(ATSPI_ROLE_PUSH_BUTTON, text(ct::kReceipt));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "RC-2027-005", 10s)) << user().describeShowing();
    EXPECT_EQ(sent("GET", "/company/receipts/INV-5").at(0).query.count("timezone"), 1u);
    seePage(picture("receipt"), ATSPI_ROLE_LABEL, text(ct::kReceiptNumber));
    user().press("Escape");
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, kAddress, 10s))
        << "Escape does not lead back to the invoices; showing:\n"
        << user().describeShowing();
  }

  std::atomic<bool> submitted_{false};
};

}  // namespace e2e::membership_walk
