#pragma once
// The chart image export: capture boundaries (widgets that can be turned into an image, found
// by key while they live), the capture itself (the drawing on the main loop, the PNG encoding
// on a worker) and the Share action that names the file and hands it to the save dialog.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtkmm.h>

#include "chart/export/chart_export.h"
#include "chart/model/my_chart_state.h"
#include "chart/paint/chart_image.h"
#include "common/colors/chart_colors.h"
#include "platform/storage/file_saving.h"

namespace chart::ui {

// Marks `widget` as the capture boundary of `key` for the registration's life. Main thread.
class CaptureBoundary {
 public:
  CaptureBoundary(std::string key, Gtk::Widget& widget);
  ~CaptureBoundary();
  CaptureBoundary(const CaptureBoundary&) = delete;
  CaptureBoundary& operator=(const CaptureBoundary&) = delete;

 private:
  std::string key_;
  Gtk::Widget* widget_;
};
// The widget of a live boundary, or nullptr.
Gtk::Widget* captureBoundaryOf(std::string_view key);

// The device scale of what `cr` draws onto: a widget's own scale on screen, another while an
// export draws it (its painters then paint afresh instead of blitting their caches).
double drawTargetScale(cairo_t* cr);

// The main-loop part of a capture: the boundary drawn now at `ratio` over `background`; none
// when the key marks nothing or nothing laid out.
std::optional<paint::SurfacePtr> renderCaptureBoundary(std::string_view key, double ratio,
                                                       std::optional<common::Argb> background);

// After the current frame, renders the boundary and encodes it on a worker. The answer: the
// PNG bytes, none when the key has no laid-out boundary, or the encoder's failure.
using CaptureDone = std::function<void(platform::Result<std::optional<std::vector<std::uint8_t>>>)>;
void captureChartPng(std::string key, double ratio, std::optional<common::Argb> background,
                     CaptureDone done);
inline void captureChartPng(std::string key, CaptureDone done) {
  captureChartPng(std::move(key), 2.0, std::nullopt, std::move(done));
}

// What Share uses of its surroundings.
struct ChartShareServices {
  texts::Language language = texts::Language::English;
  std::string displayName;  // appDisplayName
  std::string companyName;  // for the caption; empty when the site has none
  std::string siteUrl;
  double deviceRatio = 1;
  std::optional<common::Argb> background;
  // The 4-second notice; none: the screen has no message area.
  std::function<void(const std::string&)> showNotice;
  // The file-saving service: the dialog and the write; answers the written path.
  std::function<void(platform::SaveFileRequest, platform::Callback<std::optional<std::string>>)>
      saveFile;
  // Where the dialog opens: the member's Pictures folder, else the home.
  std::string folder;
};

// Captures the chart of `state` and hands it to the save dialog; once written it says where,
// failures are logged ("My Chart share failed: ") and shown as "Could not share the chart.",
// and a cancelled dialog says nothing.
void shareChartImage(const std::shared_ptr<MyChartState>& state, ChartShareServices services);

// The device's local date and time now.
LocalStamp localStampNow();

}  // namespace chart::ui
