#pragma once
// Whether the desktop's Secret Service runs on the session bus, for the tests that go through
// the real key store and skip without one.

namespace support {

// Only a running service counts: activating one would wait for an unlock prompt.
bool secretServiceRunning();

}  // namespace support
