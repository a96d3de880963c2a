// The Fibonacci settings dialog under Xvfb, opened as the chart opens it on its drawing
// controller (the preview set until it closes): level ratios edited
// and refused, the live preview, Save as one undoable edit and as the member's defaults, the
// colour rows through the real colour picker, anchors typed as dates in the member's zone,
// swapping, Reset and Cancel.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "common/places/time_zone_names.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/modal_host.h"
#include "core/session/session_state.h"
#include "drawings/storage/drawing_storage.h"
#include "drawings/ui/drawing_dialogs.h"
#include "drawings/ui/fibonacci_settings_dialog.h"
#include "drawings/ui/modal_window.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using drawings::DrawingRecord;
using drawings::FibonacciSettings;

// 2024-03-05 09:07:00 UTC and one hour later.
constexpr double kT0 = 1709629620000.0;
constexpr double kT1 = kT0 + 3600000.0;

class FibonacciDialog : public drawings::testing::ModalWindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(common::loadTimeZoneDatabase().has_value());
    drawings::ui::installFibonacciEditor();
    style_ = std::make_unique<common::ui::AppStyle>();
    style_->apply(common::ThemeMode::Dark, 1.0);
    ASSERT_TRUE(showWindow(900, 1000));
    // The chart the dialog is opened from: the member's zone, two loaded candles, and its
    // storage writing the defaults here.
    session_.update([](core::SessionState::Fields& f) { f.timeZone = "Asia/Kuala_Lumpur"; });
    chart::MyChartState::Services services;
    services.session = &session_;
    chart_ = chart::MyChartState::create(std::move(services));
    chart::PriceCandlesAnswer answer;
    answer.symbol = "BTC/USDT";
    answer.timeframe = "1h";
    answer.data.push_back({static_cast<std::int64_t>(kT0), 100, 110, 90, 105, 5});
    answer.data.push_back({static_cast<std::int64_t>(kT1), 105, 120, 70, 80, 5});
    chart_->applyCandleResponse(answer, std::nullopt);
    chart_->drawings().storage = std::make_unique<drawings::DrawingStorage>(
        nullptr, nullptr, [this](const std::string& key, nlohmann::json value) {
          written_[key] = std::move(value);
          return true;
        });
    drawing_.id = "fib-1";
    drawing_.tool = drawings::DrawingTool::Fibonacci;
    drawing_.points = {{kT0 + 250, 100}, {kT1, 80}};
    controller().beginLoad("price_drawings_v2:BTCUSDT", "15m", std::nullopt);
    controller().finishLoad({drawing_}, false, std::nullopt, true, 1);
    controller().setSaver([](drawings::DrawingController&) {});
    settle();
  }
  void TearDown() override {
    ModalWindowTest::TearDown();
    chart_.reset();
  }
  drawings::DrawingController& controller() { return chart_->drawings().main; }
  // As the chart opens it: the selected drawing's settings action.
  void open() {
    drawings::ui::editFibonacciDrawing(chart_, texts::Language::English, modals_.get(),
                                       controller(), controller().drawings().front());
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
  const DrawingRecord& stored() { return controller().drawings().front(); }
  // The defaults the chart's storage wrote, if any.
  const nlohmann::json* defaults() {
    const auto at = written_.find(controller().storageKey() + "_fib_defaults");
    return at == written_.end() ? nullptr : &at->second;
  }

  std::unique_ptr<common::ui::AppStyle> style_;
  core::SessionState session_;
  std::shared_ptr<chart::MyChartState> chart_;
  DrawingRecord drawing_;
  std::map<std::string, nlohmann::json> written_;
};

TEST_F(FibonacciDialog, LevelsAreEditedARefusedValueBlocksSaveAndSaveKeepsThemAsDefaults) {
  open();
  // A drawing without settings opens on the defaults, while the chart previews it as stored.
  ASSERT_TRUE(controller().previewDrawing().has_value());
  EXPECT_EQ(*controller().previewDrawing(), drawing_);
  EXPECT_EQ(gtk_stack_get_visible_child_name(GTK_STACK(find("fib-tabs"))), std::string("style"))
      << "the dialog opens on Style & Levels";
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
  EXPECT_EQ(controller().previewDrawing()->fib->levels[0], FibonacciSettings{}.levels[0]);
  EXPECT_EQ(controller().previewDrawing()->fib->levels[1].ratio, 10.0);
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
  EXPECT_EQ(controller().undoDepth(), 1u);
  EXPECT_FALSE(controller().previewDrawing().has_value());
  // The chart's storage keeps them as the member's defaults for new drawings.
  ASSERT_NE(defaults(), nullptr);
  auto expected = nlohmann::json(drawings::fibonacciSettingsToJson(*stored().fib));
  expected["baseColor"] = stored().colour;
  EXPECT_EQ(nlohmann::json::parse(defaults()->get<std::string>()), expected);
  EXPECT_EQ(controller().fibDefaults(), *stored().fib);
  EXPECT_EQ(controller().currentColour(), stored().colour);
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
  EXPECT_FALSE(controller().previewDrawing().has_value());
  EXPECT_EQ(controller().undoDepth(), 0u);
}

TEST_F(FibonacciDialog, ColoursComeFromTheColourPickerAndAnchorsFromDatesInTheMembersZone) {
  open();
  press("fib-line-color");
  ASSERT_EQ(modals_->openCount(), 2u) << "the colour picker opens over the dialog";
  press("drawing-swatch-30");
  press("drawing-color-save");
  ASSERT_EQ(modals_->openCount(), 1u);
  EXPECT_EQ(controller().previewDrawing()->colour, 0xFFFF3333u);
  EXPECT_TRUE(controller().previewDrawing()->fib->oneColor);
  press("fib-level-color-2");
  press("drawing-swatch-0");
  press("drawing-color-save");
  EXPECT_EQ(controller().previewDrawing()->fib->levels[2].colour, 0xFF000000u);
  EXPECT_FALSE(controller().previewDrawing()->fib->oneColor);
  EXPECT_EQ(controller().previewDrawing()->fib->levels[3].colour,
            FibonacciSettings{}.levels[3].colour);

  gtk_stack_set_visible_child_name(GTK_STACK(find("fib-tabs")), "anchors");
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
  EXPECT_EQ(defaults(), nullptr) << "defaults are kept only when asked";
}

}  // namespace
