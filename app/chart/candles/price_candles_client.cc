/*
 * Joins equal requests: a key made of the session key and the full request URL leads to an Entry,
 * which holds the start time, the answer once known and the askers still waiting. The map and the
 * network callback both own the Entry, while waiters are held weakly because the returned
 * PriceCandlesCall owns them. A fetch first drops expired entries, then joins the entry under its
 * key or starts a request that answers all its waiters.
 */
#include "chart/candles/price_candles_client.h"

#include <vector>

#include "core/rest/server_base_url.h"
#include "platform/run_later.h"

namespace chart {

struct PriceCandlesRequests::Entry {
  std::chrono::system_clock::time_point started;
  std::optional<platform::Result<nlohmann::json>> answer;
  std::vector<std::weak_ptr<Done>> waiters;
};

PriceCandlesRequests::PriceCandlesRequests(std::shared_ptr<platform::Clock> clock)
    : clock_(std::move(clock)) {}

std::shared_ptr<PriceCandlesRequests> PriceCandlesRequests::shared() {
  static const auto requests = std::make_shared<PriceCandlesRequests>(platform::glibClock());
  return requests;
}

PriceCandlesCall PriceCandlesRequests::fetch(const core::SessionApi& api, std::string_view symbol,
                                             std::string_view timeZone,
                                             const PriceCandlesQuery& query, Done done) {
  // The parameters in the order the service documents.
  core::QueryList params{{"limit", std::to_string(query.limit)}};
  if (!symbol.empty()) params.emplace_back("symbol", std::string(symbol));
  if (query.timeframe && !query.timeframe->empty())
    params.emplace_back("timeframe", *query.timeframe);
  if (query.beforeTimeMs)
    params.emplace_back("before_time_ms", std::to_string(*query.beforeTimeMs));
  if (!timeZone.empty()) params.emplace_back("timezone", std::string(timeZone));
  const std::string path = "/dashboard/price-candles";
  // The session's key, never its token: the key may be seen where the token must not.
  const std::string key = api.sessionKey() + " " +
                          core::buildRequestUrl(core::currentServerBaseUrl(), path, {}, params);

  const auto now = clock_->now();
  // Shared up to and with the window's last instant.
  std::erase_if(entries_, [&](const auto& item) {
    // Age counts from the start of the request, so an entry still unanswered after 10 s leaves the
    // map too. Its waiters are still served, because the network callback keeps the entry alive.
    return now - item.second->started > kPriceCandlesShareWindow;
  });

  auto waiter = std::make_shared<Done>(std::move(done));
  if (const auto at = entries_.find(key); at != entries_.end()) {
    auto entry = at->second;
    if (entry->answer) {
      // Answered already: deliver on a later turn, as a fresh request would.
      platform::runLater([weak = std::weak_ptr<Done>(waiter), answer = *entry->answer] {
        if (auto w = weak.lock()) (*w)(answer);
      });
    } else {
      entry->waiters.push_back(waiter);
    }
    return PriceCandlesCall(waiter);
  }

  auto entry = std::make_shared<Entry>();
  entry->started = now;
  entry->waiters.push_back(waiter);
  entries_[key] = entry;

  core::ApiRequest request;
  request.path = path;
  request.repeatedQuery = std::move(params);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  auto call = api.call(std::move(request), [this, weakSelf = std::weak_ptr<int>(alive_), entry,
                                            key](platform::Result<nlohmann::json> result) {
    entry->answer = result;
    if (!result && !weakSelf.expired()) {
      // The key may by now belong to a newer entry: a request started at 0 s that fails at 12 s
      // must not remove one started at 11 s.
      if (const auto at = entries_.find(key); at != entries_.end() && at->second == entry) {
        entries_.erase(at);
      }
    }
    // The list is emptied before the callbacks run, so one that calls fetch again cannot change
    // the vector being walked.
    for (const auto& weak : std::exchange(entry->waiters, {})) {
      if (auto w = weak.lock()) (*w)(result);
    }
  });
  call.detach();
  return PriceCandlesCall(waiter);
}

}  // namespace chart
