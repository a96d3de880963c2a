#include "platform/net/loopback_callback.h"

#include <gio/gio.h>

#include <list>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr size_t kMaxRequestBytes = 16 * 1024;
constexpr size_t kMaxOpenConnections = 16;
// A browser sends its request head at once; a connection that has not within this long is idle.
constexpr std::chrono::seconds kHeadDeadline{5};
constexpr std::string_view kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 10\r\n"
    "Cache-Control: no-store\r\nConnection: close\r\n\r\nNot found\n";

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// True when the head names this listener as its one Host: a page elsewhere in the browser that
// found the port sends its own site's name, which a browser never lets it change.
bool addressedHere(std::string_view head, uint16_t port) {
  const std::string suffix = ":" + std::to_string(port);
  int hosts = 0;
  bool ours = false;
  size_t at = head.find("\r\n");
  while (at != std::string_view::npos && at + 2 < head.size()) {
    const size_t begin = at + 2;
    const size_t lineEnd = head.find("\r\n", begin);
    const auto line =
        head.substr(begin, lineEnd == std::string_view::npos ? lineEnd : lineEnd - begin);
    at = lineEnd;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || asciiLower(line.substr(0, colon)) != "host") continue;
    ++hosts;
    const std::string value = asciiLower(trimmed(line.substr(colon + 1)));
    ours =
        value == "127.0.0.1" + suffix || value == "[::1]" + suffix || value == "localhost" + suffix;
  }
  return hosts == 1 && ours;
}

std::string pageResponse(const std::string& page) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
         std::to_string(page.size()) +
         "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\n"
         "Content-Security-Policy: default-src 'none'; script-src 'unsafe-inline'; "
         "style-src 'unsafe-inline'\r\nConnection: close\r\n\r\n" +
         page;
}

GSocket* boundSocket(GSocketFamily family, const char* address, uint16_t port, GError** error) {
  GSocket* socket = g_socket_new(family, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, error);
  if (!socket) return nullptr;
  GInetAddress* inet = g_inet_address_new_from_string(address);
  GSocketAddress* where = g_inet_socket_address_new(inet, port);
  g_object_unref(inet);
  const bool ok = g_socket_bind(socket, where, FALSE, error) && g_socket_listen(socket, error);
  g_object_unref(where);
  if (!ok) {
    g_object_unref(socket);
    return nullptr;
  }
  return socket;
}

uint16_t portOf(GSocket* socket) {
  GSocketAddress* local = g_socket_get_local_address(socket, nullptr);
  if (!local) return 0;
  const auto port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(local));
  g_object_unref(local);
  return port;
}

}  // namespace

struct LoopbackCallback::Impl : std::enable_shared_from_this<Impl> {
  // One accepted connection. It owns itself: freed when its last callback has run. The landing
  // page's write does not depend on the listener still living.
  struct Connection {
    std::weak_ptr<Impl> owner;
    GSocketConnection* connection;
    GCancellable* cancellable;  // its own: one idle connection can be dropped alone
    bool reading = true;        // still waiting for its request head
    Timer deadline{};           // for the head
    std::string head{};
    char buffer[2048]{};
    std::string reply{};
  };

  Clock& clock;
  Options options;
  GSocketService* service = g_socket_service_new();
  uint16_t port = 0;
  bool ipv6 = false;
  bool finished = false;
  std::list<Connection*> connections;  // open ones, oldest first
  Done done;
  std::optional<Result<std::string>> early;  // arrived before wait()
  Timer limit;

  Impl(Clock& c, Options o) : clock(c), options(std::move(o)) {}
  ~Impl() {
    close();
    g_object_unref(service);
  }

  void close() {
    limit.cancel();
    g_socket_service_stop(service);
    g_socket_listener_close(G_SOCKET_LISTENER(service));
    const auto open = connections;  // dropping changes the list
    for (Connection* conn : open) drop(conn);
  }

  void finish(Result<std::string> result) {
    if (finished) return;
    finished = true;
    close();
    if (!done) {
      early = std::move(result);
      return;
    }
    auto keep = shared_from_this();  // `deliver` may drop the listener
    auto deliver = std::exchange(done, nullptr);
    deliver(std::move(result));
  }

  // No longer counted; its read ends cancelled on a later turn, which closes and frees it.
  static void drop(Connection* conn) {
    if (!conn->reading) return;
    conn->reading = false;
    conn->deadline.cancel();  // the clock may be gone by the time the read has ended
    if (auto impl = conn->owner.lock()) impl->connections.remove(conn);
    g_cancellable_cancel(conn->cancellable);
  }

  // At the cap the oldest connection still silent makes room: idle sockets of another local
  // program cannot keep the browser out.
  bool makeRoom() {
    if (connections.size() < kMaxOpenConnections) return true;
    for (Connection* conn : connections) {
      if (!conn->reading) continue;
      drop(conn);
      return true;
    }
    return false;  // every one is being answered
  }

  static gboolean onIncoming(GSocketService*, GSocketConnection* connection, GObject*,
                             gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    if (impl->finished || !impl->makeRoom()) return TRUE;  // dropped
    auto* conn = new Connection{.owner = impl->weak_from_this(),
                                .connection = G_SOCKET_CONNECTION(g_object_ref(connection)),
                                .cancellable = g_cancellable_new()};
    impl->connections.push_back(conn);
    conn->deadline = impl->clock.after(kHeadDeadline, [conn] { drop(conn); });
    readMore(conn);
    return TRUE;
  }

  static void readMore(Connection* conn) {
    g_input_stream_read_async(g_io_stream_get_input_stream(G_IO_STREAM(conn->connection)),
                              conn->buffer, sizeof conn->buffer, G_PRIORITY_DEFAULT,
                              conn->cancellable, &Impl::onRead, conn);
  }

  static void release(Connection* conn) {
    if (auto impl = conn->owner.lock()) impl->connections.remove(conn);
    conn->deadline.cancel();
    g_io_stream_close(G_IO_STREAM(conn->connection), nullptr, nullptr);
    g_object_unref(conn->connection);
    g_object_unref(conn->cancellable);
    delete conn;
  }

  static void onRead(GObject* stream, GAsyncResult* result, gpointer data) {
    auto* conn = static_cast<Connection*>(data);
    const gssize got = g_input_stream_read_finish(G_INPUT_STREAM(stream), result, nullptr);
    auto impl = conn->owner.lock();
    if (got <= 0 || !conn->reading || !impl || impl->finished) {
      release(conn);
      return;
    }
    conn->head.append(conn->buffer, static_cast<size_t>(got));
    if (conn->head.find("\r\n\r\n") == std::string::npos) {
      if (conn->head.size() > kMaxRequestBytes) {
        release(conn);
        return;
      }
      readMore(conn);
      return;
    }
    impl->answer(conn);
  }

  // The request line and the Host decide: the first GET on the path addressed to this listener
  // is the callback; nothing of the request goes back to the browser.
  void answer(Connection* conn) {
    conn->reading = false;
    conn->deadline.cancel();
    const auto lineEnd = conn->head.find("\r\n");
    const std::string_view line(conn->head.data(), lineEnd);
    const auto firstSpace = line.find(' ');
    const auto secondSpace = line.find(' ', firstSpace + 1);
    std::string_view target;
    if (firstSpace != std::string_view::npos && secondSpace != std::string_view::npos)
      target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const auto method = line.substr(0, firstSpace);
    const auto path = target.substr(0, target.find('?'));
    const bool isCallback =
        method == "GET" && path == options.path && addressedHere(conn->head, port);
    conn->reply = isCallback ? pageResponse(options.landingPage) : std::string(kNotFound);
    // Written with a fresh cancellable nobody cancels: closing must not cut the reply off.
    g_object_unref(conn->cancellable);
    conn->cancellable = g_cancellable_new();
    g_output_stream_write_all_async(g_io_stream_get_output_stream(G_IO_STREAM(conn->connection)),
                                    conn->reply.data(), conn->reply.size(), G_PRIORITY_DEFAULT,
                                    conn->cancellable, &Impl::onWritten, conn);
    if (isCallback) finish(callbackAddressOf(port) + std::string(target));
  }

  static void onWritten(GObject* stream, GAsyncResult* result, gpointer data) {
    g_output_stream_write_all_finish(G_OUTPUT_STREAM(stream), result, nullptr, nullptr);
    release(static_cast<Connection*>(data));
  }

  static std::string callbackAddressOf(uint16_t port) {
    return "http://localhost:" + std::to_string(port);
  }
};

LoopbackCallback::LoopbackCallback(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

LoopbackCallback::~LoopbackCallback() {
  impl_->done = nullptr;
  impl_->close();
}

Result<std::unique_ptr<LoopbackCallback>> LoopbackCallback::open(Clock& clock, Options options) {
  auto impl = std::make_shared<Impl>(clock, std::move(options));
  // A new service is already active: each socket added would restart its accept by a cancel,
  // and a connection accepted meanwhile is dropped. It accepts once every socket is in.
  g_socket_service_stop(impl->service);
  GError* error = nullptr;
  GSocket* v4 = boundSocket(G_SOCKET_FAMILY_IPV4, "127.0.0.1", 0, &error);
  if (!v4) {
    std::string text = error ? error->message : "no loopback socket";
    g_clear_error(&error);
    return std::unexpected(Failure::plain("The sign-in callback cannot listen: " + text));
  }
  impl->port = portOf(v4);
  const bool added =
      g_socket_listener_add_socket(G_SOCKET_LISTENER(impl->service), v4, nullptr, &error);
  g_object_unref(v4);
  if (!added || impl->port == 0) {
    std::string text = error ? error->message : "no port";
    g_clear_error(&error);
    return std::unexpected(Failure::plain("The sign-in callback cannot listen: " + text));
  }
  // ::1 on the same port where the machine has it; without it the browser falls back to IPv4.
  if (GSocket* v6 = boundSocket(G_SOCKET_FAMILY_IPV6, "::1", impl->port, nullptr)) {
    impl->ipv6 =
        g_socket_listener_add_socket(G_SOCKET_LISTENER(impl->service), v6, nullptr, nullptr);
    g_object_unref(v6);
  }
  g_signal_connect(impl->service, "incoming", G_CALLBACK(&Impl::onIncoming), impl.get());
  g_socket_service_start(impl->service);
  return std::unique_ptr<LoopbackCallback>(new LoopbackCallback(std::move(impl)));
}

uint16_t LoopbackCallback::port() const { return impl_->port; }

std::string LoopbackCallback::callbackAddress() const {
  return Impl::callbackAddressOf(impl_->port);
}

bool LoopbackCallback::listensOnIpv6() const { return impl_->ipv6; }

size_t LoopbackCallback::waitingConnections() const {
  size_t count = 0;
  for (const auto* conn : impl_->connections) count += conn->reading ? 1 : 0;
  return count;
}

void LoopbackCallback::wait(Done done) {
  if (impl_->early) {
    auto result = std::move(*impl_->early);
    impl_->early.reset();
    // Still on a later turn than the call, as every answer is.
    struct Later {
      std::weak_ptr<Impl> owner;
      Done done;
      Result<std::string> result;
    };
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          auto* later = static_cast<Later*>(data);
          if (!later->owner.expired()) later->done(std::move(later->result));
          return G_SOURCE_REMOVE;
        },
        new Later{impl_->weak_from_this(), std::move(done), std::move(result)},
        [](gpointer data) { delete static_cast<Later*>(data); });
    return;
  }
  if (impl_->finished) return;
  impl_->done = std::move(done);
  impl_->limit = impl_->clock.after(impl_->options.limit, [weak = impl_->weak_from_this()] {
    if (auto impl = weak.lock())
      impl->finish(std::unexpected(
          Failure::of(Failure::Kind::Timeout, "The browser sign-in took too long")));
  });
}

void LoopbackCallback::cancel() {
  Failure cancelled = Failure::of(Failure::Kind::Cancelled, "The browser sign-in was cancelled");
  cancelled.code = kCancelled;
  impl_->finish(std::unexpected(std::move(cancelled)));
}

}  // namespace platform
