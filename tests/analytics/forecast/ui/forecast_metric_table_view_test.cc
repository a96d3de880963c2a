// The forecast metric table drawn in a window: a wrapped label makes its row taller in both
// halves, the values scroll sideways by keyboard when they do not fit and keep their place in
// a redraw, heading rows are drawn bold, and the painted cells are accessible labels that read
// their row and value, stand where they are drawn and show only while scrolled into view.

#include "analytics/forecast/ui/forecast_metric_table_view.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <string>

#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;
using namespace forecast;

// Puts a forecast metric table in a real window and measures it through its accessible cells,
// because the cells are painted and have no widgets of their own. The table has a label half and a
// value half; row 0 is the header in both, and value cells are numbered row by row, so an index is
// row times columns plus column. The fixture builds a table, shows it and pumps the main loop so
// that sizes exist before they are read. Scroll positions pass from one window to the next through
// a shared view memory.
struct Extents {
  int x = 0, y = 0, width = 0, height = 0;
};

class ForecastTableView : public support::WindowTest {
 protected:
  // Builds three rows under the header: the given label, Brier and Samples. Samples carries the
  // emphasis flag, and values follow the column, so column 2 reads 0.212.
  ForecastMetricTable table(int columns, const std::string& firstLabel) {
    ForecastMetricTable t{"BTCUSDT:held-out", "Metric", {}, {}, std::nullopt};
    for (int c = 0; c < columns; ++c) t.columnHeaders.push_back(std::to_string(c + 1) + "h");
    for (const auto* label : {firstLabel.c_str(), "Brier", "Samples"}) {
      ForecastMetricRow row{label, {}, std::string(label) == "Samples"};
      for (int c = 0; c < columns; ++c) {
        auto cell = plainCell("0.21" + std::to_string(c));
        // The first cell of a row gets a key, which lets a test follow it into the accessible
        // attributes.
        if (c == 0) cell.key = "cell-" + std::string(label);
        row.cells.push_back(cell);
      }
      t.rows.push_back(row);
    }
    return t;
  }
  // Replaces the window of an earlier call, so a view reference from that call must not be used
  // afterwards. The memory survives, which is what makes a redraw testable.
  ui::ForecastMetricTableView& show(ForecastMetricTable t, int width) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 400);
    auto* view = Gtk::make_managed<ui::ForecastMetricTableView>(std::move(t), theme_, 1.0, 14,
                                                                &memory_, width);
    window_->add(*view);
    window_->show_all();
    // Allocation and drawing happen in the main loop; extents read before this would not be
    // settled.
    support::pumpFor(150ms);
    return *view;
  }
  // Returns a new reference that the caller must release, or null when the half has no such cell.
  static AtkObject* child(ui::ForecastTableHalf& half, int index) {
    return atk_object_ref_accessible_child(gtk_widget_get_accessible(GTK_WIDGET(half.gobj())),
                                           index);
  }
  // A missing cell yields zero extents, so size comparisons fail instead of crashing.
  static Extents extentsOf(ui::ForecastTableHalf& half, int index) {
    AtkObject* cell = child(half, index);
    Extents e;
    if (!cell) return e;
    // Window coordinates let cells of the two halves be compared directly.
    atk_component_get_extents(ATK_COMPONENT(cell), &e.x, &e.y, &e.width, &e.height, ATK_XY_WINDOW);
    g_object_unref(cell);
    return e;
  }
  static std::string nameOf(ui::ForecastTableHalf& half, int index) {
    AtkObject* cell = child(half, index);
    if (!cell) return "<none>";
    std::string name = atk_object_get_name(cell) ? atk_object_get_name(cell) : "";
    g_object_unref(cell);
    return name;
  }
  // Needs both states, since a cell scrolled out of view may still exist as an accessible child.
  static bool showing(ui::ForecastTableHalf& half, int index) {
    AtkObject* cell = child(half, index);
    if (!cell) return false;
    // The state set is a reference of its own and is released separately from the cell.
    AtkStateSet* states = atk_object_ref_state_set(cell);
    const bool yes = atk_state_set_contains_state(states, ATK_STATE_SHOWING) &&
                     atk_state_set_contains_state(states, ATK_STATE_VISIBLE);
    g_object_unref(states);
    g_object_unref(cell);
    return yes;
  }
  // Hands a key press straight to the widget, without the window system, then pumps so the scroll
  // takes effect before the caller reads it.
  static void press(Gtk::Widget& widget, guint keyval) {
    GdkEventKey key{};
    key.type = GDK_KEY_PRESS;
    key.keyval = keyval;
    key.window = widget.get_window() ? widget.get_window()->gobj() : nullptr;
    gtk_widget_event(GTK_WIDGET(widget.gobj()), reinterpret_cast<GdkEvent*>(&key));
    support::pumpFor(50ms);
  }

  ForecastTheme theme_;
  ui::ForecastViewMemory memory_;
};

TEST_F(ForecastTableView, AWrappedLabelMakesBothHalvesOfItsRowTaller) {
  // Long enough to wrap at the 300 pixel width used below, while Brier stays on one line and
  // serves as the measure.
  const std::string longLabel =
      "Held-out targets (non-overlapping, still dependent) of the held-out evaluation window";
  auto& view = show(table(3, longLabel), 300);
  const auto& heights = view.rowHeights();
  ASSERT_EQ(heights.size(), 4u);
  EXPECT_GT(heights[1], heights[2] * 2) << "three or more lines against one";
  // Row 1's label and its first value stand as tall as the row, side by side; so does row 2.
  auto& labels = view.labelHalf();
  auto& values = view.valueHalf();
  for (const int row : {1, 2}) {
    const auto label = extentsOf(labels, row);
    // With three columns, the first value of row 1 is index 3 and that of row 2 is index 6.
    const auto value = extentsOf(values, row * 3);
    EXPECT_NEAR(label.height, heights[row], 1.5) << row;
    EXPECT_NEAR(value.height, heights[row], 1.5) << row;
    EXPECT_EQ(label.y, value.y) << row;
  }
  EXPECT_GT(extentsOf(values, 3).height, extentsOf(values, 6).height * 2);
  EXPECT_EQ(labels.get_allocated_height(), values.get_allocated_height());
}

TEST_F(ForecastTableView, ValuesScrollSidewaysByKeyboardAndKeepTheirPlace) {
  auto& view = show(table(4, "Brier improvement"), 600);
  EXPECT_TRUE(view.columns().scrolls);
  ASSERT_TRUE(view.scrollbar());
  EXPECT_EQ(view.scrollbar()->get_name(), "forecast-table:BTCUSDT:held-out:horizontal-scroll");
  EXPECT_TRUE(view.scrollbar()->get_mapped());
  auto& values = view.valueHalf();
  EXPECT_TRUE(values.get_can_focus());
  AtkObject* pane = gtk_widget_get_accessible(GTK_WIDGET(values.gobj()));
  EXPECT_EQ(atk_object_get_role(pane), ATK_ROLE_SCROLL_PANE);
  EXPECT_STREQ(atk_object_get_name(pane), "BTCUSDT:held-out");
  values.grab_focus();
  press(values, GDK_KEY_Right);
  const double moved = view.position()->get_value();
  // One press of Right moves by exactly one column width, and the memory records it under the
  // table's own key.
  EXPECT_DOUBLE_EQ(moved, view.columns().column);
  EXPECT_DOUBLE_EQ(memory_.scrolled["BTCUSDT:held-out"], moved);
  // A redraw of the same table comes back to the same place.
  auto& again = show(table(4, "Brier improvement"), 600);
  support::pumpFor(100ms);
  EXPECT_DOUBLE_EQ(again.position()->get_value(), moved);
  // Values that fit neither scroll nor stop the Tab chain.
  auto& fits = show(table(2, "Brier improvement"), 1200);
  EXPECT_FALSE(fits.columns().scrolls);
  EXPECT_FALSE(fits.valueHalf().get_can_focus());
  EXPECT_FALSE(fits.scrollbar());
}

TEST_F(ForecastTableView, CellsShowOnlyWhileScrolledIntoView) {
  auto& view = show(table(4, "Brier improvement"), 600);
  auto& values = view.valueHalf();
  const int brierFirst = 2 * 4;  // row 2, column 0
  const int brierLast = 2 * 4 + 3;
  EXPECT_TRUE(showing(values, brierFirst));
  EXPECT_FALSE(showing(values, brierLast)) << "the fourth column starts past the view";
  // Column 1 is used because its shift can be compared before and after scrolling; it should move
  // left by the scroll distance.
  const int left = extentsOf(values, brierFirst + 1).x;
  values.grab_focus();
  press(values, GDK_KEY_End);
  const double end = view.position()->get_value();
  ASSERT_GT(end, 0);
  EXPECT_FALSE(showing(values, brierFirst));
  EXPECT_TRUE(showing(values, brierLast));
  EXPECT_NEAR(extentsOf(values, brierFirst + 1).x, left - end, 1.5) << "cells move with the view";
  press(values, GDK_KEY_Home);
  EXPECT_DOUBLE_EQ(view.position()->get_value(), 0);
  EXPECT_TRUE(showing(values, brierFirst));
  EXPECT_TRUE(showing(view.labelHalf(), 2)) << "the labels stay in place";
}

TEST_F(ForecastTableView, HeadingRowsAreBoldAndCellsReadTheirRow) {
  // With a single column, value indexes equal row numbers: 0 is the header, 2 is Brier and 3 is
  // Samples.
  auto& view = show(table(1, "Brier improvement"), 1200);
  auto& values = view.valueHalf();
  auto& labels = view.labelHalf();
  ASSERT_EQ(values.cellCount(), 4u);
  EXPECT_EQ(values.cellLook(3).weight, 600);  // Samples, emphasised
  EXPECT_EQ(labels.cellLook(3).weight, 600);
  EXPECT_EQ(values.cellLook(3).colour, forecastMutedTextColor(theme_));
  EXPECT_EQ(values.cellLook(2).weight, 400);  // Brier
  EXPECT_EQ(values.cellLook(0).weight, 600);  // the header row
  // Value cells read as label and value together, so they make sense without the other half;
  // header and label cells read as their bare text.
  EXPECT_EQ(nameOf(values, 2), "Brier: 0.210");
  EXPECT_EQ(nameOf(values, 0), "1h");
  EXPECT_EQ(nameOf(labels, 2), "Brier");
  EXPECT_EQ(nameOf(labels, 0), "Metric");
  EXPECT_EQ(values.cellKey(2), "cell-Brier");
  AtkObject* cell = child(values, 2);
  ASSERT_TRUE(cell);
  EXPECT_EQ(atk_object_get_role(cell), ATK_ROLE_LABEL);
  EXPECT_EQ(atk_object_get_index_in_parent(cell), 2);
  AtkAttributeSet* attributes = atk_object_get_attributes(cell);
  ASSERT_TRUE(attributes);
  // Reads the first attribute in the list, so the cell's key has to come first there.
  EXPECT_STREQ(static_cast<AtkAttribute*>(attributes->data)->value, "cell-Brier");
  // The attribute set belongs to the caller and has its own free function, apart from the
  // reference on the cell.
  atk_attribute_set_free(attributes);
  g_object_unref(cell);
}

}  // namespace
