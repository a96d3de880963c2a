#pragma once
// Runs a function on a later turn of the main loop, never inside the caller: for answers that
// are known at once but must arrive the way every asynchronous answer does. On the main thread,
// or on a background worker with a loop of its own (then on that loop).

#include <functional>

namespace platform {

void runLater(std::function<void()> fn);

}  // namespace platform
