/*
 * Turns pointer events on the drawing layer into changes of the controller's drawings. down()
 * records the press and what it grabbed, move() builds pending anchors or an edited copy from that
 * record, and up() hands the result to the controller, either as a placed drawing or as an update.
 * The steps share the state in s_, whose anchors are in time and price while tap and drag
 * distances are in pixels. follow() compares the controller's tool, key and generation with those
 * last seen and drops a gesture that belongs to the old ones. A second pointer stops the work
 * until the pointers are up again.
 */
#include "drawings/drawing_gesture.h"

#include <algorithm>
#include <cmath>

namespace drawings {

namespace {

double distance(Offset a, Offset b) { return std::hypot(a.x - b.x, a.y - b.y); }
Offset minus(Offset a, Offset b) { return {a.x - b.x, a.y - b.y}; }

// A copy of `d` whose anchors follow the pointer: by the grabbed handle, or all by the same
// step in time and price when it was grabbed elsewhere.
DrawingRecord dragged(const DrawingRecord& d, const DrawingViewport& v,
                      std::optional<std::size_t> handle, Offset offset, DrawingPoint downAnchor,
                      Offset p) {
  auto points = d.points;
  const auto a = toDrawingPoint(v, p);
  if (!handle) {
    // The step is counted from the press, and d is the drawing as it was grabbed, so steps do not
    // add up from move to move. Pressed at price 100 with the pointer now at 103, each anchor lies
    // 3 above where it was at the press.
    for (auto& q : points)
      q.time += a.time - downAnchor.time, q.price += a.price - downAnchor.price;
  } else {
    // The gap between pointer and handle at the press is taken off first, so the handle does not
    // jump: grabbed 4 px right of its centre, it stays 4 px left of the pointer.
    const auto h = toDrawingPoint(v, minus(p, offset));
    const auto j = *handle;
    // A position's points are the entry, the target and the stop, but it has four handles. Handle
    // 0 moves the entry in time and price, 1 and 2 move only the price of target and stop, and 3
    // moves the right end, which is kept as the time of points[1].
    if (isPositionTool(d.tool) && points.size() >= 3) {
      if (j == 0) points[0] = h;
      if (j == 1) points[1].price = h.price;
      if (j == 2) points[2].price = h.price;
      if (j == 3) points[1].time = h.time;
    } else if (j < points.size()) {
      points[j] = h;
    }
  }
  DrawingChanges changes;
  changes.points = std::move(points);
  return copyDrawingWith(d, changes);
}

}  // namespace

DrawingGestureState initDrawingLayerDefaults() { return DrawingGestureState{}; }

void closeDrawingLayer(DrawingController& controller) {
  if (!controller.disposed()) controller.setInteracting(false);
}

DrawingGesture::DrawingGesture(DrawingController& controller, DrawingGestureHooks hooks)
    : controller_(controller), hooks_(std::move(hooks)) {
  follow();
}

// A pending text prompt holds its own pointer to this flag, so its answer can still read it after
// the gesture is destroyed.
DrawingGesture::~DrawingGesture() {
  *alive_ = false;
  closeDrawingLayer(controller_);
}

void DrawingGesture::follow() {
  if (s_.seenTool == controller_.activeTool() && s_.seenKey == controller_.storageKey() &&
      s_.seenGeneration == controller_.generation())
    return;
  // Seen first: switching the interacting flag off notifies, and the listener follows again.
  s_.seenTool = controller_.activeTool();
  s_.seenKey = controller_.storageKey();
  s_.seenGeneration = controller_.generation();
  // cancelPlacement() leaves the handle and the remembered tap alone, so both are cleared here.
  // The set of pressed pointers stays, since a finger may still be down.
  s_.handleIndex.reset();
  forgetTap();
  cancelPlacement();
}

bool DrawingGesture::takes(const DrawingViewport& v, Offset q) const {
  if (controller_.busy() || !v.usable()) return false;
  return hitTestDrawingLayer(
      {controller_.shownDrawings(), controller_.selectedId(), controller_.activeTool(), v}, q);
}

// The pointer set counts as well as the press position: after cancelPlacement() the position is
// gone while the finger may still be down.
bool DrawingGesture::holding() const {
  return s_.downPosition.has_value() || s_.multiTouch || !s_.activePointers.empty();
}

// Refills shown_ and returns a reference to it, so the next call overwrites what an earlier caller
// still holds.
const std::vector<DrawingRecord>& DrawingGesture::shownDrawings() {
  shown_ = controller_.shownDrawings();
  const auto& preview = controller_.previewDrawing();
  // When the controller previews the same drawing, its list is left as it came and the dragged
  // copy does not replace the entry.
  if (s_.editedCopy && !(preview && preview->id == s_.editedCopy->id)) {
    for (auto& d : shown_)
      if (d.id == s_.editedCopy->id) {
        d = *s_.editedCopy;
        break;
      }
  }
  return shown_;
}

void DrawingGesture::forgetTap() {
  s_.lastTapTime.reset();
  s_.lastTapId.reset();
  s_.lastTapPosition.reset();
}

// The flag outlasts the second finger: up() clears it only when the last pointer has gone, so the
// finger that stays down cannot resume a drag or place anything.
void DrawingGesture::multiTouchCancel() {
  s_.multiTouch = true;
  s_.pendingPoints.clear();
  s_.hoverPoint.reset();
  s_.dragStart.reset();
  s_.editedCopy.reset();
  s_.movingDrawing.reset();
  controller_.setInteracting(false);
  forgetTap();
}

void DrawingGesture::down(const DrawingViewport& v, int pointer, Offset p) {
  // Counted before the viewport is checked, so that a second finger is noticed and the later
  // release is matched even on a layer that cannot map points.
  s_.activePointers.insert(pointer);
  if (s_.activePointers.size() >= 2) {
    multiTouchCancel();
    return;
  }
  if (!v.usable()) return;
  s_.downPosition = p;
  s_.downAnchor = toDrawingPoint(v, p);
  s_.movingDrawing.reset();
  s_.handleIndex.reset();
  const auto tool = controller_.activeTool();
  const auto& list = controller_.shownDrawings();
  // A hit on the selected Fibonacci drawing is handled as a grab even while a tool other than the
  // cursor is active.
  const auto* fib = selectedFibonacciAt(list, controller_.selectedId(), tool, v, p);
  if (tool == DrawingTool::Cursor || fib) {
    const auto* target = fib ? fib : drawingAt(list, controller_.selectedId(), v, p);
    // The target points into the controller's list, so a copy is taken before the controller is
    // called below.
    std::optional<DrawingRecord> grabbed;
    if (target) grabbed = *target;
    controller_.setInteracting(grabbed && !grabbed->locked);
    controller_.selectDrawing(grabbed ? std::optional(grabbed->id) : std::nullopt);
    // A locked drawing can be selected but is not kept for moving, and without movingDrawing the
    // moves that follow leave it alone.
    if (grabbed && !grabbed->locked) s_.movingDrawing = grabbed;
    if (grabbed) s_.handleIndex = handleAt(*grabbed, v, p);
    s_.handleOffset = grabbed && s_.handleIndex
                          ? minus(p, handlePosition(*grabbed, v, *s_.handleIndex))
                          : Offset{};
  } else if (isMeasuringTool(tool)) {
    controller_.setInteracting(true);
    // A start left by an earlier tap is used again, so a measure can be placed by two taps as well
    // as by one drag.
    s_.dragStart = s_.pendingPoints.empty() ? *s_.downAnchor : s_.pendingPoints.front();
  } else if (tool == DrawingTool::Pen) {
    s_.pendingPoints = {*s_.downAnchor};
  }
}

void DrawingGesture::move(const DrawingViewport& v, int pointer, Offset p) {
  if (!isDown(pointer) || s_.multiTouch || !s_.downAnchor || !s_.downPosition || !v.usable())
    return;
  // Going beyond the tap distance drops the remembered tap, so a drag does not count towards a
  // double tap.
  if (distance(p, *s_.downPosition) > kTapSlop) forgetTap();
  const auto a = toDrawingPoint(v, p);
  const auto tool = controller_.activeTool();
  if (isMeasuringTool(tool) && s_.dragStart) {
    s_.pendingPoints = {*s_.dragStart, a};
    return;
  }
  if (tool == DrawingTool::Pen) {
    // The spacing is measured from the last kept anchor and not from the last event, so slow
    // movement adds up until it reaches 3 px.
    auto& pen = s_.pendingPoints;
    // The mapping's round trip loses a little: 3 px is 3 px.
    if (pen.empty() || distance(p, toScreen(v, pen.back())) < kPenSpacing - 1e-6) return;
    // The first anchor and the later half stay.
    if (pen.size() >= kMaxPenAnchors) pen.erase(pen.begin() + 1, pen.begin() + 500);
    // At 999 anchors the thinning removes 499 and keeps 500, and this one makes 501, so the stroke
    // can go on without passing the limit.
    pen.push_back(a);
    return;
  }
  if (!s_.movingDrawing || distance(p, *s_.downPosition) <= kDragStart) return;
  s_.editedCopy = dragged(*s_.movingDrawing, v, s_.handleIndex, s_.handleOffset, *s_.downAnchor, p);
}

void DrawingGesture::up(const DrawingViewport& v, int pointer, Offset p, std::int64_t timeMs) {
  if (!isDown(pointer)) return;
  s_.activePointers.erase(pointer);
  // Switched off before the branches, so the early returns below leave it off too.
  controller_.setInteracting(false);
  if (s_.multiTouch) {
    if (s_.activePointers.empty()) s_.multiTouch = false;
    return;
  }
  if (!v.usable()) {
    cancelPlacement();
    return;
  }
  const auto a = toDrawingPoint(v, p);
  const auto tool = controller_.activeTool();
  const bool near = s_.downPosition && distance(p, *s_.downPosition) < kTapSlop;
  // Only the second tap of a pair returns true and ends the release here. After a first tap the
  // active tool still gets its turn below.
  if (!isMeasuringTool(tool) && !s_.editedCopy && near && handleFibonacciTap(v, p, timeMs)) {
    s_.pendingPoints.clear();
    s_.hoverPoint.reset();
    s_.downAnchor.reset();
    s_.downPosition.reset();
    s_.movingDrawing.reset();
    return;
  }
  if (!s_.editedCopy) {
    if (isMeasuringTool(tool) && s_.dragStart) {
      // Pending points exist after any move of this press or from an earlier tap, and either way
      // this release is the second anchor. A press without them, released within 3 px, leaves its
      // start pending for another tap.
      if (!s_.pendingPoints.empty() ||
          (s_.downPosition && distance(p, *s_.downPosition) > kDragStart)) {
        s_.pendingPoints.clear();
        finishDrawingPlacement({*s_.dragStart, a}, tool);
      } else {
        s_.pendingPoints = {*s_.dragStart};
      }
    } else if (tool == DrawingTool::Pen) {
      if (s_.pendingPoints.size() > 1) finishDrawingPlacement(s_.pendingPoints, tool);
    } else if (isPositionTool(tool)) {
      if (near)
        finishDrawingPlacement(planPositionDrawing(v, a, p, tool == DrawingTool::ShortPosition),
                               tool);
    } else if (tool != DrawingTool::Cursor && tool != DrawingTool::Cross && near) {
      s_.pendingPoints.push_back(a);
      s_.hoverPoint = a;
      if (s_.pendingPoints.size() == requiredPointCount(tool)) {
        // Emptied before the placement is finished, because invalid anchors or a cancelled text
        // prompt do not reach addPlaced(), which would clear them. A tool that needs three anchors
        // gets here on its third tap.
        auto anchors = std::move(s_.pendingPoints);
        s_.pendingPoints.clear();
        s_.hoverPoint.reset();
        finishDrawingPlacement(std::move(anchors), tool);
      }
    }
  } else {
    // Taken out of the state before the controller is called, so the finished drag is no longer
    // shown over the stored drawing. An invalid copy is dropped with a message and the stored
    // drawing stays as it was.
    auto copy = std::move(*s_.editedCopy);
    s_.editedCopy.reset();
    s_.movingDrawing.reset();
    if (isValidDrawing(copy.tool, copy.points))
      controller_.updateDrawing(std::move(copy));
    else
      message(DrawingMessage::InvalidAnchors);
  }
  s_.downAnchor.reset();
  s_.downPosition.reset();
  s_.movingDrawing.reset();
  s_.handleIndex.reset();
  s_.dragStart.reset();
}

void DrawingGesture::hover(const DrawingViewport& v, Offset p) {
  if (s_.multiTouch || !v.usable()) return;
  const auto a = toDrawingPoint(v, p);
  const auto tool = controller_.activeTool();
  // Hovering previews the next anchor, so it counts only once a first anchor is pending and the
  // tool still needs more.
  if (!s_.pendingPoints.empty() && !isPositionTool(tool) && tool != DrawingTool::Pen &&
      s_.pendingPoints.size() < requiredPointCount(tool))
    s_.hoverPoint = a;
}

void DrawingGesture::cancel(int pointer) {
  if (!isDown(pointer)) return;
  s_.activePointers.erase(pointer);
  controller_.setInteracting(false);
  if (s_.activePointers.empty()) s_.multiTouch = false;
  cancelPlacement();
}

// Pressed pointers stay in the set. Their later moves find no press anchor, and their release
// finds neither a drag start nor pending points, so nothing is placed.
void DrawingGesture::cancelPlacement() {
  s_.pendingPoints.clear();
  s_.hoverPoint.reset();
  s_.editedCopy.reset();
  s_.movingDrawing.reset();
  s_.downAnchor.reset();
  s_.downPosition.reset();
  s_.dragStart.reset();
  if (controller_.interacting()) controller_.setInteracting(false);
}

// Target and stop lie at the same distance d from the entry. With prices from 100 to 200 and an
// entry at 150, d is 12: a long gets target 162 and stop 138, a short the reverse.
std::vector<DrawingPoint> DrawingGesture::planPositionDrawing(const DrawingViewport& v,
                                                              DrawingPoint e, Offset p,
                                                              bool isShort) {
  const double range = v.priceMax - v.priceMin;
  double d = std::max(0.12 * range, 0.001 * std::abs(e.price));
  // Keeps the lower level above zero for a positive entry: at price 10 in a range of 100, d falls
  // from 12 to 9 and the level is 1.
  d = std::min(d, 0.9 * e.price);
  const double w = std::clamp(0.28 * v.width, 80.0, 220.0);
  // On a 600 px layer w is 168. A tap at x = 100 ends at 268, one at 500 is cut to 596, and one at
  // 560 has under 48 px of room, so its end goes left to 392.
  const double x =
      v.width - p.x >= 48 ? p.x + std::min(w, v.width - p.x - 4) : std::max(p.x - w, 4.0);
  const double endTime = toDrawingPoint(v, {x, p.y}).time;
  const double sign = isShort ? -1 : 1;
  return {e, {endTime, e.price + sign * d}, {e.time, e.price - sign * d}};
}

bool DrawingGesture::handleFibonacciTap(const DrawingViewport& v, Offset p, std::int64_t timeMs) {
  const auto* hit = drawingAt(controller_.shownDrawings(), controller_.selectedId(), v, p);
  if (!hit || hit->tool != DrawingTool::Fibonacci) {
    forgetTap();
    return false;
  }
  const auto drawing = *hit;
  controller_.selectDrawing(drawing.id);
  // Both limits are strict: taps 350 ms and 20 px apart open the editor, while taps exactly 400 ms
  // apart do not and the later one counts as a new first tap.
  if (s_.lastTapId == drawing.id && s_.lastTapTime && timeMs - *s_.lastTapTime < kDoubleTapMs &&
      s_.lastTapPosition && distance(p, *s_.lastTapPosition) < kDoubleTapSlop) {
    forgetTap();
    if (hooks_.editFibonacci) hooks_.editFibonacci(drawing);
    return true;
  }
  s_.lastTapTime = timeMs;
  s_.lastTapId = drawing.id;
  s_.lastTapPosition = p;
  return false;
}

void DrawingGesture::finishDrawingPlacement(std::vector<DrawingPoint> anchors, DrawingTool tool) {
  if (!isValidDrawing(tool, anchors)) {
    message(DrawingMessage::InvalidAnchors);
    return;
  }
  DrawingRecord record;
  record.id = hooks_.newId ? hooks_.newId() : newDrawingId();
  record.tool = tool;
  record.points = std::move(anchors);
  record.colour = controller_.currentColour();
  if (tool != DrawingTool::Text) {
    addPlaced(std::move(record));
    return;
  }
  if (!hooks_.promptText) return;
  // The answer may come much later, so the key is kept and a text given after a switch to another
  // key is dropped.
  const auto key = controller_.storageKey();
  hooks_.promptText([this, alive = alive_, key,
                     record = std::move(record)](std::optional<std::string> text) mutable {
    // The flag is tested first, as the tests after it reach the controller through this.
    if (!*alive || !text || controller_.disposed() || controller_.storageKey() != key) return;
    record.text = std::move(*text);
    addPlaced(std::move(record));
  });
}

void DrawingGesture::addPlaced(DrawingRecord record) {
  // Kept because the record is moved away before its id is needed for the selection.
  const auto id = record.id;
  if (controller_.addDrawing(std::move(record))) {
    controller_.setActiveTool(DrawingTool::Cursor);
    controller_.selectDrawing(id);
  } else {
    message(DrawingMessage::TooManyDrawings);
  }
  s_.pendingPoints.clear();
  s_.hoverPoint.reset();
}

}  // namespace drawings
