// The site information through the real start-up steps against a loopback server: the cache
// awaited at start, the refresh from /app-site-info with the site's languages, the server down
// with the cached name kept, and the company overlay.

#include "core/server/site_info_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "common/text_utilities.h"
#include "core/rest/failure_hooks.h"
#include "core/rest/server_base_url.h"
#include "core/server/region_registry.h"
#include "core/startup/server_steps.h"
#include "core/startup/startup_sequence.h"
#include "engine/messenger.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Runs the real start-up sequence with the server steps plugged in. SetUp writes a registry and a
// site record into the preference file, a test then sets the /app-site-info route, and start()
// opens the same file and pumps until the runtime is delivered. The route must be set before
// start(), because the refresh follows without a further call.
class SiteInfoStartup : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::installTestNetwork());
    auto started = FakeService::start();
    ASSERT_TRUE(started);
    service_ = std::move(*started);
    core::failureHooks() = {};
    // Replies at once with success, so a start-up step that waits for this channel is not held up.
    messenger_.setMethodHandler("vantyr/window_manager",
                                [](const std::string&, const json&, engine::Reply reply) {
                                  reply(engine::MethodResult::success());
                                });
    // A cached registry naming the fake makes it trusted; the build's own server is unknown
    // to the test network, so the choice falls to the cache.
    auto preferences = platform::PreferenceStore::open(dir_ / "p.sqlite3");
    // Written to the same p.sqlite3 under dir_ that start() names later, which is how the start
    // finds it.
    preferences->set(std::string(core::kRegionRegistryKey),
                     json::array({{{"region_code", "main"},
                                   {"display_name", "Main"},
                                   {"base_url", service_->baseUrl()},
                                   {"company_list", true}}})
                         .dump());
    // The cache is an array read by position, not by name: place 0 is the company name and place 2
    // the site address. It has 11 entries, one for each key, with an empty text where there is no
    // value.
    preferences->set(
        std::string(core::kSiteInfoCacheKey),
        json{"Cached Co", "", "https://cached.example", "", "", "", "", "", "", "", ""});
    // The cached region must pass its health probe before the start can settle on it.
    service_->route("GET", "/health", FakeService::Response::json(200, R"({"status":"ok"})"));
  }
  void TearDown() override {
    sequence_.reset();
    core::failureHooks() = {};
  }

  // The first callback keeps the runtime and the third keeps the reason of a failure. If the
  // runtime never comes, that reason is printed with the failed wait.
  void start() {
    core::AppSeams seams = core::defaultAppSeams();
    core::plugServerSteps(seams);
    sequence_ = core::StartupSequence::start(
        {messenger_, clock_, dir_ / "p.sqlite3", dir_ / ".env", "https://api.vantyr.com"},
        std::move(seams),
        {[this](std::shared_ptr<core::AppRuntime> r) { runtime_ = r; },
         {},
         [this](const std::string& m) { failure_ = m; },
         {}});
    ASSERT_TRUE(support::pumpUntil([&] { return runtime_ != nullptr; })) << failure_.value_or("");
  }
  // Needs a runtime, so call it only after start() has succeeded. A key without a value gives
  // nullopt.
  std::optional<std::string> value(const char* key) const {
    return runtime_->siteInfo->siteInfoValue(key);
  }

  std::unique_ptr<FakeService> service_;
  support::TempDir dir_{"site-info"};
  engine::Messenger messenger_;
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<core::StartupSequence> sequence_;
  std::shared_ptr<core::AppRuntime> runtime_;
  std::optional<std::string> failure_;
};

// Follows one answer through the whole clean-up. The name loses its outer spaces but keeps its
// tags as text, the blank e-mail address becomes no value, and the design object is kept as JSON
// text. Of "ms", "fr" and "en" the site keeps "en" and "ms", and since "fr" is dropped, the
// default "fr" becomes "en".
TEST_F(SiteInfoStartup, TheServerAnswerRenamesTheSiteAndRestrictsTheLanguages) {
  service_->route("GET", "/app-site-info",
                  FakeService::Response::json(200, json{{"company_name", " Acme <b>Trading</b> "},
                                                        {"support_email", "   "},
                                                        {"auth_design", {{"theme", "dark"}}},
                                                        {"languages", {"ms", "fr", "en"}},
                                                        {"default_language", "fr"}}
                                                       .dump()));
  start();
  EXPECT_EQ(core::serverBaseUrl(), service_->baseUrl());
  // Read right after the start and before more pumping, so the old name must come from the stored
  // record.
  EXPECT_EQ(value("company_name"), "Cached Co") << "the cache is in place before the root";

  ASSERT_TRUE(support::pumpUntil([&] { return value("company_name") != "Cached Co"; }));
  EXPECT_EQ(value("company_name"), "Acme <b>Trading</b>") << "kept as plain text";
  EXPECT_EQ(value("support_email"), std::nullopt);
  EXPECT_EQ(value("auth_design"), R"({"theme":"dark"})");
  // The cached record had an address and the answer has none, so merging the two would leave the
  // old address here.
  EXPECT_EQ(value("site_url"), std::nullopt) << "the answer replaces the whole record";
  const auto request = service_->requests().back();
  EXPECT_EQ(request.path, "/app-site-info");
  // The site information is needed before anyone signs in, so the request carries no token.
  EXPECT_FALSE(request.header("authorization"));
  EXPECT_EQ(runtime_->locale->siteLanguages(), (std::vector<std::string>{"en", "ms"}));
  EXPECT_EQ(runtime_->locale->siteDefaultLanguage(), "en");
  const auto cache = runtime_->preferences->get(core::kSiteInfoCacheKey);
  ASSERT_TRUE(cache && cache->is_array());
  // The refreshed record is written back in full, by position, so the next start shows the new
  // name at once.
  EXPECT_EQ(cache->size(), 11u);
  EXPECT_EQ((*cache)[0], "Acme <b>Trading</b>");

  // A company workspace overlays the site: its missing values read as none.
  runtime_->siteInfo->setSiteInfo(5, {{"company_name", "Company"}});
  // The overlay holds a name only. It hides the site's record completely and does not borrow the
  // missing design from it; clearing the overlay brings the untouched site record back.
  EXPECT_EQ(value("company_name"), "Company");
  EXPECT_EQ(value("auth_design"), std::nullopt);
  runtime_->siteInfo->clearCompanyInfo();
  EXPECT_EQ(value("auth_design"), R"({"theme":"dark"})");
}

// A failed refresh must leave the cached record alone and must not repeat its message in the log.
TEST_F(SiteInfoStartup, WithTheServerDownTheCachedNameStaysAndOneLineIsLogged) {
  std::vector<std::string> log;
  // Installed before start(), because the refresh may fail while the start is still being pumped.
  common::DebugLogCapture capture([&](const std::string& line) { log.push_back(line); });
  service_->route("GET", "/app-site-info", FakeService::Response::json(503, "{}"));
  start();
  // Waits for the beginning of the line only. A failure for another reason also ends the wait and
  // then fails the exact count below, which gives a clearer result than a timeout.
  ASSERT_TRUE(support::pumpUntil([&] {
    return std::any_of(log.begin(), log.end(), [](const auto& l) {
      return l.starts_with("Unable to load the company site info: ");
    });
  }));
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(),
                    [](const auto& l) { return l == "Unable to load the company site info: 503"; }),
      1);
  EXPECT_EQ(value("company_name"), "Cached Co");
  EXPECT_EQ(value("site_url"), "https://cached.example");
  // No languages were stored beforehand, so a value here could only have been written by the
  // failed refresh.
  EXPECT_FALSE(runtime_->preferences->get("company_languages"))
      << "the stored languages stay as they were";
}

// Texts that become a title or a label are cut by characters before they are kept or cached, so
// neither this start nor a later one shows megabytes; the sign-in design is kept whole.
TEST(SiteInfoTexts, LongTextsAreCutByCharactersBeforeTheyAreKeptOrCached) {
  // 3000 characters in 6000 bytes, so a limit counted in bytes would keep half as many characters
  // as one counted in characters.
  std::string longName;
  for (int i = 0; i < 3000; ++i) longName += "\xc3\xa9";  // é: two bytes, one character
  // Cutting JSON text would leave it unreadable, so the design has to come back byte for byte.
  const std::string design = json{{"layout", std::string(5000, 'x')}}.dump();
  {
    support::TempPreferences preferences("site-info-texts");
    core::SiteInfoState state;
    // One call fills both the state and the cache, and both are checked against the same cut text.
    core::saveSiteInfo(state, *preferences,
                       {{"company_name", longName},
                        {"site_url", "https://x.test"},
                        {"auth_design", json::parse(design)}});
    // Each character takes two bytes, so twice the limit in bytes is exactly the limit in
    // characters and never splits one.
    const std::string cut = longName.substr(0, 2 * core::kSiteTextLimit);
    EXPECT_EQ(state.siteInfoValue("company_name"), cut);
    EXPECT_EQ(state.siteInfoValue("site_url"), "https://x.test");
    EXPECT_EQ(state.siteInfoValue("auth_design"), design);
    EXPECT_EQ((*preferences->get(std::string(core::kSiteInfoCacheKey)))[0], cut);

    // A cache written before the bound: read back cut.
    json stored = json::array();
    for (size_t i = 0; i < core::kSiteInfoKeys.size(); ++i) stored.push_back("");
    // The broken byte stands behind the long name, so the cut has to remove it as well, and the
    // text read back equals the one that was cut when saved.
    stored[0] = longName + "\xff";
    preferences->set(std::string(core::kSiteInfoCacheKey), stored);
    core::SiteInfoState reread;
    core::loadCachedSiteInfo(reread, *preferences);
    EXPECT_EQ(reread.siteInfoValue("company_name"), cut);
  }
  // A text under the limit stays as it is. The Chinese characters take three bytes each, so a
  // limit of 2 keeps six bytes. In the last case the replacement counts as one character, which
  // makes four in all, and the "z" still fits.
  const struct Cut {
    std::string text;
    size_t limit;
    std::string expected;
  } cuts[] = {
      {"abc", 4, "abc"},
      {"abcdef", 4, "abcd"},
      {"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", 2, "\xe4\xb8\xad\xe6\x96\x87"},
      {"ab\xffz", 4, "ab\xef\xbf\xbdz"},  // a bad byte becomes U+FFFD first
  };
  for (const auto& c : cuts) EXPECT_EQ(common::cutToCodePoints(c.text, c.limit), c.expected);
}

// Saved values are merged into the record and do not replace it. The new e-mail address is taken
// and the empty link reads as none, while keys missing from the saved answer keep their values.
// The name and the site address stay as they were even though the answer holds others.
TEST(SiteInfoTexts, ASavedAnswerReplacesOnlyTheKeysItHolds) {
  const json held = {{"company_name", "Acme"},
                     {"corp_id", "42"},
                     {"site_url", "https://acme.test"},
                     {"support_email", "old@acme.test"},
                     {"telegram_url", "https://t.me/old"},
                     {"auth_design", {{"v", 1}}}};
  const json saved = {{"company_name", "Other"},
                      {"site_url", "https://other.test"},
                      {"support_email", "new@acme.test"},
                      {"privacy_url", ""}};
  // The same rules must hold whether the values sit in the company overlay or in the site's own
  // record, so both are filled with the same data.
  for (const bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "the company overlay" : "the site's own");
    core::SiteInfoState state;
    if (overlay)
      state.setSiteInfo(7, held);
    else
      state.replaceSiteInfo(core::parseSiteInfo(held));
    int told = 0;
    // Registered after the record is filled, so the count covers the saved answer alone. Several
    // keys change, yet the observers are told once.
    auto listening = state.observe([&] { ++told; });
    state.takeSavedInfo(saved);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(state.siteInfoValue("support_email"), "new@acme.test");
    EXPECT_EQ(state.siteInfoValue("privacy_url"), std::nullopt) << "an empty link is not shown";
    EXPECT_EQ(state.siteInfoValue("company_name"), "Acme");
    EXPECT_EQ(state.siteInfoValue("site_url"), "https://acme.test");
    EXPECT_EQ(state.siteInfoValue("corp_id"), "42");
    EXPECT_EQ(state.siteInfoValue("telegram_url"), "https://t.me/old");
    EXPECT_EQ(state.siteInfoValue("auth_design"), R"({"v":1})");
  }
}

}  // namespace
