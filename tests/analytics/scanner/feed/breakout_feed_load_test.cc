// The breakout feed's load against the loopback service: the request it makes, what it takes
// from the host and from the stored filters, the fall-back of a coin without episodes, what a
// failure keeps, and overlapping loads of two filters.

#include "analytics/scanner/feed/breakout_feed_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace scanner;

// The address signs the user in and also ends every preference key, so stored filters belong to
// this one account.
constexpr char kEmail[] = "ana@example.com";

// An answer with one episode. Unless the test brings its own list, the episode's coin is the only
// one listed as available, and that list decides whether a chosen coin falls back to ALL.
json episodesOf(const std::string& symbol, json extra = json::object()) {
  extra["data"] = json::array({{{"symbol", symbol}, {"lifecycle_status", "FRESH"}}});
  if (!extra.contains("available_symbols")) extra["available_symbols"] = json::array({symbol});
  return extra;
}

// Each test sets the service's answer with serve, then calls start, which creates the load;
// creating it already sends the first request. The three callbacks write what they are told into
// vectors, so tests can check both the values and how often they came. Answers arrive only while
// the main loop is pumped.
class BreakoutFeedLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base's SetUp returns only from that function, so it has to be checked
    // before signing in.
    if (HasFatalFailure()) return;
    signIn("tok-1", kEmail, true, "UTC");
  }
  void TearDown() override {
    // The load goes first because it was given the API and the preferences, and the base may take
    // down what it still uses.
    load_.reset();
    SessionServiceTest::TearDown();
  }

  std::string key(const char* name) const { return std::string(name) + "_" + kEmail; }
  // Replaces the route for requests still to come. The delay makes an answer slow enough to be
  // overtaken or abandoned.
  void serve(json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kBreakoutFeedPath, response);
  }
  void start(BreakoutFeedHost host = {}) {
    load_ = std::make_unique<BreakoutFeedLoad>(
        BreakoutFeedLoad::Services{
            api_, preferences_.get(), nullptr, [this](bool busy) { busyTold_.push_back(busy); },
            [this](const std::string& coin) { symbolsTold_.push_back(coin); },
            [this](const std::string& timeframe) { timeframesTold_.push_back(timeframe); }},
        std::move(host));
  }
  // Keeps only requests for the feed's path, so that other calls to the service cannot upset the
  // counts.
  std::vector<FakeService::Request> asked() const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path == kBreakoutFeedPath) out.push_back(r);
    return out;
  }
  // This relies on the loading flag being set as soon as a load is asked for; were it set later,
  // the wait would end before the load began.
  bool settled() {
    return support::pumpUntil([&] { return !load_->state().loading; }, 10s);
  }
  // "none" covers both no answer yet and an answer without episodes.
  std::string shownSymbol() const {
    const auto& answer = load_->state().answer;
    return answer && !answer->rows.empty() ? answer->rows[0].value("symbol", "")
                                           : std::string("none");
  }

  support::TempPreferences preferences_;
  std::vector<bool> busyTold_;
  std::vector<std::string> symbolsTold_;
  std::vector<std::string> timeframesTold_;
  // Declared last and so destroyed first, before the preferences and the vectors its callbacks
  // write to.
  std::unique_ptr<BreakoutFeedLoad> load_;
};

TEST_F(BreakoutFeedLoadTest, TheFirstRequestTakesTheHostThenTheStoredFilters) {
  struct Case {
    const char* name;
    std::string zone;
    BreakoutFeedHost host;
    json stored;  // key name to value
    std::string query;
    bool legend = true;
  };
  // The host's timeframe beats the stored one, and the stored one beats the start value 15m. For
  // the coin the host's ALL wins even over a stored ETHUSDT. An empty zone drops the timezone
  // parameter altogether. In the last case the status is a number, so the valid window, direction
  // and legend stored beside it are given up as well.
  const Case cases[] = {
      {"first start",
       "Asia/Kuala_Lumpur",
       {},
       json::object(),
       "window_hours=24&symbol=ALL&direction=ALL&min_timeframe=15m&lifecycle_status=ALL&"
       "timezone=Asia%2FKuala_Lumpur"},
      {"no zone",
       "",
       {},
       json::object(),
       "window_hours=24&symbol=ALL&direction=ALL&min_timeframe=15m&lifecycle_status=ALL"},
      {"the host's coin and timeframe",
       "UTC",
       {0, "BTCUSDT", "1h"},
       json::object(),
       "window_hours=24&symbol=BTCUSDT&direction=ALL&min_timeframe=1h&lifecycle_status=ALL&"
       "timezone=UTC"},
      {"the host's timeframe over the stored one",
       "UTC",
       {0, "ALL", "4h"},
       {{kBreakoutTimeframeKey, "1h"},
        {kBreakoutWindowKey, 72},
        {kBreakoutDirectionKey, "SHORT"},
        {kBreakoutStatusKey, "FAILED"},
        {kBreakoutSymbolKey, "ETHUSDT"}},
       "window_hours=72&symbol=ALL&direction=SHORT&min_timeframe=4h&lifecycle_status=FAILED&"
       "timezone=UTC"},
      {"the stored timeframe without one from the host",
       "UTC",
       {},
       {{kBreakoutTimeframeKey, "1h"}},
       "window_hours=24&symbol=ALL&direction=ALL&min_timeframe=1h&lifecycle_status=ALL&"
       "timezone=UTC"},
      {"a stored coin against the host's ALL",
       "UTC",
       {0, "ALL", std::nullopt},
       {{kBreakoutSymbolKey, "ETHUSDT"}, {kBreakoutLegendKey, false}},
       "window_hours=24&symbol=ALL&direction=ALL&min_timeframe=15m&lifecycle_status=ALL&"
       "timezone=UTC",
       false},
      {"stored filters reach the query only percent-encoded",
       "UTC",
       {0, "BTCUSDT", std::nullopt},
       {{kBreakoutDirectionKey, "LONG&symbol=ETHUSDT"}, {kBreakoutStatusKey, "FAILED#x/ü"}},
       "window_hours=24&symbol=BTCUSDT&direction=LONG%26symbol%3DETHUSDT&min_timeframe=15m&"
       "lifecycle_status=FAILED%23x%2F%C3%BC&timezone=UTC"},
      // A store that cannot be read leaves every filter at its start value and still loads.
      {"a value of another type fails the whole reading",
       "UTC",
       {0, "ALL", "1h"},
       {{kBreakoutWindowKey, 6},
        {kBreakoutDirectionKey, "LONG"},
        {kBreakoutStatusKey, 3},
        {kBreakoutLegendKey, false}},
       "window_hours=24&symbol=ALL&direction=ALL&min_timeframe=1h&lifecycle_status=ALL&"
       "timezone=UTC"},
  };
  serve(episodesOf("BTCUSDT"));
  const char* keys[] = {kBreakoutWindowKey,    kBreakoutSymbolKey, kBreakoutDirectionKey,
                        kBreakoutTimeframeKey, kBreakoutStatusKey, kBreakoutLegendKey};
  for (const auto& c : cases) {
    // Signing in again is how each case gets its own time zone.
    signIn("tok-1", kEmail, true, c.zone);
    // Loads write filters back to the store, so without this a case would start with what the one
    // before it left behind.
    for (const char* name : keys) preferences_->remove(key(name));
    for (const auto& [name, value] : c.stored.items()) preferences_->set(key(name.c_str()), value);
    // The service remembers the requests of all cases, so only the difference counts.
    const auto before = asked().size();
    start(c.host);
    ASSERT_TRUE(settled()) << c.name;
    ASSERT_EQ(asked().size(), before + 1) << c.name;
    // The raw text is compared, not the parsed values, so the order of the parameters and their
    // encoding are checked too. A stored "LONG&symbol=ETHUSDT" must stay one value and not add a
    // second symbol.
    EXPECT_EQ(asked().back().rawQuery, c.query) << c.name;
    EXPECT_EQ(asked().back().header("Authorization"), "Bearer tok-1") << c.name;
    EXPECT_EQ(load_->state().legendPreference, c.legend) << c.name;
    // The panel is gone before the next case changes the session and the store under it.
    load_.reset();
  }
}

// The store is open (and read from memory) before any panel exists, so a panel can only go
// before its answer: the answer is then dropped and nothing is told.
TEST_F(BreakoutFeedLoadTest, WithoutAStoreOrGoneBeforeItsAnswer) {
  // The delay leaves time to drop the panel while its request is still open.
  serve(episodesOf("BTCUSDT"), 300ms);
  // No preferences are given, and only the busy callback is set; the coin and timeframe callbacks
  // stay empty.
  load_ = std::make_unique<BreakoutFeedLoad>(
      BreakoutFeedLoad::Services{api_, nullptr, nullptr,
                                 [this](bool busy) { busyTold_.push_back(busy); }},
      BreakoutFeedHost{0, "ETHUSDT", "4h"});
  // Waits until the request has reached the service; dropping the panel earlier would not test a
  // late answer.
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 1; }));
  EXPECT_EQ(asked()[0].rawQuery,
            "window_hours=24&symbol=ETHUSDT&direction=ALL&min_timeframe=4h&lifecycle_status=ALL&"
            "timezone=UTC")
      << "no store: the start values and the host's";
  load_.reset();
  // Longer than the 300 ms delay, so the answer has had time to arrive and be dropped.
  support::pumpFor(500ms);
  EXPECT_EQ(busyTold_, (std::vector<bool>{true})) << "nothing told once the panel is gone";
  EXPECT_EQ(asked().size(), 1u);
}

TEST_F(BreakoutFeedLoadTest, ACoinWithoutEpisodesFallsBackToAllOnce) {
  // The answer lists ETHUSDT only, so the BTCUSDT asked for below counts as a coin without
  // episodes.
  serve(episodesOf("ETHUSDT"));
  start({0, "BTCUSDT", std::nullopt});
  // The count is part of the condition so that the wait covers the second load and not just the
  // first.
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 2 && !load_->state().loading; }));
  // Time for a third request to show up, if there were one.
  support::pumpFor(200ms);
  ASSERT_EQ(asked().size(), 2u) << "ALL itself never falls back";
  EXPECT_EQ(asked()[0].query.at("symbol"), "BTCUSDT");
  EXPECT_EQ(asked()[1].query.at("symbol"), "ALL");
  EXPECT_EQ(load_->state().symbol, "ALL");
  // The fall-back is told to the host once and also stored, so the next start does not ask for the
  // empty coin again.
  EXPECT_EQ(symbolsTold_, (std::vector<std::string>{"ALL"}));
  EXPECT_EQ(preferences_->get(key(kBreakoutSymbolKey)), json("ALL"));
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false})) << "busy through both loads";

  // A coin the answer lists stays.
  load_->pickSymbol("ETHUSDT");
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 3u);
  EXPECT_EQ(load_->state().symbol, "ETHUSDT");
}

TEST_F(BreakoutFeedLoadTest, AFailedReloadKeepsTheEpisodes) {
  // The first load fails before there is anything to keep; the loop below covers failures after a
  // good answer.
  service_->route("GET", kBreakoutFeedPath,
                  FakeService::Response::apiError(500, "internal", "Server down"));
  start();
  ASSERT_TRUE(settled());
  EXPECT_FALSE(load_->state().answer) << "a failed first load has nothing to show";
  ASSERT_TRUE(load_->state().errorText);

  serve(episodesOf("BTCUSDT"));
  load_->load();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbol(), "BTCUSDT");
  // A good answer clears the error of the load before it.
  EXPECT_FALSE(load_->state().errorText);

  // Only the first is an error by its status. The next two answer 200 with a body of the wrong
  // shape, and the last has a good body under 201. Each must leave an error text and the old
  // episodes; the "X" of the last must not appear.
  const std::pair<const char*, FakeService::Response> failures[] = {
      {"server error", FakeService::Response::apiError(500, "internal", "Server down")},
      {"no object", FakeService::Response::json(200, "[1]")},
      {"coins not a list", FakeService::Response::json(200, R"({"available_symbols":"BTC"})")},
      {"a status other than 200", FakeService::Response::json(201, episodesOf("X").dump())},
  };
  for (const auto& [name, response] : failures) {
    service_->route("GET", kBreakoutFeedPath, response);
    load_->load();
    ASSERT_TRUE(settled()) << name;
    EXPECT_EQ(shownSymbol(), "BTCUSDT") << name;
    EXPECT_TRUE(load_->state().errorText) << name;
  }
}

TEST_F(BreakoutFeedLoadTest, WithoutATokenNothingIsAsked) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  start();
  // Checked before any pumping: without a token the load turns busy and ends again within start
  // itself.
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false}));
  support::pumpFor(100ms);
  EXPECT_TRUE(asked().empty());
  EXPECT_FALSE(load_->state().answer);
  // Being signed out is not shown as an error.
  EXPECT_FALSE(load_->state().errorText);
}

TEST_F(BreakoutFeedLoadTest, TheNewerFilterWinsOverASlowerOlderAnswer) {
  serve(episodesOf("FIRSTUSDT"));
  start();
  ASSERT_TRUE(settled());
  // Drops the notes of the first load, so the check at the end sees only the two overlapping ones.
  busyTold_.clear();
  serve(episodesOf("SLOWUSDT", {{"available_symbols", json::array()}}), 800ms);
  load_->pickDirection("LONG");
  // The slow request has to reach the service before the route changes, or it would be given the
  // fast answer.
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 2; }));
  serve(episodesOf("FASTUSDT"));
  load_->pickDirection("SHORT");
  ASSERT_TRUE(support::pumpUntil([&] { return shownSymbol() == "FASTUSDT"; }, 10s));
  EXPECT_FALSE(load_->state().loading) << "the busy flag follows the newest load";
  // Outlasts the 800 ms of the older answer, which must then change nothing.
  support::pumpFor(1200ms);
  EXPECT_EQ(shownSymbol(), "FASTUSDT");
  // One pair for two loads: the second starts while the first still runs and so tells nothing new,
  // and the late answer does not tell a second end.
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false}));
  EXPECT_EQ(asked()[1].query.at("direction"), "LONG");
  EXPECT_EQ(asked()[2].query.at("direction"), "SHORT");
}

TEST_F(BreakoutFeedLoadTest, ChoicesAndTheHostReloadAsAsked) {
  // Both coins are listed, so the host's later change to ETHUSDT does not set off the fall-back.
  serve(episodesOf("BTCUSDT", {{"available_symbols", {"BTCUSDT", "ETHUSDT"}}}));
  start({0, "BTCUSDT", std::nullopt});
  ASSERT_TRUE(settled());
  // The same coin, timeframe, direction or status does nothing; the same window reloads.
  load_->pickSymbol("BTCUSDT");
  load_->pickTimeframe("15m");
  load_->pickDirection("ALL");
  load_->pickStatus("ALL");
  EXPECT_EQ(asked().size(), 1u);
  load_->pickWindow(24);
  ASSERT_TRUE(settled());
  // Exactly one more than before, which also shows that none of the four unchanged picks sent a
  // request late.
  EXPECT_EQ(asked().size(), 2u);
  EXPECT_EQ(preferences_->get(key(kBreakoutWindowKey)), json(24));
  // The legend was not touched, yet it is stored: a load saves the whole set of filters, not just
  // the one picked.
  EXPECT_EQ(preferences_->get(key(kBreakoutLegendKey)), json(true));

  // Two picks without waiting in between. Only the timeframe is told to the host; both are stored,
  // and the last request carries the later choice.
  load_->pickTimeframe("1h");
  load_->pickStatus("FAILED");
  ASSERT_TRUE(settled());
  EXPECT_EQ(timeframesTold_, (std::vector<std::string>{"1h"}));
  EXPECT_EQ(preferences_->get(key(kBreakoutTimeframeKey)), json("1h"));
  EXPECT_EQ(preferences_->get(key(kBreakoutStatusKey)), json("FAILED"));
  EXPECT_EQ(asked().back().query.at("lifecycle_status"), "FAILED");

  // The host: its own echo of the feed's choice asks nothing; a new coin, timeframe or counter
  // asks once, and all three at once ask once too.
  const auto before = asked().size();
  // The host sends back the 1h it was just told. That already is the feed's state, and without the
  // comparison each pick would load twice.
  load_->update({0, "BTCUSDT", "1h"});
  EXPECT_EQ(asked().size(), before);
  load_->update({1, "ETHUSDT", "4h"});
  ASSERT_TRUE(settled());
  ASSERT_EQ(asked().size(), before + 1);
  EXPECT_EQ(asked().back().query.at("min_timeframe"), "4h");
  EXPECT_EQ(preferences_->get(key(kBreakoutSymbolKey)), json("ETHUSDT"));
  // Only the counter differs, which is how the host asks for a plain reload.
  load_->update({2, "ETHUSDT", "4h"});
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), before + 2);
  EXPECT_TRUE(symbolsTold_.empty()) << "the host's own coin is not told back";
}

}  // namespace
