// The strategy signals' load against the loopback service: the request, the newest answer
// standing, a failed reload kept quiet, signed out nothing asked, and the settings told.

#include "analytics/strategy/signals/strategy_signals_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace strategy;

// Drives the signals load against a local service and observes it through its state and the
// callbacks it was given. Constructing the load starts the first request, so a test signs in and
// sets the route before calling start(). Later loads come from a new refresh generation or a
// direct call, and the tests run the main loop until the loading flag clears. The recorded
// callback values show what was told and in which order.
constexpr char kPath[] = "/dashboard/strategy-signals";

json answerWith(const std::string& symbol) {
  // The extra braces make "upcoming" a list holding one object; with one pair fewer it would be an
  // object.
  return {{"upcoming", {{{"symbol", symbol}, {"timeframe", "1h"}, {"confidence_score", 70}}}}};
}

class StrategySignalsLoadTest : public support::SessionServiceTest {
 protected:
  void TearDown() override {
    // The load was built on the base's service connection, so it goes before the base tears that
    // down.
    load_.reset();
    SessionServiceTest::TearDown();
  }
  // Setting the route again affects later requests only; one the service has already taken keeps
  // its own body and delay.
  void serve(const json& body, std::chrono::milliseconds delay = 0ms, int status = 200) {
    auto response = FakeService::Response::json(status, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  void start() {
    StrategySignalsLoad::Parameters parameters;
    parameters.onLoadingChanged = [this](bool on) { told_.push_back(on); };
    parameters.onSettingsChanged = [this](const StrategySignalSettings& s) {
      settings_.push_back(s);
    };
    parameters.selectLinkedCoin = [this](const std::string& coin) { linked_.push_back(coin); };
    load_ = std::make_unique<StrategySignalsLoad>(api_, std::move(parameters));
  }
  // Holds at once when nothing is loading, so it says something only after a load has been
  // started.
  bool settled() {
    return support::pumpUntil([&] { return !load_->state().loading; }, std::chrono::seconds(10));
  }
  std::string shownSymbol() const {
    const auto& upcoming = load_->answer().of(StrategySignalCategory::upcoming);
    return upcoming.empty() ? "none" : upcoming[0].symbol;
  }

  std::vector<bool> told_;
  std::vector<StrategySignalSettings> settings_;
  std::vector<std::string> linked_;
  std::unique_ptr<StrategySignalsLoad> load_;
};

TEST_F(StrategySignalsLoadTest, AsksWithTheTokenOnlyAndReadsTheSignals) {
  signIn("tok-1", "ann@example.com", false, "Asia/Kuala_Lumpur");
  serve(answerWith("BTC"));
  start();
  ASSERT_TRUE(settled());
  ASSERT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(service_->requests()[0].rawQuery, "");
  EXPECT_EQ(service_->requests()[0].header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(shownSymbol(), "BTC");
  // One load tells exactly one start and one end.
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
}

TEST_F(StrategySignalsLoadTest, AFailedReloadKeepsTheSignalsAndAnOlderAnswerIsDropped) {
  signIn("tok-1", "ann@example.com");
  serve(answerWith("BTC"));
  start();
  ASSERT_TRUE(settled());
  serve(json{{"detail", "down"}}, 0ms, 503);
  load_->setRefreshGeneration(1);
  ASSERT_TRUE(settled());
  // The 503 sets an error text but leaves the earlier signals in place.
  EXPECT_EQ(shownSymbol(), "BTC");
  EXPECT_TRUE(load_->state().errorText.has_value());

  serve(answerWith("SLOW"), 600ms);
  load_->loadStrategySignals();
  // The third request, after the first load and the failed reload, must have reached the service
  // before the route changes; otherwise both loads could be answered with FAST.
  ASSERT_TRUE(service_->waitForRequests(3));
  serve(answerWith("FAST"), 100ms);
  load_->loadStrategySignals();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shownSymbol(), "FAST");
  // Outlasts the 600 ms of the slow answer, so its late arrival would show here if it were not
  // dropped.
  support::pumpFor(700ms);
  EXPECT_EQ(shownSymbol(), "FAST");
  EXPECT_FALSE(load_->state().loading);
  EXPECT_FALSE(load_->state().errorText.has_value());
}

TEST_F(StrategySignalsLoadTest, SignedOutNothingIsAskedAndNoSignalsShow) {
  serve(answerWith("BTC"));
  start();
  ASSERT_TRUE(settled());
  // Gives a request that starts late the chance to show up in the count.
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_FALSE(load_->state().answer);
  EXPECT_FALSE(load_->state().errorText.has_value());
}

TEST_F(StrategySignalsLoadTest, ChangesAreToldOnceAndExpansionSurvivesAReload) {
  signIn("tok-1", "ann@example.com");
  serve(answerWith("BTC"));
  start();
  ASSERT_TRUE(settled());
  // The key is made from the signal's content rather than its place in the list, so the same
  // signal is found again after a reload. Its last part is empty for this signal.
  const auto key = signalExpansionKey(StrategySignalCategory::upcoming,
                                      load_->answer().of(StrategySignalCategory::upcoming)[0]);
  EXPECT_EQ(key, "upcoming:BTC:1h:");
  load_->toggleExpanded(key);
  load_->setRefreshGeneration(1);
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(settled());
  EXPECT_TRUE(load_->state().expanded.contains(key));

  load_->selectSignalSymbol("BTC");
  // Clearing the symbol is stored as "ALL" and told as a settings change, but no linked coin is
  // selected: the linked list below holds BTC alone.
  load_->selectSignalSymbol(std::nullopt);
  load_->selectMinimumStrength(70);
  ASSERT_EQ(settings_.size(), 3u);
  EXPECT_EQ(settings_[0].symbol, "BTC");
  EXPECT_EQ(settings_[1].symbol, "ALL");
  EXPECT_EQ(settings_[2].minimumStrength, 70);
  EXPECT_EQ(linked_, (std::vector<std::string>{"BTC"}));
  load_->toggleExpanded(key);
  EXPECT_FALSE(load_->state().expanded.contains(key));
}

}  // namespace
