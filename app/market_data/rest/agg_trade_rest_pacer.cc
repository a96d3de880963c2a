/*
 * Decides from the times of recent requests, the last reported weight and a running block whether
 * one more history page may be sent. A granted call is counted at once, so ask only when about to
 * send.
 */
#include "market_data/rest/agg_trade_rest_pacer.h"

#include <charconv>

namespace market_data {

AggTradeRestPacer::AggTradeRestPacer(std::shared_ptr<platform::Clock> clock)
    : clock_(std::move(clock)) {}

AggTradeRestPacer& AggTradeRestPacer::shared() {
  static AggTradeRestPacer pacer(platform::glibClock());
  return pacer;
}

bool AggTradeRestPacer::mayRequestAggTrades() {
  const auto now = clock_->now();
  if (blockedUntil_ && now < *blockedUntil_) return false;
  // With a weight of 1800, a page sent 20 s ago refuses the next one; after 60 s it no longer
  // does.
  if (lastUsedWeight_ && *lastUsedWeight_ >= kHeavyWeight && !recent_.empty() &&
      now - recent_.back() < kWindow)
    return false;
  while (!recent_.empty() && now - recent_.front() >= kWindow) recent_.pop_front();
  if (static_cast<int>(recent_.size()) >= kMaxRequestsPerWindow) return false;
  recent_.push_back(now);
  return true;
}

void AggTradeRestPacer::recordUsedWeight(std::optional<std::string_view> header) {
  // Cleared first, so an answer without a readable weight also ends the heavy-weight limit.
  lastUsedWeight_.reset();
  if (!header || header->empty()) return;
  long long value = 0;
  auto [end, error] = std::from_chars(header->data(), header->data() + header->size(), value);
  if (error == std::errc() && end == header->data() + header->size()) lastUsedWeight_ = value;
}

void AggTradeRestPacer::blockAggTradeRequests(std::chrono::milliseconds duration) {
  blockedUntil_ = clock_->now() + duration;
}

}  // namespace market_data
