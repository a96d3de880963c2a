// The drawings of a chart and sketch mode on it, against the loopback service's stateful
// preference store: two charts on one coin following each other's saves, the sync 600 ms after
// an edit (manual clock), and sketch mode's enter, keep, list, delete and leave steps.

#include "drawings/chart/chart_drawings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/tabs/coin_tabs.h"
#include "drawings/chart/sketch_mode.h"
#include "drawings/chart/sketch_texts.h"
#include "support/main_loop.h"
#include "support/preference_service_test.h"
#include "support/temp_preferences.h"

namespace {

using chart::MyChartState;
using drawings::DrawingRecord;
using drawings::SketchRecord;
using indicators::ChartIndicatorId;
using nlohmann::json;
using namespace std::chrono_literals;

// The first point's time; the second in line() lies 60000 after it.
constexpr double kT = 1'700'000'000'000.0;

// Sets an id and two points and leaves the timeframe out. A line added through a chart's
// controller takes the chart's timeframe instead, which is why tests can expect "4h" on it without
// naming it here.
DrawingRecord line(std::string id) {
  DrawingRecord d;
  d.id = std::move(id);
  d.points = {{kT, 100}, {kT + 60000, 101}};
  return d;
}

// Two charts share one session, one manual clock and one preference store, so what first_ saves
// can reach second_. Timers on that clock move when a test calls advance(), while pumpUntil and
// pumpFor run the main loop so that requests and callbacks can finish.
class ChartDrawingsTest : public support::PreferenceServiceTest {
 protected:
  void SetUp() override {
    // 9 Mar 2024 14:05 UTC.
    clock_ = std::make_shared<support::ManualClock>(
        std::chrono::system_clock::time_point(std::chrono::seconds(1'709'993'100)));
    PreferenceServiceTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the check is needed
    // to stop here before charts are built on a half-made fixture.
    if (HasFatalFailure()) return;
    servePreferences({"price_action.drawings", "price_action.sketches"});
    first_ = makeChart();
    second_ = makeChart();
  }
  void TearDown() override {
    // The charts hold plain pointers to the session and the preferences, so the fixture lets go of
    // them before the base class takes its part down.
    first_.reset();
    second_.reset();
    PreferenceServiceTest::TearDown();
  }
  // Each chart gets its own API client and candle requests but the shared clock, session and
  // preferences. The coin is given as "BTC/USDT", while drawings and sketches are stored under
  // "BTCUSDT".
  std::shared_ptr<MyChartState> makeChart() {
    MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.api = core::ApiClient(platform::HttpClient::create(clock_));
    services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock_);
    services.preferences = prefs_.get();
    // Stands in for the real preference load: it just raises the flag, so the chart counts as
    // loaded at once.
    services.loadPreferences = [](MyChartState& s) { s.preferencesLoaded = true; };
    auto state = MyChartState::create(std::move(services));
    state->start();
    state->candles().chartSymbol = "BTC/USDT";
    state->candles().chartTimeframe = "4h";
    return state;
  }
  // The price panel's build: the chart's coin and timeframe loaded, then synced.
  void loaded(const std::shared_ptr<MyChartState>& state) {
    drawings::scheduleDrawingLoad(state);
    // Waits for the load and the sync that follows it. Without the last two conditions a test
    // could begin while the first sync is still running, and its count of server writes or its own
    // edit would mix with that sync.
    ASSERT_TRUE(support::pumpUntil([&] {
      return drawings::drawingsMatchChart(*state) && !state->drawings().main.busy() &&
             state->drawings().syncedSymbol &&
             !state->drawings().sync->running(state->drawings().main.storageKey());
    }));
  }
  // Replaces the dialogs. Each question is recorded and then answered from a member within the
  // same call, so a test sets the answer before it acts and can read the recorded request
  // afterwards.
  drawings::SketchPrompts prompts() {
    drawings::SketchPrompts p;
    p.notice = [this](const std::string& text) { notices_.push_back(text); };
    p.askLabel = [this](drawings::KeepRequest request, auto done) {
      keepAsked_ = request;
      done(keepAnswer_);
    };
    p.confirm = [this](chart::ConfirmRequest request, std::function<void(bool)> done) {
      confirmed_.push_back(request.title);
      done(confirmAnswer_);
    };
    p.chooseSketch = [this](drawings::SketchListRequest request, auto done) {
      listed_ = request;
      // Stays empty when no listed sketch has the id in choose_, and done then receives no sketch.
      std::optional<SketchRecord> chosen;
      for (const auto& s : request.sketches)
        if (s.id == choose_) chosen = s;
      done(chosen);
    };
    return p;
  }
  // The second chart stores `count` other sketches of the coin, then `also`.
  void keptElsewhere(int count, std::vector<SketchRecord> also) {
    // The list given to saveSketches takes the place of the coin's stored one. A sketch that
    // should survive must therefore be passed in `also`; one left out is gone, as if deleted on
    // the other chart.
    std::vector<SketchRecord> list;
    for (int i = 0; i < count; ++i) {
      SketchRecord s;
      s.id = "o" + std::to_string(i);
      s.label = "other";
      list.push_back(s);
    }
    list.insert(list.end(), also.begin(), also.end());
    bool saved = false;
    second_->drawings().sketches->saveSketches("BTCUSDT", list, [&](auto) { saved = true; });
    ASSERT_TRUE(support::pumpUntil([&] { return saved; }));
  }
  // Keeps the sketch on screen and waits until the notice of the keep shows.
  void keep(const std::string& label, bool asNew = false) {
    keepAnswer_ = drawings::KeepAnswer{asNew, label};
    // Counted before the call, because the notice may come during it. Comparing the count rather
    // than the text also lets the same notice twice in a row be told apart.
    const auto before = notices_.size();
    drawings::keepSketch(first_, prompts(), texts::Language::English);
    ASSERT_TRUE(support::pumpUntil([&] { return notices_.size() > before; }));
  }

  // Declared before the charts so that it is destroyed after them; they keep the pointer from
  // prefs_.get().
  support::TempPreferences prefs_{"chart-drawings"};
  std::shared_ptr<MyChartState> first_, second_;
  std::vector<std::string> notices_;
  std::optional<drawings::KeepRequest> keepAsked_;
  std::optional<drawings::KeepAnswer> keepAnswer_;
  std::vector<std::string> confirmed_;
  bool confirmAnswer_ = true;
  std::optional<drawings::SketchListRequest> listed_;
  std::string choose_;
};

// The clock is not advanced here, so the delayed sync to the server is not yet due and the second
// chart has to learn of the line from the shared preferences.
TEST_F(ChartDrawingsTest, SavingOnOneChartReloadsTheOtherOnly) {
  loaded(first_);
  loaded(second_);
  // A reload would raise the generation and clear the undo history, so an unchanged value shows
  // that the chart did not reload on its own save.
  const auto firstGeneration = first_->drawings().main.generation();
  ASSERT_TRUE(first_->drawings().main.addDrawing(line("a")));
  ASSERT_TRUE(support::pumpUntil([&] { return second_->drawings().main.drawings().size() == 1; }));
  EXPECT_EQ(first_->drawings().main.generation(), firstGeneration);
  EXPECT_TRUE(first_->drawings().main.canUndo()) << "the saving chart keeps its history";
  EXPECT_EQ(second_->drawings().main.drawings().front().timeframe, "4h");
}

TEST_F(ChartDrawingsTest, AnEditIsSentSixHundredMillisecondsAfterItRests) {
  loaded(first_);
  // Read after the load, since the load's own sync may already have written to the server.
  const int before = server_->puts("price_action.drawings");
  ASSERT_TRUE(first_->drawings().main.addDrawing(line("a")));
  clock_->advance(599ms);
  // Gives the loop real time to send a request that came too early; without it the unchanged count
  // would prove nothing. The next step of 1 ms completes the 600.
  support::pumpFor(50ms);
  EXPECT_EQ(server_->puts("price_action.drawings"), before);
  clock_->advance(1ms);
  ASSERT_TRUE(support::pumpUntil([&] { return server_->puts("price_action.drawings") > before; }));
  const auto value = server_->value("price_action.drawings");
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)["BTCUSDT"]["drawings"].size(), 1u);
}

TEST_F(ChartDrawingsTest, AnEditWhileASyncIsAwaitedIsSentByTheDebounce) {
  // Set before the load so that the chart starts from it. The times 5 and 3 serve as marks: a coin
  // whose entry is rewritten would lose its number.
  server_->set("price_action.drawings", json{{"BTCUSDT", {{"t", 5}, {"drawings", json::array()}}},
                                             {"ETHUSDT", {{"t", 3}, {"drawings", json::array()}}}});
  loaded(first_);
  const auto key = first_->drawings().main.storageKey();
  drawings::syncDrawingsToServer(first_);
  // Makes sure that the edit below falls inside a running sync; otherwise the test would pass
  // without reaching that case.
  ASSERT_TRUE(first_->drawings().sync->running(key));
  ASSERT_TRUE(first_->drawings().main.addDrawing(line("a")));
  ASSERT_TRUE(support::pumpUntil([&] { return !first_->drawings().sync->running(key); }));
  EXPECT_EQ((*server_->value("price_action.drawings"))["BTCUSDT"]["t"], 5)
      << "the answer to the earlier state is dropped";
  clock_->advance(600ms);
  ASSERT_TRUE(support::pumpUntil([&] {
    return (*server_->value("price_action.drawings"))["BTCUSDT"]["drawings"].size() == 1;
  }));
  // The write for one coin leaves the other coin's entry in the shared document as it was.
  EXPECT_EQ((*server_->value("price_action.drawings"))["ETHUSDT"]["t"], 3);
}

// The document belongs to the coin, not the timeframe: the 4h line is still loaded on 1h but
// hidden there, and the reload drops the undo history.
TEST_F(ChartDrawingsTest, ChangingTheTimeframeReloadsTheSameDocument) {
  loaded(first_);
  ASSERT_TRUE(first_->drawings().main.addDrawing(line("a")));
  first_->candles().chartTimeframe = "1h";
  loaded(first_);
  EXPECT_EQ(first_->drawings().main.drawings().size(), 1u);
  EXPECT_TRUE(first_->drawings().main.visibleDrawings().empty()) << "drawn on 4h";
  EXPECT_FALSE(first_->drawings().main.canUndo());
}

TEST_F(ChartDrawingsTest, EnteringShowsNoIndicatorsAndOpeningASketchOnlyKnownOnes) {
  loaded(first_);
  // These belong to the normal chart and must not carry over into a new sketch.
  first_->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Rsi};
  drawings::enterSketchMode(*first_, std::nullopt);
  EXPECT_TRUE(first_->indicators().sketchIndicators.empty());
  EXPECT_TRUE(drawings::activeDrawingController(*first_).drawings().empty());
  EXPECT_EQ(drawings::activeDrawingController(*first_).activeTool(), common::DrawingTool::Cross);
  EXPECT_EQ(drawings::sketchStatusText(*first_, texts::Language::English),
            "Sketch mode: new sketch (not kept)");

  SketchRecord kept;
  kept.id = "k1";
  kept.label = "Plan";
  // Of the six names four remain: "nosuch" is unknown and "liquidity" is not taken into a sketch.
  kept.indicators = {"ma", "macd", "rsi", "volume", "nosuch", "liquidity"};
  // The stored order is repaired on opening. "rsi" and "macd" keep their places, "ma" is dropped
  // from the panel order though it stays enabled, and "volume", enabled but not listed, is added
  // at the end: Rsi, Macd, Volume.
  kept.panelOrder = {"rsi", "ma", "macd"};
  kept.drawings = {line("s")};
  drawings::enterSketchMode(*first_, kept);
  const std::vector<ChartIndicatorId> order{ChartIndicatorId::Rsi, ChartIndicatorId::Macd,
                                            ChartIndicatorId::Volume};
  EXPECT_EQ(first_->indicators().sketchPanelOrder, order);
  EXPECT_FALSE(first_->indicators().sketchIndicators.contains(ChartIndicatorId::Liquidity));
  EXPECT_EQ(first_->indicators().sketchIndicators.size(), 4u);
  EXPECT_EQ(drawings::sketchStatusText(*first_, texts::Language::English), "Sketch mode: Plan");
}

// The label leaves the year out and the list line includes it. Day, month and time keep the same
// order in each language tested; the month's name is what changes.
TEST(SketchDates, MonthsAreNamedInTheMembersLanguage) {
  constexpr std::int64_t kSaved = 1709993100000;  // 9 March 2024, 14:05 UTC
  const struct {
    texts::Language language;
    const char* label;
    const char* date;
  } cases[] = {
      {texts::Language::English, "BTCUSDT 4h 9 Mar 14:05", "9 Mar 2024 14:05"},
      {texts::Language::Malay, "BTCUSDT 4h 9 Mac 14:05", "9 Mac 2024 14:05"},
      {texts::Language::SimplifiedChinese, "BTCUSDT 4h 9 3月 14:05", "9 3月 2024 14:05"},
      {texts::Language::TraditionalChinese, "BTCUSDT 4h 9 3月 14:05", "9 3月 2024 14:05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawings::defaultSketchLabel("BTCUSDT", "4h", kSaved, "UTC", c.language), c.label);
    SketchRecord sketch;
    sketch.timeframe = "4h";
    sketch.savedAt = kSaved;
    // A substring match, because the line also carries the timeframe and the number of lines.
    EXPECT_THAT(drawings::sketchListLine(sketch, "UTC", c.language), testing::HasSubstr(c.date));
  }
}

TEST_F(ChartDrawingsTest, KeepNamesTheSketchAndTheLimitHoldsForNewOnes) {
  loaded(first_);
  drawings::enterSketchMode(*first_, std::nullopt);
  // Called directly, as nothing is drawn yet: the notice comes within the call and no label is
  // needed.
  drawings::keepSketch(first_, prompts(), texts::Language::English);
  EXPECT_EQ(notices_.back(), "Draw something first.");
  ASSERT_TRUE(first_->drawings().sketch.addDrawing(line("s1")));
  EXPECT_EQ(drawings::sketchStatusText(*first_, texts::Language::English),
            "Sketch mode: new sketch (not kept)");
  // The label is trimmed first and then cut: 2 spaces, 70 letters and 2 spaces become 60 letters.
  keep("  " + std::string(70, 'x') + "  ");
  ASSERT_TRUE(keepAsked_);
  // The suggested label is built from the coin, the timeframe and the manual clock's time.
  EXPECT_EQ(keepAsked_->initialText, "BTCUSDT 4h 9 Mar 14:05");
  EXPECT_FALSE(keepAsked_->saveAsNewLabel);
  ASSERT_TRUE(first_->drawings().currentSketch);
  EXPECT_EQ(first_->drawings().currentSketch->label, std::string(60, 'x'));
  EXPECT_EQ(notices_.back(), "Sketch \"" + std::string(60, 'x') + "\" kept.");
  EXPECT_FALSE(drawings::sketchUnsaved(*first_));

  // Fill the coin up to 20 from another chart.
  keptElsewhere(19, {*first_->drawings().currentSketch});
  keep("again");
  EXPECT_EQ(notices_.back(), "Sketch \"again\" kept.") << "Save on an open sketch overwrites";
  keep("new one", true);
  EXPECT_EQ(notices_.back(), "At most 20 sketches per coin. Delete one first.");
  keep(" ");
  EXPECT_EQ(notices_.back(), "Please enter a label.");
}

TEST_F(ChartDrawingsTest, OverwritingASketchDeletedElsewhereCountsAsANewOne) {
  loaded(first_);
  drawings::enterSketchMode(*first_, std::nullopt);
  ASSERT_TRUE(first_->drawings().sketch.addDrawing(line("s1")));
  keep("mine");
  // Stores 20 sketches without "mine". The open sketch no longer has an entry to overwrite, so
  // keeping it would add a 21st, although the answer does not ask for a new one.
  keptElsewhere(20, {});
  keep("mine");
  EXPECT_EQ(notices_.back(), "At most 20 sketches per coin. Delete one first.");
}

TEST_F(ChartDrawingsTest, AKeepWhoseDeviceWriteFailedSaysSo) {
  loaded(first_);
  // Swaps in a store whose write function reports failure, after the load so that loading is not
  // affected. The sketch must then stay unkept, with no current sketch set and its lines still
  // counted as unsaved.
  first_->drawings().sketches = std::make_unique<drawings::SketchStore>(
      prefs_.get(), first_->keyScope, first_->services().sessionApi(), clock_,
      [](const std::string&, json) { return false; });
  drawings::enterSketchMode(*first_, std::nullopt);
  ASSERT_TRUE(first_->drawings().sketch.addDrawing(line("s1")));
  keep("lost");
  EXPECT_EQ(notices_.back(), "Sketch \"lost\" could not be kept on this device.");
  EXPECT_FALSE(first_->drawings().currentSketch);
  EXPECT_TRUE(drawings::sketchUnsaved(*first_));
}

TEST_F(ChartDrawingsTest, TheListOpensAndDeletesAndShowAsksFirst) {
  loaded(first_);
  drawings::enterSketchMode(*first_, std::nullopt);
  ASSERT_TRUE(first_->drawings().sketch.addDrawing(line("s1")));
  keep("plan");
  // Copied here, before leaving sketch mode, to pick the same sketch from the list later.
  const auto id = first_->drawings().currentSketch->id;
  chart::leaveSketchMode(*first_);
  EXPECT_FALSE(first_->indicators().sketchMode);

  choose_ = id;
  drawings::openSavedSketches(first_, prompts(), texts::Language::English);
  // Opening is waited for, since the list and the chosen sketch may arrive after the call returns.
  ASSERT_TRUE(support::pumpUntil([&] { return first_->indicators().sketchMode; }));
  ASSERT_TRUE(listed_);
  EXPECT_EQ(listed_->coin, "BTCUSDT");
  EXPECT_EQ(first_->drawings().sketch.drawings().size(), 1u);
  EXPECT_EQ(drawings::sketchListLine(listed_->sketches.front(), "UTC", texts::Language::English),
            "4h · kept 9 Mar 2024 14:05 · 1 lines");

  // Deleting the open sketch keeps its lines as a new, unkept one.
  std::optional<std::vector<SketchRecord>> left;
  // The callback receives the sketches that remain, here none. The chart's link to the deleted
  // sketch is dropped but its line stays, which makes it unsaved again and leads to the discard
  // question below.
  drawings::deleteSketch(first_, prompts(), texts::Language::English, "BTCUSDT",
                         listed_->sketches.front(), [&](auto list) { left = std::move(list); });
  ASSERT_TRUE(support::pumpUntil([&] { return left.has_value(); }));
  EXPECT_TRUE(left->empty());
  EXPECT_EQ(confirmed_.back(), "Delete this sketch?");
  EXPECT_EQ(first_->drawings().sketch.drawings().size(), 1u);
  EXPECT_EQ(drawings::sketchStatusText(*first_, texts::Language::English),
            "Sketch mode: new sketch (not kept)");

  // Refusing leaves sketch mode on; the second call, with consent, ends it.
  confirmAnswer_ = false;
  drawings::showChartAgain(first_, prompts(), texts::Language::English);
  EXPECT_EQ(confirmed_.back(), "Discard sketch lines?");
  EXPECT_TRUE(first_->indicators().sketchMode);
  confirmAnswer_ = true;
  drawings::showChartAgain(first_, prompts(), texts::Language::English);
  EXPECT_FALSE(first_->indicators().sketchMode);
}

TEST_F(ChartDrawingsTest, ACoinChangeLeavesSketchModeATimeframeChangeKeepsIt) {
  loaded(first_);
  drawings::enterSketchMode(*first_, std::nullopt);
  ASSERT_TRUE(first_->drawings().sketch.addDrawing(line("s1")));
  first_->candles().chartTimeframe = "1h";
  loaded(first_);
  EXPECT_TRUE(first_->indicators().sketchMode);
  EXPECT_EQ(first_->drawings().sketch.timeframe(), "1h");
  // Unlike the chart's own drawings, a sketch line drawn on 4h stays visible on 1h.
  EXPECT_EQ(first_->drawings().sketch.visibleDrawings().size(), 1u);
  first_->candles().chartSymbol = "ETH/USDT";
  // Loading is scheduled without loaded(), because the end of sketch mode is the one thing to wait
  // for here.
  drawings::scheduleDrawingLoad(first_);
  ASSERT_TRUE(support::pumpUntil([&] { return !first_->indicators().sketchMode; }));
}

}  // namespace
