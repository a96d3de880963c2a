#pragma once
// The debug log: failures the user need not see, as a fixed English prefix and the error.
// Lines go to GLib's structured log (domain "vantyr", debug level: shown with
// G_MESSAGES_DEBUG=vantyr); a test may capture them. Never give it a secret.

#include <functional>
#include <string>
#include <string_view>

namespace common {

void logDebug(std::string_view line);

// While alive, every debug line is also handed to `sink` (one capture at a time).
class DebugLogCapture {
 public:
  explicit DebugLogCapture(std::function<void(const std::string&)> sink);
  ~DebugLogCapture();
  DebugLogCapture(const DebugLogCapture&) = delete;
  DebugLogCapture& operator=(const DebugLogCapture&) = delete;
};

}  // namespace common
