#include "platform/net/session_setup_hook.h"

#include <atomic>

#include "platform/net/trust_database.h"

namespace platform {
namespace {

// Atomic so a test may swap it while a fake server's thread runs; clients use the main thread.
std::atomic<SessionSetupHook> sessionHook{nullptr};

constexpr int kMaxConnectionsPerHost = 16;
constexpr int kMaxConnections = 64;

}  // namespace

void setSessionSetupHook(SessionSetupHook hook) { sessionHook.store(hook); }

SoupSession* newClientSession() {
  useDelegatingDefaultTlsDatabase();
  SoupSession* session = soup_session_new_with_options("max-conns-per-host", kMaxConnectionsPerHost,
                                                       "max-conns", kMaxConnections, nullptr);
  if (auto hook = sessionHook.load()) hook(session);
  return session;
}

}  // namespace platform
