#pragma once
// Why a call failed: a server answer (ApiError), a classified network failure, or plain text.

#include <expected>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

struct Failure {
  enum class Kind {
    Plain,        // anything else, with a text
    Api,          // the server answered with an error: status, code, message, params
    Timeout,      // the time limit ran out
    Socket,       // the connection broke
    HostLookup,   // the host name did not resolve
    Unreachable,  // no route to the host or network
    Refused,      // nobody listens at the address
    Untrusted,    // the server's TLS certificate was refused, so nothing was sent
    Cancelled,    // the caller gave up; never shown to a user
  };

  Kind kind = Kind::Plain;
  std::string message;
  int status = 0;
  std::string code;
  nlohmann::json params;

  static Failure plain(std::string message) { return {Kind::Plain, std::move(message), 0, {}, {}}; }
  static Failure of(Kind kind, std::string message) {
    return {kind, std::move(message), 0, {}, {}};
  }
  bool operator==(const Failure&) const = default;
  bool isNetwork() const {
    return kind == Kind::Timeout || kind == Kind::Socket || kind == Kind::HostLookup ||
           kind == Kind::Unreachable || kind == Kind::Refused;
  }
};

template <typename T>
using Result = std::expected<T, Failure>;

}  // namespace platform
