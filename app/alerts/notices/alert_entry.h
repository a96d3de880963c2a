#pragma once
// What an alert or announcement entry of the service shows: its text (the message, else its
// code) and its time, both plain text as the server sent them.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace alerts {

// A server's text is cut to what a tile can carry.
inline constexpr std::size_t kAlertMessageLimit = 400;

// The non-empty "message", else the non-empty "message_code", else empty.
std::string alertMessageOf(const nlohmann::json& alert);
// The "timestamp" as text, trimmed; compact and at least 16 characters long, only the eleven
// after the first five (month, day, hour and minute of a year-first time).
std::string alertTimeOf(const nlohmann::json& alert, bool compact);

}  // namespace alerts
