#include "market_data/rest/exchange_request.h"

#include <fmt/format.h>

#include <memory>

#include "platform/run_later.h"

namespace market_data {
namespace {

struct Exchange {
  platform::RequestHandle request;
};

}  // namespace

FetchHandle sendExchangeGet(platform::HttpClient& http, std::shared_ptr<ExchangeHostPause> pause,
                            std::string url, std::chrono::milliseconds timeout, ExchangeDone done) {
  auto exchange = std::make_shared<Exchange>();
  if (auto paused = pause->pauseOf(url)) {
    auto failure = platform::Failure::plain(
        fmt::format("{} is paused for {} s", exchangeHostOf(url), pause->remaining(url).count()));
    failure.code = std::string(kHostPausedCode);
    failure.status = paused->status;
    platform::runLater([weak = std::weak_ptr(exchange), done = std::move(done), failure] {
      if (weak.lock()) done(std::unexpected(failure));
    });
    return FetchHandle(exchange);
  }
  // No headers: nothing of the service (token, corporation, site) ever reaches an exchange.
  // The body limit goes on the request: the HTTP layer's smaller default would cut every larger
  // answer first.
  platform::HttpRequest request{
      .method = "GET", .url = url, .timeout = timeout, .maxBodyBytes = kMaxExchangeBody};
  exchange->request = http.send(
      std::move(request), [pause = std::move(pause), url, done = std::move(done)](auto outcome) {
        if (outcome) {
          pause->noteAnswer(url, *outcome);
          if (outcome->body.size() > kMaxExchangeBody)
            outcome = std::unexpected(platform::Failure::plain("The exchange answer is too large"));
        }
        done(std::move(outcome));
      });
  return FetchHandle(exchange);
}

}  // namespace market_data
