// My Profile as a screen reader's user meets it: every value is in the accessibility tree with
// its caption, no read-only row poses as a button, and no icon is named by its icon name.

#include "e2e/hub_walk.h"

namespace e2e {
namespace {

class ProfileValuesWalk : public HubWalk {};

TEST_F(ProfileValuesWalk, MyProfileValuesAreReadFromTheTree) {
  serveMemberProfile();
  service_->route("GET", "/company/premium-offer", FakeService::Response::json(200, "{}"));
  if (!signInToHub()) return;
  auto profiles = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Profiles");
  ASSERT_TRUE(profiles) << user().describeShowing();
  user().click(profiles);
  auto myProfile = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "My Profile");
  ASSERT_TRUE(myProfile) << user().describeShowing();
  user().click(myProfile);
  seePage("my_profile_values.png", ATSPI_ROLE_PUSH_BUTTON, "Save");

  const struct {
    const char* caption;
    const char* value;
  } rows[] = {{"Email Address", "ann@acme.test"}, {"Is Active", "Active"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.caption);
    auto read = user().waitFor(ATSPI_ROLE_LABEL, row.caption, 3s);
    ASSERT_TRUE(read) << user().describeShowing();
    EXPECT_EQ(read.description(), row.value);
    // The value is shown as text a reader reaches too.
    bool shown = false;
    for (auto& element : user().showing())
      if (element.role() == ATSPI_ROLE_LABEL && element.text() == row.value) shown = true;
    EXPECT_TRUE(shown) << user().describeShowing();
    EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, row.caption)) << "a button that does nothing";
  }
  for (auto& element : user().showing()) {
    const auto name = element.name();
    EXPECT_FALSE(name.ends_with("-symbolic")) << "named by its icon: " << element.describe();
  }
}

}  // namespace
}  // namespace e2e
