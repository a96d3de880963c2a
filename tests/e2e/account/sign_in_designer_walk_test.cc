// The sign-in designer as a company administrator walks it, once in each language: from the
// company hub at 1,280 px, a brand colour through the colour dialog, a logo through the file
// dialog, an element moved down from the keyboard, a title seen in the preview, Save draft,
// Publish after its question, the published versions and a Load, the bar at the foot at 700 px;
// then signed out, the sign-in page in the published design with its title.

#include "e2e/account/sign_in_designer_walk.h"
#include "account/area/account_area_texts.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/ui/colours/colour_picker_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "company/designer/designer_texts.h"

namespace e2e {
namespace {

namespace dt = company::designer_texts;

TEST_P(SignInDesignerWalk, DesignPublishAndSeeItAfterSigningOut) {
  serveTheDesigner();
  if (!startInTheDesigner()) return;
  seePage(picture("1280"), ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish));

  // A brand colour typed into the colour dialog, reached by Tab and opened by Space.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(dt::kColourPrimary), 40))
      << user().describeShowing();
  user().press("space");
  auto hex = user().waitFor(ATSPI_ROLE_TEXT, text(common::ui::colour_picker_texts::kCustomHex), 5s);
  ASSERT_TRUE(hex) << user().describeShowing();
  user().click(hex);
  user().press("ctrl+a");
  user().type("1565C0");
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(common::ui::colour_picker_texts::kSave)));
  for (int i = 0; i < 50 && !user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kStandard), 100ms);
       ++i)
    user().settle(100ms);
  EXPECT_EQ(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kColourPrimary)).description(), "#1565C0")
      << user().describeShowing();

  // A logo through the file dialog: Home in the places, the file, Open.
  auto upload = user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kUpload));  // the logo's, first
  ASSERT_TRUE(upload) << user().describeShowing();
  user().click(upload);
  auto home = user().waitFor(ATSPI_ROLE_LABEL, "Home", 10s);
  ASSERT_TRUE(home) << user().describeShowing();
  user().click(home);
  auto file = user().waitFor(ATSPI_ROLE_TABLE_CELL, "logo.png", 5s);
  ASSERT_TRUE(file) << user().describeShowing();
  user().click(file);
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Open"));
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(dt::kUploaded), 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kRemove), 5s));
  seePage(picture("logo"), ATSPI_ROLE_PUSH_BUTTON, text(dt::kRemove));

  // An element moved twice down from the keyboard on the same button.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(dt::kMoveDown), 80)) << user().describeShowing();
  user().press("space");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(dt::kUnpublished), 5s))
      << user().describeShowing();
  user().press("space");
  user().settle(200ms);

  // A title in English, the Text section's first language, reached by Tab at the list's foot.
  auto title = tabTo(ATSPI_ROLE_TEXT, text(dt::kTitleField), 160);
  ASSERT_TRUE(title) << user().describeShowing();
  user().type("Acme Desk");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Acme Desk", 5s))
      << "the title in the preview; showing:\n"
      << user().describeShowing();
  seePage(picture("title"), ATSPI_ROLE_TEXT, text(dt::kTitleField));

  const auto design = saveDraft();
  ASSERT_TRUE(design.is_object()) << "a draft was sent";
  EXPECT_EQ(design.at("text").at("en").at("title"), "Acme Desk") << design.dump();
  EXPECT_EQ(design.at("elements").at(2).at("key"), "language")
      << "the first element two places down: " << design.at("elements").dump();
  EXPECT_EQ(design.at("theme").value("logo", ""), kLogo) << design.dump();
  EXPECT_EQ(design.at("theme").value("primary", ""), "#1565C0") << design.dump();
  const auto* uploaded = last("PUT", "/company/auth-design/images/logo");
  ASSERT_TRUE(uploaded);
  EXPECT_NE(uploaded->body.find("filename=\"logo.png\""), std::string::npos);

  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish)));
  confirm();
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(dt::kPublished), 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(dt::kUnpublished), 5s));
  const auto* published = last("POST", "/company/auth-design/publish");
  ASSERT_TRUE(published);
  EXPECT_EQ(json::parse(published->body).at("design").at("text").at("en").at("title"), "Acme Desk");

  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kHistory)));
  seePage(picture("history"), ATSPI_ROLE_LABEL, text(dt::kVersionsTitle));
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, text(dt::kResetRow))) << user().describeShowing();
  Element load;
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == text(dt::kLoad))
      load = element;  // the last row's: version 1
  ASSERT_TRUE(load) << user().describeShowing();
  user().click(load);
  confirm();
  for (int i = 0; i < 50 && !last("POST", "/company/auth-design/history/40/restore"); ++i)
    user().settle(100ms);
  EXPECT_TRUE(last("POST", "/company/auth-design/history/40/restore"));

  // Narrow, the actions stand in the bar at the foot.
  ASSERT_TRUE(run_->resizeWindow(700, 900));
  user().settle(300ms);
  seePage(picture("700"), ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish));
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kHistory)))
      << "History by its tooltip's words; showing:\n"
      << user().describeShowing();

  // Signed out, this app's sign-in page is the published design.
  user().press("alt+Left");
  user().settle(300ms);
  user().press("alt+Left");
  auto logout =
      tabTo(ATSPI_ROLE_PUSH_BUTTON, text(common::settings_hub::settings_texts::kLogout), 80);
  ASSERT_TRUE(logout) << user().describeShowing();
  user().click(logout);
  const auto login = text(account::sign_in_texts::kLoginButton);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, login, 20s)) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Acme Desk", 10s))
      << "the published title; showing:\n"
      << user().describeShowing();
  bool logoAsked = false;
  for (const auto& request : service_->requests())
    logoAsked = logoAsked || request.path == "/public/auth-design-images/" + kLogo;
  EXPECT_TRUE(logoAsked);
  seePage(picture("signed_out"), ATSPI_ROLE_PUSH_BUTTON, login);
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SignInDesignerWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return info.param.tag;
                         });

}  // namespace
}  // namespace e2e
