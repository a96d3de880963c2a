// The price panel in a realized window under Xvfb draws its cached band exactly as the
// off-screen paint of the same frame does on an image surface, at one and two device pixels a
// point: as loaded, panned, zoomed in to wide candles and with more candles than pixels. The
// off-screen paint writes candles and lines straight into the pixels, where Cairo's own strokes
// differ by a few pixels, so a band that fell back to Cairo (a surface of the X server) does not
// match.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/paint/price_tags.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/price_panel_widget.h"
#include "chart/viewport/chart_pointer.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/chart_zoom.h"
#include "common/ui/colours/chart_color_scope.h"
#include "support/desktop/private_display.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

// Xlib's macros clash with the toolkit's headers: after them.
#include <gdk/gdkx.h>

namespace {

using namespace std::chrono_literals;
using indicators::ChartIndicatorId;

std::shared_ptr<chart::MyChartState> chartOf(int count) {
  std::vector<market_data::Candle> candles;
  double close = 100;
  for (int i = 0; i < count; ++i) {
    const double open = close;
    close = 100 + 10 * std::sin(i / 13.0) + std::sin(i * 1.7);
    candles.push_back({1'709'251'200'000 + i * 60'000LL, open, std::max(open, close) + 0.8,
                       std::min(open, close) - 0.7, close, 5});
  }
  auto state = chart::MyChartState::create({});
  state->setScreen({640, 480, 1.0});
  chart::PriceCandlesAnswer answer;
  answer.symbol = "BTC/USDT";
  answer.timeframe = "1m";
  answer.data = std::move(candles);
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Boll};
  state->model().setActiveSeries({"ma", "boll"});
  state->applyCandleResponse(std::move(answer), std::nullopt);
  return state;
}

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> data;
};

// An image of `width` x `height` points at `scale` device pixels a point.
cairo_surface_t* imageOf(double width, double height, int scale) {
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width) * scale,
                                             static_cast<int>(height) * scale);
  cairo_surface_set_device_scale(surface, scale, scale);
  return surface;
}

Pixels pixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Pixels p{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  const auto* bytes = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.data.push_back(*reinterpret_cast<const std::uint32_t*>(bytes + y * stride + x * 4));
  cairo_surface_destroy(surface);
  return p;
}

class PriceBandWindow : public testing::TestWithParam<int> {
 protected:
  // Windows of the tests beside it on a shared display would send it crossings and focus.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
    auto* display = gdk_display_get_default();
    if (!GDK_IS_X11_DISPLAY(display)) GTEST_SKIP() << "not an X display";
    gdk_x11_display_set_window_scale(display, GetParam());
  }
  void TearDown() override {
    window_.reset();
    if (auto* display = gdk_display_get_default(); display && GDK_IS_X11_DISPLAY(display))
      gdk_x11_display_set_window_scale(display, 1);
  }

  void show(std::shared_ptr<chart::MyChartState> state) {
    state_ = std::move(state);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(640, 480);
    panel_ = Gtk::make_managed<chart::ui::PricePanelWidget>(state_, texts::Language::English);
    window_->add(*panel_);
    window_->show_all();
    area_ = support::findWidget(GTK_WIDGET(window_->gobj()), "price-area");
    ASSERT_NE(area_, nullptr);
    ASSERT_EQ(gtk_widget_get_scale_factor(area_), GetParam());
    ASSERT_TRUE(support::pumpUntil([this] { return panel_->frame().geometry.usable(); }, 5s));
  }

  // The band as the window shows it: the area's own drawing, from its cache.
  Pixels drawn() {
    const int w = gtk_widget_get_allocated_width(area_);
    const int h = gtk_widget_get_allocated_height(area_);
    auto* surface = imageOf(w, h, GetParam());
    auto* cr = cairo_create(surface);
    gtk_widget_draw(area_, cr);
    cairo_destroy(cr);
    return pixelsOf(surface);
  }

  // The same frame painted off screen on an image surface.
  Pixels offScreen() {
    const auto& frame = panel_->frame();
    const auto style = chart::paint::chartStyleOf(common::ui::colorSetOf(*panel_), state_->screen(),
                                                  chart::ui::chartThemeDark());
    chart::paint::TextPainter text;
    auto* surface = imageOf(frame.geometry.width, frame.geometry.height, GetParam());
    auto* cr = cairo_create(surface);
    chart::paint::paintPricePanelMain(cr, frame, style, text);
    chart::paint::paintPriceTags(
        cr, chart::paint::pricePanelTags(frame, *state_, chart::ChartPointer{}, style), style,
        text);
    cairo_destroy(cr);
    return pixelsOf(surface);
  }

  // The area's window as the X server holds it, device pixel for pixel.
  Pixels onScreen() {
    GdkWindow* window = gtk_widget_get_window(area_);
    gdk_display_sync(gdk_window_get_display(window));
    const int w = gtk_widget_get_allocated_width(area_) * GetParam();
    const int h = gtk_widget_get_allocated_height(area_) * GetParam();
    XImage* image = XGetImage(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), 0, 0, w, h,
                              AllPlanes, ZPixmap);
    Pixels p{w, h, {}};
    if (!image) return p;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        p.data.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffff);
    XDestroyImage(image);
    return p;
  }

  // The frame as the toolkit's double buffer had it: drawn straight on a surface of the X
  // server like the window's, then read back.
  Pixels doubleBuffered() {
    GdkWindow* window = gtk_widget_get_window(area_);
    const int w = gtk_widget_get_allocated_width(area_);
    const int h = gtk_widget_get_allocated_height(area_);
    auto* buffer = gdk_window_create_similar_surface(window, CAIRO_CONTENT_COLOR, w, h);
    auto* cr = cairo_create(buffer);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_set_double_buffered(area_, TRUE);
    gtk_widget_draw(area_, cr);
    gtk_widget_set_double_buffered(area_, FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    cairo_destroy(cr);
    auto* image = imageOf(w, h, GetParam());
    cr = cairo_create(image);
    cairo_set_source_surface(cr, buffer, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(buffer);
    Pixels p = pixelsOf(image);
    for (auto& pixel : p.data) pixel &= 0xffffff;
    return p;
  }

  void pointAt(double x, double y) {
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(area_)));
    event->motion.x = x;
    event->motion.y = y;
    event->motion.time = GDK_CURRENT_TIME;
    gdk_event_set_device(
        event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(area_, event);
    gdk_event_free(event);
    support::pumpFor(50ms);
  }

  // Redrawn after the chart changed, as the next frame does.
  void redraw() {
    panel_->dataChanged();
    support::pumpFor(50ms);
  }

  std::shared_ptr<chart::MyChartState> state_;
  std::unique_ptr<Gtk::Window> window_;
  chart::ui::PricePanelWidget* panel_ = nullptr;
  GtkWidget* area_ = nullptr;
};

void expectSame(const Pixels& actual, const Pixels& expected, const std::string& what) {
  ASSERT_EQ(actual.width, expected.width) << what;
  ASSERT_EQ(actual.height, expected.height) << what;
  int differing = 0;
  for (size_t i = 0; i < actual.data.size(); ++i) differing += actual.data[i] != expected.data[i];
  EXPECT_EQ(differing, 0) << what;
}

TEST_P(PriceBandWindow, TheDrawnBandIsTheOffScreenPaint) {
  ASSERT_NO_FATAL_FAILURE(show(chartOf(300)));
  expectSame(drawn(), offScreen(), "as loaded");

  auto& s = *state_;
  const double plot = chart::plotWidth(s.model().viewportInputs());
  s.setChartTransform(
      chart::zoomMatrix(s.viewport().scale(),
                        chart::matrixTranslationX(s.viewport().transform()) + 37, 0),
      true);
  redraw();
  expectSame(drawn(), offScreen(), "panned");

  const chart::ZoomFrame zoom{plot, s.viewport().maxScale, 0.75, 0};
  for (int notch = 0; notch < 6; ++notch)
    s.setChartTransform(chart::wheelZoomTransform(s.viewport().transform(), -100, plot / 2, zoom),
                        true);
  redraw();
  ASSERT_GT(s.viewport().scale(), 1.5) << "zoomed in";
  expectSame(drawn(), offScreen(), "zoomed in to wide candles");
}

TEST_P(PriceBandWindow, MoreCandlesThanPixelsMatchToo) {
  ASSERT_NO_FATAL_FAILURE(show(chartOf(5000)));
  expectSame(drawn(), offScreen(), "merged candles");
}

// The window is drawn without the toolkit's double buffer: what it shows is the frame the
// double buffer held, cursor band included, after each kind of step.
TEST_P(PriceBandWindow, TheWindowShowsTheDoubleBufferedFrame) {
  ASSERT_NO_FATAL_FAILURE(show(chartOf(300)));
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  ASSERT_TRUE(gdk_window_has_native(gtk_widget_get_window(area_)));
  ASSERT_FALSE(gtk_widget_get_double_buffered(area_));
  G_GNUC_END_IGNORE_DEPRECATIONS
  support::pumpFor(50ms);
  expectSame(onScreen(), doubleBuffered(), "as loaded");

  pointAt(200, 150);
  ASSERT_TRUE(panel_->pointer().at()) << "the pointer is over the plot";
  expectSame(onScreen(), doubleBuffered(), "pointed at");

  auto& s = *state_;
  for (const double by : {7.0, 7.0, -3.0}) {
    s.setChartTransform(
        chart::zoomMatrix(s.viewport().scale(),
                          chart::matrixTranslationX(s.viewport().transform()) + by, 0),
        true);
    redraw();
    expectSame(onScreen(), doubleBuffered(), "panned by " + std::to_string(by));
  }
  const double plot = chart::plotWidth(s.model().viewportInputs());
  const chart::ZoomFrame zoom{plot, s.viewport().maxScale, 0.75, 0};
  s.setChartTransform(chart::wheelZoomTransform(s.viewport().transform(), -100, plot / 2, zoom),
                      true);
  redraw();
  expectSame(onScreen(), doubleBuffered(), "zoomed");
}

INSTANTIATE_TEST_SUITE_P(Scales, PriceBandWindow, testing::Values(1, 2),
                         [](const auto& info) { return "at" + std::to_string(info.param) + "x"; });

}  // namespace
