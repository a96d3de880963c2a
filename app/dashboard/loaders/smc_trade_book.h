#pragma once
// The state of the company's SMC trade book: its answer map (`/company/smc-trades`, in the
// member's time zone) and a failed flag. The state lives while the book is shown; an answer
// applies only while its run is the newest and the session is still the member's who asked, so
// neither a closed book nor another member's book takes it. A failure keeps the previous
// answer. Main-loop thread only.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "common/observable.h"
#include "dashboard/loaders/dashboard_requests.h"

namespace dashboard {

// "/company/smc-trades", with "?timezone=" and the encoded zone when there is one.
std::string companySmcTradesPath(std::string_view timeZone);

class CompanySmcTradeBookState {
 public:
  struct View {
    std::optional<nlohmann::json> answer;
    bool failed = false;
  };

  explicit CompanySmcTradeBookState(DashboardRequests requests);

  const View& view() const { return view_; }
  // Nothing without a token; the failed flag is cleared at the start of every run.
  void loadCompanySmcTrades();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  DashboardRequests requests_;
  View view_;
  cards::CardLoad load_;
  common::ChangeNotifier notifier_;
};

}  // namespace dashboard
