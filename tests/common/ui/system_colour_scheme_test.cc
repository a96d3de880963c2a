// The desktop's colour scheme as the settings portal on the session bus states it: both
// portal versions, a later change, no portal at all, and an object gone before the answer.

#include "common/ui/colours/system_colour_scheme.h"

#include <gtest/gtest.h>

#include "support/desktop/fake_settings_portal.h"
#include "support/desktop/private_session_bus.h"
#include "support/main_loop.h"

namespace {

using common::ui::ColourScheme;
using common::ui::colourSchemeFromPortal;
using common::ui::SystemColourScheme;
using support::FakeSettingsPortal;
using support::pumpFor;
using support::pumpUntil;
using namespace std::chrono_literals;

// Runs the colour scheme reader against a fake settings portal on a private session bus. The
// fixture's tests share that bus, and a test that needs a portal starts its own there before it
// creates the object under test. The object begins with its fallback and learns the portal's value
// later through the main loop, so the tests pump between creating it and checking it.
class SystemColourSchemeTest : public testing::Test {
 protected:
  // One bus for the program: the process's session-bus connection is made once and kept.
  static void SetUpTestSuite() { bus_ = support::PrivateSessionBus::start().release(); }
  static void TearDownTestSuite() {
    delete bus_;
    bus_ = nullptr;
  }
  void SetUp() override {
    // Only the tests on this fixture need the daemon; the conversion test is a plain TEST and runs
    // without it.
    if (!bus_) GTEST_SKIP() << "no dbus-daemon";
  }
  static support::PrivateSessionBus* bus_;
};
support::PrivateSessionBus* SystemColourSchemeTest::bus_ = nullptr;

// Nested variants are peeled off first, then only an unsigned 32-bit 0, 1 or 2 is accepted. A
// signed 1 is refused for its type and an unsigned 3 for its range.
TEST(ColourSchemeFromPortal, UnwrapsVariantsAndRefusesOtherValues) {
  const struct {
    GVariant* value;
    std::optional<ColourScheme> expected;
  } cases[] = {
      {g_variant_new_uint32(1), ColourScheme::PreferDark},
      {g_variant_new_variant(g_variant_new_variant(g_variant_new_uint32(2))),
       ColourScheme::PreferLight},
      {g_variant_new_uint32(0), ColourScheme::NoPreference},
      {g_variant_new_uint32(3), std::nullopt},
      {g_variant_new_int32(1), std::nullopt},
      {g_variant_new_string("prefer-dark"), std::nullopt},
  };
  for (const auto& c : cases) {
    // A new GVariant has a floating reference; sinking it makes this loop the owner, and g_autoptr
    // releases it at the end of each turn.
    g_autoptr(GVariant) value = g_variant_ref_sink(c.value);
    g_autofree gchar* text = g_variant_print(value, TRUE);
    EXPECT_EQ(colourSchemeFromPortal(value), c.expected) << text;
  }
  EXPECT_EQ(colourSchemeFromPortal(nullptr), std::nullopt);
}

TEST_F(SystemColourSchemeTest, TheStatedPreferenceWinsAndNoPreferenceKeepsTheFallback) {
  // Values 1 and 2 are set against the opposite fallback, so a match shows that the portal
  // decided; with 0 the fallback itself must come through.
  const struct {
    uint32_t version;
    uint32_t value;
    bool fallbackDark;
    bool expectedDark;
  } cases[] = {{2, 1, false, true}, {2, 2, true, false}, {2, 0, true, true},
               {1, 1, false, true}, {1, 2, true, false}, {1, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", value " << c.value);
    auto portal = FakeSettingsPortal::start(bus_->address(), c.value, c.version);
    ASSERT_TRUE(portal);
    SystemColourScheme scheme(c.fallbackDark);
    EXPECT_EQ(scheme.prefersDark(), c.fallbackDark) << "before the answer";
    ASSERT_TRUE(pumpUntil([&] { return portal->reads() > 0; }));
    // The read count shows that the request reached the portal, not that the reply reached the
    // object, so the loop runs a little longer.
    pumpFor(50ms);
    EXPECT_EQ(scheme.prefersDark(), c.expectedDark);
    EXPECT_EQ(scheme.scheme(), static_cast<ColourScheme>(c.value));
  }
}

TEST_F(SystemColourSchemeTest, FollowsTheChangeSignal) {
  auto portal = FakeSettingsPortal::start(bus_->address(), 2);
  ASSERT_TRUE(portal);
  SystemColourScheme scheme(false);
  int notified = 0;
  auto subscription = scheme.observe([&] { ++notified; });
  ASSERT_TRUE(pumpUntil([&] { return portal->reads() > 0; }));
  pumpFor(50ms);
  EXPECT_EQ(notified, 0) << "light over a light fallback changes nothing";
  portal->setColourScheme(1);
  ASSERT_TRUE(pumpUntil([&] { return scheme.prefersDark(); }));
  EXPECT_EQ(notified, 1);
  // Observers hear of a change in the dark or light answer: 1 turned it to dark, and 0 returns it
  // to the light fallback, which makes two.
  portal->setColourScheme(0);
  ASSERT_TRUE(pumpUntil([&] { return !scheme.prefersDark(); })) << "back to the fallback";
  EXPECT_EQ(notified, 2);
}

TEST_F(SystemColourSchemeTest, NoPortalKeepsTheFallback) {
  for (bool fallbackDark : {true, false}) {
    SystemColourScheme scheme(fallbackDark);
    int notified = 0;
    auto subscription = scheme.observe([&] { ++notified; });
    pumpFor(200ms);
    EXPECT_EQ(scheme.prefersDark(), fallbackDark);
    EXPECT_EQ(scheme.scheme(), ColourScheme::NoPreference);
    EXPECT_EQ(notified, 0);
  }
}

// An object destroyed while its read is under way is never touched by the answer.
TEST_F(SystemColourSchemeTest, GoneBeforeTheAnswer) {
  auto portal = FakeSettingsPortal::start(bus_->address(), 1);
  ASSERT_TRUE(portal);
  // The objects live for about 0, 2, 4, 6 and 8 ms, so they go at different points of the read,
  // the first before the main loop has turned at all.
  for (int i = 0; i < 5; ++i) {
    auto scheme = std::make_unique<SystemColourScheme>(false);
    if (i > 0) pumpFor(std::chrono::milliseconds(i * 2));
    scheme.reset();
  }
  // A change signal sent once all five are gone must find no listener either; the test passes by
  // getting through the pumping.
  portal->setColourScheme(2);
  pumpFor(200ms);
}

}  // namespace
