/*
 * Reconciles one symbol's drawings on the device with its entry in a server map; the higher
 * revision wins, and at equal revisions with different lists the server does. syncDrawingSet takes
 * a snapshot of the controller, Read::run decodes the answer and prepares a push from it, decide
 * checks that the snapshot still holds and applies or pushes, and finish frees the key. running_
 * admits one sync per storage key, and calls_ keeps the request handle of each under its ask
 * number.
 */
#include "drawings/storage/drawing_sync.h"

#include <cmath>
#include <limits>
#include <utility>

#include "common/preference_sync/ui_preference_client.h"
#include "platform/json_worker.h"

namespace drawings {
namespace {

platform::Failure formatFailure(const char* message) { return platform::Failure::plain(message); }

}  // namespace

// Three results must stay apart: an entry, no entry (the map or the symbol's value is missing or
// null), and an error for any other shape. Taking a malformed answer for no entry would let a push
// replace it.
platform::Result<std::optional<ServerDrawingEntry>> readServerDrawingEntry(
    std::string_view answer, std::string_view symbol) {
  const std::string path[] = {"value", std::string(symbol), "drawings"};
  auto at = readDrawingListAt(answer, path);
  if (!at.parsed || !at.topIsObject)
    return std::unexpected(formatFailure("Invalid chart drawing preference"));
  const char value = at.reached[0];
  if (value == 0 || value == 'n') return std::nullopt;
  if (value != 'o') return std::unexpected(formatFailure("Invalid chart drawing preference"));
  const char entry = at.reached[1];
  if (entry == 0 || entry == 'n') return std::nullopt;
  // The fraction is cut before the sign is tested, so 12.9 gives 12 and -0.5 gives 0, while -1.2
  // is refused.
  const auto t = at.siblings.find("t");
  const bool usableT = t != at.siblings.end() && t->second && std::isfinite(*t->second) &&
                       std::trunc(*t->second) >= 0;
  if (entry != 'o' || !usableT || !at.listFound())
    return std::unexpected(formatFailure("Invalid chart drawing entry"));
  ServerDrawingEntry out;
  // Converting a double beyond the int64 range is undefined, so values from 9.2e18 up are clamped
  // to the maximum.
  const double whole = std::trunc(*t->second);
  out.t =
      whole >= 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(whole);
  out.drawings = std::move(at.drawings);
  out.entries = at.listEntries;
  return out;
}

// Saving with the server's own t leaves both sides at one revision; a fresh revision would make
// the device look newer and send the list straight back. The applying flag spans both the save and
// the notification, so whatever they trigger can see that the change is remote.
void applyServerDrawings(DrawingController& controller, DrawingStorage& storage,
                         std::vector<DrawingRecord> drawings, std::size_t entries, std::int64_t t) {
  if (controller.busy() || controller.disposed() || controller.readOnly() || t < 0 ||
      entries > kMaxStoredDrawings)
    return;
  controller.replaceWithRemote(std::move(drawings), t);
  controller.setApplyingRemote(true);
  storage.saveDrawings(controller, t);
  controller.notifyChange();
  controller.setApplyingRemote(false);
}

// Filled on a worker from what the main loop took when it asked.
struct DrawingSyncService::Read {
  std::string symbol;
  std::int64_t revision = 0;
  bool hasDocument = false;
  // The list as it was when the sync began, shared with the controller; the worker compares and
  // encodes this, not the controller.
  DrawingController::SharedList local;
  std::string session;

  // Starts as a success without an entry, which is what stands when the server has no body to
  // decode.
  platform::Result<std::optional<ServerDrawingEntry>> entry{std::nullopt};
  bool textsDiffer = false;
  std::optional<nlohmann::ordered_json> pushValue;

  void run(std::optional<std::string>&& body) {
    try {
      if (body) entry = readServerDrawingEntry(*body, symbol);
      if (!entry) return;
      const auto& e = *entry;
      if (e && e->entries > kMaxStoredDrawings) return;  // ignored whole
      // The same records write the same text: comparing them is comparing the texts.
      if (e && hasDocument && revision == e->t) textsDiffer = *local != e->drawings;
      // A push needs a document on the device and a server entry that is absent or older: revision
      // 7 against t 5 pushes, 7 against 7 does not.
      if (!hasDocument || (e && revision <= e->t)) return;
      // The map as read, with this symbol's entry: the server keeps what it is sent.
      nlohmann::ordered_json value = nlohmann::ordered_json::object();
      if (body) {
        auto whole = platform::parseJson(*body);
        // Releases the answer's memory once parsed, before the new map is built.
        std::string().swap(*body);
        if (whole && whole->is_object()) {
          auto found = whole->find("value");
          // If value is null or absent, the push starts from an empty map holding just this
          // symbol.
          if (found != whole->end() && found->is_object()) value = *found;
        }
      }
      nlohmann::ordered_json fresh = nlohmann::ordered_json::object();
      fresh["t"] = revision;
      fresh["drawings"] = drawingsToJson(*local);
      value[symbol] = std::move(fresh);
      pushValue = std::move(value);
    } catch (const std::exception&) {
      // A throw while decoding or building becomes a failed entry, which decide reports, and no
      // half-built map is left to send.
      entry = std::unexpected(formatFailure("Invalid chart drawing preference"));
      pushValue.reset();
    }
  }
};

DrawingSyncService::DrawingSyncService(std::optional<core::SessionApi> api, DrawingStorage& storage)
    : api_(std::move(api)), storage_(storage), self_(std::make_shared<DrawingSyncService*>(this)) {}

DrawingSyncService::~DrawingSyncService() = default;

void DrawingSyncService::syncDrawingSet(DrawingController& controller, std::string_view symbol,
                                        Done done) {
  const auto skip = [&](SyncOutcome outcome) {
    if (done) done(outcome);
  };
  if (!api_ || !api_->signedIn() || controller.busy() || controller.disposed() ||
      controller.readOnly())
    return skip(SyncOutcome::Skipped);
  // A symbol made only of slashes comes out empty and names no entry.
  const std::string entryKey = drawingSymbol(symbol);
  if (entryKey.empty()) return skip(SyncOutcome::Skipped);
  const std::string key = controller.storageKey();
  if (running_.contains(key)) return skip(SyncOutcome::Dropped);
  // From here on each path must reach finish, or this key would answer Dropped for as long as the
  // service lives.
  running_.insert(key);

  // Writes of the device are done when they return, so the revision taken here is final.
  auto read = std::make_shared<Read>();
  read->symbol = entryKey;
  read->revision = controller.storedRevision();
  read->hasDocument = controller.hasStoredDocument();
  read->local = controller.sharedDrawings();
  read->session = api_->sessionKey();
  const auto ask = nextAsk_++;
  std::weak_ptr<DrawingSyncService*> self = self_;
  calls_[ask] = common::preference_sync::readUiPreferenceOffMain(
      *api_, kServerDrawingsKey,
      [read](std::optional<std::string>&& body) { read->run(std::move(body)); },
      [self, read, key, ask, &controller, done](platform::Result<void> got) mutable {
        // If the service is gone, the answer is discarded and done is not called.
        const auto alive = self.lock();
        if (!alive) return;
        auto& service = **alive;
        if (!got) {
          service.finish(key, ask, std::unexpected(std::move(got.error())), done);
          return;
        }
        service.decide(controller, key, ask, std::move(read), std::move(done));
      });
}

void DrawingSyncService::decide(DrawingController& controller, const std::string& key,
                                std::uint64_t ask, std::shared_ptr<Read> read, Done done) {
  // Decided on what was read only while nothing moved meanwhile; the next trigger decides again.
  if (!api_ || api_->sessionKey() != read->session || controller.disposed() ||
      controller.storageKey() != key || controller.storedRevision() != read->revision ||
      controller.readOnly())
    return finish(key, ask, SyncOutcome::Stale, done);
  if (!read->entry) return finish(key, ask, std::unexpected(read->entry.error()), done);
  auto& entry = *read->entry;
  // An entry over the cap is neither applied nor overwritten; the outcome is Same.
  if (entry && entry->entries > kMaxStoredDrawings)
    return finish(key, ask, SyncOutcome::Same, done);
  // With the device at 5, a server t of 8 applies, and so does 5 if the lists differ. Without a
  // device document any entry applies, whatever its t.
  const bool apply = entry && (!read->hasDocument || read->revision < entry->t ||
                               (read->revision == entry->t && read->textsDiffer));
  if (apply) {
    applyServerDrawings(controller, storage_, std::move(entry->drawings), entry->entries, entry->t);
    return finish(key, ask, SyncOutcome::Applied, done);
  }
  // Reached with equal revisions and equal lists, or with nothing on either side.
  if (!read->pushValue) return finish(key, ask, SyncOutcome::Same, done);
  std::weak_ptr<DrawingSyncService*> self = self_;
  if (auto it = calls_.find(ask); it != calls_.end()) it->second.detach();  // it has answered
  // The push reuses the ask number of the read, so finish has one handle to remove whichever
  // request ended last.
  calls_[ask] = common::preference_sync::putOrderedUiPreference(
      *api_, kServerDrawingsKey, std::move(*read->pushValue),
      [self, key, ask, done](platform::Result<void> put) {
        const auto alive = self.lock();
        if (!alive) return;
        if (put)
          (*alive)->finish(key, ask, SyncOutcome::Pushed, done);
        else
          (*alive)->finish(key, ask, std::unexpected(std::move(put.error())), done);
      });
}

void DrawingSyncService::finish(const std::string& key, std::uint64_t ask,
                                platform::Result<SyncOutcome> result, const Done& done) {
  // Freed before done runs, so done may start another sync of the same key.
  running_.erase(key);
  // The handle may be the one calling: it goes on a later turn.
  if (auto it = calls_.find(ask); it != calls_.end()) {
    it->second.detach();
    calls_.erase(it);
  }
  if (done) done(std::move(result));
}

}  // namespace drawings
