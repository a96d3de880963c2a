// The account area as a member meets it from the settings hub: My Profile saves a new name,
// Linked accounts lists what is connected, Delete Account and Leave company stop at Cancel and
// Close with nothing sent, leaving the company is said in the message bar, and the first sign-in
// shows its tips dialog, which Next and Done end.

#include "e2e/hub_walk.h"

namespace e2e {
namespace {

// Walks the account pages with real input while a fake service answers and records each request.
// SetUp fixes the answers, reachHub signs in and stops at the settings hub, and open moves one
// step further by clicking a button and checking the page it leads to. What a walk did is judged
// from two sides: the elements showing on screen, and the recorded requests, which sent counts. A
// route has to be set before the step that calls it, so tests that need another answer set theirs
// before signing in.
class AccountWalk : public HubWalk {
 protected:
  // A fatal failure inside the base SetUp only returns from that function, so it is checked here
  // before any route is set.
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveMemberProfile();
    // The answer is fixed and says Ann Tan whatever was sent, so the page alone can't prove the
    // save; the test reads the request body as well.
    service_->route("PUT", "/profile",
                    FakeService::Response::json(200, json{{"name", "Ann Tan"},
                                                          {"email", "ann@acme.test"},
                                                          {"is_active", true},
                                                          {"timezone", "UTC"}}
                                                         .dump()));
    // The braces decide the JSON: the extra pair around the single identity makes it a list
    // holding one object. With one pair fewer, identities would become an object.
    service_->route("GET", "/users/me/identities",
                    FakeService::Response::json(
                        200, json{{"has_password", true},
                                  {"available_providers", {"google"}},
                                  {"identities",
                                   {{{"id", 3}, {"provider", "google"}, {"email", "ann@g.test"}}}}}
                                 .dump()));
    service_->route("GET", "/company/premium-offer", FakeService::Response::json(200, "{}"));
  }

  // Active Devices is a row of the hub, so waiting for it makes sure the hub is showing before a
  // test clicks on.
  bool reachHub() {
    if (!signInToHub()) return false;
    return static_cast<bool>(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices"));
  }

  // Clicks the button whose name holds `name` and sees the page or dialog `landmark` show.
  bool open(const std::string& name, AtspiRole role, const std::string& landmark,
            const std::string& picture) {
    auto button = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, name, 3s);
    // An EXPECT, since the ASSERT macros return without a value and can't stand in a function that
    // returns bool.
    EXPECT_TRUE(button) << "no " << name << "; showing:\n" << user().describeShowing();
    if (!button) return false;
    user().click(button);
    seePage(picture, role, landmark);
    // HasFailure covers the whole test so far, not just this step: an EXPECT that failed earlier
    // also makes open return false, and the caller's ASSERT_TRUE then ends the walk.
    return !HasFailure();
  }

  int sent(const std::string& method, const std::string& path) {
    int count = 0;
    // Method and path must both match exactly, so a GET of the same path is not counted.
    for (const auto& request : service_->requests())
      if (request.method == method && request.path == path) ++count;
    return count;
  }
};

TEST_F(AccountWalk, ProfileSaveLinkedAccountsAndDeleteCancel) {
  if (!reachHub()) return;
  ASSERT_TRUE(open("Profiles", ATSPI_ROLE_PUSH_BUTTON, "Back", "account_profiles.png"));

  ASSERT_TRUE(open("My Profile", ATSPI_ROLE_PUSH_BUTTON, "Save", "account_my_profile.png"));
  Element name;
  // The field is found by the text it holds, which also proves that the stored name was loaded
  // into it.
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_TEXT && element.text() == "Ann Lee") name = element;
  ASSERT_TRUE(name) << "the name field does not hold the name; showing:\n"
                    << user().describeShowing();
  user().click(name);
  // Selects the old name so that typing replaces it; otherwise the new letters would be added to
  // Ann Lee.
  user().press("ctrl+a");
  user().type("Ann Tan");
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Save"));
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Profile updated", 5s))
      << user().describeShowing();
  // Read only after the message has shown, when the request has been answered. With several saves
  // the last one counts, and a body without a name leaves this empty, so the comparison fails.
  std::string sentName;
  for (const auto& request : service_->requests())
    if (request.method == "PUT" && request.path == "/profile")
      sentName = json::parse(request.body).value("name", "");
  EXPECT_EQ(sentName, "Ann Tan");
  user().press("Escape");
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Linked accounts", 3s))
      << "Escape does not go back to Profiles; showing:\n"
      << user().describeShowing();

  ASSERT_TRUE(
      open("Linked accounts", ATSPI_ROLE_PUSH_BUTTON, "Back", "account_linked_accounts.png"));
  // The address may be exposed as a label or as part of a button. The label gets up to 5 seconds,
  // and the button is tried for 1 more only if that fails.
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "ann@g.test", 5s) ||
              user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "ann@g.test", 1s))
      << user().describeShowing();
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Back"));
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Delete Account", 3s))
      << user().describeShowing();

  ASSERT_TRUE(open("Delete Account", ATSPI_ROLE_PUSH_BUTTON, "Cancel", "account_delete.png"));
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Cancel"));
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Cancel", 3s)) << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Profiles")) << user().describeShowing();
  // Counted once the dialog has gone, so a request sent by Cancel itself would be seen.
  EXPECT_EQ(sent("DELETE", "/account"), 0);
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices", 3s))
      << user().describeShowing();
}

TEST_F(AccountWalk, LeaveCompanyStopsAtClose) {
  if (!reachHub()) return;
  ASSERT_TRUE(open("Companies", ATSPI_ROLE_PUSH_BUTTON, "Back", "account_companies.png"));
  ASSERT_TRUE(open("Leave company", ATSPI_ROLE_PUSH_BUTTON, "Close", "account_leave_company.png"));
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Close"));
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Close", 3s)) << user().describeShowing();
  EXPECT_EQ(sent("POST", "/company/me/leave"), 0);
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Companies")) << user().describeShowing();
}

// Leaving for real: the password typed where the dialog put the focus, the dialog's Leave
// company sends it, and the message bar says the company workspace is left.
TEST_F(AccountWalk, LeavingTheCompanyIsSaidInTheMessageBar) {
  // Set before the sign-in and only in this test.
  service_->route("POST", "/company/me/leave",
                  FakeService::Response::json(
                      200, R"({"tenant":{"id":9,"name":"Ann Personal","tenant_type":"PERSONAL"},)"
                           R"("access_token":"tok-2"})"));
  if (!reachHub()) return;
  ASSERT_TRUE(open("Companies", ATSPI_ROLE_PUSH_BUTTON, "Back", "account_companies.png"));
  ASSERT_TRUE(open("Leave company", ATSPI_ROLE_PUSH_BUTTON, "Close", "account_leave_company.png"));
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PASSWORD_TEXT, "", 3s))
      << "the password field does not have the focus; focus on " << user().focused().describe();
  // Typed without clicking first, so the text reaches the password only because the field already
  // has the focus.
  user().type("s3cret pw");
  // The dialog's button stands after the tile of the same name.
  Element leave;
  // The loop has no break on purpose: each match overwrites the one before, which leaves the last,
  // the dialog's button. Stopping at the first would click the tile.
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == "Leave company")
      leave = element;
  ASSERT_TRUE(leave) << user().describeShowing();
  user().click(leave);
  EXPECT_TRUE(
      user().waitForContaining(ATSPI_ROLE_LABEL, "You have left the company workspace.", 10s))
      << "the message bar says nothing; showing:\n"
      << user().describeShowing();
  // Exactly one: a click that sent the request twice would give 2 and fail.
  EXPECT_EQ(sent("POST", "/company/me/leave"), 1);
  user().settle(300ms);
  EXPECT_TRUE(user().screenshot(screenshotPath("account_left_company.png")));
}

TEST_F(AccountWalk, FirstSignInShowsTheTipsDialogToItsEnd) {
  // Starts from the usual sign-in answer and changes two fields, so the rest of the sign-in runs
  // as in the other walks.
  auto answer = json::parse(signedIn().body);
  answer["show_first_login_tips"] = true;
  answer["support_email"] = "help@acme.test";
  service_->route("POST", "/login", FakeService::Response::json(200, answer.dump()));
  // Signs in step by step instead of through reachHub, because the tips dialog is expected right
  // after the sign-in, before any way to the hub.
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  seePage("first_login_tips.png", ATSPI_ROLE_LABEL, "Tips of the Day");
  // The dialog's own buttons: the page behind it may have a Next of its own (a chart's tour).
  const auto inDialog = [&](const std::string& name) {
    // Turns true at the dialog's title, so a button of the same name listed earlier, on the page
    // behind, is passed over. Without the title, or without such a button after it, the result is
    // an empty Element, which the callers' ASSERT_TRUE refuses.
    bool past = false;
    for (auto& element : user().showing()) {
      if (element.role() == ATSPI_ROLE_LABEL && element.name() == "Tips of the Day") past = true;
      if (past && element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == name)
        return element;
    }
    return Element();
  };
  // Two presses of Next lead from the first tip to the third, where Done is expected. The button
  // is looked up again each round, after the dialog has settled.
  for (int i = 0; i < 2; ++i) {
    auto next = inDialog("Next");
    ASSERT_TRUE(next) << user().describeShowing();
    user().click(next);
    user().settle(200ms);
  }
  auto done = inDialog("Done");
  ASSERT_TRUE(done) << user().describeShowing();
  user().click(done);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Tips of the Day", 3s)) << user().describeShowing();
  // The home's greeting button shows that the page behind is there once the dialog has ended.
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee")) << user().describeShowing();
}

}  // namespace
}  // namespace e2e
