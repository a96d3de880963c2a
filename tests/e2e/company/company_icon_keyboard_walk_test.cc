// The owner's app icon by keyboard alone: the wizard's step and its choice, Upload and the file
// dialog reached by Tab and keys, the picture uploaded and shown.

#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

using namespace company_hub_walk;

// Drives one upload of the app icon per app language. The service's answers and a real PNG in the
// home directory are prepared first, then openCompanyAppChoice leads to the icon's page. From
// there the test sends keys only: Upload opens the file dialog, the typed path picks the picture,
// and the saved message, the Replace button and the single PUT prove the result.
class CompanyIconKeyboardWalk : public CompanyHubWalk {};

TEST_P(CompanyIconKeyboardWalk, TheOwnerUploadsTheAppIconByKeyboard) {
  signInAs("OWNER");
  status({{"done", 1}, {"steps", {{{"key", "app"}, {"status", "todo"}}}}});
  service_->route("GET", "/company/app-icon/info",
                  FakeService::Response::json(200, R"({"has_icon":false,"app_id":null})"));
  service_->route("PUT", "/company/app-icon",
                  FakeService::Response::json(200, R"({"has_icon":true,"app_id":"app.acme"})"));
  GdkPixbuf* square = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 512, 512);
  gdk_pixbuf_fill(square, 0x2a6fdbff);
  const auto path = home_ / "acme_icon.png";
  ASSERT_TRUE(gdk_pixbuf_save(square, path.c_str(), "png", nullptr, nullptr));
  g_object_unref(square);
  openCompanyAppChoice(text(wt::kAppIcon));
  // A fatal assertion inside the helper returns only from the helper, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;

  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(it::kUpload), 10s))
      << user().describeShowing();
  auto upload = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(it::kUpload), 20);
  ASSERT_TRUE(upload) << "Tab never reaches Upload; focus on " << user().focused().describe();
  // The pointer rests on a label, away from Upload, while the button's focus ring is measured.
  user().pointAt(user().find(ATSPI_ROLE_LABEL, text(it::kNoIcon)));
  const auto contrast = focusRingContrast(upload);
  ASSERT_TRUE(contrast);
  EXPECT_GT(*contrast, 0.002) << "no focus shows on " << text(it::kUpload);
  seePage(picture("app_icon_keyboard"), ATSPI_ROLE_PUSH_BUTTON, text(it::kUpload));
  user().press("space");
  // The dialog must be open before any key is sent, or the path would be typed into the page.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Cancel", 10s)) << user().describeShowing();
  // The path typed into the dialog's location and opened by Return.
  user().press("ctrl+l");
  user().type(path.string());
  user().settle(300ms);
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(it::kSaved), 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(it::kReplace), 5s));
  EXPECT_EQ(requests("PUT", "/company/app-icon"), 1u);
  seePage(picture("app_icon_keyboard_saved"), ATSPI_ROLE_PUSH_BUTTON, text(it::kReplace));
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, companyAppStep(), 10s))
      << "Escape does not lead back to the wizard; showing:\n"
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, CompanyIconKeyboardWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           // The tag becomes part of the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
