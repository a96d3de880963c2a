#pragma once
// What a dialog that shows server data for a choice of windows keeps while it is open: one
// pending or finished request per choice, keyed by the choices joined with ":". A choice asked
// for again is answered from the store, a failure too; only drop() makes it ask anew. Each
// answer lands in its own entry, so a late answer for another choice never shows for the
// current one. Dropping the store calls off what is still on its way. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace trend {

class ChoiceRequests {
 public:
  enum class Phase { Pending, Failed, Finished };
  struct Entry {
    Phase phase = Phase::Pending;
    nlohmann::json answer;  // an object once finished
  };
  // Starts the request of a choice; the callback may run at once (no session).
  using Start = std::function<core::ApiCall(core::ApiClient::JsonDone)>;

  ChoiceRequests() = default;
  ChoiceRequests(const ChoiceRequests&) = delete;
  ChoiceRequests& operator=(const ChoiceRequests&) = delete;

  // The entry of `key`; when there is none, `start` runs and its pending request is stored.
  const Entry& entryFor(const std::string& key, const Start& start);
  // Forgets `key`'s entry; a request of it still on its way is called off.
  void drop(const std::string& key);
  bool holds(const std::string& key) const { return entries_.contains(key); }

  // After an entry finished or failed.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  struct Held {
    Entry entry;
    std::uint64_t id = 0;
    core::ApiCall call;
  };
  std::map<std::string, Held> entries_;
  std::uint64_t nextId_ = 0;
  common::ChangeNotifier changed_;
};

// A count of an answer: as the lenient integer reader gives it, held within the 32-bit range.
int readCount(const nlohmann::json& value);
// A percentage: none for an absent or null value, else the lenient number (0 when unreadable).
std::optional<double> readPercent(const nlohmann::json& value);
// A fixed number of decimals with a point, whatever the member's locale.
std::string fixedDecimals(double value, int decimals);

}  // namespace trend
