// Older history of the Scanner Signal Insights card against the loopback service, on a hand-driven
// clock: the three triggers, the 1 s spacing, the merge under the rows on screen, when paging
// stops, and the controls that reload or only redraw.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analytics/scanner/insights/signal_insights_load.h"
#include "analytics/scanner/insights/signal_insights_rows.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/preference_scope.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace scanner;
using chart::PointerKind;

constexpr char kPath[] = "/dashboard/scanner-signal-analysis";
const std::optional<std::string> kScope = "ann@example.com";
constexpr std::int64_t kT0 = 1700000000000;
constexpr std::int64_t kStep = 300000;

json row(std::int64_t ms, const std::string& timeframe, json extra = json::object()) {
  json r = {{"timestamp_ms", ms}, {"timeframe", timeframe}};
  r.update(extra);
  return r;
}

json answer(json rows, bool more = true) {
  return {{"symbol", "BTCUSDT"},
          {"window_hours", 4},
          {"has_more_history", more},
          {"available_timeframes", {"5m", "1h"}},
          {"data", std::move(rows)}};
}

// Rows at kT0 + i * kStep for i in [from, to), on 5m.
json rowsFrom(int from, int to) {
  json rows = json::array();
  for (int i = from; i < to; ++i) rows.push_back(row(kT0 + i * kStep, "5m"));
  return rows;
}

TEST(SignalInsightsRows, MergeKeysOnTheWholeTimeAndOrdersEqualTimesByTimeframe) {
  const json older = {row(1.7e12, "1h", {{"v", "page"}}), row(kT0 - kStep, "3m"),
                      row(kT0 - kStep, "1d"), row(kT0 - kStep, "5m"), "not a row"};
  const json current = {row(kT0, "1h", {{"v", "screen"}}), row(kT0, "15m")};
  const json merged = mergeSignalInsightRows(older, current);
  std::vector<std::string> order;
  for (const auto& r : merged)
    order.push_back(std::to_string(r["timestamp_ms"].get<double>() - kT0) + " " +
                    r["timeframe"].get<std::string>());
  EXPECT_EQ(order, (std::vector<std::string>{"-300000.000000 5m", "-300000.000000 1d",
                                             "-300000.000000 3m", "0.000000 15m", "0.000000 1h"}));
  // 1.7e12 and 1700000000000 are one time: the row on screen, once.
  EXPECT_EQ(merged.back()["v"], "screen");
}

TEST(SignalInsightsRows, RanksTimesAndZooms) {
  struct Case {
    const char* timeframe;
    int rank;
  };
  for (const auto& c : {Case{"5m", 0}, Case{"12h", 8}, Case{"1d", 9}, Case{"3m", 10}, Case{"", 10}})
    EXPECT_EQ(timeframeRank(c.timeframe), c.rank) << c.timeframe;
  EXPECT_FALSE(valuesDiffer(1, 1.00005));
  EXPECT_TRUE(valuesDiffer(1, 1.0002));
  EXPECT_FALSE(valuesDiffer(std::nan(""), 3));
  EXPECT_EQ(signalInsightTimeMs(json{{"timestamp_ms", "1700000000000"}}), std::nullopt);
  EXPECT_EQ(distinctSignalInsightTimes(json{row(kT0, "5m"), row(kT0, "1h"), row(1.7e12, "1d")}),
            1u);
  auto scaled = rescaledLaneTransform(common::horizontalZoomMatrix(400, 2), 1.5);
  EXPECT_DOUBLE_EQ(laneZoomOf(scaled), 3);
  EXPECT_EQ(laneTranslationX(scaled), 0);
}

class SignalInsightsPagingTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "UTC");
  }
  void TearDown() override {
    card_.reset();
    SessionServiceTest::TearDown();
  }

  void serve(json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // A card on screen with `rows`; the next page the service gives is `page`.
  void start(json rows, json page = answer(json::array(), false), bool more = true) {
    serve(answer(std::move(rows), more));
    card_ = std::make_unique<SignalInsightsLoad>(
        SignalInsightsLoad::Services{.api = api_,
                                     .preferences = prefs_.get(),
                                     .scope = kScope,
                                     .sharedSymbol = &shared_,
                                     .linkedCoin = &linked_,
                                     .restoreZoom = [this] { ++fits_; },
                                     .clock = &clock_},
        SignalInsightsLoad::Parameters{});
    ASSERT_TRUE(support::pumpUntil([&] { return !card_->state().loading; }, 10s));
    serve(std::move(page));
  }
  bool olderSettled() {
    return support::pumpUntil([&] { return !card_->state().loadingOlder; }, 10s);
  }
  std::size_t rows() const { return (*card_->state().answer)["data"].size(); }
  std::optional<std::string> beforeAsked(std::size_t request) const {
    const auto query = service_->requests().at(request).query;
    const auto found = query.find("before_time_ms");
    return found != query.end() ? std::optional(found->second) : std::nullopt;
  }
  // One lane moved to x translation `x` at zoom `zoom` (0: the lane's own).
  void pan(const std::string& timeframe, double x, double zoom = 0) {
    if (zoom == 0) {
      const auto& lanes = card_->state().laneTransforms;
      zoom = lanes.contains(timeframe) ? laneZoomOf(lanes.at(timeframe)) : 1;
    }
    auto m = common::horizontalZoomMatrix(600, zoom, 0);
    m[12] = x;
    card_->onLaneTransformChanged(timeframe, m);
  }

  support::TempPreferences prefs_;
  cards::ScannerSymbolSelection shared_;
  cards::LinkedCoinService linked_{nullptr};
  support::ManualClock clock_;
  int fits_ = 0;
  std::unique_ptr<SignalInsightsLoad> card_;
};

TEST_F(SignalInsightsPagingTest, TheTilesAskOnceWithTheSmallestTimeWithin40Pixels) {
  start(rowsFrom(10, 20), answer(rowsFrom(5, 10)));
  card_->onTilesScrolled(41, true);
  card_->onTilesScrolled(40, false);  // not on screen
  support::pumpFor(50ms);
  ASSERT_EQ(service_->requestCount(), 1u);

  card_->onTilesScrolled(40, true);
  ASSERT_TRUE(olderSettled());
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(beforeAsked(1), std::to_string(kT0 + 10 * kStep));
  EXPECT_EQ(service_->requests()[1].query.at("symbol"), "BTCUSDT");
  EXPECT_EQ(rows(), 15u);
  EXPECT_TRUE(card_->state().hasMoreHistory);

  // Within a second of the last page, nothing; after it, the next page.
  card_->onTilesScrolled(0, true);
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 2u);
  clock_.advance(1s);
  serve(answer(rowsFrom(2, 5)));
  card_->onTilesScrolled(0, true);
  ASSERT_TRUE(olderSettled());
  ASSERT_EQ(service_->requestCount(), 3u);
  EXPECT_EQ(beforeAsked(2), std::to_string(kT0 + 5 * kStep));
}

TEST_F(SignalInsightsPagingTest, PagingStops) {
  struct Case {
    const char* name;
    json page;
    std::size_t rows;
  };
  const Case cases[] = {
      {"an empty page", answer(json::array(), true), 3},
      // The server ignored the time asked for: nothing older came.
      {"a page of no older row", answer(rowsFrom(10, 13), true), 3},
      {"the server's word", answer(rowsFrom(0, 2), false), 5},
  };
  for (const auto& c : cases) {
    start(rowsFrom(10, 13), c.page);
    card_->onTilesScrolled(0, true);
    ASSERT_TRUE(olderSettled()) << c.name;
    EXPECT_EQ(rows(), c.rows) << c.name;
    EXPECT_FALSE(card_->state().hasMoreHistory) << c.name;
    clock_.advance(2s);
    const auto asked = service_->requestCount();
    card_->onTilesScrolled(0, true);
    support::pumpFor(30ms);
    EXPECT_EQ(service_->requestCount(), asked) << c.name;
    card_.reset();
  }
}

TEST_F(SignalInsightsPagingTest, PagingStopsAtTheRowsTheCardHolds) {
  start(rowsFrom(20000, 20000 + static_cast<int>(kSignalInsightsRowLimit) - 10),
        answer(rowsFrom(19000, 20000), true));
  card_->onTilesScrolled(0, true);
  ASSERT_TRUE(olderSettled());
  EXPECT_EQ(rows(), kSignalInsightsRowLimit);
  EXPECT_FALSE(card_->state().hasMoreHistory);
  // The newest rows are the ones kept.
  EXPECT_EQ((*card_->state().answer)["data"].back()["timestamp_ms"],
            kT0 + (20000 + static_cast<std::int64_t>(kSignalInsightsRowLimit) - 11) * kStep);
}

TEST_F(SignalInsightsPagingTest, APageThatArrivesTooLateChangesNothing) {
  start(rowsFrom(10, 13), answer(rowsFrom(0, 10)));
  serve(answer(rowsFrom(0, 10)), 300ms);
  card_->onTilesScrolled(0, true);
  ASSERT_TRUE(service_->waitForRequests(2));
  // A regular load replaces the rows the page extends.
  serve(answer(rowsFrom(30, 31)));
  card_->loadSignalInsights();
  ASSERT_TRUE(olderSettled());
  support::pumpFor(400ms);
  EXPECT_EQ(rows(), 1u);

  serve(answer(rowsFrom(0, 10)), 200ms);
  clock_.advance(1s);
  card_->onTilesScrolled(0, true);
  ASSERT_TRUE(service_->waitForRequests(4));
  card_.reset();  // the card goes while its page is on the way
  support::pumpFor(300ms);
}

TEST_F(SignalInsightsPagingTest, TheRowOnScreenWinsAndTheZoomKeepsItsTimesPerWidth) {
  start({row(kT0 + kStep, "5m", {{"v", "screen"}}), row(kT0 + 2 * kStep, "5m"),
         row(kT0 + 3 * kStep, "5m")},
        answer({row(kT0, "5m"), row(1.7e12 + kStep, "5m", {{"v", "page"}})}));
  pan("5m", -200, 2);  // armed, zoom 2
  card_->onTilesScrolled(0, true);
  ASSERT_TRUE(olderSettled());
  const auto& data = (*card_->state().answer)["data"];
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[1]["v"], "screen");
  // Three times became four: the zoom goes from 2 to 2 * 3 / 2, the oldest end at the left.
  const auto& lane = card_->state().laneTransforms.at("5m");
  EXPECT_DOUBLE_EQ(laneZoomOf(lane), 3);
  EXPECT_EQ(laneTranslationX(lane), 0);
  EXPECT_DOUBLE_EQ(card_->state().laneStoredZoom.at("5m"), 3);
  EXPECT_DOUBLE_EQ(card_->state().laneStoredZoom.at("1h"), 1.5);
  EXPECT_DOUBLE_EQ(card_->state().laneMaxZoom.at("5m"), 8);
  EXPECT_FALSE(card_->state().laneArmed.at("5m"));
  // The card's own move armed nothing and asked nothing.
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(SignalInsightsPagingTest, ALanePagesWhenPannedBackOrPulledPastItsOldestEnd) {
  start(rowsFrom(10, 13), answer(rowsFrom(0, 10)));
  card_->laneTransformFor("5m");
  // At its oldest end, never panned away: no page; a zoom disarms.
  pan("5m", 0, 1);
  pan("5m", -300, 2);
  pan("5m", 0, 2);
  pan("5m", -300, 3);
  pan("5m", 0, 3);
  support::pumpFor(30ms);
  EXPECT_EQ(service_->requestCount(), 1u);

  // A secondary button starts no pull; a primary one pulled 8 px does.
  card_->beginOlderHistoryPull(7, PointerKind::Mouse, 2, "5m");
  EXPECT_FALSE(card_->state().pull.pointer);
  card_->beginOlderHistoryPull(7, PointerKind::Mouse, chart::kPrimaryButton, "5m");
  card_->trackOlderHistoryPull(8, PointerKind::Mouse, chart::kPrimaryButton, 20);  // another
  card_->trackOlderHistoryPull(7, PointerKind::Mouse, chart::kPrimaryButton, 7.5);
  support::pumpFor(30ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  card_->trackOlderHistoryPull(7, PointerKind::Mouse, chart::kPrimaryButton, 0.5);
  ASSERT_TRUE(olderSettled());
  EXPECT_EQ(service_->requestCount(), 2u);
  EXPECT_TRUE(card_->state().pull.asked);
  card_->endOlderHistoryPull(7);
  EXPECT_FALSE(card_->state().pull.pointer);

  // Panned away and back: a page.
  clock_.advance(1s);
  serve(answer(rowsFrom(-5, 0)));
  pan("5m", -250);
  pan("5m", -0.5);
  ASSERT_TRUE(olderSettled());
  EXPECT_EQ(service_->requestCount(), 3u);
  EXPECT_EQ(beforeAsked(2), std::to_string(kT0));
}

TEST_F(SignalInsightsPagingTest, RowsWithoutAWholeTimeAskForNoOlderPage) {
  start({{{"timestamp", "2025-06-01T12:00:00Z"}, {"timeframe", "5m"}},
         {{"timestamp_ms", "1700000000000"}, {"timeframe", "1h"}}},
        answer(rowsFrom(0, 3)));
  card_->onTilesScrolled(0, true);
  support::pumpFor(30ms);
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(SignalInsightsPagingTest, TheControlsReloadOnlyForANewCoinOrWindow) {
  start(rowsFrom(0, 3));
  serve(answer(rowsFrom(0, 3)));
  const auto key = [](std::string_view name) { return common::scopedPreferenceKey(name, kScope); };
  prefs_->remove(key(kSignalInsightsSymbolKey));
  // The coin shown again: linked and shared, nothing asked or stored.
  card_->pickSignalInsightsSymbol("BTCUSDT");
  // Linked in the service's own form.
  EXPECT_EQ(linked_.recentCoins(), (std::vector<std::string>{"BTC/USDT"}));
  EXPECT_EQ(shared_.detailSymbol(), "BTCUSDT");
  card_->pickSignalInsightsWindow(4);
  card_->pickSignalInsightsWindow(std::nullopt);
  EXPECT_FALSE(prefs_->get(key(kSignalInsightsSymbolKey)));
  card_->pickSignalInsightsView(SignalInsightsView::line);
  card_->pickSignalInsightsView(SignalInsightsView::tiles);
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(fits_, 3);  // the load's and the two switches'
  EXPECT_EQ(prefs_->get(key(kSignalInsightsViewKey)), json("tiles"));

  // A new coin empties at once and asks once, though the shared selection hears of it too.
  card_->pickSignalInsightsSymbol("ETHUSDT");
  EXPECT_EQ(rows(), 0u);
  ASSERT_TRUE(service_->waitForRequests(2));
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(service_->requests()[1].query.at("symbol"), "ETHUSDT");
  card_->pickSignalInsightsWindow(12);
  ASSERT_TRUE(service_->waitForRequests(3));
  EXPECT_EQ(service_->requests()[2].query.at("window_hours"), "12");
  EXPECT_EQ(prefs_->get(key(kSignalInsightsWindowKey)), json(12));
}

}  // namespace
