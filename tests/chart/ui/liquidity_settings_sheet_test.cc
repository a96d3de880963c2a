// The liquidity settings sheet under Xvfb: Done installs and stores the working copy under the
// chart's key, dismissing writes nothing; the custom stops with a scripted colour picker.

#include "chart/ui/liquidity/liquidity_settings_sheet.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "support/desktop/private_display.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Drives the sheet by clicking widgets found by name, then compares two results: the settings held
// by the chart state and the JSON text in a temporary preference store. Clicks in the sheet change
// its own working copy, and Done carries that copy to both places. Controls are rebuilt on later
// turns of the main loop, so the tests pump it between an action and its check. picker_ goes in
// when open() runs, so a test that scripts it must assign it first.
class LiquiditySheetScreen : public support::WindowTest {
 protected:
  // Windows of the tests beside it on a shared display would send it crossings and focus.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  void SetUp() override {
    WindowTest::SetUp();
    // A skip raised in the base setup ends only the base's body, so without this return the
    // widgets below would still be built.
    if (IsSkipped()) return;
    afterClick_ = 100ms;  // the change and the rebuild land on later turns
    chart::MyChartState::Services services;
    services.preferences = store_.get();
    state_ = chart::MyChartState::create(std::move(services));
    // Ends the storage key: stored() spells out the same suffix, so the two must change together.
    state_->keyScope = "_ana@example.com";
    modals_ = std::make_unique<common::ui::ModalHost>();
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(600, 900);
    window_->add(*modals_);
    window_->show_all();
  }
  void TearDown() override {
    // Reverse order of creation: the window holds the modal host as its child, and an open sheet
    // was given the state.
    window_.reset();
    modals_.reset();
    state_.reset();
  }
  void open() {
    chart::ui::openChartLiquiditySheet(*modals_, state_, texts::Language::English, picker_);
    ASSERT_TRUE(support::pumpUntil([&] { return find("liquidity-done") != nullptr; }));
  }
  // None means nothing was ever written under the key. The stored value is a JSON string whose
  // content is itself JSON text, hence the second parse.
  std::optional<json> stored() {
    const auto value = store_->get("price_liquidity_settings_ana@example.com");
    if (!value) return std::nullopt;
    return json::parse(value->get<std::string>());
  }

  support::TempPreferences store_{"liquidity-sheet", "preferences.sqlite3"};
  std::shared_ptr<chart::MyChartState> state_;
  std::unique_ptr<common::ui::ModalHost> modals_;
  common::ui::ColourPicker picker_;
};

TEST_F(LiquiditySheetScreen, DoneStoresTheWorkingCopy) {
  open();
  click("liquidity-range-2");    // ±5%
  click("liquidity-opacity-3");  // 100%
  click("liquidity-band-1");     // ×2
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("liquidity_settings_sheet.png"));
  EXPECT_EQ(state_->liquidity().liquiditySettings->range, 2.0) << "nothing applied before Done";
  click("liquidity-done");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
  // The number in a widget name is the position of a choice, not its value: range 2 gives 5.0,
  // band 1 gives 2.
  EXPECT_EQ(state_->liquidity().liquiditySettings->range, 5.0);
  EXPECT_EQ(state_->liquidity().liquiditySettings->band, 2);
  const auto object = stored();
  ASSERT_TRUE(object);
  EXPECT_EQ((*object)["range"], 5.0);
  EXPECT_EQ((*object)["opacity"], 1.0);
  EXPECT_EQ((*object)["v"], 2);
}

TEST_F(LiquiditySheetScreen, DismissingWritesNothingAndResetStoresTheDefaults) {
  const auto before = state_->liquidity().liquiditySettings;
  open();
  click("liquidity-range-0");
  modals_->close();
  // A missing write cannot be waited for, so the loop runs for a fixed time in which a late one
  // would land.
  support::pumpFor(30ms);
  EXPECT_EQ(state_->liquidity().liquiditySettings, before);
  EXPECT_FALSE(stored());

  // Moves the opacity off its default of 0.6, so that the reset has something to undo.
  state_->liquidity().liquiditySettings =
      chart::copyLiquiditySettings(*before, [](auto& s) { s.opacity = 0.4; });
  open();
  click("liquidity-reset");
  click("liquidity-done");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
  EXPECT_EQ(*state_->liquidity().liquiditySettings, chart::LiquiditySettings{});
  ASSERT_TRUE(stored());
  EXPECT_EQ((*stored())["opacity"], 0.6);
}

// Every change rebuilds the controls: the keyboard keeps its place, and Escape still reaches
// the host and leaves without storing.
TEST_F(LiquiditySheetScreen, TheFocusSurvivesAChangeAndEscapeLeaves) {
  open();
  auto* pulled = find("liquidity-pulled");
  ASSERT_TRUE(pulled);
  gtk_widget_grab_focus(pulled);
  gtk_button_clicked(GTK_BUTTON(pulled));
  // A different address under the same name shows that the rebuild has happened; the old pointer
  // serves for comparison only from here on.
  ASSERT_TRUE(support::pumpUntil([&] { return find("liquidity-pulled") != pulled; }));
  support::pumpFor(30ms);
  auto* focus = gtk_window_get_focus(window_->gobj());
  ASSERT_TRUE(focus);
  EXPECT_STREQ(gtk_widget_get_name(focus), "liquidity-pulled");
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(focus))) << "the change landed";

  // From the focused control up, as the window hands on a key.
  GdkEvent* escape = gdk_event_new(GDK_KEY_PRESS);
  // gdk_event_free drops a reference on the event's window, so the event needs one of its own.
  escape->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(window_->gobj()))));
  escape->key.keyval = GDK_KEY_Escape;
  gdk_event_set_device(
      escape, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
  EXPECT_TRUE(gtk_window_propagate_key_event(window_->gobj(), &escape->key));
  gdk_event_free(escape);
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
  EXPECT_FALSE(stored());
  // The toggle went off in the sheet's copy only; the state still has it on.
  EXPECT_TRUE(state_->liquidity().liquiditySettings->pulled);
}

TEST_F(LiquiditySheetScreen, CustomStopsWithThePicker) {
  picker_ = [](Gtk::Widget&, const std::string& title, common::Argb,
               common::ui::ColourChosen done) {
    EXPECT_EQ(title, "Edit colour 1");
    done(0x20FF0000);  // a translucent choice
  };
  open();
  EXPECT_FALSE(find("liquidity-custom-0"));
  click("liquidity-scale-custom");
  // Stops 0 to 2 exist and 3 does not: three colours, the count checked again after Done.
  ASSERT_TRUE(find("liquidity-custom-2"));
  EXPECT_FALSE(find("liquidity-custom-3"));
  EXPECT_TRUE(find("liquidity-add-colour"));
  EXPECT_TRUE(find("liquidity-remove-colour"));
  click("liquidity-custom-0");
  click("liquidity-pulled");  // off: the multiple's choice goes
  EXPECT_FALSE(find("liquidity-pulled-multiple"));
  click("liquidity-done");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
  ASSERT_EQ(state_->liquidity().liquiditySettings->custom.size(), 3u);
  // The picker answered 0x20FF0000: red is kept, and the alpha rises from 0x20 to 0xFF.
  EXPECT_EQ(state_->liquidity().liquiditySettings->custom[0], 0xFFFF0000u) << "stored opaque";
  EXPECT_FALSE(state_->liquidity().liquiditySettings->pulled);
}

}  // namespace
