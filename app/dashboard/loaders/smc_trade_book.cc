/*
 * Loads the company's trade book into a view that observers redraw from. Each load takes a new run
 * number and remembers the session key, and an answer that no longer matches both is dropped
 * without a notice.
 */
#include "dashboard/loaders/smc_trade_book.h"

#include "common/debug_log.h"
#include "core/session/session_state.h"

namespace dashboard {

std::string companySmcTradesPath(std::string_view timeZone) {
  std::string path = "/company/smc-trades";
  if (!timeZone.empty()) path += "?timezone=" + queryValue(timeZone);
  return path;
}

CompanySmcTradeBookState::CompanySmcTradeBookState(DashboardRequests requests)
    : requests_(std::move(requests)) {}

void CompanySmcTradeBookState::loadCompanySmcTrades() {
  const auto& api = requests_.api();
  if (!api.signedIn()) return;
  const auto run = load_.begin();
  // Observers are told only when there was a failure to take back.
  if (view_.failed) {
    view_.failed = false;
    notifier_.notify();
  }
  load_.keep(requests_.fetchCompanySmcTrades(
      api.session().fields().timeZone,
      [this, run, asked = api.sessionKey()](platform::Result<nlohmann::json> r) {
        // A newer run, or another member's session, decides.
        if (!load_.current(run) || asked != requests_.api().sessionKey()) return;
        if (r) {
          view_.answer = std::move(*r);
        } else {
          // A cancelled request is no failure: the view stays as it is and observers are not
          // called.
          if (r.error().kind == platform::Failure::Kind::Cancelled) return;
          common::logDebug("Error fetching company SMC trades: " + r.error().message);
          view_.failed = true;
        }
        notifier_.notify();
      }));
}

}  // namespace dashboard
