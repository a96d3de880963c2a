/*
 * Translates a GLib error, by its domain first and then its code, into a failure kind plus the
 * error's own text. classifyNetworkError is the entry; it leaves the choice to kindOf, which
 * passes GIO codes on to kindOfIoError.
 */
#include "platform/net/network_failure.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

namespace platform {
namespace {

Failure::Kind kindOfIoError(int code) {
  using Kind = Failure::Kind;
  switch (code) {
    case G_IO_ERROR_CANCELLED:
      return Kind::Cancelled;
    case G_IO_ERROR_TIMED_OUT:
      return Kind::Timeout;
    case G_IO_ERROR_HOST_NOT_FOUND:
      return Kind::HostLookup;
    case G_IO_ERROR_HOST_UNREACHABLE:
    case G_IO_ERROR_NETWORK_UNREACHABLE:
      return Kind::Unreachable;
    case G_IO_ERROR_CONNECTION_REFUSED:
      return Kind::Refused;
    case G_IO_ERROR_CONNECTION_CLOSED:  // also the code of a reset by the peer
    case G_IO_ERROR_NOT_CONNECTED:
    case G_IO_ERROR_PARTIAL_INPUT:
    case G_IO_ERROR_CLOSED:
      return Kind::Socket;
    default:
      // An unlisted code stays Plain, so callers branch only on causes named above.
      return Kind::Plain;
  }
}

// Codes are numbered separately in each domain, so a code means nothing until its domain has
// matched. Resolver errors need no code check: whatever went wrong there is a failed lookup.
Failure::Kind kindOf(const GError& error) {
  using Kind = Failure::Kind;
  if (error.domain == G_RESOLVER_ERROR) return Kind::HostLookup;
  if (error.domain == G_IO_ERROR) return kindOfIoError(error.code);
  if (error.domain == G_TLS_ERROR && error.code == G_TLS_ERROR_EOF) return Kind::Socket;
  if (error.domain == G_TLS_ERROR && error.code == G_TLS_ERROR_BAD_CERTIFICATE)
    return Kind::Untrusted;
  // A broken HTTP exchange: the answer could not be read or decoded.
  if (error.domain == SOUP_SESSION_ERROR &&
      (error.code == SOUP_SESSION_ERROR_PARSING || error.code == SOUP_SESSION_ERROR_ENCODING))
    return Kind::Socket;
  return Kind::Plain;
}

}  // namespace

Failure classifyNetworkError(const GError* error) {
  // kindOf dereferences the error, so null must be answered first.
  if (!error) return Failure::plain("The request failed for an unknown reason");
  return Failure::of(kindOf(*error), error->message ? error->message : "");
}

}  // namespace platform
