/*
 * Builds the two exchange requests a live order book needs: a REST snapshot of up to 1000 levels
 * and a WebSocket channel of depth changes. The constructor fills each option left empty, so both
 * methods use the transport and addresses without checking them. A refused, oversized or malformed
 * snapshot reaches the `done` callback as a failure, not as an exception.
 */
#include "market_data/depth_snapshot_client.h"

#include "core/build_config.h"
#include "market_data/stream_endpoints.h"

namespace market_data {

DepthSnapshotClient::DepthSnapshotClient(Options options) : options_(std::move(options)) {
  if (!options_.http) options_.http = platform::HttpClient::create();
  if (!options_.channels) options_.channels = defaultChannelFactory();
  if (options_.restBase.empty()) options_.restBase = std::string(core::futuresRestBaseUrl());
  if (options_.webSocketBase.empty()) options_.webSocketBase = std::string(kFuturesWebSocketBase);
}

platform::RequestHandle DepthSnapshotClient::fetchDepthSnapshot(
    std::string_view symbol, std::function<void(platform::Result<nlohmann::json>)> done) {
  platform::HttpRequest request;
  request.url = options_.restBase + "/fapi/v1/depth?symbol=" + restSymbol(symbol) + "&limit=1000";
  request.timeout = kSnapshotTimeout;
  // The callback captures only `done`, not this client, so handling the answer does not touch the
  // client's state.
  return options_.http->send(
      std::move(request),
      [done = std::move(done)](platform::Result<platform::HttpResponse> answer) {
        if (!answer) return done(std::unexpected(std::move(answer.error())));
        if (answer->status != 200) {
          auto failure =
              platform::Failure::plain("Binance depth " + std::to_string(answer->status));
          // The HTTP status travels with the failure, so the caller can act on the code instead of
          // the text.
          failure.status = answer->status;
          return done(std::unexpected(std::move(failure)));
        }
        // Tested before parsing, so an oversized body never costs a JSON tree.
        if (answer->body.size() > kMaxExchangeBody)
          return done(std::unexpected(platform::Failure::plain("Binance depth")));
        auto body = nlohmann::json::parse(answer->body, nullptr, false);
        // With exceptions off, broken JSON gives a discarded value, which is not an object, so one
        // test covers both cases.
        if (!body.is_object())
          return done(std::unexpected(platform::Failure::plain("Binance depth")));
        done(std::move(body));
      });
}

std::unique_ptr<platform::WebSocketClient> DepthSnapshotClient::openDepthChannel(
    std::string_view symbol, bool fast, platform::WebSocketHandlers handlers) {
  const std::string stream = streamSymbol(symbol) + "@depth@" + (fast ? "100ms" : "500ms");
  return options_.channels(streamAddress(options_.webSocketBase, kPublicStreamPath, stream),
                           std::move(handlers));
}

}  // namespace market_data
