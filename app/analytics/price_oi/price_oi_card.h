#pragma once
// The Price / OI Insights card without its widgets: the stored choices, the one load of the
// answer for the card's coin, timeframe and window on the kit's load cycle, the refresh a little
// after each bar of the timeframe (one quick retry while the service's collection is behind;
// none while the member is away, a silent one 0.6 s after return), the dashboard's linked coin
// at start and the Summary's side. A choice made while a load runs starts the load of the new
// choice at once; the older answer is neither applied nor stored. The answer's coin and
// timeframe become the card's and are stored. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/price_oi/price_oi_analysis.h"
#include "analytics/price_oi/price_oi_card_settings.h"
#include "cards/load_cycle.h"
#include "chart/candles/candle_history.h"
#include "chart/tabs/linked_coin_switch.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
}

namespace price_oi {

// The server publishes a bar's reading a little after the bar closes.
inline constexpr std::chrono::seconds kBarOffset{14};
inline constexpr std::chrono::seconds kQuickRetry{10};
inline constexpr std::chrono::milliseconds kResumeDelay{600};

// The delay to `offset` past the start of the timeframe's next bar (or of the current one while
// `now` is within the offset), bars counted from the epoch; at least 1 s, at most one bar.
std::chrono::milliseconds nextAlignedBarTime(std::string_view timeframe,
                                             std::chrono::system_clock::time_point now,
                                             std::chrono::milliseconds offset = kBarOffset);

// The line chart's state: the bar picked, the older-history paging and the drag that asks for
// it, and whether the view follows the newest end. The view's scroll offset is kept here too, so
// a rebuilt view opens where the member left it.
struct PriceOiChartState {
  std::optional<std::size_t> selected;
  bool loadingOlder = false;
  bool hasMoreHistory = true;
  std::optional<std::chrono::system_clock::time_point> lastOlderRequest;
  chart::OlderHistoryDrag drag;
  bool stickToNewest = true;
  double offset = 0;
};

inline constexpr std::chrono::seconds kOlderSpacing{1};

class PriceOiCard {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    core::AppForegroundState& foreground;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope;                  // the member's preference scope
    cards::LinkedCoinService* linkedCoin = nullptr;    // none: no linked coin
  };
  struct Host {
    std::int64_t refreshGeneration = 0;
    std::function<void(bool)> onLoadingChanged{};
  };

  PriceOiCard(Services services, Host host);
  // Answers on their way are dropped; the timers and the foreground listener go.
  ~PriceOiCard();
  PriceOiCard(const PriceOiCard&) = delete;
  PriceOiCard& operator=(const PriceOiCard&) = delete;

  // Once: the stored choices, the linked coin, the first load and the foreground listener.
  void start();
  // Silent: no busy state, and skipped while a load runs. Keeping history leaves the chart's
  // position as it is.
  void load(bool silent = false, bool keepHistory = false);
  void setRefreshGeneration(std::int64_t generation);

  // A value equal to the one in force changes nothing; a new coin, timeframe or window is
  // stored and loaded (a coin also becomes the linked coin), a view or legend only stored.
  void chooseSymbol(const std::string& symbol);
  void chooseTimeframe(const std::string& timeframe);
  void chooseWindow(int hours);
  void chooseView(const std::string& view);
  void toggleLegend();
  // Not stored.
  void chooseSummarySide(const std::string& side);
  // A ranked coin's tap: its Overview at once, the coin linked, stored and loaded.
  void openRankedSymbol(const std::string& symbol);

  const PriceOiAnalysis* answer() const { return answer_.get(); }
  const PriceOiChoices& choices() const { return choices_; }
  const std::string& summarySide() const { return summarySide_; }
  bool loading() const { return status_.loading; }
  bool initialised() const { return initialised_; }
  bool requestInFlight() const { return inFlight_; }
  // The armed refresh's delay; none while none is armed.
  std::optional<std::chrono::milliseconds> refreshDelay() const { return refreshDelay_; }
  // Counts the answers that reset the chart's position (not those keeping history).
  std::uint64_t chartResets() const { return chartResets_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

  // The chart's own changes (the pick, the paging, the older rows merged) go to these listeners
  // alone, so a moving pointer redraws the chart, not the card.
  const PriceOiChartState& chart() const { return chart_; }
  [[nodiscard]] common::Subscription observeChart(std::function<void()> listener) {
    return chartChanged_.observe(std::move(listener));
  }
  // Clamped to the rows; none clears the pick.
  void selectChartPoint(std::optional<std::size_t> index);
  void chartPointerDown(int pointer, chart::PointerKind kind, int buttons);
  // `dx` rightwards positive; `offset` the view's scroll offset now.
  void chartPointerMove(int pointer, chart::PointerKind kind, int buttons, double dx,
                        double offset);
  void chartPointerUp(int pointer);
  // The view scrolled to `offset` of `maxOffset` (not for the view's own jumps).
  void chartScrolled(double offset, double maxOffset);
  // The view's own jump to the newest end, or any move it makes itself: no listener's rules.
  void setChartOffset(double offset) { chart_.offset = offset; }
  // The bars before the first one, at most one page in flight and one a second; the page is
  // merged only into the answer it was asked for. Rows stop at kRowLimit.
  void loadOlderHistory(double offset);

 private:
  void fetch(bool silent, bool keepHistory, bool timerRun);
  void ended(bool timerRun);
  void apply(const std::string& asked, bool keepHistory, std::shared_ptr<PriceOiAnalysis> answer);
  void scheduleRefresh(bool retrySoon);
  void onForegroundChange();
  void save();
  void changed();
  void chartChanged();
  void resetOlderHistoryDrag();
  void mergeOlderRows(std::shared_ptr<const PriceOiAnalysis> asked, PriceOiAnalysis page);
  // A refresh that keeps history keeps the older rows paged in before its own first row, and
  // the pick on its bar; true when it kept any.
  bool carryOlderRows(PriceOiAnalysis& fresh);

  Services services_;
  PriceOiChoices choices_;
  std::string summarySide_ = "BULLISH";
  std::shared_ptr<const PriceOiAnalysis> answer_;
  cards::CardStatus status_;
  bool started_ = false;
  bool initialised_ = false;
  bool disposed_ = false;
  bool inFlight_ = false;
  std::uint64_t chartResets_ = 0;
  chart::LinkedCoinSwitch linkedSwitch_;
  std::optional<std::chrono::milliseconds> refreshDelay_;
  common::ChangeNotifier changed_;
  PriceOiChartState chart_;
  common::ChangeNotifier chartChanged_;
  core::ApiCall older_;
  cards::LoadCycle cycle_;
  common::Subscription foregroundWatch_;
  platform::Timer resume_;
  platform::Timer refresh_;  // last: its tick reaches the members above
};

}  // namespace price_oi
