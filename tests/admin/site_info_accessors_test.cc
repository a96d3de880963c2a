// Where a screen's site value comes from: the company brand while one is set (a key it leaves
// empty stays empty), else the site's own information; the application's name never empty.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/server/site_info_state.h"

namespace {

using nlohmann::json;

TEST(SiteInfoAccessors, TheBrandStandsForEveryKeyOnceSetAndTheNameIsNeverEmpty) {
  struct Case {
    const char* what;
    std::optional<json> site;   // none: nothing loaded
    std::optional<json> brand;  // none: no company workspace yet
    const char* key;
    std::optional<std::string> value;
    std::string displayName;
  };
  const json site = {{"company_name", "  Acme Trading "},
                     {"support_email", "help@acme.test"},
                     {"telegram_description", {{"en", "News"}}}};
  const Case cases[] = {
      {"nothing loaded", {}, {}, "support_email", {}, "Vantyr"},
      {"the site's name, trimmed", site, {}, "company_name", "Acme Trading", "Acme Trading"},
      {"an object as its JSON text",
       site,
       {},
       "telegram_description",
       R"({"en":"News"})",
       "Acme Trading"},
      {"a brand lacking the key",
       site,
       json{{"company_name", "Desk"}},
       "support_email",
       {},
       "Desk"},
      {"a failed brand: the tenant's name only",
       site,
       json{{"company_name", "Acme Desk"}},
       "telegram_description",
       {},
       "Acme Desk"},
      {"a blank brand name", site, json{{"company_name", " "}}, "company_name", {}, "Vantyr"},
      {"an unknown key", site, {}, "no_such_key", {}, "Acme Trading"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    core::SiteInfoState state;
    if (c.site) state.replaceSiteInfo(core::parseSiteInfo(*c.site));
    if (c.brand) state.setSiteInfo(5, *c.brand);
    EXPECT_EQ(state.siteInfoValue(c.key), c.value);
    EXPECT_EQ(core::siteCompanyName(state), state.siteInfoValue("company_name"));
    EXPECT_EQ(core::appDisplayName(state), c.displayName);
  }
}

TEST(SiteInfoAccessors, AStoredNameWithBlanksIsShownWithout) {
  core::SiteInfoState state;
  state.storeValue("company_name", "  Acme  ");
  EXPECT_EQ(core::appDisplayName(state), "Acme");
}

}  // namespace
