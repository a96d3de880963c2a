#pragma once
// A member's requests for coins the service does not list yet, without their widgets: the list
// the server keeps, the request a send makes, the status line of each and the page state. Lists
// apply in the order they were asked for: an older list never replaces a newer one. Sends are one
// at a time. Main-loop thread only; answers after the state is gone are dropped with it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace company {

// Requests are read up to this many.
inline constexpr std::size_t kCoinRequestLimit = 500;

struct CoinRequest {
  std::string id;  // plain text, the row's key
  std::string symbol;
  std::string status;  // as sent, compared exactly
  bool autoApproved = false;
  std::string declineReason;  // trimmed
  std::optional<std::string> createdAt;
};

platform::Result<std::vector<CoinRequest>> readCoinRequests(const nlohmann::json& body);
// The POST body: the symbol, and the note trimmed unless it is blank.
nlohmann::ordered_json coinRequestBody(const std::string& symbol, const std::string& note);
// The message after a send, from the answer.
std::string coinRequestSentText(::texts::Language language, const nlohmann::json& answer,
                                const std::string& sentSymbol);
std::string coinRequestStatusText(::texts::Language language, const CoinRequest& request);
// The row's line beneath the symbol: the status, " · ", and when it was asked in `zone`.
std::string coinRequestSubtitle(::texts::Language language, const CoinRequest& request,
                                const std::string& zone);

class CoinRequestsState {
 public:
  CoinRequestsState(core::SessionApi api, ::texts::Language language,
                    std::function<void(const std::string&)> message);
  CoinRequestsState(const CoinRequestsState&) = delete;
  CoinRequestsState& operator=(const CoinRequestsState&) = delete;

  // Nothing without a session: the list keeps its progress indicator.
  void load();
  // The symbol upper-cased and trimmed; false when nothing was sent (blank, no session, or a
  // send running). `sent` runs after a send was answered, for the page to empty its fields; the
  // send runs on until the list read after it is in.
  bool send(const std::string& symbol, const std::string& note, std::function<void()> sent);

  const std::vector<CoinRequest>& requests() const { return requests_; }
  const std::optional<std::string>& loadError() const { return loadError_; }
  bool loading() const { return loading_; }
  bool sending() const { return sending_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void(const std::string&)> message_;
  std::vector<CoinRequest> requests_;
  std::optional<std::string> loadError_;
  bool loading_ = true;
  bool sending_ = false;
  std::uint64_t asked_ = 0, shown_ = 0;
  std::uint64_t reloadAfterSend_ = 0;  // the load a send waits for
  common::ChangeNotifier changed_;
  core::ApiCall loadCall_;
  core::ApiCall sendCall_;
};

}  // namespace company
