#pragma once
// The service's price candles (GET /dashboard/price-candles) for the chart's loads. Requests
// of the same session to the same address share one answer: a request started within the last 10 s
// gives its answer (or its failure) to every later asker; a failed request is forgotten at
// once. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/session/session_api.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace chart {

inline constexpr std::chrono::seconds kPriceCandlesShareWindow{10};

struct PriceCandlesQuery {
  int limit = 120;
  std::optional<std::string> timeframe;  // none: the server's default timeframe
  std::optional<std::int64_t> beforeTimeMs;
};

// Owns one asker's wait; dropping it means its callback never runs (the shared request goes on
// for the others).
class PriceCandlesCall {
 public:
  PriceCandlesCall() = default;
  explicit PriceCandlesCall(std::shared_ptr<void> waiter) : waiter_(std::move(waiter)) {}
  bool pending() const { return static_cast<bool>(waiter_); }

 private:
  std::shared_ptr<void> waiter_;
};

class PriceCandlesRequests {
 public:
  using Done = std::function<void(platform::Result<nlohmann::json>)>;

  explicit PriceCandlesRequests(std::shared_ptr<platform::Clock> clock);
  // The process's one instance, on the real clock.
  static std::shared_ptr<PriceCandlesRequests> shared();

  // `symbol` and `timeZone` are left out of the query when empty. Any status but 200 fails
  // with the server's error.
  // Shared per session (SessionApi::sessionKey), never across sessions.
  [[nodiscard]] PriceCandlesCall fetch(const core::SessionApi& api, std::string_view symbol,
                                       std::string_view timeZone, const PriceCandlesQuery& query,
                                       Done done);

  std::size_t entryCount() const { return entries_.size(); }

 private:
  struct Entry;
  std::shared_ptr<platform::Clock> clock_;
  std::map<std::string, std::shared_ptr<Entry>> entries_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();  // answers after this object is gone
                                                          // still reach their waiters
};

}  // namespace chart
