#pragma once
// A section's card shown on a page of its own: which card each section shows there and with
// what, the counter value the page starts from, and the two hand-offs by which a full-screen
// card sends the member back to the dashboard (a coin to the Scanner Signal Insights view, a
// reading to the MACD view of Market Pulse). Main-loop thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_host.h"
#include "dashboard/home_dashboard_state.h"

namespace dashboard {

using cards::FullScreenHandOff;
using cards::SymbolSelection;

struct FullScreenCard {
  bool known = false;     // false: an empty box
  bool fullPage = false;  // the card's form for a page of its own
  SymbolSelection selection = SymbolSelection::NoSelection;
  FullScreenHandOff handOff = FullScreenHandOff::NoHandOff;
};

// False for the sections that have no page of their own (the trading views).
bool opensFullScreen(std::string_view id);
// The page of a section whose card no plug added; a catalogue entry says it for its own card.
FullScreenCard fullScreenCardOf(std::string_view id);
// The section's reload counter when the page opens (0 for sections without one).
std::int64_t fullScreenStartCounter(const HomeDashboardState& state, std::string_view id);

// A coin and timeframe MACD Signal Insights is asked to open.
using MacdFocusRequest = cards::CoinFocus;

class DashboardHandOffs {
 public:
  struct Services {
    std::function<void()> closePage;                           // the full-screen page
    std::function<void(const std::string&)> selectLinkedCoin;  // may be empty
  };

  DashboardHandOffs(HomeDashboardState& state, Services services)
      : state_(state), services_(std::move(services)) {}

  // Closes the page; then, for a coin and a dashboard that shows Scanner Intelligence, links
  // the coin, keeps it for the insights view and opens that view.
  void openScannerInsightsForCoin(std::string_view symbol);
  // Closes the page, keeps the target for the MACD view and switches Market Pulse to it.
  void openMacdInsightsForCoin(std::string symbol, std::string timeframe);
  // Stored only when it changes.
  void setMarketPulseView(const std::string& view);

  const std::optional<MacdFocusRequest>& macdFocusRequest() const { return macdFocusRequest_; }
  // Raised by every request, so a card tells a new request from the one it applied.
  std::uint64_t macdFocusNumber() const { return macdFocusNumber_; }
  const std::string& insightsFocusSymbol() const { return insightsFocusSymbol_; }

 private:
  void closePage() const {
    if (services_.closePage) services_.closePage();
  }

  HomeDashboardState& state_;
  Services services_;
  std::optional<MacdFocusRequest> macdFocusRequest_;
  std::uint64_t macdFocusNumber_ = 0;
  std::string insightsFocusSymbol_;
};

}  // namespace dashboard
