/*
 * Requests are turned into HTTP here, and their outcomes are handed to callbacks. send() passes on
 * the raw response, while call() also checks the status, parses the JSON and checks its outer
 * shape. Both share a small state with the ApiCall they return, through which a cancelled call is
 * silenced and a second result dropped. Network failures are first reduced to the client's own
 * codes, and the slow-server hook is told of them and of 5xx answers. A request that cannot be
 * built fails through the main loop, not inside the call.
 */
#include "core/rest/api_client.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "common/text_utilities.h"
#include "core/build_config.h"
#include "core/rest/api_error.h"
#include "core/rest/failure_hooks.h"
#include "core/rest/server_base_url.h"
#include "platform/json_worker.h"
#include "platform/run_later.h"

namespace core {

// Shared by the handle and the callbacks; `live` false means nobody is to be told any more.
struct ApiCall::State {
  bool live = true;
  // Set just before the callback runs, so pending() is already false inside it.
  bool finished = false;
};

namespace {

// Escapes everything except letters, digits and "-._~", so "a b/c" becomes "a%20b%2Fc"; bytes
// outside ASCII are escaped too. The copy is needed because GLib wants a terminated string, which
// a view does not promise.
std::string escaped(std::string_view text) {
  const std::string copy(text);
  gchar* out = g_uri_escape_string(copy.c_str(), nullptr, FALSE);
  std::string result(out);
  g_free(out);
  return result;
}

void notifySlowServer() {
  // A copy: the hook may clear its own slot while it runs.
  if (auto hook = failureHooks().onSlowServer) hook();
}

platform::Failure shapeFailure(BodyShape shape) {
  return platform::Failure::plain(shape == BodyShape::Array ? "The answer is not a JSON list"
                                                            : "The answer is not a JSON object");
}

bool hasShape(const nlohmann::json& value, BodyShape shape) {
  switch (shape) {
    case BodyShape::Object:
      return value.is_object();
    case BodyShape::Array:
      return value.is_array();
    case BodyShape::Any:
      return true;
  }
  return false;
}

// A 204, for example, passes under the wider rule and is refused under Only200.
bool statusAccepted(int status, StatusRule rule) {
  return rule == StatusRule::Only200 ? status == 200 : status >= 200 && status <= 299;
}

}  // namespace

std::string buildRequestUrl(std::string_view baseUrl, std::string_view path,
                            const QueryParams& query) {
  return buildRequestUrl(baseUrl, path, query, {});
}

// Only names and values are escaped. The path goes in as it is, so variable parts of it must have
// passed through encodePathSegment(). Path "/x" with query a=1 and repeated b=2, b=3 gives
// "/x?a=1&b=2&b=3".
std::string buildRequestUrl(std::string_view baseUrl, std::string_view path,
                            const QueryParams& query, const QueryList& repeated) {
  std::string url(baseUrl);
  url += path;
  char separator = '?';
  const auto add = [&](const std::string& name, const std::string& value) {
    url += separator;
    url += escaped(name);
    url += '=';
    url += escaped(value);
    separator = '&';
  };
  for (const auto& [name, value] : query) add(name, value);
  for (const auto& [name, value] : repeated) add(name, value);
  return url;
}

std::string encodePathSegment(std::string_view segment) { return escaped(segment); }

// The only failure is a JSON body that is not valid UTF-8. When both kinds of body are set, the
// JSON one wins and rawBody is ignored.
platform::Result<platform::HttpRequest> buildHttpRequest(const ApiRequest& request,
                                                         std::string_view baseUrl) {
  platform::HttpRequest http;
  http.method = request.method;
  http.url = buildRequestUrl(baseUrl, request.path, request.query, request.repeatedQuery);
  if (request.token) http.headers.emplace_back("Authorization", "Bearer " + *request.token);
  http.headers.insert(http.headers.end(), request.headers.begin(), request.headers.end());
  http.timeout = request.timeout;
  // An explicit limit comes first; otherwise requests decoded off the main thread get the larger
  // one.
  http.maxBodyBytes = request.maxBodyBytes.value_or(
      request.decodeOffMainThread ? kLargeRestBodyLimit : kRestBodyLimit);
  if (request.body) {
    try {
      // Strict: a text that is not UTF-8 is refused instead of going out mangled.
      http.body = request.body->dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::exception&) {
      return std::unexpected(platform::Failure::plain("The request body is not valid UTF-8"));
    }
    // Header names are compared without regard to case. Headers from preSignInJsonHeaders()
    // already hold the type, and adding it again would send it twice.
    const bool typed = std::any_of(http.headers.begin(), http.headers.end(), [](const auto& h) {
      return common::asciiLower(h.first) == "content-type";
    });
    if (!typed) http.headers.emplace_back("Content-Type", "application/json");
  } else if (request.rawBody) {
    http.headers.emplace_back("Content-Type", request.rawBody->contentType);
    http.body = request.rawBody->bytes;
  }
  return http;
}

const platform::HttpHeaders& preSignInHeaders() {
  static const platform::HttpHeaders headers = {
      {"X-App-Corp-Id", std::string(buildCorporationId())},
      {"X-App-Site", std::string(buildSiteAddress())}};
  return headers;
}

// Works on a copy, so the shared list stays without a content type for requests that have another
// one or no body.
platform::HttpHeaders preSignInJsonHeaders() {
  auto headers = preSignInHeaders();
  headers.emplace_back("Content-Type", "application/json");
  return headers;
}

// Timeouts and network failures get one of the client's two codes; other kinds, such as an error
// answered by the server, pass through unchanged. slow may be null; otherwise it is set on every
// path, to true exactly when a code was assigned.
platform::Failure classifyRequestFailure(platform::Failure failure, bool* slow) {
  using Kind = platform::Failure::Kind;
  if (slow) *slow = false;
  auto report = [&](std::string_view code) {
    if (slow) *slow = true;
    failure.code = std::string(code);
    failure.message = std::string(code);  // an error of the client's own: no message but the code
    failure.params = nlohmann::json::object();
    return failure;
  };
  // Tested before isNetwork(), so a timeout keeps its own code even if that check would count it
  // too.
  if (failure.kind == Kind::Timeout) return report(kRequestTimeout);
  if (failure.isNetwork()) return report(kNetworkUnavailable);
  if (failure.kind != Kind::Plain) return failure;
  // The words must be lower case, because the message is lowered before the search. "Connection
  // refused (111)" matches the fourth row: the kind becomes Refused, and both code and message
  // become kNetworkUnavailable. The first matching row wins.
  static constexpr std::array<std::pair<std::string_view, Kind>, 5> kNamed = {{
      {"socketexception", Kind::Socket},
      {"failed host lookup", Kind::HostLookup},
      {"network is unreachable", Kind::Unreachable},
      {"connection refused", Kind::Refused},
      {"xmlhttprequest error", Kind::Socket},
  }};
  const auto text = common::asciiLower(failure.message);
  for (const auto& [words, kind] : kNamed) {
    if (text.find(words) == std::string::npos) continue;
    failure.kind = kind;
    return report(kNetworkUnavailable);
  }
  return failure;
}

ApiCall::ApiCall(std::shared_ptr<State> state, platform::RequestHandle http)
    : state_(std::move(state)), http_(std::move(http)) {}

// The call held so far is cancelled before the new one is taken over. Without the self check,
// assigning a handle to itself would cancel its own call.
ApiCall& ApiCall::operator=(ApiCall&& other) noexcept {
  if (this != &other) {
    cancel();
    state_ = std::move(other.state_);
    http_ = std::move(other.http_);
  }
  return *this;
}

// Dropping the handle ends the call, so a caller must keep it for as long as it wants the answer,
// or call detach().
ApiCall::~ApiCall() { cancel(); }

// live goes false before the transport is cancelled, so a callback run from that cancel is already
// silenced. The flag also stops results that have left the transport and wait in the main loop or
// come from the worker. Calling it twice does no harm, as the state has been moved out.
void ApiCall::cancel() {
  if (auto state = std::move(state_)) state->live = false;
  http_.cancel();
}

// live stays true, so the callback still runs, but the handle can no longer cancel it and
// pending() answers false.
void ApiCall::detach() {
  state_.reset();
  http_.detach();
}

bool ApiCall::pending() const { return state_ && state_->live && !state_->finished; }

// A 5xx answer triggers the hook and still reaches done as a response, since judging the status is
// the receiver's task. The hook runs before done in both branches.
platform::RequestHandle sendApiRequest(
    platform::HttpClient& http, platform::HttpRequest request,
    std::function<void(platform::Result<platform::HttpResponse>)> done) {
  return http.send(std::move(request),
                   [done = std::move(done)](platform::Result<platform::HttpResponse> outcome) {
                     if (outcome) {
                       if (outcome->status >= 500) notifySlowServer();
                       done(std::move(outcome));
                       return;
                     }
                     bool slow = false;
                     auto failure = classifyRequestFailure(std::move(outcome.error()), &slow);
                     if (slow) notifySlowServer();
                     done(std::unexpected(std::move(failure)));
                   });
}

ApiClient::ApiClient() : ApiClient(nullptr) {}

// A client passed in is used as it is; a null one is replaced by the shared session.
ApiClient::ApiClient(std::shared_ptr<platform::HttpClient> http) : http_(std::move(http)) {
  if (!http_) {
    // One session for the process: its connections are kept alive between requests.
    static const std::shared_ptr<platform::HttpClient> shared = platform::HttpClient::create();
    http_ = shared;
  }
}

// The checks run from outside in: status, text, JSON, shape. The first that fails decides the
// failure, so a refused status goes to raiseApiError() without its body being held to the expected
// shape.
platform::Result<nlohmann::json> ApiClient::readAnswer(const platform::HttpResponse& response,
                                                       StatusRule rule, BodyShape shape) {
  if (!statusAccepted(response.status, rule)) return std::unexpected(raiseApiError(response));
  auto text = response.text();
  if (!text) return std::unexpected(std::move(text.error()));
  auto parsed = platform::parseJson(*text);
  if (!parsed) return parsed;
  if (!hasShape(*parsed, shape)) return std::unexpected(shapeFailure(shape));
  return parsed;
}

// The status is not checked here: a 404 arrives in done as a response. The gate is asked when the
// outcome arrives, not when the request is sent, and its refusal replaces a response and a failure
// alike. A cancelled call does not ask it.
ApiCall ApiClient::send(const ApiRequest& request, ResponseDone done, AnswerGate gate) const {
  auto state = std::make_shared<ApiCall::State>();
  auto deliver = [state, done = std::move(done),
                  gate = std::move(gate)](platform::Result<platform::HttpResponse> r) {
    if (!state->live || state->finished) return;
    state->finished = true;
    if (auto refused = gate ? gate() : std::nullopt) {
      done(std::unexpected(std::move(*refused)));
      return;
    }
    done(std::move(r));
  };
  // Read now: a server change affects requests built after it, never one in flight.
  auto http = buildHttpRequest(request, currentServerBaseUrl());
  if (!http) {
    // Delivered later so that the caller holds the handle before the callback runs and can still
    // cancel it.
    platform::runLater([deliver, failure = std::move(http.error())]() mutable {
      deliver(std::unexpected(std::move(failure)));
    });
    return ApiCall(state, {});
  }
  return ApiCall(state, sendApiRequest(*http_, std::move(*http), std::move(deliver)));
}

// finish is the single way out, so the live and finished checks cover the gate's refusal,
// failures, and answers read here or on the worker.
ApiCall ApiClient::call(ApiRequest request, JsonDone done, AnswerGate gate) const {
  auto state = std::make_shared<ApiCall::State>();
  auto finish = [state, done = std::move(done)](platform::Result<nlohmann::json> result) {
    if (!state->live || state->finished) return;
    state->finished = true;
    done(std::move(result));
  };
  // Copied out because the callback runs after this function has returned and request is gone.
  const auto rule = request.statusRule;
  const auto shape = request.shape;
  const bool offMain = request.decodeOffMainThread;
  auto onResponse = [finish, rule, shape, offMain, gate = std::move(gate)](
                        platform::Result<platform::HttpResponse> response) mutable {
    // Asked once, on arrival and before any decoding, so a refused answer costs no parsing.
    if (auto refused = gate ? gate() : std::nullopt) {
      finish(std::unexpected(std::move(*refused)));
      return;
    }
    if (!response) {
      finish(std::unexpected(std::move(response.error())));
      return;
    }
    // Only an accepted answer goes to the worker. With decoding off the main thread, a 200 is
    // parsed there, while a 404 takes the direct path, where readAnswer() builds the API error.
    if (!offMain || !statusAccepted(response->status, rule)) {
      finish(readAnswer(*response, rule, shape));
      return;
    }
    // The body leaves as it came: reading its text, like parsing it, would hold up the main loop
    // (and so would freeing it).
    platform::decodeJsonBodyAsync<nlohmann::json>(
        response->header("content-type"), std::move(response->body),
        [shape](nlohmann::json&& value) -> platform::Result<nlohmann::json> {
          // Worker thread: only the parsed value and the plain shape are touched.
          if (!hasShape(value, shape)) return std::unexpected(shapeFailure(shape));
          return std::move(value);
        },
        std::move(finish));
  };
  // Read now: a server change affects requests built after it, never one in flight.
  auto http = buildHttpRequest(request, currentServerBaseUrl());
  if (!http) {
    // Goes through onResponse rather than finish, so the gate is asked for this failure as well.
    platform::runLater([onResponse, failure = std::move(http.error())]() mutable {
      onResponse(std::unexpected(std::move(failure)));
    });
    return ApiCall(state, {});
  }
  return ApiCall(state, sendApiRequest(*http_, std::move(*http), std::move(onResponse)));
}

namespace {

// A template because the two kinds of callback take different results. The handle behaves like
// that of a real request: cancelled before the main loop gets to it, done never runs.
template <typename Done>
ApiCall failingCall(platform::Failure failure, Done done) {
  auto state = std::make_shared<ApiCall::State>();
  platform::runLater([state, failure = std::move(failure), done = std::move(done)]() mutable {
    if (!state->live || state->finished) return;
    state->finished = true;
    done(std::unexpected(std::move(failure)));
  });
  return ApiCall(state, {});
}

}  // namespace

ApiCall ApiClient::failLater(platform::Failure failure, JsonDone done) {
  return failingCall(std::move(failure), std::move(done));
}

ApiCall ApiClient::failLater(platform::Failure failure, ResponseDone done) {
  return failingCall(std::move(failure), std::move(done));
}

// The four verbs differ only in the method and in whether they take a query or a body; the
// remaining request fields keep their defaults, and no gate is passed. Without a token no
// Authorization header is sent.
ApiCall ApiClient::get(std::string path, std::optional<std::string> token, QueryParams query,
                       JsonDone done) const {
  return call({.method = "GET",
               .path = std::move(path),
               .query = std::move(query),
               .token = std::move(token)},
              std::move(done));
}

// Without a body neither content nor a content type is sent. The ordered JSON type keeps the keys
// in the order the caller wrote them.
ApiCall ApiClient::post(std::string path, std::optional<std::string> token,
                        std::optional<nlohmann::ordered_json> body, JsonDone done) const {
  return call({.method = "POST",
               .path = std::move(path),
               .token = std::move(token),
               .body = std::move(body)},
              std::move(done));
}

ApiCall ApiClient::put(std::string path, std::optional<std::string> token,
                       std::optional<nlohmann::ordered_json> body, JsonDone done) const {
  return call({.method = "PUT",
               .path = std::move(path),
               .token = std::move(token),
               .body = std::move(body)},
              std::move(done));
}

// Named del because delete is a C++ keyword. Unlike get(), it can carry a body.
ApiCall ApiClient::del(std::string path, std::optional<std::string> token,
                       std::optional<nlohmann::ordered_json> body, JsonDone done) const {
  return call({.method = "DELETE",
               .path = std::move(path),
               .token = std::move(token),
               .body = std::move(body)},
              std::move(done));
}

}  // namespace core
