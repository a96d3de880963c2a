#pragma once
// Lets the HTTP and websocket clients of a test reach the loopback fakes under their
// real-looking names: a resolver maps vantyr.test, *.vantyr.test and the exchanges' REST and
// stream hosts to 127.0.0.1 and refuses every other name, and every client session trusts the test
// certificate authority and uses no proxy.

#include <cstdint>
#include <string>

#include "platform/failure.h"

namespace support {

// Idempotent; call before creating clients (a session takes its settings when made). Fails when
// the test certificate authority cannot be loaded.
platform::Result<void> installTestNetwork();

// Sessions made after this trust only the system's authorities, to see the test certificate
// refused; installTestNetwork() gives the trust back.
void distrustTestAuthority();

// How often the name `host` was looked up since the program started.
int lookupsOf(const std::string& host);

// A loopback port nobody listens on (bound, read and released), for refused connections.
uint16_t unusedLoopbackPort();

}  // namespace support
