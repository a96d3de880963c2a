#include "platform/net/session_setup_hook.h"

#include <atomic>

#include "platform/net/trust_database.h"

namespace platform {
namespace {

// Atomic so a test may swap it while a fake server's thread runs; clients use the main thread.
std::atomic<SessionSetupHook> sessionHook{nullptr};

constexpr int kMaxConnectionsPerHost = 16;
constexpr int kMaxConnections = 64;

// A secure request loads the TLS backend once its name resolves, beside the connect, so one that
// cannot resolve (no network) never does. The connection made waits for it: a connection made
// before the delegating database is the default would load the system's authorities itself.
void onNetworkEvent(SoupMessage*, GSocketClientEvent event, GIOStream*, gpointer) {
  if (event == G_SOCKET_CLIENT_RESOLVED) useDelegatingDefaultTlsDatabaseInBackground();
  if (event == G_SOCKET_CLIENT_CONNECTED) useDelegatingDefaultTlsDatabase();
}

void onRequestQueued(SoupSession*, SoupMessage* message, gpointer) {
  const char* scheme = g_uri_get_scheme(soup_message_get_uri(message));
  if (g_ascii_strcasecmp(scheme, "https") == 0 || g_ascii_strcasecmp(scheme, "wss") == 0)
    g_signal_connect(message, "network-event", G_CALLBACK(onNetworkEvent), nullptr);
}

}  // namespace

void setSessionSetupHook(SessionSetupHook hook) { sessionHook.store(hook); }

SoupSession* newClientSession() {
  SoupSession* session = soup_session_new_with_options("max-conns-per-host", kMaxConnectionsPerHost,
                                                       "max-conns", kMaxConnections, nullptr);
  g_signal_connect(session, "request-queued", G_CALLBACK(onRequestQueued), nullptr);
  if (auto hook = sessionHook.load()) hook(session);
  return session;
}

}  // namespace platform
