#pragma once
// The app's way to learn the size of the monitor its window is on (or the primary one), in
// logical pixels, with the part of it that panels leave free and its scale factor.

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

struct ScreenMetrics {
  int width = 0;
  int height = 0;
  ScreenRect workArea;
  double scaleFactor = 1.0;

  static Result<ScreenMetrics> fromJson(const nlohmann::json& j);
};

class ScreenGeometry {
 public:
  static constexpr const char* kChannel = "vantyr/screen_geometry";

  explicit ScreenGeometry(engine::Messenger& messenger) : messenger_(messenger) {}

  void getScreenGeometry(Callback<ScreenMetrics> done);

 private:
  engine::Messenger& messenger_;
};

}  // namespace platform
