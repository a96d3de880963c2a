// The chart's controls under Xvfb with real pointer input (XTest): a tab's close and menu
// buttons take their own clicks; the liquidity settings stand as a dialog of a readable width
// on a desktop window with the chosen segments shown and announced as chosen; the watch list's
// columns fit the panel at every window width.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "chart/tabs/coin_tabs.h"
#include "chart/ui/liquidity/liquidity_settings_sheet.h"
#include "chart/ui/my_chart_view.h"
#include "chart/ui/my_charts_screen.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/shell/app_style.h"
#include "support/desktop/private_display.h"
#include "support/fakes/candle_answers.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

#include <gdk/gdkx.h>
// Xlib's macros clash with the toolkit's headers: after them.
#include <X11/extensions/XTest.h>

namespace {

using namespace std::chrono_literals;

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a widget is drawn on the screen.
Box screenBox(GtkWidget* widget) {
  Box box;
  if (!widget || !gtk_widget_get_mapped(widget)) return box;
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int wx = 0, wy = 0;
  gtk_widget_translate_coordinates(widget, top, 0, 0, &wx, &wy);
  int ox = 0, oy = 0;
  gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
  return {ox + wx, oy + wy, a.width, a.height};
}

class ChartControlsScreen : public support::ScreenTest {
 protected:
  ChartControlsScreen() : ScreenTest({"en"}) {}
  // Real input reaches only this program's windows.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(signInMemberInUtc());
    support::CandleAnswerExtras extras;
    extras.liquidityHeatmap = true;
    service_->route("GET", "/dashboard/price-candles",
                    support::FakeService::Response::json(
                        200, support::priceCandlesAnswer({.count = 120}, extras)));
    display_ = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    style_ = std::make_unique<common::ui::AppStyle>();
    style_->apply(common::ThemeMode::Dark, 1.0);
  }

  // My Charts over a home stand-in, in a window of the given size, with the modal layer over
  // the page as the application's window holds it.
  chart::MyChartState& show(int width, int height) {
    navigator_->replaceAll(std::make_unique<Gtk::Label>("home"));
    auto page = chart::ui::myChartsScreenFactory()(*scope_);
    screen_ = dynamic_cast<chart::ui::MyChartsScreen*>(page.get());
    navigator_->push(std::move(page));
    window_ = std::make_unique<Gtk::Window>();
    window_->get_style_context()->add_class("vantyr-root");
    window_->set_default_size(width, height);
    window_->move(0, 0);
    overlay_ = std::make_unique<Gtk::Overlay>();
    overlay_->add(*navigator_);
    overlay_->add_overlay(*modals_);
    window_->add(*overlay_);
    window_->show_all();
    auto& state = screen_->view().state();
    EXPECT_TRUE(support::pumpUntil([&] {
      return screen_->view().pricePanel() &&
             screen_->view().pricePanel()->frame().geometry.usable();
    }));
    support::pumpFor(200ms);
    return state;
  }
  void TearDown() override {
    window_.reset();
    overlay_.reset();
    ScreenTest::TearDown();
    style_.reset();
  }

  // A real click of the first button on the widget's centre. A button is pressed once it has
  // seen the pointer come in: one put in place under a still pointer learns that on a later
  // turn, and a press before then is not its click.
  void clickOn(GtkWidget* widget, int button = 1) {
    const auto box = screenBox(widget);
    ASSERT_GT(box.width, 0) << "not on screen";
    XTestFakeMotionEvent(display_, -1, box.x + box.width / 2, box.y + box.height / 2, CurrentTime);
    XFlush(display_);
    support::pumpFor(60ms);
    if (GTK_IS_BUTTON(widget))
      support::pumpUntil(
          [widget] { return (gtk_widget_get_state_flags(widget) & GTK_STATE_FLAG_PRELIGHT) != 0; },
          5s);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XFlush(display_);
    support::pumpFor(150ms);
  }

  chart::ui::MyChartsScreen* screen_ = nullptr;
  std::unique_ptr<Gtk::Overlay> overlay_;
  std::unique_ptr<common::ui::AppStyle> style_;
  Display* display_ = nullptr;
};

// The menu dots open the tab's menu and the cross closes the tab, each by its own click; the
// tab itself still selects.
TEST_F(ChartControlsScreen, ATabsCloseAndMenuButtonsTakeTheirOwnClicks) {
  auto& state = show(1920, 1080);
  state.tabs().coinTabs = {"BTC/USDT", "ETH/USDT", "SOL/USDT"};
  state.notifyChanged();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-coin-tab-close:SOL/USDT"); }));
  support::pumpFor(100ms);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("chart_coin_tab_buttons.png")));

  // Each is a control of its own, named for assistive technology.
  for (const char* name : {"my-chart-coin-tab-menu:ETH/USDT", "my-chart-coin-tab-close:ETH/USDT",
                           "my-chart-coin-tab-select:ETH/USDT"}) {
    auto* control = find(name);
    ASSERT_TRUE(control) << name;
    EXPECT_TRUE(gtk_widget_get_can_focus(control)) << name;
    for (auto* up = gtk_widget_get_parent(control); up; up = gtk_widget_get_parent(up))
      EXPECT_FALSE(GTK_IS_BUTTON(up)) << name << " stands inside another button";
  }
  EXPECT_STREQ(
      atk_object_get_name(gtk_widget_get_accessible(find("my-chart-coin-tab-close:ETH/USDT"))),
      "Close ETH/USDT");
  EXPECT_STREQ(
      atk_object_get_name(gtk_widget_get_accessible(find("my-chart-coin-tab-menu:ETH/USDT"))),
      "Tab options");

  clickOn(find("my-chart-coin-tab-menu:ETH/USDT"));
  auto* menu = common::ui::openAnchoredMenu();
  ASSERT_TRUE(menu) << "the dots open the tab's menu";
  EXPECT_TRUE(support::findWidget(GTK_WIDGET(menu->gobj()), "my-chart-coin-tab-rename:ETH/USDT"));
  menu->popdown();
  support::pumpFor(100ms);
  EXPECT_EQ(state.candles().chartSymbol, "BTC/USDT") << "the dots do not select the tab";

  clickOn(find("my-chart-coin-tab-close:ETH/USDT"));
  ASSERT_TRUE(support::pumpUntil([&] { return !find("my-chart-coin-tab:ETH/USDT"); }))
      << "the cross closes the tab";
  EXPECT_EQ(state.tabs().coinTabs, (std::vector<std::string>{"BTC/USDT", "SOL/USDT"}));

  clickOn(find("my-chart-coin-tab-select:SOL/USDT"));
  EXPECT_TRUE(support::pumpUntil([&] { return state.tabs().activeTabKey == "SOL/USDT"; }))
      << "the tab itself selects";
}

// On a desktop window the settings stand in the middle at a readable width; a phone-sized
// window keeps the sheet along its bottom edge.
TEST_F(ChartControlsScreen, TheLiquiditySettingsAreADialogOnADesktop) {
  const struct {
    int width;
    bool dialog;
  } cases[] = {{1920, true}, {1280, true}, {560, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    auto& state = show(c.width, 720);
    auto weak = state.weak_from_this();
    chart::ui::openChartLiquiditySheet(*modals_, weak.lock(), texts::Language::English, {});
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("liquidity-done"); }));
    support::pumpFor(100ms);
    auto* surface = find(c.dialog ? "modal-dialog" : "bottom-sheet");
    ASSERT_TRUE(surface) << "shown as " << (c.dialog ? "a dialog" : "a sheet");
    const auto box = screenBox(surface);
    if (c.dialog) {
      EXPECT_LE(box.width, 760) << "a readable width";
      EXPECT_GE(box.width, 400);
      EXPECT_NEAR(box.x + box.width / 2, c.width / 2, 2) << "in the middle";
    } else {
      EXPECT_EQ(box.width, c.width) << "a phone's sheet spans the window";
    }
    EXPECT_LE(box.height, 720);
    if (c.width == 1920) {
      EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                         support::screenshotPath("liquidity_settings_dialog.png")));
    }
    modals_->close();
    support::pumpFor(50ms);
    screen_ = nullptr;
    window_.reset();
    overlay_.reset();
  }
}

// The chosen segment is checked to the eye and aloud; pressing it again keeps it chosen, and
// pressing another moves the choice.
TEST_F(ChartControlsScreen, TheChosenSegmentReadsAsChosen) {
  auto& state = show(1280, 720);
  chart::ui::openChartLiquiditySheet(*modals_, state.weak_from_this().lock(),
                                     texts::Language::English, {});
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("liquidity-done"); }));
  support::pumpFor(100ms);
  const auto checked = [&](const char* name) {
    auto* widget = find(name);
    if (!widget) return false;
    AtkStateSet* states = atk_object_ref_state_set(gtk_widget_get_accessible(widget));
    const bool on = atk_state_set_contains_state(states, ATK_STATE_CHECKED);
    g_object_unref(states);
    const bool looks =
        gtk_style_context_get_state(gtk_widget_get_style_context(widget)) & GTK_STATE_FLAG_CHECKED;
    EXPECT_EQ(on, looks) << name << ": the look and the announced state differ";
    return on;
  };
  // The defaults: ±2 % and 60 % opacity, the glow colours.
  EXPECT_TRUE(checked("liquidity-range-1"));
  EXPECT_FALSE(checked("liquidity-range-0"));
  EXPECT_TRUE(checked("liquidity-opacity-1"));
  EXPECT_TRUE(checked("liquidity-scale-glow"));
  EXPECT_EQ(atk_object_get_role(gtk_widget_get_accessible(find("liquidity-range-1"))),
            ATK_ROLE_RADIO_BUTTON);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("liquidity_segments.png")));

  clickOn(find("liquidity-range-1"));
  support::pumpFor(100ms);
  EXPECT_TRUE(checked("liquidity-range-1")) << "pressing the chosen one keeps it chosen";
  clickOn(find("liquidity-range-2"));
  ASSERT_TRUE(support::pumpUntil([&] { return checked("liquidity-range-2"); }));
  // The change builds the sheet's controls again on a later turn: the next control is pointed
  // at once the new ones stand in their places.
  support::pumpPending();
  ASSERT_TRUE(support::pumpUntil([&] {
    auto* heat = find("liquidity-scale-heat");
    return heat && gtk_widget_get_mapped(heat) && gtk_widget_get_allocated_width(heat) > 1;
  }));
  EXPECT_FALSE(checked("liquidity-range-1"));
  clickOn(find("liquidity-scale-heat"));
  ASSERT_TRUE(support::pumpUntil([&] { return checked("liquidity-scale-heat"); }));
  EXPECT_FALSE(checked("liquidity-scale-glow"));
  modals_->close();
}

// Every column of the watch list, and the panel's own buttons, stand inside the panel at every
// window width at which it shows.
TEST_F(ChartControlsScreen, TheWatchListFitsItsPanelAtEveryWidth) {
  for (int width : {1000, 1280, 1580, 1920}) {
    SCOPED_TRACE(width);
    show(width, 900);
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-watch-panel"); }));
    support::pumpFor(300ms);
    const auto panel = screenBox(find("my-chart-watch-panel"));
    const auto windowBox = screenBox(GTK_WIDGET(window_->gobj()));
    EXPECT_LE(panel.x + panel.width, windowBox.x + windowBox.width) << "the panel is cut";
    EXPECT_EQ(window_->get_width(), width) << "the page widens the window";
    for (const char* name :
         {"my-chart-watch-panel-hide", "my-chart-watch-list-expand", "my-chart-watch-sort:change",
          "my-chart-watch-sort:price", "my-chart-watch-sort:symbol"}) {
      const auto box = screenBox(find(name));
      EXPECT_GT(box.width, 0) << name;
      EXPECT_GE(box.x, panel.x) << name;
      EXPECT_LE(box.x + box.width, panel.x + panel.width) << name << " is cut at the right";
    }
    if (width == 1580) {
      EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                         support::screenshotPath("watch_list_1580.png")));
    }
    screen_ = nullptr;
    window_.reset();
    overlay_.reset();
  }
}

}  // namespace
