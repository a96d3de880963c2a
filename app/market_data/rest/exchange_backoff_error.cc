/*
 * Turns the status, "retry-after" and used weight of an exchange answer into a wait, or none when
 * the answer asks for none. The functions keep no state; acting on the wait is up to the caller.
 */
#include "market_data/rest/exchange_backoff_error.h"

#include <charconv>
#include <cstdint>

namespace market_data {

std::optional<std::chrono::seconds> retryAfterSeconds(std::optional<std::string_view> header) {
  if (!header) return std::nullopt;
  std::string_view text = *header;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty() || text.front() == '-') return std::nullopt;
  uint64_t seconds = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be digits, so "1.5" gives none. This comes before the range check, so a
  // number too big for 64 bits still counts as the longest wait.
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return kLongestWait;
  if (error != std::errc()) return std::nullopt;
  // "300000" is cut to 259200 s.
  if (seconds > static_cast<uint64_t>(kLongestWait.count())) return kLongestWait;
  return std::chrono::seconds(static_cast<int64_t>(seconds));
}

std::optional<std::chrono::seconds> backoffWaitOf(int status,
                                                  std::optional<std::string_view> retryAfter) {
  if (status != 418 && status != 429) return std::nullopt;
  if (auto seconds = retryAfterSeconds(retryAfter)) return *seconds;
  // Reached without a readable header: 300 s for a 418, 60 s for a 429.
  return status == 418 ? kBanWait : kRateLimitWait;
}

std::optional<std::chrono::seconds> usedWeightPause(std::optional<int> usedWeight) {
  if (!usedWeight || *usedWeight <= kUsedWeightPauseAbove) return std::nullopt;
  return kUsedWeightPause;
}

}  // namespace market_data
