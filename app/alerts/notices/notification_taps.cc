/*
 * Holds at most one clicked payload and turns it into a coin to open. A click stores the payload,
 * raises the window and tries to open it; if nobody is signed in it stays stored until
 * openPending() is called again.
 */
#include "alerts/notices/notification_taps.h"

#include <utility>
#include <vector>

#include "common/text_utilities.h"

namespace alerts {

std::optional<std::string> parseAlertPayloadSymbol(std::optional<std::string_view> payload) {
  if (!payload) return std::nullopt;
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const auto colon = payload->find(':', from);
    parts.push_back(payload->substr(from, colon == std::string_view::npos ? colon : colon - from));
    if (colon == std::string_view::npos) break;
    from = colon + 1;
  }
  // Exactly four parts: "price-alert:12:3:BTC" gives "BTC", while a fifth part makes it another
  // form.
  if (parts.size() != 4 || (parts[0] != "price-alert" && parts[0] != "rsi-divergence"))
    return std::nullopt;
  auto symbol = common::trimText(parts[3]);
  if (symbol.empty()) return std::nullopt;
  return symbol;
}

NotificationTaps::NotificationTaps(Hooks hooks) : hooks_(std::move(hooks)) {}

void NotificationTaps::tapped(std::string payload) {
  ++taps_;
  pending_ = std::move(payload);
  if (hooks_.raiseWindow) hooks_.raiseWindow();
  openPending();
}

void NotificationTaps::openPending() {
  if (!pending_ || !hooks_.signedIn || !hooks_.signedIn()) return;
  // Emptied before parsing, so a payload without a coin is used up too.
  const auto symbol = parseAlertPayloadSymbol(*std::exchange(pending_, std::nullopt));
  if (symbol && hooks_.openInMyChart) hooks_.openInMyChart(*symbol);
}

}  // namespace alerts
