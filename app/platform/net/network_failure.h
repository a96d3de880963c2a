#pragma once
// Sorts a GLib or libsoup error from a connection or an HTTP exchange into the failure family
// callers branch on: time-out, broken socket, host lookup, unreachable network, refused
// connection, cancelled, or plain.

#include <glib.h>

#include "platform/failure.h"

namespace platform {

// A refused server certificate (unknown authority, another name, expired) is Untrusted: no
// network outage and no slow server, and nothing of the request was sent. Other TLS failures (a
// failed handshake) are Plain and keep their text; only an unexpected end of a TLS stream counts
// as a broken socket.
Failure classifyNetworkError(const GError* error);

}  // namespace platform
