// The MACD Signal Insights card's state against the loopback service: the first request, one
// pass more for changes made while a request is out (the stale answer never shows), the linked
// coin's hand-over, the fitted timeframe, the refresh after each bar on a manual clock, and the
// stored choices with the host's legend, focus requests and the chart options two cards share.

#include "analytics/macd/signal_history/macd_direction_widget_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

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
using namespace macd;

// Used both to register the fake answers and to check the path the card really asked.
constexpr char kPath[] = "/dashboard/scanner-signal-history";
// The same account that SetUp signs in. Preferences are stored per account, so with another scope
// the card would not find what a test stored.
const std::optional<std::string> kScope = "ann@example.com";

// 2030-01-01T10:00:05Z and its neighbours.
std::chrono::system_clock::time_point at(int hour, int minute, double second) {
  // The constant is 10:00:00 UTC on that day and the rest is an offset from it: at(10, 0, 5) adds
  // five seconds, and an hour below 10 goes back. Seconds may have a fraction, kept to the
  // millisecond.
  return std::chrono::system_clock::time_point(std::chrono::seconds(1893492000)) +
         std::chrono::hours(hour - 10) + std::chrono::minutes(minute) +
         std::chrono::milliseconds(static_cast<long>(second * 1000));
}

// The smallest full answer, with a single row. "last_updated" stays the same unless a test changes
// it, which looks to the card like a bar the server has not published yet. "available_timeframes"
// is what the card can choose from when it fits a timeframe to its window.
json answer(const std::string& symbol, const std::string& timeframe = "15m",
            const std::string& updated = "2030-01-01T10:00:00Z") {
  return {{"symbol", symbol},
          {"timeframe", timeframe},
          {"last_updated", updated},
          {"available_timeframes", {"15m", "1h", "4h"}},
          {"profiles", {"fast"}},
          {"data",
           {{{"timestamp", "2030-01-01T10:00:00Z"},
             {"macd_profiles", {{"fast", {{"histogram", 0.5}}}}}}}}};
}

// Holds everything a card is given, so a test can act from outside through the clock, the
// foreground state, the shared coin or the preferences, and then look at the requests that reached
// the service.
class SignalHistoryLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure inside the base SetUp only leaves that function, so without this check the
    // sign-in would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "UTC");
  }
  void TearDown() override {
    // Cards go first because they hold references to the session's API, which the base class takes
    // down next.
    cards_.clear();
    SessionServiceTest::TearDown();
  }
  // Gives the same body whatever is asked. A delay keeps the request out long enough for a test to
  // change something meanwhile.
  void serve(json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // Answers by the asked symbol, after `delay`.
  void serveEcho(std::chrono::milliseconds delay = 0ms) {
    // The delay is captured by value, since the handler runs after this function has returned.
    service_->route("GET", kPath, [delay](const FakeService::Request& request) {
      const auto found = request.query.find("symbol");
      const auto timeframe = request.query.find("timeframe");
      auto response = FakeService::Response::json(
          200, answer(found == request.query.end() ? "" : found->second,
                      timeframe == request.query.end() ? "15m" : timeframe->second)
                   .dump());
      response.delay = delay;
      return response;
    });
  }
  // To be called before the card starts, because the stored choices are what its first request is
  // made from.
  void store(std::string_view key, json value) {
    prefs_->set(common::scopedPreferenceKey(key, kScope), std::move(value));
  }
  std::optional<json> stored(std::string_view key) const {
    return prefs_->get(common::scopedPreferenceKey(key, kScope));
  }
  // Builds a card without starting it. A host without a shared coin gets the fixture's, so two
  // cards in one test share it, and the host's loading callback is replaced by one that records
  // into flags_.
  MacdDirectionWidgetState& make(MacdDirectionWidgetState::Host host = {}) {
    if (!host.sharedSymbol) host.sharedSymbol = &shared_;
    host.onLoadingChanged = [this](bool on) { flags_.push_back(on); };
    cards_.push_back(std::make_unique<MacdDirectionWidgetState>(
        MacdDirectionWidgetState::Services{.api = api_,
                                           .clock = *clock_,
                                           .foreground = foreground_,
                                           .preferences = prefs_.get(),
                                           .scope = kScope,
                                           .linkedCoin = linked_.get(),
                                           .chartOptions = &options_},
        std::move(host)));
    // The reference stays valid when a second card is made: the vector may move its pointers, but
    // the card itself stays where it is.
    auto& card = *cards_.back();
    // Records the coin at each notification that finds an answer present, so a test can prove that
    // a stale answer was not shown even for a moment.
    watches_.push_back(card.observe([this, &card] {
      if (card.payload()) shownSymbols_.push_back(card.payload()->symbol);
    }));
    return card;
  }
  MacdDirectionWidgetState& start(MacdDirectionWidgetState::Host host = {}) {
    auto& card = make(std::move(host));
    card.start();
    return card;
  }
  // Runs the main loop until the load is over, further passes included. False means ten seconds
  // were not enough, so callers assert it before looking at the card.
  bool settled(MacdDirectionWidgetState& card) {
    return support::pumpUntil([&] { return !card.loadInProgress(); }, 10s);
  }
  // "-" stands for a parameter that was not sent, which an empty result could not tell from one
  // sent empty. An index past the last request throws.
  std::string asked(std::size_t i, const std::string& name) const {
    const auto requests = service_->requests();
    const auto found = requests.at(i).query.find(name);
    return found == requests.at(i).query.end() ? "-" : found->second;
  }

  // The order of these members matters, as they are built from top to bottom: the foreground state
  // needs the clock, and the linked coin needs the preferences. The start at 10:00:05 is the base
  // of the delays expected below.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(at(10, 0, 5));
  core::AppForegroundState foreground_{*clock_};
  support::TempPreferences prefs_;
  std::unique_ptr<cards::LinkedCoinService> linked_ =
      std::make_unique<cards::LinkedCoinService>(prefs_.get());
  cards::SharedSymbolSelection shared_;
  SignalInsightsOptionsChannel options_;
  std::vector<bool> flags_;
  std::vector<std::string> shownSymbols_;
  std::vector<std::unique_ptr<MacdDirectionWidgetState>> cards_;
  std::vector<common::Subscription> watches_;
};

// Covers the whole first pass: stored choices go into the query, the answer into the rows, and its
// coin into the shared holder.
TEST_F(SignalHistoryLoadTest, TheFirstRequestAsksTheStoredChoicesInOrder) {
  store(kSignalHistorySymbolKey, "BTCUSDT");
  store(kSignalHistoryModeKey, "signals");
  serve(answer("BTCUSDT"));
  auto& card = start();
  ASSERT_TRUE(settled(card));
  ASSERT_EQ(service_->requestCount(), 1u);
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.path, kPath);
  // Compared as one text, so the order of the parameters is fixed too, and an extra one would
  // fail.
  EXPECT_EQ(request.rawQuery,
            "mode=signals&window_hours=24&symbol=BTCUSDT&timeframe=15m&timezone=UTC");
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  ASSERT_TRUE(card.payload());
  EXPECT_EQ(card.payload()->columns.rows.size(), 1u);
  // The loading flag went on and off exactly once; a second change would show as a further entry.
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));
  // The answer's coin is in the shared holder too, and the choices are stored.
  EXPECT_EQ(shared_.symbol(), "BTC/USDT");
  EXPECT_EQ(stored(kSignalHistoryModeKey), json("signals"));
}

// The answer names neither coin nor timeframe, so the card has to keep its own: an empty coin and
// the default 15m.
TEST_F(SignalHistoryLoadTest, AnEmptySymbolIsNotSentAndAnAnswerFillsTheGaps) {
  serve({{"data", json::array()}, {"has_more_history", "true"}});
  auto& card = start();
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(asked(0, "symbol"), "-");
  EXPECT_EQ(asked(0, "mode"), "macd");
  EXPECT_EQ(card.symbol(), "");
  EXPECT_EQ(card.timeframe(), "15m");
  EXPECT_FALSE(card.view().macdHasMoreHistory);  // the text "true" is not the value true
}

TEST_F(SignalHistoryLoadTest, TwoSymbolChangesInFlightSendOneMoreRequest) {
  store(kSignalHistorySymbolKey, "BTCUSDT");
  serveEcho(400ms);
  auto& card = start();
  // The first request must have left before the coin changes. Otherwise the changes could already
  // be part of it, and there would be nothing stale to drop.
  ASSERT_TRUE(service_->waitForRequests(1));
  card.selectSignalHistorySymbol("ETHUSDT");
  card.selectSignalHistorySymbol("SOLUSDT");
  ASSERT_TRUE(settled(card));
  // Two requests and not three: the changes are not queued one by one, the second pass just takes
  // the choice that holds when it starts, so ETHUSDT is never asked.
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(asked(1, "symbol"), "SOLUSDT");
  EXPECT_EQ(shownSymbols_.front(), "SOLUSDT");  // the first answer never showed
  EXPECT_EQ(card.symbol(), "SOLUSDT");
}

// Both ways of asking for a reload are tried while a request is out. As the parameters are still
// the same, the answer under way serves them too.
TEST_F(SignalHistoryLoadTest, ARefreshWithTheSameParametersSendsNothingMore) {
  serveEcho(300ms);
  auto& card = start();
  ASSERT_TRUE(service_->waitForRequests(1));
  card.loadSignalHistory();
  // A whole new host replaces the old one, so the shared coin is passed again; the raised refresh
  // token is what asks for the reload.
  card.updateHost({.refreshToken = 1, .sharedSymbol = &shared_});
  ASSERT_TRUE(settled(card));
  // Gives an unwanted request time to arrive, since the absence of one cannot be waited for.
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(SignalHistoryLoadTest, AnAnswerForAnotherTimeZoneIsAskedAgain) {
  serveEcho(300ms);
  auto& card = start();
  ASSERT_TRUE(service_->waitForRequests(1));
  // Same token and account, so the session goes on and just the time zone differs. It is one of
  // the request's parameters, so the answer under way no longer fits and one more pass follows.
  signIn("tok-1", "ann@example.com", false, "Asia/Tokyo");
  ASSERT_TRUE(settled(card));
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(asked(1, "timezone"), "Asia/Tokyo");
}

TEST_F(SignalHistoryLoadTest, AnAnswerForAnotherSessionNeverShows) {
  serveEcho(300ms);
  auto& card = start();
  ASSERT_TRUE(service_->waitForRequests(1));
  // Another workspace, with its own token: the session that asked is gone.
  session_.beginWorkspaceChange();
  signIn("tok-2", "ann@example.com", false, "UTC");
  ASSERT_TRUE(settled(card));
  // Longer than the 300 ms delay, so the old answer has surely had time to come in before the card
  // is found empty.
  support::pumpFor(400ms);
  EXPECT_FALSE(card.payload());
  EXPECT_FALSE(card.loading());
  // The next load goes with the new session's token.
  card.updateHost({.refreshToken = 1, .sharedSymbol = &shared_});
  ASSERT_TRUE(settled(card));
  // Two in all, so the dropped answer did not set off a request by itself; the refresh did.
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(service_->requests()[1].header("Authorization"), "Bearer tok-2");
  EXPECT_TRUE(card.payload());
}

TEST_F(SignalHistoryLoadTest, AKeptViewIsNotResetByARefresh) {
  serveEcho();
  auto& card = start();
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(card.view().breadthSelectedRow, 0);
  EXPECT_EQ(card.view().macdVisibleLast, 0);
  // Kept as a number to compare with, because the first load may have counted resets of its own.
  const auto resets = card.view().resets;
  card.selectSignalHistoryWindow(6);  // a choice: the view starts again
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(card.view().resets, resets + 1);
  // Moves the clock exactly to the card's timer. The refresh is the third request, after the start
  // and the change of window.
  clock_->advance(*card.timerDelay());  // the bar's refresh keeps it
  ASSERT_TRUE(service_->waitForRequests(3));
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(card.view().resets, resets + 1);
}

// The linked coin is tried first without giving up the stored one. An answer for a coin other than
// ETH means the server does not cover it, so the card asks again for BTCUSDT, and XRPUSDT must
// never show.
TEST_F(SignalHistoryLoadTest, TheLinkedCoinFallsBackWhenTheServerAnswersAnother) {
  store(kSignalHistorySymbolKey, "BTCUSDT");
  linked_->setLinkedCoinEnabled(true, std::nullopt);
  linked_->selectLinkedCoin("ETHUSDT");
  // The server has nothing for ETH and answers with its default coin.
  service_->route("GET", kPath, [](const FakeService::Request& request) {
    // The linked coin is sent with a slash, though it was selected without one; the card's own
    // stored coin goes out as stored.
    const bool eth = request.query.at("symbol") == "ETH/USDT";
    return FakeService::Response::json(200, answer(eth ? "XRPUSDT" : "BTCUSDT").dump());
  });
  auto& card = start();
  ASSERT_TRUE(settled(card));
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(asked(0, "symbol"), "ETH/USDT");
  EXPECT_EQ(asked(1, "symbol"), "BTCUSDT");
  EXPECT_EQ(shownSymbols_.front(), "BTCUSDT");
}

// The counterpart of the fallback: the answer names the coin that was asked, so one request is
// enough and the stored BTCUSDT is not needed.
TEST_F(SignalHistoryLoadTest, TheLinkedCoinIsConfirmedWhenTheServerCoversIt) {
  store(kSignalHistorySymbolKey, "BTCUSDT");
  linked_->setLinkedCoinEnabled(true, std::nullopt);
  linked_->selectLinkedCoin("ETHUSDT");
  serve(answer("ETH/USDT"));
  auto& card = start();
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(shared_.symbol(), "ETH/USDT");
}

TEST_F(SignalHistoryLoadTest, AServerOfAnotherTimeframeCannotLoopTheLoader) {
  store(kSignalHistoryTimeframeKey, "1d");
  // This answer says 1d whatever is asked, so a card that fitted again after each answer would
  // never stop. Twelve daily bars need 288 hours, far more than the window of 24.
  serve({{"symbol", "BTCUSDT"}, {"timeframe", "1d"}, {"available_timeframes", {"1h", "1d"}}});
  auto& card = start();
  ASSERT_TRUE(settled(card));
  support::pumpFor(200ms);
  // 1d does not fit 24 h: one fitted request for 1h, and the cycle ends whatever comes back.
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(asked(1, "timeframe"), "1h");
}

TEST_F(SignalHistoryLoadTest, AFailureKeepsTheAnswerShown) {
  serve(answer("BTCUSDT"));
  auto& card = start();
  ASSERT_TRUE(settled(card));
  service_->route("GET", kPath, FakeService::Response::apiError(500, "internal"));
  card.updateHost({.refreshToken = 1, .sharedSymbol = &shared_});
  // Waits for the failing request itself; the card could otherwise look settled before the refresh
  // had gone out.
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(settled(card));
  ASSERT_TRUE(card.payload());
  EXPECT_EQ(card.payload()->symbol, "BTCUSDT");
  EXPECT_FALSE(card.loading());
  // A failure must not end the refreshes, or the card would keep its old answer until someone
  // acted.
  EXPECT_TRUE(card.timerRunning());
}

TEST_F(SignalHistoryLoadTest, AnUnchangedSharedCoinSendsNothing) {
  store(kSignalHistorySymbolKey, "BTCUSDT");
  serveEcho();
  auto& card = start();
  ASSERT_TRUE(settled(card));
  shared_.setSharedSymbol("BTCUSDT");  // the same coin in the dashboard's form
  shared_.setSharedSymbol("ALL");      // every coin: the card keeps its own
  support::pumpFor(100ms);
  // Still the first request: "BTCUSDT" and "BTC/USDT" count as one coin, and "ALL" names none the
  // card could change to.
  EXPECT_EQ(service_->requestCount(), 1u);
  shared_.setSharedSymbol("ETHUSDT");
  ASSERT_TRUE(settled(card));
  ASSERT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(asked(1, "symbol"), "ETH/USDT");
}

// The refresh after each bar, on the manual clock.
TEST_F(SignalHistoryLoadTest, TheRefreshWaitsForTheNextBarAndRetriesOnce) {
  serve(answer("BTCUSDT"));
  auto& card = start();
  ASSERT_TRUE(settled(card));
  // The refresh is due 18 seconds after a 15-minute boundary, and at 10:00:05 that of 10:00 has
  // not passed yet.
  ASSERT_EQ(card.timerDelay(), 13s);  // 10:00:05 → 10:00:18
  clock_->advance(13s);
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(settled(card));
  // The same last_updated: the server has not published the bar yet.
  EXPECT_EQ(card.timerDelay(), 10s);
  // The retry, now at 10:00:28, gets the same "last_updated" again, as the served body never
  // changes.
  clock_->advance(10s);
  ASSERT_TRUE(service_->waitForRequests(3));
  ASSERT_TRUE(settled(card));
  // A retry brings no second retry: the next bar's refresh (10:00:28 → 10:15:18).
  EXPECT_EQ(card.timerDelay(), 14min + 50s);
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));  // refreshes are silent
}

TEST_F(SignalHistoryLoadTest, NothingRefreshesWhileAwayAndTheReturnLoadsAfterAMoment) {
  serve(answer("BTCUSDT"));
  auto& card = start();
  ASSERT_TRUE(settled(card));
  foreground_.setForeground(false);
  // Leaving does not count at once: the card is away after this delay, and until then its timer
  // still runs.
  clock_->advance(core::AppForegroundState::kAwayDelay);
  ASSERT_TRUE(foreground_.away());
  ASSERT_TRUE(settled(card));  // the bar's refresh came before the minute was out
  EXPECT_FALSE(card.timerRunning());
  // Counted here and not assumed, because a refresh could still take place before the card was
  // away.
  const auto before = service_->requestCount();
  clock_->advance(1h);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), before);
  foreground_.setForeground(true);
  // One millisecond short of the 1.2 seconds the card waits after the return; the next step
  // completes them, which fixes the delay from both sides.
  clock_->advance(1199ms);
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), before);
  clock_->advance(1ms);
  ASSERT_TRUE(service_->waitForRequests(before + 1));
  ASSERT_TRUE(settled(card));
  EXPECT_TRUE(card.timerRunning());
}

// Stored choices.
TEST_F(SignalHistoryLoadTest, AFirstStartShowsTheDefaults) {
  serveEcho();
  auto& card = make();
  card.start();
  // True directly after start(), before the main loop has run, so the card does not begin with an
  // empty view.
  EXPECT_TRUE(card.loading());
  ASSERT_TRUE(settled(card));
  // A default-made value is the reference, and the checks after it pin what those defaults are, so
  // a changed default fails even if card and struct agree.
  const SignalHistoryChoices expected{};
  EXPECT_EQ(card.choices(), expected);
  EXPECT_EQ(expected.mode, SignalHistoryMode::Macd);
  EXPECT_EQ(expected.timeframe, "15m");
  EXPECT_EQ(expected.windowHours, 24);
  EXPECT_TRUE(expected.options.showPrice && expected.options.showTrades);
  EXPECT_FALSE(expected.options.showEvents);
  EXPECT_TRUE(card.legendVisible());
}

// A focus request outranks the stored choices: the mode changes from signals to MACD, and the
// window of 6 hours grows to 168, since 48 are needed and 24 would not do either.
TEST_F(SignalHistoryLoadTest, AFocusRequestOpensMacdProfilesWithAWindowThatFits) {
  store(kSignalHistoryModeKey, "signals");
  store(kSignalHistoryWindowKey, 6);
  serveEcho();
  auto& card = start({.focusRequest = cards::CoinFocus{"ETHUSDT", "4h"}, .focusNumber = 1});
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(card.mode(), SignalHistoryMode::Macd);
  EXPECT_EQ(card.symbol(), "ETHUSDT");
  EXPECT_EQ(card.timeframe(), "4h");
  EXPECT_EQ(card.windowHours(), 168);  // 4h needs 48 h for 12 bars
  EXPECT_EQ(asked(0, "window_hours"), "168");

  // The same request again changes nothing; a new one reloads, even for the same coin.
  MacdDirectionWidgetState::Host same = card.host();
  card.updateHost(same);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  // The number, not the coin, marks a request as new, so asking for the same coin twice still
  // works.
  same.focusNumber = 2;
  card.updateHost(same);
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(service_->requestCount(), 2u);
}

// Who stores the legend depends on whether the host passes "legendShown". If it does, a toggle is
// handed to the host and the card writes nothing under its own key.
TEST_F(SignalHistoryLoadTest, TheHostsLegendIsTheHostsToStore) {
  serveEcho();
  int toggled = 0;
  auto& card = start({.legendShown = false, .onToggleLegend = [&] { ++toggled; }});
  ASSERT_TRUE(settled(card));
  EXPECT_FALSE(card.legendVisible());
  card.toggleSignalHistoryLegend();
  EXPECT_EQ(toggled, 1);
  card.selectSignalHistoryMode(SignalHistoryMode::Breadth);
  // Checked after a change of mode, because that stores the card's choices: the mode is written
  // and the legend still is not.
  EXPECT_FALSE(stored(kSignalHistoryLegendKey));
  EXPECT_EQ(stored(kSignalHistoryModeKey), json("breadth"));

  // A second card whose host says nothing about the legend. It starts visible, so one toggle
  // stores false.
  auto& own = start();
  own.toggleSignalHistoryLegend();
  EXPECT_EQ(stored(kSignalHistoryLegendKey), json(false));
}

TEST_F(SignalHistoryLoadTest, ChartOptionsAreSharedWithTheFullScreenCopyWithoutAReload) {
  serveEcho();
  auto& dashboardCard = start();
  // Both cards get the same options channel from the fixture, and that is how a change in one
  // reaches the other.
  auto& fullScreen = start({.fullScreen = true});
  ASSERT_TRUE(settled(dashboardCard));
  ASSERT_TRUE(settled(fullScreen));
  const auto requests = service_->requestCount();
  // Trades are shown by default, so one toggle turns them off. The other card has to follow at
  // once, before the main loop runs, and without a request, since options affect drawing and not
  // data.
  fullScreen.toggleSignalInsightsOption(MacdDirectionWidgetState::Option::Trades);
  EXPECT_FALSE(dashboardCard.options().showTrades);
  EXPECT_EQ(stored(kSignalHistoryTradesKey), json(false));
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), requests);
}

TEST_F(SignalHistoryLoadTest, TimeframesAreFittedToTheWindow) {
  serveEcho();
  auto& card = start();
  ASSERT_TRUE(settled(card));
  // 4h needs 48 h: the answer's longest timeframe that fits 24 h is asked for next.
  card.selectSignalHistoryTimeframe("4h");
  ASSERT_TRUE(settled(card));
  EXPECT_EQ(card.timeframe(), "1h");
  EXPECT_EQ(asked(service_->requestCount() - 1, "timeframe"), "1h");
  // 1h needs 12 h: a 6 h window takes 15m at once.
  card.selectSignalHistoryWindow(6);
  // Read before the load has settled: the fit is made together with the choice, from the list
  // already known, so no request for 1h with 6 hours is needed.
  EXPECT_EQ(card.timeframe(), "15m");
  ASSERT_TRUE(settled(card));
  // The fitted timeframe is stored along with the window, so the next start does not begin with a
  // pair that does not fit.
  EXPECT_EQ(stored(kSignalHistoryWindowKey), json(6));
  EXPECT_EQ(stored(kSignalHistoryTimeframeKey), json("15m"));
}

}  // namespace
