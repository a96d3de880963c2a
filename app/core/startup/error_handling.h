#pragma once
// The application-wide error hook: warnings and errors that GLib, GTK and the other toolkit
// libraries report reach the handler installed before, then the debug log with the reporting
// library's name, the message and a stack trace. Installed once per process.

namespace core {

void installErrorHandling();

}  // namespace core
