#pragma once
// The zoomable host of a small line chart: it holds the chart's horizontal zoom and pan as a
// 4 x 4 transform (zoom on the first axes, pan as the x translation, 0 with the oldest end at
// the left edge), lets the member zoom with the wheel or Ctrl and the keys + and -, pan by
// dragging with the primary button or with a trackpad's sideways scroll (which never zooms) and
// with the arrow keys, between 1 and the highest zoom, and tells its owner each new transform.
// The chart is painted by the owner's painter with the transform in force. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <string>

#include <gtkmm.h>

#include "common/layout_rules.h"

namespace common::ui {

class TouchableLineChart : public Gtk::DrawingArea {
 public:
  using Paint = std::function<void(const Cairo::RefPtr<Cairo::Context>&, double width,
                                   double height, double zoom, double panX)>;
  struct Settings {
    std::string key;  // the widget's name
    double maxZoom = 8;
    double leftReserve = 0, rightReserve = 0;  // kept out of the zoomed plot
    Paint paint;
    std::function<void(const common::Matrix4&)> onTransformChanged;
  };
  TouchableLineChart(Settings settings, const common::Matrix4& transform);

  const common::Matrix4& transform() const { return transform_; }
  // The owner's own move (after paging, a fit): clamped, painted, told like any other.
  void setTransform(const common::Matrix4& transform);
  void setMaxZoom(double zoom);
  double zoom() const;
  double panX() const { return transform_[12]; }
  double plotWidth() const;

  // Pans by `dx` logical pixels (positive towards the oldest end) and zooms by `factor` about
  // `focusX`; both clamped.
  void panBy(double dx);
  void zoomBy(double factor, double focusX);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_motion_notify_event(GdkEventMotion* event) override;
  bool on_scroll_event(GdkEventScroll* event) override;
  bool on_key_press_event(GdkEventKey* event) override;

 private:
  void apply(double zoom, double panX);

  Settings settings_;
  common::Matrix4 transform_;
  bool dragging_ = false;
  double lastX_ = 0;
};

}  // namespace common::ui
