// The panel column under Xvfb with real wheel input (XTest): a plain wheel zooms while the page
// can hardly scroll and scrolls the page when it can; with Control held it zooms either way.
// The sub-panels stand in the column, only those near the view are built, and the editing and
// full-screen views switch from their controls. The test runs on an X server of its own.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <stdlib.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "chart/panels/sub_panel_actions.h"
#include "chart/ui/my_chart_view.h"
#include "chart/ui/my_charts_screen.h"
#include "common/places/time_zone_names.h"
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
using Id = ChartIndicatorId;

// Sends synthetic X input to a complete chart screen and compares the chart state, scroll offset
// and widget tree before and after. show() has to run first: it builds the page and window and
// sets screen_, which the other helpers and the tests go through. wheel() and drag() look up the
// price area on each call, aim at it in screen coordinates, and run the main loop before
// returning, so a test can read the outcome at once. Changes made by writing fields of the state
// need notifyChanged() before the widgets follow.
std::string candlesAnswer(int count, bool more = false) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    // The close swings between 63100 and 64900, and the fixed offsets keep low < open < close <
    // high in each row: a close of 64000 gives 63840, 63950, 64000 and 64120.
    const double close = 64000 + 900 * std::sin(i / 9.0);
    rows.push_back({{"open_time_ms", 1'709'251'200'000LL + i * 3'600'000LL},
                    {"timestamp", ""},
                    {"open", close - 50},
                    {"high", close + 120},
                    {"low", close - 160},
                    {"close", close},
                    {"volume", 10 + i}});
  }
  // `more` is false by default, so an answer announces older history only where a test asks for
  // it, as the paging test does.
  return nlohmann::json{{"symbol", "BTC/USDT"},
                        {"timeframe", "1h"},
                        {"data", rows},
                        {"available_timeframes", {"1h"}},
                        {"has_more_history", more}}
      .dump();
}

class ChartWheel : public chart::testing::RealInputScreen {
 protected:
  ChartWheel() : RealInputScreen(candlesAnswer(160)) {}

  // May be called several times in one test; each call replaces the navigator's pages and the
  // window, so pointers to widgets from an earlier call must not be kept. The returned state
  // belongs to the new page.
  chart::MyChartState& show(std::vector<Id> panels) {
    auto home = std::make_unique<Gtk::Label>("home");
    navigator_->replaceAll(std::move(home));
    auto page = chart::ui::myChartsScreenFactory()(*scope_);
    // The raw pointer is taken before push() receives the ownership, since `page` is empty after
    // the move.
    screen_ = dynamic_cast<chart::ui::MyChartsScreen*>(page.get());
    navigator_->push(std::move(page));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1280, 720);
    window_->move(0, 0);
    window_->add(*navigator_);
    window_->show_all();
    auto& state = screen_->view().state();
    // Until the column is mapped and the price panel has a usable geometry there is nothing to aim
    // the pointer at. EXPECT is used because an ASSERT returns without a value, which a method
    // returning a reference cannot do.
    EXPECT_TRUE(support::pumpUntil([&] {
      auto* column = screen_->view().panelColumn();
      return column && gtk_widget_get_mapped(GTK_WIDGET(column->gobj())) &&
             screen_->view().pricePanel()->frame().geometry.usable();
    }));
    // The set and the order are filled from the same list, so each enabled panel has a place in
    // the order. These are plain field writes, hence the notifyChanged() after them.
    state.indicators().enabledIndicators = {panels.begin(), panels.end()};
    state.indicators().panelOrder = panels;
    state.notifyChanged();
    support::pumpFor(200ms);
    return state;
  }

  // Real wheel notches over the price area, optionally with Control held.
  // The price area on the screen: its left, top, width and height.
  std::array<int, 4> priceArea() {
    auto* area = support::findWidget(GTK_WIDGET(window_->gobj()), "price-area");
    // A missing widget gives four zeros, which the callers' check for a width above 0 turns into a
    // test failure.
    if (!area) return {};
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(area), &x, &y);
    GtkAllocation a;
    gtk_widget_get_allocation(area, &a);
    // A widget without a window of its own reports its parent's window, whose origin is not the
    // widget's. Its allocation offset is then added: origin (0, 0) and allocation (12, 90) give
    // (12, 90).
    if (!gtk_widget_get_has_window(area)) x += a.x, y += a.y;
    return {x, y, a.width, a.height};
  }

  void wheel(int notches, bool up, bool control) {
    const auto [x, y, width, height] = priceArea();
    ASSERT_GT(width, 0);
    // X delivers button events to the window under the pointer, so the pointer moves to the middle
    // of the area before the first notch.
    XTestFakeMotionEvent(display_, -1, x + width / 2, y + height / 2, CurrentTime);
    const auto control_l = XKeysymToKeycode(display_, XK_Control_L);
    // Control goes down before the first notch and up after the last, so each notch carries the
    // modifier and the key does not stay held for the next call.
    if (control) XTestFakeKeyEvent(display_, control_l, True, CurrentTime);
    for (int i = 0; i < notches; ++i) {
      // X reports a wheel as buttons, 4 for up and 5 for down, with one press and release per
      // notch.
      XTestFakeButtonEvent(display_, up ? 4 : 5, True, CurrentTime);
      XTestFakeButtonEvent(display_, up ? 4 : 5, False, CurrentTime);
    }
    if (control) XTestFakeKeyEvent(display_, control_l, False, CurrentTime);
    XFlush(display_);
    support::pumpFor(300ms);
  }

  // A real drag over the price area, `dx` pixels in steps of 10.
  void drag(int dx) {
    const auto [x, y, width, height] = priceArea();
    ASSERT_GT(width, 0);
    // Starting at a third of the width leaves room to the right: a drag of 400 stays inside an
    // area at least 600 pixels wide.
    const int startX = x + width / 3, startY = y + height / 2;
    XTestFakeMotionEvent(display_, -1, startX, startY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XFlush(display_);
    support::pumpFor(50ms);
    // The button stays down while the pointer moves, and the main loop runs after each step so
    // that the chart sees a series of motions and not one jump. Only whole steps are sent: 400
    // makes 40 motions, 25 stops at 20, and anything below 10 makes none.
    for (int moved = 10; moved <= dx; moved += 10) {
      XTestFakeMotionEvent(display_, -1, startX + moved, startY, CurrentTime);
      XFlush(display_);
      support::pumpFor(20ms);
    }
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    support::pumpFor(200ms);
  }

  double scrollOffset() {
    return screen_->view().panelColumn()->scrollView().get_vadjustment()->get_value();
  }

  chart::ui::MyChartsScreen* screen_ = nullptr;
};

TEST_F(ChartWheel, WheelZoomsOrScrollsThePage) {
  const struct {
    const char* name;
    std::vector<Id> panels;
    bool control;
    bool zooms;
    bool pageScrolls;
  } cases[] = {
      {"one sub-panel: the column fits, the plain wheel zooms", {Id::StochRsi}, false, true, false},
      {"eight sub-panels: the plain wheel scrolls the page",
       {Id::StochRsi, Id::Rsi, Id::Macd, Id::Kdj, Id::Obv, Id::Dmi, Id::Wvf, Id::Ao},
       false,
       false,
       true},
      {"eight sub-panels with Control: zoom",
       {Id::StochRsi, Id::Rsi, Id::Macd, Id::Kdj, Id::Obv, Id::Dmi, Id::Wvf, Id::Ao},
       true,
       true,
       false},
  };
  // The page is rebuilt for each case, so neither the zoom nor the scroll offset of one case
  // carries over to the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& state = show(c.panels);
    const auto before = state.visibleCandleCount();
    ASSERT_TRUE(before);
    const double offset = scrollOffset();
    // The zoom cases turn the wheel up, to zoom in. The scrolling case has to turn it down,
    // because at offset 0 the page has no room to move up.
    wheel(3, !c.pageScrolls, c.control);  // down scrolls a page at its top
    const auto after = state.visibleCandleCount();
    if (c.zooms) {
      EXPECT_LT(*after, *before - 1) << "fewer candles in view";
    } else {
      EXPECT_DOUBLE_EQ(*after, *before);
    }
    // One comparison checks both directions: the offset must grow in the scrolling case and must
    // not grow in the two zooming ones.
    EXPECT_EQ(scrollOffset() > offset, c.pageScrolls);
    if (c.zooms) {
      // Three notches down undo three notches up; the tolerance only allows for floating-point
      // rounding.
      wheel(3, false, c.control);
      EXPECT_NEAR(*state.visibleCandleCount(), *before, 1e-6) << "zoomed back out";
    }
  }
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()), support::screenshotPath("chart_panels.png"));
}

TEST_F(ChartWheel, DraggingToTheLeftEndPagesOlderCandles) {
  // Older pages: 100 hours before the asked time, while there are any before 2024-02-20.
  service_->route("GET", "/dashboard/price-candles", [](const support::FakeService::Request& r) {
    // The first load carries no before_time_ms and gets 160 rows with more history announced;
    // requests that carry it get an older page.
    if (!r.query.contains("before_time_ms"))
      return support::FakeService::Response::json(200, candlesAnswer(160, true));
    const auto before = std::stoll(r.query.at("before_time_ms"));
    nlohmann::json rows = nlohmann::json::array();
    // Counting down from 100 gives rows in ascending time that end one hour before the asked time,
    // so pages do not overlap. Asked for 2024-03-01 00:00 UTC, the page runs from 2024-02-25 20:00
    // to 2024-02-29 23:00.
    for (int i = 100; i >= 1; --i) {
      rows.push_back({{"open_time_ms", before - i * 3'600'000LL},
                      {"open", 63000},
                      {"high", 63100},
                      {"low", 62900},
                      {"close", 63050},
                      {"volume", 1}});
    }
    return support::FakeService::Response::json(
        200, nlohmann::json{{"data", rows}, {"has_more_history", true}}.dump());
  });
  // The process shares candle answers per token and address for 10 s: a token of its own.
  session_->update([](core::SessionState::Fields& f) { f.token = "drag-token"; });
  auto& state = show({Id::StochRsi});
  const auto pages = [&] {
    std::size_t count = 0;
    for (const auto& r : service_->requests()) count += r.query.contains("before_time_ms");
    return count;
  };
  // 160 loaded rows plus one older page of 100, fetched without any input.
  ASSERT_TRUE(support::pumpUntil([&] { return state.candleCount() == 260; }))
      << "the page after the load";
  ASSERT_EQ(pages(), 1u);
  clock_->advance(std::chrono::seconds(2));  // pages are at least 1 s apart

  drag(400);  // towards older candles, past the left end
  ASSERT_TRUE(support::pumpUntil([&] { return state.candleCount() == 360; }));
  // The service goes on announcing more history, so the count shows that a single drag does not
  // ask for page after page.
  EXPECT_EQ(pages(), 2u) << "one page for the drag";
  const auto times = state.model().store().openTimes();
  // Strictly rising times prove that the pages were put in front in order, with no row repeated
  // where two of them join.
  for (std::size_t i = 1; i < times.size(); ++i) ASSERT_GT(times[i], times[i - 1]);
}

TEST_F(ChartWheel, SubPanelsNearTheViewAndTheirViews) {
  auto& state = show({Id::StochRsi, Id::Rsi, Id::Macd, Id::Kdj, Id::Obv, Id::Dmi, Id::Wvf, Id::Ao});
  auto& column = *screen_->view().panelColumn();
  ASSERT_TRUE(column.subPanel(Id::StochRsi)) << "the first panel is built";
  EXPECT_FALSE(column.subPanel(Id::Ao)) << "the last one, far below, is not";
  // The slot is in the widget tree even while its panel is not built. Its reserved height keeps
  // the page's scroll length from depending on which panels exist.
  auto* slot = support::findWidget(GTK_WIDGET(window_->gobj()), "price-ao-panel-slot");
  ASSERT_TRUE(slot);
  EXPECT_GE(gtk_widget_get_allocated_height(slot), 104) << "it keeps its height";
  ASSERT_TRUE(column.subPanel(Id::StochRsi)->panel()) << "StochRSI has its builder";
  EXPECT_TRUE(column.subPanel(Id::Rsi)->panel()) << "so do the indicator panels";

  // Scrolled to the end, the last panels are built.
  auto adjustment = column.scrollView().get_vadjustment();
  // GTK limits the value to upper minus the page size, so this lands at the end of the page; the
  // offset read further down is that limited value.
  adjustment->set_value(adjustment->get_upper());
  support::pumpFor(100ms);
  EXPECT_TRUE(column.subPanel(Id::Ao));
  EXPECT_TRUE(support::pumpUntil([&] {
    return gtk_widget_get_mapped(
        support::findWidget(GTK_WIDGET(window_->gobj()), "price-back-to-top"));
  }));

  // Full screen and back restores the offset.
  const double offset = adjustment->get_value();
  column.backToTop();
  ASSERT_TRUE(support::pumpUntil([&] { return adjustment->get_value() == 0; }));
  // Back to the end first, so that there is an offset other than 0 to restore after full screen.
  adjustment->set_value(offset);
  support::pumpFor(50ms);
  auto* fullScreen = support::findWidget(GTK_WIDGET(window_->gobj()), "price-panel-fullscreen:ao");
  ASSERT_TRUE(fullScreen);
  gtk_button_clicked(GTK_BUTTON(fullScreen));
  ASSERT_TRUE(support::pumpUntil([&] { return state.panels().fullScreenPanelId == Id::Ao; }));
  support::pumpFor(100ms);
  // The other panels' slots stay in the tree and are only unmapped, so the lookup still finds this
  // one.
  EXPECT_FALSE(gtk_widget_get_mapped(
      support::findWidget(GTK_WIDGET(window_->gobj()), "price-rsi-panel-slot")));
  gtk_button_clicked(
      GTK_BUTTON(support::findWidget(GTK_WIDGET(window_->gobj()), "price-panel-fullscreen:ao")));
  ASSERT_TRUE(support::pumpUntil([&] { return !state.panels().fullScreenPanelId; }));
  // The offset may return only after a later layout pass, so the test waits for it, and accepts a
  // difference below one pixel.
  EXPECT_TRUE(support::pumpUntil([&] { return std::fabs(adjustment->get_value() - offset) < 1; }))
      << adjustment->get_value() << " vs " << offset;

  // The editing bar and its move buttons.
  state.panels().panelEditMode = true;
  state.notifyChanged();
  support::pumpFor(50ms);
  // The first panel's controls are needed next, and the page still stands at its end.
  adjustment->set_value(0);
  support::pumpFor(50ms);
  auto* up = support::findWidget(GTK_WIDGET(window_->gobj()), "price-panel-up:stochrsi");
  auto* down = support::findWidget(GTK_WIDGET(window_->gobj()), "price-panel-down:stochrsi");
  ASSERT_TRUE(up && down);
  EXPECT_FALSE(gtk_widget_get_sensitive(up)) << "the first panel cannot move up";
  gtk_button_clicked(GTK_BUTTON(down));
  // Moving StochRsi down by one puts Rsi, the second in the list, at the front.
  ASSERT_TRUE(support::pumpUntil([&] { return state.indicators().panelOrder.front() == Id::Rsi; }));
  gtk_button_clicked(
      GTK_BUTTON(support::findWidget(GTK_WIDGET(window_->gobj()), "price-edit-panels-done")));
  support::pumpFor(50ms);
  EXPECT_FALSE(state.panels().panelEditMode);
}

TEST_F(ChartWheel, TheHeaderScrollsAwayOnlyInTheShortLayout) {
  const struct {
    int height;
    bool scrolls;
  } windows[] = {{900, false}, {480, true}};
  for (const auto& w : windows) {
    show({Id::StochRsi});
    // show() opens the window 720 high, so both heights are reached by a resize of a live column.
    window_->resize(1280, w.height);
    auto& column = *screen_->view().panelColumn();
    auto* header = Gtk::make_managed<Gtk::Label>("header");
    header->set_size_request(-1, 40);
    column.setHeader(*header);
    support::pumpFor(200ms);
    EXPECT_EQ(column.headerScrolls(), w.scrolls) << w.height;
    // The flag alone could disagree with the widgets, so the header's real place is checked too:
    // inside the scroll view at height 480, outside it at 900.
    EXPECT_EQ(
        gtk_widget_is_ancestor(GTK_WIDGET(header->gobj()), GTK_WIDGET(column.scrollView().gobj())),
        w.scrolls)
        << w.height;
  }
}

}  // namespace
