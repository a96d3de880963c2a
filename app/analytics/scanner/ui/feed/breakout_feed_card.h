#pragma once
// The breakout lifecycle feed inside Scanner Intelligence (its recentBreakouts view): what the
// card hands it on each rebuild, and the widget that keeps its own state across them. The body
// is the "Filter and sort" block (coin, minimum timeframe, direction, status, window), the
// legend with the bullish and bearish counts and the "Last refreshed" chip, and the episodes
// (a progress sign, Retry, the no-episodes text or one card per episode). A thin view over
// BreakoutFeedLoad, drawn again after every change.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm/widget.h>

#include "cards/card_host.h"
#include "common/ui/shell/app_scope.h"
#include "core/session/session_api.h"

namespace scanner {
class BreakoutFeedLoad;
}

namespace scanner::ui {

struct BreakoutFeedParameters {
  std::int64_t refreshGeneration = 0;                          // a new value reloads
  std::function<void(bool)> onLoadingChanged{};                // may be empty
  std::function<void(const std::string&)> onOpenTrendLanes{};  // the host's replay, "CONFIRMED"
  bool showLegend = true;
  std::string hostSymbol = "ALL";
  std::optional<std::string> hostTimeframe{};
  std::vector<std::string> hostSymbols{};
  std::function<void(const std::string&)> onSymbolChanged{};
  std::function<void(const std::string&)> onTimeframeChanged{};
  std::optional<core::SessionApi> apiClient{};  // the host's session-bound client
};

class BreakoutFeedCard {
 public:
  // `services` give the store, the card layouts and the linked coin; none: nothing stored or
  // linked.
  BreakoutFeedCard(common::ui::AppScope& scope, cards::CardServices services,
                   BreakoutFeedParameters parameters);
  ~BreakoutFeedCard();
  BreakoutFeedCard(const BreakoutFeedCard&) = delete;
  BreakoutFeedCard& operator=(const BreakoutFeedCard&) = delete;

  Gtk::Widget& widget();
  // The host rebuilt the feed with these parameters (updateBreakoutFeedCard).
  void update(const BreakoutFeedParameters& parameters);
  // The feed's state and choices, for the host's tests and hand-offs.
  BreakoutFeedLoad& load();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace scanner::ui
