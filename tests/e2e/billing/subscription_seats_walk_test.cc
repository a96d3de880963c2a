// Subscription and seats as the company's owner meets it, in each of the four languages:
// Settings, Companies, Subscription and seats; a seat switched on by keyboard with its group
// chosen by mouse; the next members page and back by keyboard; the entitlement history tab by
// mouse; Escape back to the hub. Then as an administrator, who has neither owner action nor the
// billing policy, pages by keyboard and leaves by the mouse on Back, in the four languages too.

#include <string>

#include "common/ui/controls/shared_control_texts.h"
#include "e2e/billing/subscription_seats_walk.h"

namespace e2e {
namespace {

using namespace seats_walk;

class SubscriptionSeatsWalk : public SeatsLanguageWalk {};

TEST_P(SubscriptionSeatsWalk, TheOwnerSwitchesASeatOnPagesAndReadsTheHistory) {
  serveSeats("OWNER");
  if (!openSeats()) return;
  seePage(seatsPicture("members"), ATSPI_ROLE_LABEL, text(st::kSeatExplain));
  assignAnnBySilver();
  if (HasFatalFailure()) return;

  // The next members page, below the fold, and back, by keyboard.
  ASSERT_TRUE(tabToFoot(ATSPI_ROLE_PUSH_BUTTON, text(st::kNextPage), 40))
      << "Tab never reaches the next page; focus on " << user().focusedAnywhere().describe();
  user().press("space");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "member12@acme.io", 10s))
      << user().describeShowing();
  EXPECT_EQ(last("GET", "/company/subscription")->query.at("member_page"), "2");
  seePage(seatsPicture("page_two"), ATSPI_ROLE_LABEL, "Member 12");
  ASSERT_TRUE(tabToFoot(ATSPI_ROLE_PUSH_BUTTON, text(st::kPreviousPage), 10, "shift+Tab"))
      << "Tab never reaches the previous page; focus on " << user().focusedAnywhere().describe();
  user().press("space");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "ann@acme.io", 10s))
      << user().describeShowing();

  // The history tab shows the new seat, with the member found on the page.
  ASSERT_TRUE(clickControl(text(st::kHistoryTab))) << user().describeShowing();
  const ::texts::TextParam target[] = {{"target", "ann@acme.io"}};
  const auto assigned = ::texts::fillPlaceholders(text(st::kEventAssigned), target);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, assigned, 10s)) << user().describeShowing();
  seePage(seatsPicture("history"), ATSPI_ROLE_LABEL, assigned);
  ASSERT_TRUE(clickControl(text(st::kMembersTab))) << user().describeShowing();

  user().press("Escape");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle), 10s))
      << "Escape does not lead back to the hub; showing:\n"
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SubscriptionSeatsWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

class SubscriptionSeatsAdministrator : public SeatsLanguageWalk {};

TEST_P(SubscriptionSeatsAdministrator, AssignsASeatWithoutTheOwnersActions) {
  serveSeats("ADMIN");
  if (!openSeats()) return;
  assignAnnBySilver();
  if (HasFatalFailure()) return;
  seePage(seatsPicture("administrator"), ATSPI_ROLE_LABEL, text(st::kSeatExplain));
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, text(st::kGrantComplimentary)));
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, text(st::kAdjustEndDate)));
  EXPECT_EQ(requests("GET", "/company/billing-policy"), 0u);
  ASSERT_TRUE(tabToFoot(ATSPI_ROLE_PUSH_BUTTON, text(st::kNextPage), 40))
      << "Tab never reaches the next page; focus on " << user().focusedAnywhere().describe();
  user().press("space");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "member12@acme.io", 10s))
      << user().describeShowing();
  auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(common::ui::control_texts::kBack), 5s);
  ASSERT_TRUE(back) << user().describeShowing();
  user().click(back);
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle), 10s))
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SubscriptionSeatsAdministrator,
                         testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
