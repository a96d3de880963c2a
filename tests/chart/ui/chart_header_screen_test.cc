// The chart header, the Indicators dialog, the tour and the tab dialogs on the My Charts page
// under Xvfb against the loopback service: the header's forms at its width thresholds (pictures
// saved), the tour only on the first signed-in start, the dialog in Simplified Chinese (a
// picture saved) with its presets and pins, the tab rename through the text dialog, and the fill
// behind the panels in each theme (pictures saved).

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chart/header/chart_header_rules.h"
#include "chart/header/indicator_presets.h"
#include "chart/model/chart_screen_layout.h"
#include "chart/paint/chart_style.h"
#include "chart/tabs/chart_preferences.h"
#include "chart/tabs/coin_tabs.h"
#include "chart/ui/my_chart_view.h"
#include "chart/ui/my_charts_screen.h"
#include "common/places/time_zone_names.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/app_style.h"
#include "indicators/indicator_catalogue.h"
#include "market_data/rest/rest_rate_limiter.h"
#include "support/desktop/private_display.h"
#include "support/fakes/candle_answers.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using chart::HeaderForm;
using I = indicators::ChartIndicatorId;
using nlohmann::json;

std::string candlesAnswer() {
  support::CandleAnswerExtras extras;
  extras.timeframes = {"15m", "1h", "4h", "1w", "3M"};
  extras.lastUpdated = "2024-03-05 10:00:00";
  return support::priceCandlesAnswer({}, extras);
}

// Every widget under a root, each held so that a replaced one cannot come back at its address.
class HeldWidgets {
 public:
  explicit HeldWidgets(GtkWidget* root) { hold(root); }
  ~HeldWidgets() {
    for (auto* widget : widgets_) g_object_unref(widget);
  }
  HeldWidgets(const HeldWidgets&) = delete;
  HeldWidgets& operator=(const HeldWidgets&) = delete;
  const std::set<GtkWidget*>& widgets() const { return widgets_; }

 private:
  void hold(GtkWidget* widget) {
    widgets_.insert(GTK_WIDGET(g_object_ref(widget)));
    if (GTK_IS_CONTAINER(widget))
      gtk_container_forall(
          GTK_CONTAINER(widget),
          [](GtkWidget* child, gpointer self) { static_cast<HeldWidgets*>(self)->hold(child); },
          this);
  }
  std::set<GtkWidget*> widgets_;
};

class ChartHeaderScreen : public support::ScreenTest {
 protected:
  // Windows of the tests beside it on a shared display would send it crossings and focus.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  ChartHeaderScreen() : ScreenTest({"en", "zh"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    afterClick_ = 60ms;
    ASSERT_TRUE(common::loadTimeZoneDatabase());
    // The member's zone, signed in or not: the candle times are shown in it.
    session_->update([](core::SessionState::Fields& f) { f.timeZone = "UTC"; });
    service_->route("GET", "/dashboard/price-candles",
                    support::FakeService::Response::json(200, candlesAnswer()));
    service_->route("GET", "/users/me/ui-preferences/price_action.chart_tabs",
                    support::FakeService::Response::json(404, R"({"detail":"none"})"));
    service_->route("GET", "/users/me/ui-preferences/price_action.indicator_shortcuts",
                    support::FakeService::Response::json(404, R"({"detail":"none"})"));
    service_->route("PUT", "/users/me/ui-preferences/price_action.indicator_shortcuts",
                    support::FakeService::Response::json(200, "{}"));
    service_->route("PUT", "/users/me/ui-preferences/price_action.chart_tabs",
                    support::FakeService::Response::json(200, "{}"));
  }
  // The tour is seen on this device, for the tests that are not about it.
  void tourSeen() { preferences_->set(std::string(chart::pref_keys::kTourSeen), true); }
  void signIn() {
    session_->update([](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.timeZone = "UTC";
    });
  }

  chart::ui::MyChartsScreen& show(int width, int height,
                                  const chart::ui::ChartDashboardLinks& links = {}) {
    window_.reset();
    auto home = std::make_unique<Gtk::Label>("home");
    home->set_name("home-dashboard");
    navigator_->replaceAll(std::move(home));
    auto page = chart::ui::myChartsScreenFactory(links)(*scope_);
    screen_ = dynamic_cast<chart::ui::MyChartsScreen*>(page.get());
    navigator_->push(std::move(page));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    // The program's look, so the pictures show what a member sees.
    overlay->get_style_context()->add_class("vantyr-root");
    if (!style_) {
      style_ = std::make_unique<common::ui::AppStyle>();
      style_->apply(common::ThemeMode::Dark, 1.0);
    }
    if (auto* parent = navigator_->get_parent()) parent->remove(*navigator_);
    if (auto* parent = modals_->get_parent()) parent->remove(*modals_);
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    return *screen_;
  }
  bool loaded() {
    const bool done = support::pumpUntil([&] {
      auto& s = screen_->view().state();
      return s.candles().loadedAnswer && mapped("price-chart-header") &&
             mapped("candlestick-symbol-selector");
    });
    if (!done) {
      auto& s = screen_->view().state();
      ADD_FAILURE() << "answer " << s.candles().loadedAnswer.has_value() << " header "
                    << mapped("price-chart-header") << " selector "
                    << mapped("candlestick-symbol-selector") << " requests "
                    << service_->requests().size();
    }
    return done;
  }

  // Empty when mapped at its natural width and inside the visible part of any scrolled row
  // around it; else what is wrong.
  std::string notWholeInView(const std::string& name) {
    auto* widget = find(name);
    if (!widget || !gtk_widget_get_mapped(widget)) return "not shown";
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_width(widget, &minimum, &natural);
    const int width = gtk_widget_get_allocated_width(widget);
    if (width < natural)
      return "squeezed to " + std::to_string(width) + " of " + std::to_string(natural);
    for (auto* scroll = gtk_widget_get_ancestor(widget, GTK_TYPE_SCROLLED_WINDOW); scroll;
         scroll =
             gtk_widget_get_parent(scroll)
                 ? gtk_widget_get_ancestor(gtk_widget_get_parent(scroll), GTK_TYPE_SCROLLED_WINDOW)
                 : nullptr) {
      int x = 0, y = 0;
      if (!gtk_widget_translate_coordinates(widget, scroll, 0, 0, &x, &y)) return "not placed";
      if (x < 0 || x + width > gtk_widget_get_allocated_width(scroll))
        return std::string("outside ") + gtk_widget_get_name(scroll) + " at " + std::to_string(x) +
               "+" + std::to_string(width) + " of " +
               std::to_string(gtk_widget_get_allocated_width(scroll));
    }
    return "";
  }

  chart::ui::MyChartsScreen* screen_ = nullptr;
  std::unique_ptr<common::ui::AppStyle> style_;
};

TEST_F(ChartHeaderScreen, FormsAtTheWidthThresholds) {
  struct Case {
    int width, height;
    HeaderForm form;
    const char* picture;
  };
  // On a window from 1000 px the watch list takes 280 px of the chart column.
  const Case cases[] = {
      {1700, 900, HeaderForm::OneRowFull, "chart_header_one_row_full.png"},
      {1280, 720, HeaderForm::OneRowCompact, "chart_header_one_row_compact.png"},
      {800, 1000, HeaderForm::Stacked, "chart_header_stacked_wide.png"},
      {560, 1000, HeaderForm::Stacked, "chart_header_stacked_narrow.png"},
  };
  signIn();
  tourSeen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    auto& screen = show(c.width, c.height);
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(support::pumpUntil([&] { return screen.view().header().form() == c.form; }));
    // The previous window may have had the same form: wait for this one's own rebuild.
    ASSERT_TRUE(support::pumpUntil([&] {
      return mapped("price-chart-more") &&
             (c.width != 560 || mapped("price-header-controls-toggle"));
    }));
    support::pumpFor(150ms);
    const bool oneRow = c.form != HeaderForm::Stacked;
    EXPECT_EQ(mapped("price-header-one-row"), oneRow);
    EXPECT_TRUE(mapped("price-indicator-shortcuts"));
    // Once laid out (a late rebuild for the answer's refresh time makes new controls).
    support::pumpUntil([&] { return notWholeInView("price-indicators-more").empty(); });
    EXPECT_EQ(notWholeInView("price-indicators-more"), "") << "the Indicators button is cut";
    EXPECT_TRUE(mapped("price-chart-more"));
    EXPECT_TRUE(mapped("price-chart-alerts"));
    if (c.form == HeaderForm::OneRowFull || c.width == 800) {
      ASSERT_TRUE(support::pumpUntil([&] { return mapped("candlestick-timeframe-option:3M"); }));
      EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(find("candlestick-timeframe-option:3M"))),
                std::string("1Q"));
    }
    if (c.width == 560) {
      EXPECT_TRUE(mapped("price-header-controls-toggle"));
    }
    EXPECT_TRUE(
        support::saveWidgetPng(GTK_WIDGET(window_->gobj()), support::screenshotPath(c.picture)));
  }
}

TEST_F(ChartHeaderScreen, TimeframeChipsAndTheBell) {
  signIn();
  tourSeen();
  show(1700, 900);
  ASSERT_TRUE(loaded());
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("candlestick-timeframe-option:4h"); }));
  click("candlestick-timeframe-option:4h");
  ASSERT_TRUE(support::pumpUntil([&] {
    for (const auto& r : service_->requests())
      if (r.path == "/dashboard/price-candles" && r.rawQuery.find("4h") != std::string::npos)
        return true;
    return false;
  })) << "the candles of the new timeframe are asked for";

  // The bell opens the coin's alerts page; its back button returns to the chart.
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-chart-alerts"); }));
  EXPECT_FALSE(mapped("price-chart-alerts-badge"));
  click("price-chart-alerts");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("coin-price-alerts:BTC/USDT"); }));
  navigator_->pop();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-chart-header"); }));
}

TEST_F(ChartHeaderScreen, TourOnlyOnTheFirstSignedInStart) {
  // Signed out the chart loads nothing and shows neither the tour nor the bell.
  show(1280, 720);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-chart-header"); }));
  support::pumpFor(150ms);
  EXPECT_FALSE(mapped("chart-tour")) << "never while signed out";
  EXPECT_FALSE(find("price-chart-alerts"));

  signIn();
  show(1280, 720);
  ASSERT_TRUE(loaded());
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("chart-tour"); }));
  support::pumpFor(150ms);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("chart_tour.png")));
  click("chart-tour-next");
  click("chart-tour-next");
  EXPECT_FALSE(mapped("chart-tour-skip")) << "the last step has no Skip";
  EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(find("chart-tour-next"))), std::string("Got it"));
  click("chart-tour-next");
  ASSERT_TRUE(support::pumpUntil([&] { return !mapped("chart-tour"); }));
  EXPECT_EQ(preferences_->get(std::string(chart::pref_keys::kTourSeen)), json(true));

  show(1280, 720);
  ASSERT_TRUE(loaded());
  support::pumpFor(150ms);
  EXPECT_FALSE(mapped("chart-tour")) << "seen on this device";
}

// A dialog over the page on the first start (the tips of a first sign-in) comes first: the
// tour waits for it to close, and keeps its step when another dialog opens later.
TEST_F(ChartHeaderScreen, TheTourWaitsForADialogOverThePage) {
  signIn();
  modals_->present(common::ui::ModalKind::Dialog, std::make_unique<Gtk::Label>("Tips of the Day"),
                   {}, false);
  show(1280, 720);
  ASSERT_TRUE(loaded());
  support::pumpFor(200ms);
  EXPECT_FALSE(mapped("chart-tour")) << "the tour opened under the dialog";
  modals_->close();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("chart-tour"); }))
      << "the tour never came after the dialog";
  click("chart-tour-next");
  modals_->present(common::ui::ModalKind::Dialog, std::make_unique<Gtk::Label>("later"));
  support::pumpFor(150ms);
  modals_->close();
  support::pumpFor(150ms);
  ASSERT_TRUE(mapped("chart-tour"));
  EXPECT_TRUE(mapped("chart-tour-skip")) << "the second step has Skip";
  click("chart-tour-next");
  EXPECT_FALSE(mapped("chart-tour-skip")) << "the card lost its step";
}

TEST_F(ChartHeaderScreen, IndicatorsDialogInSimplifiedChinese) {
  signIn();
  tourSeen();
  locale_->selectLanguageTag("zh");
  auto& screen = show(1700, 900);
  ASSERT_TRUE(loaded());
  auto& state = screen.view().state();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-indicators-more"); }));
  click("price-indicators-more");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-indicators-dialog"); }));
  support::pumpFor(100ms);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("chart_indicators_dialog_zh.png")));

  // Trader, then one more indicator: no preset fits any more.
  click("price-chart-preset:Trader");
  ASSERT_TRUE(support::pumpUntil(
      [&] { return chart::detectChartPreset(state) == chart::ChartPreset::Trader; }));
  // The dialog's content is rebuilt after the change, on a later turn.
  const auto hintText = [&] {
    auto* hint = find("price-chart-preset-hint");
    return hint ? std::string(gtk_label_get_text(GTK_LABEL(hint))) : std::string();
  };
  support::pumpUntil([&] { return hintText() == "加入 MACD、RSI 和布林带。"; });
  EXPECT_EQ(hintText(), "加入 MACD、RSI 和布林带。");
  support::pumpFor(60ms);
  click("price-indicator-check:kdj");
  ASSERT_TRUE(support::pumpUntil([&] { return !chart::detectChartPreset(state); }));
  support::pumpUntil([&] { return hintText() == "自定义：在下方自行选择"; });
  EXPECT_EQ(hintText(), "自定义：在下方自行选择");

  // A pin puts the chip into the row above the chart.
  click("price-indicator-pin:wvf");
  EXPECT_TRUE(state.indicators().shortcutSet &&
              std::ranges::count(*state.indicators().shortcutSet, I::Wvf) == 1);
  click("price-indicators-done");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-indicator:wvf"); }));
  EXPECT_FALSE(mapped("price-indicators-dialog"));
}

// Behind the panels: black on the dark theme, white on the light one, and the price legend's
// strip takes the same theme's chart colours; both follow a change of theme while the chart is
// shown.
TEST_F(ChartHeaderScreen, ThePanelColumnAndTheLegendFollowTheTheme) {
  signIn();
  tourSeen();
  auto& screen = show(1280, 900);
  ASSERT_TRUE(loaded());
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-chart-more"); }));
  auto* column = find("price-chart-panels-background");
  auto* header = find("price-chart-header");
  auto* legendStrip = find("price-chart-readout");
  ASSERT_TRUE(column && header && legendStrip);
  // One pixel of what the widget draws by itself.
  const auto drawnPixel = [](GtkWidget* widget, int x, int y) {
    auto* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gtk_widget_get_allocated_width(widget),
                                   gtk_widget_get_allocated_height(widget));
    auto* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const auto pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    cairo_surface_destroy(surface);
    return pixel;
  };
  std::map<bool, std::uint32_t> legendFill;
  const struct {
    common::ThemeMode mode;
    const char* picture;
  } themes[] = {{common::ThemeMode::Light, "my_charts_light.png"},
                {common::ThemeMode::Dark, "my_charts_dark.png"},
                {common::ThemeMode::Light, nullptr}};
  for (const auto& t : themes) {
    const bool dark = t.mode == common::ThemeMode::Dark;
    SCOPED_TRACE(dark ? "dark" : "light");
    style_->apply(t.mode, 1.0);
    support::pumpFor(150ms);
    const auto& theme = chart::paint::chartThemeColours(dark);
    const double blue = (theme.background & 0xFF) * 0.45 + (theme.surface & 0xFF) * 0.55;
    // The legend takes the new colours with the frame after the switch: on a busy machine
    // that frame may come later than the pause above.
    support::pumpUntil(
        [&] {
          const auto legend =
              drawnPixel(legendStrip, gtk_widget_get_allocated_width(legendStrip) - 2, 1);
          return std::abs(double(legend & 0xFF) - blue) <= 1.5;
        },
        3s);
    const auto backdrop = chart::panelBackdropColour(dark);
    EXPECT_EQ(backdrop, dark ? 0xFF000000u : 0xFFFFFFFFu);
    ASSERT_TRUE(screen.view().panelColumn());
    EXPECT_EQ(screen.view().panelColumn()->backdrop(), backdrop);
    GdkRGBA* drawn = nullptr;
    auto* context = gtk_widget_get_style_context(column);
    gtk_style_context_get(context, gtk_style_context_get_state(context), "background-color", &drawn,
                          nullptr);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(common::ui::argbOf(Gdk::RGBA(drawn, true)), backdrop);
    gdk_rgba_free(drawn);
    // On the pixels: the column's own fill beside the header's controls.
    int x = 0, y = 0;
    ASSERT_TRUE(gtk_widget_translate_coordinates(header, column, 0, 0, &x, &y));
    const auto pixel = drawnPixel(column, gtk_widget_get_allocated_width(column) - 2, y + 1);
    EXPECT_EQ(pixel, backdrop) << std::hex << pixel;
    // The legend strip: the theme's surface at 55 % over the backdrop, the same after a switch
    // back and forth.
    const auto legend = drawnPixel(legendStrip, gtk_widget_get_allocated_width(legendStrip) - 2, 1);
    EXPECT_EQ(legend >> 24, 0xFFu) << std::hex << legend;
    EXPECT_NEAR(double(legend & 0xFF), blue, 1.5) << std::hex << legend;
    if (!legendFill.contains(dark)) legendFill[dark] = legend;
    EXPECT_EQ(legend, legendFill[dark]) << std::hex << legend;
    if (t.picture) {
      EXPECT_TRUE(
          support::saveWidgetPng(GTK_WIDGET(window_->gobj()), support::screenshotPath(t.picture)));
    }
  }
}

// The panels share the height the header leaves them: with the source notice wrapped onto a
// second line above them, the price panel and the volume panel under it fill the view to its
// bottom, with nothing between them and nothing past the view.
TEST_F(ChartHeaderScreen, ThePanelsFillTheViewUnderAWrappedSourceNotice) {
  signIn();
  tourSeen();
  auto& screen = show(1280, 900);
  ASSERT_TRUE(loaded());
  const auto limiter = screen.view().state().klineClient().context().limiter;
  ASSERT_TRUE(limiter);
  for (int i = 0; i < market_data::RestRateLimiter::kFailuresToBlock; ++i)
    limiter->reportRestFailure();
  limiter->markBackupUsed(market_data::BackupExchange::okx);
  limiter->markBackupUsed(market_data::BackupExchange::bybit);
  auto* notice = find("market-source-notice");
  auto* scroll = find("price-action-panels-scroll");
  auto* price = find("price-panel-box");
  auto* volume = find(indicators::subPanelSlotKey(I::Volume));
  ASSERT_TRUE(notice && scroll && price && volume);
  // Wrapped: taller than its text on one line.
  ASSERT_TRUE(support::pumpUntil([&] {
    int minimum = 0, oneLine = 0;
    gtk_widget_get_preferred_height(notice, &minimum, &oneLine);
    return gtk_widget_get_mapped(notice) && gtk_widget_get_allocated_height(notice) > oneLine;
  })) << "the notice does not wrap at this width";
  support::pumpFor(300ms);
  const auto top = [&](GtkWidget* widget) {
    int x = 0, y = 0;
    EXPECT_TRUE(gtk_widget_translate_coordinates(widget, scroll, 0, 0, &x, &y));
    return y;
  };
  EXPECT_EQ(top(price), 0);
  EXPECT_EQ(top(price) + gtk_widget_get_allocated_height(price), top(volume));
  EXPECT_EQ(top(volume) + gtk_widget_get_allocated_height(volume),
            gtk_widget_get_allocated_height(scroll))
      << "the panels end past or short of the view";
}

TEST_F(ChartHeaderScreen, LockedChipShowsItsNotice) {
  signIn();
  tourSeen();
  auto& screen = show(1700, 900);
  ASSERT_TRUE(loaded());
  auto& state = screen.view().state();
  // Liquidity stays locked while the answer grants no heat map.
  state.indicators().shortcutSet = std::vector<I>{I::Liquidity, I::Ma};
  state.notifyChanged();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-indicator-locked:liquidity"); }));
  EXPECT_EQ(gtk_widget_get_tooltip_text(find("price-indicator:liquidity")),
            std::string("Liquidity is a Premium/VIP feature."));
  click("price-indicator:liquidity");
  EXPECT_FALSE(state.indicators().enabledIndicators.contains(I::Liquidity));
  EXPECT_NE(bar_->get_child(), nullptr);
  EXPECT_TRUE(support::pumpUntil([&] { return bar_->get_reveal_child(); }));
}

TEST_F(ChartHeaderScreen, EditPanelsFromTheMoreMenu) {
  signIn();
  tourSeen();
  auto& screen = show(1700, 900);
  ASSERT_TRUE(loaded());
  auto& state = screen.view().state();
  state.indicators().enabledIndicators.insert(I::Rsi);
  state.indicators().panelOrder = {I::Rsi};
  state.panels().fullScreenPanelId = I::Rsi;
  state.notifyChanged();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-chart-more"); }));
  click("price-chart-more");
  support::pumpFor(50ms);
  auto* menu = common::ui::openAnchoredMenu();
  ASSERT_TRUE(menu);
  auto* entry = support::findWidget(GTK_WIDGET(menu->gobj()), "price-chart-more:edit-panels");
  ASSERT_TRUE(entry) << "offered while a sub-panel is shown";
  // Actions, not choices: none is shown selected.
  for (const auto& role : support::menuItemRoles(GTK_WIDGET(menu->gobj())))
    EXPECT_EQ(role, "menu item");
  gtk_menu_item_activate(GTK_MENU_ITEM(entry));
  menu->popdown();
  // One choice leaves full screen and turns the editing bar on.
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-edit-panels-bar"); }));
  EXPECT_TRUE(mapped("price-edit-panels-done")) << "the bar shows with its contents";
  EXPECT_TRUE(state.panels().panelEditMode);
  EXPECT_FALSE(state.panels().fullScreenPanelId);
}

TEST_F(ChartHeaderScreen, RenameThroughTheTextDialog) {
  signIn();
  tourSeen();
  auto& screen = show(1700, 900);
  ASSERT_TRUE(loaded());
  auto& state = screen.view().state();
  ASSERT_TRUE(support::pumpUntil([&] { return !chart::visibleTabKeys(state).empty(); }));
  const auto key = chart::visibleTabKeys(state).front();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-coin-tab:" + key); }));
  chart::renameCoinTab(state, key);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("chart-tab-name"); }));
  auto* field = find("chart-tab-name");
  gtk_entry_set_text(GTK_ENTRY(field), "  Main  ");
  g_signal_emit_by_name(field, "activate");
  ASSERT_TRUE(
      support::pumpUntil([&] { return chart::tabDisplayName(state.tabs(), key) == "Main"; }));
  EXPECT_FALSE(mapped("chart-tab-name"));
}

// The compact row follows the dashboard's linked coin, as it changes; the full row does not.
TEST_F(ChartHeaderScreen, TheCompactRowFollowsTheLinkedCoin) {
  signIn();
  tourSeen();
  chart::LinkedCoinView linked{true, false, std::nullopt};
  common::ChangeNotifier changes;
  std::vector<std::string> madeLinked;
  chart::ui::ChartDashboardLinks links{[&] { return linked; },
                                       [&](std::function<void()> f) { return changes.observe(f); },
                                       [&](const std::string& coin) { madeLinked.push_back(coin); },
                                       {},
                                       {},
                                       {}};
  const auto askedFor = [&](const std::string& coin) {
    for (const auto& r : service_->requests())
      if (r.path == "/dashboard/price-candles" && r.query.count("symbol") &&
          r.query.at("symbol").find(coin) != std::string::npos)
        return true;
    return false;
  };
  const struct {
    int width;
    HeaderForm form;
    bool follows;
  } windows[] = {{1700, HeaderForm::OneRowFull, false}, {1280, HeaderForm::OneRowCompact, true}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.width);
    linked.linkedCoin.reset();
    auto& screen = show(w.width, 720, links);
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(support::pumpUntil([&] { return screen.view().header().form() == w.form; }));
    support::pumpFor(100ms);
    auto& state = screen.view().state();
    ASSERT_EQ(state.candles().chartSymbol, "BTC/USDT");
    const auto asked = service_->requests().size();
    linked.linkedCoin = "ETH/USDT";
    changes.notify();
    if (w.follows) {
      ASSERT_TRUE(support::pumpUntil([&] { return state.candles().chartSymbol == "ETH/USDT"; }));
      EXPECT_TRUE(support::pumpUntil([&] { return askedFor("ETH"); }));
      EXPECT_GT(service_->requests().size(), asked);
    } else {
      support::pumpFor(200ms);
      EXPECT_EQ(state.candles().chartSymbol, "BTC/USDT") << "only the compact row follows";
    }
  }
  EXPECT_FALSE(madeLinked.empty()) << "the chosen coin goes back to the dashboard";
}

// A keyboard member tabbing down the Indicators dialog sees the focused row: the list scrolls
// to "FR" far below its first page, and switching it on keeps the focus on it, still in view.
TEST_F(ChartHeaderScreen, TheIndicatorsListFollowsTheKeyboardFocus) {
  signIn();
  tourSeen();
  auto& screen = show(1700, 900);
  ASSERT_TRUE(loaded());
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-indicators-more"); }));
  click("price-indicators-more");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-indicators-dialog"); }));
  support::pumpFor(100ms);
  auto* window = GTK_WIDGET(window_->gobj());
  const std::string fr = "price-indicator-check:fr";
  const auto focusName = [&] {
    auto* focus = gtk_window_get_focus(GTK_WINDOW(window));
    return focus ? std::string(gtk_widget_get_name(focus)) : std::string();
  };
  // Where the row is drawn in the list's visible part, or what is wrong.
  const auto inView = [&](const std::string& name) -> std::string {
    auto* widget = find(name);
    if (!widget || !gtk_widget_get_mapped(widget)) return "not shown";
    auto* scroll = gtk_widget_get_ancestor(widget, GTK_TYPE_SCROLLED_WINDOW);
    int x = 0, y = 0;
    if (!scroll || !gtk_widget_translate_coordinates(widget, scroll, 0, 0, &x, &y))
      return "not placed";
    const int bottom = y + gtk_widget_get_allocated_height(widget);
    if (y < 0 || bottom > gtk_widget_get_allocated_height(scroll))
      return "at " + std::to_string(y) + " to " + std::to_string(bottom) + " of " +
             std::to_string(gtk_widget_get_allocated_height(scroll));
    return "";
  };
  ASSERT_NE(inView(fr), "") << "the row starts below the first page";
  for (int tabs = 0; tabs < 300 && focusName() != fr; ++tabs) {
    support::moveFocus(window, GTK_DIR_TAB_FORWARD);
    support::pumpFor(5ms);
  }
  ASSERT_EQ(focusName(), fr);
  EXPECT_TRUE(support::pumpUntil([&] { return inView(fr).empty(); })) << inView(fr);

  // Space switches it on; the rebuilt row has the focus and stays in view.
  gtk_widget_activate(find(fr));
  auto& state = screen.view().state();
  ASSERT_TRUE(
      support::pumpUntil([&] { return state.indicators().enabledIndicators.contains(I::Fr); }));
  EXPECT_TRUE(support::pumpUntil([&] {
    auto* check = find(fr);
    return check && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(check)) && focusName() == fr;
  })) << focusName();
  EXPECT_TRUE(support::pumpUntil([&] { return inView(fr).empty(); })) << inView(fr);
}

// A live merge changes only values: the header keeps every control (and the focus on one) and
// shows the new refresh time in place. A change of form replaces them, but not under the focus:
// the rebuild waits for the focus to leave the header.
TEST_F(ChartHeaderScreen, ALiveMergeKeepsTheControlsAndAFormChangeWaitsForTheFocus) {
  signIn();
  tourSeen();
  // The text a widget shows: its tooltip, or the first label inside it.
  const std::function<std::string(GtkWidget*)> shownText = [&](GtkWidget* widget) {
    if (!widget) return std::string();
    if (GTK_IS_LABEL(widget)) return std::string(gtk_label_get_text(GTK_LABEL(widget)));
    std::string text;
    if (GTK_IS_CONTAINER(widget)) {
      auto* children = gtk_container_get_children(GTK_CONTAINER(widget));
      for (auto* at = children; at && text.empty(); at = at->next)
        text = shownText(GTK_WIDGET(at->data));
      g_list_free(children);
    }
    if (text.empty() && gtk_widget_get_tooltip_text(widget))
      text = gtk_widget_get_tooltip_text(widget);
    return text;
  };
  const auto liveMerge = [](chart::MyChartState& state) {
    const auto open = state.model().store().openTimes().back();
    const market_data::Candle last{open, 64000, 64400, 63900, 64321, 12};
    state.applyLiveRows(std::vector<market_data::Candle>{last}, "2024-03-05 10:00:07");
  };
  const auto otherSymbol = [](chart::MyChartState& state) {
    state.candles().chartSymbol = "ETH/USDT";
    state.notifyChanged();
  };
  const struct {
    const char* name;
    int width;
    bool live;  // else another symbol
    bool focusInHeader;
  } cases[] = {
      {"a live merge on the full row", 1700, true, true},
      {"a live merge on the stacked header", 800, true, true},
      {"another symbol", 1700, false, false},
      {"another symbol under the focus", 1700, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& screen = show(c.width, 900);
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-last-refreshed"); }));
    support::pumpFor(300ms);
    auto& state = screen.view().state();
    auto* window = GTK_WINDOW(window_->gobj());
    auto* chip = find("quick-pick-symbol");
    ASSERT_TRUE(chip);
    if (c.focusInHeader)
      gtk_widget_grab_focus(chip);
    else
      gtk_window_set_focus(window, nullptr);
    support::pumpFor(50ms);
    EXPECT_EQ(shownText(find("price-last-refreshed")), "Last refreshed: 2024-03-05 10:00:00");
    const HeldWidgets before(find("price-chart-header"));
    if (c.live)
      liveMerge(state);
    else
      otherSymbol(state);
    support::pumpFor(200ms);
    const HeldWidgets after(find("price-chart-header"));
    const bool replaced = !c.live && !c.focusInHeader;
    EXPECT_EQ(before.widgets() != after.widgets(), replaced);
    if (c.focusInHeader) {
      EXPECT_EQ(gtk_window_get_focus(window), chip) << "the focus was lost";
    }
    if (c.live) {
      EXPECT_EQ(shownText(find("price-last-refreshed")), "Last refreshed: 2024-03-05 10:00:07");
      continue;
    }
    // The chosen symbol shows on its chip at once, in place or rebuilt.
    EXPECT_EQ(shownText(find("quick-pick-symbol")), "ETH/USDT");
    if (!replaced) {
      // Once the focus leaves, the new form is built.
      gtk_window_set_focus(window, nullptr);
      EXPECT_TRUE(support::pumpUntil([&] { return find("quick-pick-symbol") != chip; }))
          << "the rebuild never came after the focus left";
    }
  }
}

// A coin picked in the picker reaches the chart even when the chip that opened it was replaced
// while the picker was open (its focus left the header, and the header's form changed).
TEST_F(ChartHeaderScreen, APickAfterItsChipWasReplacedReachesTheChart) {
  signIn();
  tourSeen();
  std::function<void(std::optional<std::string>)> pick;
  const auto picker = common::ui::installCoinPicker(
      [&](Gtk::Widget&, const common::SelectorOptions&, auto done) { pick = std::move(done); });
  auto& screen = show(1700, 900);
  ASSERT_TRUE(loaded());
  support::pumpFor(300ms);
  auto& state = screen.view().state();
  auto* chip = find("quick-pick-symbol");
  ASSERT_TRUE(chip);
  g_object_ref(chip);
  gtk_widget_grab_focus(chip);
  gtk_widget_activate(chip);
  ASSERT_TRUE(support::pumpUntil([&] { return bool(pick); })) << "the chip opened no picker";
  gtk_window_set_focus(GTK_WINDOW(window_->gobj()), nullptr);
  state.indicators().shortcutSet = std::vector<I>{I::Ma, I::Rsi};
  state.notifyChanged();
  EXPECT_TRUE(support::pumpUntil([&] { return find("quick-pick-symbol") != chip; }))
      << "the header kept its chip";
  g_object_unref(chip);
  pick(std::string("ETH/USDT"));
  EXPECT_TRUE(support::pumpUntil([&] { return state.candles().chartSymbol == "ETH/USDT"; }))
      << "the pick was dropped";
}

// The bell as the dashboard lends it the run's monitor: it counts the chart coin's enabled
// alerts, whatever way the symbol is written, and follows every change of the list.
class ChartHeaderBell : public ChartHeaderScreen {
 protected:
  static alerts::PriceAlertRecord alert(int id, const char* symbol, bool enabled) {
    alerts::PriceAlertRecord record;
    record.id = id;
    record.symbol = symbol;
    record.direction = "UP";
    record.enabled = enabled;
    return record;
  }
  std::string badge() {
    auto* label = find("price-chart-alerts-badge");
    return label && GTK_IS_LABEL(label) && gtk_widget_get_mapped(label)
               ? gtk_label_get_text(GTK_LABEL(label))
               : "";
  }
  alerts::PriceAlertMonitor monitor_;
};

TEST_F(ChartHeaderBell, CountsTheMonitorsEnabledAlertsOfTheCoin) {
  signIn();
  tourSeen();
  chart::ui::ChartDashboardLinks links;
  chart::ui::lendPriceAlerts(links, [this] { return &monitor_; });
  show(1700, 900, links);
  ASSERT_TRUE(loaded());
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-chart-alerts"); }));
  EXPECT_EQ(badge(), "");

  monitor_.setAlerts({alert(1, "BTC", true), alert(2, "btc/usdt", true), alert(3, "BTCUSDT", false),
                      alert(4, "ETH", true)});
  EXPECT_TRUE(support::pumpUntil([&] { return badge() == "2"; })) << badge();
  monitor_.setAlerts({alert(5, "BTC/USDT", true)});
  EXPECT_TRUE(support::pumpUntil([&] { return badge() == "1"; })) << badge();
  monitor_.reset();  // signed out elsewhere: the list is gone
  EXPECT_TRUE(support::pumpUntil([&] { return badge().empty(); })) << badge();
}

}  // namespace
