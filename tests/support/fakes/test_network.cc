#include "support/fakes/test_network.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/net/session_setup_hook.h"

namespace support {
namespace {

// --- A resolver that knows only the test domain.

struct VantyrTestResolver {
  GResolver parent;
};
struct VantyrTestResolverClass {
  GResolverClass parent;
};

G_DEFINE_TYPE(VantyrTestResolver, vantyr_test_resolver, G_TYPE_RESOLVER)

// The exchanges' own names, so exchange clients and their address checks run unchanged against
// FakeExchange.
constexpr std::string_view kExchangeHosts[] = {"fapi.binance.com", "fstream.binance.com",
                                               "api.binance.com", "www.okx.com", "api.bybit.com"};

bool inTestDomain(std::string_view host) {
  if (!host.empty() && host.back() == '.') host.remove_suffix(1);
  std::string name(host);
  for (char& c : name) c = g_ascii_tolower(c);
  for (auto exchange : kExchangeHosts)
    if (name == exchange) return true;
  return name == "vantyr.test" || (name.size() > 12 && name.ends_with(".vantyr.test"));
}

std::mutex lookupsMutex;
std::map<std::string, int> lookups;

GList* resolve(const char* host, GResolverNameLookupFlags flags, GError** error) {
  // A connection's lookup asks for both families at once or for each on its own: counting the
  // asks that may return IPv4 counts each lookup once either way.
  if (!(flags & G_RESOLVER_NAME_LOOKUP_FLAGS_IPV6_ONLY)) {
    std::lock_guard lock(lookupsMutex);
    ++lookups[host];
  }
  if (inTestDomain(host) && !(flags & G_RESOLVER_NAME_LOOKUP_FLAGS_IPV6_ONLY))
    return g_list_append(nullptr, g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
  g_set_error(error, G_RESOLVER_ERROR, G_RESOLVER_ERROR_NOT_FOUND,
              "Error resolving “%s”: Name or service not known", host);
  return nullptr;
}

GList* lookupWithFlags(GResolver*, const gchar* host, GResolverNameLookupFlags flags, GCancellable*,
                       GError** error) {
  return resolve(host, flags, error);
}

GList* lookup(GResolver* resolver, const gchar* host, GCancellable* cancellable, GError** error) {
  return lookupWithFlags(resolver, host, G_RESOLVER_NAME_LOOKUP_FLAGS_DEFAULT, cancellable, error);
}

void lookupWithFlagsAsync(GResolver* resolver, const gchar* host, GResolverNameLookupFlags flags,
                          GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
  GTask* task = g_task_new(resolver, cancellable, callback, data);
  GError* error = nullptr;
  if (GList* addresses = resolve(host, flags, &error))
    g_task_return_pointer(task, addresses,
                          reinterpret_cast<GDestroyNotify>(g_resolver_free_addresses));
  else
    g_task_return_error(task, error);
  g_object_unref(task);
}

void lookupAsync(GResolver* resolver, const gchar* host, GCancellable* cancellable,
                 GAsyncReadyCallback callback, gpointer data) {
  lookupWithFlagsAsync(resolver, host, G_RESOLVER_NAME_LOOKUP_FLAGS_DEFAULT, cancellable, callback,
                       data);
}

GList* lookupFinish(GResolver*, GAsyncResult* result, GError** error) {
  return static_cast<GList*>(g_task_propagate_pointer(G_TASK(result), error));
}

void vantyr_test_resolver_class_init(VantyrTestResolverClass* klass) {
  auto* resolver = G_RESOLVER_CLASS(klass);
  resolver->lookup_by_name = lookup;
  resolver->lookup_by_name_async = lookupAsync;
  resolver->lookup_by_name_finish = lookupFinish;
  resolver->lookup_by_name_with_flags = lookupWithFlags;
  resolver->lookup_by_name_with_flags_async = lookupWithFlagsAsync;
  resolver->lookup_by_name_with_flags_finish = lookupFinish;
}

void vantyr_test_resolver_init(VantyrTestResolver*) {}

// --- Trust in the test authority for every client session.

GTlsDatabase* testAuthority = nullptr;  // loaded once, kept for the whole run

void trustTestAuthority(SoupSession* session) {
  soup_session_set_tls_database(session, testAuthority);
  soup_session_set_proxy_resolver(session, nullptr);
}

void noProxy(SoupSession* session) { soup_session_set_proxy_resolver(session, nullptr); }

}  // namespace

platform::Result<void> installTestNetwork() {
  static GResolver* resolver = [] {
    auto* made = G_RESOLVER(g_object_new(vantyr_test_resolver_get_type(), nullptr));
    g_resolver_set_default(made);
    return made;
  }();
  (void)resolver;
  if (!testAuthority) {
    GError* error = nullptr;
    testAuthority = g_tls_file_database_new(VANTYR_TEST_CERT_DIR "/ca.pem", &error);
    if (!testAuthority) {
      auto failure = platform::Failure::plain(std::string("Cannot load the test authority: ") +
                                              (error ? error->message : "unknown error"));
      g_clear_error(&error);
      return std::unexpected(std::move(failure));
    }
  }
  platform::setSessionSetupHook(trustTestAuthority);
  return {};
}

int lookupsOf(const std::string& host) {
  std::lock_guard lock(lookupsMutex);
  const auto found = lookups.find(host);
  return found == lookups.end() ? 0 : found->second;
}

void distrustTestAuthority() { platform::setSessionSetupHook(noProxy); }

uint16_t unusedLoopbackPort() {
  GSocket* socket =
      g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr);
  if (!socket) return 0;
  GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
  GSocketAddress* address = g_inet_socket_address_new(loopback, 0);
  uint16_t port = 0;
  if (g_socket_bind(socket, address, FALSE, nullptr)) {
    if (GSocketAddress* bound = g_socket_get_local_address(socket, nullptr)) {
      port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
      g_object_unref(bound);
    }
  }
  g_socket_close(socket, nullptr);
  g_object_unref(address);
  g_object_unref(loopback);
  g_object_unref(socket);
  return port;
}

}  // namespace support

// LeakSanitizer's tracking of dynamic TLS misreads the blocks glibc 2.36 gives to libraries the
// TLS backend loads at run time (gnutls, p11-kit) and crashes at exit; static TLS, stacks and
// the heap are still scanned. Programs that reach the test network link this file.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
