#pragma once
// The failure of an exchange request that the exchange answered with 418 (the address is banned)
// or 429 (too many requests): how long nothing more may be sent to it. Whoever receives it sends
// no request of that kind before the wait has passed; the host's shared pause
// (ExchangeHostPause) already holds every other caller back.

#include <chrono>
#include <optional>
#include <string_view>

namespace market_data {

struct ExchangeBackoffError {
  std::chrono::seconds wait{0};
  friend bool operator==(const ExchangeBackoffError&, const ExchangeBackoffError&) = default;
};

// Waits when an answer carries no readable "retry-after".
inline constexpr std::chrono::seconds kBanWait{300};       // 418
inline constexpr std::chrono::seconds kRateLimitWait{60};  // 429
// Bans last from 2 minutes to 3 days; a longer "retry-after" is cut to this.
inline constexpr std::chrono::seconds kLongestWait{3 * 24 * 3600};

// A chart that checked the newest candle pauses its futures requests for kUsedWeightPause when
// the used weight of the answer is above kUsedWeightPauseAbove (the minute's limit is 2400).
inline constexpr int kUsedWeightPauseAbove = 1199;
inline constexpr std::chrono::seconds kUsedWeightPause{10};

// The "retry-after" as a whole number of seconds (blanks around it allowed), at most
// kLongestWait; none when it is missing or not a whole number >= 0.
std::optional<std::chrono::seconds> retryAfterSeconds(std::optional<std::string_view> header);

// The wait a 418 or 429 answer asks for; none for every other status.
std::optional<std::chrono::seconds> backoffWaitOf(int status,
                                                  std::optional<std::string_view> retryAfter);

// kUsedWeightPause above the threshold; none at or below it and without a weight.
std::optional<std::chrono::seconds> usedWeightPause(std::optional<int> usedWeight);

}  // namespace market_data
