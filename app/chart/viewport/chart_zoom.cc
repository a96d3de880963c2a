/*
 * Computes new chart matrices for wheel, trackpad and two-finger zooming. Each step limits the
 * scale to between 1 and the frame's maximum, solves for the translation that holds a chosen point
 * in place, then clamps it so the content still covers the plot. TrackpadPinch is the one part
 * with state: begin must come before update, and end drops what begin stored.
 */
#include "chart/viewport/chart_zoom.h"

#include <algorithm>
#include <cmath>

#include "chart/viewport/chart_viewport.h"

namespace chart {
namespace {

// At least 1, because std::clamp needs an upper bound that is not below its lower bound of 1.
double upperScale(const ZoomFrame& frame) { return std::max(frame.maxScale, 1.0); }

}  // namespace

common::Matrix4 zoomMatrix(double scale, double translationX, double translationY) {
  auto m = common::kIdentity4;
  m[0] = m[5] = m[10] = scale;
  m[12] = translationX;
  m[13] = translationY;
  return m;
}

double matrixTranslationY(const common::Matrix4& m) { return m[13]; }

double anchorScreenX(const common::Matrix4& m, double plotWidth, double fraction) {
  return matrixTranslationX(m) + plotWidth * fraction * matrixScale(m);
}

bool isAnchorVisible(double anchorX, double plotWidth) {
  return anchorX >= -0.5 && anchorX <= plotWidth + 0.5;
}

bool wheelZooms(bool controlOrMeta, std::optional<double> pageScrollExtent) {
  return controlOrMeta || !pageScrollExtent || !(*pageScrollExtent > kPageScrollZoomLimit);
}

common::Matrix4 wheelZoomTransform(const common::Matrix4& m, double dy, double pointerX,
                                   const ZoomFrame& frame) {
  const double w = frame.plotWidth;
  const double s = matrixScale(m);
  if (!(w > 0) || !(s > 0) || !std::isfinite(dy)) return m;
  // The exponential makes opposite notches cancel out away from the limits: a dy of -100
  // multiplies by about 1.105 and 100 by about 0.905.
  const double next = std::clamp(s * std::exp(-dy / 1000), 1.0, upperScale(frame));
  const double tx = matrixTranslationX(m);
  double focal = std::clamp(pointerX - frame.leftInset, 0.0, w);
  if (frame.anchorFraction) {
    const double anchor = anchorScreenX(m, w, *frame.anchorFraction);
    if (isAnchorVisible(anchor, w)) focal = anchor;
  }
  // Keeps the content under the focal point still: with focal 300, tx -100 and scale 2 that is
  // content x 200, so scale 3 needs tx -300.
  double nextTx = focal - (focal - tx) / s * next;
  const double f = frame.anchorFraction.value_or(1.0);
  // The content covers the plot, and the newest candle stays 8 % of the width from the left.
  const double lo = std::min(0.0, std::max((1 - next) * w, w * (0.08 - f * next)));
  nextTx = std::clamp(nextTx, lo, 0.0);
  return zoomMatrix(next, nextTx, matrixTranslationY(m));
}

void TrackpadPinch::begin(const common::Matrix4& m, const ZoomFrame& frame) {
  start_ = m;
  anchorX_.reset();
  if (frame.plotWidth > 0 && frame.anchorFraction) {
    const double anchor = anchorScreenX(m, frame.plotWidth, *frame.anchorFraction);
    if (isAnchorVisible(anchor, frame.plotWidth)) anchorX_ = anchor;
  }
}

std::optional<common::Matrix4> TrackpadPinch::update(double gestureScale,
                                                     const common::Matrix4& current,
                                                     const ZoomFrame& frame) const {
  if (!start_ || !anchorX_ || gestureScale == 1 || !(frame.plotWidth > 0) ||
      !std::isfinite(gestureScale)) {
    return std::nullopt;
  }
  // The gesture scale is cumulative, so it multiplies the scale at the start; applied to the
  // current matrix it would compound with every update. From scale 2, a gesture at 1.5 gives 3
  // however many updates came before.
  const double next = std::clamp(matrixScale(*start_) * gestureScale, 1.0, upperScale(frame));
  return anchoredZoomTransform(current, next, *anchorX_, frame.anchorFraction.value_or(1.0),
                               frame.plotWidth);
}

void TrackpadPinch::end() {
  start_.reset();
  anchorX_.reset();
}

common::Matrix4 anchoredZoomTransform(const common::Matrix4& current, double newScale,
                                      double anchorX0, double fraction, double plotWidth) {
  // With w 1000, f 0.75 and the anchor at 700, scale 2 gives tx -800, within -1000 to 0. At the
  // clamp limits the anchor may drift from its place.
  const double tx = std::clamp(anchorX0 - fraction * plotWidth * newScale,
                               std::min(plotWidth * (1 - newScale), 0.0), 0.0);
  return zoomMatrix(newScale, tx, matrixTranslationY(current));
}

std::optional<common::Matrix4> pinchZoomTransform(const common::Matrix4& m, double ratio,
                                                  double oldFocal, double newFocal, double height,
                                                  const ZoomFrame& frame) {
  const double s = matrixScale(m);
  if (!std::isfinite(ratio) || !(ratio > 0) || !(s > 0)) return std::nullopt;
  const double w = frame.plotWidth;
  const double next = std::clamp(ratio * s, 1.0, upperScale(frame));
  // The content point under the old focal point lands under the new one, so a ratio of 1 is a
  // plain pan.
  const double tx = std::clamp(newFocal - (oldFocal - matrixTranslationX(m)) / s * next,
                               std::min(w * (1 - next), 0.0), 0.0);
  // At scale 1 both bounds are 0, which removes any vertical offset.
  const double ty = std::clamp(matrixTranslationY(m), std::min(height * (1 - next), 0.0), 0.0);
  return zoomMatrix(next, tx, ty);
}

}  // namespace chart
