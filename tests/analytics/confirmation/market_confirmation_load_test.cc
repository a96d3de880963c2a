// The Market Confirmation card's load against the loopback service: the query, no token, stale
// answers and the host's loading flag, failures keeping the rows, silent reloads, the member's
// stored view and legend, the shared coin, and the refresh timer on a manual clock.

#include "analytics/confirmation/market_confirmation/market_confirmation_load.h"
#include "analytics/confirmation/market_confirmation/confirmation_summary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cards/shared_symbol_selection.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace confirmation;

// The stubbed route and the filter in asked() share this path, so they can't drift apart.
constexpr char kPath[] = "/dashboard/market-confirmation-summary";

// Builds one bullish 1h row for each symbol, in the order given. The top limit of 5 is what the
// query test later reads back through summaryTopLimit.
json answerOf(const std::vector<std::string>& symbols) {
  json data = json::array();
  for (const auto& symbol : symbols)
    data.push_back({{"symbol", symbol}, {"timeframe", "1h"}, {"direction", "BULLISH"}});
  return {{"data", data}, {"summary_top_limit", 5}, {"last_updated", "2027-01-01T10:00:00Z"}};
}

// A test first sets the route with serve(), then builds the object with start(), and calls
// load_->start() or load_->load() when it wants a request. Answers arrive only while the main loop
// is pumped, so a state checked straight after a call is the state that the call itself set.
class MarketConfirmationLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base set-up returns only from that function, so it has to be checked
    // here before signing in.
    if (HasFatalFailure()) return;
    signIn("tok-1", "member@example.com", false, std::string("Asia/Kuala_Lumpur"));
  }
  void TearDown() override {
    // The load works with services of the base fixture and with the members below, so it has to go
    // before they are torn down.
    load_.reset();
    SessionServiceTest::TearDown();
  }

  // Calling this again replaces the answer for later requests. A request the service has already
  // received keeps its old answer and delay, which the overlapping-load test relies on.
  void serve(json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // Only constructs the load, which reads the stored settings, joins the shared coin and runs the
  // refresh timer, but asks nothing yet. When a load already exists, the new one is built before
  // the assignment destroys the old one, so both are alive for a moment.
  void start(MarketConfirmationConfig config = {}, cards::SharedSymbolSelection* shared = nullptr) {
    load_ = std::make_unique<MarketConfirmationLoad>(
        MarketConfirmationLoad::Services{
            .api = api_,
            .clock = *clock_,
            .foreground = foreground_,
            .preferences = preferences_.get(),
            .scope = std::string("member@example.com"),
            .sharedSymbol = shared,
            .onLoadingChanged = [this](bool loading) { told_.push_back(loading); },
            .random = [] { return 0.5; }},
        config);
  }
  // Requests to other paths are left out, so the counts in the tests concern this card alone.
  std::vector<FakeService::Request> asked() const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path == kPath) out.push_back(r);
    return out;
  }
  // A silent reload raises only `refreshing`, so both flags must be down. Both describe the newest
  // load: an older one that was overtaken may still be running when this returns true. The result
  // is false after ten seconds without settling.
  bool settled() {
    return support::pumpUntil([&] { return !load_->state().loading && !load_->state().refreshing; },
                              10s);
  }
  // No answer gives an empty list, and a row without a symbol shows up as an empty string.
  std::vector<std::string> shownSymbols() const {
    std::vector<std::string> out;
    if (const auto& answer = load_->state().answer)
      for (const auto& row : answer->rows) out.push_back(row.symbol.value_or(""));
    return out;
  }

  // Declared before the foreground state, which is built from this clock. Time moves only through
  // advance(), so timer tests need no real waiting.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  support::TempPreferences preferences_{"confirmation-load"};
  // Every value the host's loading callback received, in order. Tests compare the whole sequence,
  // so an extra or missing call shows up.
  std::vector<bool> told_;
  // Declared last so that it is destroyed before the clock, the preferences and the list its
  // callback writes to.
  std::unique_ptr<MarketConfirmationLoad> load_;
};

TEST_F(MarketConfirmationLoadTest, TheQueryCarriesTheMinimumTheLimitAndTheZone) {
  struct Case {
    int minimum;
    std::string zone;
    std::string query;
  };
  // A minimum of 0 is still sent, whereas an empty zone drops the parameter altogether. The slash
  // in the zone name has to be escaped as %2F.
  const Case cases[] = {
      {3, "Asia/Kuala_Lumpur", "min_confirmations=3&limit=1000&timezone=Asia%2FKuala_Lumpur"},
      {0, "UTC", "min_confirmations=0&limit=1000&timezone=UTC"},
      {5, "", "min_confirmations=5&limit=1000"},
  };
  serve(answerOf({"BTCUSDT"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    // The service keeps its request log across the cases, so each case counts from where the
    // previous one ended.
    const auto before = asked().size();
    // The zone must be in the session before the load starts, since the query is made from it.
    session_.update([&](core::SessionState::Fields& f) { f.timeZone = c.zone; });
    start({.minConfirmations = c.minimum});
    load_->start();
    ASSERT_TRUE(settled());
    const auto requests = asked();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().rawQuery, c.query);
    EXPECT_EQ(requests.back().header("Authorization"), std::optional<std::string>("Bearer tok-1"));
    EXPECT_EQ(shownSymbols(), std::vector<std::string>{"BTCUSDT"});
    EXPECT_EQ(summaryTopLimit(*load_->state().answer), 5);
  }
}

TEST_F(MarketConfirmationLoadTest, WithoutATokenNothingIsAskedAndNothingFails) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  serve(answerOf({"BTCUSDT"}));
  start();
  load_->start();
  load_->start();  // the first frame's load runs once
  EXPECT_FALSE(load_->state().loading);
  EXPECT_FALSE(load_->state().error);
  EXPECT_FALSE(load_->state().answer);
  // Even with nothing to ask, the host sees the flag go up and down, and the second start() adds
  // no second pair.
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
  // A stray request would need the loop to run before it showed up, so the loop gets some time
  // before the log is checked.
  support::pumpFor(100ms);
  EXPECT_TRUE(asked().empty());
}

TEST_F(MarketConfirmationLoadTest, AnOlderAnswerArrivingLastIsDroppedAndTheFlagWaitsForIt) {
  serve(answerOf({"SLOWUSDT"}), 800ms);
  start();
  load_->start();
  // The slow request must have reached the service before the route changes, or it would be given
  // the fast answer too.
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 1; }));
  serve(answerOf({"FASTUSDT"}));
  // The generation was 0 until now, so 1 counts as a new refresh and starts a second load beside
  // the first.
  load_->setRefreshGeneration(1);
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbols(), std::vector<std::string>{"FASTUSDT"});
  // The older load still runs: the host keeps its spinner until it ends.
  EXPECT_EQ(told_, std::vector<bool>{true});
  // Two overlapping loads give the host one true and one false, the false only when the slow one
  // ends. Its late answer must not replace the newer rows.
  ASSERT_TRUE(support::pumpUntil([&] { return told_.size() == 2; }, 5s));
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
  EXPECT_EQ(shownSymbols(), std::vector<std::string>{"FASTUSDT"});
  EXPECT_FALSE(load_->state().loading);
}

TEST_F(MarketConfirmationLoadTest, AFailedReloadKeepsTheRowsAndRecordsTheError) {
  serve(answerOf({"BTCUSDT", "ETHUSDT"}));
  start();
  load_->start();
  ASSERT_TRUE(settled());
  EXPECT_FALSE(load_->state().error);

  service_->route("GET", kPath, FakeService::Response::apiError(503, "unavailable"));
  // A plain load raises `loading` even with rows on screen, and does so before the call returns.
  load_->load();
  EXPECT_TRUE(load_->state().loading);
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbols(), (std::vector<std::string>{"BTCUSDT", "ETHUSDT"}));
  ASSERT_TRUE(load_->state().error);
  EXPECT_EQ(told_, (std::vector<bool>{true, false, true, false}));

  // The next load clears the error as it starts.
  serve(answerOf({"SOLUSDT"}), 300ms);
  // The delay keeps the answer away while the cleared error is checked. This load is silent.
  load_->load(true);
  EXPECT_FALSE(load_->state().error);
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbols(), std::vector<std::string>{"SOLUSDT"});
}

TEST_F(MarketConfirmationLoadTest, ASilentReloadRefreshesAShownAnswerAndLoadsAMissingOne) {
  serve(answerOf({"BTCUSDT"}), 200ms);
  start();
  // With no answer to keep on screen, a silent load still shows as `loading` in the card's own
  // state.
  load_->load(true);
  EXPECT_TRUE(load_->state().loading);
  EXPECT_FALSE(load_->state().refreshing);
  ASSERT_TRUE(settled());

  // Now there is an answer, so the same call raises `refreshing` instead and the rows stay
  // visible.
  load_->load(true);
  EXPECT_FALSE(load_->state().loading);
  EXPECT_TRUE(load_->state().refreshing);
  EXPECT_EQ(shownSymbols(), std::vector<std::string>{"BTCUSDT"});
  ASSERT_TRUE(settled());
  EXPECT_TRUE(told_.empty());  // silent loads leave the host's flag alone
}

TEST_F(MarketConfirmationLoadTest, OnlyADifferentMinimumReloads) {
  serve(answerOf({"BTCUSDT"}));
  start();
  load_->start();
  ASSERT_TRUE(settled());
  // The minimum is already 3 and the generation already 0, so setting them again is no change. The
  // filters, the sort and the summary side work on the answer already held and ask nothing.
  load_->setMinConfirmations(3);
  load_->setDirectionFilter("BEARISH");
  load_->setStatusFilter("CONFIRMED");
  load_->setSort(MarketConfirmationSort::Newest);
  load_->setSummarySide("BEARISH");
  load_->setRefreshGeneration(0);
  EXPECT_FALSE(load_->state().loading);
  // This is the one setter here whose value goes into the query, so it needs a second request.
  load_->setMinConfirmations(4);
  ASSERT_TRUE(settled());
  const auto requests = asked();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].query.at("min_confirmations"), "4");
  // The snapshot gives the current choices back as a config, including those made through the
  // setters after the load was built.
  EXPECT_EQ(load_->snapshot(), (MarketConfirmationConfig{.direction = "BEARISH",
                                                         .status = "CONFIRMED",
                                                         .minConfirmations = 4,
                                                         .sort = MarketConfirmationSort::Newest,
                                                         .view = MarketConfirmationView::Summary}));
}

TEST_F(MarketConfirmationLoadTest, AwayStopsTheTicksAndComingBackLoadsOnceAfter300Ms) {
  serve(answerOf({"BTCUSDT"}));
  start();
  // The timer runs from construction. load_->start() is never called here, so the first request
  // comes from a tick.
  ASSERT_TRUE(load_->timerRunning());
  EXPECT_EQ(load_->timerPeriod(), 67s);
  clock_->advance(67s);
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 1; }));
  ASSERT_TRUE(settled());

  foreground_.setForeground(false);
  // Leaving the foreground does not count as away until this delay has passed.
  clock_->advance(core::AppForegroundState::kAwayDelay);
  ASSERT_TRUE(foreground_.away());
  EXPECT_FALSE(load_->timerRunning());
  // At 67 seconds a tick, ten minutes would hold eight of them, so a timer still running could not
  // go unnoticed.
  clock_->advance(10min);
  support::pumpFor(100ms);
  EXPECT_EQ(asked().size(), 1u);

  foreground_.setForeground(true);
  // One millisecond short of the 300 ms delay nothing is asked. The next step completes it and
  // brings exactly one load.
  clock_->advance(299ms);
  support::pumpFor(50ms);
  EXPECT_EQ(asked().size(), 1u);
  clock_->advance(1ms);
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 2; }));
  EXPECT_TRUE(load_->timerRunning());
  ASSERT_TRUE(settled());
  clock_->advance(67s);
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 3; }));
  // Neither the ticks nor the load on return touches the host's flag, not even the first tick,
  // which had no answer yet.
  EXPECT_TRUE(told_.empty());
}

TEST_F(MarketConfirmationLoadTest, TheStoredViewAndLegendAreTheMembersUnlessTheHostFixesTheView) {
  // Stored settings are kept per member: the key ends with the scope given to the load.
  preferences_->set("dashboard_market_confirmation_view_member@example.com", "candidates");
  preferences_->set("dashboard_market_confirmation_show_legend_member@example.com", false);
  start();
  EXPECT_EQ(load_->state().view, MarketConfirmationView::Candidates);
  EXPECT_FALSE(load_->state().showLegend);

  start(confirmationPageConfig("ETH/USDT"));
  EXPECT_EQ(load_->state().view, MarketConfirmationView::Candidates);
  preferences_->set("dashboard_market_confirmation_view_member@example.com", "candidates");
  // A view named in the config beats the stored "candidates".
  start({.view = MarketConfirmationView::Summary});
  EXPECT_EQ(load_->state().view, MarketConfirmationView::Summary);

  // An unknown stored word falls back to the summary.
  preferences_->set("dashboard_market_confirmation_view_member@example.com", "grid");
  start();
  EXPECT_EQ(load_->state().view, MarketConfirmationView::Summary);

  // Both setters store at once, the view as a word and the legend as a boolean.
  load_->setView(MarketConfirmationView::Candidates);
  load_->setShowLegend(true);
  EXPECT_EQ(preferences_->get("dashboard_market_confirmation_view_member@example.com"),
            json("candidates"));
  EXPECT_EQ(preferences_->get("dashboard_market_confirmation_show_legend_member@example.com"),
            json(true));
}

TEST_F(MarketConfirmationLoadTest, ASummaryTapOpensTheCoinsCandidatesAndSharesTheCoin) {
  cards::SharedSymbolSelection shared;
  shared.setSharedSymbol("ETH/USDT");
  start({}, &shared);
  EXPECT_EQ(load_->state().symbol, "ETH/USDT");  // a restored coin wins over the default ALL

  // One tap sets four things: the candidates view, the row's direction, the status filter back to
  // "ALL", and the coin. The text "btcusdt" is normalised to "BTC/USDT" on its way through the
  // shared selection.
  load_->openSummaryEntry("btcusdt", "BEARISH");
  EXPECT_EQ(load_->state().view, MarketConfirmationView::Candidates);
  EXPECT_EQ(load_->state().directionFilter, "BEARISH");
  EXPECT_EQ(load_->state().statusFilter, "ALL");
  EXPECT_EQ(load_->state().symbol, "BTC/USDT");
  EXPECT_EQ(shared.symbol(), std::optional<std::string>("BTC/USDT"));
  EXPECT_EQ(preferences_->get("dashboard_market_confirmation_view_member@example.com"),
            json("candidates"));

  // The coin already chosen and an empty text are both refused.
  EXPECT_FALSE(load_->selectSymbol("BTC/USDT"));
  EXPECT_FALSE(load_->selectSymbol(""));
  shared.setSharedSymbol("sol");  // another card of the family picked a coin
  EXPECT_EQ(load_->state().symbol, "SOL/USDT");

  cards::SharedSymbolSelection empty;
  // An empty selection receives the card's default instead of giving it a coin.
  start({}, &empty);
  EXPECT_EQ(empty.symbol(), std::optional<std::string>("ALL"));
}

TEST_F(MarketConfirmationLoadTest, ACardThatGoesMidLoadDropsTheAnswerAndLowersTheFlag) {
  serve(answerOf({"BTCUSDT"}), 300ms);
  start();
  load_->start();
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 1; }));
  // Destroying the load lowers the flag straight away, before the loop runs again, so the host is
  // not left with a spinner.
  load_.reset();
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
  // Waits past the 300 ms delay, so the answer has had time to arrive. It must cause no third
  // call.
  support::pumpFor(500ms);
  EXPECT_EQ(told_.size(), 2u);
}

}  // namespace
