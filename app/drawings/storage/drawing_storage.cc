/*
 * Names the stored documents, decodes and encodes them, and moves them between the preference
 * store and a controller. A load runs from loadDrawings through readStoredDrawingsText, inline or
 * on a worker, to finishLoad, which hands over the list and may migrate older keys. A save stamps
 * the controller with its revision, writes the document, then the revision under a second key, and
 * publishes the key on success. A controller's generation ties a decoded text to the load that
 * asked for it.
 */
#include "drawings/storage/drawing_storage.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "platform/json_worker.h"

namespace drawings {
namespace {

using nlohmann::json;

const std::string kDrawingsPath[] = {"drawings"};

// A count and one unit: 15m, 1M.
bool isTimeframeSuffix(std::string_view suffix) { return timeframeUnit(suffix).has_value(); }

}  // namespace

std::string keyScopeSuffix(std::string_view scope) {
  return scope.empty() ? std::string() : "_" + std::string(scope);
}

std::string drawingSymbol(std::string_view symbol) {
  std::string out;
  out.reserve(symbol.size());
  // toupper is undefined for negative values other than EOF, so a char above 127 has to pass
  // through unsigned char first.
  for (const char c : symbol)
    if (c != '/') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Scope m7 has suffix _m7, so btc/usdt is stored under price_drawings_v2_m7_BTCUSDT.
std::string drawingStorageKey(std::string_view suffix, std::string_view symbol) {
  return std::string(kDrawingsKey) + std::string(suffix) + "_" + drawingSymbol(symbol);
}

std::string fibDefaultsStorageKey(std::string_view suffix) {
  return std::string(kFibDefaultsKey) + std::string(suffix);
}

// The closing underscore ends the symbol: without it the prefix for BTCUSD would also match the
// keys of BTCUSDT.
std::string oldDrawingsPrefix(std::string_view suffix, std::string_view symbol) {
  return std::string(kOldDrawingsKey) + std::string(suffix) + "_" + drawingSymbol(symbol) + "_";
}

StoredDrawings readStoredDrawingsText(std::string_view text) {
  StoredDrawings out;
  // Tested before parsing, so an oversized text costs no decoding.
  if (text.size() > kMaxDrawingDocumentBytes) {
    out.kind = StoredDrawings::Kind::Unreadable;
    return out;
  }
  auto at = readDrawingListAt(text, kDrawingsPath);
  if (!at.parsed) {
    out.kind = StoredDrawings::Kind::Unreadable;
    return out;
  }
  // Text that parses to something other than an object counts as no drawings, not as a failure, so
  // finishLoad passes no failure flag for it.
  if (!at.topIsObject) {
    out.kind = StoredDrawings::Kind::Empty;
    return out;
  }
  // A version that was found but carries no usable number is not known either, and ends as Newer
  // because the choice below asks only whether the key was there. Version 3 is Newer too; an
  // object without a version is Empty.
  const auto version = at.siblings.find("version");
  const bool known = version != at.siblings.end() && version->second &&
                     (*version->second == 1 || *version->second == 2);
  if (!known) {
    // An object of a version this build cannot name is some later build's: never replaced.
    out.kind =
        version != at.siblings.end() ? StoredDrawings::Kind::Newer : StoredDrawings::Kind::Empty;
    return out;
  }
  if (!at.listFound()) {
    out.kind = StoredDrawings::Kind::Empty;
    return out;
  }
  out.kind = StoredDrawings::Kind::Current;
  out.drawings = std::move(at.drawings);
  return out;
}

std::vector<DrawingRecord> migrateOldDrawings(const platform::PreferenceStore& store,
                                              std::string_view prefix) {
  std::vector<DrawingRecord> out;
  for (const auto& key : store.keys()) {  // sorted
    if (!key.starts_with(prefix)) continue;
    // From price_drawings_v1_BTCUSDT_15m the rest is 15m. A rest that is not a timeframe is passed
    // over, as the prefix alone does not prove the key is one of these documents.
    const std::string suffix = key.substr(prefix.size());
    if (!isTimeframeSuffix(suffix)) continue;
    const auto value = store.get(key);
    if (!value || !value->is_string()) continue;
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > kMaxDrawingDocumentBytes) continue;
    auto at = readDrawingListAt(text, kDrawingsPath);
    if (!at.parsed || !at.listFound()) continue;
    // The cap holds for each key, not for the merged list; drawings past it are dropped from the
    // tail.
    if (at.drawings.size() > kMaxOldDocumentDrawings) at.drawings.resize(kMaxOldDocumentDrawings);
    for (auto& d : at.drawings) {
      // Drawings of several timeframes end up in one list, where equal ids could meet: id a from
      // the 15m key becomes 15m:a and stays apart from 1h:a.
      d.id = suffix + ":" + d.id;
      d.timeframe = suffix;
      out.push_back(std::move(d));
    }
  }
  return out;
}

// The version written here must be one readStoredDrawingsText accepts, or the next load would open
// the document as Newer and read-only.
std::string drawingDocumentText(std::span<const DrawingRecord> drawings) {
  return R"({"version":2,"drawings":)" + drawingsToText(drawings) + "}";
}

DrawingStorage::DrawingStorage(platform::PreferenceStore* store,
                               std::shared_ptr<platform::Clock> clock, Writer writer)
    : store_(store),
      clock_(std::move(clock)),
      writer_(std::move(writer)),
      self_(std::make_shared<DrawingStorage*>(this)) {}

DrawingStorage::~DrawingStorage() = default;

// Both callbacks hold a bare pointer to this storage, so neither may run after it is destroyed;
// detach replaces them with empty ones.
void DrawingStorage::attach(DrawingController& controller) {
  controller.setSaver([this](DrawingController& c) { saveDrawings(c); });
  controller.setReloader([this](DrawingController& c) {
    // Another controller saved under this one's key: read what it wrote.
    if (c.storageKey().empty()) return;
    // Without an old prefix a reload never migrates, even when the document is missing.
    loadDrawings(c, c.storageKey(), c.fibDefaultsKey(), c.timeframe(), std::nullopt);
  });
}

void DrawingStorage::detach(DrawingController& controller) {
  controller.setSaver({});
  controller.setReloader({});
}

std::int64_t DrawingStorage::nowMs() const {
  const auto now = clock_ ? clock_->now() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

// A given writer takes the place of the store. With the store, false does not mean nothing
// happened: the value has already been set there and may be read back.
bool DrawingStorage::write(const std::string& key, json value) {
  if (writer_) return writer_(key, std::move(value));
  if (!store_) return false;
  store_->set(key, std::move(value));
  return store_->keepsChanges();
}

void DrawingStorage::loadDrawings(DrawingController& controller, std::string key,
                                  std::optional<std::string> fibKey, std::string timeframe,
                                  std::optional<std::string> oldPrefix,
                                  std::function<void()> done) {
  if (!fibKey) fibKey = key + "_fib_defaults";
  controller.beginLoad(key, std::move(timeframe), fibKey);
  // Taken after beginLoad so that it stands for this load; finishLoad compares it before touching
  // the controller.
  const auto generation = controller.generation();

  // The defaults are small: read now.
  std::optional<FibonacciSettings> fib;
  bool failed = false;
  std::optional<std::string> raw;
  std::int64_t revision = 0;
  if (!store_) {
    failed = true;
  } else {
    const auto fibValue = store_->get(*fibKey);
    // A missing value is read as JSON null and takes the same path as stored settings; only text
    // that fails to parse gets default-constructed ones.
    const std::string fibText =
        fibValue && fibValue->is_string() ? fibValue->get<std::string>() : "null";
    if (auto parsed = platform::parseJson(fibText)) {
      fib = readFibonacciSettings(*parsed);
      if (parsed->is_object()) {
        const auto colour = parsed->find("baseColor");
        if (colour != parsed->end() && colour->is_number_integer()) {
          const auto c = colour->get<std::int64_t>();
          // Accepts a 32-bit colour written signed or unsigned: -65536 wraps to 0xFFFF0000, the
          // same as 4294901760. Numbers outside both ranges leave the colour alone.
          if (c >= INT32_MIN && c <= 0xFFFFFFFFll)
            controller.setDrawingColourQuietly(static_cast<Argb>(static_cast<std::uint32_t>(c)));
        }
      }
    } else {
      fib = FibonacciSettings{};
    }
    if (const auto value = store_->get(key); value && value->is_string())
      raw = value->get<std::string>();
    else if (value)
      raw = value->dump();  // some other value: read as the JSON it is
    if (const auto stored = store_->get(key + "_modified_at");
        stored && stored->is_number_integer())
      revision = stored->get<std::int64_t>();
  }
  if (fib) controller.setFibDefaultsQuietly(std::move(*fib));

  // No store counts as a failure, while no value counts as Missing, the one kind that lets
  // finishLoad migrate.
  if (failed || !raw) {
    StoredDrawings none;
    none.kind = failed ? StoredDrawings::Kind::Unreadable : StoredDrawings::Kind::Missing;
    finishLoad(controller, generation, std::move(none), revision, std::move(oldPrefix),
               std::move(done));
    return;
  }
  // On this path done runs before loadDrawings returns; for longer texts it runs from the worker's
  // answer, so callers must cope with both.
  if (raw->size() <= kInlineDecodeBytes) {
    finishLoad(controller, generation, readStoredDrawingsText(*raw), revision, std::move(oldPrefix),
               std::move(done));
    return;
  }
  auto slot = std::make_shared<StoredDrawings>();
  std::weak_ptr<DrawingStorage*> self = self_;
  platform::detail::runOnWorker(
      [slot, text = std::move(*raw)] { *slot = readStoredDrawingsText(text); },
      [self, slot, &controller, generation, revision, oldPrefix = std::move(oldPrefix),
       done = std::move(done)]() mutable {
        const auto alive = self.lock();
        if (!alive) return;  // the storage went, and its controllers with it
        (*alive)->finishLoad(controller, generation, std::move(*slot), revision,
                             std::move(oldPrefix), std::move(done));
      });
}

void DrawingStorage::finishLoad(DrawingController& controller, std::uint64_t generation,
                                StoredDrawings stored, std::int64_t revision,
                                std::optional<std::string> oldPrefix, std::function<void()> done) {
  // A superseded load ends silently: done is not called either.
  if (controller.disposed() || controller.generation() != generation) return;
  using Kind = StoredDrawings::Kind;
  const bool hasDocument = stored.kind == Kind::Current;
  // Without a current document the revision is passed as 0, even if a number was left under the
  // _modified_at key.
  controller.finishLoad(std::move(stored.drawings), stored.kind == Kind::Unreadable, std::nullopt,
                        hasDocument, hasDocument ? revision : 0);
  if (stored.kind == Kind::Newer) {
    controller.setReadOnly(true);
  } else if (stored.kind == Kind::Missing && oldPrefix && store_) {
    auto migrated = migrateOldDrawings(*store_, *oldPrefix);
    if (!migrated.empty()) {
      // A second finishLoad replaces the empty list just delivered. Saving it then gives a
      // persistent controller a document of its own, so later loads no longer migrate; the older
      // keys are not removed.
      controller.finishLoad(std::move(migrated), false, std::nullopt, false, 0);
      saveDrawings(controller);
    }
  }
  if (done) done();
}

void DrawingStorage::saveDrawings(DrawingController& controller,
                                  std::optional<std::int64_t> revision) {
  if (!controller.persistent()) {
    controller.markUnsaved();
    return;
  }
  if (controller.readOnly() || controller.storageKey().empty()) return;
  const std::string key = controller.storageKey();
  // A new revision is always above the stored one, even if the clock went back: with 5000 stored
  // and a clock at 4000 it is 5001, at 9000 it is 9000. A given revision is taken unchanged.
  const std::int64_t r = revision ? *revision : std::max(nowMs(), controller.storedRevision() + 1);
  controller.markStored(r);
  // The chain below stops at the first false: too long a text writes nothing, and a failed
  // document write leaves the revision key untouched.
  std::string text = drawingDocumentText(controller.drawings());
  // The store is written in commit order at once (it keeps its values in memory and its writer
  // thread commits them in order), so each write lands after the one before it.
  const bool ok = text.size() <= kMaxDrawingDocumentBytes && write(key, std::move(text)) &&
                  write(key + "_modified_at", r);
  if (ok) {
    // The controller is tested after publishing, so the flag changes only if it still stands for
    // this key.
    DrawingSavedEvents::instance().publish(key, &controller);
    if (!controller.disposed() && controller.storageKey() == key)
      controller.setStorageFailed(false);
  } else if (!controller.disposed() && controller.storageKey() == key) {
    controller.setStorageFailed(true);
  }
}

bool DrawingStorage::saveFibonacciDefaults(DrawingController& controller,
                                           FibonacciSettings settings, Argb colour) {
  controller.setFibDefaultsQuietly(settings);
  controller.setDrawingColourQuietly(colour);
  auto document = fibonacciSettingsToJson(settings);
  document["baseColor"] = colour;
  // With neither persistence nor a key, the defaults live in the controller alone, and that counts
  // as success.
  if (!controller.persistent() && !controller.fibDefaultsKey()) {
    controller.notifyChange();
    return true;
  }
  // The fallback must match the key loadDrawings builds when none is given.
  const std::string key =
      controller.fibDefaultsKey().value_or(controller.storageKey() + "_fib_defaults");
  // Stored as text, since loadDrawings ignores a value here that is not a string.
  const bool ok = write(key, document.dump());
  if (ok) {
    // A controller without a key of its own (the sketch one) names no document: nothing to
    // tell the others.
    if (!controller.storageKey().empty())
      DrawingSavedEvents::instance().publish(controller.storageKey(), &controller);
  } else {
    controller.setStorageFailed(true);
  }
  controller.notifyChange();
  return ok;
}

}  // namespace drawings
