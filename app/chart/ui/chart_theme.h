#pragma once
// Which of the theme's chart colours the chart's widgets paint with: the toolkit's brightness,
// which the application's style sets for the light or the dark theme, and its change while a
// chart shows.

#include <functional>

#include <gtkmm.h>

#include "chart/paint/chart_style.h"

namespace chart::ui {

bool chartThemeDark();
inline const paint::ChartThemeColours& currentChartTheme() {
  return paint::chartThemeColours(chartThemeDark());
}

// Calls `changed` after each change of brightness, for the watch's life.
class ChartThemeWatch {
 public:
  ChartThemeWatch() = default;
  explicit ChartThemeWatch(std::function<void()> changed);
  ~ChartThemeWatch() { connection_.disconnect(); }
  ChartThemeWatch(const ChartThemeWatch&) = delete;
  ChartThemeWatch& operator=(const ChartThemeWatch&) = delete;
  ChartThemeWatch& operator=(ChartThemeWatch&& other) noexcept {
    connection_.disconnect();
    connection_ = other.connection_;
    other.connection_ = {};
    return *this;
  }

 private:
  sigc::connection connection_;
};

}  // namespace chart::ui
