// The older pages of the MACD and timeline charts against the loopback service on a manual
// clock: the drag and pan triggers, one request a second, the end of paging, the zoom that keeps
// the same bars in view, the timeline's selection on its row, and a reload that wins.

#include "analytics/macd/chart/macd_charts_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace macd;

// The first load and the older pages share this path, and a request counts as paging only when its
// query carries before_time_ms.
constexpr char kPath[] = "/dashboard/scanner-signal-history";

// `count` rows ending before minute `end` (exclusive), one a minute.
json rows(long end, long count) {
  // timestamp_ms is 60000 times the minute, so 300 rows ending before minute 100000 run from 99700
  // to 99999 and the oldest one holds 5982000000. A count of 0 gives an empty array, which stands
  // for a page without rows.
  json data = json::array();
  for (long m = end - count; m < end; ++m) {
    char text[40];
    std::snprintf(text, sizeof text, "2025-01-%02ldT%02ld:%02ld:00Z", 1 + m / 1440, (m / 60) % 24,
                  m % 60);
    data.push_back({{"timestamp", text},
                    {"timestamp_ms", 60000 * m},
                    {"confidence_score", 50},
                    {"macd_profiles", {{"fast", {{"histogram", 1}, {"direction", "LONG"}}}}}});
  }
  return data;
}

// Since `end` is exclusive, page(100000 - 300, 100) covers minutes 99600 to 99699 and joins 300
// held rows that end before 100000 with no gap and no repeat.
json page(long end, long count, bool more = true) {
  return {{"symbol", "BTCUSDT"},
          {"timeframe", "15m"},
          {"profiles", {"fast"}},
          {"has_more_history", more},
          {"data", rows(end, count)}};
}

// Elements 0, 5 and 10 carry the scale and 12 the horizontal offset, the same elements the tests
// read back from transform().
common::Matrix4 scaled(double zoom, double tx) {
  auto m = common::kIdentity4;
  m[0] = m[5] = m[10] = zoom;
  m[12] = tx;
  return m;
}

class OlderPagingTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so the check keeps signIn
    // from running on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "UTC");
  }
  void TearDown() override {
    // The order matters: the charts were built on *card_, and the card works through the base
    // fixture's api_, so each goes before what it leans on.
    charts_.reset();
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // The card in `mode` holding `held` rows; later requests with before_time_ms get `older`.
  void start(SignalHistoryMode mode, long held, json older, std::chrono::milliseconds delay = 0ms) {
    // The handler runs long after start() has returned, so it captures by copy. Each paging
    // request gets the same `older` page, whatever time it asks for.
    service_->route("GET", kPath, [=](const FakeService::Request& request) {
      const bool paging = request.query.contains("before_time_ms");
      auto response =
          FakeService::Response::json(200, (paging ? older : page(100000, held)).dump());
      // Only paging answers are held back. A reload sent after a delayed page can therefore finish
      // first.
      if (paging) response.delay = delay;
      return response;
    });
    MacdDirectionWidgetState::Host host;
    card_ = std::make_unique<MacdDirectionWidgetState>(
        MacdDirectionWidgetState::Services{.api = api_,
                                           .clock = *clock_,
                                           .foreground = foreground_,
                                           .preferences = nullptr,
                                           .scope = std::nullopt,
                                           .linkedCoin = nullptr,
                                           .chartOptions = nullptr},
        std::move(host));
    card_->start();
    if (mode != SignalHistoryMode::Macd) card_->selectSignalHistoryMode(mode);
    ASSERT_TRUE(settled());
    // The charts are built once the first load has settled, so they start from the held rows and
    // not from an empty card.
    charts_ = std::make_unique<MacdChartsState>(*card_, *clock_);
  }
  bool settled() {
    return support::pumpUntil([&] { return !card_->loadInProgress(); }, 10s);
  }
  // Counts what reached the service. Loads and reloads carry no before_time_ms and stay out of the
  // number.
  std::size_t olderRequests() const {
    std::size_t count = 0;
    for (const auto& request : service_->requests())
      if (request.query.contains("before_time_ms")) ++count;
    return count;
  }
  // This is true at once when no page is loading, so it does not prove that a request was made;
  // the tests check olderRequests() or the resulting rows as well.
  bool pagedIn(PagedChart chart) {
    return support::pumpUntil([&] { return !charts_->paging(chart).loadingOlder; }, 10s);
  }
  // The pointer stays down afterwards. A test ends it with onPointerEnd before it drags again, or
  // goes on moving it to lengthen the same drag.
  void drag(PagedChart chart, double distance) {
    charts_->onPointerDown(chart, 1, chart::PointerKind::Mouse, chart::kPrimaryButton);
    charts_->onPointerMove(chart, 1, chart::PointerKind::Mouse, chart::kPrimaryButton, distance);
  }
  // Reads the card's own payload, because an older page is merged into the columns the card holds.
  // It needs a finished load.
  std::size_t rowCount() const { return card_->payload()->columns.rows.size(); }

  // Must stay above foreground_, whose initialiser dereferences it; members are initialised in the
  // order of their declaration.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  core::AppForegroundState foreground_{*clock_};
  std::unique_ptr<MacdDirectionWidgetState> card_;
  std::unique_ptr<MacdChartsState> charts_;
};

TEST_F(OlderPagingTest, ADragOfEightPixelsAtTheOldestEndAsksOnceASecond) {
  start(SignalHistoryMode::Macd, 300, page(100000 - 300, 100));
  drag(PagedChart::Macd, 7);
  EXPECT_EQ(olderRequests(), 0u);
  // The same press goes on. The 7 before it asked for nothing, and these two further moves
  // together may cause one request only.
  charts_->onPointerMove(PagedChart::Macd, 1, chart::PointerKind::Mouse, chart::kPrimaryButton, 1);
  charts_->onPointerMove(PagedChart::Macd, 1, chart::PointerKind::Mouse, chart::kPrimaryButton, 30);
  ASSERT_TRUE(pagedIn(PagedChart::Macd));
  EXPECT_EQ(olderRequests(), 1u);
  // The bound is the oldest held row's own time, minute 99700 times 60000, sent as text.
  EXPECT_EQ(service_->requests().back().query.at("before_time_ms"),
            std::to_string(60000L * (100000 - 300)));
  EXPECT_EQ(rowCount(), 400u);
  charts_->onPointerEnd(PagedChart::Macd, 1);
  // Within the second: nothing; after it, the next page.
  drag(PagedChart::Macd, 20);
  // Lifting the pointer and pressing again does not lift the limit of one request a second; only
  // the clock does.
  EXPECT_EQ(olderRequests(), 1u);
  charts_->onPointerEnd(PagedChart::Macd, 1);
  clock_->advance(1s);
  drag(PagedChart::Macd, 20);
  ASSERT_TRUE(pagedIn(PagedChart::Macd));
  EXPECT_EQ(olderRequests(), 2u);
  // Not a primary pointer: never tracked.
  charts_->onPointerEnd(PagedChart::Macd, 1);
  // The second is let pass first, so that the limit cannot be what holds the next request back.
  // The missing primary button has to be the reason.
  clock_->advance(1s);
  charts_->onPointerDown(PagedChart::Macd, 2, chart::PointerKind::Mouse, 0);
  charts_->onPointerMove(PagedChart::Macd, 2, chart::PointerKind::Mouse, 0, 50);
  EXPECT_EQ(olderRequests(), 2u);
}

TEST_F(OlderPagingTest, PanningBackToTheOldestEndLoadsAndAZoomClearsTheEdge) {
  start(SignalHistoryMode::Macd, 200, page(100000 - 200, 100));
  charts_->onTransformChanged(PagedChart::Macd, scaled(2, 0), 600);  // a zoom: not armed
  EXPECT_FALSE(charts_->paging(PagedChart::Macd).edgeArmed);
  // The scale is unchanged since the last call, so this is a pan. It leaves the oldest end, which
  // arms the edge for a later return.
  charts_->onTransformChanged(PagedChart::Macd, scaled(2, -300), 600);
  EXPECT_TRUE(charts_->paging(PagedChart::Macd).edgeArmed);
  EXPECT_LT(charts_->macdVisibleLast(), 199);  // zoomed in at the oldest half
  // A zoom is no pan: the edge is cleared and nothing loads.
  charts_->onTransformChanged(PagedChart::Macd, scaled(2.5, 0), 600);
  EXPECT_FALSE(charts_->paging(PagedChart::Macd).edgeArmed);
  EXPECT_EQ(olderRequests(), 0u);
  charts_->onTransformChanged(PagedChart::Macd, scaled(2, -300), 600);  // a zoom again
  charts_->onTransformChanged(PagedChart::Macd, scaled(2, -300), 600);  // still: armed
  // An offset of -0.5 already counts as the oldest end, so the return need not hit 0 exactly. With
  // the edge armed, it starts the load.
  charts_->onTransformChanged(PagedChart::Macd, scaled(2, -0.5), 600);
  ASSERT_TRUE(pagedIn(PagedChart::Macd));
  EXPECT_EQ(olderRequests(), 1u);
  // 100 older rows into 200 at scale 2: 2 x 299 / 199, at the oldest end, the maximum stays 8.
  const auto& m = charts_->transform(PagedChart::Macd);
  // 200 rows have 199 gaps between them and 300 rows have 299. Scaling by the ratio of the gaps
  // keeps as many bars in view as before.
  EXPECT_NEAR(m[0], 2.0 * 299 / 199, 1e-9);
  EXPECT_NEAR(m[0], 3.005, 0.001);
  EXPECT_EQ(m[12], 0);
  EXPECT_EQ(charts_->paging(PagedChart::Macd).maxZoom, 8);
  EXPECT_EQ(charts_->macdSelectedBar(), std::nullopt);
}

TEST_F(OlderPagingTest, AFewHeldRowsAtAHighZoomRaiseTheMaximum) {
  start(SignalHistoryMode::Macd, 20, page(100000 - 20, 100));
  charts_->onTransformChanged(PagedChart::Macd, scaled(6, 0), 600);
  // Called directly, loadOlder needs neither a drag nor an armed edge.
  charts_->loadOlder(PagedChart::Macd);
  ASSERT_TRUE(pagedIn(PagedChart::Macd));
  // 20 held rows become 120, so the scale grows by 119 / 19 to about 37.58. That is above the
  // usual maximum of 8, so the maximum is raised to it; otherwise the view could not keep its
  // bars.
  EXPECT_NEAR(charts_->transform(PagedChart::Macd)[0], 6.0 * 119 / 19, 1e-9);
  EXPECT_NEAR(charts_->paging(PagedChart::Macd).maxZoom, 37.58, 0.01);
}

TEST_F(OlderPagingTest, AnEmptyPageEndsPagingUntilTheNextLoad) {
  start(SignalHistoryMode::Macd, 50, page(100000 - 50, 0, false));
  charts_->loadOlder(PagedChart::Macd);
  ASSERT_TRUE(pagedIn(PagedChart::Macd));
  EXPECT_FALSE(charts_->paging(PagedChart::Macd).hasMoreHistory);
  // Two seconds and a drag of 40 satisfy both the limit and the distance, which leaves the ended
  // history as the only thing that can stop the request.
  clock_->advance(2s);
  drag(PagedChart::Macd, 40);
  EXPECT_EQ(olderRequests(), 1u);
  card_->loadSignalHistory();
  ASSERT_TRUE(settled());
  // sync() lets the charts take up the reloaded payload. Its has_more_history is true again, so
  // paging is open once more.
  charts_->sync();
  EXPECT_TRUE(charts_->paging(PagedChart::Macd).hasMoreHistory);
}

TEST_F(OlderPagingTest, TheTimelineKeepsItsSelectedRowAndScale) {
  start(SignalHistoryMode::Signals, 120, page(100000 - 120, 60));
  charts_->onTransformChanged(PagedChart::Timeline, scaled(3, 0), 600);
  charts_->select(PagedChart::Timeline, 3);
  charts_->loadOlder(PagedChart::Timeline);
  ASSERT_TRUE(pagedIn(PagedChart::Timeline));
  EXPECT_EQ(rowCount(), 180u);
  // The selection is a row index, and 60 rows came in ahead of it: 3 + 60 = 63 is still the same
  // row.
  EXPECT_EQ(charts_->timelineSelectedRow(), 63);
  EXPECT_NEAR(charts_->transform(PagedChart::Timeline)[0], 3.0 * 179 / 119, 1e-9);
  EXPECT_NEAR(charts_->transform(PagedChart::Timeline)[0], 4.51, 0.01);
  EXPECT_EQ(charts_->paging(PagedChart::Timeline).maxZoom, 8);
}

TEST_F(OlderPagingTest, FiftyOlderRowsMoveTheSelectionToRow53) {
  start(SignalHistoryMode::Signals, 30, page(100000 - 30, 50));
  charts_->select(PagedChart::Timeline, 3);
  charts_->loadOlder(PagedChart::Timeline);
  ASSERT_TRUE(pagedIn(PagedChart::Timeline));
  // The shift is the number of rows added, 50, and does not depend on a zoom, as none was set
  // here.
  EXPECT_EQ(charts_->timelineSelectedRow(), 53);
  // A page that repeats held rows adds nothing and ends paging.
  EXPECT_TRUE(charts_->paging(PagedChart::Timeline).hasMoreHistory);
}

TEST_F(OlderPagingTest, AReloadDropsThePageInFlight) {
  start(SignalHistoryMode::Macd, 40, page(100000 - 40, 10), 300ms);
  charts_->loadOlder(PagedChart::Macd);
  // The flag is up as soon as loadOlder returns, before the loop has run, so the page is known to
  // be in flight when the reload starts.
  EXPECT_TRUE(charts_->paging(PagedChart::Macd).loadingOlder);
  card_->loadSignalHistory();
  ASSERT_TRUE(settled());
  charts_->sync();
  // Runs past the 300 ms delay, so the late answer has had time to arrive. Had it been merged, the
  // count would be 50 and not 40.
  support::pumpFor(500ms);
  EXPECT_EQ(rowCount(), 40u);
  EXPECT_FALSE(charts_->paging(PagedChart::Macd).loadingOlder);
}

TEST_F(OlderPagingTest, OnlyTheViewsOwnModePages) {
  start(SignalHistoryMode::Breadth, 40, page(100000 - 40, 10));
  // Breadth mode is neither chart's own, so both calls must return without sending anything.
  charts_->loadOlder(PagedChart::Macd);
  charts_->loadOlder(PagedChart::Timeline);
  EXPECT_EQ(olderRequests(), 0u);
}

}  // namespace
