/*
 * Sends HTTP requests through a libsoup session and hands each outcome to a callback as a response
 * or a classified failure. `send` builds the message, arms a time limit and starts the transfer;
 * `onSent` then turns the result into an answer. One shared state ties the caller's handle, the
 * timer and the completion together, and emptying its `done` is what silences a request. Dropping
 * a handle cancels its request, so a caller must keep it or detach it.
 */
#include "platform/http_client.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <cctype>

#include "platform/http_body_text.h"
#include "platform/network_failure.h"
#include "platform/session_setup_hook.h"

namespace platform {

namespace detail {

// Shared by the handle, the time-limit timer (weakly) and the libsoup completion, so whichever
// ends last frees it. `done` empty means nobody is to be called any more.
struct PendingRequest {
  HttpClient::Done done;
  std::shared_ptr<Clock> clock;  // outlives `timer`, which may point into it
  Timer timer;
  GCancellable* cancellable = g_cancellable_new();
  SoupMessage* message = nullptr;
  std::optional<Failure> earlyFailure;  // set when the request could not even be started
  // Tells a cancel made by the time limit from other failures, since both end the transfer without
  // bytes.
  bool timedOut = false;

  ~PendingRequest() {
    timer.cancel();
    g_object_unref(cancellable);
    if (message) g_object_unref(message);
  }

  void callOff() {
    done = nullptr;
    timer.cancel();
    g_cancellable_cancel(cancellable);  // may complete the request right here; done is gone
  }
};

}  // namespace detail

namespace {

using detail::PendingRequest;

// Compares ASCII names without regard to case: "Content-Type" equals "content-type", while names
// of different length never match.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Takes over the heap-allocated reference passed as callback data and frees its box, so it may run
// only once for each box.
std::shared_ptr<PendingRequest> takeBoxed(gpointer data) {
  auto* boxed = static_cast<std::shared_ptr<PendingRequest>*>(data);
  auto pending = std::move(*boxed);
  delete boxed;
  return pending;
}

// Names are stored in lower case; a header sent twice gives two entries.
HttpHeaders responseHeaders(SoupMessage* message) {
  HttpHeaders headers;
  soup_message_headers_foreach(
      soup_message_get_response_headers(message),
      [](const char* name, const char* value, gpointer out) {
        std::string lowered(name);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        static_cast<HttpHeaders*>(out)->emplace_back(std::move(lowered), value);
      },
      &headers);
  return headers;
}

// Runs for a cancelled request too: the result must still be finished and freed, but with `done`
// empty nobody hears of it.
void onSent(GObject* source, GAsyncResult* result, gpointer data) {
  // Main thread: libsoup completes on the context the request was sent from.
  auto pending = takeBoxed(data);
  GError* error = nullptr;
  GBytes* bytes = soup_session_send_and_read_finish(SOUP_SESSION(source), result, &error);
  pending->timer.cancel();
  // Emptied before the call, so the handle already reports nothing pending while the callback
  // runs.
  auto done = std::exchange(pending->done, nullptr);
  Result<HttpResponse> outcome;
  // Any complete answer counts as a response, so a 404 arrives here with its status and not as a
  // Failure. Bytes that did arrive also win over a time limit that ran out meanwhile.
  if (bytes) {
    HttpResponse response;
    response.status = static_cast<int>(soup_message_get_status(pending->message));
    response.headers = responseHeaders(pending->message);
    gsize size = 0;
    const auto* raw = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    // GLib may give a null pointer for an empty body, which `assign` must not be handed.
    response.body.assign(raw ? raw : "", size);
    g_bytes_unref(bytes);
    outcome = std::move(response);
  } else if (pending->timedOut) {
    outcome = std::unexpected(Failure::of(Failure::Kind::Timeout, "The request took too long"));
  } else {
    outcome = std::unexpected(classifyNetworkError(error));
  }
  g_clear_error(&error);
  if (done) done(std::move(outcome));
}

// Reports a request that could not be started, later on the main loop as every answer is.
void failLater(const std::shared_ptr<PendingRequest>& pending, Failure failure) {
  // Kept in the shared state until the idle callback runs; a cancel before then empties `done`,
  // and the failure is dropped.
  pending->earlyFailure = std::move(failure);
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        auto pending = *static_cast<std::shared_ptr<PendingRequest>*>(data);
        if (auto done = std::exchange(pending->done, nullptr))
          done(std::unexpected(std::move(*pending->earlyFailure)));
        return G_SOURCE_REMOVE;
      },
      new std::shared_ptr<PendingRequest>(pending),
      [](gpointer data) { delete static_cast<std::shared_ptr<PendingRequest>*>(data); });
}

// Null when the address does not parse, has no host or uses a scheme other than http or https.
// Otherwise the caller owns the returned reference.
SoupMessage* buildMessage(const HttpRequest& request) {
  GUri* uri =
      g_uri_parse(request.url.c_str(), static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS), nullptr);
  if (!uri) return nullptr;
  const char* scheme = g_uri_get_scheme(uri);
  SoupMessage* message = nullptr;
  if (scheme && (sameName(scheme, "https") || sameName(scheme, "http")) && g_uri_get_host(uri))
    message = soup_message_new_from_uri(request.method.c_str(), uri);
  g_uri_unref(uri);
  if (!message) return nullptr;

  SoupMessageHeaders* headers = soup_message_get_request_headers(message);
  std::optional<std::string> contentType;
  bool carriesToken = false;
  for (const auto& [name, value] : request.headers) {
    if (sameName(name, "content-type")) {
      // Held back from the plain headers because libsoup sets it along with the body; if given
      // more than once, the last value wins.
      contentType = wireContentType(value);
      continue;
    }
    if (sameName(name, "authorization")) carriesToken = true;
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  // A redirect must not carry the token to another place unseen: the caller decides.
  if (carriesToken) soup_message_add_flags(message, SOUP_MESSAGE_NO_REDIRECT);
  if (request.body) {
    GBytes* bytes = g_bytes_new(request.body->data(), request.body->size());
    soup_message_set_request_body_from_bytes(message, contentType ? contentType->c_str() : nullptr,
                                             bytes);
    g_bytes_unref(bytes);
  } else if (contentType) {
    soup_message_headers_replace(headers, "Content-Type", contentType->c_str());
  }
  return message;
}

}  // namespace

// The first match wins, and the value is returned as a copy.
std::optional<std::string> HttpResponse::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (sameName(key, name)) return value;
  return std::nullopt;
}

Result<std::string> HttpResponse::text() const {
  const auto type = header("content-type");
  return decodeBodyText(type ? std::optional<std::string_view>(*type) : std::nullopt, body);
}

RequestHandle::RequestHandle(std::shared_ptr<detail::PendingRequest> pending)
    : pending_(std::move(pending)) {}

// The request held so far is cancelled before the other one is taken over; the self-check keeps an
// assignment to itself from cancelling its own request.
RequestHandle& RequestHandle::operator=(RequestHandle&& other) noexcept {
  if (this != &other) {
    cancel();
    pending_ = std::move(other.pending_);
  }
  return *this;
}

RequestHandle::~RequestHandle() { cancel(); }

void RequestHandle::cancel() {
  // The member is emptied first, so a second cancel, or the destructor after it, finds nothing to
  // do.
  if (auto pending = std::move(pending_)) pending->callOff();
}

// Lets the request run on without a handle: the reference boxed for its completion keeps the state
// alive, and `done` is still called.
void RequestHandle::detach() { pending_.reset(); }

bool RequestHandle::pending() const { return pending_ && pending_->done; }

std::shared_ptr<HttpClient> HttpClient::create(std::shared_ptr<Clock> clock) {
  return std::shared_ptr<HttpClient>(new HttpClient(newClientSession(), std::move(clock)));
}

HttpClient::HttpClient(SoupSession* session, std::shared_ptr<Clock> clock)
    : session_(session), clock_(std::move(clock)) {}

HttpClient::~HttpClient() { g_object_unref(session_); }

RequestHandle HttpClient::send(HttpRequest request, Done done) {
  auto pending = std::make_shared<PendingRequest>();
  pending->done = std::move(done);
  pending->clock = clock_;
  pending->message = buildMessage(request);
  if (!pending->message) {
    failLater(pending, Failure::plain("The request address is not a valid http(s) address"));
    return RequestHandle(pending);
  }
  // The timer lives inside the state, so a strong reference here would form a cycle; the weak one
  // lets the state go once the request is over.
  pending->timer = clock_->after(request.timeout, [weak = std::weak_ptr(pending)] {
    if (auto pending = weak.lock()) {
      // Set before the cancel, so that `onSent` finds it whenever the completion runs.
      pending->timedOut = true;
      g_cancellable_cancel(pending->cancellable);
    }
  });
  soup_session_send_and_read_async(session_, pending->message, G_PRIORITY_DEFAULT,
                                   pending->cancellable, onSent,
                                   new std::shared_ptr<PendingRequest>(pending));
  return RequestHandle(pending);
}

}  // namespace platform
