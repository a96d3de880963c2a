#pragma once
// Opening the coin of a tapped price or RSI-divergence notification in the dashboard's My Chart
// card: at once when My Chart can take a coin, else as soon as it can, for at most 20 seconds.
// A wait that runs out opens nothing and says nothing. Each call waits on its own listener and
// timer, both gone when it ends; two taps open their coins in the order their waits end.
// Main-loop thread only.

#include <chrono>
#include <functional>
#include <string>

#include "common/my_chart/my_chart_bridge.h"
#include "platform/clock.h"

namespace common {

inline constexpr std::chrono::seconds kNotifiedSymbolWait{20};

// `done` hears whether the coin was handed to My Chart (false: the wait ran out, or no dashboard
// took it).
void openNotifiedSymbolInMyChart(std::string symbol, platform::Clock& clock,
                                 MyChartBridge& bridge = MyChartBridge::instance(),
                                 std::function<void(bool opened)> done = {});

}  // namespace common
