/*
 * Keeps a chart's drawings, the selection and the undo history, and tells listeners when something
 * changes. Edits build a new list and pass through commitDrawings, which records the old one for
 * undo, saves and notifies. Lists are replaced and not altered in place, so the undo and redo
 * stacks can share them by pointer. Loading runs from beginLoad to finishLoad, and edits are
 * refused in between. Controllers open on the same storage key learn of each other's saves through
 * DrawingSavedEvents and reload.
 */
#include "drawing_controller.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>
#include <utility>

namespace drawings {
namespace {

// What a load or a server document hands over meets the readers' rules, whoever read it:
// bounded, valid, with unique ids.
DrawingController::DrawingList usableDrawings(DrawingController::DrawingList list) {
  std::unordered_set<std::string> ids;
  DrawingController::DrawingList kept;
  kept.reserve(std::min(list.size(), kMaxStoredDrawings));
  for (auto& d : list) {
    if (kept.size() >= kMaxStoredDrawings) break;
    // Validity is tested before the id is recorded, so an invalid drawing does not use up its id
    // and a later valid one with that id is kept. Among valid drawings of one id the first wins.
    if (!drawings::isValidDrawing(d.tool, d.points) || !ids.insert(d.id).second) continue;
    kept.push_back(std::move(d));
  }
  return kept;
}

}  // namespace

// A change that is not set leaves the field as it was, so callers fill in just what they want
// altered.
DrawingRecord copyDrawingWith(const DrawingRecord& d, const DrawingChanges& c) {
  DrawingRecord out = d;
  if (c.id) out.id = *c.id;
  if (c.points) out.points = *c.points;
  if (c.text) out.text = *c.text;
  if (c.colour) out.colour = *c.colour;
  if (c.fib) out.fib = *c.fib;
  if (c.timeframe) out.timeframe = *c.timeframe;
  if (c.locked) out.locked = *c.locked;
  return out;
}

FibonacciSettings copyFibonacciSettingsWith(const FibonacciSettings& s, const FibonacciChanges& c) {
  FibonacciSettings out = s;
  const auto take = [](auto& field, const auto& change) {
    if (change) field = *change;
  };
  take(out.extendLeft, c.extendLeft);
  take(out.extendRight, c.extendRight);
  take(out.width, c.width);
  take(out.style, c.style);
  take(out.price, c.price);
  take(out.percent, c.percent);
  take(out.decimal, c.decimal);
  take(out.right, c.right);
  take(out.trend, c.trend);
  take(out.background, c.background);
  take(out.backgroundColor, c.backgroundColor);
  take(out.backgroundOpacity, c.backgroundOpacity);
  take(out.oneColor, c.oneColor);
  take(out.opacity, c.opacity);
  take(out.shared, c.shared);
  take(out.groups, c.groups);
  take(out.levels, c.levels);
  return out;
}

// "15m" gives 'm' and "1M" gives 'M', so case matters. A lone unit, an unknown letter or a
// non-digit before the unit gives none.
std::optional<char> timeframeUnit(std::string_view tf) {
  if (tf.size() < 2) return std::nullopt;
  const char unit = tf.back();
  if (std::string_view("smhdwM").find(unit) == std::string_view::npos) return std::nullopt;
  for (std::size_t i = 0; i + 1 < tf.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(tf[i]))) return std::nullopt;
  return unit;
}

DrawingSavedEvents& DrawingSavedEvents::instance() {
  static DrawingSavedEvents events;
  return events;
}

std::uint64_t DrawingSavedEvents::subscribe(Listener listener) {
  const auto id = next_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void DrawingSavedEvents::unsubscribe(std::uint64_t id) { listeners_.erase(id); }

void DrawingSavedEvents::publish(const std::string& key, const DrawingController* publisher) {
  // A listener may reload, and a reload may subscribe or unsubscribe others.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, _] : listeners_) ids.push_back(id);
  for (const auto id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // The copy keeps the function alive while it runs, even if the listener unsubscribes itself
    // and its map entry is erased.
    auto listener = it->second;
    listener(key, publisher);
  }
}

DrawingController::DrawingController() : drawings_(std::make_shared<const DrawingList>()) {
  savedSubscription_ = DrawingSavedEvents::instance().subscribe(
      [this](const std::string& key, const DrawingController* publisher) {
        // The publisher already holds what it saved, so it skips its own event; a controller on
        // another key has nothing to reload.
        if (disposed_ || publisher == this || key != storageKey_) return;
        if (reloader_) reloader_(*this);
      });
}

DrawingController::~DrawingController() { dispose(); }

std::uint64_t DrawingController::addListener(std::function<void()> listener) {
  if (disposed_) return 0;
  const auto id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void DrawingController::removeListener(std::uint64_t id) { listeners_.erase(id); }

// The revision goes up even after dispose, and setDrawingColour compares it to learn whether an
// update went through. Ids are collected first and looked up again before each call, so listeners
// may add or remove others, and one removed midway is not called.
void DrawingController::notify() {
  ++revision_;
  if (disposed_) return;
  std::vector<std::uint64_t> ids;
  for (const auto& [id, _] : listeners_) ids.push_back(id);
  for (const auto id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    auto listener = it->second;
    listener();
  }
}

// A session that is not persistent just remembers that it has changes; otherwise the saver, if
// set, gets the whole controller.
void DrawingController::save() {
  if (!persistent_) {
    unsavedChanges_ = true;
    return;
  }
  if (saver_) saver_(*this);
}

void DrawingController::setList(DrawingList list) {
  drawings_ = std::make_shared<const DrawingList>(std::move(list));
  invalidateViews();
}

// A shared Fibonacci drawing goes by the unit of the timeframe: with groups "h" and "d" it shows
// on 4h and 1d but not on 15m. Others show on their own timeframe, or on all when they have none.
// The result is cached, and the reference returned is refilled after the list changes, so copy
// what must outlast an edit.
const DrawingController::DrawingList& DrawingController::visibleDrawings() const {
  if (visibleValid_) return visible_;
  visible_.clear();
  const auto unit = timeframeUnit(timeframe_);
  for (const auto& d : *drawings_) {
    bool shown = false;
    if (d.tool == DrawingTool::Fibonacci && d.fib && d.fib->shared) {
      shown = unit && std::find(d.fib->groups.begin(), d.fib->groups.end(),
                                std::string(1, *unit)) != d.fib->groups.end();
    } else {
      shown = !d.timeframe || *d.timeframe == timeframe_;
    }
    if (shown) visible_.push_back(d);
  }
  visibleValid_ = true;
  return visible_;
}

// Puts the preview in place of the visible drawing with the same id. A preview whose id is not
// visible adds nothing.
const DrawingController::DrawingList& DrawingController::shownDrawings() const {
  if (!previewDrawing_) return visibleDrawings();
  if (shownValid_) return shown_;
  shown_ = visibleDrawings();
  for (auto& d : shown_)
    if (d.id == previewDrawing_->id) d = *previewDrawing_;
  shownValid_ = true;
  return shown_;
}

bool DrawingController::addDrawing(DrawingRecord d) {
  if (busy_ || disposed_ || readOnly_) return false;
  // Two limits apply: what shows on this timeframe, and what is stored over all timeframes.
  if (visibleDrawings().size() >= kMaxVisibleDrawings || drawings_->size() >= kMaxStoredDrawings)
    return false;
  if (!drawings::isValidDrawing(d.tool, d.points)) return false;
  // The reader drops longer texts, so a drawing is never stored with one.
  if (utf16Length(d.text) > kMaxTextUnits) d.text = cutToUtf16Units(d.text, kMaxTextUnits);
  // Two drawings of one id would make an update or a delete act on both.
  if (d.id.empty() || std::any_of(drawings_->begin(), drawings_->end(),
                                  [&](const DrawingRecord& o) { return o.id == d.id; }))
    d.id = newDrawingId();
  // The selection is set before the commit, so listeners told by it already find the new drawing
  // selected.
  selectedId_ = d.id;
  if (!d.timeframe && bindToTimeframe_ && !timeframe_.empty()) d.timeframe = timeframe_;
  if (d.tool == DrawingTool::Fibonacci && !d.fib) d.fib = fibDefaults_;
  DrawingList list = *drawings_;
  list.push_back(std::move(d));
  commitDrawings(std::move(list));
  return true;
}

// While busy, disposed or read-only this returns without saving or notifying, so callers that
// changed something else, such as the selection, have to notify themselves.
void DrawingController::commitDrawings(DrawingList list) {
  if (busy_ || disposed_ || readOnly_) return;
  undoStack_.push_back(drawings_);
  while (undoStack_.size() > kUndoDepth) undoStack_.pop_front();
  // The undone lists branch off from an older state, so a new edit drops them.
  redoStack_.clear();
  setList(std::move(list));
  save();
  notify();
}

void DrawingController::updateDrawing(DrawingRecord d) {
  if (!drawings::isValidDrawing(d.tool, d.points)) return;
  if (utf16Length(d.text) > kMaxTextUnits) d.text = cutToUtf16Units(d.text, kMaxTextUnits);
  bool found = false;
  DrawingList list = *drawings_;
  for (auto& o : list) {
    if (o.id != d.id) continue;
    o = d;
    found = true;
  }
  // An id that is not in the list causes no commit, and so no empty undo step.
  if (found) commitDrawings(std::move(list));
}

// The pointer leads into the current list, so the callers here make their changed copy before they
// commit.
const DrawingRecord* DrawingController::selectedDrawing() const {
  if (!selectedId_) return nullptr;
  for (const auto& d : *drawings_)
    if (d.id == *selectedId_) return &d;
  return nullptr;
}

void DrawingController::deleteSelectedDrawing() {
  if (!selectedId_) return;
  const std::string id = *selectedId_;
  selectedId_.reset();
  DrawingList list;
  list.reserve(drawings_->size());
  for (const auto& d : *drawings_)
    if (d.id != id) list.push_back(d);
  // The commit would be refused while busy, yet the selection is already cleared, so listeners are
  // told of that much.
  if (busy_) {
    notify();
    return;
  }
  commitDrawings(std::move(list));
}

void DrawingController::duplicateSelectedDrawing() {
  const DrawingRecord* s = selectedDrawing();
  if (!s) return;
  DrawingChanges changes;
  changes.id = newDrawingId();
  changes.locked = false;
  // Going through addDrawing applies the limits to the copy, selects it and makes it one undo
  // step.
  addDrawing(copyDrawingWith(*s, changes));
}

void DrawingController::toggleSelectedLock() {
  const DrawingRecord* s = selectedDrawing();
  if (!s) return;
  DrawingChanges changes;
  changes.locked = !s->locked;
  updateDrawing(copyDrawingWith(*s, changes));
}

void DrawingController::setDrawingColour(Argb colour) {
  currentColour_ = colour;
  const DrawingRecord* s = selectedDrawing();
  if (!s || s->colour == colour) {
    notify();
    return;
  }
  DrawingChanges changes;
  changes.colour = colour;
  if (s->tool == DrawingTool::Fibonacci) {
    FibonacciChanges oneColour;
    oneColour.oneColor = true;
    // Starts from the drawing's own settings, or from plain defaults when it has none, and turns
    // on oneColor alone.
    changes.fib = copyFibonacciSettingsWith(s->fib.value_or(FibonacciSettings{}), oneColour);
  }
  const DrawingRecord copy = copyDrawingWith(*s, changes);
  const auto before = revision_;
  updateDrawing(copy);
  if (revision_ == before) notify();  // refused: the colour of new drawings still changed
}

void DrawingController::clearVisibleDrawings() {
  const auto& visible = visibleDrawings();
  if (visible.empty()) return;
  // The ids are copied because the visible list is a cache that the commit invalidates. Drawings
  // that show just on other timeframes are kept.
  std::unordered_set<std::string> ids;
  for (const auto& d : visible) ids.insert(d.id);
  selectedId_.reset();
  DrawingList list;
  for (const auto& d : *drawings_)
    if (!ids.contains(d.id)) list.push_back(d);
  if (busy_) {
    notify();
    return;
  }
  commitDrawings(std::move(list));
}

void DrawingController::undoDrawingChange() { stepBack(undoStack_, redoStack_); }

void DrawingController::redoDrawingChange() { stepBack(redoStack_, undoStack_); }

// Undo and redo are one move: the list on top of `from` comes back, the shown one goes to `to`.
void DrawingController::stepBack(std::deque<SharedList>& from, std::deque<SharedList>& to) {
  if (from.empty() || disposed_) return;
  // A step moves one list between the stacks, so their combined size stays the same and needs no
  // trimming here.
  to.push_back(drawings_);
  drawings_ = from.back();
  from.pop_back();
  invalidateViews();
  // The selected drawing may not exist in the list that came back.
  selectedId_.reset();
  save();
  notify();
}

void DrawingController::setActiveTool(DrawingTool tool) {
  activeTool_ = tool;
  selectedId_.reset();
  notify();
}

void DrawingController::selectDrawing(std::optional<std::string> id) {
  selectedId_ = std::move(id);
  notify();
}

void DrawingController::setPreviewDrawing(std::optional<DrawingRecord> drawing) {
  if (disposed_) return;
  previewDrawing_ = std::move(drawing);
  // The stored list is untouched, so the cache of visible drawings stays valid and just the merged
  // one is rebuilt.
  shownValid_ = false;
  notify();
}

void DrawingController::setInteracting(bool interacting) {
  if (interacting_ == interacting) return;
  interacting_ = interacting;
  notify();
}

// Starts a session that is not persistent: edits set unsavedChanges_ and do not reach the saver.
// With the storage key cleared, a save published under the former key no longer triggers a reload
// here.
void DrawingController::resetDrawingSession(std::string timeframe, SessionOptions options) {
  ++generation_;
  readOnly_ = false;
  persistent_ = false;
  bindToTimeframe_ = false;
  storageKey_.clear();
  fibDefaultsKey_ = std::move(options.fibDefaultsKey);
  if (options.fibDefaults) fibDefaults_ = std::move(*options.fibDefaults);
  if (options.currentColour) currentColour_ = *options.currentColour;
  timeframe_ = std::move(timeframe);
  previewDrawing_.reset();
  interacting_ = false;
  if (options.drawings.size() > kMaxStoredDrawings) options.drawings.resize(kMaxStoredDrawings);
  setList(std::move(options.drawings));
  selectedId_.reset();
  activeTool_ = DrawingTool::Cross;
  undoStack_.clear();
  redoStack_.clear();
  unsavedChanges_ = busy_ = storageFailed_ = false;
  notify();
}

void DrawingController::beginLoad(std::string storageKey, std::string timeframe,
                                  std::optional<std::string> fibDefaultsKey) {
  ++generation_;
  readOnly_ = false;
  storageKey_ = std::move(storageKey);
  timeframe_ = std::move(timeframe);
  fibDefaultsKey_ = std::move(fibDefaultsKey);
  previewDrawing_.reset();
  interacting_ = false;
  setList({});
  selectedId_.reset();
  undoStack_.clear();
  redoStack_.clear();
  // From here addDrawing and commitDrawings refuse, so no edit can land on the empty placeholder
  // list and be saved over the stored one; finishLoad lifts this.
  busy_ = true;
  notify();
}

void DrawingController::finishLoad(DrawingList list, bool failed,
                                   std::optional<FibonacciSettings> fibDefaults,
                                   bool hasStoredDocument, std::int64_t revision) {
  if (disposed_) return;
  // The list is filtered before it is shown, so duplicate ids and invalid drawings never reach the
  // views.
  setList(usableDrawings(std::move(list)));
  if (fibDefaults) fibDefaults_ = std::move(*fibDefaults);
  hasStoredDocument_ = hasStoredDocument;
  revision_stored_ = revision;
  busy_ = false;
  storageFailed_ = failed;
  notify();
}

void DrawingController::setStorageFailed(bool failed) {
  if (storageFailed_ == failed || disposed_) return;
  storageFailed_ = failed;
  notify();
}

void DrawingController::replaceWithRemote(DrawingList list, std::int64_t revision) {
  if (disposed_) return;
  // Read by the drawing readers, which already hold every list to these rules; only the bound
  // is checked again.
  if (list.size() > kMaxStoredDrawings) list.resize(kMaxStoredDrawings);
  setList(std::move(list));
  selectedId_.reset();
  // An undo after this would bring back a list older than the remote one and save it, so the
  // history goes.
  undoStack_.clear();
  redoStack_.clear();
  markStored(revision);
}

void DrawingController::clearUnsavedChanges() {
  if (!unsavedChanges_) return;
  unsavedChanges_ = false;
  notify();
}

// Runs once, whether called directly or by the destructor. The subscription captures this
// controller, so it has to end before the object does. Clearing the listeners also stops a notify
// that is under way, since its next lookup finds none.
void DrawingController::dispose() {
  if (disposed_) return;
  disposed_ = true;
  DrawingSavedEvents::instance().unsubscribe(savedSubscription_);
  listeners_.clear();
}

}  // namespace drawings
