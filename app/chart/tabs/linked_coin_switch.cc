/*
 * Settles a pending switch to the linked coin against one load: both symbols are brought to the
 * dashboard's form and compared with the coin taken out of the switch.
 */
#include "chart/tabs/linked_coin_switch.h"

#include <string_view>
#include <utility>

#include "common/markets/dashboard_symbols.h"

namespace chart {
namespace {

std::optional<std::string> dashboardForm(const std::optional<std::string>& text) {
  return common::symbolFilterOrNull(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

}  // namespace

std::optional<std::string> linkedCoinSwitchCheck(LinkedCoinSwitch& change,
                                                 const std::optional<std::string>& askedSymbol,
                                                 const std::optional<std::string>& answerSymbol,
                                                 const LinkedCoinConfirmed& onConfirmed) {
  // Emptied before any check, so a second call returns none; `replacedSymbol` stays as it was.
  const auto linked = std::exchange(change.linkedSymbol, std::nullopt);
  // A load that asked for another coin also uses the switch up: nothing is undone or confirmed.
  if (!linked || dashboardForm(askedSymbol) != linked) return std::nullopt;
  if (dashboardForm(answerSymbol) != linked) {
    if (change.replacedSymbol && !change.replacedSymbol->empty()) return change.replacedSymbol;
    return std::nullopt;
  }
  if (onConfirmed) onConfirmed(*linked);
  return std::nullopt;
}

}  // namespace chart
