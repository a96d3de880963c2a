// The Source Agreement card's load against the loopback service: what it asks for, the stored
// settings and the shared coin, what a failure keeps, and overlapping loads.

#include "analytics/confirmation/source_agreement/source_agreement_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cards/shared_symbol_selection.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace confirmation;

constexpr char kEmail[] = "ana@example.com";

// The symbol marks which answer the load is showing. A "data" entry already in extra is
// overwritten.
json answerOf(const std::string& symbol, json extra = json::object()) {
  extra["data"] = json::array({{{"symbol", symbol}, {"consensus", "LONG"}}});
  return extra;
}

// The load is not created in SetUp: its constructor reads the settings and sends the first
// request, so each test sets its route, preferences and shared coin before calling start().
class SourceAgreementLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it is checked here before
    // the service is used.
    if (HasFatalFailure()) return;
    signIn("tok-1", kEmail, false, "UTC");
  }
  void TearDown() override {
    // The load holds a plain pointer to the preferences and a callback into this fixture, so it
    // goes before the base class takes its parts down.
    load_.reset();
    SessionServiceTest::TearDown();
  }

  // Settings are stored per account: the name, an underscore and the email.
  std::string key(const char* name) const { return std::string(name) + "_" + kEmail; }
  // Replaces the route for later requests. A request the service has already taken keeps its own
  // answer and delay, which the overlap test relies on.
  void serve(json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kSourceAgreementPath, response);
  }
  // Reset load_ before calling this a second time; otherwise the new load is built while the old
  // one is still alive.
  void start() {
    load_ = std::make_unique<SourceAgreementLoad>(
        SourceAgreementLoad::Services{api_, preferences_.get(), selection_, nullptr,
                                      [this](bool busy) { busyTold_.push_back(busy); }});
  }
  std::vector<FakeService::Request> asked() const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path == kSourceAgreementPath) out.push_back(r);
    return out;
  }
  // Returns at once when nothing is loading, so call it right after the step that starts a load.
  bool settled() {
    return support::pumpUntil([&] { return !load_->state().loading; }, 10s);
  }
  // "none" stands both for no answer yet and for an answer without rows.
  std::string shownSymbol() const {
    const auto& answer = load_->state().answer;
    return answer && !answer->rows.empty() ? answer->rows[0].symbol : std::string("none");
  }

  support::TempPreferences preferences_;
  cards::SharedSymbolSelection selection_;
  std::vector<bool> busyTold_;
  std::unique_ptr<SourceAgreementLoad> load_;
};

TEST_F(SourceAgreementLoadTest, TheRequestCarriesTheWindowTheSortAndTheZone) {
  struct Case {
    const char* name;
    std::string zone;
    std::optional<json> window;
    std::optional<json> sort;
    std::string query;
  };
  // An empty zone leaves the parameter out. A window of 9000 is above the limit, so it becomes 6
  // while the stored sort is kept. A window stored as text stops the reading there, so the stored
  // "agreement" is not reached and the sort stays at its default.
  const Case cases[] = {
      {"first start",
       "Asia/Kuala_Lumpur",
       {},
       {},
       "window_hours=6&sort=conflicts&timezone=Asia%2FKuala_Lumpur"},
      {"no zone", "", {}, {}, "window_hours=6&sort=conflicts"},
      {"stored 24 and agreement", "UTC", 24, "agreement",
       "window_hours=24&sort=agreement&timezone=UTC"},
      {"a window out of range", "UTC", 9000, "symbol", "window_hours=6&sort=symbol&timezone=UTC"},
      {"a window of another type ends the reading", "UTC", "24", "agreement",
       "window_hours=6&sort=conflicts&timezone=UTC"},
  };
  serve(answerOf("BTCUSDT"));
  for (const auto& c : cases) {
    signIn("tok-1", kEmail, false, c.zone);
    // Both keys are cleared first, or a case that stores nothing would read the settings of the
    // case before it.
    preferences_->remove(key(kSourceWindowKey));
    preferences_->remove(key(kSourceSortKey));
    if (c.window) preferences_->set(key(kSourceWindowKey), *c.window);
    if (c.sort) preferences_->set(key(kSourceSortKey), *c.sort);
    // The service keeps its requests over all cases, so each case is measured against the count
    // before it.
    const auto before = asked().size();
    start();
    ASSERT_TRUE(settled()) << c.name;
    ASSERT_EQ(asked().size(), before + 1) << c.name;
    EXPECT_EQ(asked().back().rawQuery, c.query) << c.name;
    EXPECT_EQ(asked().back().header("Authorization"), "Bearer tok-1") << c.name;
    load_.reset();
  }
}

TEST_F(SourceAgreementLoadTest, TheRestoredCoinWinsAndTheFilterMatchesEveryForm) {
  // Two different coins are set up: the one already shared must win over the one in the
  // preferences.
  selection_.setSharedSymbol("BTC/USDT");
  preferences_->set(key(kSourceSymbolKey), "ETH/USDT");
  serve(json{{"data", json::array({{{"symbol", "BTCUSDT"}}, {{"symbol", "ETHUSDT"}}})}});
  start();
  EXPECT_EQ(load_->state().symbol, "BTC/USDT");
  EXPECT_EQ(selection_.symbol(), "BTC/USDT");
  ASSERT_TRUE(settled());
  // The member's pick is shared, and its filter reads the answer's own form of the coin.
  load_->selectSymbol("ETH/USDT");
  EXPECT_EQ(selection_.symbol(), "ETH/USDT");
  const auto rows = shownSourceRows(*load_->state().answer, load_->state().symbol);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->symbol, "ETHUSDT");
  EXPECT_EQ(asked().size(), 1u) << "a coin never reloads";

  // An empty selection takes the stored coin; a sibling's pick is followed without a reload.
  load_.reset();
  cards::SharedSymbolSelection empty;
  // Built by hand because start() binds the load to selection_, which already holds a coin. No
  // busy callback is given either.
  load_ = std::make_unique<SourceAgreementLoad>(
      SourceAgreementLoad::Services{api_, preferences_.get(), empty, nullptr, {}});
  EXPECT_EQ(empty.symbol(), "ETH/USDT");
  EXPECT_EQ(load_->state().symbol, "ETH/USDT");
  // The short form "sol" is normalised on its way to the load's state.
  empty.setSharedSymbol("sol");
  EXPECT_EQ(load_->state().symbol, "SOL/USDT");
  ASSERT_TRUE(settled());
  // One request for each of the two loads created; the picks added none.
  EXPECT_EQ(asked().size(), 2u);
}

TEST_F(SourceAgreementLoadTest, AFailedReloadKeepsTheCoinsAndSaysWhy) {
  serve(answerOf("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  service_->route("GET", kSourceAgreementPath,
                  FakeService::Response::apiError(500, "internal", "Server down"));
  load_->load();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbol(), "BTCUSDT");
  ASSERT_TRUE(load_->state().errorText);
  EXPECT_FALSE(load_->state().errorText->empty());

  // A body that is no object fails the same way; the next answer clears the text.
  service_->route("GET", kSourceAgreementPath, FakeService::Response::json(200, "[1]"));
  load_->load();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbol(), "BTCUSDT");
  EXPECT_TRUE(load_->state().errorText);
  serve(answerOf("ETHUSDT"));
  load_->load();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbol(), "ETHUSDT");
  EXPECT_FALSE(load_->state().errorText);
}

TEST_F(SourceAgreementLoadTest, TheNewerWindowWinsOverASlowerOlderAnswer) {
  serve(answerOf("FIRSTUSDT"));
  start();
  ASSERT_TRUE(settled());
  // Drops what the first load reported, so the list below holds only the two overlapping loads.
  busyTold_.clear();
  serve(answerOf("SLOWUSDT"), 800ms);
  load_->chooseWindow(24);
  // The slow request must have reached the service before the route is replaced; otherwise it
  // could get the fast answer and nothing would overlap.
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 2; }));
  serve(answerOf("FASTUSDT"));
  load_->chooseWindow(1);
  ASSERT_TRUE(support::pumpUntil([&] { return shownSymbol() == "FASTUSDT"; }, 10s));
  EXPECT_FALSE(load_->state().loading) << "the busy flag follows the newest load";
  // Longer than the 800 ms delay, so the older answer has time to arrive and be ignored.
  support::pumpFor(1200ms);
  EXPECT_EQ(shownSymbol(), "FASTUSDT");
  EXPECT_EQ(load_->state().windowHours, 1);
  // One true and one false for two loads: the second began while the card was already busy, and
  // the late answer reported nothing.
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false}));
  EXPECT_EQ(asked()[1].query.at("window_hours"), "24");
  EXPECT_EQ(asked()[2].query.at("window_hours"), "1");
}

TEST_F(SourceAgreementLoadTest, ChoicesAreStoredAndTheSameChoiceSendsNothing) {
  serve(answerOf("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  // 6 and "conflicts" are already in use, and 0 and 9000 are out of range. None of the four calls
  // sends a request or stores a setting.
  load_->chooseWindow(6);
  load_->chooseSort("conflicts");
  load_->chooseWindow(0);
  load_->chooseWindow(9000);
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_FALSE(preferences_->get(key(kSourceWindowKey)));

  // One changed choice stores the window, the sort and the legend together, so the untouched 6 and
  // true are found in the preferences as well.
  load_->chooseSort("agreement");
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 2u);
  EXPECT_EQ(preferences_->get(key(kSourceWindowKey)), json(6));
  EXPECT_EQ(preferences_->get(key(kSourceSortKey)), json("agreement"));
  EXPECT_EQ(preferences_->get(key(kSourceLegendKey)), json(true));

  load_->toggleLegend();
  EXPECT_FALSE(load_->state().showLegend);
  EXPECT_EQ(preferences_->get(key(kSourceLegendKey)), json(false));
  EXPECT_FALSE(preferences_->get(key(kSourceSymbolKey))) << "the dashboard keeps the coin";

  // The host's counter: a new value loads once.
  load_->setRefreshGeneration(0);
  // Of the three calls, one sends a request, taking the count from 2 to 3; repeating the value 1
  // does nothing.
  load_->setRefreshGeneration(1);
  load_->setRefreshGeneration(1);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked().size(), 3u);
}

}  // namespace
