/*
 * Fetches order book snapshots over REST and opens the websocket channels for their changes. The
 * constructor fills every option left empty, so the methods use them unchecked. A snapshot request
 * ends in one callback with either a JSON object or a failure, while a channel reports through the
 * handlers it is given.
 */
#include "market_data/book/depth_snapshot_client.h"

#include "core/build_config.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/exchange_timeouts.h"
#include "market_data/streams/stream_endpoints.h"
#include "market_data/symbols.h"
#include "platform/run_later.h"

namespace market_data {

DepthSnapshotClient::DepthSnapshotClient(Options options) : options_(std::move(options)) {
  if (!options_.http) options_.http = MarketDataContext::sharedHttp();
  if (!options_.channels) options_.channels = defaultChannelFactory();
  if (options_.restBase.empty()) options_.restBase = std::string(core::futuresRestBaseUrl());
  if (options_.webSocketBase.empty()) options_.webSocketBase = std::string(kFuturesWebSocketBase);
  if (!options_.hostPause) options_.hostPause = ExchangeHostPause::shared();
}

std::chrono::seconds DepthSnapshotClient::pauseRemaining() const {
  // The pause is looked up by the REST base address, the same one the snapshot request is built
  // on.
  return options_.hostPause->remaining(options_.restBase);
}

FetchHandle DepthSnapshotClient::fetchDepthSnapshot(
    std::string_view symbol, std::function<void(platform::Result<nlohmann::json>)> done) {
  auto requestSymbol = requestSymbolOf(restSymbol(symbol));
  if (!requestSymbol) {
    // The failure arrives later, not inside this call, so the caller already has the handle when
    // done runs. The handle takes over the token: once it is dropped, the weak pointer no longer
    // locks and done is not called.
    auto alive = std::make_shared<char>();
    platform::runLater([weak = std::weak_ptr(alive), done = std::move(done)] {
      if (weak.lock()) done(std::unexpected(platform::Failure::plain("Binance depth")));
    });
    return FetchHandle(alive);
  }
  return sendExchangeGet(
      options_.http, options_.hostPause,
      options_.restBase + "/fapi/v1/depth?symbol=" + *requestSymbol + "&limit=1000",
      kDepthSnapshotTimeout,
      [done = std::move(done)](platform::Result<platform::HttpResponse> answer) {
        if (!answer) return done(std::unexpected(std::move(answer.error())));
        if (answer->status != 200) {
          auto failure =
              platform::Failure::plain("Binance depth " + std::to_string(answer->status));
          // Keeps the status as a number too, so callers need not read it out of the text.
          failure.status = answer->status;
          return done(std::unexpected(std::move(failure)));
        }
        auto body = parseExchangeJson(answer->body);
        if (!body || !body->is_object())
          return done(std::unexpected(platform::Failure::plain("Binance depth")));
        done(std::move(*body));
      });
}

std::unique_ptr<platform::WebSocketClient> DepthSnapshotClient::openDepthChannel(
    std::string_view symbol, bool fast, platform::WebSocketHandlers handlers) {
  // Checked in its REST form, as for the snapshot, so both accept the same symbols.
  if (!isRequestSymbol(restSymbol(symbol))) return nullptr;
  // A stream symbol of btcusdt gives btcusdt@depth@100ms when fast and btcusdt@depth@500ms
  // otherwise.
  const std::string stream = streamSymbol(symbol) + "@depth@" + (fast ? "100ms" : "500ms");
  return options_.channels(streamAddress(options_.webSocketBase, kPublicStreamPath, stream),
                           std::move(handlers));
}

}  // namespace market_data
