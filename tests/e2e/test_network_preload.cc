// Loaded into the shipped program by the end-to-end walks (LD_PRELOAD), never shipped: before
// the program's own code runs, every client session it makes trusts the test authority, and
// the test domain resolves to the loopback fakes. The program's own address checks stay as
// they are.
//
// The exchanges' names resolve to the loopback address too, on their default port 443; a walk
// that serves them from a FakeExchange names its port in VANTYR_TEST_EXCHANGE_PORT, and
// connections to 127.0.0.1:443 go there instead, so the program's exchange addresses stay the
// real ones.

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "support/test_network.h"

namespace {

__attribute__((constructor)) void installTestNetworkAtLoad() {
  if (auto installed = support::installTestNetwork(); !installed)
    std::fprintf(stderr, "test network: %s\n", installed.error().message.c_str());
}

// 0 when the walk serves no exchange.
uint16_t exchangePort() {
  static const uint16_t port = [] {
    const char* text = std::getenv("VANTYR_TEST_EXCHANGE_PORT");
    if (!text) return uint16_t{0};
    const std::string_view view(text);
    uint16_t value = 0;
    const auto read = std::from_chars(view.data(), view.data() + view.size(), value);
    return read.ec == std::errc() ? value : uint16_t{0};
  }();
  return port;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int connect(int fd, const sockaddr* address,
                                                              socklen_t length) {
  using Connect = int (*)(int, const sockaddr*, socklen_t);
  static const auto next = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
  if (address && address->sa_family == AF_INET && length >= sizeof(sockaddr_in) &&
      exchangePort() != 0) {
    sockaddr_in target;
    std::memcpy(&target, address, sizeof target);
    if (target.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && target.sin_port == htons(443)) {
      target.sin_port = htons(exchangePort());
      return next(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    }
  }
  return next(fd, address, length);
}
