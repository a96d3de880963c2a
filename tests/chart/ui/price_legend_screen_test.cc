// The price legend under Xvfb with real input (XTest): with the averages and the bands on, every
// legend line that is wider than the legend scrolls by itself to show its end, by the wheel with
// Shift, by the sideways wheel and by dragging it, while a plain wheel is left to the page; a
// pan that leaves a line's text alone lays none of them out again; the indicator shortcut row
// reaches its last chip the same way. On an X server of its own.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "chart/header/indicator_presets.h"
#include "chart/ui/my_chart_view.h"
#include "chart/ui/my_charts_screen.h"
#include "chart/ui/price_legend_view.h"
#include "chart/ui/price_panel_widget.h"
#include "chart/ui/sideways_scroll.h"
#include "support/fakes/candle_answers.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

// Xlib's macros clash with the toolkit's headers: after them.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include "chart/ui/real_input_screen.h"

namespace {

using namespace std::chrono_literals;
using indicators::ChartIndicatorId;

class PriceLegendScreen : public chart::testing::RealInputScreen {
 protected:
  PriceLegendScreen()
      : RealInputScreen(support::priceCandlesAnswer({.count = 160, .swing = 900})) {}

  const chart::ui::PriceLegendView& show(int width, std::vector<ChartIndicatorId> on) {
    navigator_->replaceAll(std::make_unique<Gtk::Label>("home"));
    auto page = chart::ui::myChartsScreenFactory()(*scope_);
    screen_ = dynamic_cast<chart::ui::MyChartsScreen*>(page.get());
    navigator_->push(std::move(page));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 720);
    window_->move(0, 0);
    window_->add(*navigator_);
    window_->show_all();
    auto& state = screen_->view().state();
    EXPECT_TRUE(support::pumpUntil([&] {
      auto* panel = screen_->view().pricePanel();
      return panel && panel->frame().geometry.usable() && !panel->legend().rows().empty();
    }));
    state.indicators().enabledIndicators = {on.begin(), on.end()};
    state.notifyChanged();
    support::pumpFor(300ms);
    return screen_->view().pricePanel()->legend();
  }

  // The pointer over the middle of a row, on the screen.
  void pointAt(const Gtk::Widget& row) {
    int x = 0, y = 0;
    auto* widget = const_cast<GtkWidget*>(row.gobj());
    gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    if (!gtk_widget_get_has_window(widget)) x += a.x, y += a.y;
    XTestFakeMotionEvent(display_, -1, x + a.width / 2, y + a.height / 2, CurrentTime);
    XFlush(display_);
    support::pumpFor(30ms);
  }
  void button(unsigned int which, int times = 1, bool shift = false) {
    const auto shiftKey = XKeysymToKeycode(display_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(display_, shiftKey, True, CurrentTime);
    for (int i = 0; i < times; ++i) {
      XTestFakeButtonEvent(display_, which, True, CurrentTime);
      XTestFakeButtonEvent(display_, which, False, CurrentTime);
      XFlush(display_);
      support::pumpFor(15ms);
    }
    if (shift) XTestFakeKeyEvent(display_, shiftKey, False, CurrentTime);
    XFlush(display_);
    support::pumpFor(60ms);
  }
  void dragLeft(const Gtk::Widget& row, int pixels) {
    pointAt(row);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XFlush(display_);
    support::pumpFor(20ms);
    for (int moved = 0; moved < pixels; moved += 20) {
      XTestFakeRelativeMotionEvent(display_, -20, 0, CurrentTime);
      XFlush(display_);
      support::pumpFor(15ms);
    }
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    support::pumpFor(60ms);
  }

  chart::ui::MyChartsScreen* screen_ = nullptr;
};

TEST_F(PriceLegendScreen, EveryLineScrollsByItselfToItsEnd) {
  const ChartIndicatorId on[] = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                 ChartIndicatorId::Boll};
  const struct {
    int width;
    const char* how;
  } windows[] = {{1280, "shift"}, {1280, "sideways"}, {1280, "drag"}, {420, "shift"}};
  for (const auto& w : windows) {
    SCOPED_TRACE(std::to_string(w.width) + " px, " + w.how);
    const auto& legend = show(w.width, {std::begin(on), std::end(on)});
    ASSERT_FALSE(legend.rows().empty());
    int cut = 0;
    for (const auto& row : legend.rows()) {
      if (!(row->maxOffset() > 0)) continue;
      ++cut;
      EXPECT_EQ(row->offset(), 0);
      pointAt(*row);
      // A plain wheel is the page's, not the line's.
      button(5, 2);
      EXPECT_EQ(row->offset(), 0);
      const std::string how = w.how;
      for (int i = 0; i < 60 && row->offset() < row->maxOffset(); ++i) {
        if (how == "shift") button(5, 1, true);
        if (how == "sideways") button(7);
        if (how == "drag") dragLeft(*row, 200);
      }
      EXPECT_EQ(row->offset(), row->maxOffset()) << "the line's end is reached";
      if (how == "shift") {
        button(4, 60, true);
        EXPECT_EQ(row->offset(), 0) << "and its start again";
      }
    }
    EXPECT_TRUE(support::saveWidgetPng(
        GTK_WIDGET(window_->gobj()),
        support::screenshotPath("price_legend_" + std::to_string(w.width) + "_" + w.how + ".png")));
    EXPECT_GE(cut, 1) << "the lines fit: nothing to scroll; window "
                      << window_->get_allocated_width();
  }
}

TEST_F(PriceLegendScreen, APanKeepsLinesWhoseTextStays) {
  const auto& legend = show(1280, {ChartIndicatorId::Ma, ChartIndicatorId::Boll});
  auto* panel = screen_->view().pricePanel();
  ASSERT_TRUE(panel);
  // The data repainted with the same candle in focus: no line is laid out again.
  panel->dataChanged();
  support::pumpFor(100ms);
  EXPECT_EQ(legend.relaidOut(), 0);
  // Another candle in focus: its lines change.
  auto& state = screen_->view().state();
  state.viewport().pointedCandleIndex = 3;
  state.notifyChanged();
  support::pumpFor(100ms);
  EXPECT_GT(legend.relaidOut(), 0);
}

// With the Pro preset the chips run on under the Indicators button; the last one is reached
// whole by the wheel with Shift.
TEST_F(PriceLegendScreen, TheShortcutRowReachesItsLastChip) {
  show(1280, {});
  chart::applyChartPreset(screen_->view().state(), chart::ChartPreset::Pro);
  support::pumpFor(300ms);
  auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(
      Glib::wrap(support::findWidget(GTK_WIDGET(window_->gobj()), "price-indicator-shortcuts")));
  ASSERT_TRUE(scroll);
  const double end = chart::ui::sidewaysScrollEnd(*scroll);
  ASSERT_GT(end, 0) << "the Pro chips fit the row: nothing to reach";
  pointAt(*scroll);
  for (int i = 0; i < 60 && scroll->get_hadjustment()->get_value() < end; ++i) button(5, 1, true);
  EXPECT_EQ(scroll->get_hadjustment()->get_value(), end);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("price_shortcuts_pro_end.png")));
}

}  // namespace
