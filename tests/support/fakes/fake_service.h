#pragma once
// A loopback stand-in for the service's REST server: HTTPS on 127.0.0.1 (an ephemeral port)
// with the test certificate, reached as https://api.vantyr.test:<port> once installTestNetwork()
// has run. It serves on a thread and main context of its own, so a test drives its clients on
// the default context freely. Routes are scripted per test (unknown ones answer a JSON 404);
// every request is recorded.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libsoup/soup.h>

#include "platform/failure.h"

namespace support {

class FakeService {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  struct Response {
    int status = 200;
    Headers headers{};
    std::string body{};
    std::chrono::milliseconds delay{0};  // answered after this long
    bool hang = false;                   // never answered while the server runs
    bool chunked = false;                // sent without a declared length

    static Response json(int status, std::string body);
    // A refusal as the service words it: {"error": {"code": code, "message": message}}.
    static Response apiError(int status, std::string code, std::string message = {});
  };

  struct Request {
    std::string method{};
    std::string path{};
    std::string rawQuery{};                      // as sent, without "?"
    std::map<std::string, std::string> query{};  // decoded
    Headers headers{};                           // names as sent
    std::string body{};

    std::optional<std::string> header(std::string_view name) const;  // any case
  };

  struct Options {
    std::string host = "api.vantyr.test";
    // The certificate served, by its file name in the test certificate folder: "server" (signed
    // by the test authority), "selfsigned" (vouched for by nobody) or "othername" (signed by the
    // test authority for elsewhere.test only).
    std::string certificate = "server";
  };

  static platform::Result<std::unique_ptr<FakeService>> start();
  static platform::Result<std::unique_ptr<FakeService>> start(Options options);
  // Stops serving: open connections are dropped, hanging requests never answered.
  ~FakeService();
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  uint16_t port() const;
  std::string baseUrl() const;  // "https://<host>:<port>"

  // Answers `method` requests to exactly `path` (no query) with `response`, replacing an
  // earlier route for the same pair.
  void route(std::string method, std::string path, Response response);
  // Answers with what `responder` makes of each request (it runs on the server's thread, under
  // the service's lock: it must not call back into the service).
  using Responder = std::function<Response(const Request&)>;
  void route(std::string method, std::string path, Responder responder);

  std::vector<Request> requests() const;
  size_t requestCount() const;
  // Pumps the default main context until `count` requests have arrived; false on time-out.
  bool waitForRequests(size_t count,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  // Runs `fn` on the server's thread with its SoupServer and returns once it has run (for
  // handlers of other kinds, such as FakeExchange's websocket streams).
  void runOnServerThread(const std::function<void(SoupServer*)>& fn);

  // The record of a request as the server received it.
  static Request describe(SoupServerMessage* message);

 private:
  struct Impl;
  explicit FakeService(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace support
