#pragma once
// What the home dashboard screen knows: the enabled sections (device-wide), the section on
// screen and the last one of each group, the views of the shared slots, the cards' reload
// counters, the pinned sections and the flags, restored from and written to the member's
// scoped preferences; what the company offers hides sections and views without storing
// anything. The screen is a view over it. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/shared_symbol_selection.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "core/session/session_state.h"
#include "dashboard/home_sections.h"
#include "platform/clock.h"

namespace platform {
class PreferenceStore;
}

namespace dashboard {

inline constexpr int kDashboardLayoutVersion = 15;
inline constexpr std::chrono::milliseconds kReloadWavePause{120};
// The main list shows its back-to-top control from this far down.
inline constexpr double kBackToTopOffset = 600;
inline bool showsBackToTop(double offset) { return offset >= kBackToTopOffset; }

// The sections the migration brings in once per device, in order, each under its
// "dashboard_<id>_widget_introduced" flag; retired ids only have their flag set.
inline constexpr std::string_view kIntroducedSections[] = {
    "signal_history",      "price_oi_analysis", "scanner_signal_analysis",
    "price_candlestick",   "scanner_signals",   "strategy_signals",
    "market_confirmation", "trend_tracker",     "multi_source_confirmation"};
std::string introducedFlagKey(std::string_view id);

// What the member may see, from the session and the offering.
struct DashboardRights {
  bool admin = false;           // administrator or sub-administrator
  bool tradingRecords = false;  // the daily report
  bool openTrades = false;      // the simulated open trades
  bool companyTrades = false;   // the company SMC trades
};
DashboardRights dashboardRights(const core::SessionState::Fields& fields,
                                const OfferingValue& offering);

// The cards that reload when their counter rises.
inline constexpr std::string_view kCountedCards[] = {"market_pulse",
                                                     "trend_tracker",
                                                     "macd_shadow_books",
                                                     "leverage_flush",
                                                     "multi_source_confirmation",
                                                     "signal_history",
                                                     "price_oi_analysis",
                                                     "scanner_signal_analysis",
                                                     "scanner_intelligence",
                                                     "market_confirmation",
                                                     "price_candlestick",
                                                     "scanner_signals",
                                                     "strategy_signals"};

class HomeDashboardState {
 public:
  // `preferences` may be null (nothing is read or stored); `scope` is the member's; `sections`
  // the home's, from its catalogue.
  HomeDashboardState(platform::PreferenceStore* preferences, std::optional<std::string> scope,
                     bool adminRights, SectionSet sections = {});
  // Closing: the selections are disposed and stop listening, the next wave is cancelled.
  ~HomeDashboardState();
  HomeDashboardState(const HomeDashboardState&) = delete;
  HomeDashboardState& operator=(const HomeDashboardState&) = delete;

  // The coins sibling cards share. Every change is stored under the member's scoped key.
  cards::SharedSymbolSelection& confirmationSymbol() { return confirmationSymbol_; }
  cards::SharedSymbolSelection& marketPulseSymbol() { return marketPulseSymbol_; }
  cards::ScannerSymbolSelection& scannerSymbol() { return scannerSymbol_; }
  // The saves listen first, then each selection is restored once (the confirmation coin also
  // from its older key), so a restored value is written under the current key.
  void restoreSharedSelections();

  // The rights that hold from now on (a new offering or new role flags).
  void setRights(const DashboardRights& rights);
  const DashboardRights& rights() const { return rights_; }

  // Reads the enabled sections (device-wide; retired ids go to their hosts, sections new to
  // the device come in once), the remembered section, views and flags; stores the list only
  // when it changed, and the layout version and the introduced flags. A remembered section that
  // is missing or no longer available gives the overview; "me" stays only on a narrow window.
  // Neither the section nor the views are written back.
  void migrateDashboardLayout(bool narrow = false);
  // The scoped pin list: pinnable catalogue ids, each once.
  void restorePinnedCards();
  // Every catalogue section back into the list (a new premium level), stored.
  void reAddMissingSections();
  void saveSectionList();
  // On a change of the offering: views fall back to offered ones, the trading views to what
  // the rights allow, a section no longer offered to the overview; nothing is stored.
  void recheckOfferedViews(const OfferingValue& offering, const DashboardRights& rights);

  // The section is on screen and visible.
  bool isSectionActive(std::string_view id) const;
  // The full refresh: the active card's counter in four waves 120 ms apart (chart and
  // strategy; confirmation, pulse, tracker and internal tools; price/OI; scanner), then
  // `loads`, which calls its argument when done. False, and nothing happens, while a refresh
  // runs. No wave outlives the state.
  bool reloadDashboard(platform::Clock& clock,
                       std::function<void(std::function<void()> done)> loads);
  // The guard that keeps two refreshes (the first load among them) from overlapping.
  bool beginRefresh();
  void endRefresh() { refreshing_ = false; }
  bool refreshing() const { return refreshing_; }

  // Opens a section; false when it is not available (nothing happens then). The remembered
  // sections are written also when nothing changed.
  bool openDashboardSection(std::string_view id);
  // How many times a section was opened, the one on screen again included.
  std::uint64_t sectionChoices() const { return sectionChoices_; }
  // Opens what a tap on the bottom bar's destination `index` leads to.
  void onNavigationTap(int index);
  void togglePinnedSection(std::string_view id);
  void toggleAnnouncementsVisible(bool narrow);
  // Folds or unfolds the sidebar, stored for the member and workspace.
  void toggleNavigationExpanded();
  // The view of a shared slot ("market_pulse", "scanner_intelligence", "market_confirmation",
  // "trends_info"), stored under its scoped key.
  void setSlotView(std::string_view slot, std::string view);
  // The scanner and Market Pulse workspaces' tabs: the current tab changes and stores nothing.
  void setScannerView(std::string view);
  void setMarketPulseView(std::string view);
  // Part of the keys of the Market Pulse, Trend Tracker, Price / OI and Scanner Intelligence
  // cards: a raise makes them anew, and they read the stored views a hand-off just wrote.
  std::int64_t cardKeyGeneration() const { return cardKeyGeneration_; }
  void raiseCardKeyGeneration();
  void setBackToTopShown(bool shown);
  // Today's PnL's eye button: the amounts shown or masked, stored under the scoped key.
  void toggleShowTotalPnl();

  const SectionContext& context() const { return context_; }
  const std::string& currentSection() const { return context_.current; }
  const std::vector<HomeSectionId>& pinned() const { return pinned_; }
  bool announcementsVisible(bool narrow) const {
    return narrow ? narrowAnnouncements_ : wideAnnouncements_;
  }
  bool backToTopShown() const { return backToTop_; }
  bool navigationExpanded() const { return navigationExpanded_; }
  bool showTotalPnl() const { return showTotalPnl_; }
  bool strategySignalsShowLegend() const { return strategyLegend_; }
  bool scannerSignalsShowLegend() const { return scannerLegend_; }
  bool signalHistoryShowLegend() const { return signalHistoryLegend_; }
  std::string slotView(std::string_view slot) const;
  // The card shown for the current section (a shared slot's view decides).
  HomeSectionId currentCard() const;
  std::int64_t reloadCounter(std::string_view card) const;
  // The Market Pulse card's refresh generation: a new value makes the standing card reload.
  std::int64_t marketPulseReload() const { return reloadCounter("market_pulse"); }
  // The Trend Tracker card's, likewise.
  std::int64_t trendTrackerReload() const { return reloadCounter("trend_tracker"); }
  // The MACD Shadow Books card's, likewise.
  std::int64_t shadowBooksReload() const { return reloadCounter("macd_shadow_books"); }
  // The Scanner Intelligence card's refresh generation, the same way.
  std::int64_t scannerIntelligenceReload() const { return reloadCounter("scanner_intelligence"); }
  // A card's Refresh: its counter rises by one (each press counts), and the card reloads.
  void raiseReloadCounter(std::string_view card);
  // The legend flag of strategy_signals, scanner_signals or signal_history flipped, then
  // stored under the card's scoped "dashboard_<card>_show_legend" key; other cards: nothing.
  void toggleShowLegend(std::string_view card);
  bool showLegend(std::string_view card) const;
  // The loading state a card reported last; announced only when it changed.
  void setCardLoading(std::string_view card, bool loading);
  bool cardLoading(std::string_view card) const;

  // The My Chart card's own counter: a hand-off raises it, and a raise makes the card anew,
  // which reads the stored coin and timeframe.
  std::int64_t myChartReloadCounter() const { return myChartReload_; }
  // The hand-off into My Chart (my_chart_hand_off.cc): the coin becomes the linked one (through
  // `linkedCoin`, none: nothing is linked), the coin and a given timeframe are stored under the
  // member's keys, the counter above rises and the section opens. False, and nothing happens,
  // while My Chart is not among the visible sections.
  bool setPriceCandlesSymbol(const std::string& symbol, const std::optional<std::string>& timeframe,
                             const std::function<void(const std::string&)>& linkedCoin);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  std::string key(std::string_view name) const;
  std::optional<nlohmann::json> storedGlobal(std::string_view name) const;
  std::optional<std::string> storedText(std::string_view name) const;
  bool storedFlag(std::string_view name, bool fallback) const;
  void store(std::string_view name, nlohmann::json value);
  void storeGlobal(std::string_view name, nlohmann::json value);
  void saveRememberedSections();
  void raise(std::string_view card);
  void startLoad(std::string_view id);
  void raiseWave(int wave);
  void runWave(platform::Clock& clock, int wave,
               std::function<void(std::function<void()> done)> loads);

  platform::PreferenceStore* preferences_;
  std::optional<std::string> scope_;
  SectionContext context_;
  std::map<std::string, std::string, std::less<>> views_;
  std::map<std::string, std::int64_t, std::less<>> counters_;
  std::vector<HomeSectionId> pinned_;
  bool wideAnnouncements_ = true;
  bool narrowAnnouncements_ = false;
  bool backToTop_ = false;
  std::int64_t cardKeyGeneration_ = 0;
  bool navigationExpanded_ = false;
  bool showTotalPnl_ = true;
  bool strategyLegend_ = true;
  bool scannerLegend_ = true;
  bool signalHistoryLegend_ = true;
  bool refreshing_ = false;
  DashboardRights rights_;
  std::int64_t myChartReload_ = 0;
  std::map<std::string, bool, std::less<>> cardLoading_;
  std::uint64_t sectionChoices_ = 0;
  platform::Timer wave_;  // the next wave of a refresh; cancelled with the state
  cards::SharedSymbolSelection confirmationSymbol_;
  cards::SharedSymbolSelection marketPulseSymbol_;
  cards::ScannerSymbolSelection scannerSymbol_;
  std::vector<common::Subscription> selectionSaves_;
  common::ChangeNotifier notifier_;
  common::LifetimeToken lifetime_;
};

}  // namespace dashboard
