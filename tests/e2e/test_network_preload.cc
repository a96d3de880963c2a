// Loaded into the shipped program by the end-to-end walks (LD_PRELOAD), never shipped: before
// the program's own code runs, every client session it makes trusts the test authority, and
// the test domain resolves to the loopback fakes. The program's own address checks stay as
// they are.

#include <cstdio>

#include "support/test_network.h"

namespace {

__attribute__((constructor)) void installTestNetworkAtLoad() {
  if (auto installed = support::installTestNetwork(); !installed)
    std::fprintf(stderr, "test network: %s\n", installed.error().message.c_str());
}

}  // namespace
