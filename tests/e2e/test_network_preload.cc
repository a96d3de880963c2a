// Loaded into the shipped program by the end-to-end walks (LD_PRELOAD), never shipped: before
// the program's own code runs, every client session it makes trusts the test authority, and
// the test domain resolves to the loopback fakes. The program's own address checks stay as
// they are.

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/fakes/test_network.h"

namespace {

__attribute__((constructor)) void installTestNetworkAtLoad() {
  if (auto installed = support::installTestNetwork(); !installed)
    std::fprintf(stderr, "test network: %s\n", installed.error().message.c_str());
}

// The exchanges' addresses carry no port, so their clients knock on 443 of the loopback; a walk
// that serves an exchange names its port here.
int exchangePort() {
  static const int port = [] {
    const char* text = std::getenv("VANTYR_E2E_EXCHANGE_PORT");
    return text ? std::atoi(text) : 0;
  }();
  return port;
}

}  // namespace

extern "C" int connect(int fd, const sockaddr* address, socklen_t length) {
  using Connect = int (*)(int, const sockaddr*, socklen_t);
  static const auto next = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
  if (exchangePort() > 0 && address && address->sa_family == AF_INET &&
      length >= sizeof(sockaddr_in)) {
    sockaddr_in in;
    std::memcpy(&in, address, sizeof in);
    if (in.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && ntohs(in.sin_port) == 443) {
      in.sin_port = htons(static_cast<uint16_t>(exchangePort()));
      return next(fd, reinterpret_cast<const sockaddr*>(&in), sizeof in);
    }
  }
  return next(fd, address, length);
}
