// The colour picker dialog under Xvfb, opened through pickColour from a widget of a window with
// a modal host: the swatch grid with the appended colour, the opacity's round trip through the
// alpha byte, hex digits typed, a refused malformed value, and its language.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>

#include "common/ui/colours/colour_picker.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/modal_host.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

// Opens the colour picker from a button and works it as a user would, finding its widgets by name.
// SetUp lays a modal host over the button in one window; open() calls pickColour, whose callback
// stores the answer in answered_ and result_, and the tests then click, type and compare. Changes
// reach the widgets through the main loop, so an action is followed by settle() before its effect
// is read. Only one dialog may be open at a time, so a test closes, saves or cancels before it
// opens the next.
class ColourPickerDialog : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the widgets
    // would be built with no display.
    if (IsSkipped()) return;
    style_ = std::make_unique<common::ui::AppStyle>();
    window_ = std::make_unique<Gtk::Window>();
    root_ = std::make_unique<Gtk::Overlay>();
    anchor_ = std::make_unique<Gtk::Button>("Pick");
    modals_ = std::make_unique<common::ui::ModalHost>();
    root_->get_style_context()->add_class("vantyr-root");
    root_->add(*anchor_);
    root_->add_overlay(*modals_);
    window_->set_default_size(520, 800);
    window_->add(*root_);
    style_->apply(common::ThemeMode::Dark, 1.0);
    window_->show_all();
    support::pumpUntil([&] { return window_->get_mapped(); });
    settle();
  }
  void TearDown() override {
    // TearDown runs for a skipped test too, when nothing has been built.
    if (!window_) return;
    // A dialog left open answers when it is closed, and its callback writes to this fixture, so
    // that has to happen while the members still exist.
    modals_->close();
    settle();
    // The window lets go of the overlay first, because each is owned by its own pointer and
    // destroyed separately.
    window_->remove();
    root_.reset();
    window_.reset();
    style_.reset();
  }
  // Handling one event can queue another, so the queue is emptied three times with 10 ms of
  // running loop after each.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      support::pumpPending();
      support::pumpFor(std::chrono::milliseconds(10));
    }
  }
  // Clears the last answer, so a test can open the dialog again and not read the earlier result.
  // The host is not passed in; the button is all pickColour gets to start from. The closing ASSERT
  // leaves only this helper, and the test itself goes on.
  void open(common::Argb initial) {
    answered_ = false;
    result_.reset();
    common::ui::pickColour(*anchor_, "ignored", initial, [this](std::optional<common::Argb> c) {
      answered_ = true;
      result_ = c;
    });
    settle();
    ASSERT_EQ(modals_->openCount(), 1u);
  }
  // A missing widget reads as not active.
  bool active(std::string_view name) {
    auto* w = find(name);
    return w && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w));
  }
  // Replaces the whole text in one go and not key by key, so the entry sees the finished string.
  void type(std::string_view name, const std::string& text) {
    auto* w = find(name);
    ASSERT_NE(w, nullptr) << name;
    gtk_entry_set_text(GTK_ENTRY(w), text.c_str());
    settle();
  }

  std::unique_ptr<common::ui::AppStyle> style_;
  std::unique_ptr<Gtk::Overlay> root_;
  std::unique_ptr<Gtk::Button> anchor_;
  std::unique_ptr<common::ui::ModalHost> modals_;
  // Tells "no answer yet" from "cancelled", since result_ is empty in both.
  bool answered_ = false;
  std::optional<common::Argb> result_;
};

TEST_F(ColourPickerDialog, AColourOutsideTheGridIsAppendedAndSelected) {
  open(0xFF26A69A);
  EXPECT_EQ(labelText("drawing-color-title"), "Drawing colour");
  EXPECT_EQ(labelText("drawing-color-selected"), "Selected colour: #26A69A · 100%");
  EXPECT_EQ(std::string(gtk_entry_get_text(GTK_ENTRY(find("fib-hex")))), "26A69A");
  EXPECT_TRUE(showing("drawing-swatch-70"));
  EXPECT_TRUE(active("drawing-swatch-70"));
  // The grid has swatches 0 to 69, so a colour outside it is appended as number 70 and is the only
  // one selected.
  for (int i = 0; i < 70; ++i) EXPECT_FALSE(active("drawing-swatch-" + std::to_string(i))) << i;
  EXPECT_EQ(gtk_widget_get_tooltip_text(find("drawing-swatch-70")), std::string("#26A69A"));
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("colour_picker_dialog.png"));

  // A grid swatch: it is selected, the hex follows, the appended one goes, opacity stays.
  click("drawing-swatch-30");
  settle();
  EXPECT_TRUE(active("drawing-swatch-30"));
  EXPECT_FALSE(showing("drawing-swatch-70"));
  EXPECT_EQ(std::string(gtk_entry_get_text(GTK_ENTRY(find("fib-hex")))), "FF3333");
  click("drawing-color-save");
  settle();
  EXPECT_TRUE(answered_);
  // The swatch supplies FF3333 and the alpha byte FF stays from the opening colour.
  EXPECT_EQ(result_, 0xFFFF3333u);
  EXPECT_EQ(modals_->openCount(), 0u);
}

TEST_F(ColourPickerDialog, OpacityRoundTripsThroughTheAlphaByte) {
  // 0x80 is 128 of 255, about 50.2 %, shown as 50 %. Saving untouched must give back 0x80; cutting
  // 50 % of 255 down to a whole number would give 0x7F.
  open(0x80FF3333);
  EXPECT_TRUE(active("drawing-swatch-30"));
  EXPECT_EQ(labelText("drawing-color-opacity-line"), "Opacity: 50%");
  click("drawing-color-save");
  settle();
  EXPECT_EQ(result_, 0x80FF3333u);

  open(0x80FF3333);
  gtk_range_set_value(GTK_RANGE(find("drawing-color-opacity")), 0.0);
  settle();
  EXPECT_EQ(labelText("drawing-color-selected"), "Selected colour: #FF3333 · 0%");
  type("fib-hex", "#abc123");
  EXPECT_TRUE(active("drawing-swatch-70"));
  click("drawing-color-save");
  settle();
  // Typing a new hex keeps the opacity: the alpha stays 00 and only the colour digits change, with
  // the "#" dropped and lower case accepted.
  EXPECT_EQ(result_, 0x00ABC123u);
}

TEST_F(ColourPickerDialog, AMalformedHexIsRefusedAndTheDialogStaysOpen) {
  open(0xFF26A69A);
  // Every "#" goes while typing, so the preview follows; Save still refuses the text.
  type("fib-hex", "a#bc123");
  EXPECT_EQ(labelText("drawing-color-selected"), "Selected colour: #ABC123 · 100%");
  EXPECT_FALSE(showing("fib-hex-error"));
  click("drawing-color-save");
  settle();
  // A refused Save must not call back at all; the dialog stays open and the error appears only
  // now, not while typing.
  EXPECT_FALSE(answered_);
  EXPECT_EQ(modals_->openCount(), 1u);
  EXPECT_TRUE(showing("fib-hex-error"));
  EXPECT_EQ(labelText("fib-hex-error"),
            "Check the values: valid prices and dates, distinct anchor prices, levels between "
            "\u221210 and 10, at least one enabled level and one visible timeframe group.");
  // Five digits are no colour, so the preview stays on the last one that could be read.
  type("fib-hex", "abc12");
  EXPECT_EQ(labelText("drawing-color-selected"), "Selected colour: #ABC123 · 100%");
  // A swatch clears the error.
  click("drawing-swatch-0");
  settle();
  EXPECT_FALSE(showing("fib-hex-error"));
  click("drawing-color-cancel");
  settle();
  // Cancelling does call back, with an empty value, so the caller learns that the dialog is gone.
  EXPECT_TRUE(answered_);
  EXPECT_EQ(result_, std::nullopt);
}

TEST_F(ColourPickerDialog, SpeaksTheLanguageOfTheWindowsScreens) {
  // The language is set on the host before the dialog opens, and the second half closes the dialog
  // before changing it.
  modals_->setLanguage(texts::Language::Malay);
  open(0xFF000000);
  EXPECT_EQ(labelText("drawing-color-title"), "Warna lukisan");
  EXPECT_EQ(labelText("drawing-color-selected"), "Warna dipilih: #000000 · 100%");
  modals_->close();
  settle();
  modals_->setLanguage(texts::Language::TraditionalChinese);
  open(0xFF000000);
  EXPECT_EQ(labelText("drawing-color-title"), "繪圖顏色");
  // open() has just cleared the flag, so the answer seen after close() comes from this dialog and
  // not from the one before.
  EXPECT_TRUE(answered_ == false);
  modals_->close();
  settle();
  EXPECT_TRUE(answered_);
  EXPECT_EQ(result_, std::nullopt);
}

}  // namespace
