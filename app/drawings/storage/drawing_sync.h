#pragma once
// The drawings of a member on the server: one interface preference, a map from symbol to
// {"t": revision, "drawings": [...]}, compared with the device's document of one symbol; the
// newer revision wins, and on equal revisions with other drawings the server's. A push sends
// the whole map as read with this symbol's entry in it, so a server that keeps what it is sent
// loses no other symbol. The answer is read and checked on a worker; it is applied only while
// the session, the controller's key and its revision are still the ones that asked.
// Main-loop thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "drawings/drawing_controller.h"
#include "drawings/storage/drawing_storage.h"
#include "platform/failure.h"

namespace drawings {

inline constexpr std::string_view kServerDrawingsKey = "price_action.drawings";

struct ServerDrawingEntry {
  std::int64_t t = 0;
  std::vector<DrawingRecord> drawings;  // the valid ones, in order
  std::size_t entries = 0;              // in the server's list
};

// The entry of `symbol` in the text of an answer ({"value": {...}}), or none: no value, or no
// entry. A value that is no object fails with "Invalid chart drawing preference"; an entry that
// is no object with a "t" of at least 0 and a "drawings" array with "Invalid chart drawing
// entry".
platform::Result<std::optional<ServerDrawingEntry>> readServerDrawingEntry(std::string_view answer,
                                                                           std::string_view symbol);

// Replaces the controller's drawings with the server's, stored on the device with the server's
// revision; nothing while it is busy, for a negative revision or for more than 10 000 drawings.
void applyServerDrawings(DrawingController& controller, DrawingStorage& storage,
                         std::vector<DrawingRecord> drawings, std::size_t entries, std::int64_t t);

// What one comparison did, for the log and the tests.
enum class SyncOutcome { Skipped, Dropped, Stale, Pushed, Applied, Same };

class DrawingSyncService {
 public:
  using Done = std::function<void(platform::Result<SyncOutcome>)>;

  DrawingSyncService(std::optional<core::SessionApi> api, DrawingStorage& storage);
  ~DrawingSyncService();
  DrawingSyncService(const DrawingSyncService&) = delete;
  DrawingSyncService& operator=(const DrawingSyncService&) = delete;

  // Compares the controller's document with the server's entry of `symbol` and writes the
  // winner to the other side. A second request for a key that is running is dropped.
  void syncDrawingSet(DrawingController& controller, std::string_view symbol, Done done);
  bool running(const std::string& key) const { return running_.contains(key); }

 private:
  struct Read;
  void decide(DrawingController& controller, const std::string& key, std::uint64_t ask,
              std::shared_ptr<Read> read, Done done);
  void finish(const std::string& key, std::uint64_t ask, platform::Result<SyncOutcome> result,
              const Done& done);

  std::optional<core::SessionApi> api_;
  DrawingStorage& storage_;
  std::set<std::string> running_;
  std::map<std::uint64_t, core::ApiCall> calls_;
  std::uint64_t nextAsk_ = 1;
  std::shared_ptr<DrawingSyncService*> self_;
};

}  // namespace drawings
