/*
 * Puts a handler in front of GLib's default log handler: each message goes to the earlier handler
 * first, and warnings or worse also go to the debug log with a stack trace.
 */
#include "core/startup/error_handling.h"

#include <execinfo.h>
#include <glib.h>

#include <cstdlib>
#include <string>

#include "common/debug_log.h"

namespace core {
namespace {

struct PreviousHandler {
  GLogFunc function = nullptr;
  gpointer data = nullptr;
};

PreviousHandler& previous() {
  static PreviousHandler handler;
  return handler;
}

std::string stackTrace() {
  void* frames[32];
  const int count = backtrace(frames, 32);
  char** symbols = backtrace_symbols(frames, count);
  std::string trace;
  // Frame 0 is this function itself, so the trace starts at its caller.
  for (int i = 1; symbols && i < count; ++i) trace += std::string("\n  ") + symbols[i];
  std::free(symbols);
  return trace;
}

void onToolkitMessage(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
  if (previous().function) previous().function(domain, level, message, previous().data);
  if (!(level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))) return;
  common::logDebug(std::string(domain ? domain : "unknown") + ": " + (message ? message : "") +
                   stackTrace());
}

}  // namespace

void installErrorHandling() {
  static const bool installed = [] {
    // The static initializer runs this once; a second call would store onToolkitMessage as its own
    // predecessor and make it recurse without end.
    previous().function = g_log_set_default_handler(onToolkitMessage, nullptr);
    return true;
  }();
  (void)installed;
}

}  // namespace core
