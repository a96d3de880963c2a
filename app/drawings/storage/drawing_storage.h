#pragma once
// The drawings of a chart on the device: one document per member and symbol holding every
// timeframe, with its revision; the Fibonacci defaults and the colour of new drawings; the
// migration of the older per-timeframe documents; and the reload of a controller when another
// one saved under its key. Writes go to the preference store at once, in commit order, so the
// last committed state is the stored one. A document of a format this build does not know is
// left as it is and its symbol is read-only. Large documents are decoded off the main loop.
// Main-loop thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "drawings/drawing_controller.h"
#include "drawings/drawing_records.h"
#include "platform/clock.h"
#include "platform/storage/preference_store.h"

namespace drawings {

inline constexpr std::string_view kDrawingsKey = "price_drawings_v2";
inline constexpr std::string_view kFibDefaultsKey = "price_fib_defaults_v2";
inline constexpr std::string_view kOldDrawingsKey = "price_drawings_v1";
inline constexpr std::size_t kMaxOldDocumentDrawings = 250;
// A document longer than this is not read (nor written): it bounds what one symbol costs.
inline constexpr std::size_t kMaxDrawingDocumentBytes = 16 * 1024 * 1024;
// Texts up to this size are decoded at once; longer ones on a worker.
inline constexpr std::size_t kInlineDecodeBytes = 64 * 1024;

// "_" + scope, or nothing without one.
std::string keyScopeSuffix(std::string_view scope);
// The symbol as the documents name it: every "/" removed, upper case (btc/usdt: BTCUSDT).
std::string drawingSymbol(std::string_view symbol);
std::string drawingStorageKey(std::string_view suffix, std::string_view symbol);
std::string fibDefaultsStorageKey(std::string_view suffix);
// The start of the older per-timeframe keys of one symbol.
std::string oldDrawingsPrefix(std::string_view suffix, std::string_view symbol);

// What a stored document holds.
struct StoredDrawings {
  enum class Kind {
    Missing,     // nothing stored
    Current,     // version 1 or 2 with a drawings array
    Empty,       // JSON without a usable drawings array: no drawings, no failure
    Newer,       // an object of another version: left alone, read-only
    Unreadable,  // not JSON, or longer than the cap
  };
  Kind kind = Kind::Missing;
  std::vector<DrawingRecord> drawings;
};
StoredDrawings readStoredDrawingsText(std::string_view text);

// The drawings of the older per-timeframe keys under `prefix`, in key order: keys whose rest is
// a count and one unit (15m, 1M), the first 250 of each, ids and timeframes taken from the key.
std::vector<DrawingRecord> migrateOldDrawings(const platform::PreferenceStore& store,
                                              std::string_view prefix);

// The document text of a drawing list.
std::string drawingDocumentText(std::span<const DrawingRecord> drawings);

class DrawingStorage {
 public:
  // Stores a value; false when it will not last (the store keeps this run's changes in memory
  // only). Tests give their own.
  using Writer = std::function<bool(const std::string& key, nlohmann::json value)>;

  DrawingStorage(platform::PreferenceStore* store, std::shared_ptr<platform::Clock> clock,
                 Writer writer = {});
  ~DrawingStorage();
  DrawingStorage(const DrawingStorage&) = delete;
  DrawingStorage& operator=(const DrawingStorage&) = delete;

  // Saves every step of the controller and reloads it when another controller saved under its
  // key. The controller must outlive the storage or be detached first.
  void attach(DrawingController& controller);
  void detach(DrawingController& controller);

  // Empties the controller and reads the document under `key` (migrating the older keys under
  // `oldPrefix` when none is stored); `done` runs when the load ended, unless a newer load or a
  // reset took the controller meanwhile.
  void loadDrawings(DrawingController& controller, std::string key,
                    std::optional<std::string> fibKey, std::string timeframe,
                    std::optional<std::string> oldPrefix, std::function<void()> done = {});
  // Writes the controller's drawings with a new revision (or the one given). Not persistent:
  // only marks unsaved changes. Read-only: writes nothing.
  void saveDrawings(DrawingController& controller, std::optional<std::int64_t> revision = {});
  // Stores the defaults and colour of new drawings; false when the write failed.
  bool saveFibonacciDefaults(DrawingController& controller, FibonacciSettings settings,
                             Argb colour);

  platform::PreferenceStore* store() const { return store_; }

 private:
  void finishLoad(DrawingController& controller, std::uint64_t generation, StoredDrawings stored,
                  std::int64_t revision, std::optional<std::string> oldPrefix,
                  std::function<void()> done);
  bool write(const std::string& key, nlohmann::json value);
  std::int64_t nowMs() const;

  platform::PreferenceStore* store_;
  std::shared_ptr<platform::Clock> clock_;
  Writer writer_;
  // Answers of worker decodes find the storage through this; gone with it.
  std::shared_ptr<DrawingStorage*> self_;
};

}  // namespace drawings
