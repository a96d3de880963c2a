// Sign-in through a provider in the browser, against the loopback service and a test browser
// that comes back to the loopback listener: PKCE against the RFC's vector, the hand-off reaching
// the exchange with the flow's own verifier, error callbacks, the in-app cancel, the time limit,
// the one-shot listener, and the proof of identity for sensitive actions.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account/sign_in/browser_sign_in.h"
#include "account/sign_in/oidc_sign_in_state.h"
#include "account/sign_in/pkce.h"
#include "account/sign_in/reauthentication.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/states/locale_state.h"
#include "common/texts/error_localizer.h"
#include "core/rest/api_error.h"
#include "core/session/session_state.h"
#include "platform/storage/preference_store.h"
#include "support/fakes/test_browser.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using support::FakeService;
using Strings = std::vector<std::string>;

TEST(Pkce, ChallengeMatchesTheRfcVector) {
  // RFC 7636, Appendix B.
  EXPECT_EQ(account::pkceChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
            "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Pkce, EveryVerifierIsFreshAndWellFormed) {
  // Keeps one copy of each verifier, so a single repeat among the 32 leaves the set smaller than
  // 32.
  std::set<std::string> seen;
  for (int i = 0; i < 32; ++i) {
    auto verifier = account::pkceVerifier();
    ASSERT_TRUE(verifier);
    EXPECT_EQ(verifier->size(), 86u);
    EXPECT_TRUE(account::isValidPkceVerifier(*verifier)) << *verifier;
    const auto challenge = account::pkceChallenge(*verifier);
    // A SHA-256 digest has 256 bits, and at 6 bits a character that makes 43 characters without
    // padding.
    EXPECT_EQ(challenge.size(), 43u);
    // Borrows the verifier rule to check the challenge's alphabet: 44 characters are within its
    // length limits, so only a character such as '+', '/' or '=' could make it fail.
    EXPECT_TRUE(account::isValidPkceVerifier(challenge + "x")) << "base64url, no '='";
    seen.insert(*verifier);
  }
  EXPECT_EQ(seen.size(), 32u);
}

TEST(Pkce, VerifierRuleAtItsLimits) {
  // Lengths 32 and 128 are the last ones accepted. The rows with a bad character start with 40
  // good ones, so their length can't be the reason they fail. '.' and '~' are refused here
  // although RFC 7636 allows them in a verifier.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, false},
      {std::string(31, 'a'), false},
      {std::string(32, 'a'), true},
      {std::string(128, 'Z'), true},
      {std::string(129, 'Z'), false},
      {std::string(40, 'a') + "_-09AZaz", true},
      {std::string(40, 'a') + "=", false},
      {std::string(40, 'a') + "+", false},
      {std::string(40, 'a') + "~", false},
      {std::string(40, 'a') + ".", false},
      {std::string(40, 'a') + " ", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(account::isValidPkceVerifier(text), valid) << text.value_or("<none>");
}

TEST(ProviderNames, ShownNamesAndIcons) {
  using Icon = account::ProviderIcon;
  // Names are matched with their case. "apple" has its own icon, but "Apple" counts as unknown,
  // like "keycloak-eu": it is shown as it stands and gets the Google icon as the fallback.
  const std::tuple<std::string, std::string, Icon> cases[] = {
      {"google", "Google", Icon::Google},
      {"apple", "Apple", Icon::Apple},
      {"microsoft", "Microsoft", Icon::Microsoft},
      {"Google", "Google", Icon::Google},
      {"Apple", "Apple", Icon::Google},
      {"keycloak-eu", "keycloak-eu", Icon::Google},
  };
  for (const auto& [name, shown, icon] : cases) {
    EXPECT_EQ(account::providerDisplayName(name), shown) << name;
    EXPECT_EQ(account::providerBrandIcon(name), icon) << name;
  }
}

TEST(ProviderNames, StartPathsByMode) {
  using Mode = account::BrowserMode;
  EXPECT_EQ(account::oidcStartPath(Mode::Login, "google"), "/auth/oidc/google/start");
  EXPECT_EQ(account::oidcStartPath(Mode::Link, "apple"), "/users/me/identities/apple/start");
  EXPECT_EQ(account::oidcStartPath(Mode::Reauth, "apple"), "/users/me/reauth/apple/start");
  // The slashes in a provider name are escaped, so the name stays one path segment and can't lead
  // to another endpoint.
  EXPECT_EQ(account::oidcStartPath(Mode::Login, "a/../b"), "/auth/oidc/a%2F..%2Fb/start");
}

TEST(BrowserCallback, WhatTheCallbackAddressSays) {
  struct Case {
    const char* address;
    std::optional<std::string> handoff;  // none: fails with `code`
    std::string code;
  };
  // A non-empty error wins even when a handoff comes with it, while an empty error is ignored.
  // Without an error, a missing or empty handoff gives oidc_request_invalid. Values are
  // percent-decoded: a%2Bb%3D becomes a+b=.
  const Case cases[] = {
      {"http://localhost:1/?handoff=H1", "H1", ""},
      {"http://localhost:1/?handoff=a%2Bb%3D", "a+b=", ""},
      {"http://localhost:1/?error=oidc_request_expired&handoff=H1", std::nullopt,
       "oidc_request_expired"},
      {"http://localhost:1/?error=&handoff=H2", "H2", ""},
      {"http://localhost:1/?state=x", std::nullopt, "oidc_request_invalid"},
      {"http://localhost:1/", std::nullopt, "oidc_request_invalid"},
      {"http://localhost:1/?handoff=", std::nullopt, "oidc_request_invalid"},
  };
  for (const auto& c : cases) {
    const auto result = account::handoffOfCallback(c.address, "verifier");
    if (c.handoff) {
      ASSERT_TRUE(result) << c.address;
      EXPECT_EQ(result->handoffCode, *c.handoff);
      // The verifier passes through unchanged, so the exchange gets code and verifier as a pair.
      EXPECT_EQ(result->codeVerifier, "verifier");
    } else {
      ASSERT_FALSE(result) << c.address;
      EXPECT_TRUE(result.error().flowError);
      EXPECT_EQ(result.error().failure.code, c.code) << c.address;
      // With no message in the failure, the text a user sees has to come from the code.
      EXPECT_TRUE(result.error().failure.message.empty());
    }
  }
}

TEST(Reauthentication, TheProviderComesFromThePasswordlessAccountsFirstNamedIdentity) {
  // A provider is named only if has_password is the boolean false; a missing field, true or the
  // string "false" gives none. Entries that are no object, or whose provider is missing, null or
  // empty, are passed over, so the first row skips two identities and takes "apple".
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"({"has_password":false,"identities":[{"id":1},{"provider":""},{"provider":"apple"}]})",
       "apple"},
      {R"({"has_password":false,"identities":["google",{"provider":null},{"provider":"x"}]})", "x"},
      {R"({"identities":[{"provider":"apple"}]})", std::nullopt},
      {R"({"has_password":true,"identities":[{"provider":"apple"}]})", std::nullopt},
      {R"({"has_password":"false","identities":[{"provider":"apple"}]})", std::nullopt},
      {R"({"has_password":false,"identities":[{"provider":""}]})", std::nullopt},
      {R"({"has_password":false})", std::nullopt},
  };
  for (const auto& [answer, provider] : cases)
    EXPECT_EQ(account::reauthProviderOf(json::parse(answer)), provider) << answer;
}

TEST(Reauthentication, TheProofIsOneFieldNeverBoth) {
  // Starts with a field of its own to show that the proof is added behind it and leaves it as it
  // was.
  ordered_json withPassword{{"reason", "leave"}};
  account::addProofTo(withPassword, account::PasswordProof{"pw 1"});
  EXPECT_EQ(withPassword.dump(), R"({"reason":"leave","password":"pw 1"})");
  ordered_json withToken = ordered_json::object();
  account::addProofTo(withToken, account::ReauthTokenProof{"rt"});
  EXPECT_EQ(withToken.dump(), R"({"reauth_token":"rt"})");
}

// ---- against the loopback service ----

class BrowserFlow : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // before building on what it prepared.
    if (HasFatalFailure()) return;
    locale_ = std::make_unique<common::LocaleState>(*preferences_);
    routeStart("/auth/oidc/google/start");
  }
  void TearDown() override {
    // Goes in reverse order of building: the sign-in state was given *locale_ and so ends before
    // it, and both end before the base class tears down.
    state_.reset();
    locale_.reset();
    ServiceTest::TearDown();
  }
  // Makes the start request at `path` succeed with `address` as the page to open. Tests call it
  // again for the same path to change that address.
  void routeStart(const std::string& path, const std::string& address = kAuthorization) {
    service_->route(
        "POST", path,
        FakeService::Response::json(200, ordered_json{{"authorization_url", address}}.dump()));
  }
  account::BrowserServices browser() {
    return {.client = core::ApiClient(),
            .clock = *clock_,
            .openBrowser = [this](const std::string& url, std::function<void(bool)> done) {
              opened_.push_back(url);
              // Success is reported before onOpen_ runs, so the flow knows that the browser opened
              // before a callback is sent off.
              done(true);
              if (onOpen_) onOpen_();
            }};
  }
  account::OidcSignInState& state() {
    // Each call replaces the previous state, so a reference from an earlier call is dangling
    // afterwards. Tests with several cases call it once per case to begin with no flow running.
    state_ = std::make_unique<account::OidcSignInState>(
        account::OidcSignInState::Services{
            .browser = browser(),
            .locale = *locale_,
            .deviceContext =
                [](auto done) {
                  done(ordered_json{{"platform", "linux"}});
                },
            .timeZone = [](auto done) { done("Asia/Kuala_Lumpur"); }},
        account::OidcSignInState::Window{
            .showMessage = [this](std::string text) { messages_.push_back(std::move(text)); },
            .onAnswer =
                [this](const json& answer, auto done) {
                  // Keeps the exchange's answer for the test and reports completion at once,
                  // standing in for the window's own sign-in work.
                  answers_.push_back(answer);
                  done({});
                }});
    return *state_;
  }
  // What the client told the server, from the last start request.
  ordered_json lastBody(const std::string& path) const {
    // Remains null when no request matches. The ordered type keeps the fields as they were sent,
    // which lets a test compare their order.
    ordered_json body;
    for (const auto& request : service_->requests())
      if (request.path == path) body = ordered_json::parse(request.body);
    return body;
  }
  std::optional<FakeService::Request> lastRequest(const std::string& path) const {
    // Empty when nothing was sent to `path`, which is how tests show that a step didn't happen.
    std::optional<FakeService::Request> found;
    for (const auto& request : service_->requests())
      if (request.path == path) found = request;
    return found;
  }
  uint16_t loopbackPort(const std::string& startPath) const {
    // The listener's port is known here only from the body of the start request, so that request
    // must already have reached the service.
    return lastBody(startPath).value("loopback_port", 0);
  }
  // Comes back from the provider as soon as the browser is opened.
  void browserReturns(std::string query, const std::string& startPath = kLoginStart) {
    // The query and path are captured by value because the function runs later, when the flow
    // opens the browser. By then the start request has been recorded, so its port can be read.
    onOpen_ = [this, query, startPath] {
      visit_ = support::visitLoopback(loopbackPort(startPath), "/" + query);
    };
  }
  // Also false before state() has built anything, so waiting for it can't succeed by accident in a
  // test that forgot to start.
  bool idle() const { return state_ && !state_->view().value().busyProvider; }
  std::string localized(const std::string& code) const {
    // Runs the code through the localizer, so expected texts follow the current locale instead of
    // being written out in the tests.
    return texts::localizeErrorMessage(locale_->localizations(), core::apiError(code));
  }

  static constexpr const char* kAuthorization = "https://idp.vantyr.test/authorize?client=app";
  static constexpr const char* kLoginStart = "/auth/oidc/google/start";

  // Time moves only when a test advances it, so a slow run can't reach the sign-in limit by
  // itself.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences preferences_{"browser-sign-in"};
  std::unique_ptr<common::LocaleState> locale_;
  std::unique_ptr<account::OidcSignInState> state_;
  std::vector<std::string> opened_;
  std::vector<std::string> messages_;
  std::vector<json> answers_;
  // Left empty, the browser counts as opened but nobody comes back, which is the state the cancel
  // and time limit tests need.
  std::function<void()> onOpen_;
  std::future<support::BrowserVisit> visit_;
};

TEST_F(BrowserFlow, TheHandoffReachesTheExchangeWithTheFlowsOwnVerifier) {
  service_->route("GET", "/auth/oidc/providers",
                  FakeService::Response::json(200, R"({"providers":["google","apple",7]})"));
  service_->route("POST", "/auth/oidc/exchange",
                  FakeService::Response::json(200, R"({"access_token":"tok","email":"a@b.test"})"));
  auto& block = state();
  block.loadProviders();
  ASSERT_TRUE(support::pumpUntil([&] { return block.view().value().providers.size() == 3; }));
  // The number 7 in the answer is kept as the text "7" rather than dropped or failing the whole
  // list.
  EXPECT_EQ(block.view().value().providers, (Strings{"google", "apple", "7"}));
  const auto list = lastRequest("/auth/oidc/providers");
  EXPECT_FALSE(list->header("Authorization"));
  EXPECT_FALSE(list->header("X-App-Corp-Id"));

  browserReturns("?handoff=H-123");
  block.signInWithProvider("google");
  // The provider is marked busy within the call, before any answer, and that mark is what the next
  // click runs into.
  EXPECT_EQ(block.view().value().busyProvider, "google");
  block.signInWithProvider("apple");  // one browser sign-in at a time
  ASSERT_TRUE(support::pumpUntil([&] { return !answers_.empty(); }));
  // The answer is recorded before its completion is reported, so the end of the flow is awaited
  // separately.
  ASSERT_TRUE(support::pumpUntil([&] { return idle(); }));
  EXPECT_EQ(opened_, Strings{kAuthorization});

  const auto start = lastRequest(kLoginStart);
  ASSERT_TRUE(start);
  EXPECT_FALSE(start->header("Authorization"));
  EXPECT_FALSE(start->header("X-App-Corp-Id"));
  EXPECT_FALSE(start->header("X-App-Site"));
  const auto startBody = lastBody(kLoginStart);
  std::vector<std::string> keys;
  for (const auto& [key, value] : startBody.items()) keys.push_back(key);
  // Compares the whole key list, so an extra field or a changed order fails as well as a missing
  // one.
  EXPECT_EQ(keys, (Strings{"platform", "code_challenge", "loopback_port"}));
  EXPECT_EQ(startBody["platform"], "linux");
  EXPECT_TRUE(startBody["loopback_port"].is_number());

  const auto exchange = lastRequest("/auth/oidc/exchange");
  ASSERT_TRUE(exchange);
  // Unlike the start request, the exchange carries the corp and site headers; like it, it has no
  // bearer token, since nobody is signed in yet.
  EXPECT_TRUE(exchange->header("X-App-Corp-Id"));
  EXPECT_TRUE(exchange->header("X-App-Site"));
  EXPECT_FALSE(exchange->header("Authorization"));
  const auto body = lastBody("/auth/oidc/exchange");
  keys.clear();
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (Strings{"handoff_code", "code_verifier", "locale", "timezone", "device_context"}));
  EXPECT_EQ(body["handoff_code"], "H-123");
  EXPECT_EQ(body["timezone"], "Asia/Kuala_Lumpur");
  const std::string verifier = body["code_verifier"];
  EXPECT_EQ(verifier.size(), 86u);
  // Hashing the verifier from the exchange must give the challenge from the start. A verifier
  // generated anew between the two requests would fail here.
  EXPECT_EQ(account::pkceChallenge(verifier), startBody["code_challenge"])
      << "the exchange proves the challenge the start sent";
  EXPECT_EQ(answers_.front()["access_token"], "tok");
  EXPECT_TRUE(messages_.empty());
  // The three are the provider list, the start and the exchange; a start for "apple" would have
  // made a fourth.
  EXPECT_EQ(service_->requestCount(), 3u) << "one start and one exchange";

  auto visit = support::awaitVisit(visit_);
  ASSERT_TRUE(visit && visit->connected);
  EXPECT_EQ(visit->status, 200);
  EXPECT_EQ(visit->body, account::browserLandingPage());
  EXPECT_EQ(visit->body.find("H-123"), std::string::npos) << "nothing of the request echoed";
  // Uses the port of the finished flow. The refused connection shows that the listener is gone,
  // not merely that it ignores a second code.
  auto second = support::visitLoopback(startBody["loopback_port"], "/?handoff=H-999");
  auto refused = support::awaitVisit(second);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->connected) << "a second callback is refused";
}

TEST_F(BrowserFlow, CallbacksThatDoNotSignInShowTheirMessage) {
  // The first row carries a handoff too, to show that the error stops the exchange. A code without
  // a text of its own falls back to "Error", and a callback with neither error nor handoff counts
  // as an invalid request.
  const std::pair<const char*, std::string> cases[] = {
      {"?error=oidc_request_expired&handoff=H", localized("oidc_request_expired")},
      {"?error=some_unknown_code", "Error"},
      {"?state=nothing-useful", localized("oidc_request_invalid")},
  };
  for (const auto& [query, shown] : cases) {
    SCOPED_TRACE(query);
    messages_.clear();
    auto& block = state();
    browserReturns(query);
    block.signInWithProvider("google");
    ASSERT_TRUE(support::pumpUntil([&] { return idle(); }));
    EXPECT_EQ(messages_, Strings{shown});
    EXPECT_FALSE(lastRequest("/auth/oidc/exchange")) << "nothing exchanged";
    // Lets this visit finish before the next case assigns visit_ again.
    support::awaitVisit(visit_);
  }
}

TEST_F(BrowserFlow, CancelInTheAppEndsTheWaitSilentlyAndClosesThePort) {
  auto& block = state();
  block.signInWithProvider("google");
  // Once the browser is open the start request has been recorded, so the port can be read and
  // there is a wait to cancel.
  ASSERT_TRUE(support::pumpUntil([&] { return opened_.size() == 1; }));
  block.cancel();
  ASSERT_TRUE(support::pumpUntil([&] { return idle(); }));
  EXPECT_TRUE(messages_.empty()) << "a cancel shows nothing";
  auto late = support::visitLoopback(loopbackPort(kLoginStart), "/?handoff=late");
  auto visit = support::awaitVisit(late);
  ASSERT_TRUE(visit);
  EXPECT_FALSE(visit->connected);
  // Gives a late callback time to cause an exchange; checking at once could pass too early.
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(lastRequest("/auth/oidc/exchange"));
}

TEST_F(BrowserFlow, TheTimeLimitEndsTheWaitAndOtherPathsChangeNothing) {
  auto& block = state();
  block.signInWithProvider("google");
  ASSERT_TRUE(support::pumpUntil([&] { return opened_.size() == 1; }));
  // The handoff is on a path other than the callback's. It must get a 404 without being used and
  // without ending the one-shot listener.
  auto stray = support::visitLoopback(loopbackPort(kLoginStart), "/favicon.ico?handoff=H");
  auto visit = support::awaitVisit(stray);
  ASSERT_TRUE(visit && visit->connected);
  EXPECT_EQ(visit->status, 404);
  EXPECT_FALSE(idle()) << "still waiting for the callback";
  // Five minutes pass at once on the manual clock, which is enough to end the wait without a
  // callback.
  clock_->advance(std::chrono::minutes(5));
  ASSERT_TRUE(support::pumpUntil([&] { return idle(); }));
  ASSERT_EQ(messages_.size(), 1u);
  // Only the prefix is fixed; the reason behind it is left open.
  EXPECT_TRUE(messages_.front().starts_with("Login failed: ")) << messages_.front();
}

TEST_F(BrowserFlow, AnAuthorizationAddressThatIsNotHttpsOpensNothing) {
  // Covers plain http, an empty address, https without a host and another scheme. The start
  // request itself succeeds in each case, so it is the address check that stops the flow before
  // openBrowser.
  for (const std::string address :
       {"http://idp.vantyr.test/authorize", "", "https://", "javascript:alert(1)"}) {
    SCOPED_TRACE(address);
    messages_.clear();
    routeStart(kLoginStart, address);
    auto& block = state();
    block.signInWithProvider("google");
    ASSERT_TRUE(support::pumpUntil([&] { return idle(); }));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(messages_, Strings{localized("oidc_request_invalid")});
  }
}

TEST_F(BrowserFlow, AFailedStartOrABrowserThatCannotOpenSaysLoginFailed) {
  // Replaces the route from SetUp, so the flow fails before it has any address to open.
  service_->route("POST", kLoginStart,
                  FakeService::Response::json(503, R"({"code":"oidc_provider_unavailable"})"));
  auto& block = state();
  block.signInWithProvider("google");
  ASSERT_TRUE(support::pumpUntil([&] { return idle(); }));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_.front().starts_with("Login failed: ")) << messages_.front();
  EXPECT_TRUE(opened_.empty());
}

// ---- re-authentication ----

class ProofOfIdentity : public BrowserFlow {
 protected:
  // The member's session holds `token` (none: signed out) while the confirmation runs.
  void signedInWith(std::optional<std::string> token) {
    // Changes only the token and leaves the other session fields as they are.
    session_.update([&](core::SessionState::Fields& f) { f.token = std::move(token); });
  }
  std::optional<std::string> prepare(std::optional<std::string> token) {
    signedInWith(std::move(token));
    confirmation_ = std::make_unique<account::IdentityConfirmation>(
        browser(), core::SessionApi(session_, browser().client), *locale_);
    // The outer optional tells whether the callback has run, the inner one whether it named a
    // provider. With a single optional, "use the password" would look like "no answer yet" and the
    // wait would run out.
    std::optional<std::optional<std::string>> provider;
    confirmation_->prepare([&](auto p) { provider = p; });
    EXPECT_TRUE(support::pumpUntil([&] { return provider.has_value(); }));
    return provider.value_or(std::nullopt);
  }
  std::expected<account::IdentityProof, account::BrowserFailure> prove(
      std::optional<std::string> token, std::optional<std::string> provider) {
    // The token is set again here, so a test can prepare with one session and prove with another.
    // prepare() must have run before, because it creates confirmation_.
    signedInWith(std::move(token));
    std::optional<std::expected<account::IdentityProof, account::BrowserFailure>> proof;
    confirmation_->prove(provider, "typed pw", [&](auto p) { proof = std::move(p); });
    EXPECT_TRUE(support::pumpUntil([&] { return proof.has_value(); }));
    // If no answer came, the EXPECT above has already failed the test; a default failure keeps the
    // caller from reading an empty optional.
    return proof.value_or(std::unexpected(account::BrowserFailure{}));
  }
  core::SessionState session_;
  std::unique_ptr<account::IdentityConfirmation> confirmation_;
};

TEST_F(ProofOfIdentity, APasswordlessAccountProvesItselfThroughItsProvider) {
  // Two identities without a usable name come first, so the lookup has to skip them to arrive at
  // "apple".
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(
                      200, R"({"has_password":false,"identities":[{"id":1},{"provider":""},)"
                           R"({"provider":"apple","email":"a@b.test"}]})"));
  routeStart("/users/me/reauth/apple/start");
  service_->route("POST", "/users/me/reauth/complete",
                  FakeService::Response::json(200, R"({"reauth_token":"rt-1"})"));
  const auto provider = prepare("member-token");
  ASSERT_EQ(provider, "apple");
  // The identity requests act for a signed-in member and carry the bearer token, unlike those of a
  // browser login.
  EXPECT_EQ(lastRequest("/users/me/identities")->header("Authorization"), "Bearer member-token");
  browserReturns("?handoff=H-7", "/users/me/reauth/apple/start");
  const auto proof = prove("member-token", provider);
  ASSERT_TRUE(proof);
  EXPECT_EQ(std::get<account::ReauthTokenProof>(*proof).reauthToken, "rt-1");
  EXPECT_EQ(lastRequest("/users/me/reauth/apple/start")->header("Authorization"),
            "Bearer member-token");
  const auto complete = lastRequest("/users/me/reauth/complete");
  EXPECT_EQ(complete->header("Authorization"), "Bearer member-token");
  const auto body = lastBody("/users/me/reauth/complete");
  EXPECT_EQ(body["handoff_code"], "H-7");
  // The verifier sent on completion must belong to the challenge of this flow's own start request.
  EXPECT_EQ(account::pkceChallenge(body["code_verifier"].get<std::string>()),
            lastBody("/users/me/reauth/apple/start")["code_challenge"]);
  support::awaitVisit(visit_);

  // A second action starts its own flow with a new verifier.
  browserReturns("?handoff=H-8", "/users/me/reauth/apple/start");
  ASSERT_TRUE(prove("member-token", provider));
  // `body` still holds the first completion, so this compares the verifiers of the two flows.
  EXPECT_NE(lastBody("/users/me/reauth/complete")["code_verifier"], body["code_verifier"]);
  EXPECT_EQ(opened_.size(), 2u);
  support::awaitVisit(visit_);
}

TEST_F(ProofOfIdentity, ACompletionWithoutATokenIsAFailureNotAnEmptyProof) {
  service_->route("POST", "/users/me/reauth/complete", FakeService::Response::json(200, "{}"));
  routeStart("/users/me/reauth/apple/start");
  // Called only to create confirmation_; signed out, it yields no provider, so "apple" is passed
  // to prove() by hand.
  prepare(std::nullopt);
  browserReturns("?handoff=H-7", "/users/me/reauth/apple/start");
  const auto proof = prove("member-token", "apple");
  // Status 200 isn't enough: without a reauth_token in the body there is no proof to hand on.
  ASSERT_FALSE(proof);
  EXPECT_EQ(proof.error().failure.message,
            locale_->localizations().text(account::reauth_texts::kNoProof));
  support::awaitVisit(visit_);
}

TEST_F(ProofOfIdentity, WithoutAProviderThePasswordIsTheProof) {
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(500, R"({"detail":"down"})"));
  // The 500 isn't passed on as an error; the result is the same as for an account with a password.
  EXPECT_EQ(prepare("member-token"), std::nullopt) << "a failed lookup asks for the password";
  const auto proof = prove("member-token", std::nullopt);
  ASSERT_TRUE(proof);
  EXPECT_EQ(std::get<account::PasswordProof>(*proof).password, "typed pw");
  // The session is checked even for a password proof: without a token it fails although a password
  // was typed.
  const auto none = prove(std::nullopt, std::nullopt);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().failure.message, "No token found");
  // Neither the password proof nor the signed-out failure goes through the browser.
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
