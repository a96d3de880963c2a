// The company's own administration as its people meet it, in each of the four languages: the
// owner opens Settings, Companies, Sign-up approval (its tile counting the waiting sign-ups),
// approves one and rejects the other after the question; an administrator opens Edit company
// information, chooses the country by keyboard and saves.

#include <string>
#include <vector>

#include "company/setup/company_information_texts.h"
#include "company/setup/signup_approval_texts.h"
#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

namespace st = company::signup_texts;
namespace pt = company::profile_texts;

// Body shared by the GET and both POST answers, so a test sets only who is still waiting.
json registration(json pending) {
  return {{"requires_approval", true}, {"platform", false}, {"pending", std::move(pending)}};
}

json ann() { return {{"user_id", 21}, {"email", "ann@acme.test"}, {"name", "Ann Lee"}}; }
// Bob has no "name" key, so the list also gets a sign-up known by e-mail alone.
json bob() { return {{"user_id", 22}, {"email", "bob@acme.test"}}; }

class CompanySetupWalk : public company_hub_walk::CompanyHubWalk {
 protected:
  std::string picture(const std::string& what) const {
    // The language tag keeps one language's picture from overwriting another's.
    return "company_setup_" + what + "_" + GetParam().tag + ".png";
  }
  // Signs in, opens Settings, Companies and the tile titled `title`.
  bool openTile(const std::string& title) {
    // The base class's name is needed: this one-argument openTile hides the two-argument one it
    // calls.
    return CompanyHubWalk::openTile(title, picture("hub_" + role_));
  }
};

TEST_P(CompanySetupWalk, TheOwnerApprovesAndRejectsWaitingSignUps) {
  signInAs("OWNER", false);
  service_->route("GET", "/company/setup-status",
                  FakeService::Response::json(200, R"({"done": 1, "waiting": {"signups": 2}})"));
  // The waiting list shrinks through the POST answers: Ann and Bob here, Bob after the approval,
  // an empty array after the rejection. This GET still lists both, so it cannot be what takes Ann
  // off the page.
  service_->route("GET", "/company/registration",
                  FakeService::Response::json(200, registration({ann(), bob()}).dump()));
  service_->route("POST", "/company/registration/21/approve",
                  FakeService::Response::json(200, registration({bob()}).dump()));
  service_->route("POST", "/company/registration/22/reject",
                  FakeService::Response::json(200, registration(json::array()).dump()));
  if (!openTile(text(st::kTitle))) return;
  auto approve = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(st::kApprove), 10s);
  ASSERT_TRUE(approve) << user().describeShowing();
  seePage(picture("signups"), ATSPI_ROLE_LABEL, "ann@acme.test");
  user().click(approve);
  // Ann's row has to be gone before Reject is looked up: while both rows show, the button found
  // could be hers.
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "ann@acme.test", 10s)) << user().describeShowing();
  // The path carries id 21, which proves that the Approve clicked was Ann's.
  EXPECT_EQ(requests("POST", "/company/registration/21/approve"), 1u);
  auto reject = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(st::kReject), 10s);
  ASSERT_TRUE(reject) << user().describeShowing();
  user().click(reject);
  // The e-mail joined to the question's ending tells the dialog from Bob's row, which shows his
  // address too.
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL,
                                       "bob@acme.test" + text(st::kRejectQuestionAfter), 10s))
      << user().describeShowing();
  seePage(picture("reject_question"), ATSPI_ROLE_LABEL,
          text(st::kRejectQuestionBefore) + "bob@acme.test" + text(st::kRejectQuestionAfter));
  // The dialog's filled button is the last "Reject" on screen.
  Element confirm;
  // There is no break, so a later match replaces an earlier one and the last stays. Without a
  // match confirm stays empty and the assertion below stops the test.
  for (const auto& e : user().showing())
    if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == text(st::kReject)) confirm = e;
  ASSERT_TRUE(confirm) << user().describeShowing();
  user().click(confirm);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(st::kNonePending), 10s))
      << user().describeShowing();
  // Exactly one request for two clicks on Reject: the first only asks the question, the second
  // sends.
  EXPECT_EQ(requests("POST", "/company/registration/22/reject"), 1u);
  seePage(picture("none_waiting"), ATSPI_ROLE_LABEL, text(st::kNonePending));
}

TEST_P(CompanySetupWalk, AnAdministratorChoosesTheCountryByKeyboardAndSaves) {
  signInAs("ADMIN", false);
  // The profile starts at GB, so MY in the saved body can only come from the choice made here.
  service_->route("GET", "/company/profile",
                  FakeService::Response::json(200, companyProfile("GB").dump()));
  service_->route("PUT", "/company/profile",
                  FakeService::Response::json(200, R"({"corp_id": 77, "country_code": "MY"})"));
  if (!openTile(text(pt::kTitle))) return;
  auto country = user().waitFor(ATSPI_ROLE_TEXT, text(pt::kCountry), 10s);
  ASSERT_TRUE(country) << user().describeShowing();
  seePage(picture("profile"), ATSPI_ROLE_TEXT, country.name());
  user().click(country);
  // Selects the present text so that typing replaces it instead of adding to it.
  user().press("ctrl+a");
  user().type("Malaysia");
  // Gives the suggestions time to follow the typed text before Down and Return pick one.
  user().settle(500ms);
  user().press("Down");
  user().press("Return");
  user().settle(500ms);
  auto save = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(pt::kSave), 5s);
  ASSERT_TRUE(save) << user().describeShowing();
  user().click(save);
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(pt::kUpdated), 10s))
      << user().describeShowing();
  json body;
  // Read after the success message, when the PUT has been recorded; with several, the last counts.
  for (const auto& r : service_->requests())
    if (r.method == "PUT" && r.path == "/company/profile") body = json::parse(r.body);
  // The field takes the country's name but the request must carry its code: "Malaysia" becomes
  // "MY".
  EXPECT_EQ(body.value("country_code", ""), "MY");
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, CompanySetupWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           // The tag becomes the test name's suffix, so tags must be unique and
                           // hold only characters GoogleTest accepts there.
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
