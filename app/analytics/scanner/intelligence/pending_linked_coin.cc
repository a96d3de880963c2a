/*
 * Settles a pending switch to a linked coin when an answer arrives, accepting it or naming the
 * coin to return to.
 */
#include "analytics/scanner/intelligence/pending_linked_coin.h"

#include <utility>

#include "common/markets/dashboard_symbols.h"

namespace scanner {
namespace {

std::optional<std::string> dashboardForm(const std::optional<std::string>& text) {
  return common::symbolFilterOrNull(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

}  // namespace

std::optional<std::string> resolvePendingLinkedCoin(
    PendingLinkedCoin& record, const std::optional<std::string>& requested,
    const std::optional<std::string>& answered,
    const std::function<void(const std::string&)>& accept) {
  // Both fields are emptied before any check, so a switch is settled once, even if it proves
  // outdated here.
  auto pending = std::exchange(record.linkedSymbol, std::nullopt);
  auto back = std::exchange(record.replacedSymbol, std::nullopt);
  // A request for another coin says nothing about the pending one.
  if (!pending || dashboardForm(requested) != pending) return std::nullopt;
  if (dashboardForm(answered) != pending) {
    if (back && !back->empty()) return back;
    return std::nullopt;
  }
  if (accept) accept(*pending);
  return std::nullopt;
}

}  // namespace scanner
