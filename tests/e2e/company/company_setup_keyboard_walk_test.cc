// The owner's set-up forms by keyboard alone: the user agreement of the shown language and the
// app store texts saved without the mouse.

#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

using namespace company_hub_walk;

// Covers two of the owner's forms, each in every app language. The agreement test starts from the
// standard text, types an own one, and checks both the page and the request it sent, then that the
// way back to the standard text is reachable. The app store test hands its whole walk to the
// fixture's walkAppStoreInfo.
class CompanySetupKeyboardWalk : public CompanyHubWalk {};

TEST_P(CompanySetupKeyboardWalk, TheOwnerSavesTheAgreementOfTheShownLanguageByKeyboard) {
  signInAs("OWNER");
  status({{"done", 1}, {"steps", {{{"key", "agreement"}, {"status", "todo"}}}}});
  const json standard = {{"custom_text", nullptr},
                         {"template_text", "Acme Desk standard terms."},
                         {"max_length", 5000}};
  // The two answers differ only in custom_text: null before the save, the owner's text after it.
  // The PUT's answer is thus what tells the page that an own text is in use.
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
  // The standard text must be on screen before typing starts, so that the keys do not go to a page
  // still loading.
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
  // This check is fatal because puts[0] is read next, which an empty list would not allow.
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(json::parse(puts[0].body).value("text", ""), "Our own terms.");
  // The language travels in the query, not in the body, and must match the language this run is
  // shown in.
  EXPECT_EQ(puts[0].query["locale"], language().tag);
  // Now the own text is in use, going back to the standard one is reached by Tab too.
  auto standardButton = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(at::kUseStandard), 6);
  ASSERT_TRUE(standardButton) << "Tab never reaches " << text(at::kUseStandard) << "; focus on "
                              << user().focused().describe();
  // The pointer is moved onto the text field, so it does not lie over the button being measured.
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

// Nothing follows the call, so a fatal failure inside it needs no further check here.
TEST_P(CompanySetupKeyboardWalk, TheOwnerFillsTheAppStoreInfoByKeyboard) { walkAppStoreInfo(); }

INSTANTIATE_TEST_SUITE_P(FourLanguages, CompanySetupKeyboardWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
