// The membership page in a real window against the loopback service: Tab reaches every control
// of a donation company's form, a chip chosen by keyboard keeps the focus, the terms enable the
// request, the payment page the answer names opens, and a failed load shows the error with
// Refresh; Tab reaches every control of the groups, the subscription and an invoice card, whose
// copy, hash dialog and PDF reach the clipboard, the service and the save dialog.

#include "billing/ui/membership_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "billing/premium_records.h"
#include "billing/ui/receipt_screen.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Routes and the request counts both use this path, so a changed endpoint is edited once.
constexpr char kOfferPath[] = "/company/premium-offer";

// Two gateways that differ on purpose: CRYPTO comes with destinations and no plans, STRIPE with
// one plan, so changing the gateway visibly changes the form. Two tests erase funding_model and
// cut the gateways to STRIPE alone to get an ordinary offer from the same data.
json donationOffer() {
  return json::parse(R"({
    "group_id": 2, "group_name": "Supporter", "funding_model": "DONATION",
    "billing_amount": "5.00", "billing_currency": "USD", "billing_interval": "MONTH",
    "invoice_requests_enabled": true, "invoice_expiry_hours": 24,
    "payment_options": [{"gateway": "CRYPTO"}, {"gateway": "STRIPE", "plans": ["SUBSCRIPTION"]}],
    "payment_destinations": [{"id": 4, "asset": "USDT", "network_name": "Tron"},
                             {"id": 5, "asset": "USDC", "network_name": "Base"}]})");
}

// Holds one window with the screen under test and records what the screen hands to the platform. A
// test registers its routes first, then calls open, since the page loads as soon as it is up.
class MembershipScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked here before session_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.tenantType = "COMPANY";
      f.tenantRole = "MEMBER";
    });
  }
  // The window goes first because its overlay still holds the screen, which screen_ owns. The base
  // comes last, since the screen was built on its scope_.
  void TearDown() override {
    window_.reset();
    screen_.reset();
    ScreenTest::TearDown();
  }
  // Sets the two answers a page load needs. Calling it again replaces them for the next load,
  // which is how the failed-load test lets Refresh succeed.
  void answer(const json& offer, const json& invoices) {
    service_->route("GET", kOfferPath, FakeService::Response::json(200, offer.dump()));
    service_->route("GET", billing::kPremiumInvoicesPath,
                    FakeService::Response::json(200, invoices.dump()));
  }
  // Builds the window around the screen and runs the main loop until the named widget exists. The
  // name chosen decides which state the test starts from: an offer's button, an invoice card or
  // the error's Refresh.
  void open(const char* waitFor) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    screen_ = std::make_unique<billing::ui::MembershipScreen>(
        *scope_, billing::ui::MembershipServices{
                     .openUrl =
                         [this](const std::string& url, std::function<void(bool)> done) {
                           // Records the address and reports success at once, so no browser starts
                           // and the screen's continuation runs inside the same call.
                           opened_.push_back(url);
                           done(true);
                         },
                     .saveFile =
                         [this](platform::SaveFileRequest request,
                                platform::Callback<std::optional<std::string>> done) {
                           // Keeps the whole request, so the suggested name, type and bytes can be
                           // checked later, and answers at once with an empty optional instead of
                           // opening a native dialog.
                           saves_.push_back(std::move(request));
                           done(std::optional<std::string>());
                         }});
    overlay->add(*screen_);
    // The modal layer sits in the same window above the screen, so widget() finds a dialog's
    // fields just as it finds the page's.
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return widget(waitFor); }, 10s)) << waitFor;
    // The widget can exist before the remaining events are handled; this short run lets layout and
    // focus settle before a test acts.
    support::pumpFor(50ms);
  }
  // Searches from the window down at the time of the call and gives null when nothing has that
  // name. Look widgets up again after a redraw instead of keeping the pointer.
  GtkWidget* widget(const char* name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // Reads the widget's own flag, not that of its parents. A missing widget also gives false, so a
  // test that expects false should know from another check that the widget is there.
  bool sensitive(const char* name) {
    auto* w = widget(name);
    return w && gtk_widget_get_sensitive(w);
  }
  std::string focus(GtkDirectionType direction) {
    return support::moveFocus(GTK_WIDGET(window_->gobj()), direction);
  }

  std::unique_ptr<Gtk::Window> window_;
  std::unique_ptr<billing::ui::MembershipScreen> screen_;
  std::vector<std::string> opened_;
  std::vector<platform::SaveFileRequest> saves_;
};

TEST_F(MembershipScreenTest, TabReachesEveryControlAndTheTermsEnableTheRequest) {
  // The braces nest as array, object, then key and value pairs, so this is a list with one
  // invoice. Its reference ends up in the card's name, premium_invoice_C-9.
  answer(donationOffer(), json::array({{{"invoice_reference", "C-9"},
                                        {"status", "AWAITING_PAYMENT"},
                                        {"contribution", true},
                                        {"billing_currency", "USD"},
                                        {"billing_amount", "5.00"}}}));
  open("request_premium_invoice");
  EXPECT_FALSE(sensitive("request_premium_invoice")) << "the terms first";
  // A set, because focus wraps round and meets the same control more than once in 20 presses.
  std::set<std::string> reached;
  for (int i = 0; i < 20; ++i) {
    // The returned name is not used here; the loop below reads the focus from the window so that
    // it can climb to the parents as well.
    focus(GTK_DIR_TAB_FORWARD);
    // A drop-down's inner button is known by the drop-down around it.
    for (auto* w = gtk_window_get_focus(window_->gobj()); w; w = gtk_widget_get_parent(w))
      reached.insert(gtk_widget_get_name(w));
  }
  for (const char* name : {"membership-back", "membership_refresh", "premium_pay_with_CRYPTO",
                           "premium_pay_with_STRIPE", "premium_destination", "contribution_amount",
                           "contribution_terms"})
    EXPECT_TRUE(reached.contains(name)) << name;
  EXPECT_TRUE(widget("premium_invoice_C-9"));
  // One side is a std::string so that the texts are compared; with two C strings EXPECT_EQ would
  // compare the pointers.
  EXPECT_EQ(gtk_label_get_text(GTK_LABEL(widget("premium_invoices_heading"))),
            std::string("My contributions"));

  // Setting the toggle from code emits the same toggled signal as a click, so the screen's own
  // handler runs. The button follows through the main loop, hence the wait.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget("contribution_terms")), true);
  ASSERT_TRUE(support::pumpUntil([&] { return sensitive("request_premium_invoice"); }, 5s));
  // Focus is put on the chip before it is activated, as it would be for a keyboard user; without
  // this the focus check below would have nothing to keep.
  gtk_widget_grab_focus(widget("premium_pay_with_STRIPE"));
  gtk_widget_activate(widget("premium_pay_with_STRIPE"));
  // The amount field's disappearance marks the form as redrawn for STRIPE. The checks after it
  // would otherwise read the old form.
  ASSERT_TRUE(support::pumpUntil([&] { return !widget("contribution_amount"); }, 5s))
      << "no amount with another gateway";
  // Compares the name and not the pointer, so it holds whether the chip was kept or built anew by
  // the redraw.
  EXPECT_STREQ(gtk_widget_get_name(gtk_window_get_focus(window_->gobj())),
               "premium_pay_with_STRIPE")
      << "the chip chosen by keyboard keeps the focus";
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget("premium_pay_with_STRIPE"))));
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget("premium_pay_with_CRYPTO"))));
  // Comes from the plans list of the STRIPE option; the CRYPTO option has none.
  EXPECT_TRUE(widget("premium_plan_SUBSCRIPTION"));
  EXPECT_TRUE(sensitive("request_premium_invoice")) << "the terms stay ticked";
}

TEST_F(MembershipScreenTest, RefreshWaitsWhileALoadOrARequestRuns) {
  auto offer = donationOffer();
  // Without funding_model the form needs no ticked terms, so the request can be pressed straight
  // after open.
  offer.erase("funding_model");
  offer["payment_options"] = json::array({{{"gateway", "STRIPE"}}});
  answer(offer, json::array());
  auto slow = FakeService::Response::json(200, "{}");
  // The delay holds the request open well past the 50 ms run below, so the disabled state can be
  // observed before the answer arrives.
  slow.delay = 600ms;
  service_->route("POST", billing::kPremiumInvoicesPath, slow);
  open("request_premium_invoice");
  ASSERT_TRUE(sensitive("membership_refresh"));
  gtk_button_clicked(GTK_BUTTON(widget("request_premium_invoice")));
  // Waits on the screen's state first and then gives the widgets 50 ms to follow it, since the
  // state can change before the button does.
  ASSERT_TRUE(support::pumpUntil([&] { return screen_->state().busy(); }, 5s));
  support::pumpFor(50ms);
  EXPECT_FALSE(sensitive("membership_refresh")) << "no load beside the request";
  // Both conditions are needed: the request must be over and the form must be back, because a
  // request is followed by a reload.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return !screen_->state().busy() && widget("request_premium_invoice"); }, 10s));
  support::pumpFor(50ms);
  EXPECT_TRUE(sensitive("membership_refresh"));

  auto slowOffer = FakeService::Response::json(200, offer.dump());
  slowOffer.delay = 600ms;
  // Replaces the quick offer only now, so the first load and the one after the request stay short
  // and this one lasts at least 600 ms.
  service_->route("GET", kOfferPath, slowOffer);
  gtk_button_clicked(GTK_BUTTON(widget("membership_refresh")));
  ASSERT_TRUE(support::pumpUntil([&] { return screen_->state().loading(); }, 5s));
  support::pumpFor(50ms);
  EXPECT_FALSE(sensitive("membership_refresh")) << "a second press sends no second load";
  // The request button belongs to the loaded offer, so its return shows that the slow answer has
  // been drawn.
  ASSERT_TRUE(support::pumpUntil([&] { return widget("request_premium_invoice"); }, 10s));
  support::pumpFor(50ms);
  EXPECT_TRUE(sensitive("membership_refresh"));
}

TEST_F(MembershipScreenTest, TheRequestOpensThePaymentPageAndReloads) {
  auto offer = donationOffer();
  offer.erase("funding_model");
  offer["payment_options"] = json::array({{{"gateway", "STRIPE"}}});
  answer(offer, json::array());
  // Same path as the invoice list but another method; the routes are kept apart by method, so the
  // list still answers with an empty array.
  service_->route("POST", billing::kPremiumInvoicesPath,
                  FakeService::Response::json(
                      200, json{{"payment_url", "https://pay.example/checkout/1"}}.dump()));
  open("request_premium_invoice");
  EXPECT_TRUE(widget("premium_invoices_empty"));
  ASSERT_TRUE(sensitive("request_premium_invoice"));
  gtk_button_clicked(GTK_BUTTON(widget("request_premium_invoice")));
  // The address alone is not enough, as the screen may still be busy with the answer when it is
  // opened.
  ASSERT_TRUE(
      support::pumpUntil([&] { return !opened_.empty() && !screen_->state().busy(); }, 10s));
  EXPECT_EQ(opened_, std::vector<std::string>{"https://pay.example/checkout/1"});
  ASSERT_TRUE(support::pumpUntil([&] { return widget("request_premium_invoice"); }, 5s));
  std::size_t offers = 0;
  // Each comparison adds 0 or 1. Two offers are expected: one from open and one from the reload
  // after the request.
  for (const auto& request : service_->requests()) offers += request.path == kOfferPath;
  EXPECT_EQ(offers, 2u);
}

TEST_F(MembershipScreenTest, AFailedLoadShowsTheErrorAndRefreshBringsTheOffer) {
  service_->route("GET", kOfferPath, FakeService::Response::apiError(500, "server_error"));
  // The invoices succeed here, so the failed offer alone must be enough to bring up the error.
  service_->route("GET", billing::kPremiumInvoicesPath, FakeService::Response::json(200, "[]"));
  open("membership_retry");
  EXPECT_FALSE(widget("premium_offer_card"));
  // Asks for some text without fixing the wording, so the message may be reworded freely.
  EXPECT_NE(std::string(gtk_label_get_text(GTK_LABEL(widget("membership_error")))), "");
  // Must come before the click, because the new load starts from it.
  answer(donationOffer(), json::array());
  gtk_button_clicked(GTK_BUTTON(widget("membership_retry")));
  ASSERT_TRUE(support::pumpUntil([&] { return widget("premium_offer_card"); }, 10s));
}

TEST_F(MembershipScreenTest, TheCardsControlsAreReachedAndDoWhatTheySay) {
  // The member is in Gold (3) while the offer is for Silver (2), and group_changes allows 2 as a
  // downgrade, which brings up the switch button. The subscription brings its cancel button. The
  // invoice's reference, R/1, holds a slash on purpose: it stays in widget names and routes but
  // cannot stay in a file name.
  answer(json::parse(R"({
    "group_id": 2, "group_name": "Silver", "current_group_name": "Gold",
    "billing_amount": "6.00", "billing_currency": "USD", "billing_interval": "MONTH",
    "premium_access_active": true, "premium_expires_at": "2027-03-01T00:00:00Z",
    "groups": [{"id": 2, "name": "Silver"}, {"id": 3, "name": "Gold"}], "groups_on_offer": [2, 3],
    "group_changes": {"2": {"kind": "DOWNGRADE", "allowed": true}},
    "subscription": {"id": 41, "provider": "STRIPE"}, "payment_options": [{"gateway": "CRYPTO"}]})"),
         json::array({{{"invoice_reference", "R/1"},
                       {"status", "AWAITING_PAYMENT"},
                       {"payment_ready", true},
                       {"destination_address", "TQaddr1"},
                       {"can_pay_paypal", true},
                       {"can_submit_transaction", true}}}));
  service_->route("POST", "/company/premium-invoices/R/1/transaction",
                  FakeService::Response::json(200, "{}"));
  // Built field by field because the body is not JSON; the same bytes are expected in the save
  // request below.
  service_->route(
      "GET", "/company/premium-invoices/R/1/pdf",
      FakeService::Response{
          .status = 200, .headers = {{"Content-Type", "application/pdf"}}, .body = "%PDF-1.4"});
  open("premium_invoice_R/1");
  std::set<std::string> reached;
  // More presses than in the first test because this page has more controls. Names are taken from
  // the focused widget itself, so each control listed below must hold the focus directly.
  for (int i = 0; i < 60; ++i) {
    focus(GTK_DIR_TAB_FORWARD);
    if (auto* w = gtk_window_get_focus(window_->gobj())) reached.insert(gtk_widget_get_name(w));
  }
  for (const char* name :
       {"premium_group_2", "premium_group_3", "premium_subscription_cancel", "premium_switch_group",
        "premium_invoice_pdf_R/1", "premium_copy_address_R/1", "pay_paypal_R/1", "check_paypal_R/1",
        "submit_transaction_R/1", "premium_cancel_R/1"})
    EXPECT_TRUE(reached.contains(name)) << name;

  gtk_button_clicked(GTK_BUTTON(widget("premium_copy_address_R/1")));
  // wait_for_text runs the main loop until the clipboard answers, so no separate wait is needed.
  EXPECT_EQ(std::string(Gtk::Clipboard::get()->wait_for_text()), "TQaddr1");

  gtk_button_clicked(GTK_BUTTON(widget("premium_invoice_pdf_R/1")));
  ASSERT_TRUE(support::pumpUntil([&] { return !saves_.empty(); }, 10s));
  // The slash of R/1 has become an underscore; left in, it would be read as a directory separator.
  EXPECT_EQ(saves_[0].suggestedName, "invoice-R_1.pdf");
  EXPECT_EQ(saves_[0].mimeType, "application/pdf");
  EXPECT_EQ(std::string(saves_[0].bytes.begin(), saves_[0].bytes.end()), "%PDF-1.4");

  gtk_button_clicked(GTK_BUTTON(widget("submit_transaction_R/1")));
  ASSERT_TRUE(support::pumpUntil([&] { return widget("premium_transaction_hash"); }, 5s));
  // Spaces in front and a line break behind imitate a pasted hash. The body checked below must
  // hold just 0xfeed.
  gtk_entry_set_text(GTK_ENTRY(widget("premium_transaction_hash")), "  0xfeed\n");
  gtk_button_clicked(GTK_BUTTON(widget("premium_transaction_submit")));
  // Waits for the request to reach the service, not for the dialog to close, since the body is
  // read from there.
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        for (const auto& r : service_->requests())
          if (r.path == "/company/premium-invoices/R/1/transaction") return true;
        return false;
      },
      10s));
  for (const auto& r : service_->requests()) {
    if (r.path == "/company/premium-invoices/R/1/transaction") {
      // Both sides are parsed values, so spacing and key order in the body do not matter, but an
      // extra field would fail.
      EXPECT_EQ(json::parse(r.body), json({{"transaction_hash", "0xfeed"}}));
    }
  }
}

// Uses the fixture's window without open, because the receipt is a screen of its own. The 600 ms
// delay leaves time to see the loading state.
TEST_F(MembershipScreenTest, TheReceiptsRefreshWaitsForItsLoad) {
  auto slow = FakeService::Response::json(200, R"({"receipt_number": "RC-1"})");
  slow.delay = 600ms;
  service_->route("GET", "/company/receipts/R-1", slow);
  window_ = std::make_unique<Gtk::Window>();
  billing::ui::ReceiptScreen receipt(*scope_, "R-1", {});
  window_->add(receipt);
  window_->show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return widget("premium_receipt_loading"); }, 5s));
  EXPECT_FALSE(sensitive("premium_receipt_refresh")) << "a second press sends no second load";
  ASSERT_TRUE(support::pumpUntil([&] { return widget("receipt_number"); }, 10s));
  support::pumpFor(50ms);
  EXPECT_TRUE(sensitive("premium_receipt_refresh"));
  // The receipt is a local and dies at the end of this test, before TearDown. It is taken out of
  // the window, and the window dropped, while it still exists.
  window_->remove();
  window_.reset();
}

TEST_F(MembershipScreenTest, TheReceiptGoesWithTheSessionThatOpenedIt) {
  // One way for a session to end. whileLoading picks the moment: with the request still out, or
  // once the receipt is drawn.
  struct Case {
    const char* what;
    bool whileLoading;
    std::function<void(core::SessionState&)> change;
  };
  // The first case covers an answer that arrives after its session is gone, the second a receipt
  // already on screen that has to be removed.
  const std::vector<Case> cases{
      {"sign-out while it loads", true,
       [](core::SessionState& s) { s.clearSession(/*forget=*/false); }},
      {"workspace switch once it shows", false, [](core::SessionState& s) {
         s.beginWorkspaceChange();
         s.update([](auto& f) { f.tenantName = "Other"; });
       }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous round ended with next-token, so each round signs in again before its screen is
    // built.
    session_->update([](auto& f) { f.token = "member-token"; });
    auto answer = FakeService::Response::json(200, R"({"receipt_number": "RC-1"})");
    // Long enough for the session to change first, and shorter than the 700 ms run below, so the
    // late answer does arrive during the test.
    if (c.whileLoading) answer.delay = 400ms;
    service_->route("GET", "/company/receipts/R-1", answer);
    const auto asked = [&] {
      std::size_t n = 0;
      for (const auto& r : service_->requests()) n += r.path == "/company/receipts/R-1";
      return n;
    };
    // Counting from here leaves out requests made by an earlier round.
    const auto before = asked();
    window_ = std::make_unique<Gtk::Window>();
    auto receipt = std::make_unique<billing::ui::ReceiptScreen>(
        *scope_, "R-1", billing::ui::ReceiptScreen::OpenUrl{});
    window_->add(*receipt);
    window_->show_all();
    // Proves that the request is out before the session changes; otherwise the first case could
    // pass without any load to drop.
    ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 1; }, 5s));
    if (!c.whileLoading) {
      ASSERT_TRUE(support::pumpUntil([&] { return widget("receipt_number"); }, 10s));
    }
    c.change(*session_);
    // A new token follows the change, so a screen that loads again on any sign-in would be caught
    // by the count below.
    session_->update([](auto& f) { f.token = "next-token"; });
    // Nothing is expected to happen, so there is no condition to wait for; the time simply has to
    // outlast the 400 ms answer.
    support::pumpFor(700ms);
    EXPECT_EQ(widget("receipt_number"), nullptr) << "the last session's receipt is gone";
    EXPECT_EQ(widget("premium_receipt_loading"), nullptr);
    EXPECT_FALSE(sensitive("premium_receipt_refresh"));
    EXPECT_EQ(asked(), before + 1) << "nothing is asked for the new session";
    // Same order as in the test above: detach the receipt, drop the window, then let the receipt
    // go at the end of the round.
    window_->remove();
    window_.reset();
  }
}

}  // namespace
