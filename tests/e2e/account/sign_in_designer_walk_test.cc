// The sign-in designer as a company administrator walks it, once in each language: from the
// company hub at 1,280 px, a brand colour through the colour dialog, a logo through the file
// dialog, an element moved down from the keyboard, a title seen in the preview, Save draft,
// Publish after its question, the published versions and a Load, the bar at the foot at 700 px;
// then signed out, the sign-in page in the published design with its title. And a Malay subtitle
// with the preview's page, device and brightness.

#include <fstream>

#include "account/area/account_area_texts.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/ui/colours/colour_picker_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "company/designer/designer_texts.h"
#include "e2e/account/designer_walk.h"

namespace e2e {
namespace {

namespace dt = company::designer_texts;

const std::string kLogo(32, 'c');

// A small opaque PNG (a 2 x 2 teal square).
std::string logoPng() {
  static const unsigned char bytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
      0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x0F, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60,
      0x98, 0xD6, 0x01, 0x42, 0x10, 0x0A, 0x00, 0x1D, 0x36, 0x04, 0x79, 0xE7, 0x19, 0x20, 0x20,
      0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class SignInDesignerWalk : public DesignerWalk {
 protected:
  std::string picture(const std::string& step) const {
    return "sign_in_designer_" + step + "_" + GetParam().tag + ".png";
  }
  void serveTheDesigner() {
    serveTheAdministrator();
    const auto envelope = kNoDesign;
    // A saved draft comes back as the draft, as the server answers.
    service_->route("PUT", "/company/auth-design/draft", [](const FakeService::Request& request) {
      auto sent = json::parse(request.body, nullptr, false);
      json answer = {{"draft", sent.value("design", json())}, {"has_unpublished_changes", true}};
      return FakeService::Response::json(200, answer.dump());
    });
    service_->route("POST", "/company/auth-design/publish",
                    [](const FakeService::Request& request) {
                      auto sent = json::parse(request.body, nullptr, false);
                      json answer = {{"draft", sent.value("design", json())},
                                     {"has_unpublished_changes", false},
                                     {"published", sent.value("design", json())}};
                      return FakeService::Response::json(200, answer.dump());
                    });
    service_->route("GET", "/company/auth-design/history",
                    FakeService::Response::json(
                        200, R"({"versions":[{"id":41,"version":2,"live":true,)"
                             R"("published_at":"2026-03-01T10:00:00Z","published_by":"Ann"},)"
                             R"({"id":40,"version":1,"action":"RESET"}],"limit":20})"));
    service_->route("POST", "/company/auth-design/history/40/restore",
                    FakeService::Response::json(200, envelope));
    service_->route("PUT", "/company/auth-design/images/logo",
                    FakeService::Response::json(200, json{{"id", kLogo}}.dump()));
    service_->route(
        "GET", "/public/auth-design-images/" + kLogo,
        FakeService::Response{
            .status = 200, .headers = {{"Content-Type", "image/png"}}, .body = logoPng()});
    std::ofstream(home_ / "logo.png", std::ios::binary) << logoPng();
  }
  const FakeService::Request* last(const std::string& method, const std::string& path) {
    sent_ = service_->requests();
    const FakeService::Request* found = nullptr;
    for (const auto& request : sent_)
      if (request.method == method && request.path == path) found = &request;
    return found;
  }
  void confirm() {
    auto yes = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kConfirm), 5s);
    ASSERT_TRUE(yes) << user().describeShowing();
    user().click(yes);
  }
  // Tabs until the control with `role` named exactly `name` has the focus (an element's
  // pickers are named after the element, "Position Language picker").
  Element tabToNamed(AtspiRole role, const std::string& name, int tabs) {
    for (int i = 0; i < tabs; ++i) {
      auto focus = user().focused();
      if (focus && focus.role() == role && focus.name() == name) {
        user().settle(200ms);  // the list scrolls it into view
        return focus;
      }
      user().press("Tab");
      user().settle(60ms);
    }
    return {};
  }
  std::vector<FakeService::Request> sent_;
};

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

  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kSave)));
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(dt::kDraftSaved), 5s))
      << user().describeShowing();
  const auto* draft = last("PUT", "/company/auth-design/draft");
  ASSERT_TRUE(draft);
  const auto design = json::parse(draft->body).at("design");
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

// The Text section in Malay and the preview's page, device and brightness, each reached by Tab
// or the pointer; the preview is read from what a screen reader finds in it.
TEST_P(SignInDesignerWalk, AMalaySubtitleAndTheRegisterPageOnADarkDesktop) {
  serveTheDesigner();
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openTheDesigner();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish), 10s))
      << user().describeShowing();
  const bool malayMember = GetParam().language == texts::Language::Malay;
  const std::string subtitle = "Berdagang dengan bijak";

  // The Text section's language by Tab, Malay from its menu by the pointer.
  ASSERT_TRUE(tabToNamed(ATSPI_ROLE_COMBO_BOX, text(dt::kTextLanguage), 200))
      << user().describeShowing();
  user().press("space");
  auto malay = user().waitFor(ATSPI_ROLE_MENU_ITEM, "MS", 5s);
  ASSERT_TRUE(malay) << user().describeShowing();
  user().click(malay);
  user().settle(300ms);
  auto box = tabToNamed(ATSPI_ROLE_TEXT, text(dt::kSubtitleField), 10);
  ASSERT_TRUE(box) << user().describeShowing();
  user().type(subtitle);
  user().settle(300ms);
  // The preview speaks the member's language: only a Malay member sees the Malay subtitle.
  EXPECT_EQ(static_cast<bool>(user().waitFor(ATSPI_ROLE_LABEL, subtitle, malayMember ? 5s : 1s)),
            malayMember)
      << user().describeShowing();

  // The sign-in page first: its remember choice and one way back (the designer's own).
  const auto backs = [&] {
    int count = 0;
    for (const auto& element : user().showing())
      count += element.role() == ATSPI_ROLE_PUSH_BUTTON &&
               element.name() == text(common::ui::control_texts::kBack);
    return count;
  };
  const auto remember = text(account::sign_in_texts::kRememberMe);
  EXPECT_TRUE(user().find(ATSPI_ROLE_CHECK_BOX, remember)) << user().describeShowing();
  EXPECT_EQ(backs(), 1);

  // Register from the page picker by the pointer.
  auto page = user().find(ATSPI_ROLE_COMBO_BOX, text(dt::kPreviewPage));
  ASSERT_TRUE(page) << user().describeShowing();
  user().click(page);
  auto reg = user().waitFor(ATSPI_ROLE_MENU_ITEM, text(dt::kPageRegister), 5s);
  ASSERT_TRUE(reg) << user().describeShowing();
  user().click(reg);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_CHECK_BOX, remember, 5s)) << "no remember choice";
  EXPECT_EQ(backs(), 2) << "the page's top bar leads back; showing:\n" << user().describeShowing();
  auto submit = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kPageRegister), 5s);
  ASSERT_TRUE(submit) << "the register page's submit button; showing:\n"
                      << user().describeShowing();
  const auto phoneWidth = submit.box() ? submit.box()->width : 0;

  // Desktop by Tab and the keyboard, then the dark preview by Tab and Space.
  ASSERT_TRUE(tabToNamed(ATSPI_ROLE_COMBO_BOX, text(dt::kPreviewDevice), 10))
      << user().describeShowing();
  user().press("space");
  auto desktop = user().waitFor(ATSPI_ROLE_MENU_ITEM, text(dt::kDeviceDesktop), 5s);
  ASSERT_TRUE(desktop) << user().describeShowing();
  user().click(desktop);
  user().settle(300ms);
  submit = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kPageRegister), 5s);
  ASSERT_TRUE(submit && submit.box()) << user().describeShowing();
  EXPECT_GT(submit.box()->width, phoneWidth) << "the wider page's form is wider";
  auto brightness = tabToNamed(ATSPI_ROLE_TOGGLE_BUTTON, text(dt::kPreviewBrightness), 10);
  ASSERT_TRUE(brightness) << user().describeShowing();
  EXPECT_FALSE(brightness.has(ATSPI_STATE_CHECKED)) << "light at first";
  user().press("space");
  user().settle(300ms);
  EXPECT_TRUE(user().focused().has(ATSPI_STATE_CHECKED)) << "dark";
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kPageRegister), 5s))
      << "the page made again in the dark; showing:\n"
      << user().describeShowing();
  seePage(picture("preview"), ATSPI_ROLE_TOGGLE_BUTTON, text(dt::kPreviewBrightness));

  // The Malay subtitle is in the draft; the preview's choices are not.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kSave)));
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(dt::kDraftSaved), 5s))
      << user().describeShowing();
  const auto* draft = last("PUT", "/company/auth-design/draft");
  ASSERT_TRUE(draft);
  const auto design = json::parse(draft->body).at("design");
  EXPECT_EQ(design.at("text").at("ms").at("subtitle"), subtitle) << design.dump();
  EXPECT_FALSE(design.at("text").contains("en")) << design.dump();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SignInDesignerWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return info.param.tag;
                         });

}  // namespace
}  // namespace e2e
