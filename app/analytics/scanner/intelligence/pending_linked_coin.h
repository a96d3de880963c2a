#pragma once
// The linked coin a scanner card asked the server for instead of its own, and the coin to go
// back to when the server answers for another one: the chart's switch, written by
// chart::linkedCoinOverride and checked by chart::linkedCoinSwitchCheck as on every card.

#include "chart/tabs/linked_coin_switch.h"

namespace scanner {

// linkedSymbol: the pending coin as the linked-coin service holds it ("BTC/USDT");
// replacedSymbol: the card's own coin, trimmed, to return to.
using PendingLinkedCoin = chart::LinkedCoinSwitch;

}  // namespace scanner
