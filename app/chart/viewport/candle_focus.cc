#include "chart/viewport/candle_focus.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "chart/model/chart_metrics.h"
#include "chart/viewport/viewport_state.h"

namespace chart {

int focusIndexFor(std::optional<int> pointed, int n, int fallback) {
  if (n < 1) return -1;
  if (pointed && *pointed >= 0 && *pointed < n) return *pointed;
  return std::clamp(fallback, 0, n - 1);
}

int focusedCandleIndex(const ViewportState& viewport, int n) {
  return focusIndexFor(viewport.pointedCandleIndex, n, visibleIndexRange(viewport, n).second);
}

std::int64_t candleIntervalMs(std::span<const std::int64_t> openTimes) {
  if (openTimes.size() < 2) return 0;
  return openTimes[openTimes.size() - 1] - openTimes[openTimes.size() - 2];
}

std::int64_t jsonIntOrZero(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) {
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return 0;
    return static_cast<std::int64_t>(d);
  }
  if (!value.is_string()) return 0;
  const auto& text = value.get_ref<const std::string&>();
  std::int64_t out = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() ? out : 0;
}

}  // namespace chart
