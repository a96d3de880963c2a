// The chart's panels on one time axis, under Xvfb against the loopback service, with the real
// views and the drawings plugged in as the program plugs them: the My Charts page and the
// dashboard's My Chart card at 1920, 1280, 1000 and 999 px, each on its first opening and on a
// reopening in the same window. The price panel, with the drawing tools on its left, and every
// sub-panel share the plot's left and right edges and put candle i at the same x, at the
// default view and zoomed in; the coin tabs bar stands wherever the chart is given 1000 px in
// a window of 1000 px or more. A sub-panel shown alone carries the price panel's time axis and
// Escape closes it before a second Escape leaves the page; a pointer coming into a chart points
// at once.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/paint/candle_layer.h"
#include "chart/ui/header/chart_add_ons.h"
#include "chart/ui/my_chart_view.h"
#include "chart/ui/my_charts_screen.h"
#include "chart/viewport/chart_zoom.h"
#include "common/ui/shell/layout_context.h"
#include "dashboard/ui/dashboard_run.h"
#include "dashboard/ui/home_dashboard_screen.h"
#include "drawings/ui/plug_drawings.h"
#include "support/dashboard_section_cards.h"
#include "support/desktop/private_display.h"
#include "support/fakes/candle_answers.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

// Xlib's macros clash with the toolkit's headers: after them.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace {

using namespace std::chrono_literals;
using indicators::ChartIndicatorId;

enum class Form { Page, Card };
const char* nameOf(Form form) { return form == Form::Page ? "My Charts page" : "dashboard card"; }

class PanelAxis : public support::ScreenTest {
 protected:
  // Windows of the tests beside it on a shared display would send it crossings and focus.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  PanelAxis() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(signInMemberInUtc());
    session_->update([](core::SessionState::Fields& f) {
      f.email = "ann@vantyr.test";
      f.name = "Ann Lee";
    });
    service_->route("GET", "/dashboard/price-candles",
                    support::FakeService::Response::json(
                        200, support::priceCandlesAnswer({.count = 400, .swing = 900})));
    run_.attach(*preferences_);
    support::addDashboardSectionCards(run_.catalogue);
    run_.charts = {chart::ui::myChartsScreenFactory(), chart::ui::myChartCardFactory()};
  }
  void TearDown() override {
    window_.reset();
    chart::ui::ChartAddOns::installed() = {};
    ScreenTest::TearDown();
  }

  // A window of the width, as the program's: the navigator (with the dialogs over it).
  void openWindow(int width, int height) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
  }

  // The page pushed over a home stand-in, the window kept (a reopening meets a laid-out one).
  chart::ui::MyChartView* openPage() {
    if (navigator_->depth() > 1) {
      navigator_->pop();
      support::pumpFor(60ms);
    }
    auto page = chart::ui::myChartsScreenFactory()(*scope_);
    auto* screen = dynamic_cast<chart::ui::MyChartsScreen*>(page.get());
    navigator_->push(std::move(page));
    return &screen->view();
  }
  // The dashboard's My Chart section; a reopening first goes to the overview and back.
  chart::ui::MyChartView* openCard(bool reopening) {
    if (!reopening) {
      auto home = std::make_unique<dashboard::ui::HomeDashboardScreen>(*scope_, run_);
      navigator_->replaceAll(std::move(home));
      support::pumpFor(150ms);
    } else {
      click("section:overview");
      support::pumpFor(60ms);
    }
    click("section:price_candlestick");
    chart::ui::MyChartView* view = nullptr;
    support::pumpUntil([&] {
      if (auto* card = find("my-chart-card"))
        view = dynamic_cast<chart::ui::MyChartView*>(Glib::wrap(card));
      return view != nullptr;
    });
    return view;
  }

  // Volume and MACD under the price panel, drawn.
  bool drawn(chart::ui::MyChartView& view) {
    auto& state = view.state();
    if (!support::pumpUntil([&] { return state.candleCount() > 0 && view.panelColumn(); }))
      return false;
    state.indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Volume,
                                            ChartIndicatorId::Macd};
    state.indicators().panelOrder = {ChartIndicatorId::Volume, ChartIndicatorId::Macd};
    state.notifyChanged();
    return support::pumpUntil([&] {
      auto* price = view.pricePanel();
      auto* volume = view.panelColumn()->subPanel(ChartIndicatorId::Volume);
      return price && price->frame().geometry.usable() && volume &&
             volume->chartArea().get_mapped() && volume->chartArea().get_allocated_width() > 1;
    });
  }

  static double windowX(Gtk::Widget& widget, double x) {
    int wx = 0, wy = 0;
    widget.translate_coordinates(*widget.get_toplevel(), 0, 0, wx, wy);
    return wx + x;
  }

  // Every built sub-panel against the price panel: plot edges and candles on the same x.
  void expectOneTimeAxis(chart::ui::MyChartView& view, const std::string& where) {
    SCOPED_TRACE(where);
    auto& stack = view.pricePanel()->layerStack();
    const auto& g = view.pricePanel()->frame().geometry;
    const auto [first, last] = g.time->visibleRange();
    const int n = view.state().candleCount();
    // Whatever stands beside the price panel: here the drawing tools.
    auto* tools = common::ui::findNamedWidget(*view.panelColumn(), "drawing-toolbar-scroll");
    ASSERT_TRUE(tools && tools->get_mapped()) << "the drawing tools stand beside it";
    int compared = 0;
    for (const auto id : {ChartIndicatorId::Volume, ChartIndicatorId::Macd}) {
      auto* sub = view.panelColumn()->subPanel(id);
      if (!sub || !sub->chartArea().get_mapped()) continue;
      SCOPED_TRACE(indicators::indicatorKey(id));
      ++compared;
      auto& chart = sub->chartArea();
      const auto f = sub->chartFrame();
      EXPECT_NEAR(windowX(chart, 0), windowX(stack, 0), 1) << "the plots' left edges";
      EXPECT_NEAR(windowX(chart, f.plotWidth()), windowX(stack, g.plotWidth()), 1)
          << "the plots' right edges";
      for (const int i : {std::max(first, 0), (first + last) / 2, std::min(last, n - 1)})
        EXPECT_NEAR(windowX(chart, f.xOf(i)), windowX(stack, g.xOf(i)), 1e-6) << "candle " << i;
      if (id == ChartIndicatorId::Volume) {
        // As wide as the candle bodies (which are then put on whole device pixels).
        auto& state = view.state();
        EXPECT_DOUBLE_EQ(f.barWidth,
                         chart::paint::candleBodyWidth(
                             state.chartWidth(), g.time->xMax() - g.time->xMin(), g.time->scale(),
                             !state.screen().compact(), view.pricePanel()->frame().allTdCounts));
        const auto& candles = view.pricePanel()->frame().candles;
        const auto& bodies =
            candles.risingBodies.empty() ? candles.fallingBodies : candles.risingBodies;
        if (!candles.perColumn && !bodies.empty()) {
          EXPECT_LE(std::fabs(f.barWidth - bodies.front().width()), 1.0 / g.deviceScale + 1e-9);
        }
      }
    }
    EXPECT_GE(compared, 1) << "no sub-panel to compare";
  }

  dashboard::ui::DashboardRun run_;
};

struct Row {
  Form form;
  int width;
  bool tabsBar;  // where the chart is given 1000 px in a window of 1000 px or more
};

TEST_F(PanelAxis, EverySubPanelStandsOnThePricePanelsTimeAxisAndTheTabsBarFollowsTheChartsWidth) {
  const Row rows[] = {
      {Form::Page, 1920, true},  {Form::Page, 1280, true}, {Form::Page, 1000, true},
      {Form::Page, 999, false},  {Form::Card, 1920, true}, {Form::Card, 1280, true},
      {Form::Card, 1000, false}, {Form::Card, 999, false},
  };
  drawings::ui::addDrawingsToChart(chart::ui::ChartAddOns::installed());
  for (const auto& row : rows) {
    openWindow(row.width, 1000);
    for (const bool reopening : {false, true}) {
      const std::string where = std::string(nameOf(row.form)) + " at " + std::to_string(row.width) +
                                (reopening ? " px, reopened" : " px, first opening");
      SCOPED_TRACE(where);
      auto* view = row.form == Form::Page ? openPage() : openCard(reopening);
      ASSERT_TRUE(view);
      ASSERT_TRUE(drawn(*view));
      support::pumpFor(150ms);
      expectOneTimeAxis(*view, "the default view");

      // Zoomed in four times on the middle of the history.
      auto& state = view->state();
      const double plot = view->pricePanel()->frame().geometry.plotWidth();
      state.setChartTransform(chart::zoomMatrix(4, -plot * 1.5, 0), true);
      support::pumpFor(150ms);
      expectOneTimeAxis(*view, "zoomed in");

      // The tabs bar: in the watch-list layout, chosen by the width the chart is given.
      const double given = view->get_allocated_width();
      EXPECT_EQ(row.tabsBar, row.width >= 1000 && given >= 1000)
          << "the row's expectation against the chart's width " << given;
      const auto tabsShown = [view] { return view->tabBar() && view->tabBar()->get_mapped(); };
      EXPECT_TRUE(support::pumpUntil([&] { return tabsShown() == row.tabsBar; }))
          << "the chart is given " << given << " px";
      support::pumpFor(80ms);
      EXPECT_EQ(tabsShown(), row.tabsBar) << "it stays";
      if (row.width == 1280 && !reopening)
        support::saveWidgetPng(
            GTK_WIDGET(window_->gobj()),
            support::screenshotPath(
                std::string(row.form == Form::Page ? "axis_page" : "axis_card") + "_1280.png"));
    }
    navigator_->replaceAll(std::make_unique<Gtk::Label>("home"));
    window_.reset();
    support::pumpFor(40ms);
  }
}

// A key pressed in the window: from the focused control up through its parents.
void pressKey(Gtk::Window& window, guint keyval) {
  GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
  key->key.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
  key->key.keyval = keyval;
  gdk_event_set_device(
      key, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_window_propagate_key_event(window.gobj(), &key->key);
  gdk_event_free(key);
}

TEST_F(PanelAxis, ASubPanelShownAloneCarriesTheTimeAxisAndEscapeClosesItFirst) {
  openWindow(1280, 800);
  navigator_->replaceAll(std::make_unique<Gtk::Label>("home"));
  auto* view = openPage();
  ASSERT_TRUE(view && drawn(*view));
  support::pumpFor(150ms);
  const auto priceLabels = view->pricePanel()->frame().candles.timeLabels;
  ASSERT_FALSE(priceLabels.empty());

  click("price-panel-fullscreen:volume");
  auto& state = view->state();
  ASSERT_TRUE(support::pumpUntil([&] {
    auto* volume = view->panelColumn()->subPanel(ChartIndicatorId::Volume);
    return state.panels().fullScreenPanelId == ChartIndicatorId::Volume && volume &&
           volume->chartArea().get_allocated_height() > 300;
  }));
  support::pumpFor(150ms);
  EXPECT_FALSE(mapped("price-area")) << "the price panel is hidden";
  auto* volume = view->panelColumn()->subPanel(ChartIndicatorId::Volume);
  const auto f = volume->chartFrame();
  EXPECT_EQ(f.timeAxisHeight, view->pricePanel()->frame().geometry.timeAxisHeight);
  EXPECT_EQ(f.plotHeight(), f.height - f.timeAxisHeight);
  ASSERT_EQ(f.timeLabels.size(), priceLabels.size()) << "the price panel's time labels";
  for (std::size_t k = 0; k < priceLabels.size(); ++k) {
    EXPECT_EQ(f.timeLabels[k].text, priceLabels[k].text);
    EXPECT_NEAR(f.timeLabels[k].centreX, priceLabels[k].position, 1e-6);
  }
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("axis_volume_full_screen.png"));

  // Escape: back to all panels, the page stays; the keyboard on the panel's button.
  auto* focus = gtk_window_get_focus(window_->gobj());
  ASSERT_TRUE(focus) << "the keyboard is on the panel's button";
  EXPECT_STREQ(gtk_widget_get_name(focus), "price-panel-fullscreen:volume");
  pressKey(*window_, GDK_KEY_Escape);
  ASSERT_TRUE(support::pumpUntil([&] { return !state.panels().fullScreenPanelId; }));
  support::pumpFor(150ms);
  EXPECT_EQ(navigator_->depth(), 2u) << "My Charts stays";
  EXPECT_TRUE(mapped("price-area"));
  EXPECT_EQ(view->panelColumn()->subPanel(ChartIndicatorId::Volume)->chartFrame().timeAxisHeight,
            0);
  focus = gtk_window_get_focus(window_->gobj());
  ASSERT_TRUE(focus);
  EXPECT_STREQ(gtk_widget_get_name(focus), "price-panel-fullscreen:volume");

  // A second Escape leaves the page.
  pressKey(*window_, GDK_KEY_Escape);
  EXPECT_TRUE(support::pumpUntil([&] { return navigator_->depth() == 1; }));
}

TEST_F(PanelAxis, APointerComingIntoAChartPointsAtOnce) {
  // The real pointer an earlier test left on this display stays out of the window: its motion
  // would point at a candle of its own between the crossings below.
  Display* x11 = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  XTestFakeMotionEvent(x11, -1, 1919, 1079, CurrentTime);
  XSync(x11, False);
  openWindow(1280, 800);
  navigator_->replaceAll(std::make_unique<Gtk::Label>("home"));
  auto* view = openPage();
  ASSERT_TRUE(view && drawn(*view));
  support::pumpFor(150ms);
  auto& state = view->state();
  const auto crossing = [](Gtk::Widget& widget, GdkEventType type, double x, double y) {
    GdkEvent* e = gdk_event_new(type);
    e->crossing.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
    e->crossing.x = x;
    e->crossing.y = y;
    e->crossing.mode = GDK_CROSSING_NORMAL;
    e->crossing.detail = GDK_NOTIFY_NONLINEAR;
    gdk_event_set_device(
        e, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(widget.gobj(), e);
    gdk_event_free(e);
  };
  auto& stack = view->pricePanel()->layerStack();
  const auto& g = view->pricePanel()->frame().geometry;
  const int candle = g.time->visibleRange().second - 10;
  const auto reading = [this] {
    return std::string(gtk_label_get_text(GTK_LABEL(find("price-volume-reading"))));
  };
  const auto lastCandle = reading();
  auto* volume = view->panelColumn()->subPanel(ChartIndicatorId::Volume);
  ASSERT_TRUE(volume);
  const int bandPaints = volume->bandPaints();
  crossing(stack, GDK_ENTER_NOTIFY, g.xOf(candle), 60);
  EXPECT_EQ(state.viewport().pointedCandleIndex, candle) << "the entering pointer points";
  EXPECT_NE(reading(), lastCandle) << "the sub-panel reads the pointed candle";
  support::pumpFor(60ms);
  EXPECT_EQ(volume->bandPaints(), bandPaints) << "its chart band stays cached";
  crossing(stack, GDK_LEAVE_NOTIFY, g.xOf(candle), 60);
  EXPECT_FALSE(state.viewport().pointedCandleIndex);
  EXPECT_EQ(reading(), lastCandle) << "and the last one again";

  const auto f = volume->chartFrame();
  crossing(volume->chartArea(), GDK_ENTER_NOTIFY, f.xOf(candle - 5), 20);
  support::pumpFor(30ms);
  EXPECT_EQ(state.viewport().pointedCandleIndex, candle - 5) << "on a sub-panel too";
}

}  // namespace
