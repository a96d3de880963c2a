#include "market_data/rest/exchange_request.h"

#include <fmt/format.h>

#include <memory>

#include "platform/run_later.h"

namespace market_data {
namespace {

struct Exchange {
  platform::RequestHandle request;
  platform::Timer hold;  // waiting for the host's used-weight hold to end
};

void startExchange(const std::shared_ptr<Exchange>& exchange,
                   std::shared_ptr<platform::HttpClient> http,
                   std::shared_ptr<ExchangeHostPause> pause, std::string url,
                   std::chrono::milliseconds timeout, ExchangeDone done) {
  if (auto paused = pause->pauseOf(url)) {
    auto failure = platform::Failure::plain(
        fmt::format("{} is paused for {} s", exchangeHostOf(url), pause->remaining(url).count()));
    failure.code = std::string(kHostPausedCode);
    failure.status = paused->status;
    platform::runLater([weak = std::weak_ptr(exchange), done = std::move(done), failure] {
      if (weak.lock()) done(std::unexpected(failure));
    });
    return;
  }
  if (auto hold = pause->weightHold(url)) {
    // Every request to the host waits, whoever sends it: the weight is the address's.
    auto clock = pause->clock();
    exchange->hold = clock->after(
        *hold, [weak = std::weak_ptr(exchange), http = std::move(http), pause = std::move(pause),
                url = std::move(url), timeout, done = std::move(done)]() mutable {
          auto exchange = weak.lock();
          if (!exchange) return;
          exchange->hold = {};
          startExchange(exchange, std::move(http), std::move(pause), std::move(url), timeout,
                        std::move(done));
        });
    return;
  }
  // No headers: nothing of the service (token, corporation, site) ever reaches an exchange. The
  // body limit goes on the request: the HTTP layer's smaller default would cut every larger
  // answer first.
  platform::HttpRequest request{
      .method = "GET", .url = url, .timeout = timeout, .maxBodyBytes = kMaxExchangeBody};
  exchange->request = http->send(
      std::move(request), [pause = std::move(pause), url, done = std::move(done)](auto outcome) {
        if (outcome) {
          pause->noteAnswer(url, *outcome);
          if (outcome->body.size() > kMaxExchangeBody)
            outcome = std::unexpected(platform::Failure::plain("The exchange answer is too large"));
        }
        done(std::move(outcome));
      });
}

}  // namespace

FetchHandle sendExchangeGet(std::shared_ptr<platform::HttpClient> http,
                            std::shared_ptr<ExchangeHostPause> pause, std::string url,
                            std::chrono::milliseconds timeout, ExchangeDone done) {
  auto exchange = std::make_shared<Exchange>();
  startExchange(exchange, std::move(http), std::move(pause), std::move(url), timeout,
                std::move(done));
  return FetchHandle(exchange);
}

}  // namespace market_data
