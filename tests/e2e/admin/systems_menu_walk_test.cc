// The Systems menu as platform administrators and sub-administrators meet it: Settings, Systems,
// every entry the role sees opened and left again, in each of the four languages. Pictures
// saved; the expected texts are the application's own.

#include <string>
#include <vector>

#include "admin/systems/systems_texts.h"
#include "analytics/forecast/forecast_registry_texts.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "analytics/price_oi/thresholds_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace t = admin::systems_texts;
namespace st = common::settings_hub::settings_texts;

// The role a walk plays comes from the answers routed before start(): the walking code is the same
// for both tests, and the two lists they pass say which entries that role must see and which it
// must not. An entry in neither list goes unchecked.
class SystemsMenuWalk : public Walk {
 protected:
  // A skip or a fatal failure inside Walk::SetUp only returns from that call, so it is looked for
  // here before service_ is used. Empty lists are enough for the answers, as the walk opens each
  // page and leaves it without touching a record.
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/admin/app-regions", FakeService::Response::json(200, "[]"));
    service_->route("GET", "/admin/app-releases", FakeService::Response::json(200, "[]"));
    service_->route("GET", "/admin/companies", FakeService::Response::json(200, "[]"));
    service_->route("GET", "/app-display-settings",
                    FakeService::Response::json(200, R"({"summary_top_limit":8})"));
  }
  // Call it before walkInEveryLanguage, which signs in. The login answer is the usual signedIn()
  // body with one flag added, so its other fields stay as they were; the dashboard and the profile
  // carry the same flag, so the three answers agree on the role.
  void serveASubAdministrator() {
    auto answer = json::parse(signedIn().body);
    answer["is_subadmin"] = true;
    service_->route("POST", "/login", FakeService::Response::json(200, answer.dump()));
    service_->route("GET", "/dashboard-data",
                    FakeService::Response::json(200, R"({"is_subadmin":true})"));
    service_->route("GET", "/profile",
                    FakeService::Response::json(
                        200, R"({"name":"Ann Lee","email":"ann@acme.test","is_subadmin":true})"));
  }

  // Home, Settings, Systems; each of `entries` opened and left; back home.
  void walkTheMenu(const AppLanguage& lang, const std::vector<const texts::TextRow*>& entries,
                   const std::vector<const texts::TextRow*>& hidden) {
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 20s);
    ASSERT_TRUE(settings) << user().describeShowing();
    user().click(settings);
    auto systems = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kSystems), 10s);
    ASSERT_TRUE(systems) << user().describeShowing();
    user().click(systems);
    // `entries` must not be empty: its first entry is the landmark that tells that Systems stands.
    const auto first = lang.text(*entries.front());
    if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, first, 10s)) {
      // Settings just rebuilt in the new language can take a click before it stands: once more.
      user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kSystems), 5s));
    }
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, first, 10s)) << user().describeShowing();
    // EXPECT lets one run report each wrong entry. The hidden ones are looked for only after the
    // landmark has shown, so their absence is not that of a page still being built.
    for (const auto* entry : entries)
      EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(*entry))) << lang.text(*entry);
    for (const auto* entry : hidden)
      EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(*entry))) << lang.text(*entry);
    // A non-empty `hidden` also names the picture: the tag zh_Hant gives systems_menu_zh_Hant.png
    // for the administrator and systems_menu_zh_Hant_subadmin.png for the other role, so neither
    // test overwrites the other's.
    seePage("systems_menu_" + std::string(lang.tag) + (hidden.empty() ? "" : "_subadmin") + ".png",
            ATSPI_ROLE_PUSH_BUTTON, first);
    for (const auto* entry : entries) {
      const auto title = lang.text(*entry);
      // Tab reaches every entry.
      ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, title, 40))
          << "Tab does not reach " << title << "; focus on " << user().focused().describe();
      user().press("Return");
      // The entry's own button is the witness both ways: gone means its page opened, back again
      // means Escape returned to Systems.
      ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, title, 10s))
          << title << " opens nothing; showing:\n"
          << user().describeShowing();
      user().settle(300ms);
      user().press("Escape");
      ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, 10s))
          << "not back in Systems from " << title << "; showing:\n"
          << user().describeShowing();
    }
    // One Escape leaves Systems for Settings, the next leaves Settings for home, where the next
    // language switch starts.
    user().press("Escape");
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
  }

  void walkInEveryLanguage(const std::vector<const texts::TextRow*>& entries,
                           const std::vector<const texts::TextRow*>& hidden) {
    if (!start()) return;
    signInWithKeyboard();
    if (HasFatalFailure()) return;
    // Counted by index because each round needs the following language too: four walks, three
    // switches, and the last language is left on. An ASSERT in a helper ends only that helper,
    // hence the check after each call.
    for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
      SCOPED_TRACE(kAppLanguages[i].tag);
      walkTheMenu(kAppLanguages[i], entries, hidden);
      if (HasFatalFailure()) return;
      if (i + 1 < std::size(kAppLanguages)) {
        switchLanguage(kAppLanguages[i], kAppLanguages[i + 1], kAppLanguages[i + 1].settings, 10s);
        if (HasFatalFailure()) return;
      }
    }
  }
};

TEST_F(SystemsMenuWalk, AnAdministratorOpensEveryEntryInFourLanguages) {
  serveAnAdministrator();
  walkInEveryLanguage({&t::kApiServers, &t::kAppReleases, &t::kAuditTrail,
                       &macd::preset_texts::kHubTitle, &t::kDashboardDisplay, &t::kReporting,
                       &forecast::registry_texts::kTitle, &price_oi::thresholds_texts::kTitle},
                      {});
}

TEST_F(SystemsMenuWalk, ASubAdministratorSeesTwoEntriesInFourLanguages) {
  serveASubAdministrator();
  walkInEveryLanguage({&forecast::registry_texts::kTitle, &price_oi::thresholds_texts::kTitle},
                      {&t::kApiServers, &t::kAppReleases, &macd::preset_texts::kHubTitle});
}

}  // namespace
}  // namespace e2e
