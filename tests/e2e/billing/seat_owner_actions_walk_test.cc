// The owner's two seat actions in each of the four languages: complimentary Premium for a member,
// with a group chosen by mouse and the reason typed and granted by keyboard; then a member's seat
// end date moved five days later, with the password, by keyboard.

#include <string>

#include "e2e/billing/subscription_seats_walk.h"

namespace e2e {
namespace {

using namespace seats_walk;

class SeatOwnerActionsWalk : public SeatsLanguageWalk {};

TEST_P(SeatOwnerActionsWalk, TheOwnerGrantsComplimentaryPremiumAndMovesAnEndDate) {
  serveSeats("OWNER");
  if (!openSeats()) return;
  // Complimentary Premium for Cy: a group, then the reason typed and the grant by keyboard.
  ASSERT_TRUE(clickControl(text(st::kGrantComplimentary))) << user().describeShowing();
  auto gold = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Gold", 10s);
  ASSERT_TRUE(gold) << user().describeShowing();
  user().click(gold);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "cy@acme.io", 10s)) << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(st::kWaiverReason), 10))
      << "Tab never reaches the reason; focus on " << user().focused().describe();
  user().type("Founding member");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(st::kGrantComplimentary), 6))
      << "Tab never reaches the grant; focus on " << user().focused().describe();
  seePage(seatsPicture("complimentary"), ATSPI_ROLE_LABEL, "cy@acme.io");
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(st::kComplimentaryGranted), 10s))
      << user().describeShowing();
  EXPECT_EQ(lastBody("/company/premium-waivers").dump(),
            json::parse(R"({"user_id":9,"billing_interval":"MONTHLY","reason":"Founding member",)"
                        R"("group_id":1})")
                .dump());

  // Ben's end date five days later, with the password.
  // Ben's card stands below the fold once the page has grown: reached by Tab.
  ASSERT_TRUE(tabToFoot(ATSPI_ROLE_PUSH_BUTTON, text(st::kAdjustEndDate), 40))
      << "Tab never reaches Adjust end date; focus on " << user().focusedAnywhere().describe();
  user().press("space");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(st::kEndDateExplain), 10s))
      << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(st::kDaysPlusMinus), 10))
      << "Tab never reaches the days; focus on " << user().focused().describe();
  user().type("+5");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(st::kReason), 4))
      << "Tab never reaches the reason; focus on " << user().focused().describe();
  user().type("Moved later");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PASSWORD_TEXT, text(st::kPassword), 4))
      << "Tab never reaches the password; focus on " << user().focused().describe();
  user().type("pw 1");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(st::kSave), 4))
      << "Tab never reaches Save; focus on " << user().focused().describe();
  seePage(seatsPicture("end_date"), ATSPI_ROLE_LABEL, text(st::kEndDateExplain));
  user().press("Return");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(st::kEndDateUpdated), 10s))
      << user().describeShowing();
  EXPECT_EQ(lastBody("/company/members/8/seat-adjustment").dump(),
            json::parse(R"({"days":5,"reason":"Moved later","password":"pw 1"})").dump());

  user().press("Escape");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle), 10s))
      << "Escape does not lead back to the hub; showing:\n"
      << user().describeShowing();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SeatOwnerActionsWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
