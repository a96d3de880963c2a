#include "common/my_chart/notified_symbol.h"

#include <memory>
#include <optional>
#include <utility>

namespace common {
namespace {

struct Wait {
  std::string symbol;
  MyChartBridge* bridge = nullptr;
  std::function<void(bool)> done;
  Subscription listener;
  platform::Timer timeout;
  bool completed = false;
};

void finish(std::shared_ptr<Wait> wait, bool ready) {
  if (wait->completed) return;
  wait->completed = true;
  // Both go before anything else runs: the timer's closure is what keeps the wait alive.
  auto listener = std::move(wait->listener);
  auto timeout = std::move(wait->timeout);
  listener.reset();
  const bool opened = ready && wait->bridge->openSymbolInMyChart(wait->symbol, std::nullopt);
  auto done = std::move(wait->done);
  timeout.cancel();
  if (done) done(opened);
}

}  // namespace

void openNotifiedSymbolInMyChart(std::string symbol, platform::Clock& clock, MyChartBridge& bridge,
                                 std::function<void(bool opened)> done) {
  if (bridge.ready()) {
    const bool opened = bridge.openSymbolInMyChart(symbol, std::nullopt);
    if (done) done(opened);
    return;
  }
  auto wait = std::make_shared<Wait>();
  wait->symbol = std::move(symbol);
  wait->bridge = &bridge;
  wait->done = std::move(done);
  std::weak_ptr<Wait> weak = wait;
  wait->listener = bridge.observeReady([weak](const bool& ready) {
    if (!ready) return;
    if (auto held = weak.lock()) finish(held, true);
  });
  // The timer's closure owns the wait until it ends one way or the other.
  wait->timeout = clock.after(kNotifiedSymbolWait, [wait] { finish(wait, false); });
}

}  // namespace common
