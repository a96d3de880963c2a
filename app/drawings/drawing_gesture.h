#pragma once
// The pointer state of one drawing layer and what each pointer event does with it: placing new
// drawings tool by tool, selecting, moving a drawing or one of its handles (the stored drawing
// changes only at release, as one undo step), the double tap that opens the Fibonacci editor,
// and the cancel of a second finger. All changes of drawings go through the controller; the
// layer's screen is reached through the hooks, so this runs without a display.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drawings/drawing_controller.h"
#include "drawings/drawing_geometry.h"

namespace drawings {

// A pen stroke never holds more anchors, so it stays within a drawing's limit.
inline constexpr std::size_t kMaxPenAnchors = 999;
inline constexpr double kPenSpacing = 3;  // px between taken pen samples
inline constexpr double kDragStart = 3;   // px before a grabbed drawing moves
inline constexpr double kTapSlop = 10;    // px within which a release is a tap
inline constexpr std::int64_t kDoubleTapMs = 400;
inline constexpr double kDoubleTapSlop = 24;

enum class DrawingMessage { InvalidAnchors, TooManyDrawings };

struct DrawingGestureState {
  std::vector<DrawingPoint> pendingPoints;
  std::set<int> activePointers;
  std::optional<DrawingPoint> hoverPoint;
  std::optional<Offset> downPosition;
  std::optional<DrawingPoint> downAnchor;
  std::optional<DrawingPoint> dragStart;
  std::optional<DrawingRecord> movingDrawing;
  std::optional<std::size_t> handleIndex;
  Offset handleOffset;
  std::optional<DrawingRecord> editedCopy;
  bool multiTouch = false;
  std::optional<std::int64_t> lastTapTime;
  std::optional<std::string> lastTapId;
  std::optional<Offset> lastTapPosition;
  std::optional<DrawingTool> seenTool;
  std::optional<std::string> seenKey;
  std::optional<std::uint64_t> seenGeneration;
};

// A new layer's pointer state: nothing placed, grabbed or down (grab offset (0, 0), no second
// finger), and no tool, key or generation seen yet, so the first build resets the layer.
DrawingGestureState initDrawingLayerDefaults();
// The close of a layer: the controller's pointer-held flag goes off, so a layer that goes in the
// middle of a gesture does not keep the chart's own gestures away.
void closeDrawingLayer(DrawingController& controller);

struct DrawingGestureHooks {
  std::function<void(DrawingMessage)> showMessage;
  // Asks for a new text drawing's text; answers none when cancelled. Unset: nothing is placed.
  std::function<void(std::function<void(std::optional<std::string>)>)> promptText;
  std::function<void(const DrawingRecord&)> editFibonacci;
  // The id of a new drawing (`newDrawingId` by default).
  std::function<std::string()> newId;
};

class DrawingGesture {
 public:
  DrawingGesture(DrawingController& controller, DrawingGestureHooks hooks);
  ~DrawingGesture();
  DrawingGesture(const DrawingGesture&) = delete;
  DrawingGesture& operator=(const DrawingGesture&) = delete;

  // On every build: a new tool, key or generation drops the gesture under way.
  void follow();
  // Whether the layer takes an event at q (never while the controller is busy).
  bool takes(const DrawingViewport& v, Offset q) const;

  // Pointers are told apart by id (the mouse, each touch sequence): a move, release or cancel of a
  // pointer that did not come down on the layer leaves the gesture alone, so a second finger
  // elsewhere never drives or ends it.
  void down(const DrawingViewport& v, int pointer, Offset p);
  void move(const DrawingViewport& v, int pointer, Offset p);
  void up(const DrawingViewport& v, int pointer, Offset p, std::int64_t timeMs);
  void hover(const DrawingViewport& v, Offset p);
  void cancel(int pointer);
  // Escape: the placement under way (and a drag) is dropped.
  void cancelPlacement();

  const DrawingGestureState& state() const { return s_; }
  // Whether a gesture of the layer holds the pointer (the chart does not pan meanwhile).
  bool holding() const;
  // Whether `pointer` came down on the layer and is still down.
  bool isDown(int pointer) const { return s_.activePointers.contains(pointer); }
  // The controller's shown drawings with the dragged copy in its place.
  const std::vector<DrawingRecord>& shownDrawings();

  // The one-tap plan of a long or short position around the entry e tapped at p.
  static std::vector<DrawingPoint> planPositionDrawing(const DrawingViewport& v, DrawingPoint e,
                                                       Offset p, bool isShort);

 private:
  void multiTouchCancel();
  void forgetTap();
  bool handleFibonacciTap(const DrawingViewport& v, Offset p, std::int64_t timeMs);
  void finishDrawingPlacement(std::vector<DrawingPoint> anchors, DrawingTool tool);
  void addPlaced(DrawingRecord record);
  void message(DrawingMessage m) const {
    if (hooks_.showMessage) hooks_.showMessage(m);
  }

  DrawingController& controller_;
  DrawingGestureHooks hooks_;
  DrawingGestureState s_ = initDrawingLayerDefaults();
  std::vector<DrawingRecord> shown_;
  // Answers of a text prompt that come after the gesture went are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace drawings
