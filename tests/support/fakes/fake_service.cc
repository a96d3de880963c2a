/*
 * Runs a libsoup HTTPS server on a thread with its own main context and answers from scripted
 * routes. start() launches the thread and blocks until listen() reports a port or a failure. From
 * then on each request goes through handle(), which records it, picks an answer and either sends
 * it at once or parks it in hold() until a timer fires, the client leaves or the server shuts
 * down. Test threads reach the routes and records under the mutex, and anything touching the
 * server itself has to go through runOnServerThread(). The destructor quits the loop that way and
 * joins the thread.
 */
#include "support/fakes/fake_service.h"

#include <nlohmann/json.hpp>

#include <glib.h>

#include <algorithm>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "support/main_loop.h"

namespace support {
namespace {

// The sizes are compared first because the views need not be null-terminated and the comparison is
// bounded by a's length. Only ASCII letters are folded, whatever the locale.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && g_ascii_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

FakeService::Response notFound() {
  return FakeService::Response::json(404, R"({"code":"not_found","message":"No such route"})");
}

void answer(SoupServerMessage* message, const FakeService::Response& response) {
  soup_server_message_set_status(message, static_cast<guint>(response.status), nullptr);
  SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
  for (const auto& [name, value] : response.headers)
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  if (response.chunked) soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
  SoupMessageBody* body = soup_server_message_get_response_body(message);
  // The bytes are copied because the response may be a local of the caller, gone before libsoup
  // writes the body.
  soup_message_body_append(body, SOUP_MEMORY_COPY, response.body.data(), response.body.size());
  // A chunked body has no declared length, so it must be marked complete for the client to see its
  // end.
  if (response.chunked) soup_message_body_complete(body);
}

}  // namespace

// The part the server thread works on. Routes and records are shared with the test's thread
// under `mutex`; the server and the held-back answers belong to the server thread alone.
struct FakeService::Impl {
  // An answer held back (a delay or a hang) on a paused message.
  struct Deferred {
    Impl* owner = nullptr;
    SoupServerMessage* message = nullptr;  // referenced
    GSource* timer = nullptr;              // none for a hang
    // Zero once disconnected, which tells release() not to disconnect it again.
    gulong finishedHandler = 0;
    Response response;
  };

  Options options;
  // Created along with the Impl, before the thread starts, so calls from other threads always have
  // a context to attach to.
  GMainContext* context = g_main_context_new();
  GMainLoop* loop = g_main_loop_new(context, FALSE);
  std::thread thread;
  uint16_t port = 0;

  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Response> routes;
  std::map<std::pair<std::string, std::string>, Responder> responders;
  std::vector<Request> received;

  SoupServer* server = nullptr;
  std::list<std::unique_ptr<Deferred>> deferred;

  ~Impl() {
    g_main_loop_unref(loop);
    g_main_context_unref(context);
  }

  // Server thread from here on.
  platform::Result<uint16_t> listen();
  void serve(std::promise<platform::Result<uint16_t>> started);
  void shutdown();
  void handle(SoupServerMessage* message);
  void hold(SoupServerMessage* message, Response response);
  void release(Deferred* entry);

  static void onRequest(SoupServer*, SoupServerMessage* message, const char*, GHashTable*,
                        gpointer self) {
    static_cast<Impl*>(self)->handle(message);
  }
};

platform::Result<uint16_t> FakeService::Impl::listen() {
  GError* error = nullptr;
  const std::string stem = VANTYR_TEST_CERT_DIR "/" + options.certificate;
  GTlsCertificate* certificate =
      g_tls_certificate_new_from_files((stem + ".pem").c_str(), (stem + ".key").c_str(), &error);
  if (!certificate) {
    auto failure = platform::Failure::plain(std::string("Cannot load the test certificate: ") +
                                            error->message);
    g_error_free(error);
    return std::unexpected(std::move(failure));
  }
  // The server keeps its own reference to the certificate, so the local one is dropped right
  // after.
  server = soup_server_new("tls-certificate", certificate, nullptr);
  g_object_unref(certificate);
  // A null path registers a catch-all handler; handle() does the matching on method and path
  // itself.
  soup_server_add_handler(server, nullptr, onRequest, this, nullptr);

  GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
  // Port 0 lets the system choose a free port, which is read back below from the server's own URI.
  GSocketAddress* address = g_inet_socket_address_new(loopback, 0);
  const bool listening = soup_server_listen(server, address, SOUP_SERVER_LISTEN_HTTPS, &error);
  g_object_unref(address);
  g_object_unref(loopback);
  if (!listening) {
    auto failure = platform::Failure::plain(std::string("Cannot listen: ") + error->message);
    g_error_free(error);
    return std::unexpected(std::move(failure));
  }
  GSList* uris = soup_server_get_uris(server);
  const auto listeningPort = static_cast<uint16_t>(g_uri_get_port(static_cast<GUri*>(uris->data)));
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  return listeningPort;
}

void FakeService::Impl::serve(std::promise<platform::Result<uint16_t>> started) {
  // libsoup attaches its sources to the thread's default context, so this has to come before
  // listen(); otherwise requests would not be dispatched by this loop.
  g_main_context_push_thread_default(context);
  auto listening = listen();
  const bool ok = listening.has_value();
  // start() is blocked on this promise, so it is fulfilled before the loop takes over the thread.
  // After a failure the loop is skipped and shutdown() only cleans up.
  started.set_value(std::move(listening));
  if (ok) g_main_loop_run(loop);
  shutdown();
  g_main_context_pop_thread_default(context);
}

void FakeService::Impl::shutdown() {
  // Held-back answers are never sent; their messages end with their connections.
  std::vector<SoupServerMessage*> held;
  for (auto& entry : deferred) {
    // The handlers and timers go first: disconnecting the server can finish these messages, and a
    // handler still connected would then call release() on an entry already freed.
    g_signal_handler_disconnect(entry->message, entry->finishedHandler);
    if (entry->timer) {
      g_source_destroy(entry->timer);
      g_source_unref(entry->timer);
    }
    held.push_back(entry->message);
  }
  deferred.clear();
  if (server) {
    soup_server_disconnect(server);
    // The references taken in hold() are kept until the connections are gone.
    for (auto* message : held) g_object_unref(message);
    g_object_unref(server);
  }
  // Runs whatever the disconnect left ready, without blocking, while this thread still owns the
  // context.
  while (g_main_context_iteration(context, FALSE)) {
  }
}

void FakeService::Impl::handle(SoupServerMessage* message) {
  auto request = describe(message);
  Response response = notFound();
  {
    std::lock_guard lock(mutex);
    if (auto it = routes.find({request.method, request.path}); it != routes.end())
      response = it->second;
    else if (auto made = responders.find({request.method, request.path}); made != responders.end())
      response = made->second(request);
    // Recorded before any answer goes out, so a client holding its answer is already counted, and
    // a request held back counts while it waits. The move comes last because the responder reads
    // the request.
    received.push_back(std::move(request));
  }
  if (response.hang || response.delay.count() > 0)
    hold(message, std::move(response));
  else
    answer(message, response);
}

// Parks an answer on a paused message. Exactly one of three paths ends the entry: the timer sends
// it, the client's departure releases it, or shutdown() discards it. A hang gets no timer, so a
// delay set together with it has no effect.
void FakeService::Impl::hold(SoupServerMessage* message, Response response) {
  auto entry = std::make_unique<Deferred>();
  entry->owner = this;
  entry->message = SOUP_SERVER_MESSAGE(g_object_ref(message));
  entry->response = std::move(response);
  // Without the pause libsoup would send the response as soon as the request handler returns.
  soup_server_message_pause(message);
  // The client may give up first: its message then finishes unanswered.
  entry->finishedHandler =
      g_signal_connect(message, "finished", G_CALLBACK(+[](SoupServerMessage*, gpointer data) {
                         auto* held = static_cast<Deferred*>(data);
                         held->owner->release(held);
                       }),
                       entry.get());
  if (!entry->response.hang) {
    entry->timer = g_timeout_source_new(static_cast<guint>(entry->response.delay.count()));
    g_source_set_callback(
        entry->timer,
        [](gpointer data) -> gboolean {
          auto* held = static_cast<Deferred*>(data);
          // Disconnected before answering, so that finishing the message cannot release the entry
          // a second time. The exchange leaves 0 behind for release() to check.
          g_signal_handler_disconnect(held->message, std::exchange(held->finishedHandler, 0));
          answer(held->message, held->response);
          soup_server_message_unpause(held->message);
          // This frees the entry, so nothing may use `held` afterwards.
          held->owner->release(held);
          return G_SOURCE_REMOVE;
        },
        entry.get(), nullptr);
    g_source_attach(entry->timer, context);
  }
  // Moving the unique_ptr leaves the entry at the same address, so the raw pointers given to the
  // signal and the timer stay valid. Neither can fire earlier, as both run on this thread.
  deferred.push_back(std::move(entry));
}

// Removing the entry from the list deletes it, so that step comes last.
void FakeService::Impl::release(Deferred* entry) {
  if (entry->finishedHandler) g_signal_handler_disconnect(entry->message, entry->finishedHandler);
  if (entry->timer) {
    g_source_destroy(entry->timer);
    g_source_unref(entry->timer);
  }
  g_object_unref(entry->message);
  deferred.remove_if([entry](const auto& held) { return held.get() == entry; });
}

FakeService::Response FakeService::Response::json(int status, std::string body) {
  return Response{status, {{"Content-Type", "application/json"}}, std::move(body), {}, false,
                  false};
}

FakeService::Response FakeService::Response::apiError(int status, std::string code,
                                                      std::string message) {
  nlohmann::json error{{"code", std::move(code)}};
  // An empty message is left out altogether: apiError(409, "taken") gives
  // {"error":{"code":"taken"}}.
  if (!message.empty()) error["message"] = std::move(message);
  return json(status, nlohmann::json{{"error", std::move(error)}}.dump());
}

// When a header is repeated, the first one sent is returned.
std::optional<std::string> FakeService::Request::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (sameName(key, name)) return value;
  return std::nullopt;
}

FakeService::Request FakeService::describe(SoupServerMessage* message) {
  Request request;
  request.method = soup_server_message_get_method(message);
  GUri* uri = soup_server_message_get_uri(message);
  request.path = g_uri_get_path(uri);
  if (const char* query = g_uri_get_query(uri)) {
    request.rawQuery = query;
    GHashTable* fields = soup_form_decode(query);
    GHashTableIter it;
    gpointer key = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&it, fields);
    while (g_hash_table_iter_next(&it, &key, &value))
      request.query[static_cast<const char*>(key)] = static_cast<const char*>(value);
    g_hash_table_unref(fields);
  }
  soup_message_headers_foreach(
      soup_server_message_get_request_headers(message),
      [](const char* name, const char* value, gpointer out) {
        static_cast<Headers*>(out)->emplace_back(name, value);
      },
      &request.headers);
  GBytes* body = soup_message_body_flatten(soup_server_message_get_request_body(message));
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(body, &size));
  // An empty body may come back as a null pointer with size 0; the fallback keeps assign() from
  // being given null.
  request.body.assign(data ? data : "", size);
  g_bytes_unref(body);
  return request;
}

platform::Result<std::unique_ptr<FakeService>> FakeService::start() { return start(Options{}); }

platform::Result<std::unique_ptr<FakeService>> FakeService::start(Options options) {
  auto impl = std::make_unique<Impl>();
  impl->options = std::move(options);
  std::promise<platform::Result<uint16_t>> started;
  auto listening = started.get_future();
  // The thread works on the Impl through a raw pointer, which holds because the Impl stays at its
  // heap address when its unique_ptr moves into the FakeService.
  impl->thread = std::thread(&Impl::serve, impl.get(), std::move(started));
  auto port = listening.get();
  if (!port) {
    // A thread must be joined before it is destroyed, or the program terminates; serve() is
    // already on its way out here.
    impl->thread.join();
    return std::unexpected(std::move(port.error()));
  }
  impl->port = *port;
  return std::unique_ptr<FakeService>(new FakeService(std::move(impl)));
}

FakeService::FakeService(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

FakeService::~FakeService() {
  // Quit from inside the loop, so a quit can never come before the loop has started.
  runOnServerThread([this](SoupServer*) { g_main_loop_quit(impl_->loop); });
  impl_->thread.join();
}

uint16_t FakeService::port() const { return impl_->port; }

std::string FakeService::baseUrl() const {
  return "https://" + impl_->options.host + ":" + std::to_string(impl_->port);
}

void FakeService::route(std::string method, std::string path, Response response) {
  std::lock_guard lock(impl_->mutex);
  // A pair lives in only one of the two maps. handle() looks in `routes` first, so a leftover
  // there would hide a newer responder. The erase copies the strings, which the next line moves
  // away.
  impl_->responders.erase({method, path});
  impl_->routes[{std::move(method), std::move(path)}] = std::move(response);
}

void FakeService::route(std::string method, std::string path, Responder responder) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes.erase({method, path});
  impl_->responders[{std::move(method), std::move(path)}] = std::move(responder);
}

std::vector<FakeService::Request> FakeService::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

size_t FakeService::requestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received.size();
}

bool FakeService::waitForRequests(size_t count, std::chrono::milliseconds limit) const {
  return pumpUntil([&] { return requestCount() >= count; }, limit);
}

// Queues the call as an idle source on the server's context and blocks until it has run. It must
// not be called from the server's thread, which would then wait for itself.
void FakeService::runOnServerThread(const std::function<void(SoupServer*)>& fn) {
  struct Call {
    const std::function<void(SoupServer*)>* fn;
    Impl* impl;
    std::promise<void> done;
  } call{&fn, impl_.get(), {}};
  auto ran = call.done.get_future();
  GSource* source = g_idle_source_new();
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        auto* call = static_cast<Call*>(data);
        (*call->fn)(call->impl->server);
        call->done.set_value();
        return G_SOURCE_REMOVE;
      },
      &call, nullptr);
  g_source_attach(source, impl_->context);
  // The context holds its own reference to the attached source.
  g_source_unref(source);
  ran.wait();
}

}  // namespace support
