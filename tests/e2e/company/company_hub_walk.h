#pragma once
// What the company hub walks share: the signed-in roles, the served company and the steps
// through the hub and the wizard.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "account/area/account_area_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "company/hub/company_hub_texts.h"
#include "company/setup/app_icon_texts.h"
#include "company/setup/app_store_info_texts.h"
#include "company/setup/setup_wizard_texts.h"
#include "company/setup/signup_approval_texts.h"
#include "company/setup/support_legal_texts.h"
#include "company/setup/user_agreement_texts.h"
#include "e2e/walk.h"

namespace e2e::company_hub_walk {

namespace ht = company::hub_texts;
namespace wt = company::wizard_texts;
namespace st = company::support_texts;
namespace it = company::icon_texts;

class CompanyHubWalkBase : public Walk {
 protected:
  virtual const AppLanguage& language() const = 0;

  // The sign-in answers of a company member in `role`, with a quiet home; `platform` is whether
  // the company offers the platform's analysis set-up.
  void signInAs(const std::string& role, bool platform = true) {
    role_ = role;
    serveCompanyRole(role);
    serveEmptyWidgetSettings();
    serveChartCandles();
    serveQuietHome();
    service_->route("GET", "/company/smc-setup",
                    FakeService::Response::json(200, json{{"platform_enabled", platform}}.dump()));
    run_->storePreference("locale_tag", language().tag);
  }
  std::string text(const texts::TextRow& row) const { return language().text(row); }
  std::string picture(const std::string& what) const {
    return "company_hub_" + what + "_" + language().tag + ".png";
  }
  void status(const json& body) {
    service_->route("GET", "/company/setup-status", FakeService::Response::json(200, body.dump()));
  }
  // Signs in and opens Settings, Companies.
  bool openHub() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language().settings, 20s);
    EXPECT_TRUE(settings) << user().describeShowing();
    if (!settings) return false;
    user().click(settings);
    auto companies = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                              text(account::area_texts::kCompanyHubTitle), 10s);
    EXPECT_TRUE(companies) << user().describeShowing();
    if (!companies) return false;
    user().click(companies);
    return true;
  }
  // Signs in, opens Settings, Companies, saves the hub as `hubPicture` and opens the tile
  // titled `title`.
  bool openTile(const std::string& title, const std::string& hubPicture) {
    if (!openHub()) return false;
    auto tile = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, title, 10s);
    EXPECT_TRUE(tile) << "no tile " << title << "; showing:\n" << user().describeShowing();
    if (!tile) return false;
    seePage(hubPicture, ATSPI_ROLE_PUSH_BUTTON, tile.name());
    user().click(tile);
    return true;
  }
  // Acme Desk's company information, in `country`.
  static json companyProfile(const std::string& country) {
    return {{"corp_id", 77},
            {"name", "Acme Desk"},
            {"registration_id", "R-77"},
            {"business_email", "hi@acme.test"},
            {"website", "acme.test"},
            {"telephone", "+60 3 1234"},
            {"address_line1", "1 Jalan Ampang"},
            {"city", "Kuala Lumpur"},
            {"state_region", "WP"},
            {"postal_code", "50450"},
            {"country_code", country}};
  }
  // The wizard's "Company app" step, by its title in the walk's language.
  std::string companyAppStep() const {
    const std::map<std::string, std::string> titles = {{"en", "Company app"},
                                                       {"ms", "Aplikasi syarikat"},
                                                       {"zh", "公司应用"},
                                                       {"zh_Hant", "公司應用程式"}};
    return titles.at(language().tag);
  }
  // Signs in, opens the hub and its Continue setup, and reaches the wizard's Company app step
  // and its choice `page` by Tab, each pressed with Space.
  // (Fatal failures here end the caller's walk too: check HasFatalFailure.)
  void openCompanyAppChoice(const std::string& page) {
    const auto step = companyAppStep();
    if (!openHub()) return;
    auto setup = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup), 10s);
    ASSERT_TRUE(setup) << user().describeShowing();
    user().click(setup);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, step, 10s)) << user().describeShowing();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, step, 40))
        << "Tab never reaches " << step << "; focus on " << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, page, 10s))
        << user().describeShowing();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, page, 6))
        << "Tab never reaches " << page << "; focus on " << user().focused().describe();
    user().press("space");
  }
  bool shows(const std::string& title) {
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name().find(title) != std::string::npos)
        return true;
    return false;
  }
  std::size_t requests(const std::string& method, const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == method && r.path == path;
    return n;
  }

  std::string role_;
};

class CompanyHubWalk : public CompanyHubWalkBase, public testing::WithParamInterface<AppLanguage> {
 protected:
  const AppLanguage& language() const override { return GetParam(); }
  // App store info by keyboard alone: the wizard's step and its choice reached by Tab, the
  // store texts typed and saved.
  void walkAppStoreInfo() {
    signInAs("OWNER");
    status({{"done", 1}, {"steps", {{{"key", "app"}, {"status", "todo"}}}}});
    const json listing = {{"app_name", ""}, {"short_description", ""}, {"full_description", ""}};
    const json store = {{"app_name", ""},
                        {"default_app_name", "Acme Desk"},
                        {"app_id", "app.acme"},
                        {"ready", false},
                        {"default_language", "en"},
                        {"languages", {"en"}},
                        {"listings", {{"en", listing}}}};
    service_->route("GET", "/company/app-store-info",
                    FakeService::Response::json(200, store.dump()));
    service_->route("PUT", "/company/app-store-info",
                    FakeService::Response::json(200, store.dump()));
    openCompanyAppChoice(text(wt::kAppStore));
    if (HasFatalFailure()) return;

    // App store info: the app's name, the listing's three fields and Save, in Tab order.
    namespace at = company::store_texts;
    auto name = user().waitFor(ATSPI_ROLE_TEXT, text(at::kAppName), 10s);
    ASSERT_TRUE(name) << user().describeShowing();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(at::kAppName), 20))
        << "Tab never reaches the app name; focus on " << user().focused().describe();
    user().type("Acme Pro");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(at::kAppName) + " (", 4))
        << "Tab never reaches the listing's name; focus on " << user().focused().describe();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(at::kShort), 4))
        << "Tab never reaches the short text; focus on " << user().focused().describe();
    user().type("Signals for Acme members");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(at::kFull), 4))
        << "Tab never reaches the full text; focus on " << user().focused().describe();
    user().type("Every signal of the desk.");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(at::kSave), 4))
        << "Tab never reaches Save; focus on " << user().focused().describe();
    seePage(picture("app_store_keyboard"), ATSPI_ROLE_TEXT, text(at::kShort));
    user().press("Return");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(at::kSaved), 10s))
        << user().describeShowing();
    json body;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == "/company/app-store-info") body = json::parse(r.body);
    EXPECT_EQ(body.value("app_name", ""), "Acme Pro");
    EXPECT_EQ(body["listings"]["en"].value("short_description", ""), "Signals for Acme members");
    EXPECT_EQ(body["listings"]["en"].value("full_description", ""), "Every signal of the desk.");
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, companyAppStep(), 10s))
        << user().describeShowing();
  }
};

// The roles' entries are read by their English titles.
class CompanyHubRoles : public CompanyHubWalkBase {
 protected:
  const AppLanguage& language() const override { return kAppLanguages[0]; }
};

}  // namespace e2e::company_hub_walk
