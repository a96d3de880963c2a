/*
 * Runs one libsoup websocket from handshake to close and turns its signals into calls of the
 * caller's handlers. The client's constructor starts the handshake and shares one state object
 * with it; onConnected then passes the connection to opened() or finishes through end(). After
 * that, messages and pongs rearm the watchdog, while a close or the watchdog's expiry leads to
 * end(), which releases the connection before it reports. The flags `ended` and `destroyed` are
 * tested before reporting, since a callback already under way may arrive after either was set.
 */
#include "platform/net/websocket_client.h"

#include <libsoup/soup.h>

#include <optional>

#include "platform/net/network_failure.h"
#include "platform/net/session_setup_hook.h"

namespace platform {

namespace detail {

// Everything a connection needs, shared with libsoup's callbacks: the handshake completion holds
// a reference, signal handlers hold a raw pointer and are disconnected before the state dies.
// A handler keeps the state alive while it runs, as a callback may destroy the client.
struct WebSocketState : std::enable_shared_from_this<WebSocketState> {
  WebSocketOptions options;
  WebSocketHandlers handlers;
  SoupSession* session = newClientSession();
  SoupMessage* message = nullptr;
  GCancellable* cancellable = g_cancellable_new();
  SoupWebsocketConnection* connection = nullptr;
  Timer handshakeTimer;
  Timer idleTimer;
  std::optional<std::pair<int, std::string>> closeRequested;  // close() during the handshake
  // Set by the handshake timer before it cancels, so onConnected can tell a time-out from another
  // cancellation.
  bool timedOut = false;
  // Keeps onError to one call, even when the watchdog ends a connection that had already signalled
  // an error.
  bool errorReported = false;
  bool ended = false;      // onClosed was delivered: nothing more is reported
  bool destroyed = false;  // the client is gone: nothing is reported at all

  // Can't go through end(): shared_from_this() throws once the last reference is gone. After the
  // client's destructor has released the connection, the call here finds null and returns.
  ~WebSocketState() {
    handshakeTimer.cancel();
    idleTimer.cancel();
    releaseConnection(SOUP_WEBSOCKET_CLOSE_NORMAL, nullptr);
    if (message) g_object_unref(message);
    g_object_unref(cancellable);
    g_object_unref(session);
  }

  void opened(SoupWebsocketConnection* opened);
  void armWatchdog();
  void reportError(Failure failure);
  void end(std::optional<Failure> failure, int code, std::string reason);
  void releaseConnection(int code, const char* reason);
};

}  // namespace detail

namespace {

using detail::WebSocketState;

// Lets go of a connection we no longer listen to: closes it if open and drops our reference
// once libsoup has finished closing, so the close frame still goes out.
void letGo(SoupWebsocketConnection* connection, int code, const char* reason) {
  if (soup_websocket_connection_get_state(connection) == SOUP_WEBSOCKET_STATE_OPEN)
    soup_websocket_connection_close(connection, static_cast<gushort>(code), reason);
  // The state is read again because closing may have changed it. A connection that is already
  // closed will not emit "closed" again, so waiting for the signal would leak the reference.
  if (soup_websocket_connection_get_state(connection) == SOUP_WEBSOCKET_STATE_CLOSED) {
    g_object_unref(connection);
    return;
  }
  g_signal_connect(connection, "closed", G_CALLBACK(+[](SoupWebsocketConnection* closed, gpointer) {
                     g_object_unref(closed);  // the emission holds its own reference
                   }),
                   nullptr);
}

// Call once per box: it moves the reference out and frees the box, leaving the caller's local to
// keep the state alive.
std::shared_ptr<WebSocketState> takeBoxed(gpointer data) {
  auto* boxed = static_cast<std::shared_ptr<WebSocketState>*>(data);
  auto state = std::move(*boxed);
  delete boxed;
  return state;
}

void onMessage(SoupWebsocketConnection*, gint type, GBytes* message, gpointer data) {
  auto state = static_cast<WebSocketState*>(data)->shared_from_this();
  if (state->ended || state->destroyed) return;
  // Rearmed before the handler runs, because the handler may close or destroy the client, and a
  // timer started after that would belong to a finished connection.
  state->armWatchdog();
  gsize size = 0;
  const auto* bytes = static_cast<const char*>(g_bytes_get_data(message, &size));
  // An empty message may come with a null data pointer, which std::string must not be given.
  std::string payload(bytes ? bytes : "", size);
  if (type == SOUP_WEBSOCKET_DATA_TEXT) {
    if (state->handlers.onText) state->handlers.onText(std::move(payload));
  } else if (state->handlers.onBinary) {
    state->handlers.onBinary(std::move(payload));
  }
}

// Pongs count as life: with a 20 s ping interval and a 60 s idle limit, a peer that only answers
// pings stays connected. No caller code runs here, so the raw pointer is enough.
void onPong(SoupWebsocketConnection*, GBytes*, gpointer data) {
  auto* state = static_cast<WebSocketState*>(data);
  if (!state->ended && !state->destroyed) state->armWatchdog();
}

void onError(SoupWebsocketConnection*, GError* error, gpointer data) {
  auto state = static_cast<WebSocketState*>(data)->shared_from_this();
  if (state->ended || state->destroyed) return;
  // Only reports; the "closed" signal is what ends the connection.
  state->reportError(classifyNetworkError(error));
}

void onClosed(SoupWebsocketConnection* connection, gpointer data) {
  auto state = static_cast<WebSocketState*>(data)->shared_from_this();
  if (state->ended || state->destroyed) return;
  int code = soup_websocket_connection_get_close_code(connection);
  const char* reason = soup_websocket_connection_get_close_data(connection);
  // A close code of 0 means the peer sent none and becomes 1006; a 1000 from the peer passes
  // through unchanged.
  state->end(std::nullopt, code != 0 ? code : WebSocketClient::kAbnormalClosure,
             reason ? reason : "");
}

void onConnected(GObject* source, GAsyncResult* result, gpointer data) {
  // Main thread: libsoup completes on the context the handshake started from.
  auto state = takeBoxed(data);
  GError* error = nullptr;
  SoupWebsocketConnection* connection =
      soup_session_websocket_connect_finish(SOUP_SESSION(source), result, &error);
  state->handshakeTimer.cancel();
  // The client's destructor cancels the handshake, but this completion still arrives, and may even
  // bring a connection that finished first. Nobody else owns that one, so it is let go here.
  if (state->destroyed || state->ended) {
    if (connection) letGo(connection, SOUP_WEBSOCKET_CLOSE_NORMAL, nullptr);
    g_clear_error(&error);
    return;
  }
  // Tested before the error, since close() cancelled the handshake itself: the caller gets
  // onClosed with its own code and no onError. After close(1000), that is onClosed(1000).
  if (state->closeRequested) {
    if (connection) letGo(connection, state->closeRequested->first, nullptr);
    g_clear_error(&error);
    auto [code, reason] = *state->closeRequested;
    state->end(std::nullopt, code, std::move(reason));
    return;
  }
  if (!connection) {
    Failure failure = state->timedOut ? Failure::of(Failure::Kind::Timeout,
                                                    "The websocket handshake took too long")
                                      : classifyNetworkError(error);
    const auto status = static_cast<int>(soup_message_get_status(state->message));
    // Adds the HTTP answer when the server gave one: a 403 to the upgrade sets status 403. With no
    // answer the status is 0 and the field is left alone, as it is for 101, which is not a
    // refusal.
    if (status >= 100 && status != SOUP_STATUS_SWITCHING_PROTOCOLS) failure.status = status;
    g_clear_error(&error);
    state->end(std::move(failure), WebSocketClient::kAbnormalClosure, "");
    return;
  }
  state->opened(connection);
}

}  // namespace

namespace detail {

void WebSocketState::opened(SoupWebsocketConnection* opened) {
  // Takes over the reference that connect_finish returned; releaseConnection() gives it up.
  connection = opened;
  soup_websocket_connection_set_max_incoming_payload_size(connection, options.maxIncomingPayload);
  if (options.keepAlive.count() > 0)
    soup_websocket_connection_set_keepalive_interval(connection,
                                                     static_cast<guint>(options.keepAlive.count()));
  g_signal_connect(connection, "message", G_CALLBACK(onMessage), this);
  g_signal_connect(connection, "pong", G_CALLBACK(onPong), this);
  g_signal_connect(connection, "error", G_CALLBACK(onError), this);
  g_signal_connect(connection, "closed", G_CALLBACK(onClosed), this);
  armWatchdog();
  // Comes last because the handler may destroy the client; no member is touched after it.
  if (handlers.onOpen) handlers.onOpen();
}

void WebSocketState::armWatchdog() {
  if (options.idleLimit.count() <= 0) return;
  // The weak reference keeps a pending timer from holding the state alive. With an idle limit of
  // 60 s, the wait starts afresh at each message or pong.
  idleTimer = options.clock->after(options.idleLimit, [weak = weak_from_this()] {
    auto state = weak.lock();
    if (!state || state->ended || state->destroyed) return;
    state->end(Failure::of(Failure::Kind::Socket, "The server sent nothing for too long"),
               WebSocketClient::kAbnormalClosure, "");
  });
}

void WebSocketState::reportError(Failure failure) {
  if (errorReported) return;
  errorReported = true;
  if (handlers.onError) handlers.onError(std::move(failure));
}

// Shared last step for a failure, a peer's close and a close during the handshake. `ended` is set
// before any handler runs, so a close() made from within one returns at once, and `keep` holds the
// state if a handler destroys the client.
void WebSocketState::end(std::optional<Failure> failure, int code, std::string reason) {
  auto keep = shared_from_this();
  ended = true;
  handshakeTimer.cancel();
  idleTimer.cancel();
  // Code 1001 goes out only if the connection is still open, as when the watchdog fires. The
  // handler gets `code`, not this one.
  releaseConnection(SOUP_WEBSOCKET_CLOSE_GOING_AWAY, nullptr);
  if (failure) reportError(std::move(*failure));
  // `destroyed` is tested here because onError, just above, may have destroyed the client.
  if (!destroyed && handlers.onClosed) handlers.onClosed(code, std::move(reason));
}

void WebSocketState::releaseConnection(int code, const char* reason) {
  if (!connection) return;
  // Handlers go first: they hold a raw pointer to this state, and closing could otherwise call
  // onClosed for a connection already given up.
  g_signal_handlers_disconnect_by_data(connection, this);
  letGo(std::exchange(connection, nullptr), code, reason);
}

}  // namespace detail

WebSocketClient::WebSocketClient(std::string url, WebSocketOptions options,
                                 WebSocketHandlers handlers)
    : state_(std::make_shared<detail::WebSocketState>()) {
  state_->options = std::move(options);
  if (!state_->options.clock) state_->options.clock = glibClock();
  state_->handlers = std::move(handlers);
  // Null when the address can't be parsed.
  state_->message = soup_message_new(SOUP_METHOD_GET, url.c_str());
  if (!state_->message) {
    // Reported later on the main loop, like every other outcome.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          // A copy, not a move: the box belongs to the source and is freed by its destroy
          // function, while this local keeps the state alive through the handlers.
          auto state = *static_cast<std::shared_ptr<WebSocketState>*>(data);
          if (!state->ended && !state->destroyed)
            state->end(Failure::plain("The websocket address is not valid"), kAbnormalClosure, "");
          return G_SOURCE_REMOVE;
        },
        new std::shared_ptr<WebSocketState>(state_),
        [](gpointer data) { delete static_cast<std::shared_ptr<WebSocketState>*>(data); });
    return;
  }
  SoupMessageHeaders* headers = soup_message_get_request_headers(state_->message);
  for (const auto& [name, value] : state_->options.headers)
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  // Only marks and cancels; onConnected does the reporting, so the handshake has a single place
  // where it ends. Without the mark, the error would be classified as Cancelled.
  state_->handshakeTimer =
      state_->options.clock->after(state_->options.handshakeLimit, [weak = std::weak_ptr(state_)] {
        if (auto state = weak.lock()) {
          state->timedOut = true;
          g_cancellable_cancel(state->cancellable);
        }
      });
  // The boxed reference keeps the state alive until onConnected takes it, even if the client is
  // destroyed first.
  soup_session_websocket_connect_async(state_->session, state_->message, nullptr, nullptr,
                                       G_PRIORITY_DEFAULT, state_->cancellable, onConnected,
                                       new std::shared_ptr<WebSocketState>(state_));
}

WebSocketClient::~WebSocketClient() {
  // Set before the cancel and the release, so whatever still arrives finds it and stays silent.
  state_->destroyed = true;
  state_->handshakeTimer.cancel();
  state_->idleTimer.cancel();
  g_cancellable_cancel(state_->cancellable);
  state_->releaseConnection(SOUP_WEBSOCKET_CLOSE_NORMAL, nullptr);
}

bool WebSocketClient::isOpen() const {
  // False during the closing handshake too, when the connection exists but accepts no more
  // messages.
  return state_->connection && !state_->ended &&
         soup_websocket_connection_get_state(state_->connection) == SOUP_WEBSOCKET_STATE_OPEN;
}

bool WebSocketClient::sendText(std::string_view text) {
  if (!isOpen()) return false;
  GBytes* bytes = g_bytes_new(text.data(), text.size());
  soup_websocket_connection_send_message(state_->connection, SOUP_WEBSOCKET_DATA_TEXT, bytes);
  g_bytes_unref(bytes);
  return true;
}

void WebSocketClient::close(int code, std::string_view reason) {
  if (state_->ended) return;
  const std::string reasonText(reason);
  // No connection yet: the request is stored and the handshake cancelled, and onConnected later
  // delivers onClosed. A second close() before that replaces the stored code and reason.
  if (!state_->connection) {
    state_->closeRequested.emplace(code, reasonText);
    g_cancellable_cancel(state_->cancellable);
    return;
  }
  // A connection already closing is left alone, so a repeated close() has no effect. The reason
  // was copied above because a string_view need not end in a null character, which libsoup's C
  // string needs.
  if (soup_websocket_connection_get_state(state_->connection) == SOUP_WEBSOCKET_STATE_OPEN)
    soup_websocket_connection_close(state_->connection, static_cast<gushort>(code),
                                    reasonText.empty() ? nullptr : reasonText.c_str());
}

}  // namespace platform
