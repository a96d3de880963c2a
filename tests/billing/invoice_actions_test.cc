// An invoice card's actions against the loopback service: the encoded reference in every path,
// the hash as sent, the checks' notice, one request at a time, nothing after the page closed,
// a failure that keeps the list, the payment pages over https only, and the PDF bounded, named
// plainly and saved only where the member chose.

#include "billing/invoice_actions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "billing/premium_records.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace billing;

constexpr char kOfferPath[] = "/company/premium-offer";
// The slash and the space make the reference unfit for a path as it stands: unencoded, "A/B 1"
// would become two segments and reach another route.
constexpr char kRef[] = "A/B 1";
// The loopback service hands over the path decoded; the encoding itself is the path's own test.
constexpr char kEncoded[] = "/company/premium-invoices/A/B 1";

// Runs a real MembershipState and InvoiceActions against the service. The two share the state's
// busy flag and invoice list, while the hooks stand in for notices, browser and save dialog by
// recording what they are given, so a test presses an action, pumps the main loop and compares the
// records.
class InvoiceActionsTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    // The token comes back in the Authorization check and the time zone in the PDF request's
    // query.
    signIn("tok-1", "member@acme.io", false, "Asia/Kuala_Lumpur");
    service_->route("GET", kOfferPath,
                    FakeService::Response::json(200, R"({"group_id":3,"group_name":"Gold"})"));
    service_->route("GET", kPremiumInvoicesPath,
                    FakeService::Response::json(
                        200, R"([{"invoice_reference":"A/B 1","status":"AWAITING_PAYMENT"}])"));
    // Success is the default for these actions; a test that needs another answer routes the same
    // path again.
    for (const char* action : {"/quote", "/transaction", "/paypal/check", "/stripe/check"})
      answer("POST", action, FakeService::Response::json(200, "{}"));
    answer("DELETE", "", FakeService::Response::json(200, "{}"));
    state_ = std::make_unique<MembershipState>(
        api_, texts::Language::English,
        MembershipState::Hooks{
            .message = [this](const std::string& text) { messages_.push_back(text); }});
    // Built after state_, which it is given by reference and whose busy flag and reload it uses.
    actions_ = std::make_unique<InvoiceActions>(
        *state_, api_, texts::Language::English,
        InvoiceActions::Hooks{
            .message = [this](const std::string& text) { messages_.push_back(text); },
            .openPage =
                [this](const std::string& url, std::function<void(bool)> done) {
                  opened_.push_back(url);
                  // Reports at once that the browser opened, so no failure notice follows.
                  done(true);
                },
            .saveFile =
                [this](platform::SaveFileRequest request,
                       platform::Callback<std::optional<std::string>> done) {
                  // Only records the request and answers with chosen_; no file is written,
                  // whatever path chosen_ holds.
                  saves_.push_back(std::move(request));
                  done(chosen_);
                }});
    // This first load is already in the service's log, so tests compare loads() with a count taken
    // beforehand and not with a fixed number.
    state_->load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
    ASSERT_EQ(state_->invoices().size(), 1u);
  }
  void TearDown() override {
    // Reverse order of construction: the actions refer to the state, and both use what the base is
    // about to tear down.
    actions_.reset();
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // The action is a suffix of the invoice's own path; "" addresses the invoice itself, as the
  // DELETE does.
  void answer(const char* method, std::string action, FakeService::Response response) {
    service_->route(method, kEncoded + action, std::move(response));
  }
  // Returns at once when nothing is busy, so a test has to start its action first. The reload is
  // counted right after this returns, so the flag must stay set until the reload has been sent
  // too.
  void settle() {
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->busy(); }, 10s));
  }
  // Returns copies from the log of the whole test, oldest first, including requests made during
  // SetUp.
  std::vector<FakeService::Request> sent(const std::string& method, const std::string& path) {
    std::vector<FakeService::Request> found;
    for (auto& request : service_->requests())
      if (request.method == method && request.path == path) found.push_back(request);
    return found;
  }
  std::size_t loads() { return sent("GET", kPremiumInvoicesPath).size(); }

  std::unique_ptr<MembershipState> state_;
  std::unique_ptr<InvoiceActions> actions_;
  std::vector<std::string> messages_;
  std::vector<std::string> opened_;
  std::vector<platform::SaveFileRequest> saves_;
  // What the save dialog answers: a path when the member chose one, an empty optional when the
  // dialog was cancelled.
  platform::Result<std::optional<std::string>> chosen_ = std::optional<std::string>("/tmp/x.pdf");
};

TEST_F(InvoiceActionsTest, EachRequestNamesTheInvoiceAsOneSegmentAndReloads) {
  struct Case {
    const char* what;
    std::function<void(InvoiceActions&)> press;
    const char* method;
    std::string path;
    const char* notice;  // "" for none
  };
  // No two cases share both method and path, which lets the loop expect exactly one matching
  // request although the log is not cleared between cases.
  const Case cases[] = {
      {"retry quote", [](auto& a) { a.retryQuote(kRef); }, "POST", std::string(kEncoded) + "/quote",
       "Trusted quote is ready."},
      {"cancel", [](auto& a) { a.cancel(kRef); }, "DELETE", kEncoded, "Premium invoice cancelled."},
      {"hand in a hash", [](auto& a) { a.submitTransaction(kRef, " \t0xabc \n"); }, "POST",
       std::string(kEncoded) + "/transaction",
       "Transaction submitted. It will be checked on the blockchain."},
      {"check PayPal", [](auto& a) { a.checkPayment(kRef, PaymentProvider::Paypal); }, "POST",
       std::string(kEncoded) + "/paypal/check", ""},
      {"check Stripe", [](auto& a) { a.checkPayment(kRef, PaymentProvider::Stripe); }, "POST",
       std::string(kEncoded) + "/stripe/check", ""},
  };
  for (const auto& c : cases) {
    messages_.clear();
    // Taken anew for each case, because the earlier cases have added their own reloads.
    const auto before = loads();
    c.press(*actions_);
    // The flag has to be up as soon as the call returns, before the main loop runs; otherwise a
    // second press could slip in, and settle() would return too early.
    EXPECT_TRUE(state_->busy()) << c.what;
    settle();
    const auto requests = sent(c.method, c.path);
    ASSERT_EQ(requests.size(), 1u) << c.what;
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer tok-1") << c.what;
    // Builds the expected list from a count and a value: for "" the first character is the
    // terminating zero, so the count is 0 and the list is empty; otherwise it holds the one
    // notice.
    EXPECT_EQ(messages_, std::vector<std::string>(*c.notice ? 1 : 0, c.notice)) << c.what;
    EXPECT_EQ(loads(), before + 1) << c.what;
  }
  // The hash was entered as " \t0xabc \n"; the blanks around it are gone from the body.
  EXPECT_EQ(json::parse(sent("POST", std::string(kEncoded) + "/transaction")[0].body),
            json({{"transaction_hash", "0xabc"}}));
  // A quote retry posts no body at all, not even an empty JSON object.
  EXPECT_EQ(sent("POST", std::string(kEncoded) + "/quote")[0].body, "");
}

TEST_F(InvoiceActionsTest, ABlankHashSendsNothing) {
  // All three are empty once trimmed, and the call must end there without a notice.
  for (const char* hash : {"", "   ", "\n\t"}) actions_->submitTransaction(kRef, hash);
  EXPECT_FALSE(state_->busy());
  // An absent request proves nothing until the main loop has had time to send one.
  support::pumpFor(100ms);
  EXPECT_TRUE(sent("POST", std::string(kEncoded) + "/transaction").empty());
  EXPECT_TRUE(messages_.empty());
}

// The notice depends on the status in the check's own answer. Another status, or an answer without
// one such as {}, stays silent, and the reloaded list is left to show the result.
TEST_F(InvoiceActionsTest, TheChecksSayNotConfirmedOnlyWhileAwaitingPayment) {
  struct Case {
    PaymentProvider provider;
    const char* answer;
    const char* notice;  // "" for none
  };
  const Case cases[] = {
      {PaymentProvider::Paypal, R"({"status":"AWAITING_PAYMENT"})",
       "PayPal has not confirmed the payment yet."},
      {PaymentProvider::Paypal, R"({"status":"VERIFIED"})", ""},
      {PaymentProvider::Paypal, R"({})", ""},
      {PaymentProvider::Stripe, R"({"status":"AWAITING_PAYMENT"})",
       "Stripe has not confirmed the payment yet."},
      {PaymentProvider::Stripe, R"({"status":"SUBMITTED"})", ""},
  };
  for (const auto& c : cases) {
    messages_.clear();
    const std::string action =
        c.provider == PaymentProvider::Paypal ? "/paypal/check" : "/stripe/check";
    // Replaces the previous case's answer, so it has to be routed before the check is pressed.
    answer("POST", action, FakeService::Response::json(200, c.answer));
    actions_->checkPayment(kRef, c.provider);
    settle();
    EXPECT_EQ(messages_, std::vector<std::string>(*c.notice ? 1 : 0, c.notice)) << c.answer;
  }
}

TEST_F(InvoiceActionsTest, OneRequestAtATime) {
  auto slow = FakeService::Response::json(200, "{}");
  // Holds the first request open long enough for the three calls below to meet the busy flag.
  slow.delay = 300ms;
  answer("POST", "/quote", slow);
  // With a working link in place, a payment request that got past the busy flag would be answered
  // and logged, so its absence is down to the flag.
  answer("POST", "/paypal/link",
         FakeService::Response::json(200, R"({"payment_url":"https://pay.example/x"})"));
  actions_->retryQuote(kRef);
  ASSERT_TRUE(state_->busy());
  actions_->retryQuote(kRef);
  actions_->cancel(kRef);
  // Opening a payment page does not set the busy flag itself, yet it is refused while another
  // action holds it.
  actions_->openPayment(kRef, PaymentProvider::Paypal);
  settle();
  EXPECT_EQ(sent("POST", std::string(kEncoded) + "/quote").size(), 1u);
  EXPECT_TRUE(sent("DELETE", kEncoded).empty());
  EXPECT_TRUE(sent("POST", std::string(kEncoded) + "/paypal/link").empty());
  // One notice, from the first request; the refused calls are dropped without a word.
  EXPECT_EQ(messages_, std::vector<std::string>{"Trusted quote is ready."});
}

TEST_F(InvoiceActionsTest, APageClosedMidRequestShowsAndReloadsNothing) {
  auto slow = FakeService::Response::json(200, "{}");
  slow.delay = 200ms;
  answer("POST", "/quote", slow);
  const auto before = loads();
  actions_->retryQuote(kRef);
  // Waits until the service has the request, so that the page closes with an answer still on its
  // way and not before anything was sent.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return !sent("POST", std::string(kEncoded) + "/quote").empty(); }, 10s));
  // Destroys both objects as a closing page would. The late answer must then find nothing to call:
  // a callback still using them would touch freed memory.
  actions_.reset();
  state_.reset();
  // Longer than the 200 ms delay, so the answer has arrived by the time the counts are compared.
  support::pumpFor(500ms);
  EXPECT_EQ(loads(), before);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(InvoiceActionsTest, AFailureKeepsTheListAndSaysWhy) {
  // Takes the place of the successful DELETE that SetUp routed.
  answer("DELETE", "", FakeService::Response::apiError(409, "invoice_paid", "Already paid"));
  const auto before = loads();
  actions_->cancel(kRef);
  settle();
  EXPECT_EQ(loads(), before) << "no reload after a failure";
  EXPECT_EQ(state_->invoices().size(), 1u);
  ASSERT_EQ(messages_.size(), 1u);
  // The wording is left open; what counts is that a failure is told and is not the success text.
  EXPECT_NE(messages_[0], "Premium invoice cancelled.");
  EXPECT_FALSE(messages_[0].empty());
}

TEST_F(InvoiceActionsTest, PaymentPagesOpenOnlyOverHttpsWithAHost) {
  struct Case {
    const char* url;
    bool opens;
  };
  for (const auto& c :
       {Case{"https://pay.example/checkout?x=1", true}, Case{"http://pay.example/checkout", false},
        Case{"https:///x", false}, Case{"javascript:alert(1)", false}, Case{"", false}}) {
    opened_.clear();
    messages_.clear();
    answer("POST", "/stripe/link",
           FakeService::Response::json(200, json({{"payment_url", c.url}}).dump()));
    actions_->openPayment(kRef, PaymentProvider::Stripe);
    // Waits for either outcome, since settle() would return at once for an action that leaves the
    // busy flag down.
    ASSERT_TRUE(support::pumpUntil([&] { return !opened_.empty() || !messages_.empty(); }, 10s));
    EXPECT_EQ(opened_.size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(messages_.size(), c.opens ? 0u : 1u) << c.url;
    EXPECT_FALSE(state_->busy()) << c.url;
  }
  // Twice asks twice and opens twice, with no reload.
  opened_.clear();
  answer("POST", "/paypal/link",
         FakeService::Response::json(200, R"({"payment_url":"https://pay.example/p"})"));
  const auto before = loads();
  actions_->openPayment(kRef, PaymentProvider::Paypal);
  actions_->openPayment(kRef, PaymentProvider::Paypal);
  // The second call is made before the first is answered and still goes through, because fetching
  // a link does not take the busy flag.
  ASSERT_TRUE(support::pumpUntil([&] { return opened_.size() == 2; }, 10s));
  EXPECT_EQ(sent("POST", std::string(kEncoded) + "/paypal/link").size(), 2u);
  EXPECT_EQ(loads(), before);
}

TEST_F(InvoiceActionsTest, APaymentPageThatCannotOpenIsToldInTheMembersLanguage) {
  // Declared before the actions, whose hook captures it by reference and reads it at the time of
  // the call, so each case can change it.
  bool browserOpens = true;
  InvoiceActions malay(
      *state_, api_, texts::Language::Malay,
      InvoiceActions::Hooks{
          .message = [this](const std::string& text) { messages_.push_back(text); },
          .openPage = [&](const std::string&,
                          std::function<void(bool)> done) { done(browserOpens); }});
  struct Case {
    const char* url;
    bool browserOpens;
  };
  // Two causes with one text: the http address is refused although the browser would open, and the
  // https one passes but the browser reports failure.
  for (const auto& c :
       {Case{"http://pay.example/checkout", true}, Case{"https://pay.example/checkout", false}}) {
    messages_.clear();
    browserOpens = c.browserOpens;
    answer("POST", "/paypal/link",
           FakeService::Response::json(200, json({{"payment_url", c.url}}).dump()));
    malay.openPayment(kRef, PaymentProvider::Paypal);
    ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }, 10s)) << c.url;
    EXPECT_EQ(messages_, std::vector<std::string>{"Halaman pembayaran tidak dapat dibuka."})
        << c.url;
  }
}

TEST_F(InvoiceActionsTest, ThePdfIsSavedUnderAPlainNameWithinItsBound) {
  FakeService::Response pdf;
  pdf.headers = {{"Content-Type", "application/pdf"}};
  pdf.body = "%PDF-1.7 bytes";
  answer("GET", "/pdf", pdf);
  actions_->downloadPdf(kRef);
  ASSERT_TRUE(support::pumpUntil([&] { return !saves_.empty(); }, 10s));
  // The bytes handed to the dialog are the response body unchanged.
  EXPECT_EQ(std::string(saves_[0].bytes.begin(), saves_[0].bytes.end()), "%PDF-1.7 bytes");
  EXPECT_EQ(saves_[0].mimeType, "application/pdf");
  // The slash of "A/B 1" becomes an underscore, while the space may stay.
  EXPECT_EQ(saves_[0].suggestedName, "invoice-A_B 1.pdf");
  EXPECT_EQ(sent("GET", std::string(kEncoded) + "/pdf")[0].query.at("timezone"),
            "Asia/Kuala_Lumpur");
  EXPECT_FALSE(state_->busy()) << "the PDF never takes the busy flag";

  // A cancelled save writes nothing and says nothing.
  chosen_ = std::optional<std::string>();
  // The second download gets the empty choice set just above; the dialog is still asked, hence two
  // saves.
  actions_->downloadPdf(kRef);
  ASSERT_TRUE(support::pumpUntil([&] { return saves_.size() == 2; }, 10s));
  // Time for a notice that might follow the dialog's answer.
  support::pumpFor(50ms);
  EXPECT_TRUE(messages_.empty());

  // Refused: nothing reaches the save dialog.
  messages_.clear();
  answer("GET", "/pdf", FakeService::Response::apiError(404, "not_found"));
  actions_->downloadPdf(kRef);
  ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }, 10s));
  // Still the two from before, so the refused download ended in a notice without asking for a
  // place to save.
  EXPECT_EQ(saves_.size(), 2u);
  // A longer answer fails in the HTTP client (its own tests), so nothing is saved.
  EXPECT_EQ(invoicePdfRequest(kRef, "UTC").maxBodyBytes, kMaxInvoicePdfBytes);
}

TEST(InvoicePdfFileName, NothingInTheReferenceLeavesTheFolder) {
  struct Case {
    const char* reference;
    const char* name;
  };
  // Slashes and backslashes become underscores and dots stay, so ".." gives "invoice-" + ".." +
  // ".pdf". The newline turns into a space, while the control character and the direction override
  // U+202E are dropped: "x yz".
  for (const auto& c : {Case{"INV-7", "invoice-INV-7.pdf"},
                        Case{"../../etc/passwd", "invoice-.._.._etc_passwd.pdf"},
                        Case{"a\\b", "invoice-a_b.pdf"}, Case{"..", "invoice-...pdf"},
                        Case{"x\ny\x01z\u202e", "invoice-x yz.pdf"}, Case{"", "invoice-.pdf"}})
    EXPECT_EQ(invoicePdfFileName(c.reference), c.name) << c.reference;
  // Uncut, the name would take 8 + 400 + 4 = 412 bytes.
  EXPECT_LE(invoicePdfFileName(std::string(400, 'r')).size(), 120u);
  // The space, slash and question mark of the reference are percent-encoded; the slash before the
  // action remains a separator.
  EXPECT_EQ(invoicePath("a b/c?", "quote"), "/company/premium-invoices/a%20b%2Fc%3F/quote");
}

}  // namespace
