#pragma once
// Asynchronous HTTP requests over one libsoup session: a time limit and a body-size limit on
// every request, no redirects (a 3xx is an answer like any other), the network failures
// classified, the answer delivered on the loop of the thread that made the client: the main loop,
// or a background worker's own. Used from that thread only.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/failure.h"

typedef struct _SoupSession SoupSession;

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::size_t kDefaultMaxBodyBytes = 1024 * 1024;

struct HttpRequest {
  std::string method = "GET";
  std::string url{};
  HttpHeaders headers{};
  std::optional<std::string> body{};  // UTF-8 text or raw bytes, sent as they are
  std::chrono::milliseconds timeout{15000};
  // The longest answer body taken; a longer one is a failure, and its rest is never read.
  std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
  // A longer body is instead cut at the limit and the answer marked cut, for a reader that can
  // use the start of a long answer.
  bool keepBodyStart = false;
};

struct HttpResponse {
  int status = 0;
  HttpHeaders headers{};  // names in lower case, in the order received
  std::string body{};     // the bytes as received
  bool bodyCut = false;   // the body went on past maxBodyBytes (only with keepBodyStart)

  // The first value of a header, the name compared without regard to case.
  std::optional<std::string> header(std::string_view name) const;
  // The body as UTF-8 text by the charset of "content-type" (see http_body_text.h).
  Result<std::string> text() const;
};

namespace detail {
struct PendingRequest;
}

// Owns one request in flight. Destroying it or calling cancel() calls the request off, and its
// callback never runs; detach() lets it run to its end without an owner.
class RequestHandle {
 public:
  RequestHandle() = default;
  explicit RequestHandle(std::shared_ptr<detail::PendingRequest> pending);
  RequestHandle(RequestHandle&& other) noexcept = default;
  RequestHandle& operator=(RequestHandle&& other) noexcept;
  ~RequestHandle();

  void cancel();
  void detach();
  // True until the callback has run or the request was called off or detached.
  bool pending() const;

 private:
  std::shared_ptr<detail::PendingRequest> pending_;
};

class HttpClient {
 public:
  using Done = std::function<void(Result<HttpResponse>)>;

  // `clock` runs the time limits (tests pass a manual one).
  static std::shared_ptr<HttpClient> create(std::shared_ptr<Clock> clock = glibClock());
  // Requests already sent still end normally; their handles decide whether anyone hears it.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request. `done` runs once on the main loop, never inside this call: with the
  // response whatever its status, or with the failure (Timeout when the limit ran out).
  [[nodiscard]] RequestHandle send(HttpRequest request, Done done);

 private:
  HttpClient(SoupSession* session, std::shared_ptr<Clock> clock);

  SoupSession* session_;  // owned
  std::shared_ptr<Clock> clock_;
};

}  // namespace platform
