#pragma once
// The chart's zoom and pan steps as pure transforms of the chart matrix (s on the diagonal, tx
// in the last column): the mouse wheel (around the newest candle when it is in view, else
// around the pointer, never leaving the plot uncovered nor the newest candle within 8 % of the
// left edge), the trackpad pinch around the anchor seen at its start, and the two-finger pinch
// that zooms and pans together. Also the rule that sends a plain wheel to the page.

#include <optional>

#include "common/layout_rules.h"

namespace chart {

// What a zoom step reads of the chart: the plot width (the measured box less its insets), the
// zoom limit and where the newest candle sits (the anchor fraction; none: no anchor).
struct ZoomFrame {
  double plotWidth = 0;  // <= 0: not laid out
  double maxScale = 1;
  std::optional<double> anchorFraction;
  double leftInset = 0;
};

inline constexpr double kPageScrollZoomLimit = 48;  // a page that scrolls this little zooms

common::Matrix4 zoomMatrix(double scale, double translationX, double translationY);
double matrixTranslationY(const common::Matrix4& m);

// tx + w * f * s.
double anchorScreenX(const common::Matrix4& m, double plotWidth, double fraction);
// -0.5 <= x <= w + 0.5.
bool isAnchorVisible(double anchorX, double plotWidth);

// Whether a mouse wheel zooms: with Control or Meta held, without an enclosing scrollable
// (none), or when the nearest one can scroll 48 px or less.
bool wheelZooms(bool controlOrMeta, std::optional<double> pageScrollExtent);

// One wheel notch of vertical delta `dy` at pointer x `pointerX` (in the measured box). The
// matrix is returned unchanged when the frame is not laid out or the scale is not positive.
common::Matrix4 wheelZoomTransform(const common::Matrix4& m, double dy, double pointerX,
                                   const ZoomFrame& frame);

// A trackpad pinch: the matrix and the anchor's screen x taken at its start; each update
// zooms by the gesture's cumulative scale around that anchor. No anchor in view at the start:
// nothing zooms.
class TrackpadPinch {
 public:
  void begin(const common::Matrix4& m, const ZoomFrame& frame);
  // The new matrix for cumulative scale `gestureScale`; `current` gives ty. None when nothing
  // changes.
  std::optional<common::Matrix4> update(double gestureScale, const common::Matrix4& current,
                                        const ZoomFrame& frame) const;
  void end();
  bool active() const { return start_.has_value(); }

 private:
  std::optional<common::Matrix4> start_;
  std::optional<double> anchorX_;
};

// scale s', tx' = clamp(anchorX0 - f * w * s', min(w * (1 - s'), 0), 0).
common::Matrix4 anchoredZoomTransform(const common::Matrix4& current, double newScale,
                                      double anchorX0, double fraction, double plotWidth);

// A two-finger step: the span grew by `ratio`, the focal point moved from `oldFocal` to
// `newFocal`; `height` bounds ty. None for a ratio that is not a finite number above 0 or a
// scale that is not positive.
std::optional<common::Matrix4> pinchZoomTransform(const common::Matrix4& m, double ratio,
                                                  double oldFocal, double newFocal, double height,
                                                  const ZoomFrame& frame);

}  // namespace chart
