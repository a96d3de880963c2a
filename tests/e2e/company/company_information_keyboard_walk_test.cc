// The owner by keyboard alone from the wizard: Tab reaches every control of the company
// information, with its focus showing, and a changed city is saved; on Sign-up approval a sign-up
// is approved and another rejected after the question.

#include "company/setup/company_information_texts.h"
#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

using namespace company_hub_walk;
namespace pt = company::profile_texts;
namespace su = company::signup_texts;

// Walks two of the wizard's steps in one test per app language, with the service faked by fixed
// answers. registration builds the body shared by the sign-up list and by the answers to approve
// and reject, so each answer brings the list that remains. tabRound gathers the names Tab passes
// through, while tabTo goes to one control before a key acts on it. The order matters: the profile
// is saved and left by Escape before the sign-ups open, and Ann is approved before the Tab round
// there.
json registration(json pending) {
  return {{"requires_approval", true}, {"platform", false}, {"pending", std::move(pending)}};
}

class CompanyInformationKeyboardWalk : public CompanyHubWalk {
 protected:
  std::size_t posts(const std::string& path) const { return requests("POST", path); }
  // Tab from the focus on until it comes round again: each control reached, by name.
  std::vector<std::string> tabRound(int presses) {
    // The round ends at the first name seen before, whatever the control's role: stops at A, B, C
    // and A again give A, B, C. Two controls of the same name would therefore end it early, so a
    // page has to show distinct names for a full round. A press that leaves nothing focused is
    // skipped but still counts towards the limit.
    std::vector<std::string> reached;
    for (int i = 0; i < presses; ++i) {
      user().press("Tab");
      user().settle(80ms);
      const auto focus = user().focused();
      if (!focus) continue;
      if (std::find(reached.begin(), reached.end(), focus.name()) != reached.end()) break;
      reached.push_back(focus.name());
    }
    return reached;
  }
};

TEST_P(CompanyInformationKeyboardWalk,
       TheOwnerKeepsTheCompanyAndItsSignUpsByKeyboardFromTheWizard) {
  signInAs("OWNER");
  status({{"done", 1},
          {"steps",
           {{{"key", "profile"}, {"status", "todo"}}, {{"key", "signup"}, {"status", "todo"}}}}});
  const json profile = companyProfile("MY");
  service_->route("GET", "/company/profile", FakeService::Response::json(200, profile.dump()));
  // The PUT is answered with the unchanged profile, so the new city can be proved only from the
  // request's body, not from the answer.
  service_->route("PUT", "/company/profile", FakeService::Response::json(200, profile.dump()));
  const json ann = {{"user_id", 21}, {"email", "ann@acme.test"}, {"name", "Ann Lee"}};
  // Bob's entry has no name, unlike Ann's, so the walk finds him by his e-mail address, in the
  // list and in the question.
  const json bob = {{"user_id", 22}, {"email", "bob@acme.test"}};
  service_->route("GET", "/company/registration",
                  FakeService::Response::json(200, registration({ann, bob}).dump()));
  service_->route("POST", "/company/registration/21/approve",
                  FakeService::Response::json(200, registration({bob}).dump()));
  // json::array() makes pending an empty list; plain braces would make it null.
  service_->route("POST", "/company/registration/22/reject",
                  FakeService::Response::json(200, registration(json::array()).dump()));
  if (!openHub()) return;
  auto setup = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup), 10s);
  ASSERT_TRUE(setup) << user().describeShowing();
  user().click(setup);

  // Company information: every field, the country and Save by Tab, then the city changed.
  // The wizard's steps bear their pages' titles.
  const auto profileStep = text(pt::kTitle);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, profileStep, 10s)) << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, profileStep, 40))
      << "Tab never reaches " << profileStep << "; focus on " << user().focused().describe();
  user().press("Return");
  const auto city = text(pt::kFieldLabels[7]);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, city, 10s)) << user().describeShowing();
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "77", 10s)) << user().describeShowing();
  auto first = tabTo(ATSPI_ROLE_TEXT, text(pt::kFieldLabels[0]), 20);
  ASSERT_TRUE(first) << "Tab never reaches the company name; focus on "
                     << user().focused().describe();
  user().pointAt(user().find(ATSPI_ROLE_LABEL, text(pt::kTitle)));
  auto reached = tabRound(30);
  // The round starts with the first Tab away from the company name, which is reached again only if
  // the round closes within the 30 presses. Adding it by hand keeps the check below independent of
  // that; a second entry of the same name does no harm.
  reached.insert(reached.begin(), first.name());
  // These are non-fatal checks, so one run reports every field that Tab misses, not just the
  // first.
  for (const auto& label : pt::kFieldLabels)
    EXPECT_NE(std::find(reached.begin(), reached.end(), text(label)), reached.end())
        << text(label) << " is never reached by Tab; reached: " << testing::PrintToString(reached);
  for (const auto* row : {&pt::kCountry, &pt::kSave})
    EXPECT_NE(std::find(reached.begin(), reached.end(), text(*row)), reached.end())
        << text(*row) << " is never reached by Tab";
  auto save = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(pt::kSave), 20);
  ASSERT_TRUE(save) << "Tab never reaches Save; focus on " << user().focused().describe();
  const auto contrast = focusRingContrast(save);
  ASSERT_TRUE(contrast);
  EXPECT_GT(*contrast, 0.002) << "no focus shows on " << text(pt::kSave);
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, city, 20))
      << "Tab never reaches the city; focus on " << user().focused().describe();
  // Selecting the old city first makes the typed text replace it instead of being added to it.
  user().press("ctrl+a");
  user().type("Penang");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(pt::kSave), 10))
      << "Tab never reaches Save; focus on " << user().focused().describe();
  seePage(picture("profile_keyboard"), ATSPI_ROLE_TEXT, city);
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(pt::kUpdated), 10s))
      << user().describeShowing();
  // The loop keeps the last matching PUT, so the body checked is that of the latest save.
  json body;
  for (const auto& r : service_->requests())
    if (r.method == "PUT" && r.path == "/company/profile") body = json::parse(r.body);
  EXPECT_EQ(body.value("city", ""), "Penang");
  // The country was not touched in the walk, yet it has to go out together with the changed city.
  EXPECT_EQ(body.value("country_code", ""), "MY");
  user().press("Escape");
  const auto signupStep = text(su::kTitle);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, signupStep, 10s))
      << "Escape does not lead back to the wizard; showing:\n"
      << user().describeShowing();

  // Sign-up approval: the first Approve is Ann's; then the switch, Refresh and Bob's buttons by
  // Tab, and Bob rejected after the question.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, signupStep, 40))
      << "Tab never reaches " << signupStep << "; focus on " << user().focused().describe();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ann@acme.test", 10s)) << user().describeShowing();
  auto approve = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(su::kApprove), 20);
  ASSERT_TRUE(approve) << "Tab never reaches Approve; focus on " << user().focused().describe();
  const auto approveRing = focusRingContrast(approve);
  ASSERT_TRUE(approveRing);
  EXPECT_GT(*approveRing, 0.002) << "no focus shows on " << text(su::kApprove);
  seePage(picture("signups_keyboard"), ATSPI_ROLE_LABEL, "ann@acme.test");
  user().press("Return");
  // Ann's row has to be gone before the next Tab round: with both sign-ups listed, Approve and
  // Reject would each appear twice, and the repeated name would end the round early.
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "ann@acme.test", 10s)) << user().describeShowing();
  EXPECT_EQ(posts("/company/registration/21/approve"), 1u);
  // What is left of the page: the switch, Refresh and Bob's two buttons.
  user().pointAt(user().find(ATSPI_ROLE_LABEL, "bob@acme.test"));
  reached = tabRound(30);
  for (const auto* row : {&su::kSwitch, &su::kRefresh, &su::kReject, &su::kApprove})
    EXPECT_NE(std::find(reached.begin(), reached.end(), text(*row)), reached.end())
        << text(*row) << " is never reached by Tab; reached: " << testing::PrintToString(reached);
  // This Return only opens the question. The button that confirms it bears the same text, so the
  // wait for the question's label separates the two presses.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(su::kReject), 20))
      << "Tab never reaches Reject; focus on " << user().focused().describe();
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL,
                                       "bob@acme.test" + text(su::kRejectQuestionAfter), 10s))
      << user().describeShowing();
  // The question holds the focus: its own Reject is reached by Tab.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(su::kReject), 6))
      << "Tab never reaches the question's Reject; focus on " << user().focused().describe();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(su::kNonePending), 10s))
      << user().describeShowing();
  // Exactly one request is expected from two presses of Return on a Reject: if the first had
  // already sent it, the count would be 2.
  EXPECT_EQ(posts("/company/registration/22/reject"), 1u);
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, signupStep, 10s))
      << "Escape does not lead back to the wizard; showing:\n"
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, CompanyInformationKeyboardWalk,
                         testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
