#pragma once
// How the HTTP and websocket clients make their libsoup sessions, and the one seam a test
// program uses to adjust every new session (to trust its own certificate authority). The
// shipped program never sets the hook.

#include <libsoup/soup.h>

namespace platform {

using SessionSetupHook = void (*)(SoupSession* session);

// Replaces the hook (nullptr removes it); sessions made before keep their settings. The one
// symbol besides the entry that the application library exports: a test library loaded into
// the shipped program sets the hook there.
__attribute__((visibility("default"))) void setSessionSetupHook(SessionSetupHook hook);

// A new session (the caller owns the reference) with the connection limits raised from
// libsoup's two per host, after the hook has run on it.
SoupSession* newClientSession();

}  // namespace platform
