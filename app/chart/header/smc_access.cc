/*
 * Answers from one kept entry: the first call for a session key sends the request, and later ones
 * join its waiters or, once it has succeeded, get the stored value through runLater. The returned
 * handle owns the callback while the entry holds it weakly, so destroying the handle is what
 * cancels.
 */
#include "chart/header/smc_access.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/json_fields.h"
#include "common/observable.h"
#include "core/session/session_state.h"
#include "platform/run_later.h"

namespace chart {
namespace {

using Done = std::function<void(bool)>;

struct Entry {
  // Empty while the request is pending; a failure leaves it empty too.
  std::optional<bool> available;
  std::vector<std::weak_ptr<Done>> waiters;
};

// The one memo: the session it answers for and its pending or finished answer.
struct Memo {
  std::string session;
  std::shared_ptr<Entry> entry;
  common::Subscription signOut;
};

Memo& memo() {
  static Memo kept;
  return kept;
}

}  // namespace

SmcAccessCall cachedSmcAccess(const core::SessionApi& api, Done done) {
  auto waiter = std::make_shared<Done>(std::move(done));
  const std::string key = api.sessionKey();
  auto& kept = memo();
  if (kept.entry && kept.session == key) {
    if (kept.entry->available) {
      platform::runLater([weak = std::weak_ptr<Done>(waiter), available = *kept.entry->available] {
        if (auto w = weak.lock()) (*w)(available);
      });
    } else {
      kept.entry->waiters.push_back(waiter);
    }
    return SmcAccessCall(waiter);
  }
  auto entry = std::make_shared<Entry>();
  entry->waiters.push_back(waiter);
  kept.session = key;
  kept.entry = entry;
  // A sign-out, sign-in or workspace change ends the session the answer was for.
  kept.signOut = api.session().observe([api, key] {
    auto& now = memo();
    // A change that keeps the key, or a memo already moved to another session, drops nothing.
    if (now.session == key && api.sessionKey() != key) now.entry.reset();
  });
  core::ApiRequest request;
  request.path = "/dashboard/smc/access";
  request.statusRule = core::StatusRule::Only200;
  auto call = api.call(std::move(request), [entry, key](platform::Result<nlohmann::json> answer) {
    const bool available = answer && common::memberOrNull(*answer, "available") == true;
    auto& now = memo();
    if (answer) {
      entry->available = available;
    } else if (now.entry == entry) {
      // If session B replaced A's entry meanwhile, A's failure must not drop B's.
      now.entry.reset();
    }
    // The memo is settled and the list emptied first, so a callback may ask again.
    for (const auto& weak : std::exchange(entry->waiters, {})) {
      if (auto w = weak.lock()) (*w)(available);
    }
  });
  // Detached because later callers wait on this request too.
  call.detach();
  return SmcAccessCall(waiter);
}

void forgetSmcAccess() {
  auto& kept = memo();
  kept.entry.reset();
  kept.session.clear();
  kept.signOut.reset();
}

}  // namespace chart
