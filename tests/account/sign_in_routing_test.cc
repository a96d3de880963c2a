// The password sign-in against the loopback service: what the request carries, where every kind
// of answer leads, how an answer's workspace lands in the session, and the page's own rules
// (design, texts, product name, legal addresses).

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "account/area/legal_links.h"
#include "account/sign_in/sign_in_answer.h"
#include "account/sign_in/sign_in_controller.h"
#include "account/sign_in/sign_in_design.h"
#include "account/sign_in/sign_in_requests.h"
#include "account/sign_in/sign_in_texts.h"
#include "core/build_config.h"
#include "core/server/site_info_state.h"
#include "core/session/device_context.h"
#include "core/session/session_fakes.h"
#include "platform/storage/preference_store.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using support::FakeService;

// Fixture that joins a real SignInController to the loopback service, a fake key store and a
// hand-moved clock. Each window callback adds one line to trace_, so comparing the whole vector
// proves both the step taken and the absence of further steps. A test routes an answer, builds the
// page with controller(), sends with submit(), then checks trace_, session_ and the requests the
// service recorded.
class SignInRequests : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // members below would be built on a half-prepared base.
    if (HasFatalFailure()) return;
    locale_ = std::make_unique<common::LocaleState>(*preferences_);
    keys_ = std::make_unique<session_test::FakeKeyStore>(messenger_);
    // With an id already stored, building the device context needs no write. The keyring test
    // empties this map to force a new id.
    keys_->values[core::kInstallationIdKey] = std::string(43, 'A');
  }
  // The controller was built from *locale_, so it has to go before the locale state does.
  void TearDown() override {
    controller_.reset();
    locale_.reset();
  }

  // Builds a new page each time, which lets a table test call it once per row. joinAccepted is the
  // member's reply to a join offer. The callbacks capture the fixture, so the controller must not
  // outlive it.
  account::SignInController& controller(bool joinAccepted = true) {
    account::SignInController::Window window;
    window.showMessage = [this](std::string text) { trace_.push_back("message: " + text); };
    window.openHome = [this](account::FirstLoginTipsArgs args) {
      // std::to_string turns the bool into "1" or "0", and an absent support address shows as "-",
      // which gives for example "home tips=0 support=-".
      trace_.push_back("home tips=" + std::to_string(args.showFirstLoginTips) +
                       " support=" + args.supportEmail.value_or("-"));
    };
    window.openTotpSetup = [this](account::TotpSetupArgs a) {
      trace_.push_back("setup " + a.email + " " + a.otpauthUri + " " + a.setupToken + " profile=" +
                       std::to_string(a.profileMode) + " remember=" + std::to_string(a.rememberMe));
    };
    window.openTotpVerify = [this](account::TotpChallenge c) {
      trace_.push_back("verify " + c.email + " " + c.challengeToken +
                       " remember=" + std::to_string(c.rememberMe));
    };
    // joinAccepted is captured by value because the callback runs after controller() has returned.
    // It answers at once, inside the call, so no dialog has to be simulated.
    window.confirmCompanyJoin = [this, joinAccepted](std::string company, auto done) {
      trace_.push_back("join? " + company);
      done(joinAccepted);
    };
    // The context arrives through a callback, since the installation id comes from the key store.
    // Until done runs, the page is busy and no request has left.
    auto deviceContext = [this](auto done) {
      core::buildDeviceContext(secure_, *preferences_, session_.lifetime(), {}, std::move(done));
    };
    // The new controller is constructed before the assignment destroys the previous one, so for a
    // moment both exist and share session_ and *locale_.
    controller_ = std::make_unique<account::SignInController>(
        account::SignInController::Services{session_, *locale_, core::ApiClient(), deviceContext,
                                            preferences_.get(), &clock_,
                                            [this] {
                                              // Counts the call and also ends the held store
                                              // calls, so a cancelled wait really gets its answer
                                              // from the store instead of hanging.
                                              ++storeCancels_;
                                              keys_->cancelHeld();
                                            }},
        std::move(window));
    return *controller_;
  }
  // Submits and waits until the page is no longer busy.
  void submit(const std::string& email, const std::string& password) {
    // Needs a controller() call first, as controller_ is null until then.
    controller_->submitLogin(email, password);
    // A submit that starts nothing, such as one with an empty password, meets this condition right
    // away. A failure here leaves only this helper, and the calling test carries on with its own
    // checks.
    ASSERT_TRUE(support::pumpUntil([&] { return !controller_->view().value().busy; }));
  }
  // Returns copies of the requests with exactly this path, oldest first, so a caller can keep the
  // result while more requests come in.
  std::vector<FakeService::Request> sent(const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  static std::vector<std::string> keysOf(const std::string& body) {
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they stand in the text, while plain json would sort them and
    // hide a wrong order. The parsed value needs a name because items() only refers to it and must
    // not outlive it.
    const auto parsed = ordered_json::parse(body);
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
  }

  // Members are destroyed in reverse order, so the preferences declared here outlive the locale
  // state and the controller that use them.
  support::TempPreferences preferences_{"sign-in-test"};
  std::unique_ptr<common::LocaleState> locale_;
  engine::Messenger messenger_;
  platform::SecureStore secure_{messenger_};  // outlives every key-store answer
  // Answers the store calls made through messenger_. While its hold flag is set, calls wait until
  // release() or cancelHeld().
  std::unique_ptr<session_test::FakeKeyStore> keys_;
  core::SessionState session_;
  std::unique_ptr<account::SignInController> controller_;
  std::vector<std::string> trace_;
  // The controller receives its address. Time moves only through advance(), so the keyring delay
  // can be checked to the millisecond without sleeping.
  support::ManualClock clock_;
  int storeCancels_ = 0;
};

TEST_F(SignInRequests, TheRequestCarriesTheHeadersTheDeviceAndTheBodyInOrder) {
  // The answer holds neither a token nor a flag. It only lets the request finish, as this test
  // looks at what was sent.
  service_->route("POST", "/login", FakeService::Response::json(200, R"({"detail":"x"})"));
  locale_->selectLanguageTag("zh_Hant");
  controller();
  // The email loses its outer spaces and the tab. The password keeps its spaces, since they may be
  // part of it.
  submit("  ann@example.test \t", "  pass word ");
  const auto logins = sent("/login");
  ASSERT_EQ(logins.size(), 1u);
  const auto& request = logins[0];
  EXPECT_EQ(request.method, "POST");
  // Only the start is compared, which leaves room for a charset parameter after the media type.
  EXPECT_TRUE(request.header("Content-Type").value_or("").starts_with("application/json"));
  EXPECT_EQ(request.header("X-App-Corp-Id"), std::string(core::buildCorporationId()));
  EXPECT_EQ(request.header("X-App-Site"), std::string(core::buildSiteAddress()));
  // There is no session yet at sign-in, so no bearer token may go along.
  EXPECT_EQ(request.header("Authorization"), std::nullopt);
  EXPECT_EQ(keysOf(request.body),
            (std::vector<std::string>{"email", "password", "locale", "device_context"}));
  const auto body = json::parse(request.body);
  EXPECT_EQ(body["email"], "ann@example.test");
  EXPECT_EQ(body["password"], "  pass word ") << "sent exactly as typed";
  EXPECT_EQ(body["locale"], "zh_Hant");
  const auto& device = body["device_context"];
  EXPECT_EQ(device["installation_id"], std::string(43, 'A'));
  EXPECT_EQ(device["platform"], "linux");
  EXPECT_EQ(device["device_type"], "desktop");
  EXPECT_EQ(device["device_model"], "Linux PC");
  // These two values depend on the build and the machine, so only their presence is checked.
  EXPECT_TRUE(device.contains("app_version") && device.contains("os_name")) << device;

  // The password is not kept anywhere the page or the session can reach.
  EXPECT_EQ(preferences_->get("password"), std::nullopt);
  // The search text leaves out the outer spaces, so a trimmed copy of the password would be found
  // as well.
  for (const auto& [key, value] : keys_->values)
    EXPECT_EQ(value.find("pass word"), std::string::npos) << key;
}

TEST_F(SignInRequests, NothingIsSentWithoutAnEmailOrAPassword) {
  controller();
  // An email of three spaces is empty after trimming, so it is stopped just like the missing
  // password, and with the same message.
  const std::pair<const char*, const char*> cases[] = {{"   ", "secret"}, {"ann@x.test", ""}};
  for (const auto& [email, password] : cases) {
    trace_.clear();
    submit(email, password);
    EXPECT_EQ(trace_, std::vector<std::string>{"message: Password cannot be empty"}) << email;
  }
  // Counts requests on every path, so no other endpoint was called either.
  EXPECT_EQ(service_->requestCount(), 0u);
}

// Fixes the order in which an answer is read: a token comes before set-up, and set-up before
// verify. Flags count only as a JSON true, so the text "true" gives tips=0 in one row and falls
// through to "Login failed" in another.
TEST_F(SignInRequests, EveryAnswerLeadsToItsStep) {
  const struct Case {
    const char* name;
    int status;
    json answer;
    const char* language;
    std::vector<std::string> trace;
    // Defaults to false, so only the rows with a usable token name it.
    bool signedIn = false;
  } cases[] = {
      {"a token wins over every flag",
       200,
       {{"access_token", "tok"},
        {"totp_required", true},
        {"show_first_login_tips", true},
        {"support_email", "help@acme.test"},
        {"tenant_id", "7"},
        {"tenant_name", " Acme  Ltd "},
        {"tenant_type", "COMPANY"}},
       "en",
       {"home tips=1 support=help@acme.test"},
       true},
      {"tips only for the value true",
       200,
       {{"access_token", "tok"}, {"show_first_login_tips", "true"}},
       "en",
       {"home tips=0 support=-"},
       true},
      {"set-up wins over verify",
       200,
       {{"totp_setup_required", true},
        {"totp_required", true},
        {"otpauth_uri", "otpauth://x"},
        {"setup_token", "st"},
        {"challenge_token", "ch"}},
       "en",
       {"setup ann@x.test otpauth://x st profile=0 remember=0"}},
      {"verify",
       200,
       {{"totp_required", true}, {"challenge_token", "ch"}},
       "en",
       {"verify ann@x.test ch remember=0"}},
      {"approval pending",
       200,
       {{"approval_pending", true}},
       "en",
       {"message: Your account is pending administrator approval."}},
      {"a text is no flag",
       200,
       {{"approval_pending", "true"}, {"detail", "something the client does not know"}},
       "en",
       {"message: Login failed"}},
      {"join pending names the company",
       200,
       {{"join_pending", true}, {"company", "Acme"}},
       "en",
       {"message: Your request to join Acme is waiting for approval. We'll email you when it's "
        "ready."}},
      {"join pending without a company",
       200,
       {{"join_pending", true}},
       "en",
       {"message: Your request to join  is waiting for approval. We'll email you when it's "
        "ready."}},
      {"a detail list in the user's language",
       200,
       {{"detail", json::array({{{"msg", "Incorrect email or password. 2 attempts remaining."}}})}},
       "ms",
       {"message: E-mel atau kata laluan tidak betul. 2 percubaan berbaki."}},
      {"nothing known", 200, json::object(), "zh", {"message: 登录失败"}},
      {"a refused sign-in",
       400,
       {{"detail", "Incorrect email or password"}},
       "en",
       {"message: Login failed: Incorrect email or password"}},
      {"a token that is not a text",
       200,
       {{"access_token", 5}},
       "en",
       {"message: Login failed: The sign-in answer has no valid token"}},
      {"a token that cannot be a header value",
       200,
       {{"access_token", "tok\r\nX-Injected: 1"}},
       "en",
       {"message: Login failed: The sign-in answer has no valid token"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trace_.clear();
    // An earlier row may have left the token "tok" behind, which would make the signedIn check of
    // the next row meaningless.
    session_.clearSession(true);
    // The message is worded in the language selected here. In the "ms" row the known English
    // detail is translated and its number 2 is carried over into the Malay text.
    locale_->selectLanguageTag(c.language);
    // Replaces the previous row's answer for the same path. dump() escapes the line break inside
    // the bad token, so the answer is valid JSON and the refusal has to come from the token check,
    // not from the parser.
    service_->route("POST", "/login", FakeService::Response::json(c.status, c.answer.dump()));
    controller();
    submit("ann@x.test", "pw");
    EXPECT_EQ(trace_, c.trace);
    EXPECT_EQ(session_.token().has_value(), c.signedIn);
    if (!c.signedIn) continue;
    EXPECT_EQ(session_.token(), "tok");
    // No answer in the table contains an email, so this value can only be the one typed on the
    // page.
    EXPECT_EQ(session_.fields().email, "ann@x.test");
    // The other signed-in row carries no workspace, so there is nothing to compare for it.
    if (c.answer.contains("tenant_id")) {
      // The answer has the text "7", which is read as the number 7.
      EXPECT_EQ(session_.fields().tenantId, 7);
      // " Acme  Ltd " loses its outer spaces, and the double space inside becomes one.
      EXPECT_EQ(session_.fields().tenantName, "Acme Ltd");
      EXPECT_EQ(session_.fields().tenantType, "COMPANY");
    }
  }
}

TEST_F(SignInRequests, ARefusalByTheSiteNamesTheSitesCompany) {
  // This object is not handed to the controller, yet the company name must turn up in the message,
  // so the two meet through state shared in core.
  core::SiteInfoState site;
  site.replaceSiteInfo(core::parseSiteInfo({{"company_name", "Kestrel"}}));
  // The error code picks the text. The server's own word "denied" is not part of what the test
  // looks for.
  service_->route(
      "POST", "/login",
      FakeService::Response::json(
          403, R"({"error":{"code":"company_site_access_denied","message":"denied"}})"));
  controller();
  submit("ann@x.test", "pw");
  // Stops the test before trace_[0] is read from an empty vector.
  ASSERT_EQ(trace_.size(), 1u);
  EXPECT_NE(trace_[0].find("not a member of Kestrel yet. Ask Kestrel for an invitation"),
            std::string::npos)
      << trace_[0];
}

TEST_F(SignInRequests, AServerWithACertificateForAnotherNameIsNamedAndHearsNothing) {
  // A second service that works normally except that its certificate is issued for another name.
  auto impostor = FakeService::start({.certificate = "othername"});
  ASSERT_TRUE(impostor) << impostor.error().message;
  (*impostor)->route("POST", "/login", FakeService::Response::json(200, R"({"token":"t"})"));
  // The address is put on the accepted list first, so that setServerBaseUrl takes it and the
  // refusal below comes from the certificate check alone.
  core::setTrustedServerAddresses({(*impostor)->baseUrl()});
  ASSERT_TRUE(core::setServerBaseUrl((*impostor)->baseUrl()));
  bool slow = false;
  // Watches for the slow-server notice, which must not be raised for a connection that failed for
  // another reason.
  core::failureHooks().onSlowServer = [&] { slow = true; };
  controller();
  submit("ann@x.test", "pw");
  EXPECT_EQ(trace_, std::vector<std::string>{
                        "message: Login failed: The server's certificate is not trusted."});
  // The TLS handshake fails before any HTTP is exchanged, so even the request line never reaches
  // this server.
  EXPECT_EQ((*impostor)->requestCount(), 0u) << "no password was sent";
  EXPECT_FALSE(slow) << "a refused certificate is no slow server";
  EXPECT_FALSE(session_.hasToken());
}

TEST_F(SignInRequests, AKeyStoreThatDoesNotAnswerShowsTheKeyringWaitAndCancelEndsIt) {
  service_->route("POST", "/login", FakeService::Response::json(200, R"({"token":"t"})"));
  keys_->values.clear();  // a new id is made: the store is read, then written
  keys_->hold = true;     // the desktop asks for the keyring
  auto& page = controller();
  // Calls submitLogin directly, because submit() waits for the page to stop being busy and the
  // held store prevents that.
  page.submitLogin("ann@x.test", "pw");
  // The one held call is the read of the installation id.
  ASSERT_TRUE(support::pumpUntil([&] { return keys_->heldCalls() == 1; }));
  // Checks both sides of the limit: at 1499 ms the wait is still hidden, and one more millisecond
  // makes 1500 and shows it.
  clock_.advance(std::chrono::milliseconds(1499));
  EXPECT_FALSE(page.view().value().waitingForKeyring) << "a quick store is not a prompt";
  clock_.advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(page.view().value().waitingForKeyring);
  EXPECT_TRUE(page.view().value().busy);

  page.cancelKeyringWait();
  EXPECT_EQ(storeCancels_, 1);
  EXPECT_FALSE(page.view().value().waitingForKeyring);
  EXPECT_FALSE(page.view().value().busy) << "the wait has ended";
  // Runs the main loop for a while, so that a late callback would have happened before the checks
  // that nothing did.
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_TRUE(trace_.empty()) << "a cancel says nothing";
  // If the flow went on after the cancelled read, it would write a fresh id and that write would
  // be held here as call number one.
  EXPECT_EQ(keys_->heldCalls(), 0u) << "no new id is written after the cancel (no new prompt)";
  EXPECT_TRUE(keys_->values.empty());
  EXPECT_EQ(service_->requestCount(), 0u) << "nothing was sent";

  keys_->hold = false;  // the keyring is open now: the member tries again
  // Uses the same controller again, which proves that a cancel leaves the page ready for another
  // try.
  submit("ann@x.test", "pw");
  EXPECT_EQ(sent("/login").size(), 1u);
}

TEST_F(SignInRequests, AKeyStoreThatAnswersInTimeNeverShowsTheKeyringWait) {
  service_->route("POST", "/login", FakeService::Response::json(200, R"({"token":"t"})"));
  keys_->hold = true;
  auto& page = controller();
  bool everWaited = false;
  // Observing catches a wait that is shown only briefly, which reading the value at the end would
  // miss.
  auto watch = page.view().observe([&](const auto& view) { everWaited |= view.waitingForKeyring; });
  page.submitLogin("ann@x.test", "pw");
  ASSERT_TRUE(support::pumpUntil([&] { return keys_->heldCalls() == 1; }));
  // One second stays below the 1500 ms limit, so the answer released next comes in time.
  clock_.advance(std::chrono::milliseconds(1000));
  keys_->release();
  ASSERT_TRUE(support::pumpUntil([&] { return !page.view().value().busy; }));
  // Goes far past the limit after the answer has come. A timer still running would show the wait
  // now.
  clock_.advance(std::chrono::seconds(5));
  EXPECT_FALSE(everWaited);
  page.cancelKeyringWait();  // nothing to cancel
  EXPECT_EQ(storeCancels_, 0);
  EXPECT_EQ(sent("/login").size(), 1u);
}

// Accepting the offer sends a second request, whose answer is routed like a sign-in answer: it may
// wait for approval or open the home page. Declining sends nothing and shows nothing. A failed
// join shows the bare text, without the "Login failed: " that a refused sign-in puts in front.
TEST_F(SignInRequests, AJoinOfferJoinsWithItsTokenAndRoutesTheNewAnswer) {
  const struct Case {
    const char* name;
    bool accepted;
    FakeService::Response joinAnswer;
    std::vector<std::string> trace;
  } cases[] = {
      {"joined, then waiting",
       true,
       FakeService::Response::json(200, R"({"join_pending":true,"company":"Acme"})"),
       {"join? Acme",
        "message: Your request to join Acme is waiting for approval. We'll email you when it's "
        "ready."}},
      {"joined and signed in",
       true,
       FakeService::Response::json(200, R"({"access_token":"t2","tenant_type":"COMPANY"})"),
       {"join? Acme", "home tips=0 support=-"}},
      {"the join fails without the prefix",
       true,
       FakeService::Response::json(500, R"({"detail":"Incorrect email or password"})"),
       {"join? Acme", "message: Incorrect email or password"}},
      {"declined", false, FakeService::Response::json(200, "{}"), {"join? Acme"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trace_.clear();
    // The service keeps the requests of earlier rows, so each row compares with the count taken
    // before it.
    const size_t before = sent("/company-join/existing").size();
    service_->route("POST", "/login",
                    FakeService::Response::json(
                        200, R"({"join_available":true,"company":"Acme","join_token":"jt-1"})"));
    service_->route("POST", "/company-join/existing", c.joinAnswer);
    controller(c.accepted);
    submit("ann@x.test", "pw");
    EXPECT_EQ(trace_, c.trace);
    const auto joins = sent("/company-join/existing");
    // One more join than before if the offer was accepted, otherwise the same number. Passing this
    // also makes joins.back() valid for the checks that follow.
    ASSERT_EQ(joins.size(), before + (c.accepted ? 1 : 0));
    if (!c.accepted) continue;
    const auto& join = joins.back();
    // The join token stands in for the credentials, so neither email nor password is sent a second
    // time.
    EXPECT_EQ(keysOf(join.body), (std::vector<std::string>{"join_token", "device_context"}));
    EXPECT_EQ(json::parse(join.body)["join_token"], "jt-1");
    EXPECT_EQ(join.header("X-App-Corp-Id"), std::string(core::buildCorporationId()));
    EXPECT_EQ(join.header("X-App-Site"), std::string(core::buildSiteAddress()));
  }
}

TEST_F(SignInRequests, AnAnswerAfterThePageClosedChangesNothing) {
  // The delay keeps the answer back long enough for the page to be closed while the request is
  // under way.
  service_->route("POST", "/login",
                  {.status = 200,
                   .body = R"({"access_token":"late"})",
                   .delay = std::chrono::milliseconds(100)});
  controller();
  controller_->submitLogin("ann@x.test", "pw");
  // Without this wait the page could be closed before anything was sent, and the test would prove
  // nothing about late answers.
  ASSERT_TRUE(service_->waitForRequests(1));
  controller_.reset();
  // 250 ms is well over the 100 ms delay, so the late answer has had time to arrive.
  support::pumpFor(std::chrono::milliseconds(250));
  EXPECT_TRUE(trace_.empty());
  EXPECT_FALSE(session_.token().has_value());
}

TEST(ApplySignInTenant, ReadsTheWorkspaceLeniently) {
  // An expected nullopt means the field ends up empty. The text "42" becomes 42, "x" gives no id,
  // and 9.7 is cut to 9. A name of spaces counts as none, and a missing type becomes "PERSONAL".
  const struct Case {
    json answer;
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::string type;
    std::optional<std::string> role;
    std::optional<std::string> corp;
  } cases[] = {
      {{{"tenant_id", "42"}}, 42, std::nullopt, "PERSONAL", std::nullopt, std::nullopt},
      {{{"tenant_id", "x"}}, std::nullopt, std::nullopt, "PERSONAL", std::nullopt, std::nullopt},
      {{{"tenant_id", 9.7}, {"tenant_name", "  A   B "}, {"corp_id", " c1 "}},
       9,
       "A B",
       "PERSONAL",
       std::nullopt,
       "c1"},
      {{{"tenant_name", "   "}, {"tenant_type", "COMPANY"}, {"tenant_role", "OWNER"}},
       std::nullopt,
       std::nullopt,
       "COMPANY",
       "OWNER",
       std::nullopt},
  };
  for (const auto& c : cases) {
    core::SessionState session;
    // Starts from old values, so a field missing from the answer has to be cleared and not merely
    // left alone.
    session.update([](auto& f) {
      f.tenantId = 1;
      f.tenantName = "old";
      f.tenants.push_back({});
    });
    account::applySignInTenant(session, c.answer);
    const auto& f = session.fields();
    EXPECT_EQ(f.tenantId, c.id) << c.answer;
    EXPECT_EQ(f.tenantName, c.name) << c.answer;
    EXPECT_EQ(f.tenantType, c.type) << c.answer;
    EXPECT_EQ(f.tenantRole, c.role) << c.answer;
    EXPECT_EQ(f.corpId, c.corp) << c.answer;
    // The list of workspaces from before does not survive the new sign-in either.
    EXPECT_TRUE(f.tenants.empty());
  }
}

TEST(SignInDesign, DocumentsThatAreNotObjectsGiveTheDefault) {
  // Covers no document, broken JSON, and valid JSON of the wrong kind (an array and a string).
  const std::optional<std::string> documents[] = {std::nullopt, "not json", "[1,2]", "\"x\"", "{"};
  for (const auto& d : documents)
    EXPECT_EQ(account::signInDesignOf(d), account::defaultSignInDesign()) << d.value_or("none");
  const auto& elements = account::defaultSignInDesign().elements;
  // Must be fatal, as the next lines read index 2.
  ASSERT_EQ(elements.size(), 10u);
  EXPECT_EQ(elements[2].key, "welcome");
  EXPECT_FALSE(elements[2].visible);

  // A readable document places its elements; "reset" stays visible.
  const auto design = account::signInDesignOf(std::optional<std::string>(
      R"({"elements":[{"key":"reset","visible":false},{"key":"support","visible":true,
          "position":"top","style":"button"}],"text":{"en":{"welcome":"Hi"},
          "zh_Hant":{"welcome":"  "}}, "radius": 99})"));
  // The document names "reset" first, so it takes index 0, but its "visible": false is ignored.
  EXPECT_EQ(design.elements[0].key, "reset");
  EXPECT_TRUE(design.elements[0].visible);
  EXPECT_EQ(design.elements[1], (account::SignInElement{"support", true, account::AuthPosition::Top,
                                                        account::AuthElementStyle::Button}));
  // The 99 in the document is not taken over.
  EXPECT_EQ(design.radius, 12);
  // The zh_Hant text is only spaces and counts as missing, so it falls back to the English "Hi",
  // just like the languages with no text at all.
  const std::pair<const char*, std::optional<std::string>> welcome[] = {
      {"en", "Hi"}, {"ms", "Hi"}, {"zh_Hant", "Hi"}, {"zh-TW", "Hi"}, {"zh", "Hi"}};
  for (const auto& [tag, text] : welcome)
    EXPECT_EQ(account::signInDesignText(design, tag, "welcome"), text) << tag;
}

TEST(SignInPage, ProductNamesTextsAndOpenableAddresses) {
  // Tags come with "-" or "_". Taiwan and Hong Kong lead to the traditional name, while plain "zh"
  // and "zh_Hans_CN" lead to the simplified one.
  const std::pair<const char*, const char*> names[] = {
      {"zh_Hant", "萬泰爾"},    {"zh-TW", "萬泰爾"}, {"zh_HK", "萬泰爾"}, {"zh", "万泰尔"},
      {"zh_Hans_CN", "万泰尔"}, {"ms", "Vantyr"},    {"en", "Vantyr"}};
  for (const auto& [tag, name] : names) EXPECT_EQ(account::productNameForLocale(tag), name) << tag;

  for (const auto* row : account::sign_in_texts::kAll) {
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;
  }

  // Each row holds the address, whether mailto is allowed, and whether it may be opened. The
  // scheme is matched without regard to case, plain http is refused, an https address needs a
  // host, and the same mailto address passes only with the flag set.
  const std::tuple<const char*, bool, bool> addresses[] = {
      {"https://acme.test/privacy", false, true},
      {"HTTPS://acme.test", false, true},
      {"http://acme.test/privacy", false, false},
      {"javascript:alert(1)", false, false},
      {"file:///etc/passwd", false, false},
      {"https:///nohost", false, false},
      {"mailto:help@acme.test", true, true},
      {"mailto:help@acme.test", false, false},
      {"not a uri", false, false}};
  for (const auto& [address, mailto, ok] : addresses)
    EXPECT_EQ(account::openableAddress(address, mailto).has_value(), ok) << address;
}

}  // namespace
