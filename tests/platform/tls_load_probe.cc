// Sends one request to each address given, one after another, and prints for each what came of
// it (the failure's kind, or the status) and whether the TLS backend was loaded by then.
//
// Usage: tls_load_probe <url>...

#include <glib.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "platform/net/http_client.h"

namespace {

bool tlsBackendLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("libgiognutls") != std::string::npos) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  auto client = platform::HttpClient::create();
  for (int i = 1; i < argc; ++i) {
    std::optional<platform::Result<platform::HttpResponse>> outcome;
    auto handle =
        client->send({.url = argv[i], .timeout = std::chrono::seconds(10)},
                     [&](platform::Result<platform::HttpResponse> r) { outcome = std::move(r); });
    while (!outcome) g_main_context_iteration(nullptr, true);
    const int kind = *outcome ? -1 : static_cast<int>(outcome->error().kind);
    std::printf("%d %s\n", kind, tlsBackendLoaded() ? "loaded" : "unloaded");
  }
  return 0;
}
