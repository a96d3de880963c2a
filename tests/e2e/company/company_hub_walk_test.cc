// The company hub and the set-up wizard as their people meet them: a member, an administrator
// and the owner open Settings, Companies and see the entries of their role; a member leaves the
// company; the owner walks the wizard in each of the four languages: Support & legal filled in
// by keyboard, the next step offered and opened from the message bar, an icon uploaded through
// the file dialog, and back on the hub the progress read again. The owner also reaches the hub
// by keyboard alone, Tab walking every entry, and leaves an entry by Escape and by Back; and
// saves the user agreement of the shown language and the app store texts by keyboard alone.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "account/area/account_area_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "company/app_icon_texts.h"
#include "company/app_store_info_texts.h"
#include "company/company_hub_texts.h"
#include "company/setup_wizard_texts.h"
#include "company/signup_approval_texts.h"
#include "company/support_legal_texts.h"
#include "company/user_agreement_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = company::hub_texts;
namespace wt = company::wizard_texts;
namespace st = company::support_texts;
namespace it = company::icon_texts;

class CompanyHubWalkBase : public Walk {
 protected:
  virtual const AppLanguage& language() const = 0;

  void signInAs(const std::string& role) {
    role_ = role;
    auto answer = json::parse(signedIn().body);
    answer["tenant_role"] = role;
    service_->route("POST", "/login", FakeService::Response::json(200, answer.dump()));
    service_->route("GET", "/tenants",
                    FakeService::Response::json(200, json::array({{{"id", 5},
                                                                   {"name", "Acme Desk"},
                                                                   {"tenant_type", "COMPANY"},
                                                                   {"role", role},
                                                                   {"corp_id", "77"}}})
                                                         .dump()));
    serveEmptyWidgetSettings();
    serveChartCandles();
    serveQuietHome();
    service_->route("GET", "/company/smc-setup",
                    FakeService::Response::json(200, R"({"platform_enabled": true})"));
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
    // The wizard's step, by its title in each language.
    const std::map<std::string, std::string> companyApp = {{"en", "Company app"},
                                                           {"ms", "Aplikasi syarikat"},
                                                           {"zh", "公司应用"},
                                                           {"zh_Hant", "公司應用程式"}};
    const auto& step = companyApp.at(language().tag);
    if (!openHub()) return;
    auto setup = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup), 10s);
    ASSERT_TRUE(setup) << user().describeShowing();
    user().click(setup);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, step, 10s)) << user().describeShowing();
    const auto choose = [&](const std::string& page) {
      EXPECT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, step, 40))
          << "Tab never reaches " << step << "; focus on " << user().focused().describe();
      user().press("space");
      auto choice = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, page, 10s);
      EXPECT_TRUE(choice) << user().describeShowing();
      EXPECT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, page, 6))
          << "Tab never reaches " << page << "; focus on " << user().focused().describe();
      user().press("space");
    };

    // App store info: the app's name, the listing's three fields and Save, in Tab order.
    namespace at = company::store_texts;
    choose(text(wt::kAppStore));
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
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, step, 10s)) << user().describeShowing();
  }
};

// The roles' entries are read by their English titles.
class CompanyHubRoles : public CompanyHubWalkBase {
 protected:
  const AppLanguage& language() const override { return kAppLanguages[0]; }
};

TEST_F(CompanyHubRoles, AMemberSeesTheMembershipOnlyAndLeaves) {
  signInAs("MEMBER");
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(200, R"({"has_password":true,"identities":[]})"));
  service_->route("GET", "/company/premium-offer",
                  FakeService::Response::json(200, R"({"premium_access_active":false})"));
  service_->route("POST", "/company/me/leave",
                  FakeService::Response::json(
                      200, R"({"tenant":{"id":2,"name":"Mine","tenant_type":"PERSONAL"},)"
                           R"("access_token":"tok-2"})"));
  if (!openHub()) return;
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Leave company", 10s))
      << user().describeShowing();
  EXPECT_TRUE(shows("Membership"));
  for (const char* title : {"Company members", "SMC setup", "Company setup"})
    EXPECT_FALSE(shows(title)) << title;
  seePage(picture("member"), ATSPI_ROLE_PUSH_BUTTON, "Leave company");
  EXPECT_EQ(requests("GET", "/company/setup-status"), 0u);
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Leave company"));
  auto password = user().waitFor(ATSPI_ROLE_PASSWORD_TEXT, "Password", 10s);
  ASSERT_TRUE(password) << user().describeShowing();
  user().type("pw");
  // The dialog's filled button is the last "Leave company" on screen.
  Element confirm;
  for (const auto& e : user().showing())
    if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == "Leave company") confirm = e;
  ASSERT_TRUE(confirm) << user().describeShowing();
  user().click(confirm);
  ASSERT_TRUE(
      user().waitForContaining(ATSPI_ROLE_LABEL, "You have left the company workspace.", 15s))
      << user().describeShowing();
  EXPECT_EQ(requests("POST", "/company/me/leave"), 1u);
}

TEST_F(CompanyHubRoles, AnAdministratorSeesTheAdministrationButNotTheOwnersEntries) {
  signInAs("ADMIN");
  if (!openHub()) return;
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "SMC setup", 10s))
      << user().describeShowing();
  // The rows under the window's foot are not on screen until scrolled to.
  for (const char* title : {"Company members", "Subscription and seats", "Sign-in Designer"})
    EXPECT_TRUE(shows(title)) << title;
  for (const char* title : {"Seats", "Payment reviews", "Company setup", "Telegram groups"})
    EXPECT_FALSE(shows(title)) << title;
  EXPECT_EQ(requests("GET", "/company/setup-status"), 0u);
  seePage(picture("admin"), ATSPI_ROLE_PUSH_BUTTON, "Company members");
}

TEST_P(CompanyHubWalk, TheOwnerWalksTheWizardStepByStep) {
  signInAs("OWNER");
  status(
      {{"done", 3},
       {"waiting", {{"signups", 2}}},
       {"steps", {{{"key", "support"}, {"status", "todo"}}, {{"key", "app"}, {"status", "todo"}}}},
       {"next_step", "support"}});
  const json saved = {{"support_email", "help@acme.test"},
                      {"privacy_url", "https://acme.test/p"},
                      {"terms_url", ""},
                      {"account_deletion_url", ""}};
  service_->route("GET", "/company/public-info", FakeService::Response::json(200, "{}"));
  service_->route("PUT", "/company/public-info", FakeService::Response::json(200, saved.dump()));
  service_->route("GET", "/company/app-icon/info",
                  FakeService::Response::json(200, R"({"has_icon":false,"app_id":null})"));
  service_->route("PUT", "/company/app-icon",
                  FakeService::Response::json(200, R"({"has_icon":true,"app_id":"app.acme"})"));
  // A real square PNG, so the preview shows it.
  GdkPixbuf* square = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 1024, 1024);
  gdk_pixbuf_fill(square, 0x2a6fdbff);
  ASSERT_TRUE(gdk_pixbuf_save(square, (home_ / "acme_icon.png").c_str(), "png", nullptr, nullptr));
  g_object_unref(square);
  if (!openHub()) return;
  const auto progress = [&](int done) {
    return text(ht::kSetupPrefix) + std::to_string(done) + text(ht::kSetupOf) + "8" +
           text(ht::kSetupDone);
  };
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, progress(3), 10s)) << user().describeShowing();
  seePage(picture("owner"), ATSPI_ROLE_LABEL, progress(3));
  auto next = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup), 5s);
  ASSERT_TRUE(next) << user().describeShowing();
  user().click(next);
  auto support = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle), 10s);
  ASSERT_TRUE(support) << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, progress(3), 10s)) << user().describeShowing();
  seePage(picture("wizard"), ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle));

  // Support & legal by keyboard: the e-mail, Tab to the privacy link, Tab on to Save.
  status(
      {{"done", 4},
       {"steps", {{{"key", "support"}, {"status", "done"}}, {{"key", "app"}, {"status", "todo"}}}},
       {"next_step", "app"}});
  user().click(support);
  auto email = user().waitFor(ATSPI_ROLE_TEXT, text(st::kLabels[0]), 10s);
  ASSERT_TRUE(email) << user().describeShowing();
  user().click(email);
  user().type("  help@acme.test ");
  user().press("Tab");
  user().type("https://acme.test/p");
  for (int i = 0; i < 3; ++i) user().press("Tab");
  seePage(picture("support"), ATSPI_ROLE_TEXT, text(st::kLabels[0]));
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(st::kSaved), 10s))
      << user().describeShowing();
  ASSERT_EQ(requests("PUT", "/company/public-info"), 1u);
  json body;
  for (const auto& r : service_->requests())
    if (r.method == "PUT" && r.path == "/company/public-info") body = json::parse(r.body);
  EXPECT_EQ(body.value("support_email", ""), "help@acme.test");
  EXPECT_EQ(body.size(), 4u);

  // Back in the wizard, the next step is offered; "Open" opens the company app's choice.
  user().press("alt+Left");
  const auto offer = text(wt::kStepDone);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, offer, 10s)) << user().describeShowing();
  auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(wt::kOpen), 5s);
  ASSERT_TRUE(open) << user().describeShowing();
  // The offer lasts four seconds: Open at once, the picture of it first.
  EXPECT_TRUE(user().screenshot(screenshotPath(picture("next_step"))));
  user().click(open);
  auto iconChoice = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(wt::kAppIcon), 10s);
  ASSERT_TRUE(iconChoice) << user().describeShowing();
  user().click(iconChoice);

  // The icon through the file dialog.
  status({{"done", 5},
          {"steps",
           {{{"key", "support"}, {"status", "done"}}, {{"key", "app"}, {"status", "done"}}}}});
  auto upload = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(it::kUpload), 10s);
  ASSERT_TRUE(upload) << user().describeShowing();
  seePage(picture("app_icon"), ATSPI_ROLE_PUSH_BUTTON, text(it::kUpload));
  user().click(upload);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Cancel", 10s)) << user().describeShowing();
  // The dialog is titled in the member's language.
  bool titled = false;
  for (const auto& e : user().showing())
    titled |= (e.role() == ATSPI_ROLE_DIALOG || e.role() == ATSPI_ROLE_FILE_CHOOSER) &&
              e.name() == text(it::kTitle);
  EXPECT_TRUE(titled) << user().describeShowing();
  auto home = user().waitFor(ATSPI_ROLE_LABEL, "Home", 5s);
  ASSERT_TRUE(home) << user().describeShowing();
  user().click(home);
  auto file = user().waitFor(ATSPI_ROLE_TABLE_CELL, "acme_icon.png", 5s);
  ASSERT_TRUE(file) << user().describeShowing();
  user().click(file);
  auto chosen = user().find(ATSPI_ROLE_PUSH_BUTTON, "Open");
  ASSERT_TRUE(chosen) << user().describeShowing();
  user().click(chosen);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(it::kSaved), 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(it::kReplace), 5s));
  EXPECT_EQ(requests("PUT", "/company/app-icon"), 1u);
  seePage(picture("app_icon_saved"), ATSPI_ROLE_PUSH_BUTTON, text(it::kReplace));

  // Back to the wizard, then to the hub, whose progress is read again.
  user().press("alt+Left");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, progress(5), 10s)) << user().describeShowing();
  user().press("alt+Left");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, progress(5), 10s)) << user().describeShowing();
  seePage(picture("owner_back"), ATSPI_ROLE_LABEL, progress(5));
}

TEST_P(CompanyHubWalk, TheOwnerReachesTheHubByKeyboardAndLeavesAnEntryByEscapeAndBack) {
  signInAs("OWNER");
  status({{"done", 2},
          {"total", 8},
          {"waiting", {{"signups", 1}, {"platform_invoices", -3}}},
          {"next_step", "support"}});
  service_->route("GET", "/company/registration",
                  FakeService::Response::json(
                      200, R"({"requires_approval":true,"platform":false,"pending":[]})"));
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language().settings, 20s))
      << user().describeShowing();
  auto settings = tabTo(ATSPI_ROLE_PUSH_BUTTON, language().settings, 80);
  ASSERT_TRUE(settings) << "Tab never reaches Settings; focus on " << user().focused().describe();
  user().press("Return");
  const auto companiesTitle = text(account::area_texts::kCompanyHubTitle);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, companiesTitle, 10s))
      << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, companiesTitle))
      << "Tab never reaches Companies; focus on " << user().focused().describe();
  user().press("Return");
  const auto progress =
      text(ht::kSetupPrefix) + "2" + text(ht::kSetupOf) + "8" + text(ht::kSetupDone);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, progress, 10s)) << user().describeShowing();
  // One waiting sign-up shows its badge; a negative count shows none.
  // The badge is told with the row, as a screen reader reads it.
  const auto badgeOn = [&](const std::string& title) {
    const auto row = user().find(ATSPI_ROLE_PUSH_BUTTON, title);
    return row ? row.description() : std::string("no row");
  };
  EXPECT_EQ(badgeOn(text(company::signup_texts::kTitle)), "1" + text(ht::kWaiting));
  if (language().language == texts::Language::English) {
    EXPECT_EQ(badgeOn("Seats"), "");            // -3 waiting
    EXPECT_EQ(badgeOn("Payment reviews"), "");  // none given
  }
  seePage(picture("owner_keyboard"), ATSPI_ROLE_LABEL, progress);

  // Tab walks every entry, each with its focus showing, down to Leave company.
  // The pointer rests on the progress line: no hover for a focus ring to hide behind.
  user().pointAt(user().find(ATSPI_ROLE_LABEL, progress));
  std::vector<std::string> reached;
  std::set<std::string> headings;
  for (int i = 0; i < 60; ++i) {
    user().press("Tab");
    user().settle(80ms);
    const auto focus = user().focusedAnywhere();
    if (!focus || focus.role() != ATSPI_ROLE_PUSH_BUTTON) continue;
    if (std::find(reached.begin(), reached.end(), focus.name()) != reached.end()) break;
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_LABEL) headings.insert(e.name());
    reached.push_back(focus.name());
    if (reached.size() <= 2) {
      const auto contrast = focusRingContrast(focus);
      ASSERT_TRUE(contrast) << focus.name();
      EXPECT_GT(*contrast, 0.002) << "no focus shows on " << focus.name();
    }
  }
  if (language().language == texts::Language::English) {
    for (const char* title : {"Continue setup", "Company members", "Sign-up approval",
                              "Subscription and seats", "Seats", "Payment reviews", "Payments",
                              "Company billing", "Sign-in Designer", "SMC setup", "Telegram groups",
                              "Member coins", "Company setup", "Membership", "Leave company"})
      EXPECT_NE(std::find(reached.begin(), reached.end(), title), reached.end())
          << title << " is never reached by Tab";
    EXPECT_EQ(std::find(reached.begin(), reached.end(), "Edit company information"), reached.end());
  }
  EXPECT_GE(reached.size(), 15u);
  // The owner's four blocks, the administration's among them; headings stand in capitals.
  for (const auto* heading :
       {&ht::kMembers, &ht::kPayments, &ht::kCompanySettings, &ht::kMyMembership}) {
    auto words = text(*heading);
    for (auto& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(headings.contains(words)) << words;
  }

  // Sign-up approval by keyboard, left by Escape; Company setup, left by Back.
  const auto signups = text(company::signup_texts::kTitle);
  auto entry = tabTo(ATSPI_ROLE_PUSH_BUTTON, signups, 40, "shift+Tab");
  ASSERT_TRUE(entry) << "Shift+Tab never reaches " << signups;
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(company::signup_texts::kNonePending), 10s))
      << user().describeShowing();
  seePage(picture("owner_entry"), ATSPI_ROLE_LABEL, text(company::signup_texts::kNonePending));
  user().press("Escape");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, signups, 10s))
      << "Escape does not lead back to the hub; showing:\n"
      << user().describeShowing();
  entry = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup), 40);
  ASSERT_TRUE(entry) << "Tab never reaches " << text(ht::kContinueSetup);
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle), 10s))
      << user().describeShowing();
  auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(common::ui::control_texts::kBack), 5s);
  ASSERT_TRUE(back) << user().describeShowing();
  user().click(back);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, signups, 10s))
      << "Back does not lead back to the hub; showing:\n"
      << user().describeShowing();
  EXPECT_GE(requests("GET", "/company/setup-status"), 2u);
}

// The user agreement of the language the app shows, by keyboard alone: the wizard's step
// reached by Tab, the own text typed, Tab on to Save, then on to the standard agreement's button.
TEST_P(CompanyHubWalk, TheOwnerSavesTheAgreementOfTheShownLanguageByKeyboard) {
  signInAs("OWNER");
  status({{"done", 1}, {"steps", {{{"key", "agreement"}, {"status", "todo"}}}}});
  const json standard = {{"custom_text", nullptr},
                         {"template_text", "Acme Desk standard terms."},
                         {"max_length", 5000}};
  json own = standard;
  own["custom_text"] = "Our own terms.";
  service_->route("GET", "/company/agreement/settings",
                  FakeService::Response::json(200, standard.dump()));
  service_->route("PUT", "/company/agreement/settings",
                  FakeService::Response::json(200, own.dump()));
  if (!openHub()) return;
  auto setup = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup), 10s);
  ASSERT_TRUE(setup) << user().describeShowing();
  user().click(setup);
  namespace at = company::agreement_texts;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(at::kTitle), 10s))
      << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(at::kTitle), 40))
      << "Tab never reaches the agreement step; focus on " << user().focused().describe();
  user().press("Return");
  auto field = user().waitFor(ATSPI_ROLE_TEXT, text(at::kField), 10s);
  ASSERT_TRUE(field) << user().describeShowing();
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Acme Desk standard terms.", 10s))
      << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(at::kField), 20))
      << "Tab never reaches the text; focus on " << user().focused().describe();
  user().type("Our own terms.");
  auto save = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(at::kSave), 6);
  ASSERT_TRUE(save) << "Tab never reaches Save; focus on " << user().focused().describe();
  seePage(picture("agreement"), ATSPI_ROLE_TEXT, text(at::kField));
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(at::kOwnSaved), 10s))
      << user().describeShowing();
  std::vector<FakeService::Request> puts;
  for (const auto& r : service_->requests())
    if (r.method == "PUT" && r.path == "/company/agreement/settings") puts.push_back(r);
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(json::parse(puts[0].body).value("text", ""), "Our own terms.");
  EXPECT_EQ(puts[0].query["locale"], language().tag);
  // Now the own text is in use, going back to the standard one is reached by Tab too.
  auto standardButton = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(at::kUseStandard), 6);
  ASSERT_TRUE(standardButton) << "Tab never reaches " << text(at::kUseStandard) << "; focus on "
                              << user().focused().describe();
  user().pointAt(field);
  const auto contrast = focusRingContrast(standardButton);
  ASSERT_TRUE(contrast);
  EXPECT_GT(*contrast, 0.002) << "no focus shows on " << text(at::kUseStandard);
  seePage(picture("agreement_saved"), ATSPI_ROLE_PUSH_BUTTON, text(at::kUseStandard));
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(at::kTitle), 10s))
      << "Escape does not lead back to the wizard; showing:\n"
      << user().describeShowing();
}

TEST_P(CompanyHubWalk, TheOwnerFillsTheAppStoreInfoByKeyboard) { walkAppStoreInfo(); }

INSTANTIATE_TEST_SUITE_P(FourLanguages, CompanyHubWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
