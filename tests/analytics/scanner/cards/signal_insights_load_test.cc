// The Scanner Signal Insights card's state against the loopback service: the stored settings,
// answers that race, name another coin or another window, and the shared selection.

#include "analytics/scanner/insights/signal_insights_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "scanner_card_load_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace scanner;

// Each card test sets a canned answer with serve, builds the card through start and pumps the main
// loop until it has settled. It then compares the card's state, the query strings the service
// received and the preferences written back. The answer has to be in place before start, because
// starting the card already sends the first request. One plain test reads the settings directly,
// with no card or service.
constexpr char kPath[] = "/dashboard/scanner-signal-analysis";
const std::optional<std::string> kScope = "ann@example.com";

// The rows and the latest fields are filled in so that a test can see them being cleared. The
// default window of 4 matches the card's own default, so such an answer leaves the window as it
// was.
json answerFor(const std::string& symbol, json windowHours = 4) {
  return {{"symbol", symbol},
          {"window_hours", windowHours},
          {"has_more_history", true},
          {"data", {{{"timestamp_ms", 1700000000000}, {"timeframe", "1h"}, {"symbol", symbol}}}},
          {"latest", {{"timeframe", "1h"}}},
          {"latest_by_timeframe", {{"1h", {{"trend", "BULLISH"}}}}},
          {"last_updated", "2027-01-02T10:00:00Z"}};
}

class SignalInsightsLoadTest : public support::ScannerCardLoadTest<SignalInsightsLoad> {
 protected:
  SignalInsightsLoadTest() : ScannerCardLoadTest(kPath, "UTC") {}
  // Gives 0 both before any answer and for an answer without rows.
  std::size_t rows() const {
    const auto& answer = card_->state().answer;
    return answer ? (*answer)["data"].size() : 0;
  }
};

TEST(SignalInsightsSettings, StoredValuesAreCheckedAndAnInitialCoinForcesLines) {
  struct Case {
    json window, view;
    bool forceLines;
    int expectedWindow;
    SignalInsightsView expectedView;
  };
  using enum SignalInsightsView;
  // 6 is no offered window and falls back to 4. The string "12" is refused although the number 12
  // is offered, and "LINE" fails because the case must match. Forcing lines overrides even a valid
  // stored "tiles".
  const Case cases[] = {
      {json(), json(), false, 4, tiles}, {6, "grid", false, 4, tiles},
      {24, "line", false, 24, line},     {"12", "tiles", true, 4, line},
      {1, "LINE", false, 1, tiles},
  };
  for (const auto& c : cases) {
    support::TempPreferences prefs;
    // A null leaves the key unset, so the first case covers a missing preference, not a stored
    // null.
    if (!c.window.is_null())
      prefs->set(common::scopedPreferenceKey(kSignalInsightsWindowKey, kScope), c.window);
    if (!c.view.is_null())
      prefs->set(common::scopedPreferenceKey(kSignalInsightsViewKey, kScope), c.view);
    const auto settings = readSignalInsightsSettings(*prefs, kScope, c.forceLines);
    EXPECT_EQ(settings.windowHours, c.expectedWindow) << c.window << c.view;
    EXPECT_EQ(settings.view, c.expectedView) << c.window << c.view;
  }
}

TEST_F(SignalInsightsLoadTest, AsksForTheWindowAndAdoptsTheServersCoinAndOfferedWindow) {
  store(kSignalInsightsWindowKey, 24);
  serve(answerFor("BTC/USDT", 12));
  start();
  ASSERT_TRUE(settled());
  ASSERT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(service_->requests()[0].rawQuery, "window_hours=24&timezone=UTC");
  // No coin was selected: the server's coin is the card's.
  EXPECT_EQ(card_->state().symbol, "BTC/USDT");
  EXPECT_EQ(card_->state().windowHours, 12);
  EXPECT_TRUE(card_->state().hasMoreHistory);
  EXPECT_EQ(stored(kSignalInsightsWindowKey), json(12));
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));

  // 6 is not offered, so the adopted 12 stays. The second request carries both the window and the
  // coin taken from the first answer.
  serve(answerFor("BTC/USDT", 6));
  card_->loadSignalInsights();
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(settled());
  EXPECT_EQ(service_->requests()[1].rawQuery, "window_hours=12&symbol=BTC%2FUSDT&timezone=UTC");
  EXPECT_EQ(card_->state().windowHours, 12);
}

TEST_F(SignalInsightsLoadTest, AnotherCoinsAnswerShowsNoDataWhileACoinIsSelected) {
  applyIntelligenceSymbol(shared_, "BTC/USDT");
  serve(answerFor("ETH/USDT"));
  start();
  ASSERT_TRUE(settled());
  EXPECT_EQ(service_->requests()[0].rawQuery, "window_hours=4&symbol=BTC%2FUSDT&timezone=UTC");
  EXPECT_EQ(card_->state().symbol, "BTC/USDT");
  EXPECT_EQ(rows(), 0u);
  EXPECT_FALSE(card_->state().hasMoreHistory);
  // The mismatched answer is kept in emptied form, so there is still an object to read here.
  const auto& answer = *card_->state().answer;
  EXPECT_TRUE(answer["latest"].is_null());
  EXPECT_TRUE(answer["latest_by_timeframe"].empty());
  EXPECT_TRUE(answer["last_updated"].is_null());
}

TEST_F(SignalInsightsLoadTest, OnlyTheSecondOfTwoQuickLoadsIsKept) {
  serve(answerFor("SLOW/USDT"), 600ms);
  start();
  // The slow request must have reached the service before the route changes, or it could be given
  // the fast answer.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(answerFor("FAST/USDT"), 100ms);
  card_->loadSignalInsights();
  ASSERT_TRUE(settled());
  EXPECT_EQ(card_->state().symbol, "FAST/USDT");
  // Outlasts the 600 ms delay, so the overtaken answer has had time to arrive and be dropped.
  support::pumpFor(700ms);
  EXPECT_EQ(card_->state().symbol, "FAST/USDT");
  // Two overlapping loads report loading once and its end once.
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
}

TEST_F(SignalInsightsLoadTest, ASelectionChangeEmptiesAtOnceAndReloadsOnce) {
  serve(answerFor("BTC/USDT"));
  start({.refreshGeneration = 2});
  ASSERT_TRUE(settled());
  // The same counter again: the start's load was the one.
  card_->updateSignalInsightsCard({.refreshGeneration = 2}, &shared_);
  support::pumpFor(100ms);
  ASSERT_EQ(service_->requestCount(), 1u);
  ASSERT_EQ(rows(), 1u);

  // The delay keeps the answer away while the emptied, loading state is checked. No loop runs in
  // between, so the card must react inside the selection call itself.
  serve(answerFor("ETH/USDT"), 300ms);
  applyIntelligenceSymbol(shared_, "ETH/USDT");
  EXPECT_EQ(card_->state().symbol, "ETH/USDT");
  EXPECT_EQ(rows(), 0u);
  EXPECT_TRUE(card_->state().loading);
  ASSERT_TRUE(settled());
  EXPECT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(rows(), 1u);
  EXPECT_EQ(stored(kSignalInsightsSymbolKey), json("ETH/USDT"));
}

TEST_F(SignalInsightsLoadTest, AnInitialCoinShowsLinesWhateverIsStored) {
  store(kSignalInsightsViewKey, "tiles");
  store(kSignalInsightsSymbolKey, "SOL/USDT");
  linked_.selectLinkedCoin("XRP/USDT");
  serve(answerFor("BTC/USDT"));
  // The padding is trimmed before the coin goes into the query.
  start({.initialSymbol = " BTC/USDT "});
  ASSERT_TRUE(settled());
  EXPECT_EQ(card_->state().view, SignalInsightsView::line);
  // The host's coin, not the stored or the linked one.
  EXPECT_EQ(service_->requests()[0].rawQuery, "window_hours=4&symbol=BTC%2FUSDT&timezone=UTC");
  // The forced view also replaces the stored one.
  EXPECT_EQ(stored(kSignalInsightsViewKey), json("line"));
}

}  // namespace
