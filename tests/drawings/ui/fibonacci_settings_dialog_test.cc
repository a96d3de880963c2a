// The Fibonacci settings dialog under Xvfb on a loaded drawing controller: level ratios edited
// and refused, the live preview, Save as one undoable edit and as the member's defaults, the
// colour rows through the real colour picker, anchors typed as dates in the member's zone,
// swapping, Reset and Cancel.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/places/time_zone_names.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/ui/fibonacci_settings_dialog.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using drawings::DrawingRecord;
using drawings::FibonacciSettings;

// 2024-03-05 09:07:00 UTC and one hour later.
constexpr double kT0 = 1709629620000.0;
constexpr double kT1 = kT0 + 3600000.0;

class FibonacciDialog : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(common::loadTimeZoneDatabase().has_value());
    style_ = std::make_unique<common::ui::AppStyle>();
    window_ = std::make_unique<Gtk::Window>();
    root_ = std::make_unique<Gtk::Overlay>();
    page_ = std::make_unique<Gtk::Label>("chart");
    modals_ = std::make_unique<common::ui::ModalHost>();
    root_->get_style_context()->add_class("vantyr-root");
    root_->add(*page_);
    root_->add_overlay(*modals_);
    window_->set_default_size(900, 1000);
    window_->add(*root_);
    style_->apply(common::ThemeMode::Dark, 1.0);
    window_->show_all();
    support::pumpUntil([&] { return window_->get_mapped(); });
    drawing_.id = "fib-1";
    drawing_.tool = drawings::DrawingTool::Fibonacci;
    drawing_.points = {{kT0 + 250, 100}, {kT1, 80}};
    controller_.beginLoad("price_drawings_v2:BTCUSDT", "15m", std::nullopt);
    controller_.finishLoad({drawing_}, false, std::nullopt, true, 1);
    controller_.setSaver([](drawings::DrawingController&) {});
    settle();
  }
  void TearDown() override {
    if (!window_) return;
    while (modals_->openCount() > 0) modals_->close();
    settle();
    window_->remove();
    root_.reset();
    window_.reset();
  }
  void settle() {
    for (int i = 0; i < 4; ++i) {
      support::pumpPending();
      support::pumpFor(std::chrono::milliseconds(10));
    }
  }
  void open() {
    drawings::ui::FibonacciDialogInputs in;
    in.controller = &controller_;
    in.drawing = controller_.drawings().front();
    in.timeZone = "Asia/Kuala_Lumpur";
    in.candles = {{kT0, kT1}, {110, 120}, {90, 70}};
    in.saveDefaults = [this](const FibonacciSettings& s, common::Argb colour) {
      defaults_ = s;
      defaultColour_ = colour;
    };
    drawings::ui::editFibonacciDrawing(*modals_, std::move(in));
    settle();
    ASSERT_EQ(modals_->openCount(), 1u);
  }
  void type(std::string_view name, const std::string& text) {
    auto* w = find(name);
    ASSERT_NE(w, nullptr) << name;
    gtk_entry_set_text(GTK_ENTRY(w), text.c_str());
    settle();
  }
  std::string text(std::string_view name) {
    auto* w = find(name);
    return w ? gtk_entry_get_text(GTK_ENTRY(w)) : "<none>";
  }
  void toggle(std::string_view name) {
    auto* w = find(name);
    ASSERT_NE(w, nullptr) << name;
    if (GTK_IS_SWITCH(w))
      gtk_switch_set_active(GTK_SWITCH(w), !gtk_switch_get_active(GTK_SWITCH(w)));
    else
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w),
                                   !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)));
    settle();
  }
  void press(std::string_view name) {
    click(name);
    settle();
  }
  const DrawingRecord& stored() { return controller_.drawings().front(); }

  std::unique_ptr<common::ui::AppStyle> style_;
  std::unique_ptr<Gtk::Overlay> root_;
  std::unique_ptr<Gtk::Label> page_;
  std::unique_ptr<common::ui::ModalHost> modals_;
  drawings::DrawingController controller_;
  DrawingRecord drawing_;
  std::optional<FibonacciSettings> defaults_;
  common::Argb defaultColour_ = 0;
};

TEST_F(FibonacciDialog, LevelsAreEditedARefusedValueBlocksSaveAndSaveKeepsThemAsDefaults) {
  open();
  // A drawing without settings opens on the defaults, and the chart previews it.
  ASSERT_TRUE(controller_.previewDrawing().has_value());
  EXPECT_EQ(controller_.previewDrawing()->fib, FibonacciSettings{});
  EXPECT_EQ(text("fib-level-1-0"), "0.236");
  EXPECT_EQ(text("fib-level-0-0"), "0.0");

  type("fib-level-1-0", "10.01");
  press("fib-save");
  EXPECT_EQ(modals_->openCount(), 1u);
  EXPECT_TRUE(showing("fib-values-check"));
  EXPECT_EQ(stored(), drawing_);

  // Corrected: the message stays until the dialog closes; the preview follows at once.
  type("fib-level-1-0", "1e1");
  EXPECT_TRUE(showing("fib-values-check"));
  EXPECT_EQ(controller_.previewDrawing()->fib->levels[1].ratio, 10.0);
  type("fib-level-1-0", "0.25");
  toggle("fib-level-enabled-7");
  gtk_range_set_value(GTK_RANGE(find("fib-line-thickness")), 2.3);
  settle();
  EXPECT_EQ(labelText("fib-line-thickness-line"), "Line thickness: 2.25");
  toggle("fib-save-default");
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("fibonacci_settings_dialog.png"));
  press("fib-save");
  EXPECT_EQ(modals_->openCount(), 0u);
  ASSERT_TRUE(stored().fib.has_value());
  EXPECT_EQ(stored().fib->levels[1].ratio, 0.25);
  EXPECT_TRUE(stored().fib->levels[7].enabled);
  EXPECT_EQ(stored().fib->width, 2.25);
  EXPECT_EQ(stored().points, drawing_.points) << "unchanged anchor texts keep the milliseconds";
  EXPECT_EQ(controller_.undoDepth(), 1u);
  EXPECT_FALSE(controller_.previewDrawing().has_value());
  ASSERT_TRUE(defaults_.has_value());
  EXPECT_EQ(*defaults_, *stored().fib);
  EXPECT_EQ(defaultColour_, stored().colour);
}

TEST_F(FibonacciDialog, RowsGoAndComeBackAndEveryLevelOffOrNoGroupIsRefused) {
  open();
  type("fib-level-0-0", "abc");
  press("fib-level-delete-2");
  // The rows are made anew: the refused text is gone with the rest.
  EXPECT_EQ(find("fib-level-0-0"), nullptr);
  EXPECT_EQ(text("fib-level-0-1"), "0.0");
  EXPECT_EQ(text("fib-level-2-1"), "0.5");
  for (int i = 0; i < 9; ++i) {
    auto* box = find("fib-level-enabled-" + std::to_string(i));
    ASSERT_NE(box, nullptr) << i;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), false);
  }
  settle();
  press("fib-save");
  EXPECT_EQ(modals_->openCount(), 1u);
  EXPECT_TRUE(showing("fib-values-check"));
  toggle("fib-level-enabled-3");
  toggle("fib-shared");
  toggle("fib-group-all");  // all six were ticked: unticking empties the groups
  press("fib-save");
  EXPECT_EQ(modals_->openCount(), 1u);
  toggle("fib-group-h");
  // Reset brings back the defaults (levels made anew) but keeps the message.
  press("fib-reset");
  EXPECT_EQ(text("fib-level-2-2"), "0.382");
  EXPECT_TRUE(showing("fib-values-check"));
  press("fib-reset");
  EXPECT_NE(find("fib-level-9-3"), nullptr);
  press("fib-cancel");
  EXPECT_EQ(modals_->openCount(), 0u);
  EXPECT_EQ(stored(), drawing_);
  EXPECT_FALSE(controller_.previewDrawing().has_value());
  EXPECT_EQ(controller_.undoDepth(), 0u);
}

TEST_F(FibonacciDialog, ColoursComeFromTheColourPickerAndAnchorsFromDatesInTheMembersZone) {
  open();
  press("fib-line-color");
  ASSERT_EQ(modals_->openCount(), 2u) << "the colour picker opens over the dialog";
  press("drawing-swatch-30");
  press("drawing-color-save");
  ASSERT_EQ(modals_->openCount(), 1u);
  EXPECT_EQ(controller_.previewDrawing()->colour, 0xFFFF3333u);
  EXPECT_TRUE(controller_.previewDrawing()->fib->oneColor);
  press("fib-level-color-2");
  press("drawing-swatch-0");
  press("drawing-color-save");
  EXPECT_EQ(controller_.previewDrawing()->fib->levels[2].colour, 0xFF000000u);
  EXPECT_FALSE(controller_.previewDrawing()->fib->oneColor);
  EXPECT_EQ(controller_.previewDrawing()->fib->levels[3].colour,
            FibonacciSettings{}.levels[3].colour);

  gtk_notebook_set_current_page(GTK_NOTEBOOK(find("fib-tabs")), 1);
  settle();
  // Kuala Lumpur is eight hours ahead of UTC.
  EXPECT_EQ(text("fib-date-0"), "2024-03-05 17:07:00");
  EXPECT_EQ(text("fib-price-0"), "100.0");
  type("fib-date-1", "2024-03-06 08:00");
  type("fib-price-1", "not a price");
  press("fib-save");
  EXPECT_EQ(modals_->openCount(), 1u) << "an unreadable price is refused";
  type("fib-price-1", " 85 ");
  // Swapping: what stood under point 1 now stands under point 2.
  press("fib-swap");
  EXPECT_EQ(text("fib-price-1"), "100.0");
  EXPECT_EQ(text("fib-date-0"), "2024-03-06 08:00:00");
  // Snapping point 2 (now 17:07 local) onto the nearest candle's low.
  press("fib-snap-low-1");
  EXPECT_EQ(text("fib-price-1"), "90.0");
  EXPECT_EQ(text("fib-date-1"), "2024-03-05 17:07:00");
  press("fib-save");
  ASSERT_EQ(modals_->openCount(), 0u);
  const std::vector<drawings::DrawingPoint> expected{{1709683200000.0, 85}, {kT0, 90}};
  EXPECT_EQ(stored().points, expected);
  EXPECT_EQ(stored().colour, 0xFFFF3333u);
  EXPECT_FALSE(defaults_.has_value()) << "defaults are kept only when asked";
}

}  // namespace
