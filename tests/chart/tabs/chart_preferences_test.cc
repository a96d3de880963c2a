// The chart's stored choices and their sync with the server, against the loopback service that
// records every PUT body: the load table, the tab envelope's revision rule and its sync, the
// shortcut sync with its pending push, the tour check and the linked coin at start.

#include "chart/tabs/chart_preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/tabs/chart_tab_store.h"
#include "chart/tabs/coin_tabs.h"
#include "common/text_utilities.h"
#include "core/session/session_state.h"
#include "support/fakes/fake_service.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

// GCC 12 false positives inside the string and optional headers: -Wrestrict on "C" +
// std::to_string(i), -Wmaybe-uninitialized on a table of optional texts going out of scope.
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

using chart::ChartTabSetup;
using chart::MyChartState;
using indicators::ChartIndicatorId;
using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

constexpr char kTabsPath[] = "/users/me/ui-preferences/price_action.chart_tabs";
constexpr char kShortcutsPath[] = "/users/me/ui-preferences/price_action.indicator_shortcuts";
constexpr char kScope[] = "_ana@example.com";

// The unit of the "t" member in a tab envelope, so revisions can be compared with the test clock.
std::int64_t nowMs(const platform::Clock& clock) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now().time_since_epoch())
      .count();
}

// Each test gets its own preferences, session, clock and loopback service. A test stores values
// and sets the GET answers first, because startChart reads the preferences at once, then pumps the
// main loop until the answers have arrived.
class ChartPreferencesTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A failed ASSERT in the base only leaves the base method, so without this check the set-up
    // would go on with a service that may not exist.
    if (HasFatalFailure()) return;
    // Pushes succeed unless a test routes the same path again with another answer.
    service_->route("PUT", kTabsPath, FakeService::Response::json(200, "{}"));
    service_->route("PUT", kShortcutsPath, FakeService::Response::json(200, "{}"));
  }
  void TearDown() override {
    // The charts go first, while the service they send requests to is still up.
    states_.clear();
    ServiceTest::TearDown();
  }

  void signIn() {
    // The mixed case of the email is on purpose: the stored keys use it in lower case.
    session_.update([](auto& f) {
      f.token = "tok-1";
      f.email = "Ana@Example.com";
      f.timeZone = "UTC";
    });
  }

  core::ApiClient api() { return core::ApiClient(platform::HttpClient::create(clock_)); }
  core::SessionApi sessionApi() { return core::SessionApi(session_, api()); }

  // A chart whose set-up reads the preferences; `linked` stands for the linked-coin service.
  std::shared_ptr<MyChartState> startChart(std::optional<chart::LinkedCoinView> linked = {}) {
    // The session and the preferences go in as plain pointers into the fixture, so a chart must
    // not outlive it.
    MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.api = api();
    services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock_);
    services.preferences = store_.get();
    services.loadPreferences = chart::chartPreferenceLoader();
    // Answers at once, inside the call, so the linked coin is known when start returns. Without a
    // linked coin the service is left unset.
    if (linked) services.linkedCoin = [linked](auto done) { done(*linked); };
    auto state = MyChartState::create(std::move(services));
    state->start();
    // Keeps the chart alive until TearDown even when the test drops the returned pointer, so late
    // answers still meet a live state.
    states_.push_back(state);
    return state;
  }

  // Wraps the value in a "value" member, the form the GET answers here have. A delay holds the
  // answer back, so that a test can act while it is on its way.
  void serve(const char* path, const json& value, std::chrono::milliseconds delay = 0ms) {
    auto answer = FakeService::Response::json(200, json{{"value", value}}.dump());
    answer.delay = delay;
    service_->route("GET", path, answer);
  }

  // Bodies come in order of arrival and pile up over the whole test, so a test with several cases
  // has to count on from the earlier ones.
  std::vector<json> putBodies(const char* path) const {
    std::vector<json> bodies;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == path) bodies.push_back(json::parse(r.body));
    return bodies;
  }
  // Counts every method, so a total of one after a PUT also shows that no GET was sent.
  size_t requestsTo(const char* path) const {
    size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == path;
    return n;
  }

  void storeScoped(std::string_view key, json value, std::string_view scope = kScope) {
    store_->set(chart::chartPrefKey(key, scope), std::move(value));
  }
  // The envelope is stored as JSON text, not as an object: dump() turns it into a string before it
  // is set.
  void storeEnvelope(std::int64_t t, const json& tabs) {
    storeScoped(chart::kChartTabSetupsKey, json{{"t", t}, {"tabs", tabs}}.dump());
  }

  // No test here moves this clock forward, which is how two saves fall into the same millisecond.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences store_{"chart-preferences"};
  core::SessionState session_;
  // Declared last and so destroyed first, before the session and preferences that the charts point
  // to.
  std::vector<std::shared_ptr<MyChartState>> states_;
};

// --- The load table ----------------------------------------------------------------------

TEST_F(ChartPreferencesTest, StoredChoicesAreReadAsTheTableSays) {
  using I = ChartIndicatorId;
  // An empty optional means that nothing was stored for that choice, which differs from an empty
  // list. The panels are a vector because their order is checked; the enabled indicators are a
  // set.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, json>> stored;
    std::set<I> indicators;
    std::vector<I> panels;
    bool defaults;
    std::optional<std::vector<I>> shortcuts;
    std::optional<std::string> timeframe = std::nullopt;
    std::vector<std::string> tabs = {};
  };
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("C" + std::to_string(i) + "/USDT");
  std::vector<std::string> twelveWithBad = twelve;
  // The lower-case key sits among the first ten on purpose. If the list were cut to ten before bad
  // keys are dropped, only nine would be left instead of C0 to C9.
  twelveWithBad.insert(twelveWithBad.begin() + 1, "eth/usdt");
  const std::vector<std::string> firstTen(twelve.begin(), twelve.begin() + 10);
  // The preset depends on the indicator list alone: a stored timeframe still gives the preset, a
  // stored empty list does not. For the panel order rsi, rsi, ma the double counts once and ma is
  // left out, having no panel; volume and macd then follow in the fixed order.
  const Case cases[] = {
      {"unknown ids dropped, the old oi name read, panels only when enabled",
       {{"dashboard_price_candles_indicators", {"ma", "oiDelta", "foo"}},
        {"dashboard_price_candles_panel_order", {"volume", "oi"}}},
       {I::Ma, I::Oi},
       {I::Oi},
       false,
       std::nullopt},
      {"nothing stored: the simple preset",
       {},
       {I::Ma, I::Volume},
       {I::Volume},
       true,
       std::vector<I>{I::Ma, I::Ema, I::Boll, I::Volume, I::Macd, I::Rsi}},
      {"an empty list counts as stored",
       {{"dashboard_price_candles_indicators", json::array()}},
       {},
       {},
       false,
       std::nullopt},
      {"stored panel order first, then the fixed order",
       {{"dashboard_price_candles_indicators", {"volume", "rsi", "macd"}},
        {"dashboard_price_candles_panel_order", {"rsi", "rsi", "ma"}},
        {"dashboard_price_candles_shortcuts", {"rsi", "nope", "ma"}}},
       {I::Volume, I::Rsi, I::Macd},
       {I::Rsi, I::Volume, I::Macd},
       false,
       std::vector<I>{I::Rsi, I::Ma}},
      {"monthly timeframe on the week",
       {{"dashboard_price_candles_timeframe", "3M"}},
       {I::Ma, I::Volume},
       {I::Volume},
       true,
       std::vector<I>{I::Ma, I::Ema, I::Boll, I::Volume, I::Macd, I::Rsi},
       "1w"},
      {"yearly timeframe on the week",
       {{"dashboard_price_candles_timeframe", "1y"}},
       {I::Ma, I::Volume},
       {I::Volume},
       true,
       std::vector<I>{I::Ma, I::Ema, I::Boll, I::Volume, I::Macd, I::Rsi},
       "1w"},
      {"a blank timeframe is none",
       {{"dashboard_price_candles_timeframe", "  "},
        {"dashboard_price_candles_indicators", json::array()}},
       {},
       {},
       false,
       std::nullopt,
       std::nullopt},
      {"invalid tab keys dropped, ten kept",
       {{"dashboard_price_candles_tabs", twelveWithBad},
        {"dashboard_price_candles_indicators", json::array()}},
       {},
       {},
       false,
       std::nullopt,
       std::nullopt,
       firstTen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so keys left from the case before would count as stored in the
    // next.
    for (const auto& key : store_->keys()) store_->remove(key);
    for (const auto& [key, value] : c.stored) storeScoped(key, value);
    const auto read = chart::readStoredChartChoices(*store_, kScope);
    EXPECT_EQ(read.indicators, c.indicators);
    EXPECT_EQ(read.panelOrder, c.panels);
    EXPECT_EQ(read.defaultIndicatorsUsed, c.defaults);
    EXPECT_EQ(read.shortcutSet, c.shortcuts);
    EXPECT_EQ(read.timeframe, c.timeframe);
    EXPECT_EQ(read.coinTabs, c.tabs);
  }
}

TEST_F(ChartPreferencesTest, KeysAreScopedToTheMember) {
  store_->set("dashboard_price_candles_symbol", "ETH/USDT");
  storeScoped("dashboard_price_candles_symbol", "SOL/USDT");
  EXPECT_EQ(chart::readStoredChartChoices(*store_, kScope).symbol, "SOL/USDT");
  EXPECT_EQ(chart::readStoredChartChoices(*store_, "").symbol, "ETH/USDT");
  // Another member gets nothing, not even the unscoped ETH/USDT: there is no fallback from a
  // scoped key to the plain one.
  EXPECT_EQ(chart::readStoredChartChoices(*store_, "_other@example.com").symbol, std::nullopt);
}

TEST_F(ChartPreferencesTest, SavedChoicesReadBackTheSame) {
  signIn();
  auto state = startChart();
  state->candles().chartSymbol = "BTC/USDT";
  state->candles().chartTimeframe = "4h";
  // Set out of order to show that the list is written in the fixed order: ma, oi, rsi.
  state->indicators().enabledIndicators = {ChartIndicatorId::Rsi, ChartIndicatorId::Ma,
                                           ChartIndicatorId::Oi};
  // Macd is not enabled, so it is gone from the order when read back, while Oi stays ahead of Rsi.
  state->indicators().panelOrder = {ChartIndicatorId::Oi, ChartIndicatorId::Macd,
                                    ChartIndicatorId::Rsi};
  state->indicators().shortcutSet = std::vector{ChartIndicatorId::Rsi, ChartIndicatorId::Ma};
  state->viewport().showReadout = false;
  state->tabs().coinTabs = {"BTC/USDT", "ETH/USDT"};
  chart::saveMyChartPreferences(*state);
  EXPECT_EQ(store_->get(chart::chartPrefKey("dashboard_price_candles_indicators", kScope)),
            json({"ma", "oi", "rsi"}));
  EXPECT_EQ(store_->get(chart::chartPrefKey("dashboard_price_candles_shortcuts", kScope)),
            json({"ma", "rsi"}));
  // The active tab is not set anywhere in this test; it follows from the chart's symbol.
  EXPECT_EQ(store_->get(chart::chartPrefKey("dashboard_price_candles_active_tab", kScope)),
            json("BTC/USDT"));
  const auto read = chart::readStoredChartChoices(*store_, kScope);
  EXPECT_EQ(read.panelOrder, (std::vector{ChartIndicatorId::Oi, ChartIndicatorId::Rsi}));
  EXPECT_EQ(read.symbol, "BTC/USDT");
  EXPECT_EQ(read.timeframe, "4h");
  EXPECT_FALSE(read.showReadout);
  EXPECT_EQ(read.coinTabs, (std::vector<std::string>{"BTC/USDT", "ETH/USDT"}));
}

// --- The tab envelope and its revision rule --------------------------------------------------

TEST(TabRevisionRule, GrowsByAtLeastOneEverySave) {
  const struct {
    // The result is the larger of now and old + 1. With old 1500 and now 1000 it is 1501, so a
    // revision grows even when the device clock is behind.
    std::int64_t old, now, expected;
  } cases[] = {{0, 1000, 1000}, {999, 1000, 1000}, {1000, 1000, 1001}, {1500, 1000, 1501}};
  for (const auto& c : cases) EXPECT_EQ(chart::nextTabRevision(c.old, c.now), c.expected);
}

TEST_F(ChartPreferencesTest, TwoSavesInOneMillisecondPutTwoRevisions) {
  signIn();
  chart::ChartTabStore store(*store_, kScope, sessionApi(), clock_);
  // The members are label, timeframe, indicators and panel order, as the JSON body further down
  // shows.
  chart::TabSetups setups = {{"BTC/USDT", {"Main", "1h", {"ma"}, {}}}};
  store.saveChartTabs(setups, true);
  // The first PUT must have arrived before the second save, or the order of the two bodies would
  // not be certain.
  ASSERT_TRUE(service_->waitForRequests(1));
  setups[0].second.timeframe = "4h";
  store.saveChartTabs(setups, true);
  ASSERT_TRUE(service_->waitForRequests(2));
  const auto now = nowMs(*clock_);
  const auto bodies = putBodies(kTabsPath);
  ASSERT_EQ(bodies.size(), 2u);
  // The store starts at revision 0, so the first save takes the clock's time. The second finds
  // that value already used and adds one.
  EXPECT_EQ(bodies[0]["value"]["t"], now);
  EXPECT_EQ(bodies[1]["value"]["t"], now + 1);
  EXPECT_EQ(bodies[1]["value"]["tabs"], json::parse(R"({"BTC/USDT":{"label":"Main",
            "timeframe":"4h","indicators":["ma"],"panel_order":[]}})"));
  // The device copy holds the same envelope, and a fresh store takes its revision.
  chart::ChartTabStore again(*store_, kScope, sessionApi(), clock_);
  EXPECT_EQ(again.readLocalChartTabs(), setups);
  EXPECT_EQ(again.revision(), now + 1);
  // Without the server copy only the device has it.
  again.saveChartTabs(setups, false);
  // A request that must not come cannot be waited for, so a stray PUT gets some time to show up
  // before the count is checked.
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(ChartPreferencesTest, UnreadableLocalEnvelopeLeavesTheRevision) {
  // Four ways to be unreadable: text that is not JSON, a revision given as text, JSON that is not
  // an object, and a stored value that is not text at all.
  for (json text : {json("not json"), json(R"({"t":"5","tabs":{}})"), json(R"([1])"), json(7)}) {
    SCOPED_TRACE(text.dump());
    storeScoped(chart::kChartTabSetupsKey, text);
    chart::ChartTabStore store(*store_, kScope, sessionApi(), clock_);
    EXPECT_TRUE(store.readLocalChartTabs().empty());
    // With the revision at 0, a server value with a real revision still counts as newer.
    EXPECT_EQ(store.revision(), 0);
  }
}

TEST_F(ChartPreferencesTest, ANewerServerValueWinsExceptOnTheTabOnScreen) {
  signIn();
  // The local revision is 499 against 500 on the server, the smallest lead with which the server
  // wins.
  storeEnvelope(499, json::parse(R"({"BTC/USDT":{"label":"old","timeframe":"1h",
      "indicators":["ma"],"panel_order":[]},"ETH/USDT":{"label":null,"timeframe":"1h",
      "indicators":["ma"],"panel_order":[]}})"));
  // Makes BTC/USDT the tab on screen, the one whose set-up the server must not change under the
  // member.
  storeScoped("dashboard_price_candles_symbol", "BTC/USDT");
  storeScoped("dashboard_price_candles_tabs", {"BTC/USDT", "ETH/USDT"});
  serve(kTabsPath, json::parse(R"({"t":500,"tabs":{"BTC/USDT":{"label":"Server name",
      "timeframe":"1d","indicators":["rsi"],"panel_order":["rsi"]},"ETH/USDT":{"label":"E",
      "timeframe":"5m","indicators":["macd"],"panel_order":["macd"]}}})"));
  auto state = startChart();
  // The store takes over the server's revision, which also marks the moment the answer has been
  // applied.
  ASSERT_TRUE(support::pumpUntil([&] { return state->tabs().chartTabStore->revision() == 500; }));
  const auto* active = chart::findTabSetup(state->tabs().tabSetups, "BTC/USDT");
  ASSERT_TRUE(active);
  // Only the label comes from the server; timeframe, indicators and panel order stay as they were
  // on screen.
  EXPECT_EQ(*active, (ChartTabSetup{"Server name", "1h", {"ma"}, {}}));
  const auto* other = chart::findTabSetup(state->tabs().tabSetups, "ETH/USDT");
  ASSERT_TRUE(other);
  // A tab in the background is replaced as a whole.
  EXPECT_EQ(*other, (ChartTabSetup{"E", "5m", {"macd"}, {"macd"}}));
  // The server already has the newer value, so nothing is sent back.
  EXPECT_TRUE(putBodies(kTabsPath).empty());
}

TEST_F(ChartPreferencesTest, AnOlderOrMissingServerValueGetsTheLocalOne) {
  signIn();
  const auto localTabs = json::parse(
      R"({"SOL/USDT":{"label":"Mine","timeframe":"15m","indicators":["ma"],"panel_order":[]}})");
  // An answer without a usable revision counts like an older one. In the last case "900" is text,
  // so it does not beat the local 700.
  const struct {
    const char* name;
    std::optional<json> server;  // none: no value member
  } cases[] = {{"older", json{{"t", 10}, {"tabs", json::object()}}},
               {"missing", std::nullopt},
               {"null", json(nullptr)},
               {"another form", json{{"t", "900"}, {"tabs", json::object()}}}};
  // The service keeps the requests of all cases, so each case expects exactly one PUT more than
  // the one before.
  size_t puts = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storeEnvelope(700, localTabs);
    if (c.server)
      serve(kTabsPath, *c.server);
    else
      service_->route("GET", kTabsPath, FakeService::Response::json(200, "{}"));
    chart::ChartTabStore store(*store_, kScope, sessionApi(), clock_);
    // Loads the device copy and its revision 700, the value the server's answer is measured
    // against.
    store.readLocalChartTabs();
    bool called = false;
    store.syncChartTabs([&](auto server) {
      called = true;
      // An empty optional tells the caller that there is nothing to take over from the server.
      EXPECT_FALSE(server);
    });
    ASSERT_TRUE(support::pumpUntil([&] { return putBodies(kTabsPath).size() == puts + 1; }));
    EXPECT_TRUE(called);
    const auto body = putBodies(kTabsPath)[puts++];
    // The push keeps revision 700. It repeats an earlier save and is not a new one, so device and
    // server end up equal.
    EXPECT_EQ(body["value"], (json{{"t", 700}, {"tabs", localTabs}}));
  }
}

TEST_F(ChartPreferencesTest, EqualRevisionsOrAFreshDeviceChangeNothing) {
  signIn();
  // Revision 0 equals that of a store that has never saved, so neither side is newer.
  serve(kTabsPath, json{{"t", 0}, {"tabs", json::object()}});
  chart::ChartTabStore fresh(*store_, kScope, sessionApi(), clock_);
  // Empty until the callback runs, so "not called yet" and "called without a server value" stay
  // apart.
  std::optional<bool> got;
  fresh.syncChartTabs([&](auto server) { got = server.has_value(); });
  ASSERT_TRUE(support::pumpUntil([&] { return got.has_value(); }));
  EXPECT_FALSE(*got);
  // No value on the server and nothing local: nothing to push.
  service_->route("GET", kTabsPath, FakeService::Response::json(200, "{}"));
  // Cleared again, or the next wait would end at once on the first answer.
  got.reset();
  fresh.syncChartTabs([&](auto server) { got = server.has_value(); });
  ASSERT_TRUE(support::pumpUntil([&] { return got.has_value(); }));
  support::pumpFor(50ms);
  EXPECT_TRUE(putBodies(kTabsPath).empty());
}

// --- Shortcuts -------------------------------------------------------------------------------

TEST_F(ChartPreferencesTest, ServerShortcutsReplaceTheLocalOnes) {
  signIn();
  // A stored indicator list keeps the preset away, and with it the preset's shortcuts. The set
  // therefore starts empty, and the wait below can only end on the server's answer.
  storeScoped("dashboard_price_candles_indicators", {"ma"});
  // The unknown name and the second rsi are dropped, which leaves rsi and ma.
  serve(kShortcutsPath, {"rsi", "ma", "bogus", "rsi"});
  auto state = startChart();
  ASSERT_TRUE(support::pumpUntil([&] { return state->indicators().shortcutSet.has_value(); }));
  // In memory the server's order is kept, while the stored copy below is in the fixed order.
  EXPECT_EQ(*state->indicators().shortcutSet,
            (std::vector{ChartIndicatorId::Rsi, ChartIndicatorId::Ma}));
  EXPECT_EQ(store_->get(chart::chartPrefKey("dashboard_price_candles_shortcuts", kScope)),
            json({"ma", "rsi"}));
}

TEST_F(ChartPreferencesTest, AnAnswerAfterALocalEditIsDropped) {
  signIn();
  storeScoped("dashboard_price_candles_shortcuts", {"ma"});
  serve(kShortcutsPath, {"rsi"}, 200ms);
  auto state = startChart();
  // The answer is on its way when the member edits.
  state->indicators().shortcutSet = std::vector{ChartIndicatorId::Macd};
  // The edit is announced through this counter, so it has to change together with the set for the
  // answer to be recognised as out of date.
  ++state->indicators().shortcutRevision;
  // Well past the 200 ms delay, so the answer has come in and been dropped, not merely stayed
  // away.
  support::pumpFor(500ms);
  EXPECT_EQ(*state->indicators().shortcutSet, std::vector{ChartIndicatorId::Macd});
}

TEST_F(ChartPreferencesTest, NoServerListPushesTheLocalOneInTheFixedOrder) {
  signIn();
  // Stored out of order: the PUT below carries ma, td, volume, rsi.
  storeScoped("dashboard_price_candles_shortcuts", {"rsi", "volume", "ma", "td"});
  service_->route("GET", kShortcutsPath, FakeService::Response::json(200, "{}"));
  auto state = startChart();
  ASSERT_TRUE(support::pumpUntil([&] { return !putBodies(kShortcutsPath).empty(); }));
  EXPECT_EQ(putBodies(kShortcutsPath)[0], (json{{"value", {"ma", "td", "volume", "rsi"}}}));
  // The mark goes away only after the push is answered, which is later than the moment the service
  // records the request, hence a second wait.
  ASSERT_TRUE(support::pumpUntil([&] {
    return !store_->get(chart::chartPrefKey("dashboard_price_candles_shortcuts_unsynced", kScope));
  }));
}

TEST_F(ChartPreferencesTest, APendingPushGoesFirstAndAFailedOneStaysPending) {
  signIn();
  storeScoped("dashboard_price_candles_shortcuts", {"macd"});
  // Stands for an edit from an earlier run that never reached the server.
  storeScoped("dashboard_price_candles_shortcuts_unsynced", true);
  serve(kShortcutsPath, {"rsi"});
  // Takes the place of the 200 answer from SetUp, so this push fails.
  service_->route("PUT", kShortcutsPath, FakeService::Response::json(500, "{}"));
  auto state = startChart();
  ASSERT_TRUE(support::pumpUntil([&] { return !putBodies(kShortcutsPath).empty(); }));
  support::pumpFor(100ms);
  EXPECT_EQ(requestsTo(kShortcutsPath), 1u);  // no GET: the local set wins
  EXPECT_EQ(*state->indicators().shortcutSet, std::vector{ChartIndicatorId::Macd});
  // With the mark still set, the next start pushes the local set again before it asks the server.
  EXPECT_EQ(store_->get(chart::chartPrefKey("dashboard_price_candles_shortcuts_unsynced", kScope)),
            json(true));
}

// --- Signed out, the tour and the linked coin ------------------------------------------------

TEST_F(ChartPreferencesTest, SignedOutUsesUnscopedKeysAndNoServer) {
  // Without a member the scope is empty and the plain key is read.
  store_->set("dashboard_price_candles_symbol", "ETH/USDT");
  auto state = startChart();
  // Checked without pumping the loop: signed out, the preferences are loaded by the time start
  // returns.
  EXPECT_TRUE(state->preferencesLoaded);
  EXPECT_EQ(state->candles().chartSymbol, "ETH/USDT");
  EXPECT_FALSE(state->header().tourRequested);
  support::pumpFor(100ms);
  EXPECT_EQ(requestsTo(kTabsPath) + requestsTo(kShortcutsPath), 0u);
}

TEST_F(ChartPreferencesTest, TheTourIsAskedForOnlyUntilSeen) {
  signIn();
  EXPECT_TRUE(startChart()->header().tourRequested);
  // This key carries no member scope, so the tour counts as seen for the whole device. The chart
  // reads it at start, which is why a second chart is needed.
  store_->set("price_chart_tour_seen", true);
  EXPECT_FALSE(startChart()->header().tourRequested);
}

TEST_F(ChartPreferencesTest, TheLinkedCoinTakesThePlaceOfTheStoredSymbol) {
  // Nobody is signed in here, so the symbol goes under the empty scope.
  storeScoped("dashboard_price_candles_symbol", "ETH/USDT", "");
  // The members are whether following is on, whether a hold is set, and the linked coin, as the
  // table of the next test shows.
  auto state = startChart(chart::LinkedCoinView{true, false, "SOL/USDT"});
  EXPECT_EQ(state->candles().chartSymbol, "SOL/USDT");
  // The stored symbol is kept as the replaced one and is not lost.
  EXPECT_EQ(state->tabs().linkedCoinSwitch.replacedSymbol, "ETH/USDT");
}

TEST(LinkedCoinOverride, FollowsOnlyWhenOnFreeAndDifferent) {
  // Symbols are compared by coin and not by spelling, so "btcusdt" equals "BTC/USDT" and causes no
  // switch. "ALL" or no symbol at all counts as different from every linked coin.
  const struct {
    const char* name;
    chart::LinkedCoinView linked;
    std::optional<std::string> symbol;
    std::optional<std::string> expected;
  } cases[] = {
      {"different coin", {true, false, "SOL/USDT"}, " ethusdt ", "SOL/USDT"},
      {"same coin written another way", {true, false, "BTC/USDT"}, "btcusdt", std::nullopt},
      {"following off", {false, false, "SOL/USDT"}, "BTC/USDT", std::nullopt},
      {"a hold", {true, true, "SOL/USDT"}, "BTC/USDT", std::nullopt},
      {"no linked coin", {true, false, std::nullopt}, "BTC/USDT", std::nullopt},
      {"no symbol yet", {true, false, "SOL/USDT"}, std::nullopt, "SOL/USDT"},
      {"ALL is no symbol", {true, false, "SOL/USDT"}, "ALL", "SOL/USDT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chart::LinkedCoinSwitch change;
    EXPECT_EQ(chart::linkedCoinOverride(change, c.symbol, c.linked), c.expected);
    // The returned coin is also recorded in the switch; when nothing is to change, the record
    // stays empty.
    EXPECT_EQ(change.linkedSymbol, c.expected);
    if (c.expected && c.symbol) {
      // The replaced symbol is only trimmed, not rewritten: " ethusdt " becomes "ethusdt", not
      // "ETH/USDT". The case without a symbol is left out, since there is no text to read.
      EXPECT_EQ(change.replacedSymbol, common::trimText(*c.symbol));
    }
  }
}

}  // namespace
