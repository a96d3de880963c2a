// The shared per-host pause on a manual clock: the waits of 418 and 429, a ban that is never
// shortened, Bybit's own ban answer, the used weight of any answer.

#include "market_data/rest/exchange_host_pause.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "market_data/rest/exchange_backoff_error.h"
#include "support/manual_clock.h"

namespace {

using namespace market_data;
using namespace std::chrono_literals;

// A header is added only when a value is given, so a test can tell a missing header from an
// unreadable one.
platform::HttpResponse answer(int status, std::optional<std::string> retryAfter = {},
                              std::optional<std::string> weight = {}) {
  platform::HttpResponse response{.status = status};
  if (retryAfter) response.headers.emplace_back("retry-after", *retryAfter);
  if (weight) response.headers.emplace_back("x-mbx-used-weight-1m", *weight);
  return response;
}

// Without a usable header a 429 waits 60 seconds and a 418 waits 300. Only whole, non-negative
// seconds are usable, with spaces around them allowed, so "1.5" and "-4" fall back to 300. A
// number too large even for 64 bits must end at the longest wait and not at the shorter fallback.
// Other statuses give no wait, even with the header set.
TEST(ExchangeBackoff, WaitOfAnAnswer) {
  struct Case {
    int status;
    std::optional<std::string_view> retryAfter;
    std::optional<std::chrono::seconds> wait;
  } cases[] = {{429, "12", 12s},
               {429, std::nullopt, 60s},
               {418, std::nullopt, 300s},
               {418, "soon", 300s},
               {418, "1.5", 300s},
               {418, "-4", 300s},
               {418, " 7200 ", 7200s},
               {418, "999999999", kLongestWait},
               {418, "99999999999999999999999", kLongestWait},
               {500, "12", std::nullopt},
               {200, std::nullopt, std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(backoffWaitOf(c.status, c.retryAfter), c.wait)
        << c.status << " " << c.retryAfter.value_or("-");
}

// The threshold itself already pauses: 1200 does, 1199 does not. An unknown weight is no reason to
// wait.
TEST(ExchangeBackoff, UsedWeightPauseAboveTheThreshold) {
  const std::pair<std::optional<int>, std::optional<std::chrono::seconds>> cases[] = {
      {1200, 10s},
      {2400, 10s},
      {1199, std::nullopt},
      {0, std::nullopt},
      {std::nullopt, std::nullopt}};
  for (const auto& [weight, pause] : cases)
    EXPECT_EQ(usedWeightPause(weight), pause) << weight.value_or(-1);
}

TEST(ExchangeHostPause, HostsAreKeptApartAndPausesEnd) {
  auto clock = std::make_shared<support::ManualClock>();
  ExchangeHostPause pause(clock);

  // The pause is stored by host alone: scheme, port, path and query are dropped, and the lookup
  // below ignores case.
  EXPECT_EQ(pause.noteAnswer("https://fapi.binance.com:8443/fapi/v1/klines?x=1", answer(429, "7")),
            7s);
  EXPECT_TRUE(pause.pauseOf("FAPI.binance.com"));
  EXPECT_FALSE(pause.pauseOf("https://www.okx.com/api/v5/market/candles"));
  EXPECT_EQ(pause.pauseOf("fapi.binance.com")->reason, ExchangeHostPause::Reason::RateLimited);

  clock->advance(6500ms);
  // Half a second of the 7 is left and is reported as 1, rounded up. Rounding down would give 0
  // while the pause still holds.
  EXPECT_EQ(pause.remaining("fapi.binance.com"), 1s);
  clock->advance(500ms);
  // The pause is over at exactly 7 seconds, not just after.
  EXPECT_FALSE(pause.pauseOf("fapi.binance.com"));
  EXPECT_EQ(pause.remaining("fapi.binance.com"), 0s);
}

// noteAnswer returns the wait of the answer it was given, not the time left for the host. That is
// why the late 429 returns 5 seconds while the host stays paused for 600 and keeps the reason
// Banned. A longer wait does replace the shorter one, and a later 200 doesn't lift the ban.
TEST(ExchangeHostPause, ABanIsExtendedNeverShortened) {
  auto clock = std::make_shared<support::ManualClock>();
  ExchangeHostPause pause(clock);
  pause.noteAnswer("fapi.binance.com", answer(418, "600"));
  // An answer to a request sent before the ban arrives late with a shorter wait.
  EXPECT_EQ(pause.noteAnswer("fapi.binance.com", answer(429, "5")), 5s);
  EXPECT_EQ(pause.remaining("fapi.binance.com"), 600s);
  EXPECT_EQ(pause.pauseOf("fapi.binance.com")->reason, ExchangeHostPause::Reason::Banned);
  pause.noteAnswer("fapi.binance.com", answer(418, "900"));
  EXPECT_EQ(pause.remaining("fapi.binance.com"), 900s);
  EXPECT_FALSE(pause.noteAnswer("fapi.binance.com", answer(200)));
  EXPECT_EQ(pause.remaining("fapi.binance.com"), 900s);
}

TEST(ExchangeHostPause, BybitAccessTooFrequent) {
  auto clock = std::make_shared<support::ManualClock>();
  ExchangeHostPause pause(clock);
  // For this host a 403 counts as a ban of 600 seconds, unless the answer names its own wait, as
  // the next one does.
  EXPECT_EQ(pause.noteAnswer("https://api.bybit.com/v5/market/kline", answer(403)), 600s);
  EXPECT_EQ(pause.noteAnswer("https://api.bybit.com/v5/market/kline", answer(403, "1200")), 1200s);
  // A 403 elsewhere is no ban of the address.
  EXPECT_FALSE(pause.noteAnswer("https://fapi.binance.com/fapi/v1/klines", answer(403)));
  EXPECT_FALSE(pause.pauseOf("fapi.binance.com"));
}

TEST(ExchangeHostPause, UsedWeightOfAnyAnswerForOneMinute) {
  auto clock = std::make_shared<support::ManualClock>();
  ExchangeHostPause pause(clock);
  EXPECT_FALSE(pause.usedWeight("fapi.binance.com"));
  // The weight is taken from a successful answer too, and it is kept for the host, whichever path
  // was asked.
  pause.noteAnswer("https://fapi.binance.com/fapi/v1/ticker/24hr", answer(200, {}, "1250"));
  EXPECT_EQ(pause.usedWeight("fapi.binance.com"), 1250);
  pause.noteAnswer("https://fapi.binance.com/fapi/v1/klines", answer(200, {}, "junk"));
  EXPECT_EQ(pause.usedWeight("fapi.binance.com"), 1250);  // an unreadable one changes nothing
  // The reading is dropped at exactly one minute, so an old weight can't go on holding back
  // requests.
  clock->advance(60s);
  EXPECT_FALSE(pause.usedWeight("fapi.binance.com"));
}

}  // namespace
