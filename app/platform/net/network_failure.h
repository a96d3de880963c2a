#pragma once
// Sorts a GLib or libsoup error from a connection or an HTTP exchange into the failure family
// callers branch on: time-out, broken socket, host lookup, unreachable network, refused
// connection, cancelled, or plain.

#include <glib.h>

#include "platform/failure.h"

namespace platform {

// A TLS failure (an untrusted certificate, a failed handshake) is Plain and keeps its text: it is
// no network outage, and callers pass it on unchanged. Only an unexpected end of a TLS stream
// counts as a broken socket.
Failure classifyNetworkError(const GError* error);

}  // namespace platform
