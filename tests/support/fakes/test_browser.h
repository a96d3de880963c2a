#pragma once
// A stand-in for the user's browser coming back from an identity provider: a plain HTTP GET to
// this device's loopback listener, made on a thread of its own so the listener's main loop runs
// freely. The port comes from what the client told the server ("loopback_port").

#include <cstdint>
#include <future>
#include <optional>
#include <string>

namespace support {

struct BrowserVisit {
  bool connected = false;  // false: the connection was refused
  int status = 0;
  std::string body;
};

// GET http://<address>:<port><target> (target: path and query), with "Host: localhost:<port>".
std::future<BrowserVisit> visitLoopback(uint16_t port, std::string target,
                                        std::string address = "127.0.0.1");
// Pumps the default main context until the visit has ended; none on time-out.
std::optional<BrowserVisit> awaitVisit(std::future<BrowserVisit>& visit);

}  // namespace support
