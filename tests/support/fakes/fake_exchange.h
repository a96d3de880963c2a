#pragma once
// A loopback stand-in for an exchange: REST routes served by the same machinery as FakeService
// (reached as https://fapi.vantyr.test:<port>, or under an exchange's own host name through
// urlFor), plus websocket streams on the same server (wss://fstream.vantyr.test:<port>). A stream
// sends its scripted frames to every new connection right after the handshake; later frames and
// server-side closes are sent on demand; what clients send is recorded.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/fakes/fake_service.h"

namespace support {

class FakeExchange {
 public:
  static platform::Result<std::unique_ptr<FakeExchange>> start();
  // Drops every open stream connection, then stops the server.
  ~FakeExchange();
  FakeExchange(const FakeExchange&) = delete;
  FakeExchange& operator=(const FakeExchange&) = delete;

  // The REST side: routes and recorded requests.
  FakeService& rest() { return *rest_; }
  std::string baseUrl() const;  // "https://fapi.vantyr.test:<port>"
  std::string wsUrl() const;    // "wss://fstream.vantyr.test:<port>"
  // "https://<host>:<port>" for one of the exchange hosts the test network knows
  // ("fapi.binance.com", "www.okx.com", "api.bybit.com"); every host reaches these same routes.
  std::string urlFor(const std::string& host) const;
  // The recorded requests whose "Host" header names `host`.
  std::vector<FakeService::Request> requestsTo(const std::string& host) const;
  // The streams under the exchange's own stream host: "wss://fstream.binance.com:<port>".
  std::string streamUrl() const;

  // Accepts websocket connections at `path` (any query); adding a path again replaces its
  // scripted frames for later connections.
  void addStream(const std::string& path, std::vector<std::string> frames = {});
  // Sends a text frame to every open connection of the stream (closing ones are skipped), or
  // only to those whose handshake query contains `queryPart`; how many it went to. Gaps,
  // duplicates and stale events are just frames; silence is sending none.
  size_t sendFrame(const std::string& path, const std::string& text,
                   const std::string& queryPart = {});
  // Sends the frames in order, in one turn of the server's loop.
  size_t sendFrames(const std::string& path, const std::vector<std::string>& texts);
  // Sends every open connection under `path` (a stream added at a folder takes every path below
  // it) the frames `framesFor` makes of the path and query its handshake asked for, in one turn
  // of the server's loop; `framesFor` runs on the server's thread. How many connections got any.
  using FramesFor =
      std::function<std::vector<std::string>(const std::string& path, const std::string& query)>;
  size_t sendEach(const std::string& path, const FramesFor& framesFor);
  // Closes every open connection of the stream from the server's side.
  void closeStream(const std::string& path, int code, const std::string& reason = {});

  size_t openConnections(const std::string& path) const;
  // The raw queries of the open connections, oldest first.
  std::vector<std::string> openQueries(const std::string& path) const;
  // The handshakes accepted so far, oldest first (query and headers as sent).
  std::vector<FakeService::Request> handshakes(const std::string& path) const;
  // Text frames received from clients, oldest first.
  std::vector<std::string> receivedFrames(const std::string& path) const;

  // Pump the default main context until the condition holds; false on time-out.
  bool waitForConnections(const std::string& path, size_t count,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  bool waitForReceived(const std::string& path, size_t count,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

 private:
  struct Streams;
  FakeExchange(std::unique_ptr<Streams> streams, std::unique_ptr<FakeService> rest);

  std::unique_ptr<Streams> streams_;  // outlives the server, whose handlers point into it
  std::unique_ptr<FakeService> rest_;
};

}  // namespace support
