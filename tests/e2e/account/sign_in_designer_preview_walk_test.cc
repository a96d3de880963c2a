// The sign-in designer's Text section in Malay and its preview's page, device and brightness,
// as a company administrator walks them, once in each language.

#include "account/sign_in/sign_in_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "company/designer/designer_texts.h"
#include "e2e/account/sign_in_designer_walk.h"

namespace e2e {
namespace {

namespace dt = company::designer_texts;

class SignInDesignerPreviewWalk : public SignInDesignerWalk {};

// The Text section in Malay and the preview's page, device and brightness, each reached by Tab
// or the pointer; the preview is read from what a screen reader finds in it.
TEST_P(SignInDesignerPreviewWalk, AMalaySubtitleAndTheRegisterPageOnADarkDesktop) {
  serveTheDesigner();
  if (!startInTheDesigner()) return;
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
  const auto design = saveDraft();
  ASSERT_TRUE(design.is_object()) << "a draft was sent";
  EXPECT_EQ(design.at("text").at("ms").at("subtitle"), subtitle) << design.dump();
  EXPECT_FALSE(design.at("text").contains("en")) << design.dump();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SignInDesignerPreviewWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return info.param.tag;
                         });

}  // namespace
}  // namespace e2e
