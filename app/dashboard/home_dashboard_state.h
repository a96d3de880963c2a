#pragma once
// What the home dashboard screen knows: the section on screen and the last one of each group,
// the views of the shared slots, the cards' reload counters, the pinned sections and the two
// announcement flags, restored from and written to the member's scoped preferences. The screen
// is a view over it. Main-loop thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observable.h"
#include "dashboard/home_sections.h"

namespace platform {
class PreferenceStore;
}

namespace dashboard {

inline constexpr int kDashboardLayoutVersion = 15;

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
  // `preferences` may be null (nothing is read or stored); `scope` is the member's.
  HomeDashboardState(platform::PreferenceStore* preferences, std::optional<std::string> scope,
                     bool adminRights);

  // Reads the remembered sections, views, flags, visible sections and pins; stores the layout
  // version. A remembered section that is missing or no longer available gives the overview.
  void migrateDashboardLayout();

  // Opens a section; false when it is not available (nothing happens then). The remembered
  // sections are written also when nothing changed.
  bool openDashboardSection(std::string_view id);
  // Opens what a tap on the bottom bar's destination `index` leads to.
  void onNavigationTap(int index);
  void togglePinnedSection(std::string_view id);
  void toggleAnnouncementsVisible(bool narrow);
  // The view of a shared slot ("market_pulse", "scanner_intelligence", "market_confirmation",
  // "trends_info"), stored under its scoped key.
  void setSlotView(std::string_view slot, std::string view);
  void setBackToTopShown(bool shown);

  const SectionContext& context() const { return context_; }
  const std::string& currentSection() const { return context_.current; }
  const std::vector<HomeSectionId>& pinned() const { return pinned_; }
  bool announcementsVisible(bool narrow) const {
    return narrow ? narrowAnnouncements_ : wideAnnouncements_;
  }
  bool backToTopShown() const { return backToTop_; }
  std::string slotView(std::string_view slot) const;
  // The card shown for the current section (a shared slot's view decides).
  HomeSectionId currentCard() const;
  std::int64_t reloadCounter(std::string_view card) const;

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
  std::optional<std::string> storedText(std::string_view name) const;
  void store(std::string_view name, nlohmann::json value);
  void saveRememberedSections();
  void raise(std::string_view card);
  void startLoad(std::string_view id);

  platform::PreferenceStore* preferences_;
  std::optional<std::string> scope_;
  SectionContext context_;
  std::map<std::string, std::string, std::less<>> views_;
  std::map<std::string, std::int64_t, std::less<>> counters_;
  std::vector<HomeSectionId> pinned_;
  bool wideAnnouncements_ = true;
  bool narrowAnnouncements_ = false;
  bool backToTop_ = false;
  std::int64_t myChartReload_ = 0;
  common::ChangeNotifier notifier_;
};

}  // namespace dashboard
