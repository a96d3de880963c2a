#pragma once
// The linked coin a scanner card asked the server for instead of its own, and the coin to go
// back to when the server answers for another one. The same record the chart's linked-coin
// override writes (chart::linkedCoinOverride), so a card hands it straight to that.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chart/tabs/tabs_state.h"

namespace scanner {

// linkedSymbol: the pending coin as the linked-coin service holds it ("BTC/USDT");
// replacedSymbol: the card's own coin, trimmed, to return to.
using PendingLinkedCoin = chart::LinkedCoinSwitch;

// Takes the pending coin out of the record. When there was one and the requested coin, in the
// dashboard's form, is that coin: an answer for another coin gives the coin to return to (none
// when it is empty); an answer for the coin itself calls `accept` with it. Otherwise none.
std::optional<std::string> resolvePendingLinkedCoin(
    PendingLinkedCoin& record, const std::optional<std::string>& requested,
    const std::optional<std::string>& answered,
    const std::function<void(const std::string&)>& accept);

}  // namespace scanner
