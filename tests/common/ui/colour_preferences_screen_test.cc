// The colour preferences screen under Xvfb, inside a colour scope as the root puts it: presets,
// token rows with their own colours, resets, and the change reaching every colour set.

#include <gtest/gtest.h>
#include <gtkmm.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "common/colors/chart_color_preferences.h"
#include "common/states/locale_state.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/colour_preferences_screen.h"
#include "common/ui/shell/app_style.h"
#include "platform/storage/preference_store.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"
#include "support/temp_preferences.h"

namespace {

using common::ChartColor;
using common::ColorPreset;

class ColourScreen : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The base may have skipped for want of a display; its return does not end this function.
    if (IsSkipped()) return;
    locale_ = std::make_unique<common::LocaleState>(*store_);
    preferences_ = std::make_unique<common::ChartColorPreferences>(*store_);
    scope_ = std::make_unique<common::ui::ChartColorScope>(*preferences_);
    scope_->get_style_context()->add_class("vantyr-root");
    // The picker a user would answer: it records what it was opened on and picks `answer_`.
    auto picker = [this](Gtk::Widget&, const std::string& title, common::Argb initial,
                         common::ui::ColourChosen done) {
      pickedTitle_ = title;
      pickedInitial_ = initial;
      // Answers inside the click itself, so no dialog has to be found or closed. What it was
      // opened with is stored first, for the test to compare.
      done(answer_);
    };
    screen_ = std::make_unique<common::ui::ColourPalettePreferences>(*locale_, picker);
    style_ = std::make_unique<common::ui::AppStyle>();
    window_ = std::make_unique<Gtk::Window>();
    scope_->add(*screen_);
    window_->set_default_size(520, 900);
    window_->add(*scope_);
    style_->apply(common::ThemeMode::Dark, 1.0);
    window_->show_all();
    support::pumpUntil([&] { return window_->get_mapped(); });
    settle();
  }
  void TearDown() override {
    // Nothing was built if the test was skipped, and TearDown still runs then.
    if (!scope_) return;
    // Parents let go of their children first, then the widgets are destroyed, and last the
    // preferences and the locale state they were built on. Destroying those two earlier would
    // leave the screen and the scope with references to dead objects.
    scope_->remove();
    window_->remove();
    window_.reset();
    screen_.reset();
    scope_.reset();
    style_.reset();
    preferences_.reset();
    locale_.reset();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      support::pumpPending();
      support::pumpFor(std::chrono::milliseconds(10));
    }
  }
  // Replaces the base fixture's click for these tests and settles by itself, so its callers can
  // check the effect on the next line.
  void click(std::string_view name) {
    auto* button = find(name);
    ASSERT_NE(button, nullptr) << name;
    // gtk_button_clicked sends the signal even to a disabled button, so without this check a test
    // could press something a user cannot.
    ASSERT_TRUE(gtk_widget_is_sensitive(button)) << name;
    gtk_button_clicked(GTK_BUTTON(button));
    settle();
  }
  // The chosen preset is marked by a style class on its row and not by a toggle state. A missing
  // row reads as unchecked.
  bool checked(std::string_view row) {
    auto* widget = find(row);
    return widget && gtk_style_context_has_class(gtk_widget_get_style_context(widget), "checked");
  }
  // A missing label gives an empty string, which equals neither "Default" nor "Changed", so such a
  // check fails instead of passing by chance.
  std::string status(std::string_view token) {
    auto* label = find("color_token_" + std::string(token) + "_status");
    return label ? gtk_label_get_text(GTK_LABEL(label)) : "";
  }

  // Declared first and so destroyed last: the locale state and the preferences are both built on
  // this store.
  support::TempPreferences store_{"colour-screen-test"};
  std::unique_ptr<common::LocaleState> locale_;
  std::unique_ptr<common::ChartColorPreferences> preferences_;
  std::unique_ptr<common::ui::ChartColorScope> scope_;
  std::unique_ptr<common::ui::ColourPalettePreferences> screen_;
  std::unique_ptr<common::ui::AppStyle> style_;
  // Empty stands for a picker that was dismissed, which is also the state a test starts in.
  std::optional<common::Argb> answer_;
  std::string pickedTitle_;
  common::Argb pickedInitial_ = 0;
};

TEST_F(ColourScreen, PickingATokenColourReachesTheColourSet) {
  EXPECT_TRUE(checked("color_preference_green"));
  // The custom row is in the tree only while the colours match no preset, so its absence is
  // checked with find and not with checked.
  EXPECT_EQ(find("color_preference_custom"), nullptr);
  EXPECT_EQ(status("up"), "Default");

  answer_ = 0xFF2196F3;
  click("color_token_up");
  EXPECT_EQ(pickedTitle_, "▲ Up");
  EXPECT_EQ(pickedInitial_, common::kStandardGreen) << "opened on the resolved colour";
  EXPECT_EQ(preferences_->colorOverrideOf(ChartColor::Up), 0xFF2196F3u);
  // Every view asks its colour set: the one of the scope and the one of the run.
  const auto set = common::ui::colorSetOf(*screen_);
  EXPECT_EQ(common::upColor(set, common::kStandardGreen, common::kStandardRed), 0xFF2196F3u);
  // The plain colours passed in are 1 and 2, so the blue can only come from the override in the
  // current set.
  EXPECT_EQ(common::upColor(common::currentColorSet(), 1, 2), 0xFF2196F3u);
  EXPECT_EQ(common::resolveTokenColour(set, ChartColor::Info), 0xFF00BFA5u)
      << "info moves away from the new blue up";
  EXPECT_EQ(status("up"), "Changed");
  EXPECT_TRUE(checked("color_preference_custom")) << "a custom row appears";
  EXPECT_NE(find("color_reset_direction"), nullptr);
  EXPECT_EQ(find("color_reset_status"), nullptr) << "no override in that group";
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("colour_preferences.png"));

  // A dismissed picker changes nothing.
  answer_ = std::nullopt;
  click("color_token_down");
  // Only the new pick is refused here; the blue chosen for up is still in place until its own
  // reset below.
  EXPECT_FALSE(preferences_->colorOverrideOf(ChartColor::Down));

  click("color_token_up_reset");
  // Dropping the last override brings back the green preset, and with it the custom row and the
  // group's reset button go away.
  EXPECT_FALSE(preferences_->colorOverrideOf(ChartColor::Up));
  EXPECT_EQ(find("color_preference_custom"), nullptr);
  EXPECT_EQ(find("color_reset_direction"), nullptr);
}

TEST_F(ColourScreen, PresetsGroupResetsAndResetAll) {
  click("color_preference_blueOrange");
  EXPECT_EQ(preferences_->detectColorPreset(), ColorPreset::BlueOrange);
  EXPECT_TRUE(checked("color_preference_blueOrange"));
  EXPECT_FALSE(checked("color_preference_green"));
  EXPECT_NE(find("color_preference_blueOrange_up_sample_swatch"), nullptr);
  // The stored value is a string that itself holds JSON, hence the second parse. Colours are
  // written as eight lower-case hex digits with alpha first, so 0xFF2196F3 becomes "ff2196f3".
  const auto stored = store_->get("chart_colors");
  ASSERT_TRUE(stored);
  EXPECT_EQ(nlohmann::json::parse(stored->get<std::string>())["c"]["u"], "ff2196f3");

  click("color_preference_red");
  EXPECT_EQ(preferences_->rising(), common::RisingColor::Red);
  // The red preset is only a change of the rising colour, so choosing it must also clear the
  // overrides that blue and orange had set.
  EXPECT_TRUE(preferences_->overrides().empty());

  answer_ = 0xFF101010;
  // Two tokens of one group are changed, so the single group reset has to clear both for the
  // overrides to be empty.
  click("color_token_macdLine");
  click("color_token_rsi");
  EXPECT_EQ(status("macdLine"), "Changed");
  click("color_reset_myChart");
  EXPECT_TRUE(preferences_->overrides().empty());
  EXPECT_EQ(status("rsi"), "Default");

  // Leaves one override, with answer_ still 0xFF101010, while rising is still red from the preset
  // above. Resetting all has to undo both, where the group reset was only checked on overrides.
  click("color_token_neutral");
  click("color_reset_all");
  EXPECT_TRUE(preferences_->overrides().empty());
  EXPECT_EQ(preferences_->rising(), common::RisingColor::Green);
  EXPECT_TRUE(checked("color_preference_green"));
}

TEST_F(ColourScreen, FollowsTheLanguageAndIsDisabledWithoutAScope) {
  // The screen is already built and shown, so its texts have to change in place.
  locale_->setLocale(common::Locale{"ms", "", ""});
  settle();
  auto* title = find("colour-preferences-title");
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(title)), "Pilihan warna");
  EXPECT_EQ(status("up"), "Lalai");

  // Out of the scope: nothing can change colours and the green preset counts as chosen.
  scope_->remove();
  common::ui::ColourPalettePreferences alone(*locale_);
  // A window holds a single child, so the scope has to come out before the lone screen goes in.
  window_->remove();
  window_->add(alone);
  // The window's show_all ran before this screen was added, so it has to be shown by itself.
  alone.show();
  settle();
  EXPECT_FALSE(gtk_widget_is_sensitive(find("color_token_up")));
  EXPECT_FALSE(gtk_widget_is_sensitive(find("color_reset_all")));
  EXPECT_TRUE(checked("color_preference_green"));
  // The lone screen is a local and goes away at the end of the test, so it leaves the window
  // first. TearDown expects screen_ inside scope_ and scope_ inside the window, so both are put
  // back.
  window_->remove();
  window_->add(*scope_);
  scope_->add(*screen_);
}

}  // namespace
