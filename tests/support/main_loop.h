#pragma once
// Drives the GLib main loop from a test until a condition holds or a deadline passes.

#include <chrono>
#include <functional>

namespace support {

// Iterates the default main context until `done` answers true; false when `limit` ran out.
bool pumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// Iterates the default main context for `duration` of real time (for "nothing else happens").
void pumpFor(std::chrono::milliseconds duration);

// Runs every source that is ready now, without blocking.
void pumpPending();

}  // namespace support
