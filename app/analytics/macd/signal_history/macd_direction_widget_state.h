#pragma once
// The MACD Signal Insights card without its widgets: the member's choices (stored per member and
// workspace), the one load cycle at a time (a change while a request is out only marks one more
// pass; an answer applies only while the card still stands with the parameters, time zone and
// session it asked with), the linked coin's hand-over, the following of the host's shared coin
// and focus requests, and the refresh just after each new bar (paused while the member is
// away). Every change is told through observe(). Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/macd/signal_history/signal_history_payload.h"
#include "analytics/macd/signal_history/signal_history_preferences.h"
#include "analytics/scanner/intelligence/pending_linked_coin.h"
#include "cards/card_host.h"
#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
class SharedSymbolSelection;
}  // namespace cards

namespace macd {

// The chart options of the run's live cards: whichever card toggles one publishes the three,
// and the others take them.
using SignalInsightsOptionsChannel = common::Observable<std::optional<SignalInsightsOptions>>;

// The views' own state that an applied answer resets (unless the view is kept).
struct SignalHistoryViewState {
  int macdVisibleFirst = 0;
  int macdVisibleLast = -1;
  bool macdHasMoreHistory = true;
  std::optional<int> breadthSelectedRow;  // its newest row after a reset
  std::uint64_t resets = 0;  // raised by every reset: the charts go back to their newest end
};

class MacdDirectionWidgetState {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    core::AppForegroundState& foreground;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope{};                // the member's preference scope
    cards::LinkedCoinService* linkedCoin = nullptr;    // none: nothing linked
    SignalInsightsOptionsChannel* chartOptions = nullptr;
  };
  struct Host {
    std::int64_t refreshToken = 0;
    std::optional<bool> legendShown{};       // given: the host owns the legend
    std::function<void()> onToggleLegend{};  // may be empty
    std::function<void(bool)> onLoadingChanged{};
    bool fullScreen = false;
    std::optional<cards::CoinFocus> focusRequest{};
    std::uint64_t focusNumber = 0;  // a new number is a new request, even for the same coin
    cards::SharedSymbolSelection* sharedSymbol = nullptr;
  };

  MacdDirectionWidgetState(Services services, Host host);
  // Answers on their way are dropped; timers and listeners go.
  ~MacdDirectionWidgetState();
  MacdDirectionWidgetState(const MacdDirectionWidgetState&) = delete;
  MacdDirectionWidgetState& operator=(const MacdDirectionWidgetState&) = delete;

  // Once, when the card is inserted: the listeners, the progress view, the stored choices, the
  // focus request or linked coin, and the first load.
  void start();
  // One load cycle for the current parameters; `done` runs when it ends (at once when a cycle
  // is already running, which then passes once more if the parameters changed).
  void loadSignalHistory(bool silent = false, bool keepView = false,
                         std::function<void()> done = {});
  // The host built the card again.
  void updateHost(Host host);

  void selectSignalHistoryMode(SignalHistoryMode mode);
  void selectSignalHistorySymbol(const std::string& symbol);
  void selectSignalHistoryTimeframe(const std::string& timeframe);
  void selectSignalHistoryWindow(int hours);
  enum class Option { Price, Events, Trades };
  void toggleSignalInsightsOption(Option option);
  void toggleSignalHistoryLegend();

  const SignalHistoryChoices& choices() const { return choices_; }
  SignalHistoryMode mode() const { return choices_.mode; }
  const std::string& symbol() const { return choices_.symbol; }
  const std::string& timeframe() const { return choices_.timeframe; }
  int windowHours() const { return choices_.windowHours; }
  const SignalInsightsOptions& options() const { return choices_.options; }
  // The host's flag when it gives one, else the card's own.
  bool legendVisible() const { return host_.legendShown.value_or(choices_.showLegend); }
  const Host& host() const { return host_; }
  const std::shared_ptr<const SignalHistoryPayload>& payload() const { return payload_; }
  const SignalHistoryViewState& view() const { return view_; }
  bool loading() const { return loading_; }
  bool loadInProgress() const { return loadInProgress_; }
  bool preferencesLoaded() const { return preferencesLoaded_; }
  bool timerRunning() const { return static_cast<bool>(timer_); }
  std::optional<std::chrono::milliseconds> timerDelay() const { return timerDelay_; }
  const core::SessionApi& api() const { return services_.api; }
  // What a request made now would ask.
  SignalHistoryParameters parameters() const { return currentParameters(); }
  // An older page merged by a chart: taken only while `asked` is still the held payload and the
  // card still asks the same in the same session; the view is kept.
  bool adoptOlderPage(const std::shared_ptr<const SignalHistoryPayload>& asked,
                      const SignalHistoryParameters& parameters, const std::string& session,
                      SignalHistoryPayload&& merged);
  cards::LinkedCoinService* linkedCoin() const { return services_.linkedCoin; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  SignalHistoryParameters currentParameters() const;
  void requestOnce();
  void onAnswer(cards::CardLoad::Run run, platform::Result<SignalHistoryPayload> answer);
  void failed(const platform::Failure& failure);
  void apply(SignalHistoryPayload&& payload);
  bool fitTimeframeToWindow();
  void endCycle();
  void setLoading(bool loading);
  void restartTimer(bool quickRetry = false);
  void onTimer(bool quickRetry);
  void onForegroundChange();
  void followSharedSymbol();
  void watchSharedSymbol();
  void applyFocusRequest();
  void adoptOptions(const std::optional<SignalInsightsOptions>& options);
  void save();
  void changed();

  Services services_;
  Host host_;
  SignalHistoryChoices choices_;
  std::shared_ptr<const SignalHistoryPayload> payload_;
  SignalHistoryViewState view_;
  bool started_ = false;
  bool disposed_ = false;
  bool preferencesLoaded_ = false;
  bool loading_ = false;
  bool loadInProgress_ = false;
  bool reloadRequested_ = false;
  bool cycleSilent_ = false;
  bool cycleKeepView_ = false;
  bool cycleFitted_ = false;  // the cycle already asked again for a fitted timeframe
  std::optional<std::string> requestKey_;
  SignalHistoryParameters asked_;
  std::vector<std::function<void()>> cycleDone_;
  scanner::PendingLinkedCoin pendingLinkedCoin_;
  cards::CardLoad load_;
  common::Subscription foregroundWatch_;
  common::Subscription optionsWatch_;
  common::Subscription symbolWatch_;
  platform::Timer resume_;
  platform::Timer timer_;
  std::optional<std::chrono::milliseconds> timerDelay_;
  common::ChangeNotifier changed_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace macd
