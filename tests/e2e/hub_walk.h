#pragma once
// A walk that starts where a member opens Settings after signing in with the keyboard.

#include "e2e/walk.h"

namespace e2e {

class HubWalk : public Walk {
 protected:
  // The member's record as My Profile reads it.
  void serveMemberProfile() {
    service_->route("GET", "/profile",
                    FakeService::Response::json(200, json{{"name", "Ann Lee"},
                                                          {"email", "ann@acme.test"},
                                                          {"is_active", true},
                                                          {"timezone", "UTC"}}
                                                         .dump()));
  }

  // Starts, signs in and opens the settings hub; false (with the failure said) when it cannot.
  bool signInToHub() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings");
    EXPECT_TRUE(settings) << user().describeShowing();
    if (!settings) return false;
    user().click(settings);
    return true;
  }
};

}  // namespace e2e
