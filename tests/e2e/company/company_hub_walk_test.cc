// The company hub and the set-up wizard as their people meet them: a member, an administrator
// and the owner open Settings, Companies and see the entries of their role; a member leaves the
// company; the owner walks the wizard in each of the four languages: Support & legal filled in
// by keyboard, the next step offered and opened from the message bar, an icon uploaded through
// the file dialog, and back on the hub the progress read again (the owner's keyboard walks are
// company_hub_keyboard_walk_test.cc).

#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

using namespace company_hub_walk;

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

INSTANTIATE_TEST_SUITE_P(FourLanguages, CompanyHubWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
