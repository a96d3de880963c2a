#pragma once
// The one mapping between drawing anchors (time, price) and panel pixels, the segments and
// handles each tool exposes, and the hit tests that find the drawing or handle under the
// pointer. Nothing here keeps state; the viewport is rebuilt for every layout of the layer.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawings/drawing_records.h"

namespace drawings {

struct Offset {
  double x = 0;
  double y = 0;
  friend bool operator==(const Offset&, const Offset&) = default;
};

struct Segment {
  Offset a, b;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct DrawingViewport {
  std::span<const double> candleTimes;  // ascending open times in ms
  double width = 0, height = 0;         // the layer over the plot area
  double priceMin = 0, priceMax = 0;    // at the bottom and the top edge
  double zoomScale = 1;
  double zoomOffsetX = 0;

  // The mapping needs a candle, a price range of some height and a layer of some size; a
  // layer without them paints and takes nothing.
  bool usable() const;
};

double timeToCandleIndex(const DrawingViewport& v, double time);
double candleIndexToTime(const DrawingViewport& v, double index);
Offset toScreen(const DrawingViewport& v, const DrawingPoint& p);
// The same, the search starting where the last one (through `hint`) ended: a pen's anchors, in
// time order, then take a step or two each.
double timeToCandleIndex(const DrawingViewport& v, double time, std::size_t& hint);
Offset toScreen(const DrawingViewport& v, const DrawingPoint& p, std::size_t& hint);
DrawingPoint toDrawingPoint(const DrawingViewport& v, Offset offset);

std::vector<Offset> drawingScreenPoints(const DrawingRecord& d, const DrawingViewport& v);
std::vector<Segment> drawingSegments(const DrawingRecord& d, const DrawingViewport& v);
// The same from anchors already on screen.
std::vector<Segment> drawingSegments(const DrawingRecord& d, const DrawingViewport& v,
                                     std::span<const Offset> screen);
Offset handlePosition(const DrawingRecord& d, const DrawingViewport& v, std::size_t handle);

// Where the infinite line through a and b crosses the rectangle (0, 0) .. size.
std::optional<Segment> extendedLineInView(Offset a, Offset b, double width, double height);
// A channel's offset down from its base line (through p0 and p1) to the third anchor. Two
// anchors on one x have no slope: the base is then taken as flat, so the offset stays finite.
double channelOffset(Offset p0, Offset p1, Offset p2);
double distanceToSegment(Offset q, Offset a, Offset b);

// Handles are grabbed strictly within these.
inline constexpr double kGrabRadius = 12;
inline constexpr double kFibonacciGrabRadius = 22;
inline constexpr double kLineTolerance = 10;
inline constexpr double kBoxMargin = 8;
inline constexpr double kTextBoxWidth = 180;
inline constexpr double kTextBoxHeight = 70;

std::optional<std::size_t> handleAt(const DrawingRecord& d, const DrawingViewport& v, Offset q);
// The topmost drawing under the point (the last in the list lies on top).
const DrawingRecord* drawingAt(std::span<const DrawingRecord> list,
                               const std::optional<std::string>& selectedId,
                               const DrawingViewport& v, Offset q);
const DrawingRecord* selectedFibonacciAt(std::span<const DrawingRecord> list,
                                         const std::optional<std::string>& selectedId,
                                         DrawingTool activeTool, const DrawingViewport& v,
                                         Offset q);

struct DrawingLayerHitState {
  std::span<const DrawingRecord> drawings;
  std::optional<std::string> selectedId;
  DrawingTool activeTool = DrawingTool::Cross;
  DrawingViewport viewport;
};
// Whether the drawing layer takes a pointer event at the point; false leaves it to the chart.
bool hitTestDrawingLayer(const DrawingLayerHitState& state, Offset q);

}  // namespace drawings
