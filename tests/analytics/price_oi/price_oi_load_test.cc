// The card's load against the loopback service on a manual clock: the bar-aligned refresh and
// its one quick retry while collection is behind, the pause while away, the linked coin the
// service does not carry, and a choice made while a load runs.

#include "analytics/price_oi/price_oi_card.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cards/linked_coin_service.h"
#include "common/preference_scope.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace price_oi;

constexpr char kPath[] = "/dashboard/price-oi-analysis";
// The same address as the one signed in below, and the scope that store() and the card both use
// for their preference keys.
const std::optional<std::string> kScope = "ann@example.com";
// 2027-01-04 10:00:00 UTC.
const auto kTen = std::chrono::system_clock::time_point(std::chrono::seconds(1'799'056'800));

// The wait runs to 14 seconds after a bar boundary, and a boundary just passed still counts until
// those seconds are over: at 10:05:05 the target is 10:05:14, not the bar after it.
TEST(NextAlignedBarTime, FourteenSecondsPastTheNextBar) {
  struct Case {
    const char* timeframe;
    std::chrono::milliseconds at;  // after 10:00
    std::chrono::milliseconds delay;
  };
  const Case cases[] = {
      {"5m", 150s, 164s},            // 10:02:30 -> 10:05:14
      {"5m", 305s, 9s},              // 10:05:05 -> 10:05:14
      {"1h", 3599'500ms, 14'500ms},  // 10:59:59.5 -> 11:00:14
      {"1h", 3613'500ms, 1s},        // 11:00:13.5: half a second, raised to one
  };
  for (const auto& c : cases)
    EXPECT_EQ(nextAlignedBarTime(c.timeframe, kTen + c.at), c.delay) << c.timeframe << c.at;
}

class PriceOiLoadTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A failed assertion in the base set-up returns only from that function, so it has to be asked
    // for here before signing in.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "UTC");
  }
  void TearDown() override {
    // The card uses the session and the service, so it goes before the base class takes them down.
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // Answers for the coin asked (BTCUSDT when none), or as `substitute` says.
  void serve(std::string status = "CURRENT", std::map<std::string, std::string> substitute = {},
             std::chrono::milliseconds delay = 0ms) {
    // The arguments are captured by copy because the handler answers requests after serve() has
    // returned.
    service_->route("GET", kPath, [=](const FakeService::Request& request) {
      const auto asked = request.query.contains("symbol") ? request.query.at("symbol") : "BTCUSDT";
      const auto found = substitute.find(asked);
      json body{{"symbol", found == substitute.end() ? asked : found->second},
                {"timeframe", "5m"},
                {"collection_health", {{"status", status}}}};
      auto response = FakeService::Response::json(200, body.dump());
      response.delay = delay;
      return response;
    });
  }
  void store(std::string_view key, json value) {
    prefs_->set(common::scopedPreferenceKey(key, kScope), std::move(value));
  }
  void start() {
    // The flags record every change of the loading state in order, which lets a test tell a silent
    // refresh from a visible load.
    card_ = std::make_unique<PriceOiCard>(
        PriceOiCard::Services{.api = api_,
                              .clock = *clock_,
                              .foreground = foreground_,
                              .preferences = prefs_.get(),
                              .scope = kScope,
                              .linkedCoin = &linked_},
        PriceOiCard::Host{.onLoadingChanged = [this](bool on) { flags_.push_back(on); }});
    card_->start();
  }
  // False means that a request was still running after 10 seconds. It is true at once when nothing
  // has started, so after a timer the tests first wait for the service to see the request.
  bool settled() {
    return support::pumpUntil([&] { return !card_->requestInFlight(); }, 10s);
  }
  std::string asked(std::size_t i) const {
    const auto query = service_->requests().at(i).query;
    return query.contains("symbol") ? query.at("symbol") : "";
  }
  std::string shown() const { return card_->answer() ? card_->answer()->symbol : "none"; }

  // The clock starts at 10:02:30, so the first refresh of a five-minute timeframe is due 164
  // seconds later, at 10:05:14.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(kTen + 150s);
  core::AppForegroundState foreground_{*clock_};
  support::TempPreferences prefs_;
  cards::LinkedCoinService linked_{nullptr};
  std::vector<bool> flags_;
  // Declared last, so it is destroyed before the clock, the foreground state and the linked coins
  // it was built with.
  std::unique_ptr<PriceOiCard> card_;
};

// Every answer here is stale, yet the waits are 164 s, 10 s and then the next bar again: only a
// timed refresh earns the quick retry, and the retry does not earn another.
TEST_F(PriceOiLoadTest, AStaleCollectionIsRetriedOnceTenSecondsAfterATimedRefresh) {
  serve("STALE");
  start();
  ASSERT_TRUE(settled());
  EXPECT_EQ(card_->refreshDelay(), 164s) << "a load the member asked for is not retried";
  clock_->advance(164s);
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(settled());
  EXPECT_EQ(card_->refreshDelay(), 10s);
  clock_->advance(10s);
  ASSERT_TRUE(service_->waitForRequests(3));
  ASSERT_TRUE(settled());
  EXPECT_EQ(card_->refreshDelay(), nextAlignedBarTime("5m", clock_->now())) << "then the bars";
  // The one pair comes from the first load; neither the timed refresh nor its retry touched the
  // loading state.
  EXPECT_EQ(flags_, (std::vector<bool>{true, false})) << "refreshes are silent";
}

TEST_F(PriceOiLoadTest, AwayNoTimerRunsAndTheReturnReloadsSilently) {
  serve();
  start();
  ASSERT_TRUE(settled());
  foreground_.setForeground(false);
  clock_->advance(core::AppForegroundState::kAwayDelay);
  ASSERT_TRUE(foreground_.away());
  support::pumpFor(200ms);
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->refreshDelay());
  const auto away = service_->requestCount();
  // Half an hour covers several five-minute bars, so a timer left running would show up as a
  // request.
  clock_->advance(30min);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), away);
  foreground_.setForeground(true);
  // The reload comes 600 ms after the return, and the test stops one millisecond short of it first
  // to show that it is not sent at once.
  clock_->advance(599ms);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), away);
  clock_->advance(1ms);
  ASSERT_TRUE(service_->waitForRequests(away + 1));
  ASSERT_TRUE(settled());
  EXPECT_TRUE(card_->refreshDelay());
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));
}

// The service answers a request for the linked coin with another symbol. With a stored symbol the
// card asks again for that one; without it the card keeps the answer it got, so shown and chosen
// are both BTCUSDT.
TEST_F(PriceOiLoadTest, ALinkedCoinTheServiceDoesNotCarry) {
  struct Case {
    const char* previous;
    std::vector<std::string> asked;
    const char* shown;
  };
  const Case cases[] = {{"SOLUSDT", {"ETH", "SOLUSDT"}, "SOLUSDT"}, {"", {"ETH"}, "BTCUSDT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.previous);
    // The service keeps its requests over both rounds, so positions are counted from here.
    const auto before = service_->requestCount();
    serve("CURRENT", {{"ETH/USDT", "BTCUSDT"}, {"ETHUSDT", "BTCUSDT"}, {"ETH", "BTCUSDT"}});
    store(kSymbolKey, c.previous);
    linked_.selectLinkedCoin("ETH/USDT");
    start();
    ASSERT_TRUE(support::pumpUntil(
        [&] {
          return service_->requestCount() == before + c.asked.size() && !card_->requestInFlight();
        },
        10s));
    // An unwanted further request would arrive a little later, so the count is checked again after
    // a pause.
    support::pumpFor(200ms);
    ASSERT_EQ(service_->requestCount(), before + c.asked.size());
    // Only the start is compared, which leaves open which spelling of the coin is asked for.
    EXPECT_TRUE(asked(before).starts_with(c.asked[0])) << asked(before);
    if (c.asked.size() > 1) {
      EXPECT_EQ(asked(before + 1), c.asked[1]);
    }
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(card_->choices().symbol, c.shown);
    // Assigning a new card would build it while the old one still existed, and the old one could
    // then react to the next round's coin.
    card_.reset();
  }
}

TEST_F(PriceOiLoadTest, AChoiceDuringALoadLoadsTheNewestAndKeepsIt) {
  serve("CURRENT", {}, 600ms);
  start();
  ASSERT_TRUE(service_->waitForRequests(1));
  // The route is replaced only after the first request has reached the service, so that one keeps
  // its 600 ms delay and the second is answered at once.
  serve();
  card_->chooseSymbol("ETHUSDT");
  ASSERT_TRUE(settled());
  // Longer than the 600 ms of the first answer: if that late BTCUSDT reply were accepted, it would
  // now have replaced ETHUSDT.
  support::pumpFor(900ms);
  EXPECT_EQ(service_->requestCount(), 2u);
  EXPECT_EQ(asked(1), "ETHUSDT");
  EXPECT_EQ(shown(), "ETHUSDT");
  EXPECT_EQ(card_->choices().symbol, "ETHUSDT");
  EXPECT_EQ(prefs_->get(common::scopedPreferenceKey(kSymbolKey, kScope)), json("ETHUSDT"));
  EXPECT_FALSE(card_->loading());
}

// Changing the view sends nothing, so the ranked coin's load is the second request, at index 1.
// Opening the coin also updates the linked coin, in its "SOL/USDT" spelling, and stores the
// overview as the view.
TEST_F(PriceOiLoadTest, ARankedCoinOpensItsOverviewAndLoadsIt) {
  serve();
  start();
  ASSERT_TRUE(settled());
  card_->chooseView("CHART");
  card_->openRankedSymbol("SOLUSDT");
  EXPECT_EQ(card_->choices().view, "OVERVIEW");
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked(1), "SOLUSDT");
  EXPECT_EQ(linked_.linkedCoin(), std::optional<std::string>("SOL/USDT"));
  EXPECT_EQ(prefs_->get(common::scopedPreferenceKey(kViewKey, kScope)), json("OVERVIEW"));
  EXPECT_EQ(service_->requestCount(), 2u) << "a view alone loads nothing";
}

}  // namespace
