#pragma once
// A certificate database that hands every question (chain checks, issuer and handle lookups)
// to another one, unchanged. It exists for what it is not: the TLS backend builds a fresh copy
// of its own databases' whole trust list into every new connection where libsoup makes it, on
// the main loop (about 10 ms for the system's authorities). A connection whose database is of
// another kind gets empty credentials instead, and its peer is still checked through the
// database on the handshake's thread, exactly as strictly.

#include <gio/gio.h>

namespace platform {

// A new database (the caller owns it) that asks `inner` (kept referenced) everything.
GTlsDatabase* newDelegatingTlsDatabase(GTlsDatabase* inner);

// Once per process, before the first connection: loads the TLS backend, and its default database
// becomes a delegating one over the system's authorities. Those are loaded on first use, on the
// thread of the first handshake that needs them. Does nothing more without a TLS backend.
void useDelegatingDefaultTlsDatabase();

// The same on a worker thread, returning at once: a later useDelegatingDefaultTlsDatabase()
// waits for it to end.
void useDelegatingDefaultTlsDatabaseInBackground();

}  // namespace platform
