// Each account dialog that asks for a password opens with the keyboard in that field, so what
// the member types at once goes there and never to a button: Change Password, Delete Account and
// Configure Authenticator, reached from the settings hub with real input.

#include "e2e/hub_walk.h"

namespace e2e {
namespace {

class DialogFocusWalk : public HubWalk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveMemberProfile();
    service_->route("GET", "/users/me/identities",
                    FakeService::Response::json(200, json{{"has_password", true},
                                                          {"available_providers", json::array()},
                                                          {"identities", json::array()}}
                                                         .dump()));
    service_->route("GET", "/company/premium-offer", FakeService::Response::json(200, "{}"));
  }
};

TEST_F(DialogFocusWalk, PasswordDialogsOpenInTheirPasswordField) {
  if (!signInToHub()) return;
  struct Case {
    const char* page;    // the hub's row
    const char* button;  // what opens the dialog
    const char* field;   // the field that has the keyboard, by its accessible name
  };
  const Case cases[] = {
      {"Profiles", "Change Password", "Current Password"},
      {"Profiles", "Delete Account", "Password"},
      {"Authenticator App", "Configure Authenticator", "Password"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    auto row = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, c.page, 5s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    auto opener = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, c.button, 5s);
    ASSERT_TRUE(opener) << user().describeShowing();
    user().click(opener);
    auto field = user().waitForFocus(ATSPI_ROLE_PASSWORD_TEXT, "", 5s);
    ASSERT_TRUE(field) << "the dialog does not open in a password field; focused: "
                       << (user().focused() ? user().focused().name() : std::string("nothing"))
                       << "\nshowing:\n"
                       << user().describeShowing();
    EXPECT_NE(field.name().find(c.field), std::string::npos) << field.name();
    // Typed at once, the text lands in the field.
    user().type("abc");
    EXPECT_EQ(field.text().size(), 3u) << "what was typed went elsewhere";
    user().press("Escape");
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PASSWORD_TEXT, field.name(), 3s))
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices", 5s))
        << "Escape does not lead back to the hub; showing:\n"
        << user().describeShowing();
  }
}

}  // namespace
}  // namespace e2e
