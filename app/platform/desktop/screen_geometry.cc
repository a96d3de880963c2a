#include "platform/desktop/screen_geometry.h"

namespace platform {
namespace {

using nlohmann::json;

bool readInt(const json& j, const char* name, int& out) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

}  // namespace

Result<ScreenMetrics> ScreenMetrics::fromJson(const json& j) {
  ScreenMetrics metrics;
  if (!j.is_object() || !readInt(j, "width", metrics.width) ||
      !readInt(j, "height", metrics.height))
    return std::unexpected(Failure::plain("Malformed screen geometry"));
  auto area = j.find("workArea");
  if (area == j.end() || !area->is_object() || !readInt(*area, "x", metrics.workArea.x) ||
      !readInt(*area, "y", metrics.workArea.y) ||
      !readInt(*area, "width", metrics.workArea.width) ||
      !readInt(*area, "height", metrics.workArea.height))
    return std::unexpected(Failure::plain("Malformed screen geometry"));
  auto scale = j.find("scaleFactor");
  if (scale != j.end()) {
    if (!scale->is_number()) return detail::wrongShape();
    metrics.scaleFactor = scale->get<double>();
  }
  return metrics;
}

void ScreenGeometry::getScreenGeometry(Callback<ScreenMetrics> done) {
  detail::callPlugin<ScreenMetrics>(messenger_, kChannel, "getScreenGeometry", json::object(),
                                    std::move(done), ScreenMetrics::fromJson);
}

}  // namespace platform
