// The owner by keyboard alone: Tab reaches Settings, Companies and every entry of the hub, an
// entry is left by Escape and by Back, each time with the focus back on what opened it.

#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

using namespace company_hub_walk;

class CompanyHubKeyboardWalk : public CompanyHubWalk {};

TEST_P(CompanyHubKeyboardWalk, TheOwnerReachesTheHubByKeyboardAndLeavesAnEntryByEscapeAndBack) {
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
    const auto contrast = focusRingContrast(focus);
    ASSERT_TRUE(contrast) << focus.name();
    EXPECT_GT(*contrast, 0.002) << "no focus shows on " << focus.name();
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
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, signups))
      << "back by Escape, the focus is on " << user().focusedAnywhere().describe();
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
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup)))
      << "back by Back, the focus is on " << user().focusedAnywhere().describe();
  EXPECT_GE(requests("GET", "/company/setup-status"), 2u);
}

// The user agreement of the language the app shows, by keyboard alone: the wizard's step
// reached by Tab, the own text typed, Tab on to Save, then on to the standard agreement's button.
INSTANTIATE_TEST_SUITE_P(FourLanguages, CompanyHubKeyboardWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
