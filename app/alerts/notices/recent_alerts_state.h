#pragma once
// The Recent Alerts list: the service's alerts and announcements of the last 30 minutes, 6 or
// 24 hours, loaded through the card kit's cycle on the session-bound client (only the newest
// load lands; a failure keeps the rows held), filtered by coin and shown 50 to a page. An answer
// is read once on a worker into rows that carry their trimmed symbol; at most 5,000 are kept.
// Changing the coin only filters; changing the window loads again. Main-loop thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/load_cycle.h"
#include "core/session/session_api.h"

namespace alerts {

inline constexpr int kRecentAlertsWindows[] = {30, 360, 1440};
inline constexpr std::size_t kRecentAlertsPageSize = 50;
inline constexpr std::size_t kRecentAlertsRowLimit = 5000;
inline constexpr char kRecentAlertsAllCoins[] = "ALL";

// The window a screen opens on: one of the three, else 30.
int recentAlertsStartWindow(int minutes);

struct RecentAlertRow {
  nlohmann::json entry;
  std::string symbol;  // trimmed; may be empty
};
using RecentAlertRows = std::vector<RecentAlertRow>;

// GET /dashboard/common-announcements for the window, alerts and announcements alike.
core::ApiRequest recentAlertsRequest(std::string_view timeZone, int windowMinutes);
// The "data" objects with a non-blank "message" or "message_code", in order, the first 5,000.
RecentAlertRows readRecentAlerts(nlohmann::json&& answer);

// What one redraw shows.
struct RecentAlertsView {
  std::vector<std::string> symbols;            // sorted, without repeats
  std::string shownSymbol;                     // "ALL" or one of `symbols`
  std::vector<const RecentAlertRow*> entries;  // the page's, at most 50
  std::size_t total = 0;                       // rows that match
  std::size_t page = 1;                        // clamped to 1..pages
  std::size_t pages = 1;
};
// A symbol no row carries any more filters nothing, as the chooser then says "All".
RecentAlertsView recentAlertsView(const RecentAlertRows& rows, std::string_view symbol,
                                  std::size_t page);

class RecentAlertsState {
 public:
  RecentAlertsState(core::SessionApi api, int initialWindow, cards::LoadHooks hooks = {});

  void load();
  void setWindow(int minutes);
  void setSymbol(std::string symbol);
  void setPage(std::size_t page);

  int window() const { return window_; }
  const std::string& symbol() const { return symbol_; }
  const cards::CardStatus& status() const { return status_; }
  const RecentAlertRows& rows() const { return *rows_; }
  RecentAlertsView view() const { return recentAlertsView(*rows_, symbol_, page_); }

 private:
  void changed();

  cards::CardStatus status_{.loading = true, .errorText = std::nullopt};
  std::function<void()> changed_;
  cards::LoadCycle cycle_;
  std::shared_ptr<const RecentAlertRows> rows_ = std::make_shared<const RecentAlertRows>();
  int window_;
  std::string symbol_ = kRecentAlertsAllCoins;
  std::size_t page_ = 1;
};

}  // namespace alerts
