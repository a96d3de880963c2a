// The Market Pulse card's state against the loopback service: the request, no token, failures
// kept silent, answers in arrival order, a card that is gone, and the stored view settings
// with the shared coin.

#include "analytics/confirmation/pulse/market_pulse_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/debug_log.h"
#include "common/preference_scope.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace confirmation;

constexpr char kPath[] = "/dashboard/market-pulse";
// Both the card and the store helpers use this scope, so they read and write the same preference
// keys.
const std::optional<std::string> kScope = "ann@example.com";

// The heat map is a list with a single reading, hence the extra level of braces.
json answerWith(const std::string& symbol) {
  return {{"macd_profiles", {"fast"}},
          {"combined_heatmap", {{{"symbol", symbol}, {"timeframe", "1h"}}}}};
}

// Building the card already starts its first load, so serve() or a route has to come before
// start(), and so do stored settings and a shared coin that the card should find. The tests then
// pump the main loop through settled() to let the answer in.
class MarketPulseLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "Asia/Kuala_Lumpur");
  }
  void TearDown() override {
    // The card holds plain pointers to the preferences, the shared selection and the linked coin
    // service, so it goes before any of them.
    card_.reset();
    SessionServiceTest::TearDown();
  }

  void serve(json body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // The generation given here is the starting point: only a different one passed later causes a
  // load.
  void start(int generation = 0) {
    card_ = std::make_unique<MarketPulseCardState>(
        MarketPulseCardState::Services{api_, prefs_.get(), kScope, shared_.get(), &linked_},
        generation, [this](bool on) { flags_.push_back(on); });
  }
  // The flag stays up until the last running load has ended, so this also waits for loads that
  // overlap.
  bool settled() {
    return support::pumpUntil([&] { return !card_->loading(); }, 10s);
  }
  // Returns "none" both before any answer and for an answer without readings, so a wait on a
  // symbol can begin before the first answer.
  std::string shownSymbol() const {
    const auto* rows = card_->rows();
    return rows && !rows->readings->empty() ? rows->readings->front().symbol : "none";
  }
  void store(std::string_view key, json value) {
    prefs_->set(common::scopedPreferenceKey(key, kScope), std::move(value));
  }
  // A setting that was never stored comes back as JSON null, which lets a test tell "not stored"
  // from a stored false.
  json stored(std::string_view key) const {
    return prefs_->get(common::scopedPreferenceKey(key, kScope)).value_or(json());
  }

  support::TempPreferences prefs_;
  // Held by pointer so that the settings test can give each case a new selection.
  std::unique_ptr<cards::SharedSymbolSelection> shared_ =
      std::make_unique<cards::SharedSymbolSelection>();
  cards::LinkedCoinService linked_{nullptr};
  std::vector<bool> flags_;
  // Declared last, so it is destroyed before the members it points to.
  std::unique_ptr<MarketPulseCardState> card_;
};

TEST_F(MarketPulseLoadTest, AsksForTwoHoursInTheMembersZone) {
  serve(answerWith("BTC/USDT"));
  start();
  ASSERT_TRUE(settled());
  ASSERT_EQ(service_->requestCount(), 1u);
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.path, kPath);
  EXPECT_EQ(request.rawQuery, "window_minutes=120&timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(shownSymbol(), "BTC/USDT");
  // The readings' facts came with the answer, read on a worker.
  ASSERT_TRUE(card_->answerFacts());
  EXPECT_EQ(card_->answerFacts()->size(), 1u);
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));

  // An empty zone removes the parameter instead of sending it blank.
  session_.update([](auto& f) { f.timeZone = ""; });
  card_->loadMarketPulse();
  // Only the request matters here, so the test does not wait for its answer.
  ASSERT_TRUE(service_->waitForRequests(2));
  EXPECT_EQ(service_->requests()[1].rawQuery, "window_minutes=120");
}

TEST_F(MarketPulseLoadTest, AFailureKeepsTheAnswerAndIsOnlyLogged) {
  serve(answerWith("BTC/USDT"));
  start();
  ASSERT_TRUE(settled());
  std::vector<std::string> logged;
  // Listening starts after the good load, so the two lines counted below belong to the two
  // failures.
  common::DebugLogCapture capture([&](const std::string& line) { logged.push_back(line); });
  // The first failure is an error status. The second is a successful status with a JSON list where
  // an object is expected, and it has to be handled in the same way: old rows kept, one line
  // logged.
  for (auto failure : {FakeService::Response::apiError(500, "internal"),
                       FakeService::Response::json(200, "[1, 2]")}) {
    service_->route("GET", kPath, failure);
    card_->loadMarketPulse();
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownSymbol(), "BTC/USDT");
  }
  ASSERT_EQ(logged.size(), 2u);
  for (const auto& line : logged) EXPECT_TRUE(line.starts_with("Error fetching market pulse: "));
  // Three loads ran one after another, each with its own pair, so a failed load lowers the flag
  // too.
  EXPECT_EQ(flags_, (std::vector<bool>{true, false, true, false, true, false}));
}

// No load counter: the answer that arrives last stays, and the flag stays on until the last
// running load has ended.
TEST_F(MarketPulseLoadTest, TheAnswerArrivingLastWins) {
  serve(answerWith("SLOW/USDT"), 600ms);
  start();
  // Makes sure the slow answer is bound to the first request before the route is replaced.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(answerWith("FAST/USDT"));
  card_->loadMarketPulse();
  ASSERT_TRUE(support::pumpUntil([&] { return shownSymbol() == "FAST/USDT"; }));
  // The fast answer is already on screen while the slow load still holds the flag up.
  EXPECT_TRUE(card_->loading());
  ASSERT_TRUE(settled());
  // The older request's answer came last and replaced the newer one. The two loads overlapped, so
  // the host saw a single pair.
  EXPECT_EQ(shownSymbol(), "SLOW/USDT");
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));
}

TEST_F(MarketPulseLoadTest, ACardThatIsGoneGetsNoAnswer) {
  serve(answerWith("BTC/USDT"), 300ms);
  start();
  ASSERT_TRUE(service_->waitForRequests(1));
  card_.reset();
  // Twice the answer's delay, so it has had time to arrive after the card was destroyed.
  support::pumpFor(600ms);
  // The flag callback is not called when the card goes, nor when the answer comes later. The last
  // value the host received is still true.
  EXPECT_EQ(flags_, (std::vector<bool>{true}));
}

TEST_F(MarketPulseLoadTest, ANewRefreshGenerationLoadsOnce) {
  serve(answerWith("BTC/USDT"));
  start(4);
  ASSERT_TRUE(settled());
  // 4 is the generation the card started with and is ignored, 5 loads, and the second 5 is ignored
  // again. With the first load that makes two requests.
  card_->setRefreshGeneration(4);
  card_->setRefreshGeneration(5);
  ASSERT_TRUE(settled());
  card_->setRefreshGeneration(5);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(MarketPulseLoadTest, StoredSettingsAndTheSharedCoin) {
  serve(answerWith("BTC/USDT"));
  struct Case {
    const char* name;
    std::optional<std::string> shared;  // restored before the card starts
    json view;
    std::string coin;
    std::string startView;
    std::string sharedAfter;
  };
  // The card keeps the bare coin and the selection keeps the pair: a stored "SOL" is shared as
  // "SOL/USDT", and a shared "ETH/USDT" is read back as "ETH". The stored view is matched exactly,
  // so other case, null and the number 3 all open the summary.
  const Case cases[] = {
      {"a stored HEATMAP is the summary", std::nullopt, "HEATMAP", "SOL", "summary", "SOL/USDT"},
      {"the exact word opens the heat map", std::nullopt, "heatmap", "SOL", "heatmap", "SOL/USDT"},
      {"a shared ETH/USDT beats the stored coin", "ETH/USDT", nullptr, "ETH", "summary",
       "ETH/USDT"},
      {"a shared ALL too", "ALL", 3, "ALL", "summary", "ALL"},
  };
  for (const auto& c : cases) {
    // The card must go first, because the next line destroys the selection it points to.
    card_.reset();
    shared_ = std::make_unique<cards::SharedSymbolSelection>();
    // Without a shared coin the selection stays empty, which lets the stored coin fill it.
    if (c.shared) shared_->setSharedSymbol(*c.shared);
    store(kPulseSymbolKey, "SOL");
    store(kPulseAlignmentKey, "SIDEWAYS");
    store(kPulseShowLegendKey, false);
    store(kPulseViewKey, c.view);
    start();
    EXPECT_EQ(card_->coin(), c.coin) << c.name;
    EXPECT_EQ(card_->view(), c.startView) << c.name;
    // The alignment is taken from the store as it stands, while the summary side starts as
    // "BULLISH" in each case.
    EXPECT_EQ(card_->alignment(), "SIDEWAYS") << c.name;
    EXPECT_FALSE(card_->legendShown()) << c.name;
    EXPECT_EQ(card_->summarySide(), "BULLISH") << c.name;
    EXPECT_EQ(shared_->symbol(), c.sharedAfter) << c.name;
    ASSERT_TRUE(settled());
  }
}

TEST_F(MarketPulseLoadTest, NothingStoredGivesTheDefaults) {
  serve(answerWith("BTC/USDT"));
  start();
  EXPECT_EQ(card_->settings(), MarketPulseSettings{});
  // The default coin is still published to an empty selection, although nothing is written to the
  // preferences.
  EXPECT_EQ(shared_->symbol(), "ALL");
  EXPECT_TRUE(stored(kPulseViewKey).is_null());  // reading stores nothing
}

TEST_F(MarketPulseLoadTest, ChoicesAreSharedLinkedAndStored) {
  serve(answerWith("BTCUSDT"));
  start();
  ASSERT_TRUE(settled());
  int changes = 0;
  // Added after the card has started, so the coin it shared at the start is not counted.
  auto watch = shared_->observe([&] { ++changes; });

  card_->selectPulseCoin("BTCUSDT");
  EXPECT_EQ(card_->coin(), "BTCUSDT");  // our own write does not come back as BTC
  EXPECT_EQ(shared_->symbol(), "BTC/USDT");
  EXPECT_EQ(linked_.linkedCoin(), "BTC/USDT");
  EXPECT_EQ(stored(kPulseSymbolKey), "BTCUSDT");
  // Card, selection, linked coin and preference all changed, but the selection notified only once.
  EXPECT_EQ(changes, 1);

  // Each setter stores at once, with no save step after it.
  card_->setPulseAlignment("BEARISH");
  card_->setPulseView("heatmap");
  card_->setPulseLegendShown(false);
  card_->setPulseSummarySide("BEARISH");
  EXPECT_EQ(stored(kPulseAlignmentKey), "BEARISH");
  EXPECT_EQ(stored(kPulseViewKey), "heatmap");
  EXPECT_EQ(stored(kPulseShowLegendKey), false);

  // Another card of the family picks a coin: followed and stored, no new request.
  shared_->setSharedSymbol("ETH/USDT");
  EXPECT_EQ(card_->coin(), "ETH");
  EXPECT_EQ(stored(kPulseSymbolKey), "ETH");
  EXPECT_EQ(service_->requestCount(), 1u);

  // A summary row opens its coin in the heat map on every alignment.
  card_->openSummaryRow("SOL/USDT");
  EXPECT_EQ(card_->view(), "heatmap");
  EXPECT_EQ(card_->alignment(), "ALL");
  EXPECT_EQ(card_->coin(), "SOL");
  EXPECT_EQ(shared_->symbol(), "SOL/USDT");
  // Opening a row changes the view, the alignment and the coin but leaves the chosen summary side
  // alone.
  EXPECT_EQ(card_->summarySide(), "BEARISH");

  // The selection accepts "ALL", but the linked coin keeps the last real one.
  card_->selectPulseCoin("ALL");
  EXPECT_EQ(shared_->symbol(), "ALL");
  EXPECT_EQ(linked_.linkedCoin(), "SOL/USDT");  // "ALL" is no linked coin
}

// The heat map shows a stored coin the answer lacks as all coins, yet the next save keeps the
// member's coin: a failed or empty first load never stores "ALL" over it.
TEST_F(MarketPulseLoadTest, AnAnswerWithoutTheStoredCoinKeepsIt) {
  service_->route("GET", kPath, FakeService::Response::apiError(503, "unavailable"));
  store(kPulseSymbolKey, "SOL");
  store(kPulseViewKey, "heatmap");
  start();
  ASSERT_TRUE(settled());
  // No answer has arrived, so the model finds no "SOL" and falls back to "ALL" in its own result.
  // The card's coin is a separate value and is not overwritten by what is drawn.
  EXPECT_EQ(buildPulseHeatmapModel(card_->heatmapIndex(), card_->coin(), card_->alignment(),
                                   ::texts::Language::English)
                .coin,
            "ALL");
  card_->tapPulseAlignment("ALL");  // the selected chip tapped again stores once more
  EXPECT_EQ(stored(kPulseSymbolKey), "SOL");
  EXPECT_EQ(card_->coin(), "SOL");
  EXPECT_EQ(shared_->symbol(), "SOL/USDT");
}

}  // namespace
