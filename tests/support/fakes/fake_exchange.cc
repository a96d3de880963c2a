/*
 * Runs REST answers and scripted WebSocket streams on one FakeService, so the URLs differ in
 * scheme and host but share a port. addStream registers a path; onConnected then records the
 * handshake and sends the script, onFrame collects what clients send, and onClosed forgets the
 * connection. The test's thread reads copies of these records under the mutex, and its sends and
 * closes are handed to the server thread. Streams must outlive the server, whose handlers hold
 * plain pointers into it.
 */
#include "support/fakes/fake_exchange.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "support/main_loop.h"

namespace support {

// Stream state, shared between the test's thread and the server's under `mutex`; only the server
// thread touches the connections themselves.
struct FakeExchange::Streams {
  // One registered path. Its address is handed to libsoup as callback data, so it lives behind a
  // unique_ptr and stays put when the map grows. scripted, received and handshakes outlast a
  // connection; open, queries and paths change together and lose their entry when it closes.
  struct Stream {
    Streams* owner = nullptr;
    std::vector<std::string> scripted;
    std::vector<std::string> received;
    std::vector<FakeService::Request> handshakes;
    std::vector<SoupWebsocketConnection*> open;               // referenced
    std::map<SoupWebsocketConnection*, std::string> queries;  // of the open connections
    std::map<SoupWebsocketConnection*, std::string> paths;    // as each handshake asked
  };

  // Not recursive: find() expects the caller to hold it, while queryHas() and openOf() lock it
  // themselves and must be called without it.
  mutable std::mutex mutex;
  std::map<std::string, std::unique_ptr<Stream>> byPath;

  const Stream* find(const std::string& path) const {
    auto it = byPath.find(path);
    return it == byPath.end() ? nullptr : it->second.get();
  }
  // A plain substring test on the raw query: "id=1" also matches "id=12". False once the
  // connection has closed.
  bool queryHas(const std::string& path, SoupWebsocketConnection* connection,
                const std::string& part) const {
    std::lock_guard lock(mutex);
    const auto* stream = find(path);
    if (!stream) return false;
    auto query = stream->queries.find(connection);
    return query != stream->queries.end() && query->second.find(part) != std::string::npos;
  }
  // A copy, so the caller can send without the lock. The pointers carry no reference of their own;
  // using them is sound on the server thread, where onClosed cannot run in between.
  std::vector<SoupWebsocketConnection*> openOf(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto* stream = find(path);
    return stream ? stream->open : std::vector<SoupWebsocketConnection*>{};
  }

  // Server thread.
  static void onConnected(SoupServer*, SoupServerMessage* message, const char*,
                          SoupWebsocketConnection* connection, gpointer data);
  static void onFrame(SoupWebsocketConnection*, gint type, GBytes* frame, gpointer data);
  static void onClosed(SoupWebsocketConnection* connection, gpointer data);
  void dropAll();
};

void FakeExchange::Streams::onConnected(SoupServer*, SoupServerMessage* message, const char*,
                                        SoupWebsocketConnection* connection, gpointer data) {
  auto* stream = static_cast<Stream*>(data);
  // libsoup drops its own reference after this callback; this one keeps the connection alive until
  // onClosed or dropAll releases it.
  g_object_ref(connection);
  // Lets a client send messages of up to 16 MiB, where libsoup's default limit is 128 KiB.
  soup_websocket_connection_set_max_incoming_payload_size(connection, 16 * 1024 * 1024);
  g_signal_connect(connection, "message", G_CALLBACK(onFrame), stream);
  g_signal_connect(connection, "closed", G_CALLBACK(onClosed), stream);
  std::vector<std::string> frames;
  {
    std::lock_guard lock(stream->owner->mutex);
    stream->handshakes.push_back(FakeService::describe(message));
    stream->open.push_back(connection);
    stream->queries[connection] = stream->handshakes.back().rawQuery;
    stream->paths[connection] = stream->handshakes.back().path;
    // Copied so that the sends below run without the lock. A connection gets the script as it
    // stood at its handshake.
    frames = stream->scripted;
  }
  for (const auto& frame : frames) soup_websocket_connection_send_text(connection, frame.c_str());
}

void FakeExchange::Streams::onFrame(SoupWebsocketConnection*, gint type, GBytes* frame,
                                    gpointer data) {
  if (type != SOUP_WEBSOCKET_DATA_TEXT) return;
  auto* stream = static_cast<Stream*>(data);
  gsize size = 0;
  const auto* text = static_cast<const char*>(g_bytes_get_data(frame, &size));
  std::lock_guard lock(stream->owner->mutex);
  // An empty frame may have a null data pointer, hence the fallback. Passing the size keeps any
  // zero bytes within the text.
  stream->received.emplace_back(text ? text : "", size);
}

void FakeExchange::Streams::onClosed(SoupWebsocketConnection* connection, gpointer data) {
  auto* stream = static_cast<Stream*>(data);
  {
    std::lock_guard lock(stream->owner->mutex);
    std::erase(stream->open, connection);
    stream->queries.erase(connection);
    stream->paths.erase(connection);
  }
  // Removes both handlers connected in onConnected, which share this stream as their data.
  g_signal_handlers_disconnect_by_data(connection, stream);
  g_object_unref(connection);  // the emission holds its own reference
}

// Empties the records under the lock and releases the connections after it. The handlers go first,
// so onClosed cannot release the same reference a second time.
void FakeExchange::Streams::dropAll() {
  std::vector<std::pair<Stream*, SoupWebsocketConnection*>> dropped;
  {
    std::lock_guard lock(mutex);
    for (auto& [path, stream] : byPath) {
      for (auto* connection : stream->open) dropped.emplace_back(stream.get(), connection);
      stream->open.clear();
      stream->queries.clear();
      stream->paths.clear();
    }
  }
  for (auto [stream, connection] : dropped) {
    g_signal_handlers_disconnect_by_data(connection, stream);
    g_object_unref(connection);
  }
}

platform::Result<std::unique_ptr<FakeExchange>> FakeExchange::start() {
  auto rest = FakeService::start({.host = "fapi.vantyr.test"});
  if (!rest) return std::unexpected(std::move(rest.error()));
  return std::unique_ptr<FakeExchange>(
      new FakeExchange(std::make_unique<Streams>(), std::move(*rest)));
}

FakeExchange::FakeExchange(std::unique_ptr<Streams> streams, std::unique_ptr<FakeService> rest)
    : streams_(std::move(streams)), rest_(std::move(rest)) {}

// The connections are released on the server thread while it still runs, and rest_ goes before
// streams_ because its handlers point into it.
FakeExchange::~FakeExchange() {
  rest_->runOnServerThread([this](SoupServer*) { streams_->dropAll(); });
  rest_.reset();
}

std::string FakeExchange::baseUrl() const { return rest_->baseUrl(); }

std::string FakeExchange::wsUrl() const {
  return "wss://fstream.vantyr.test:" + std::to_string(rest_->port());
}

std::string FakeExchange::streamUrl() const {
  return "wss://fstream.binance.com:" + std::to_string(rest_->port());
}

std::string FakeExchange::urlFor(const std::string& host) const {
  return "https://" + host + ":" + std::to_string(rest_->port());
}

std::vector<FakeService::Request> FakeExchange::requestsTo(const std::string& host) const {
  std::vector<FakeService::Request> matching;
  for (auto& request : rest_->requests()) {
    auto named = request.header("Host").value_or("");
    // Cuts the port off: "a.test:8443" becomes "a.test". Without a colon, find gives npos and the
    // whole value is compared.
    if (named.substr(0, named.find(':')) == host) matching.push_back(std::move(request));
  }
  return matching;
}

// A second call for the same path only replaces the script: later connections get the new frames,
// open ones get nothing, and the handler is not registered twice.
void FakeExchange::addStream(const std::string& path, std::vector<std::string> frames) {
  rest_->runOnServerThread([&](SoupServer* server) {
    std::lock_guard lock(streams_->mutex);
    // For a new path this inserts a null pointer, which is filled below under the same lock.
    auto& stream = streams_->byPath[path];
    if (stream) {
      stream->scripted = std::move(frames);
      return;
    }
    stream = std::make_unique<Streams::Stream>();
    stream->owner = streams_.get();
    stream->scripted = std::move(frames);
    soup_server_add_websocket_handler(server, path.c_str(), nullptr, nullptr, &Streams::onConnected,
                                      stream.get(), nullptr);
  });
}

// Returns how many connections were sent the text. An empty queryPart picks each open connection
// of the path; an unknown path gives 0.
size_t FakeExchange::sendFrame(const std::string& path, const std::string& text,
                               const std::string& queryPart) {
  size_t sent = 0;
  rest_->runOnServerThread([&](SoupServer*) {
    for (auto* connection : streams_->openOf(path)) {
      // A connection that has begun to close stays in the list until its closed signal, so the
      // state is checked as well.
      if (soup_websocket_connection_get_state(connection) != SOUP_WEBSOCKET_STATE_OPEN) continue;
      if (!queryPart.empty() && !streams_->queryHas(path, connection, queryPart)) continue;
      soup_websocket_connection_send_text(connection, text.c_str());
      ++sent;
    }
  });
  return sent;
}

// Counts connections, not frames: three texts to two open connections return 2.
size_t FakeExchange::sendFrames(const std::string& path, const std::vector<std::string>& texts) {
  size_t sent = 0;
  rest_->runOnServerThread([&](SoupServer*) {
    for (auto* connection : streams_->openOf(path)) {
      if (soup_websocket_connection_get_state(connection) != SOUP_WEBSOCKET_STATE_OPEN) continue;
      for (const auto& text : texts) soup_websocket_connection_send_text(connection, text.c_str());
      ++sent;
    }
  });
  return sent;
}

size_t FakeExchange::sendEach(const std::string& path, const FramesFor& framesFor) {
  size_t sent = 0;
  rest_->runOnServerThread([&](SoupServer*) {
    // Paths and queries are copied along with the connections, so framesFor runs without the lock
    // and may itself call methods here that take it.
    std::vector<std::tuple<SoupWebsocketConnection*, std::string, std::string>> open;
    {
      std::lock_guard lock(streams_->mutex);
      if (const auto* stream = streams_->find(path))
        for (auto* connection : stream->open)
          open.emplace_back(connection, stream->paths.at(connection),
                            stream->queries.at(connection));
    }
    for (const auto& [connection, asked, query] : open) {
      if (soup_websocket_connection_get_state(connection) != SOUP_WEBSOCKET_STATE_OPEN) continue;
      const auto frames = framesFor(asked, query);
      for (const auto& text : frames) soup_websocket_connection_send_text(connection, text.c_str());
      // A connection for which framesFor returned nothing is not counted.
      if (!frames.empty()) ++sent;
    }
  });
  return sent;
}

// Only begins the close; the connection leaves the open list when its closed signal arrives, so
// openConnections() may still count it just after this returns.
void FakeExchange::closeStream(const std::string& path, int code, const std::string& reason) {
  rest_->runOnServerThread([&](SoupServer*) {
    for (auto* connection : streams_->openOf(path))
      if (soup_websocket_connection_get_state(connection) == SOUP_WEBSOCKET_STATE_OPEN)
        soup_websocket_connection_close(connection, static_cast<gushort>(code),
                                        reason.empty() ? nullptr : reason.c_str());
  });
}

size_t FakeExchange::openConnections(const std::string& path) const {
  return streams_->openOf(path).size();
}

// One entry for each open connection, in the order they connected, with equal queries repeated.
std::vector<std::string> FakeExchange::openQueries(const std::string& path) const {
  std::lock_guard lock(streams_->mutex);
  std::vector<std::string> queries;
  if (const auto* stream = streams_->find(path))
    for (auto* connection : stream->open) queries.push_back(stream->queries.at(connection));
  return queries;
}

// The whole history of the path, closed connections included.
std::vector<FakeService::Request> FakeExchange::handshakes(const std::string& path) const {
  std::lock_guard lock(streams_->mutex);
  const auto* stream = streams_->find(path);
  return stream ? stream->handshakes : std::vector<FakeService::Request>{};
}

std::vector<std::string> FakeExchange::receivedFrames(const std::string& path) const {
  std::lock_guard lock(streams_->mutex);
  const auto* stream = streams_->find(path);
  return stream ? stream->received : std::vector<std::string>{};
}

// Counts handshakes so far, not open connections: to wait for a reconnect after one connection,
// ask for 2. Each check takes the lock afresh, so the server thread can add to the record in
// between.
bool FakeExchange::waitForConnections(const std::string& path, size_t count,
                                      std::chrono::milliseconds limit) const {
  return pumpUntil([&] { return handshakes(path).size() >= count; }, limit);
}

// The count covers the path's text frames since it was added, across its connections, so frames
// already looked at still count.
bool FakeExchange::waitForReceived(const std::string& path, size_t count,
                                   std::chrono::milliseconds limit) const {
  return pumpUntil([&] { return receivedFrames(path).size() >= count; }, limit);
}

}  // namespace support
