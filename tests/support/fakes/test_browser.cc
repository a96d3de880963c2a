/*
 * Plays the part of a browser following a link to a loopback listener: a background thread sends
 * one plain HTTP GET over a raw socket and collects status and body. awaitVisit() then waits for
 * the result while the main loop keeps running, so a listener served by that loop can answer.
 * Failures are not thrown but show as fields left at their defaults.
 */
#include "support/fakes/test_browser.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/main_loop.h"

namespace support {

std::future<BrowserVisit> visitLoopback(uint16_t port, std::string target, std::string address) {
  return std::async(
      std::launch::async, [port, target = std::move(target), address = std::move(address)] {
        BrowserVisit visit;
        const bool v6 = address.find(':') != std::string::npos;
        const int fd = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return visit;
        int connected = -1;
        if (v6) {
          sockaddr_in6 where{};
          where.sin6_family = AF_INET6;
          where.sin6_port = htons(port);
          inet_pton(AF_INET6, address.c_str(), &where.sin6_addr);
          connected = connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
        } else {
          sockaddr_in where{};
          where.sin_family = AF_INET;
          where.sin_port = htons(port);
          inet_pton(AF_INET, address.c_str(), &where.sin_addr);
          connected = connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
        }
        if (connected != 0) {
          close(fd);
          return visit;
        }
        visit.connected = true;
        // Five seconds for each recv, not for the whole answer.
        timeval limit{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const std::string request = "GET " + target +
                                    " HTTP/1.1\r\nHost: localhost:" + std::to_string(port) +
                                    "\r\nConnection: close\r\n\r\n";
        if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
          close(fd);
          return visit;
        }
        std::string response;
        char buffer[4096];
        // Reads until the server closes, as requested by "Connection: close"; an error or time-out
        // also ends the loop and keeps what has arrived.
        for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;)
          response.append(buffer, static_cast<size_t>(got));
        close(fd);
        // "HTTP/1.1 " is 9 characters, so in "HTTP/1.1 200" the code sits at 9 to 11, hence at
        // least 12.
        if (response.starts_with("HTTP/1.1 ") && response.size() >= 12)
          visit.status = std::stoi(response.substr(9, 3));
        if (const auto split = response.find("\r\n\r\n"); split != std::string::npos)
          visit.body = response.substr(split + 4);
        return visit;
      });
}

std::optional<BrowserVisit> awaitVisit(std::future<BrowserVisit>& visit) {
  const bool ended = pumpUntil(
      [&] { return visit.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; });
  if (!ended) return std::nullopt;
  // get() empties the future, so a visit can be collected once; after a time-out it stays valid.
  return visit.get();
}

}  // namespace support
