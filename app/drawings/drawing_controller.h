#pragma once
// The one owner of the drawings a price chart shows: the active tool, the colour of new
// drawings, the drawings stored under one key (of every timeframe), the selection, a preview,
// and 50 steps of undo and redo. Every change goes through it and ends in one notification.
// Loading and saving belong to the storage, which the controller calls through the hooks set
// on it; a chart owns two controllers, the persistent one and the sketch one.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawings/drawing_records.h"

namespace drawings {

inline constexpr std::size_t kMaxVisibleDrawings = 250;
inline constexpr std::size_t kUndoDepth = 50;

// Fields to change in a copy; a field left empty keeps its value (so it cannot clear one).
struct DrawingChanges {
  std::optional<std::string> id;
  std::optional<std::vector<DrawingPoint>> points;
  std::optional<std::string> text;
  std::optional<Argb> colour;
  std::optional<FibonacciSettings> fib;
  std::optional<std::string> timeframe;
  std::optional<bool> locked;
};
DrawingRecord copyDrawingWith(const DrawingRecord& drawing, const DrawingChanges& changes);

struct FibonacciChanges {
  std::optional<bool> extendLeft, extendRight;
  std::optional<double> width;
  std::optional<FibLineStyle> style;
  std::optional<bool> price, percent, decimal, right, trend, background;
  std::optional<Argb> backgroundColor;
  std::optional<double> backgroundOpacity;
  std::optional<bool> oneColor;
  std::optional<double> opacity;
  std::optional<bool> shared;
  std::optional<std::vector<std::string>> groups;
  std::optional<std::vector<FibonacciLevel>> levels;
};
FibonacciSettings copyFibonacciSettingsWith(const FibonacciSettings& settings,
                                            const FibonacciChanges& changes);

// "15m" gives "m", "1M" gives "M"; a text that is not a count and one unit has none.
std::optional<char> timeframeUnit(std::string_view timeframe);

class DrawingController;

// The process's one channel of successful local saves: (storage key, the controller that
// saved). Every controller listens from construction to dispose.
class DrawingSavedEvents {
 public:
  using Listener = std::function<void(const std::string& key, const DrawingController* publisher)>;
  static DrawingSavedEvents& instance();
  std::uint64_t subscribe(Listener listener);
  void unsubscribe(std::uint64_t id);
  void publish(const std::string& key, const DrawingController* publisher);

 private:
  std::map<std::uint64_t, Listener> listeners_;
  std::uint64_t next_ = 1;
};

class DrawingController {
 public:
  using DrawingList = std::vector<DrawingRecord>;
  using SharedList = std::shared_ptr<const DrawingList>;

  DrawingController();
  ~DrawingController();
  DrawingController(const DrawingController&) = delete;
  DrawingController& operator=(const DrawingController&) = delete;

  // Listeners are called once after every operation that changed anything.
  std::uint64_t addListener(std::function<void()> listener);
  void removeListener(std::uint64_t id);
  // Raised with every notification: what the drawing layer keys its repaint on.
  std::uint64_t revision() const { return revision_; }

  // Queries.
  DrawingTool activeTool() const { return activeTool_; }
  Argb currentColour() const { return currentColour_; }
  const DrawingList& drawings() const { return *drawings_; }
  const std::optional<std::string>& selectedId() const { return selectedId_; }
  const std::string& storageKey() const { return storageKey_; }
  const std::string& timeframe() const { return timeframe_; }
  const std::optional<std::string>& fibDefaultsKey() const { return fibDefaultsKey_; }
  const FibonacciSettings& fibDefaults() const { return fibDefaults_; }
  const std::optional<DrawingRecord>& previewDrawing() const { return previewDrawing_; }
  bool interacting() const { return interacting_; }
  bool persistent() const { return persistent_; }
  bool bindToTimeframe() const { return bindToTimeframe_; }
  bool unsavedChanges() const { return unsavedChanges_; }
  bool busy() const { return busy_; }
  bool storageFailed() const { return storageFailed_; }
  bool applyingRemote() const { return applyingRemote_; }
  bool disposed() const { return disposed_; }
  std::uint64_t generation() const { return generation_; }
  bool canUndo() const { return !undoStack_.empty(); }
  bool canRedo() const { return !redoStack_.empty(); }
  std::size_t undoDepth() const { return undoStack_.size(); }

  // The drawings of the current timeframe in drawing order, kept until the list or the
  // timeframe changes.
  const DrawingList& visibleDrawings() const;
  // The same with the preview standing in for the stored drawing of its id: what the layer
  // paints and hit-tests.
  const DrawingList& shownDrawings() const;
  static bool isValidDrawing(DrawingTool tool, std::span<const DrawingPoint> anchors) {
    return drawings::isValidDrawing(tool, anchors);
  }

  // One undoable step each when they succeed.
  bool addDrawing(DrawingRecord drawing);
  void updateDrawing(DrawingRecord drawing);
  void deleteSelectedDrawing();
  void duplicateSelectedDrawing();
  void toggleSelectedLock();
  void setDrawingColour(Argb colour);
  void clearVisibleDrawings();
  void commitDrawings(DrawingList list);

  void undoDrawingChange();
  void redoDrawingChange();

  void setActiveTool(DrawingTool tool);
  void selectDrawing(std::optional<std::string> id);
  void setPreviewDrawing(std::optional<DrawingRecord> drawing);
  void setInteracting(bool interacting);

  struct SessionOptions {
    DrawingList drawings;
    std::optional<std::string> fibDefaultsKey;
    std::optional<Argb> currentColour;
    std::optional<FibonacciSettings> fibDefaults;
  };
  // The sketch controller's fresh start: not persistent, not bound to the timeframe.
  void resetDrawingSession(std::string timeframe, SessionOptions options);
  void resetDrawingSession(std::string timeframe) { resetDrawingSession(std::move(timeframe), {}); }

  // The storage's side of a load: begin raises the generation and empties everything; finish
  // hands over what was read (bounded and with unique ids) and whether it failed.
  void beginLoad(std::string storageKey, std::string timeframe,
                 std::optional<std::string> fibDefaultsKey);
  void finishLoad(DrawingList drawings, bool failed, std::optional<FibonacciSettings> fibDefaults,
                  bool hasStoredDocument, std::int64_t revision);
  bool hasStoredDocument() const { return hasStoredDocument_; }
  std::int64_t storedRevision() const { return revision_stored_; }
  // The list itself, shared: a reader off the main loop keeps it as it was.
  SharedList sharedDrawings() const { return drawings_; }
  // The stored document is of a newer format: nothing may replace it, so no step is taken.
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // The storage's side of a save: the revision written and that a document now exists.
  void markStored(std::int64_t revision) {
    revision_stored_ = revision;
    hasStoredDocument_ = true;
  }
  // The storage's quiet setters: the load or the save that calls them notifies once at its end.
  void setDrawingColourQuietly(Argb colour) { currentColour_ = colour; }
  void setFibDefaultsQuietly(FibonacciSettings settings) { fibDefaults_ = std::move(settings); }
  void markUnsaved() { unsavedChanges_ = true; }
  // The chart's new timeframe for the sketch, which binds no drawing to it.
  void setTimeframeQuietly(std::string timeframe) {
    if (timeframe_ == timeframe) return;
    timeframe_ = std::move(timeframe);
    invalidateViews();
  }
  void notifyChange() { notify(); }
  // Changes storageFailed, with a notification when it changed.
  void setStorageFailed(bool failed);
  // A server document replaces the drawings: no step, no selection, no history. The list is
  // one the drawing readers made (valid drawings, unique ids).
  void replaceWithRemote(DrawingList drawings, std::int64_t revision);

  // Called after every step while persistent (the storage writes the drawings); not persistent,
  // a step only marks unsaved changes.
  void setSaver(std::function<void(DrawingController&)> saver) { saver_ = std::move(saver); }
  // Called when another controller saved under this one's key.
  void setReloader(std::function<void(DrawingController&)> reloader) {
    reloader_ = std::move(reloader);
  }
  void clearUnsavedChanges();
  // While a server document is applied its changes are no member's edits (no sync back).
  void setApplyingRemote(bool applying) { applyingRemote_ = applying; }

  void dispose();

 private:
  void notify();
  void stepBack(std::deque<SharedList>& from, std::deque<SharedList>& to);
  void save();
  void setList(DrawingList list);
  const DrawingRecord* selectedDrawing() const;
  void invalidateViews() { visibleValid_ = shownValid_ = false; }

  DrawingTool activeTool_ = DrawingTool::Cross;
  Argb currentColour_ = kDefaultDrawingColour;
  SharedList drawings_;
  std::optional<std::string> selectedId_;
  std::string storageKey_;
  std::string timeframe_;
  std::optional<std::string> fibDefaultsKey_;
  FibonacciSettings fibDefaults_;
  std::optional<DrawingRecord> previewDrawing_;
  bool interacting_ = false;
  bool persistent_ = true;
  bool bindToTimeframe_ = true;
  bool unsavedChanges_ = false;
  bool busy_ = true;
  bool storageFailed_ = false;
  bool applyingRemote_ = false;
  bool readOnly_ = false;
  bool hasStoredDocument_ = false;
  std::int64_t revision_stored_ = 0;
  std::deque<SharedList> undoStack_, redoStack_;
  bool disposed_ = false;
  std::uint64_t generation_ = 0;
  std::uint64_t revision_ = 0;

  std::map<std::uint64_t, std::function<void()>> listeners_;
  std::uint64_t nextListener_ = 1;
  std::uint64_t savedSubscription_ = 0;
  std::function<void(DrawingController&)> saver_;
  std::function<void(DrawingController&)> reloader_;

  // The visible and shown lists, made again after the list, the timeframe or the preview
  // changed.
  mutable bool visibleValid_ = false, shownValid_ = false;
  mutable DrawingList visible_;
  mutable DrawingList shown_;
};

}  // namespace drawings
