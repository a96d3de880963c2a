#pragma once
// The one road from the application to the REST server. Every endpoint operation builds its
// address from the chosen server (read when the request is built), adds the header set that
// fits the caller, waits through sendApiRequest (time limit, failure classification, the
// slow-server notice), tests the status, turns a failed answer into an error (api_error.h) and
// decodes the JSON body. The client holds no token and no address: a request names the session
// token it carries, and only the client turns it into the "Authorization" header.
// Main-loop thread only; answers arrive on the main loop, never inside the call.

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/multipart_body.h"
#include "platform/failure.h"
#include "platform/net/http_client.h"

namespace core {

inline constexpr std::chrono::milliseconds kRestTimeLimit{15000};
// The longest answer bodies taken, by kind of request; a longer one is a failure.
inline constexpr std::size_t kRestBodyLimit = 1024 * 1024;
inline constexpr std::size_t kLargeRestBodyLimit = 64 * 1024 * 1024;  // decoded off the main loop

// Query parameters by name; encoded by the address builder.
using QueryParams = std::map<std::string, std::string>;
// Parameters whose names may repeat ("coin_ids=1&coin_ids=2"), sent in the list's order.
using QueryList = std::vector<std::pair<std::string, std::string>>;

// Which statuses count as success. 3xx always fails: a token must never follow a redirect.
enum class StatusRule { Success2xx, Only200 };
// What the decoded body must be.
enum class BodyShape { Object, Array, Any };

struct ApiRequest {
  std::string method = "GET";
  std::string path{};  // begins with "/"; segments from data are encoded by the caller
  QueryParams query{};
  QueryList repeatedQuery{};        // after `query`, in order
  platform::HttpHeaders headers{};  // besides the token's (the build's identification, say)
  // The session token the request carries as "Authorization: Bearer <token>"; none: no token.
  std::optional<std::string> token{};
  // Sent as UTF-8 JSON text, keys in the order they were written (some requests promise the
  // server an order).
  std::optional<nlohmann::ordered_json> body{};
  // Sent as it is with its own content type (a multipart upload); not beside `body`.
  std::optional<RawBody> rawBody{};
  std::chrono::milliseconds timeout = kRestTimeLimit;
  StatusRule statusRule = StatusRule::Success2xx;
  BodyShape shape = BodyShape::Object;
  bool decodeOffMainThread = false;  // for large answers (alerts, dashboards)
  // None: kLargeRestBodyLimit for answers decoded off the main loop, else kRestBodyLimit.
  std::optional<std::size_t> maxBodyBytes{};
};

// Base address, path and query ("?a=1&b=x%20y", names in order); the path is taken as it is.
std::string buildRequestUrl(std::string_view baseUrl, std::string_view path,
                            const QueryParams& query = {});
// The same with `repeated` after `query`, each pair in its order.
std::string buildRequestUrl(std::string_view baseUrl, std::string_view path,
                            const QueryParams& query, const QueryList& repeated);
// One path segment taken from data, percent-encoded.
std::string encodePathSegment(std::string_view segment);

// The HTTP request of `request` on the server at `baseUrl`: the token's "Authorization" header,
// the other headers, the body as strict UTF-8 JSON with its content type. For a probe of a
// server other than the current one; everything else goes through ApiClient.
platform::Result<platform::HttpRequest> buildHttpRequest(const ApiRequest& request,
                                                         std::string_view baseUrl);

// The build's identification, sent before sign-in: X-App-Corp-Id and X-App-Site.
const platform::HttpHeaders& preSignInHeaders();
// The same plus "Content-Type: application/json".
platform::HttpHeaders preSignInJsonHeaders();

// A failure of the HTTP layer as the REST client reports it: a time-out is "request_timeout";
// a connection failure, and a plain one whose text names a socket, host-lookup, unreachable,
// refused or browser request error, is "network_unavailable" (keeping its kind); anything
// else (a TLS failure, say) is returned unchanged. `slow` is set when the watchdog is told.
platform::Failure classifyRequestFailure(platform::Failure failure, bool* slow = nullptr);

// Owns one REST call. Destroying it or cancel() calls it off and its callback never runs;
// detach() lets it run to its end without an owner.
class ApiCall {
 public:
  struct State;
  ApiCall() = default;
  ApiCall(std::shared_ptr<State> state, platform::RequestHandle http);
  ApiCall(ApiCall&&) noexcept = default;
  ApiCall& operator=(ApiCall&& other) noexcept;
  ~ApiCall();

  void cancel();
  void detach();
  bool pending() const;

 private:
  std::shared_ptr<State> state_;
  platform::RequestHandle http_;
};

// Sends a request that is already built and waits for it through the time limit; delivers the
// response whatever its status (500 and above tell the slow-server hook), or the classified
// failure. The one place where the slow-server hook is told.
[[nodiscard]] platform::RequestHandle sendApiRequest(
    platform::HttpClient& http, platform::HttpRequest request,
    std::function<void(platform::Result<platform::HttpResponse>)> done);

class ApiClient {
 public:
  using JsonDone = std::function<void(platform::Result<nlohmann::json>)>;
  using ResponseDone = std::function<void(platform::Result<platform::HttpResponse>)>;
  // Asked as the answer arrives, before its status is read: a failure drops the answer (no
  // failure hook runs for it) and is delivered instead. For answers that may no longer belong
  // to whoever asked (SessionApi).
  using AnswerGate = std::function<std::optional<platform::Failure>()>;

  // The client of the whole process (one connection pool), or one a test gives.
  ApiClient();
  explicit ApiClient(std::shared_ptr<platform::HttpClient> http);

  // The whole request path; the JSON body, or the failure.
  [[nodiscard]] ApiCall call(ApiRequest request, JsonDone done, AnswerGate gate = {}) const;
  // Up to sendApiRequest, for an operation with its own status test (404 as empty, say); it
  // calls raiseApiError itself.
  [[nodiscard]] ApiCall send(const ApiRequest& request, ResponseDone done,
                             AnswerGate gate = {}) const;

  // The plain verbs, with the session token or none.
  [[nodiscard]] ApiCall get(std::string path, std::optional<std::string> token, QueryParams query,
                            JsonDone done) const;
  [[nodiscard]] ApiCall post(std::string path, std::optional<std::string> token,
                             std::optional<nlohmann::ordered_json> body, JsonDone done) const;
  [[nodiscard]] ApiCall put(std::string path, std::optional<std::string> token,
                            std::optional<nlohmann::ordered_json> body, JsonDone done) const;
  [[nodiscard]] ApiCall del(std::string path, std::optional<std::string> token,
                            std::optional<nlohmann::ordered_json> body, JsonDone done) const;

  // A call that sends nothing and delivers `failure` on a later turn (a dropped handle: never).
  [[nodiscard]] static ApiCall failLater(platform::Failure failure, JsonDone done);
  [[nodiscard]] static ApiCall failLater(platform::Failure failure, ResponseDone done);

  // The status test, the error and the body decode, for an answer already in.
  static platform::Result<nlohmann::json> readAnswer(const platform::HttpResponse& response,
                                                     StatusRule rule, BodyShape shape);

 private:
  std::shared_ptr<platform::HttpClient> http_;
};

}  // namespace core
