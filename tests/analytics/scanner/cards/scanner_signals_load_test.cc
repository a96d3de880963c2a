// The Scanner Signals card's state against the loopback service: the request, answers that race
// or name another coin, a linked coin the server does not honour, the shared selection, and the
// stored settings.

#include "analytics/scanner/signals/scanner_signals_load.h"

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

constexpr char kPath[] = "/dashboard/scanner-signals-summary";
// The scope for tests that run without the fixture; it has to match the fixture's own, since both
// build the same preference keys.
const std::optional<std::string> kScope = "ann@example.com";

// The first argument is the coin the answer claims to be for, the second the coin of its single
// row. Tests vary them separately: the first decides whether the rows are accepted, the second
// shows which answer was kept.
json answerFor(const std::string& symbol, const std::string& row = "BTC/USDT") {
  return {{"symbol", symbol},
          {"data", {{{"symbol", row}, {"bullish_count", 3}}}},
          {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
          {"last_updated", "2027-01-02T10:00:00Z"}};
}

class ScannerSignalsLoadTest : public support::ScannerCardLoadTest<ScannerSignalsLoad> {
 protected:
  ScannerSignalsLoadTest() : ScannerCardLoadTest(kPath, "Asia/Kuala_Lumpur") {}
  // Keeps three states apart: no answer yet, an answer without rows, and the first row's coin.
  std::string rowSymbol() const {
    const auto& answer = card_->state().answer;
    if (!answer) return "none";
    const auto& data = (*answer)["data"];
    return data.empty() ? "empty" : data[0]["symbol"].get<std::string>();
  }
};

TEST(ScannerSignalsSettings, StoredValuesAreCheckedAndNormalised) {
  struct Case {
    json symbol, sort, chartType;
    ScannerSignalsSettings expected;
  };
  using enum ScannerSignalsChartType;
  // Symbol and sort are trimmed and put in upper case, and a blank coin or the unknown sort
  // "volume" falls back to ALL. The chart type is matched exactly: "rows" and "table" give the
  // table, while "TABLE" gives the bars. Values of the wrong type read as unset.
  const Case cases[] = {
      {json(), json(), json(), {"ALL", "ALL", bar, true}},
      {" btcusdt ", " bullish ", "rows", {"BTCUSDT", "BULLISH", table, true}},
      {"  ", "volume", "table", {"ALL", "ALL", table, true}},
      {"eth/usdt", "mixed", "TABLE", {"ETH/USDT", "MIXED", bar, true}},
      {42, true, 1, {"ALL", "ALL", bar, true}},
  };
  for (const auto& c : cases) {
    support::TempPreferences prefs;
    const auto set = [&](std::string_view key, const json& value) {
      // A null leaves the key unset, so the first case tests the plain defaults.
      if (!value.is_null()) prefs->set(common::scopedPreferenceKey(key, kScope), value);
    };
    set(kScannerSignalsSymbolKey, c.symbol);
    set(kScannerSignalsSortKey, c.sort);
    set(kScannerSignalsChartTypeKey, c.chartType);
    EXPECT_EQ(readScannerSignalsSettings(*prefs, kScope), c.expected) << c.symbol << c.sort;
  }
  support::TempPreferences prefs;
  prefs->set(common::scopedPreferenceKey(kScannerSignalsShowLegendKey, kScope), false);
  EXPECT_FALSE(readScannerSignalsSettings(*prefs, kScope).showLegend);
}

TEST_F(ScannerSignalsLoadTest, AllSendsNoCoinAndACoinIsEncodedBeforeTheZone) {
  serve(answerFor("ALL"));
  start();
  ASSERT_TRUE(settled());
  ASSERT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(service_->requests()[0].rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(service_->requests()[0].header("Authorization"), "Bearer tok-1");
  // One load reports busy once and idle once.
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
  // The card offered its coin to the unset selection, which did not load a second time.
  EXPECT_EQ(shared_.symbol(), "ALL");

  // The new answer must be in place before the coin changes, because the change starts the load.
  serve(answerFor("BTC/USDT"));
  applyIntelligenceSymbol(shared_, "BTC/USDT");
  // Waiting for the request first proves that the change caused a load; settled() alone would also
  // pass if none had begun.
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(settled());
  EXPECT_EQ(service_->requests()[1].rawQuery, "symbol=BTC%2FUSDT&timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(card_->state().symbol, "BTC/USDT");
  EXPECT_EQ(stored(kScannerSignalsSymbolKey), json("BTC/USDT"));
  // The same coin again changes nothing.
  applyIntelligenceSymbol(shared_, "BTC/USDT");
  // Time for an unwanted third request to arrive before the count is read.
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(ScannerSignalsLoadTest, OnlyTheNewestLoadWritesAndEndsTheLoading) {
  serve(answerFor("ALL", "SLOW/USDT"), 600ms);
  start();
  // The first request must have reached the service before the route is replaced, or it would get
  // the fast answer too.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(answerFor("ALL", "FAST/USDT"), 200ms);
  card_->loadScannerSignals();
  EXPECT_TRUE(card_->state().loading);
  ASSERT_TRUE(settled());
  EXPECT_EQ(rowSymbol(), "FAST/USDT");
  // The slow answer was due 600 ms after its request, so by the end of this wait it has come in
  // and must have been dropped.
  support::pumpFor(700ms);
  EXPECT_EQ(rowSymbol(), "FAST/USDT");
  // Two loads overlapped, yet there is a single pair of reports: the second start adds none, and
  // the overtaken load must not report an end.
  EXPECT_EQ(told_, (std::vector<bool>{true, false}));
}

TEST_F(ScannerSignalsLoadTest, AnAnswerForAnotherCoinKeepsItsKeysButShowsNoRows) {
  store(kScannerSignalsSymbolKey, "BTC/USDT");
  // The card asks for BTC/USDT and the answer names ETH/USDT. Its rows and time stamp would be
  // shown under the wrong coin, so they are emptied, while the list of coins stays useful.
  serve(answerFor("ETH/USDT"));
  start();
  ASSERT_TRUE(settled());
  const auto& answer = *card_->state().answer;
  EXPECT_TRUE(answer["data"].empty());
  EXPECT_TRUE(answer["last_updated"].is_null());
  EXPECT_EQ(answer["available_symbols"].size(), 2u);
  EXPECT_EQ(card_->state().symbol, "BTC/USDT");
}

TEST_F(ScannerSignalsLoadTest, ALinkedCoinTheServerDoesNotHonourGoesBackWithoutStoring) {
  linked_.selectLinkedCoin("SOL/USDT");
  // The server only knows the coins it was asked for as "ALL".
  service_->route("GET", kPath, [](const FakeService::Request&) {
    return FakeService::Response::json(200, answerFor("ALL").dump());
  });
  start();
  // The first request asks for the linked coin; the answer names ALL, so the card returns to ALL
  // and asks once more without a symbol.
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(settled());
  EXPECT_EQ(service_->requests()[0].rawQuery, "symbol=SOL%2FUSDT&timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(service_->requests()[1].rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(card_->state().symbol, "ALL");
  EXPECT_EQ(rowSymbol(), "BTC/USDT");
  // Falling back is not the member's choice, so no coin may be written to the preferences.
  EXPECT_FALSE(stored(kScannerSignalsSymbolKey));
  support::pumpFor(100ms);
  // The second answer matches what was asked, which ends the exchange; a third request would mean
  // a loop.
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(ScannerSignalsLoadTest, TheRestoredSelectionWinsOverTheStoredCoin) {
  store(kScannerSignalsSymbolKey, "BTC/USDT");
  prefs_->set("selection", json({{"symbol", "ETH/USDT"}, {"detail_symbol", "ETH/USDT"}}).dump());
  // The selection has to be restored before the card is made, so that the card finds it already
  // set when it picks its first coin.
  restoreScannerSymbol(shared_, prefs_.get(), "selection");
  ASSERT_EQ(shared_.symbol(), "ETH/USDT");
  serve(answerFor("ETH/USDT", "ETH/USDT"));
  start();
  ASSERT_TRUE(settled());
  EXPECT_EQ(card_->state().symbol, "ETH/USDT");
  EXPECT_EQ(rowSymbol(), "ETH/USDT");
  // A single request shows that the stored coin was not loaded first and then replaced.
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(ScannerSignalsLoadTest, ANewCounterLoadsAndAHostLegendIsNeverStored) {
  serve(answerFor("ALL"));
  start({.refreshGeneration = 3, .hostShowLegend = true});
  ASSERT_TRUE(settled());
  // The same counter value is no reason to load; a changed one, 4 after 3, is.
  card_->updateScannerSignalsCard({.refreshGeneration = 3, .hostShowLegend = true}, &shared_);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  card_->updateScannerSignalsCard({.refreshGeneration = 4, .hostShowLegend = true}, &shared_);
  ASSERT_TRUE(service_->waitForRequests(2));
  card_->saveScannerSignalsPreferences();
  EXPECT_TRUE(stored(kScannerSignalsSymbolKey));
  EXPECT_TRUE(stored(kScannerSignalsSortKey));
  EXPECT_EQ(stored(kScannerSignalsChartTypeKey), json("bar"));
  // The host supplied the legend flag, so saving writes coin, sort and chart type but leaves this
  // key out.
  EXPECT_FALSE(stored(kScannerSignalsShowLegendKey));
}

TEST_F(ScannerSignalsLoadTest, WithoutATokenNothingIsSentAndAFailureKeepsTheAnswer) {
  serve(answerFor("ALL"));
  start();
  ASSERT_TRUE(settled());
  // A failed load ends the loading but must not clear the rows already shown.
  service_->route("GET", kPath, FakeService::Response::apiError(500, "internal"));
  card_->loadScannerSignals();
  ASSERT_TRUE(settled());
  EXPECT_EQ(rowSymbol(), "BTC/USDT");
  // An empty token counts as none: the load ends before it marks itself as loading, so the state
  // can be checked at once.
  session_.update([](auto& f) { f.token = ""; });
  card_->loadScannerSignals();
  EXPECT_FALSE(card_->state().loading);
  support::pumpFor(100ms);
  // The two are the first load and the failed one.
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST(ScannerSignalsAnswer, RowsStopAtTheLimit) {
  json answer = {{"symbol", "ALL"}, {"data", json::array()}};
  // Each item is its own index, so the last kept value shows that the surplus was cut from the
  // end.
  for (std::size_t i = 0; i < kScannerSignalsRowLimit + 5; ++i) answer["data"].push_back(i);
  const auto kept = scannerSignalsAnswerFor(std::move(answer), "ALL");
  EXPECT_EQ(kept["data"].size(), kScannerSignalsRowLimit);
  EXPECT_EQ(kept["data"].back(), kScannerSignalsRowLimit - 1);
}

TEST_F(ScannerSignalsLoadTest, OnlyANewCoinAsksAgainAndItsRowsGoAtOnce) {
  serve(answerFor("ALL"));
  start();
  ASSERT_TRUE(settled());
  ASSERT_EQ(rowSymbol(), "BTC/USDT");
  prefs_->remove(common::scopedPreferenceKey(kScannerSignalsSymbolKey, kScope));
  // The coin shown, or none, changes nothing: no save, no request.
  card_->applyScannerSignalsSymbol("ALL");
  card_->applyScannerSignalsSymbol(std::nullopt);
  // Sort and view only order and draw: stored, never asked for.
  card_->applyScannerSignalsSort("MIXED");
  card_->applyScannerSignalsView(ScannerSignalsChartType::table);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(stored(kScannerSignalsSortKey), json("MIXED"));
  EXPECT_EQ(stored(kScannerSignalsChartTypeKey), json("table"));

  // The delay leaves a gap in which the emptied rows can be seen before the answer arrives.
  serve(answerFor("ETH/USDT", "ETH/USDT"), 300ms);
  card_->applyScannerSignalsSymbol("ETH/USDT");
  // The old coin's rows and stamp are gone before the answer comes.
  EXPECT_EQ(rowSymbol(), "empty");
  EXPECT_TRUE((*card_->state().answer)["last_updated"].is_null());
  // The choice is passed on to the shared selection, the linked coin and the preferences at once,
  // without waiting for the service.
  EXPECT_EQ(shared_.symbol(), "ETH/USDT");
  EXPECT_EQ(linked_.linkedCoin(), "ETH/USDT");
  EXPECT_EQ(stored(kScannerSignalsSymbolKey), json("ETH/USDT"));
  ASSERT_TRUE(settled());
  EXPECT_EQ(rowSymbol(), "ETH/USDT");
  support::pumpFor(100ms);
  // The card also hears of its own change through the shared selection and the linked coin;
  // neither may start another load.
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(ScannerSignalsLoadTest, TheLegendIsTheHostsWhenItKeepsOne) {
  serve(answerFor("ALL"));
  int toggled = 0;
  // The host's flag is false while the card's own is still true, so the two can be told apart.
  start({.hostShowLegend = false, .onToggleLegend = [&toggled] { ++toggled; }});
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->effectiveShowLegend());
  card_->toggleScannerSignalsLegend();
  EXPECT_EQ(toggled, 1);
  // With a host flag the toggle only calls the host; the card's own value stays as it was.
  EXPECT_TRUE(card_->state().showLegend);
  card_->applyScannerSignalsSort("BULLISH");
  EXPECT_FALSE(stored(kScannerSignalsShowLegendKey));

  // Without the host's flag the card flips and stores its own.
  card_.reset();
  start();
  ASSERT_TRUE(settled());
  // Nothing was stored for the legend before, so the card's own flag starts true and the toggle
  // makes it false.
  card_->toggleScannerSignalsLegend();
  EXPECT_FALSE(card_->effectiveShowLegend());
  EXPECT_EQ(stored(kScannerSignalsShowLegendKey), json(false));
}

}  // namespace
