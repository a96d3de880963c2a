#pragma once
// The Source Agreement card's state and its load: the window, sort and legend switch kept under
// the member's scoped keys, the coin shared with the Market Confirmation card, and one answer
// for the window and sort asked for, read on a worker. The card's load cycle applies only the
// newest load's answer (or failure) and only it clears the busy flag, so an answer for a sort or
// window the member has since left never replaces a newer one. The coin filter and the legend
// act on the answer held and never reload. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "analytics/confirmation/confirmation_selection.h"
#include "analytics/confirmation/source_agreement/source_agreement_answer.h"
#include "cards/load_cycle.h"
#include "cards/stored_settings.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
class SharedSymbolSelection;
}  // namespace cards

namespace confirmation {

inline constexpr char kSourceAgreementPath[] = "/dashboard/multi-source-confirmation";
inline constexpr char kSourceWindowKey[] = "dashboard_multi_source_window";
inline constexpr char kSourceSortKey[] = "dashboard_multi_source_sort";
inline constexpr char kSourceLegendKey[] = "dashboard_multi_source_show_legend";
inline constexpr char kSourceSymbolKey[] = "dashboard_multi_source_symbol";

struct SourceAgreementState : cards::CardStatus {
  std::shared_ptr<const SourceAgreementAnswer> answer;  // none until the first answer
  int windowHours = kDefaultWindowHours;
  std::string sort{kDefaultSourceSort};
  std::string symbol = "ALL";
  bool showLegend = true;
};

// The request of one load: window, sort and, when the session names one, its time zone.
core::ApiRequest sourceAgreementRequest(int windowHours, const std::string& sort,
                                        const std::string& timeZone);

class SourceAgreementLoad {
 public:
  struct Services {
    core::SessionApi api;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    cards::SharedSymbolSelection& selection;
    cards::LinkedCoinService* linkedCoin = nullptr;
    std::function<void(bool)> onLoadingChanged{};  // told when the busy flag changes
  };
  // Reads the stored settings (filling an empty shared coin from the stored one), follows the
  // shared coin and loads. `refreshGeneration` is the host's counter at the start.
  SourceAgreementLoad(Services services, std::int64_t refreshGeneration = 0);
  ~SourceAgreementLoad();
  SourceAgreementLoad(const SourceAgreementLoad&) = delete;
  SourceAgreementLoad& operator=(const SourceAgreementLoad&) = delete;

  const SourceAgreementState& state() const { return state_; }

  void load();
  // The host's counter: a new value loads once.
  void setRefreshGeneration(std::int64_t generation);
  // A different sort or window is stored and loaded; the same one does nothing.
  void chooseSort(const std::string& sort);
  void chooseWindow(int hours);
  // The member picked a coin: shared with the sibling card and linked across the dashboard.
  void selectSymbol(const std::string& symbol);
  void toggleLegend();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void followSharedSymbol();

  Services services_;
  SourceAgreementState state_;
  ConfirmationCardSymbol symbol_;  // state_.symbol is its copy
  common::ChangeNotifier changed_;
  cards::StoredSettings settings_;
  cards::LoadCycle cycle_;  // last: its answers reach the members above
};

}  // namespace confirmation
