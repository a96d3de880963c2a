// The My Charts page under Xvfb against the loopback service: the candles and overlays drawn
// (a picture saved), the watch-list host from a 1000 px window and not below, the card form's
// height, and the ways back (the back button, Escape); the image export at each pixel ratio and
// its hand-over to the save service; the card's refresh spinner.

#include "chart/ui/my_charts_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "chart/liquidity/liquidity_heatmap.h"
#include "chart/paint/chart_image.h"
#include "chart/ui/my_chart_view.h"
#include "common/places/time_zone_names.h"
#include "market_data/book/order_book_depth_stream.h"
#include "support/fakes/candle_answers.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using indicators::ChartIndicatorId;
using nlohmann::json;

std::string candlesAnswer(int count, bool liquidity = false) {
  support::CandleAnswerExtras extras;
  extras.liquidityHeatmap = liquidity;
  return support::priceCandlesAnswer(
      {.count = count, .swing = 900, .period = 9, .kick = 160, .wickUp = 120, .wickDown = 110},
      extras);
}

class MyChartsPage : public support::ScreenTest {
 protected:
  MyChartsPage() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(signInMemberInUtc());
    // The default answer for the fixture; a test that needs other candles or a delay sets the same
    // route again before it builds its page.
    service_->route("GET", "/dashboard/price-candles",
                    support::FakeService::Response::json(200, candlesAnswer(160)));
  }

  // The page pushed over a home stand-in in a window of the given size.
  chart::ui::MyChartsScreen& show(int width, int height) {
    auto home = std::make_unique<Gtk::Label>("home");
    home->set_name("home-dashboard");
    navigator_->replaceAll(std::move(home));
    auto page = chart::ui::myChartsScreenFactory()(*scope_);
    // Kept as a plain pointer while the navigator takes the page over below; it is valid only
    // until the page is popped or replaced.
    screen_ = dynamic_cast<chart::ui::MyChartsScreen*>(page.get());
    navigator_->push(std::move(page));
    // Assigning the new window destroys the old one, which frees the navigator for a new parent
    // when a test calls show() twice.
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    window_->add(*navigator_);
    window_->show_all();
    return *screen_;
  }
  // Waits for three things in turn: the panel exists, its area is on the screen, and its frame has
  // a usable geometry. A mapped area alone may not have been laid out for painting yet.
  bool drawn() {
    return support::pumpUntil([&] {
      auto* panel = screen_->view().pricePanel();
      return panel && mapped("price-area") && panel->frame().geometry.usable();
    });
  }

  chart::ui::MyChartsScreen* screen_ = nullptr;
};

TEST_F(MyChartsPage, DrawsCandlesAndOverlays) {
  auto& screen = show(1280, 720);
  // Replaces the whole set, so the page's default indicators have no part in the counts below.
  screen.view().state().indicators().enabledIndicators = {
      ChartIndicatorId::Ma, ChartIndicatorId::Boll, ChartIndicatorId::Td, ChartIndicatorId::Swing};
  ASSERT_TRUE(drawn());
  screen.view().state().notifyChanged();
  support::pumpFor(150ms);
  const auto& frame = screen.view().pricePanel()->frame();
  // One of the two may be empty, but not both: at least some candle bodies were drawn.
  EXPECT_FALSE(frame.candles.risingBodies.empty() && frame.candles.fallingBodies.empty());
  EXPECT_FALSE(frame.overlays.items.empty()) << "the averages and the bands";
  EXPECT_FALSE(frame.candles.priceLabels.empty());
  EXPECT_GE(frame.legendLines.size(), 3u) << "the candle, MA and BOLL lines";
  ASSERT_TRUE(screen.view().state().viewport().shownPriceMin());
  EXPECT_TRUE(mapped("price-chart-readout"));
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("my_charts_1280.png")));

  // Hiding the values removes the legend, not the plot.
  gtk_button_clicked(GTK_BUTTON(find("price-chart-readout-toggle")));
  support::pumpFor(50ms);
  EXPECT_FALSE(mapped("price-chart-readout"));
  EXPECT_TRUE(mapped("price-area"));
}

// Three hours of an order book around the candles' prices, the last hour live (5 s apart).
std::vector<market_data::LiquidityGrid> bookHistory(std::int64_t lastOpenTime) {
  std::vector<market_data::LiquidityGrid> out;
  for (int i = 0; i < 720; ++i) {
    market_data::LiquidityGrid g;
    // The 720 grids stand 5 s apart and span one hour: the first is 3,600,000 ms before
    // lastOpenTime, the last 5,000 ms before it.
    g.time = lastOpenTime - 3'600'000 + i * 5000LL;
    g.mid = 64000 + 300 * std::sin(i / 90.0);
    g.bucketSize = 50;
    // The index of the lowest bucket, 5% under the mid price. At a mid of 64000 with buckets of 50
    // the base is 60800 / 50 = 1216 and the top bucket 67200 / 50 = 1344, so n is 129.
    g.base = static_cast<std::int64_t>(std::floor(0.95 * g.mid / g.bucketSize));
    const int n = static_cast<int>(std::floor(1.05 * g.mid / g.bucketSize)) - int(g.base) + 1;
    g.bids.assign(n, 0), g.asks.assign(n, 0);
    // The mid price as an offset from the base: 1280 - 1216 = 64 in the same example, so offsets 0
    // to 63 are bids and 64 to 128 asks.
    const int mid = static_cast<int>(g.mid / g.bucketSize) - int(g.base);
    for (int k = 0; k < n; ++k) {
      // A background of 2 to 18 that shifts with each grid, and a wall of 200 more at every 19th
      // offset. For i = 0 and k = 19 that is 2 + 9 + 200 = 211. The strong contrast gives the heat
      // image something to show.
      const float size = 2 + float((k * 13 + i) % 17) + (k % 19 == 0 ? 200.f : 0.f);
      (k < mid ? g.bids : g.asks)[k] = size;
    }
    out.push_back(std::move(g));
  }
  return out;
}

TEST_F(MyChartsPage, DrawsTheHeatImageAndTheLadderFromADepthStream) {
  // Replaces the route from SetUp with an answer that includes the liquidity extras; it must come
  // before show(), whose page loads the candles.
  service_->route("GET", "/dashboard/price-candles",
                  support::FakeService::Response::json(200, candlesAnswer(160, true)));
  auto& screen = show(1280, 720);
  auto& state = screen.view().state();
  ASSERT_TRUE(drawn());
  state.indicators().enabledIndicators.insert(ChartIndicatorId::Liquidity);
  // A stream fed with recorded history, as the service's answer reaches it.
  auto stream = market_data::OrderBookDepthStream::create("btcusdt");
  chart::attachLiquidityStream(state, stream);
  const auto openTimes = state.model().store().openTimes();
  // Tied to the last loaded candle, so the recorded book falls inside the time range on the
  // screen.
  chart::mergeLiquidityHistory(*stream, bookHistory(openTimes.back()));
  auto* panel = screen.view().pricePanel();
  // The image is not there at once after the merge, so the test waits for it before it reads
  // anything else of the layer.
  ASSERT_TRUE(support::pumpUntil([&] { return panel->liquidity().layer().image() != nullptr; }));
  support::pumpFor(150ms);
  EXPECT_TRUE(panel->liquidity().heatShown());
  EXPECT_TRUE(panel->liquidity().ladderShown());
  // Read after another 150 ms of pumping: the count must still be 1.
  EXPECT_EQ(panel->liquidity().layer().computations(), 1) << "repaints do not recompute";
  EXPECT_GE(panel->frame().legendLines.size(), 2u);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("my_charts_liquidity.png")));
  // Heat off: the layer lets its image go; the ladder stays.
  chart::applyLiquiditySettings(state,
                                chart::copyLiquiditySettings(*state.liquidity().liquiditySettings,
                                                             [](auto& s) { s.heatmap = false; }));
  ASSERT_TRUE(support::pumpUntil([&] { return panel->liquidity().layer().image() == nullptr; }));
  EXPECT_TRUE(panel->liquidity().ladderShown());
}

TEST_F(MyChartsPage, TheWatchListHostAppearsFrom1000Pixels) {
  // One pixel under the limit; the same window then grows to exactly 1000, so the test also covers
  // a change of layout on a live page.
  show(999, 720);
  ASSERT_TRUE(drawn());
  support::pumpFor(100ms);
  // The layout may not exist at all in a narrow window, hence the lookup before the check that it
  // is mapped.
  EXPECT_FALSE(find("my-chart-watch-layout") && mapped("my-chart-watch-layout"));
  EXPECT_FALSE(mapped("my-chart-watch-list"));
  window_->resize(1000, 720);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-watch-layout"); }));
  EXPECT_TRUE(mapped("my-chart-watch-list"));
  EXPECT_EQ(screen_->view().hostForm(), chart::WatchListHostForm::WatchLayout);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("my_charts_1000.png"));
  // Hidden, the list leaves its show button.
  gtk_button_clicked(GTK_BUTTON(find("my-chart-watch-panel-hide")));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-watch-panel-show"); }));
  EXPECT_FALSE(mapped("my-chart-watch-list"));
}

TEST_F(MyChartsPage, BackButtonAndEscapeLeaveThePage) {
  show(1280, 720);
  ASSERT_TRUE(drawn());
  gtk_button_clicked(GTK_BUTTON(find("my-charts-back")));
  ASSERT_TRUE(support::pumpUntil([&] { return navigator_->depth() == 1; }));

  // The first page has been popped, so Escape needs a new one.
  show(1280, 720);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-charts-page"); }));
  auto* page = find("my-charts-page");
  GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
  // The event takes a reference of its own, since gdk_event_free releases the window it holds.
  key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(page)));
  key->key.keyval = GDK_KEY_Escape;
  gdk_event_set_device(
      key, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
  // Delivers the key straight to the page widget, so the result does not hang on which control has
  // the focus.
  gtk_widget_event(page, key);
  gdk_event_free(key);
  ASSERT_TRUE(support::pumpUntil([&] { return navigator_->depth() == 1; }));
}

TEST_F(MyChartsPage, TheCardFormTakesItsHeight) {
  window_ = std::make_unique<Gtk::Window>();
  window_->set_default_size(1280, 900);
  auto card = chart::ui::myChartCardFactory()(*scope_);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  // release() ends the unique_ptr's ownership and manage() gives the card to the box. PACK_SHRINK
  // leaves the card at the height it asks for; stretched to the 900 px window, it would pass the
  // height check whatever it asked for.
  box->pack_start(*Gtk::manage(card.release()), Gtk::PACK_SHRINK);
  window_->add(*box);
  window_->show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("price-area"); }));
  support::pumpFor(100ms);
  // 500 - 58 = 442, raised to the panel area's least height in a wide window.
  EXPECT_GE(gtk_widget_get_allocated_height(find("my-chart-card")), 492);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()), support::screenshotPath("my_chart_card.png"));
}

// The size of a PNG from its header: width and height.
std::pair<int, int> pngSize(const std::vector<std::uint8_t>& bytes) {
  // A PNG begins with 8 signature bytes, then the length and type of the first chunk, 4 each, so
  // the width is at byte 16 and the height at 20. Anything shorter than 24 bytes, or with another
  // start, gives 0 by 0, which equals no real capture.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), "\x89PNG", 4) != 0) return {0, 0};
  // Reads four bytes, highest first: 00 00 05 00 is 5 * 256 = 1280.
  auto word = [&](std::size_t at) {
    return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 |
           int(bytes[at + 3]);
  };
  return {word(16), word(20)};
}

TEST_F(MyChartsPage, TheExportRendersTheChartAtThePixelRatio) {
  auto& screen = show(1280, 720);
  ASSERT_TRUE(drawn());
  support::pumpFor(100ms);
  const auto key = screen.view().state().chartCaptureKey;
  // The widget is looked up by the state's capture key, the same key that the export takes.
  auto* boundary = chart::ui::captureBoundaryOf(key);
  ASSERT_NE(boundary, nullptr);
  const int width = boundary->get_allocated_width();
  const int height = boundary->get_allocated_height();
  ASSERT_GT(width, 600);
  for (double ratio : {1.0, 2.0, 3.0}) {
    // Three layers: the outer optional is empty until the callback has run, the Result tells
    // success from failure, and the inner optional is empty when there was nothing to capture. The
    // bytes are therefore behind three dereferences.
    std::optional<platform::Result<std::optional<std::vector<std::uint8_t>>>> png;
    // The callback writes to a local variable by reference, so the loop must run until it has
    // answered, before the variable goes out of scope.
    chart::ui::captureChartPng(key, ratio, 0xFF0B0E11, [&](auto r) { png = std::move(r); });
    ASSERT_TRUE(support::pumpUntil([&] { return png.has_value(); }));
    ASSERT_TRUE(*png && **png) << ratio;
    // The allocated size is multiplied by the ratio: a boundary 1200 wide gives 2400 pixels at
    // ratio 2.
    EXPECT_EQ(pngSize(***png), std::make_pair(int(width * ratio), int(height * ratio))) << ratio;
    if (ratio == 2) {
      std::ofstream(support::screenshotPath("my_chart_export_2x.png"), std::ios::binary)
          .write(reinterpret_cast<const char*>((**png)->data()),
                 static_cast<std::streamsize>((**png)->size()));
    }
  }
  // A key that marks nothing answers none.
  std::optional<platform::Result<std::optional<std::vector<std::uint8_t>>>> none;
  chart::ui::captureChartPng("no-such-chart", [&](auto r) { none = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return none.has_value(); }));
  // An unknown key is no failure: the Result succeeds and holds an empty optional.
  ASSERT_TRUE(*none);
  EXPECT_FALSE(**none);
}

TEST_F(MyChartsPage, ShareNamesTheFileAndHandsThePictureToTheSaveService) {
  siteInfo_.replaceSiteInfo(core::parseSiteInfo(json{{"company_name", "萬泰爾"}}));
  auto& screen = show(1280, 720);
  ASSERT_TRUE(drawn());
  // A shared owner, so the state outlives the page that is popped near the end; the last share
  // then meets a live state whose chart is gone.
  auto state = screen.view().state().shared_from_this();
  std::vector<platform::SaveFileRequest> asked;
  const std::string written = "/home/ann/Pictures/Chart-BTCUSDT-1h.png";
  std::optional<platform::Result<std::optional<std::string>>> answer = written;
  // Records each request and answers within the same call, so no real dialog opens and the size of
  // asked counts the shares that got this far.
  auto save = [&](platform::SaveFileRequest request,
                  platform::Callback<std::optional<std::string>> done) {
    asked.push_back(std::move(request));
    done(*answer);
  };
  auto share = chart::ui::chartHeaderSeamsOf(*scope_, state, save).share;
  ASSERT_TRUE(share);
  share();
  ASSERT_TRUE(support::pumpUntil([&] { return !asked.empty(); }));
  const auto& request = asked.back();
  EXPECT_EQ(request.mimeType, "image/png");
  // The Chinese brand leaves nothing of itself in the name.
  EXPECT_TRUE(request.suggestedName.starts_with("Chart-BTCUSDT-1h-")) << request.suggestedName;
  EXPECT_TRUE(request.suggestedName.ends_with(".png") &&
              !request.suggestedName.ends_with(".png.png"))
      << request.suggestedName;
  // The end of the name follows the clock, so only its length is compared, with a sample of the
  // same shape.
  EXPECT_EQ(request.suggestedName.size(), std::string("Chart-BTCUSDT-1h-20240305-0907.png").size());
  EXPECT_EQ(request.caption, "BTC/USDT 1h on 萬泰爾");
  const auto* boundary = chart::ui::captureBoundaryOf(state->chartCaptureKey);
  EXPECT_EQ(pngSize(request.bytes),
            std::make_pair(boundary->get_allocated_width(), boundary->get_allocated_height()))
      << "the screen's own scale";
  // The dialog opens in the Pictures folder (else the home), and the saved picture says where.
  EXPECT_EQ(request.folder, platform::picturesFolder());
  EXPECT_FALSE(request.folder.empty());
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(*bar_->currentText(), "Chart image saved to " + written);
  // Clears the message, so that a text found later must come from a later share.
  bar_->hideCurrent();

  // A device ratio of 4 renders at 3.
  chart::ui::ChartShareServices services;
  services.deviceRatio = 4;
  services.saveFile = save;
  chart::ui::shareChartImage(state, services);
  ASSERT_TRUE(support::pumpUntil([&] { return asked.size() == 2; }));
  // The ratio is capped: a width of 1200 gives 3600 pixels, not 4800.
  EXPECT_EQ(pngSize(asked.back().bytes).first, 3 * boundary->get_allocated_width());

  // A failed write is told, never as saved; a cancelled dialog is not.
  answer = std::optional<std::string>();
  share();
  ASSERT_TRUE(support::pumpUntil([&] { return asked.size() == 3; }));
  // Silence cannot be waited for, so the loop runs for a fixed time before the bar is found empty.
  support::pumpFor(50ms);
  EXPECT_FALSE(bar_->currentText());
  answer = std::unexpected(platform::Failure::plain("disk full"));
  share();
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(*bar_->currentText(), "Could not share the chart.");

  // A chart that is gone asks nothing.
  auto stale = chart::ui::chartHeaderSeamsOf(*scope_, state, save).share;
  navigator_->pop();
  // The popped page is no longer the fixture's to use, so the pointer to it is cleared.
  screen_ = nullptr;
  stale();
  support::pumpFor(100ms);
  // The four are the first share, the one at ratio 4, the cancelled one and the failed one; the
  // stale call adds none.
  EXPECT_EQ(asked.size(), 4u);
}

TEST_F(MyChartsPage, TheCardsSpinnerStandsInForRefreshUntilItsLoadEnds) {
  auto slow = support::FakeService::Response::json(200, candlesAnswer(120));
  // Keeps the load in flight long enough for the spinner to be seen and for Refresh to be pressed
  // meanwhile.
  slow.delay = 700ms;
  service_->route("GET", "/dashboard/price-candles", slow);
  int opened = 0;
  chart::ui::MyChartCardActions actions;
  actions.openFullScreen = [&] { ++opened; };
  window_ = std::make_unique<Gtk::Window>();
  window_->set_default_size(1280, 900);
  auto made = chart::ui::myChartCardFactory({}, {}, [&](auto&) { return actions; })(*scope_);
  // The typed pointer is taken before release() hands the card to the box; a null here would mean
  // that the factory made some other widget.
  auto* card = dynamic_cast<chart::ui::MyChartCard*>(made.get());
  ASSERT_NE(card, nullptr);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  box->pack_start(*Gtk::manage(made.release()), Gtk::PACK_SHRINK);
  window_->add(*box);
  window_->show_all();
  auto requests = [&] {
    int n = 0;
    // Adds the comparison itself, so each request on the candle path counts as 1.
    for (const auto& r : service_->requests()) n += r.path == "/dashboard/price-candles";
    return n;
  };
  // The first load: the spinner in the place of Refresh, and Refresh starts nothing meanwhile.
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-card-spinner"); }));
  EXPECT_FALSE(mapped("my-chart-card-refresh"));
  EXPECT_TRUE(mapped("my-chart-card-title"));
  // gtk_button_clicked emits the signal even on a button that is not mapped, so this reaches the
  // handler and shows that the handler itself refuses a second load.
  gtk_button_clicked(GTK_BUTTON(find("my-chart-card-refresh")));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-card-refresh"); }, 5s));
  EXPECT_FALSE(mapped("my-chart-card-spinner"));
  EXPECT_EQ(requests(), 1);
  EXPECT_TRUE(mapped("price-area"));

  // Refresh loads afresh (another token: the shared answer of the last 10 s does not serve);
  // pressed from the keyboard, it has the focus again once the spinner gives way.
  session_->update([](core::SessionState::Fields& f) { f.token = "member-token-2"; });
  // Focus is given while the button is still shown. It is hidden during the load, which takes the
  // focus from it, so the card has to give it back.
  gtk_widget_grab_focus(find("my-chart-card-refresh"));
  gtk_button_clicked(GTK_BUTTON(find("my-chart-card-refresh")));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-card-spinner"); }));
  EXPECT_FALSE(mapped("my-chart-card-refresh"));
  gtk_button_clicked(GTK_BUTTON(find("my-chart-card-refresh")));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-card-refresh"); }, 5s));
  // Three presses of Refresh but two requests: the first load and one reload. The presses made
  // during a load started nothing.
  EXPECT_EQ(requests(), 2) << "one load at a time";
  EXPECT_TRUE(gtk_widget_is_focus(find("my-chart-card-refresh"))) << "the focus is lost";

  gtk_button_clicked(GTK_BUTTON(find("my-chart-card-full-screen")));
  EXPECT_EQ(opened, 1);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("my_chart_card_frame.png"));
}

TEST_F(MyChartsPage, WithoutAFullScreenActionTheCardShowsNoSuchButton) {
  window_ = std::make_unique<Gtk::Window>();
  auto made = chart::ui::myChartCardFactory()(*scope_);
  window_->add(*Gtk::manage(made.release()));
  window_->show_all();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-chart-card-title"); }));
  // The button is not created at all, rather than hidden, while Refresh is there even without any
  // actions given.
  EXPECT_EQ(find("my-chart-card-full-screen"), nullptr);
  EXPECT_NE(find("my-chart-card-refresh"), nullptr);
}

// The chart's header stands in the panel column: fixed over the panels in a tall window,
// scrolled away with them in a short one.
TEST_F(MyChartsPage, TheHeaderScrollsAwayOnlyInAShortWindow) {
  // Two heights at one width, so that only the height decides where the header goes.
  const struct {
    int height;
    bool scrolls;
  } windows[] = {{1000, false}, {420, true}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.height);
    auto& screen = show(1280, w.height);
    screen.view().state().indicators().enabledIndicators.insert(ChartIndicatorId::Rsi);
    // The order names RSI alone, so both windows hold the same single sub-panel under the price
    // chart.
    screen.view().state().indicators().panelOrder = {ChartIndicatorId::Rsi};
    screen.view().state().notifyChanged();
    ASSERT_TRUE(drawn());
    auto& column = *screen.view().panelColumn();
    ASSERT_TRUE(support::pumpUntil([&] { return column.headerScrolls() == w.scrolls; }));
    auto* header = GTK_WIDGET(screen.view().header().gobj());
    EXPECT_TRUE(gtk_widget_is_ancestor(header, GTK_WIDGET(column.gobj())));
    // The column holds the header in both cases; only in the short window is the header inside the
    // column's scroll view as well.
    EXPECT_EQ(gtk_widget_is_ancestor(header, GTK_WIDGET(column.scrollView().gobj())), w.scrolls);
    if (!w.scrolls) continue;
    auto adjustment = column.scrollView().get_vadjustment();
    // Waits until there is more than 100 px to scroll; before the layout settles, the move below
    // could have no room to shift the header.
    ASSERT_TRUE(support::pumpUntil(
        [&] { return adjustment->get_upper() > adjustment->get_page_size() + 100; }));
    // The adjustment limits the value to the upper bound less the page size, so this goes to the
    // very end.
    adjustment->set_value(adjustment->get_upper());
    support::pumpFor(100ms);
    int x = 0, y = 0;
    // Gives the header's top left corner in the column's coordinates; a negative y lies above the
    // column's upper edge.
    gtk_widget_translate_coordinates(header, GTK_WIDGET(column.gobj()), 0, 0, &x, &y);
    EXPECT_LT(y, 0) << "the header scrolled out of the view";
  }
}

}  // namespace
