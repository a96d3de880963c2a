#pragma once
// Lets the HTTP and websocket clients of a test reach the loopback fakes under their
// real-looking names: a resolver maps vantyr.test, *.vantyr.test and the exchanges' REST and
// stream hosts to 127.0.0.1 and refuses every other name, and every client session trusts the test
// certificate authority and uses no proxy.

#include <chrono>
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

// From now on every lookup of the test domain takes `delay` (zero: answered at once), on a worker
// thread of GLib's shared task pool as the system resolver's lookups are: a cancelled lookup
// returns at once, but its thread stays blocked until the delay is over.
void setLookupDelay(std::chrono::milliseconds delay);

// How often `host` was looked up since the test network was installed.
int lookupsOf(const std::string& host);

// A loopback port nobody listens on (bound, read and released), for refused connections.
uint16_t unusedLoopbackPort();

}  // namespace support
