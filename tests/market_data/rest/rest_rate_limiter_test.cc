// The shared futures REST limiter on a manual clock, the ticker readers and the plausibility
// rule of backup prices.

#include "market_data/rest/rest_rate_limiter.h"

#include <gtest/gtest.h>

#include "market_data/rest/ticker_cache.h"
#include "support/manual_clock.h"

namespace {

using namespace market_data;
using namespace std::chrono_literals;
using nlohmann::json;

class LimiterTest : public testing::Test {
 protected:
  // The order of the members matters: the limiter is built from the clock, and the subscription,
  // whose callback writes to notifications_, comes last and so is destroyed first.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  RestRateLimiter limiter_{clock_};
  int notifications_ = 0;
  common::Subscription subscription_ = limiter_.observe([this] { ++notifications_; });
};

TEST_F(LimiterTest, TwoFailuresBlockWithOneNotification) {
  limiter_.reportRestFailure();
  EXPECT_FALSE(limiter_.blocked());
  // The success sets the count back to 0. Without that, the failure on the next line would be the
  // second and would block.
  limiter_.reportRestSuccess();  // not blocked: nothing announced
  limiter_.reportRestFailure();
  EXPECT_FALSE(limiter_.blocked());
  limiter_.reportRestFailure();
  EXPECT_TRUE(limiter_.blocked());
  limiter_.reportRestFailure();
  // Only the change to blocked is announced; the third failure still counts but says nothing new.
  EXPECT_EQ(notifications_, 1);
  EXPECT_EQ(limiter_.consecutiveFailures(), 3);
}

TEST_F(LimiterTest, ProbeTimesWhileBlockedAndUnblockingOnSuccess) {
  EXPECT_TRUE(limiter_.mayProbeRest());
  limiter_.reportRestFailure();
  limiter_.reportRestFailure();  // blocked at t
  limiter_.markBackupUsed(BackupExchange::okx);
  limiter_.markBackupUsed(BackupExchange::okx);
  EXPECT_EQ(notifications_, 2);  // the block, then OKX once

  // A granted probe starts the next 30 s. The one at 31 s makes 40 s and 60 s too early, the
  // latter by a single second, and 61 s is due again.
  const std::pair<std::chrono::seconds, bool> probes[] = {
      {10s, false}, {31s, true}, {40s, false}, {60s, false}, {61s, true}};
  auto elapsed = 0s;
  for (auto [at, allowed] : probes) {
    // The table holds times since the block, so the clock moves by the difference from the last
    // one.
    clock_->advance(at - elapsed);
    elapsed = at;
    EXPECT_EQ(limiter_.mayProbeRest(), allowed) << "t + " << at.count() << " s";
  }

  limiter_.reportRestSuccess();
  EXPECT_FALSE(limiter_.blocked());
  EXPECT_TRUE(limiter_.backupSourcesInUse().empty());
  // Unblocking and clearing the backups are announced together, as one notification.
  EXPECT_EQ(notifications_, 3);
  EXPECT_TRUE(limiter_.mayProbeRest());
}

TEST_F(LimiterTest, SuccessWhileHealthyKeepsBackupSources) {
  limiter_.markBackupUsed(BackupExchange::bybit);
  limiter_.reportRestSuccess();
  // Only a success that ends a block clears the backups; while healthy they stay.
  EXPECT_EQ(limiter_.backupSourcesInUse(), std::set{BackupExchange::bybit});
}

TEST(TickerQuotes, StreamAndRestKeys) {
  struct Case {
    const char* map;
    std::optional<TickerQuote> quote;
  } cases[] = {
      {R"({"c":"101.5","o":"100","h":"102","l":"99","q":"5000"})",
       TickerQuote{101.5, 100, 102, 99, 5000}},
      {R"({"lastPrice":"101.5","openPrice":"100"})", TickerQuote{101.5, 100, 101.5, 101.5, 0}},
      {R"({"c":"x","lastPrice":"101.5","o":"100"})", std::nullopt},  // the first present key rules
      {R"({"c":101.5,"o":100})", TickerQuote{101.5, 100, 101.5, 101.5, 0}},
      {R"({"o":"100"})", std::nullopt},
      {R"([1,2])", std::nullopt},
  };
  // A missing high or low takes the last price and a missing volume is 0, but without a last price
  // there is no quote. An unreadable "c" is not replaced by a good lastPrice.
  for (const auto& c : cases) EXPECT_EQ(readTickerQuote(json::parse(c.map)), c.quote) << c.map;
}

TEST(TickerCachePrices, PlausibleWithinFivePercent) {
  auto clock = std::make_shared<support::ManualClock>();
  auto cache = TickerCache::create(clock, {}, std::make_shared<ExchangeHostPause>(clock),
                                   std::make_shared<RestRateLimiter>(clock));
  // With no known price there is nothing to compare with, so even 1e9 passes.
  EXPECT_TRUE(cache->isPlausiblePrice("BTCUSDT", 1e9));  // nothing known yet
  EXPECT_EQ(cache->storePrice("BTCUSDT", 100), 100);
  // All measured against 100. Exactly 5 % off, at 95.0, is still plausible; NaN never is.
  const std::pair<double, bool> cases[] = {
      {105.1, false}, {104.9, true}, {95.0, true}, {94.9, false}, {std::nan(""), false}};
  for (auto [price, plausible] : cases)
    EXPECT_EQ(cache->isPlausiblePrice("BTCUSDT", price), plausible) << price;
  cache->storePrices({{"ZEROUSDT", 0}, {"BTCUSDT", 200}});
  // A price of 0 does not count as known, so any price passes for this symbol.
  EXPECT_TRUE(cache->isPlausiblePrice("ZEROUSDT", 5));
  // 205 is 2.5 % off the new 200 but far off the old 100, which shows that the stored price was
  // replaced.
  EXPECT_TRUE(cache->isPlausiblePrice("BTCUSDT", 205));
}

}  // namespace
