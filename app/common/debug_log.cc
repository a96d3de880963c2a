#include "common/debug_log.h"

#include <glib.h>

#include <utility>

namespace common {
namespace {

std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> instance;
  return instance;
}

}  // namespace

void logDebug(std::string_view line) {
  const std::string text(line);
  // Structured, so it never passes through the default handler that the error hook replaces.
  g_log_structured("vantyr", G_LOG_LEVEL_DEBUG, "MESSAGE", "%s", text.c_str());
  if (sink()) sink()(text);
}

DebugLogCapture::DebugLogCapture(std::function<void(const std::string&)> capture) {
  sink() = std::move(capture);
}

DebugLogCapture::~DebugLogCapture() { sink() = nullptr; }

}  // namespace common
