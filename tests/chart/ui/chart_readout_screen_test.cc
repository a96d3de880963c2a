// The price panel in a window under Xvfb. Its read-out (the legend's candle and the pointer's
// time tag) follows a pointer that holds still while the chart zooms, pans or takes new rows.
// While a switch of coin or timeframe loads, or after it failed, the previous rows are painted
// dimmed under a note in the member's language; once the new answer applies the band is the
// plain one again.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "chart/candles/candle_texts.h"
#include "chart/export/export_texts.h"
#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/price_panel_widget.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/chart_zoom.h"
#include "chart/viewport/time_axis_labels.h"
#include "common/ui/colours/chart_color_scope.h"
#include "support/desktop/private_display.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kStart = 1'798'761'600'000;  // 2027-01-01 00:00 UTC
constexpr std::int64_t kHour = 3'600'000;

chart::PriceCandlesAnswer answerOf(int count, const std::string& timeframe) {
  chart::PriceCandlesAnswer answer;
  answer.symbol = "BTC/USDT";
  answer.timeframe = timeframe;
  const std::int64_t step = timeframe == "4h" ? 4 * kHour : kHour;
  for (int i = 0; i < count; ++i) {
    const double close = 100 + 10 * std::sin(i / 11.0);
    answer.data.push_back({kStart + i * step, close - 1, close + 2, close - 3, close, 5});
  }
  return answer;
}

class ReadoutWindow : public testing::Test {
 protected:
  // The pointer these tests set must not meet another test's real pointer leaving the window.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
  }

  void show(texts::Language language = texts::Language::English) {
    state_ = chart::MyChartState::create({});
    state_->setScreen({1280, 800, 1.0});
    state_->applyCandleResponse(answerOf(600, "1h"), std::nullopt);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1280, 600);
    panel_ = Gtk::make_managed<chart::ui::PricePanelWidget>(state_, language);
    window_->add(*panel_);
    window_->show_all();
    area_ = support::findWidget(GTK_WIDGET(window_->gobj()), "price-area");
    ASSERT_NE(area_, nullptr);
    note_ = support::findWidget(GTK_WIDGET(window_->gobj()), "price-chart-stale-note");
    ASSERT_NE(note_, nullptr);
    ASSERT_TRUE(support::pumpUntil([this] { return panel_->frame().geometry.usable(); }, 5s));
    // The first layout's viewport: 300 of the 600 in view.
    state_->viewportAfterLayout(state_->candles().loadedAnswer->id, std::nullopt);
    redraw();
  }

  // The pointer moved to (x, y) of the price area, as the toolkit reports it.
  void movePointer(double x, double y) {
    auto* event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(area_)));
    event->motion.x = x;
    event->motion.y = y;
    event->motion.time = GDK_CURRENT_TIME;
    auto* seat = gdk_display_get_default_seat(gdk_display_get_default());
    gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    gtk_widget_event(area_, event);
    gdk_event_free(event);
    redraw();
  }

  void redraw() {
    gtk_widget_queue_draw(area_);
    support::pumpFor(80ms);
  }

  int candleUnder(double x) const {
    return std::clamp(static_cast<int>(std::lround(state_->model().timeScale().indexAt(x))), 0,
                      state_->candleCount() - 1);
  }

  std::string labelOf(int index) const {
    return chart::formatTimeAxisLabel(state_->candleTimestamp(index), state_->activeTimeframe(),
                                      true);
  }

  // The legend's candle line and the pointer's time tag both read candle `index`.
  void expectReadoutOf(int index, const std::string& what) {
    EXPECT_EQ(state_->viewport().pointedCandleIndex, index) << what;
    ASSERT_TRUE(panel_->pointer().time()) << what;
    EXPECT_EQ(panel_->pointer().time()->label, labelOf(index)) << what;
    ASSERT_FALSE(panel_->frame().legendLines.empty()) << what;
    EXPECT_NE(panel_->frame().legendLines.front().text().find(labelOf(index)), std::string::npos)
        << what << ": " << panel_->frame().legendLines.front().text();
  }

  // How far the band's pixels lie from the chart's surface colour, on average (0..255).
  double distanceFromSurface() {
    const int w = gtk_widget_get_allocated_width(area_);
    const int h = gtk_widget_get_allocated_height(area_);
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    auto* cr = cairo_create(surface);
    gtk_widget_draw(area_, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto style = chart::paint::chartStyleOf(common::ui::colorSetOf(*panel_), state_->screen(),
                                                  chart::ui::chartThemeDark());
    const auto* bytes = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    double sum = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const auto pixel = *reinterpret_cast<const std::uint32_t*>(bytes + y * stride + x * 4);
        for (int shift : {0, 8, 16})
          sum += std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                          static_cast<int>((style.surface >> shift) & 0xFF));
      }
    }
    cairo_surface_destroy(surface);
    return sum / (3.0 * w * h);
  }

  bool noteShows() const { return gtk_widget_get_visible(note_); }
  std::string noteText() const { return gtk_label_get_text(GTK_LABEL(note_)); }

  std::shared_ptr<chart::MyChartState> state_;
  std::unique_ptr<Gtk::Window> window_;
  chart::ui::PricePanelWidget* panel_ = nullptr;
  GtkWidget* area_ = nullptr;
  GtkWidget* note_ = nullptr;
};

TEST_F(ReadoutWindow, TheReadoutFollowsAStillPointer) {
  ASSERT_NO_FATAL_FAILURE(show());
  const double x = 400, y = 150;
  movePointer(x, y);
  const int first = candleUnder(x);
  expectReadoutOf(first, "pointed");

  const double plot = chart::plotWidth(state_->model().viewportInputs());
  const chart::ZoomFrame frame{plot, state_->viewport().maxScale, 0.75, 0};
  auto m = state_->viewport().transform();
  for (int i = 0; i < 3; ++i) m = chart::wheelZoomTransform(m, -100, plot * 0.9, frame);
  state_->setChartTransform(m, true);
  redraw();
  ASSERT_NE(candleUnder(x), first) << "the zoom moved the candles under the pointer";
  expectReadoutOf(candleUnder(x), "after a wheel zoom");

  state_->setChartTransform(
      chart::zoomMatrix(state_->viewport().scale(),
                        chart::matrixTranslationX(state_->viewport().transform()) + 180, 0),
      true);
  redraw();
  expectReadoutOf(candleUnder(x), "after a pan");

  auto older = answerOf(200, "1h").data;
  for (auto& c : older) c.openTimeMs -= 200 * kHour;
  state_->applyOlderRows(older, true, false, std::nullopt);
  redraw();
  expectReadoutOf(candleUnder(x), "after an older page");
}

TEST_F(ReadoutWindow, PreviousRowsShowDimmedUnderTheNoteUntilTheNewAnswer) {
  const struct {
    texts::Language language;
    std::string loading;
    std::string failed;
  } languages[] = {
      {texts::Language::English, std::string(chart::export_texts::kLoading.en),
       std::string(chart::candle_texts::kLoadFailed.en)},
      {texts::Language::Malay, std::string(chart::export_texts::kLoading.ms),
       std::string(chart::candle_texts::kLoadFailed.ms)},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.loading);
    ASSERT_NO_FATAL_FAILURE(show(l.language));
    EXPECT_FALSE(noteShows());
    const double fresh = distanceFromSurface();

    // The 4h chip was chosen; its answer is slow.
    state_->candles().chartTimeframe = "4h";
    state_->setCandlesLoading(true);
    redraw();
    EXPECT_TRUE(noteShows());
    EXPECT_EQ(noteText(), l.loading);
    EXPECT_LT(distanceFromSurface(), fresh * 0.6) << "the 1h rows are dimmed";

    state_->applyCandleResponse(answerOf(300, "4h"), std::nullopt);
    state_->setCandlesLoading(false);
    redraw();
    EXPECT_FALSE(noteShows()) << "the 4h rows are the chart's";
    EXPECT_GT(distanceFromSurface(), fresh * 0.6);

    // Another coin's load failed: its rows are not these.
    state_->candles().chartSymbol = "ETH/USDT";
    state_->candles().lastLoadFailed = true;
    state_->notifyChanged();
    redraw();
    EXPECT_TRUE(noteShows());
    EXPECT_EQ(noteText(), l.failed);
  }
}

}  // namespace
