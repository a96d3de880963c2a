#pragma once
// A member's sketches of one coin, on the device and in the server's map of coins, reconciled by
// revision on every load. Every operation on one coin of one member runs after the one before it
// has ended, whichever chart started it, and a change is made to the list as it stands then
// (reconciled at that moment), so a keep and a delete, or two charts keeping at once, never lose
// a sketch. A push sends the map as read with this coin's entry in it. Server failures are
// absorbed: loading goes on with the device copy, saving ends after the device write.
// Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/session/session_api.h"
#include "drawings/sketch/sketch_records.h"
#include "platform/clock.h"
#include "platform/storage/preference_store.h"

namespace drawings {

inline constexpr std::string_view kSketchesKey = "price_sketches_v1";
inline constexpr std::string_view kServerSketchesKey = "price_action.sketches";

std::string sketchStorageKey(std::string_view suffix, std::string_view coin);

class SketchStore {
 public:
  using Sketches = std::vector<SketchRecord>;
  // Stores a value; false when it will not last. Tests give their own.
  using Writer = std::function<bool(const std::string& key, nlohmann::json value)>;
  // What a change makes of the list as it stands; none: nothing is saved (a refusal).
  using Edit = std::function<std::optional<Sketches>(const Sketches& existing)>;

  enum class Outcome {
    Saved,        // on the device (the server write ended either way)
    Unchanged,    // the edit declined
    DeviceFailed  // the device copy could not be written: nothing is kept
  };

  SketchStore(platform::PreferenceStore* store, std::string scopeSuffix,
              std::optional<core::SessionApi> api, std::shared_ptr<platform::Clock> clock,
              Writer writer = {});
  ~SketchStore();
  SketchStore(const SketchStore&) = delete;
  SketchStore& operator=(const SketchStore&) = delete;

  // The coin's sketches, newest saved_at first.
  void loadSketches(std::string_view symbol, std::function<void(Sketches)> done);
  // Reconciles, then saves what `edit` makes of the list (the first 20).
  void updateSketches(std::string_view symbol, Edit edit,
                      std::function<void(Outcome, Sketches)> done);
  // Saves `list` as the coin's sketches.
  void saveSketches(std::string_view symbol, Sketches list, std::function<void(Outcome)> done);

  std::optional<SketchDocument> readLocalSketches(std::string_view coin) const;
  bool writeLocalSketches(std::string_view coin, const SketchDocument& document);

 private:
  struct Job;
  void reconcile(std::shared_ptr<Job> job);
  void reconciled(std::shared_ptr<Job> job);
  void push(std::shared_ptr<Job> job, SketchDocument document, std::function<void()> then);
  std::int64_t nowMs() const;

  platform::PreferenceStore* store_;
  std::string suffix_;
  std::optional<core::SessionApi> api_;
  std::shared_ptr<platform::Clock> clock_;
  Writer writer_;
  std::shared_ptr<SketchStore*> self_;
};

}  // namespace drawings
