/*
 * Sends HTTP requests through libsoup and reports each outcome through a callback. A request's
 * state is shared by the caller's handle and by whichever asynchronous step is running: sending
 * leads to the first read, and reads repeat until the body ends, is cut or fails. Time limit, size
 * limit and calling off all work by cancelling the same cancellable. The callback is taken out of
 * the shared state when it is run or called off, which is what keeps it from running twice.
 */
#include "platform/net/http_client.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/net/http_body_text.h"
#include "platform/net/network_failure.h"
#include "platform/net/session_setup_hook.h"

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
  bool timedOut = false;
  std::size_t maxBodyBytes = 0;
  bool keepBodyStart = false;
  GInputStream* body = nullptr;  // the answer's body while it is read
  // Never grows past maxBodyBytes; the subtraction in onRead relies on that.
  std::string received;

  ~PendingRequest() {
    timer.cancel();
    if (body) g_object_unref(body);
    g_object_unref(cancellable);
    if (message) g_object_unref(message);
  }

  // The libsoup operation still ends through onSent or onRead, which holds its own reference and
  // cleans up without calling anyone.
  void callOff() {
    done = nullptr;
    timer.cancel();
    g_cancellable_cancel(cancellable);  // may complete the request right here; done is gone
  }
};

}  // namespace detail

namespace {

using detail::PendingRequest;

bool sameName(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a name that is only a prefix of the other
  // does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A C callback carries one pointer, so the shared_ptr travels in a heap box. Call this exactly
// once per box: it frees the box and hands its reference to the caller.
std::shared_ptr<PendingRequest> takeBoxed(gpointer data) {
  auto* boxed = static_cast<std::shared_ptr<PendingRequest>*>(data);
  auto pending = std::move(*boxed);
  delete boxed;
  return pending;
}

HttpHeaders responseHeaders(SoupMessage* message) {
  HttpHeaders headers;
  soup_message_headers_foreach(
      soup_message_get_response_headers(message),
      [](const char* name, const char* value, gpointer out) {
        std::string lowered(name);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // One entry per reported header, so repeated names stay separate and in order.
        static_cast<HttpHeaders*>(out)->emplace_back(std::move(lowered), value);
      },
      &headers);
  return headers;
}

// Main thread: libsoup completes on the context the request was sent from.
void finish(const std::shared_ptr<PendingRequest>& pending, Result<HttpResponse> outcome) {
  pending->timer.cancel();
  if (pending->body) {
    // Nobody waits for the close. The running operation holds its own reference to the stream, so
    // ours can be dropped at once.
    g_input_stream_close_async(pending->body, G_PRIORITY_DEFAULT, nullptr, nullptr, nullptr);
    g_clear_object(&pending->body);
  }
  // `done` is emptied before it runs, so the handle already reports not pending inside the
  // callback and a second finish calls nobody.
  if (auto done = std::exchange(pending->done, nullptr)) done(std::move(outcome));
}

Failure failureOf(const PendingRequest& pending, GError* error) {
  // The timer ends a request by cancelling it, so the error alone would look like any other
  // cancellation; the flag must be asked first.
  if (pending.timedOut) return Failure::of(Failure::Kind::Timeout, "The request took too long");
  return classifyNetworkError(error);
}

Failure tooLarge(std::size_t limit) {
  return Failure::plain(fmt::format("The answer is larger than the {} bytes it may have", limit));
}

constexpr gsize kReadChunk = 64 * 1024;

void readMore(std::shared_ptr<PendingRequest> pending);

// Handles one chunk. A null result is an error, while an empty one is the end of the body; a short
// chunk is neither and leads to another read.
void onRead(GObject* source, GAsyncResult* result, gpointer data) {
  auto pending = takeBoxed(data);
  GError* error = nullptr;
  GBytes* bytes = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
  if (!bytes) {
    auto failure = failureOf(*pending, error);
    g_clear_error(&error);
    finish(pending, std::unexpected(std::move(failure)));
    return;
  }
  gsize size = 0;
  const auto* raw = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  // With a limit of 100000 and 65536 bytes received, room is 34464, so a further 65536-byte chunk
  // is cut to that. A body of exactly the limit is not cut: the last read finds room 0 and size 0.
  const std::size_t room = pending->maxBodyBytes - pending->received.size();
  const bool cut = size > room;
  if (cut && !pending->keepBodyStart) {
    g_bytes_unref(bytes);
    g_cancellable_cancel(pending->cancellable);
    finish(pending, std::unexpected(tooLarge(pending->maxBodyBytes)));
    return;
  }
  // The data pointer of an empty GBytes may be null, so it is not touched at the end of the body.
  if (size > 0) pending->received.append(raw, cut ? room : size);
  g_bytes_unref(bytes);
  if (size > 0 && !cut) {
    readMore(std::move(pending));
    return;
  }
  // The rest of a cut body is never read.
  if (cut) g_cancellable_cancel(pending->cancellable);
  HttpResponse response;
  response.status = static_cast<int>(soup_message_get_status(pending->message));
  response.headers = responseHeaders(pending->message);
  response.body = std::move(pending->received);
  response.bodyCut = cut;
  finish(pending, std::move(response));
}

void readMore(std::shared_ptr<PendingRequest> pending) {
  if (!pending->done) {  // called off: nobody wants the rest
    finish(pending, std::unexpected(Failure::of(Failure::Kind::Cancelled, "Called off")));
    return;
  }
  // Copied out first: the order in which arguments are evaluated is not fixed, so `pending` could
  // already be moved from when its fields are read. The box keeps both objects alive during the
  // read.
  GInputStream* stream = pending->body;
  GCancellable* cancellable = pending->cancellable;
  g_input_stream_read_bytes_async(stream, kReadChunk, G_PRIORITY_DEFAULT, cancellable, onRead,
                                  new std::shared_ptr<PendingRequest>(std::move(pending)));
}

void onSent(GObject* source, GAsyncResult* result, gpointer data) {
  auto pending = takeBoxed(data);
  GError* error = nullptr;
  GInputStream* stream = soup_session_send_finish(SOUP_SESSION(source), result, &error);
  if (!stream) {
    auto failure = failureOf(*pending, error);
    g_clear_error(&error);
    finish(pending, std::unexpected(std::move(failure)));
    return;
  }
  // The stream reference from libsoup now belongs to the request; finish closes and releases it.
  pending->body = stream;
  // A declared length above the limit is refused before a byte of it is read.
  const goffset declared =
      soup_message_headers_get_content_length(soup_message_get_response_headers(pending->message));
  // A length of 0 also stands for one that was not declared; such a body is limited chunk by chunk
  // in onRead.
  const bool tooLong = declared > 0 && static_cast<guint64>(declared) > pending->maxBodyBytes;
  if (tooLong && !pending->keepBodyStart) {
    g_cancellable_cancel(pending->cancellable);
    finish(pending, std::unexpected(tooLarge(pending->maxBodyBytes)));
    return;
  }
  if (declared > 0)
    pending->received.reserve(tooLong ? pending->maxBodyBytes : static_cast<std::size_t>(declared));
  readMore(std::move(pending));
}

// Reports a request that could not be started, later on the main loop as every answer is.
void failLater(const std::shared_ptr<PendingRequest>& pending, Failure failure) {
  pending->earlyFailure = std::move(failure);
  // On the context the request was sent from, as every answer is.
  GSource* source = g_idle_source_new();
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        // Copied, not taken from the box: the destroy function below frees the box, also when the
        // source is removed without having run.
        auto pending = *static_cast<std::shared_ptr<PendingRequest>*>(data);
        if (auto done = std::exchange(pending->done, nullptr))
          done(std::unexpected(std::move(*pending->earlyFailure)));
        return G_SOURCE_REMOVE;
      },
      new std::shared_ptr<PendingRequest>(pending),
      [](gpointer data) { delete static_cast<std::shared_ptr<PendingRequest>*>(data); });
  GMainContext* context = g_main_context_ref_thread_default();
  g_source_attach(source, context);
  g_main_context_unref(context);
  g_source_unref(source);
}

// Returns a new reference the caller owns, or null when the address does not parse, is not http(s)
// or has no host.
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
  for (const auto& [name, value] : request.headers) {
    if (sameName(name, "content-type")) {
      // Held back from the ordinary headers so that it is set once, together with the body; the
      // last one given wins.
      contentType = wireContentType(value);
      continue;
    }
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  // Never followed: a redirect could take the request (a token, a password) to another host or
  // to plain http, and an answer from there would pass for the service's own.
  soup_message_add_flags(message, SOUP_MESSAGE_NO_REDIRECT);
  if (request.body) {
    // Copies the body, so the message does not depend on `request` after this returns.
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

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (sameName(key, name)) return value;
  return std::nullopt;
}

Result<std::string> HttpResponse::text() const {
  // Must stay a named local: the view passed on points into it.
  const auto type = header("content-type");
  return decodeBodyText(type ? std::optional<std::string_view>(*type) : std::nullopt, body);
}

RequestHandle::RequestHandle(std::shared_ptr<detail::PendingRequest> pending)
    : pending_(std::move(pending)) {}

RequestHandle& RequestHandle::operator=(RequestHandle&& other) noexcept {
  if (this != &other) {
    // Assigning over a handle calls its old request off first; without the self check, assigning a
    // handle to itself would do that to its own request.
    cancel();
    pending_ = std::move(other.pending_);
  }
  return *this;
}

RequestHandle::~RequestHandle() { cancel(); }

void RequestHandle::cancel() {
  // The member is emptied first, so a second cancel does nothing, and the local reference keeps
  // the request alive until callOff returns.
  if (auto pending = std::move(pending_)) pending->callOff();
}

// `done` stays set, and the box held by the running operation keeps the request alive, so the
// callback still runs and the time limit still applies.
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
  // Runs until finish or callOff, so the limit covers reading the body as well as waiting for the
  // headers. The weak pointer keeps the timer from prolonging the life of the request that holds
  // it.
  pending->timer = clock_->after(request.timeout, [weak = std::weak_ptr(pending)] {
    if (auto pending = weak.lock()) {
      // Set before cancelling, since the cancel may complete the request at once and failureOf
      // reads the flag.
      pending->timedOut = true;
      g_cancellable_cancel(pending->cancellable);
    }
  });
  pending->maxBodyBytes = request.maxBodyBytes;
  pending->keepBodyStart = request.keepBodyStart;
  soup_session_send_async(session_, pending->message, G_PRIORITY_DEFAULT, pending->cancellable,
                          onSent, new std::shared_ptr<PendingRequest>(pending));
  return RequestHandle(pending);
}

}  // namespace platform
