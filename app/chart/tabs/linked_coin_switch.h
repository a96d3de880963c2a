#pragma once
// The coin the dashboard's linked coin put on a card, and the check every card that follows the
// linked coin runs on the service's answer: a switch to a coin the service does not carry is
// undone, a served one confirmed. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>

namespace chart {

// linkedSymbol: the linked coin in the dashboard's form ("BTC/USDT"); replacedSymbol: the card's
// own coin, trimmed, to return to. Written by linkedCoinOverride (chart_preferences.h).
struct LinkedCoinSwitch {
  std::optional<std::string> linkedSymbol;
  std::optional<std::string> replacedSymbol;
};

using LinkedCoinConfirmed = std::function<void(const std::string& linkedSymbol)>;

// Takes the linked coin out of the switch. When there was one and the load asked for it (both
// in the dashboard's form): an answer for another coin, or naming none, gives the coin to go
// back to (none when that is empty); an answer for the coin itself calls `onConfirmed` with it.
// Otherwise none.
std::optional<std::string> linkedCoinSwitchCheck(LinkedCoinSwitch& change,
                                                 const std::optional<std::string>& askedSymbol,
                                                 const std::optional<std::string>& answerSymbol,
                                                 const LinkedCoinConfirmed& onConfirmed = {});

}  // namespace chart
