// The forecast metric table drawn in a window: a wrapped label makes its row taller in both
// halves, the values scroll sideways by keyboard when they do not fit and keep their place in
// a redraw, heading rows are drawn bold and the cells read their row and value.

#include "analytics/forecast/ui/forecast_metric_table_view.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;
using namespace forecast;

class ForecastTableView : public support::WindowTest {
 protected:
  ForecastMetricTable table(int columns, const std::string& firstLabel) {
    ForecastMetricTable t{"BTCUSDT:held-out", "Metric", {}, {}, std::nullopt};
    for (int c = 0; c < columns; ++c) t.columnHeaders.push_back(std::to_string(c + 1) + "h");
    for (const auto* label : {firstLabel.c_str(), "Brier", "Samples"}) {
      ForecastMetricRow row{label, {}, std::string(label) == "Samples"};
      for (int c = 0; c < columns; ++c) {
        auto cell = plainCell("0.21" + std::to_string(c));
        if (c == 0) cell.key = "cell-" + std::string(label);
        row.cells.push_back(cell);
      }
      t.rows.push_back(row);
    }
    return t;
  }
  ui::ForecastMetricTableView& show(ForecastMetricTable t, int width) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 400);
    auto* view = Gtk::make_managed<ui::ForecastMetricTableView>(std::move(t), theme_, 1.0, 14,
                                                                &memory_, width);
    window_->add(*view);
    window_->show_all();
    support::pumpFor(150ms);
    return *view;
  }
  int heightOf(const std::string& name) {
    auto* widget = support::findWidget(GTK_WIDGET(window_->gobj()), name);
    return widget ? gtk_widget_get_allocated_height(widget) : -1;
  }

  ForecastTheme theme_;
  ui::ForecastViewMemory memory_;
};

TEST_F(ForecastTableView, AWrappedLabelMakesBothHalvesOfItsRowTaller) {
  const std::string longLabel =
      "Held-out targets (non-overlapping, still dependent) of the held-out evaluation window";
  auto& view = show(table(3, longLabel), 300);
  const auto& heights = view.rowHeights();
  ASSERT_EQ(heights.size(), 4u);
  EXPECT_GT(heights[1], heights[2] * 2) << "three or more lines against one";
  // The value cell of that row stands as tall as its label (with the padding around it).
  const int cell = heightOf("cell-" + longLabel) + 2 * kForecastCellPaddingY;
  const int brier = heightOf("cell-Brier") + 2 * kForecastCellPaddingY;
  EXPECT_GT(cell, brier * 2);
  EXPECT_NEAR(cell, heights[1], 1.5);
  EXPECT_NEAR(brier, heights[2], 1.5);
}

TEST_F(ForecastTableView, ValuesScrollSidewaysByKeyboardAndKeepTheirPlace) {
  auto& view = show(table(4, "Brier improvement"), 600);
  EXPECT_TRUE(view.columns().scrolls);
  auto& scroll = view.valueScroll();
  EXPECT_EQ(scroll.get_hscrollbar()->get_name(),
            "forecast-table:BTCUSDT:held-out:horizontal-scroll");
  EXPECT_TRUE(scroll.get_hscrollbar()->get_visible());
  scroll.grab_focus();
  GdkEventKey key{};
  key.type = GDK_KEY_PRESS;
  key.keyval = GDK_KEY_Right;
  key.window = scroll.get_window() ? scroll.get_window()->gobj() : nullptr;
  gtk_widget_event(GTK_WIDGET(scroll.gobj()), reinterpret_cast<GdkEvent*>(&key));
  support::pumpFor(50ms);
  const double moved = scroll.get_hadjustment()->get_value();
  EXPECT_GT(moved, 0);
  EXPECT_DOUBLE_EQ(memory_.scrolled["BTCUSDT:held-out"], moved);
  // A redraw of the same table comes back to the same place.
  auto& again = show(table(4, "Brier improvement"), 600);
  support::pumpFor(100ms);
  EXPECT_DOUBLE_EQ(again.valueScroll().get_hadjustment()->get_value(), moved);
}

TEST_F(ForecastTableView, HeadingRowsAreBoldAndCellsReadTheirRow) {
  show(table(1, "Brier improvement"), 1200);
  auto* root = GTK_WIDGET(window_->gobj());
  auto* samples = GTK_LABEL(support::findWidget(root, "cell-Samples"));
  auto* brier = GTK_LABEL(support::findWidget(root, "cell-Brier"));
  ASSERT_TRUE(samples && brier);
  const auto weightOf = [](GtkLabel* label) {
    PangoAttrIterator* it = pango_attr_list_get_iterator(gtk_label_get_attributes(label));
    auto* weight = reinterpret_cast<PangoAttrInt*>(pango_attr_iterator_get(it, PANGO_ATTR_WEIGHT));
    const int value = weight ? weight->value : 400;
    pango_attr_iterator_destroy(it);
    return value;
  };
  EXPECT_EQ(weightOf(samples), 600);
  EXPECT_EQ(weightOf(brier), 400);
  EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(GTK_WIDGET(brier))), "Brier: 0.210");
}

}  // namespace
