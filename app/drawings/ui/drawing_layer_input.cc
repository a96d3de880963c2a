/*
 * Turns the plot's pointer and key events into steps of a drawing gesture and asks for a repaint
 * when one changed what is shown. Each handler starts with gesture(), which binds to the
 * controller active now, or to none while the layer is not shown. Press, motion and release
 * compare the gesture's state before and after the step. Their result tells the caller whether the
 * layer took the event or leaves it to the chart. For painting, decorate copies the unfinished
 * placement and the edited drawing into the view.
 */
#include "drawings/ui/drawing_layer_input.h"

#include <gdk/gdkkeysyms.h>

#include "drawings/chart/chart_drawings.h"
#include "drawings/ui/drawing_dialogs.h"
#include "drawings/ui/drawing_layer_texts.h"

namespace drawings::ui {

namespace lt = layer_texts;

DrawingLayerInput::DrawingLayerInput(std::shared_ptr<chart::MyChartState> state,
                                     texts::Language language, common::ui::ModalHost* modals,
                                     std::function<void()> changed)
    : state_(std::move(state)),
      language_(language),
      modals_(modals),
      changed_(std::move(changed)) {}

// The prompt's callback holds its own reference to this flag, so it can still read it after the
// layer has gone.
DrawingLayerInput::~DrawingLayerInput() { *alive_ = false; }

// The gesture is rebuilt just when the controller differs from the bound one. A placement under
// way thus survives repeated calls, but not a change of controller or the layer being switched
// off.
DrawingGesture* DrawingLayerInput::gesture() {
  auto& s = *state_;
  const bool shown = s.indicators().sketchMode || drawingsMatchChart(s);
  auto* controller = shown ? &activeDrawingController(s) : nullptr;
  if (controller != bound_) {
    gesture_.reset();
    bound_ = controller;
    if (controller) {
      DrawingGestureHooks hooks;
      // The notice needs nothing from this object. The state is held weakly, so a message that
      // comes after the chart has gone is dropped.
      hooks.showMessage = [weak = std::weak_ptr(state_), language = language_](DrawingMessage m) {
        const auto s = weak.lock();
        if (!s || !s->services().showNotice) return;
        const auto& row =
            m == DrawingMessage::InvalidAnchors ? lt::kInvalidAnchors : lt::kTooManyDrawings;
        s->services().showNotice(std::string(row.form(language)));
      };
      hooks.promptText = [this, alive = alive_](auto done) {
        // The answer is dropped once the layer has gone (the gesture checks the key).
        promptDrawingText(modals_, language_, {},
                          [alive, done = std::move(done)](std::optional<std::string> text) {
                            if (*alive) done(std::move(text));
                          });
      };
      // Needs no alive flag: the hook goes to the gesture, which this object owns, and
      // editFibonacciDrawing guards its own later callbacks.
      hooks.editFibonacci = [this, controller](const DrawingRecord& d) {
        editFibonacciDrawing(state_, language_, modals_, *controller, d);
      };
      gesture_ = std::make_unique<DrawingGesture>(*controller, std::move(hooks));
    }
  }
  if (gesture_) gesture_->follow();
  return gesture_.get();
}

// `before` must be a copy taken ahead of the step; a reference to the gesture's own state would be
// compared with itself. With no gesture left, `before` stands in for both sides and nothing is
// repainted.
void DrawingLayerInput::repaintWhenChanged(const DrawingGestureState& before) {
  const auto& now = gesture_ ? gesture_->state() : before;
  if (now.pendingPoints != before.pendingPoints || now.hoverPoint != before.hoverPoint ||
      now.editedCopy != before.editedCopy)
    changed_();
}

bool DrawingLayerInput::press(const std::optional<DrawingViewport>& v, int pointer, Offset p) {
  auto* g = gesture();
  if (!g || !v) return false;
  const auto before = g->state();
  if (!g->takes(*v, p)) {
    // A second finger anywhere on the plot ends the gesture under way; the chart zooms with it.
    if (!g->state().activePointers.empty()) {
      g->down(*v, pointer, p);
      repaintWhenChanged(before);
    }
    return false;
  }
  g->down(*v, pointer, p);
  repaintWhenChanged(before);
  return true;
}

bool DrawingLayerInput::motion(const std::optional<DrawingViewport>& v, int pointer, Offset p,
                               bool pressed) {
  auto* g = gesture();
  if (!g || !v) return false;
  const auto before = g->state();
  // Read before the step, so the result says who held the pointer when the event came. A pressed
  // pointer the gesture doesn't hold goes to the chart untouched, and a hover updates the hover
  // point but still returns false.
  const bool held = g->holding() && g->isDown(pointer);
  if (pressed && held)
    g->move(*v, pointer, p);
  else if (!pressed)
    g->hover(*v, p);
  repaintWhenChanged(before);
  return pressed && held;
}

bool DrawingLayerInput::release(const std::optional<DrawingViewport>& v, int pointer, Offset p,
                                std::int64_t timeMs) {
  auto* g = gesture();
  if (!g || !g->holding() || !g->isDown(pointer)) return false;
  const auto before = g->state();
  // up() needs a viewport. When there is none, the pointer is cancelled so that it does not stay
  // down in the gesture.
  if (v)
    g->up(*v, pointer, p, timeMs);
  else
    g->cancel(pointer);
  // The gesture may have gone with a tool change: it was followed on the way.
  if (gesture_) repaintWhenChanged(before);
  return true;
}

void DrawingLayerInput::cancel(int pointer) {
  if (auto* g = gesture(); g && g->isDown(pointer)) {
    g->cancel(pointer);
    changed_();
  }
}

bool DrawingLayerInput::key(unsigned keyval, bool control, bool shift) {
  auto* g = gesture();
  // bound_ is set whenever a gesture exists, so it can be read once g is known. Keys are left
  // alone while the controller is busy.
  if (!g || bound_->busy()) return false;
  auto& c = *bound_;
  if (keyval == GDK_KEY_Escape && !control && !shift) {
    const auto& s = g->state();
    // With nothing to drop, Escape is handed back, so that it can still serve something else.
    if (s.pendingPoints.empty() && !s.editedCopy && !s.hoverPoint) return false;
    g->cancelPlacement();
    changed_();
    return true;
  }
  if ((keyval == GDK_KEY_Delete || keyval == GDK_KEY_KP_Delete) && !control) {
    if (!c.selectedId()) return false;
    c.deleteSelectedDrawing();
    return true;
  }
  // With Caps Lock on, the key arrives as Z without Shift, so both letters are matched.
  // Ctrl+Shift+Z is not taken.
  if ((keyval == GDK_KEY_z || keyval == GDK_KEY_Z) && control && !shift) {
    if (!c.canUndo()) return false;
    c.undoDrawingChange();
    return true;
  }
  return false;
}

// Returns the place of the edited copy in the view's list, for example 2 when it is the third
// drawing. Without a copy the view keeps the drawings it came with; with one they are replaced by
// the gesture's list first, so the index fits what is painted.
std::optional<std::size_t> DrawingLayerInput::decorate(paint::DrawingLayerView& view) {
  auto* g = gesture();
  if (!g) return std::nullopt;
  view.pendingPoints = g->state().pendingPoints;
  view.hoverPoint = g->state().hoverPoint;
  const auto& copy = g->state().editedCopy;
  if (!copy) return std::nullopt;
  view.drawings = g->shownDrawings();
  for (std::size_t i = 0; i < view.drawings.size(); ++i)
    if (view.drawings[i].id == copy->id) return i;
  return std::nullopt;
}

}  // namespace drawings::ui

namespace drawings::ui {

std::string DrawingLayerInput::name() const { return std::string(lt::kPriceChart.form(language_)); }

}  // namespace drawings::ui
