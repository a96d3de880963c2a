// The release check against a loopback service: which release is offered (and how), what the
// request carries, what is remembered, and the store path over the message channel.

#include "admin/app_update.h"
#include "admin/update_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/build_config.h"
#include "engine/messenger.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using support::FakeService;
using Outcome = platform::Result<std::optional<admin::AppUpdateOffer>>;

// Runs the release decision end to end: a test routes a JSON answer at the release path, builds a
// checker over the fixture's API client, temporary preferences and manual clock, and pumps the
// main loop until the callback delivers. An outcome is a failure, a success without an offer or a
// success with one, so tests unwrap it twice. Preferences persist between calls within a test,
// which is how skipped builds and the check time are seen. The later tests cover helper rules
// without the service, and the store path, where a message channel handler plays the store.
class ReleaseCheck : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal assertion only returns from the function it is in, so a failed base set-up has to be
    // looked for here before signing in on top of it.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@acme.test");
  }

  // Routing the same path again replaces the earlier answer, so one test can serve several
  // releases in turn.
  void serveRelease(int status, std::string body) {
    service_->route("GET", std::string(admin::kReleasePath),
                    FakeService::Response::json(status, std::move(body)));
  }

  // The installed build is given as text and read as the number 57, so a release numbered 58 is
  // the smallest one that counts as newer. With no store passed, the service's release alone
  // decides.
  std::unique_ptr<admin::AppUpdateChecker> checker(
      std::shared_ptr<admin::StoreUpdateCheck> store = nullptr) {
    return std::make_unique<admin::AppUpdateChecker>(
        admin::AppUpdateChecker::Parts{.api = api_,
                                       .preferences = *preferences_,
                                       .clock = *clock_,
                                       .installed = {"2.3.9", "57"},
                                       .channel = "website",
                                       .store = std::move(store)});
  }

  // Turns the asynchronous check into a plain call. The checker stays in a local until the pump
  // ends, so it outlives the wait for its answer. A timeout fails the test through the expectation
  // even where the caller expects a failure, and the substitute failure spares callers an empty
  // optional.
  Outcome decide(bool manual, std::shared_ptr<admin::StoreUpdateCheck> store = nullptr) {
    auto made = checker(std::move(store));
    // Empty means not answered yet, which a failed outcome must not be mistaken for.
    std::optional<Outcome> outcome;
    made->decideAppUpdate(manual, [&](Outcome o) { outcome = std::move(o); });
    EXPECT_TRUE(support::pumpUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(std::unexpected(platform::Failure::plain("no answer")));
  }

  // A key that was never written gives no value, so a test can tell "nothing stored" from any
  // stored value.
  std::optional<json> stored(std::string_view key) const { return preferences_->get(key); }

  support::TempPreferences preferences_{"release-check"};
  // No test of this fixture advances the clock, so the stored check time can be compared exactly
  // with the clock's time after the answer.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
};

// Three rules meet in this table. Only a build above 57 is offered. The offer is required when the
// release is mandatory or its minimum exceeds the installed build: 57 satisfies a minimum of 50
// but not one of 60. A remembered skip silences just that build, only in an automatic check, and
// never a required release.
TEST_F(ReleaseCheck, OffersOnlyANewerBuildAndRequiresItWhenTheReleaseSaysSo) {
  struct Case {
    const char* what;
    json release;
    // The build remembered as skipped before the check runs; none leaves the preference unset.
    std::optional<int> skipped;
    bool manual;
    std::optional<bool> required;  // none: no offer
  };
  const Case cases[] = {
      {"the same build, even mandatory",
       {{"build_number", 57}, {"mandatory", true}},
       {},
       false,
       {}},
      {"newer, minimum below",
       {{"build_number", 58}, {"minimum_build_number", 50}},
       {},
       false,
       false},
      {"newer, minimum above",
       {{"build_number", 58}, {"minimum_build_number", 60}},
       {},
       false,
       true},
      {"skipped, automatic", {{"build_number", 58}}, 58, false, {}},
      {"skipped, by hand", {{"build_number", 58}}, 58, true, false},
      {"a later one than the skipped", {{"build_number", 59}}, 58, false, false},
      {"skipped but mandatory", {{"build_number", 58}, {"mandatory", true}}, 58, false, true},
      {"no build number", {{"version_name", "2.4.0"}, {"mandatory", true}}, {}, true, {}},
      {"mandatory as text", {{"build_number", 58}, {"mandatory", "true"}}, {}, false, false},
      {"a fractional build", {{"build_number", 58.9}}, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The preferences outlive each round. A 58 left from a skip case would silence the later
    // automatic cases that also offer 58, such as the fractional build.
    preferences_->remove(std::string(admin::kSkippedBuildKey));
    if (c.skipped) preferences_->set(std::string(admin::kSkippedBuildKey), *c.skipped);
    serveRelease(200, c.release.dump());
    const auto outcome = decide(c.manual);
    ASSERT_TRUE(outcome) << outcome.error().message;
    // Presence is compared first, because the expectations below dereference the offer.
    ASSERT_EQ(outcome->has_value(), c.required.has_value());
    if (!c.required) continue;
    EXPECT_EQ((*outcome)->required, *c.required);
    EXPECT_EQ((*outcome)->installedBuild, 57);
    EXPECT_EQ((*outcome)->installedVersion, "2.3.9");
    // The cast cuts towards zero, so the served 58.9 is expected as build 58, not 59.
    EXPECT_EQ((*outcome)->latestBuild,
              static_cast<std::int64_t>(c.release.at("build_number").get<double>()));
  }
}

// A missing build number means no offer, but one of the wrong kind is a failure.
// 18446744073709551615 is the largest unsigned 64-bit value and would become -1 if cast to a
// signed one; 1e30 fits neither. A malformed minimum fails even with no build number beside it,
// and so does an answer that is not an object.
TEST_F(ReleaseCheck, AMalformedBuildNumberFailsInsteadOfWrapping) {
  for (const char* body : {R"({"build_number":"58"})", R"({"build_number":18446744073709551615})",
                           R"({"build_number":1e30})", R"({"minimum_build_number":[1]})", "[58]"}) {
    SCOPED_TRACE(body);
    serveRelease(200, body);
    EXPECT_FALSE(decide(true));
  }
}

// The notes' order needs care: a default nlohmann::json object sorts its keys and would put ms
// before zh_Hant, which would also change the fallback note. The entry x is dropped because its
// value is a number.
TEST_F(ReleaseCheck, TheOfferCarriesTheReleaseAsSentWithItsNotesInOrder) {
  serveRelease(200, R"({"build_number":58,"version_name":"2.4.0",
      "download_url":"https://acme.test/get","release_notes":{"zh_Hant":"繁","ms":"Baharu","x":7}})");
  const auto outcome = decide(false);
  ASSERT_TRUE(outcome && *outcome);
  const auto& offer = **outcome;
  EXPECT_EQ(offer.latestVersion, "2.4.0");
  EXPECT_EQ(offer.downloadUrl, "https://acme.test/get");
  EXPECT_EQ(offer.releaseNotes, (admin::ReleaseNotes{{"zh_Hant", "繁"}, {"ms", "Baharu"}}))
      << "text entries only, in the service's order";
  EXPECT_EQ(admin::releaseNotesForLocale(offer, "fr"), "繁") << "the first sent";
  // An offer without a store is one to be fetched from the download address.
  EXPECT_FALSE(offer.store);

  // Notes that are not an object and a missing version name do not spoil the offer; both just come
  // out empty.
  serveRelease(200, R"({"build_number":58,"release_notes":"plain text"})");
  const auto plain = decide(false);
  ASSERT_TRUE(plain && *plain);
  EXPECT_TRUE((*plain)->releaseNotes.empty());
  EXPECT_EQ((*plain)->latestVersion, "");
}

// The failure has to come first: after a successful check the stored time would already be there,
// and its absence could no longer be shown. A 404 counts as a successful check that found no
// release, while a 503 is a failure.
TEST_F(ReleaseCheck, NoReleaseStoresTheCheckTimeAndAFailureStoresNothing) {
  serveRelease(503, "{}");
  EXPECT_FALSE(decide(false));
  EXPECT_FALSE(stored(admin::kLastUpdateCheckKey));

  service_->route("GET", std::string(admin::kReleasePath),
                  FakeService::Response::json(404, R"({"detail":"Not Found"})"));
  const auto outcome = decide(false);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(*outcome);
  // The time is kept as whole milliseconds since the clock's epoch, stored as a JSON number.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
          .count();
  EXPECT_EQ(stored(admin::kLastUpdateCheckKey), json(millis));
}

TEST_F(ReleaseCheck, TheRequestNamesPlatformAndChannelWithTheBuildsHeadersAndNoToken) {
  int unauthorised = 0;
  core::failureHooks().onUnauthorized = [&] { ++unauthorised; };
  // A 401 that blames the token is the answer most easily taken for the end of the session. The
  // hook's count and the token still held show that this request is kept apart from it.
  serveRelease(401, R"({"error":{"code":"token_invalid"}})");
  EXPECT_FALSE(decide(false));
  EXPECT_EQ(unauthorised, 0) << "nothing of the session went out, so nothing of it ends";
  EXPECT_TRUE(session_.hasToken());

  const auto request = service_->requests().back();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/app-releases/latest");
  // The query is compared as raw text, so the order of the parameters is part of the expectation.
  EXPECT_EQ(request.rawQuery, "channel=website&platform=linux");
  EXPECT_EQ(request.header("X-App-Corp-Id"), std::string(core::buildCorporationId()));
  EXPECT_EQ(request.header("X-App-Site"), std::string(core::buildSiteAddress()));
  EXPECT_FALSE(request.header("Authorization"));
  EXPECT_FALSE(request.header("Content-Type"));
}

// The session ends between request and answer. The 300 ms delay keeps the answer under way while
// the session is cleared, and the body would otherwise be a valid offer of build 58.
TEST_F(ReleaseCheck, AnAnswerForASessionThatEndedIsDropped) {
  service_->route("GET", std::string(admin::kReleasePath),
                  FakeService::Response{.status = 200,
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = R"({"build_number":58})",
                                        .delay = std::chrono::milliseconds(300)});
  // The helper that waits for the outcome would pump until the answer came, so the check is
  // started by hand to leave room for ending the session.
  auto made = checker();
  std::optional<Outcome> outcome;
  made->decideAppUpdate(false, [&](Outcome o) { outcome = std::move(o); });
  session_.clearSession(false);
  // The callback still runs after the session has ended; it brings a failure rather than silence,
  // so a waiting caller is released.
  ASSERT_TRUE(support::pumpUntil([&] { return outcome.has_value(); }));
  EXPECT_FALSE(*outcome) << "no offer for a member who has gone";
}

// A service offer is remembered by its build number, a store offer by a text key under a separate
// preference, so neither skip overwrites the other. No handler is registered on the messenger: the
// key is made from the offer's own version and build, without asking the store.
TEST_F(ReleaseCheck, SkippingRemembersTheBuildOrTheStoreKey) {
  admin::AppUpdateOffer offer{.latestVersion = "2.4.0", .latestBuild = 58};
  admin::skipOfferedUpdate(*preferences_, offer);
  EXPECT_EQ(stored(admin::kSkippedBuildKey), json(58));
  engine::Messenger messenger;
  offer.store = admin::channelStoreCheck(messenger);
  admin::skipOfferedUpdate(*preferences_, offer);
  EXPECT_EQ(stored(admin::kSkippedStoreKey), json("store:2.4.0:58"));
}

// Notes are looked up from the closest match outwards: zh_Hant falls back to zh, ms without an
// entry falls back to en, and with no English either the first entry is taken. No notes at all
// give an empty text.
TEST(ReleaseRules, NotesForTheLocaleSkipKeysLabelsAndTheChannel) {
  const admin::AppUpdateOffer enZh{.releaseNotes = {{"en", "E"}, {"zh", "Z"}}};
  const admin::AppUpdateOffer msOnly{.releaseNotes = {{"ms", "M"}}};
  const admin::AppUpdateOffer none{};
  const struct {
    const admin::AppUpdateOffer* offer;
    const char* locale;
    const char* notes;
  } notes[] = {{&enZh, "zh_Hant", "Z"},
               {&enZh, "ms", "E"},
               {&enZh, "zh", "Z"},
               {&msOnly, "en", "M"},
               {&none, "en", ""}};
  for (const auto& c : notes)
    EXPECT_EQ(admin::releaseNotesForLocale(*c.offer, c.locale), c.notes) << c.locale;

  engine::Messenger messenger;
  EXPECT_EQ(admin::updateSkipKey({.latestBuild = 58}), "58");
  // With a store the build is part of the key even when it is 0.
  EXPECT_EQ(admin::updateSkipKey({.latestVersion = "2.4.0",
                                  .latestBuild = 0,
                                  .store = admin::channelStoreCheck(messenger)}),
            "store:2.4.0:0");

  const struct {
    const char* name;
    std::int64_t build;
    const char* label;
  } labels[] = {{"2.4.0", 58, "2.4.0 (58)"}, {"2.4.0", 0, "2.4.0"}, {"", 58, "58"}};
  // A build of 0 is left out of the label, and an empty name leaves the bare build without
  // brackets.
  for (const auto& c : labels) EXPECT_EQ(admin::formatVersionLabel(c.name, c.build), c.label);

  // The whole text has to be a number that fits. A trailing letter, a leading blank or an overflow
  // gives 0 rather than a partly read 57.
  for (const auto& [text, build] : std::initializer_list<std::pair<const char*, std::int64_t>>{
           {"57", 57}, {"57a", 0}, {"", 0}, {" 57", 0}, {"99999999999999999999", 0}})
    EXPECT_EQ(admin::installedBuildNumber(text), build) << text;
  EXPECT_EQ(admin::distributionChannelOf("  Website "), "website");
  EXPECT_EQ(admin::distributionChannelOf(" "), "website");
  EXPECT_EQ(admin::buildDistributionChannel(), "website");
  EXPECT_FALSE(admin::distributionChannelCheck("microsoft_store")) << "no store on Linux";
}

// Walks the table of rows instead of naming texts, so a new row is checked as soon as it is listed
// there. The trace names the row whose form is empty.
TEST(UpdateTexts, EveryTextHasItsFourForms) {
  for (const auto* row : admin::update_texts::kAllRows) {
    SCOPED_TRACE(row->key);
    for (const auto language :
         {texts::Language::English, texts::Language::Malay, texts::Language::SimplifiedChinese,
          texts::Language::TraditionalChinese})
      EXPECT_FALSE(row->form(language).empty());
  }
}

// A store build asks its store first and takes the service's release only where it matches.
TEST_F(ReleaseCheck, TheStorePathAsksTheChannelAndMatchesTheServicesRelease) {
  engine::Messenger messenger;
  json answer = {{"available", true}, {"latestVersion", "2.4.0.1"}};
  messenger.setMethodHandler(std::string(admin::kStoreUpdateChannel),
                             [&](const std::string& method, const json& args, engine::Reply reply) {
                               EXPECT_EQ(method, "check");
                               EXPECT_TRUE(args.is_null());
                               reply(engine::MethodResult::success(answer));
                             });
  const auto store = admin::channelStoreCheck(messenger);
  serveRelease(200, R"({"build_number":58,"version_name":"2.4.0","mandatory":true,
      "download_url":"https://acme.test/get","release_notes":{"en":"New"}})");
  auto outcome = decide(false, store);
  ASSERT_TRUE(outcome && *outcome) << (outcome ? "" : outcome.error().message);
  EXPECT_EQ((*outcome)->latestVersion, "2.4.0");
  EXPECT_EQ((*outcome)->latestBuild, 58);
  EXPECT_TRUE((*outcome)->required);
  // The service did send an address, but a store offer drops it and carries the store instead.
  EXPECT_EQ((*outcome)->downloadUrl, "");
  EXPECT_EQ((*outcome)->store, store);
  EXPECT_TRUE(stored(admin::kLastUpdateCheckKey));

  // Another version: the store's own, not required, silenced by its skip key until asked by hand.
  answer["latestVersion"] = "2.5.0";
  // The store names no build, so the skip key ends in 0.
  preferences_->set(std::string(admin::kSkippedStoreKey), "store:2.5.0:0");
  outcome = decide(false, store);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(*outcome);
  outcome = decide(true, store);
  ASSERT_TRUE(outcome && *outcome);
  EXPECT_FALSE((*outcome)->required);
  // The service's notes describe 2.4.0 and are not passed off as those of 2.5.0.
  EXPECT_TRUE((*outcome)->releaseNotes.empty());

  answer = {{"available", "yes"}};
  outcome = decide(true, store);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(*outcome) << "only the boolean true is available";

  // An object without a true flag is a valid "no update", but a null reply is no answer and fails.
  answer = nullptr;
  outcome = decide(true, store);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().code, "store_unavailable");

  // With no handler the failure has its own code, distinct from a store that replied with nothing
  // usable.
  engine::Messenger unhandled;
  outcome = decide(true, admin::channelStoreCheck(unhandled));
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().code, "missing_plugin");
}

}  // namespace
