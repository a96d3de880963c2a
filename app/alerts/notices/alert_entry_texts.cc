/*
 * Words the entries of the alerts bar and works out where a tap on a server entry leads. Local
 * triggers become a sentence with a direction, which triggerColour can turn into a colour. Server
 * entries are sorted by the start of their key, and that kind then decides both the highlight and
 * which fields of the target are filled. Everything is computed from the arguments, with no stored
 * state.
 */
#include "alerts/notices/alert_entry_texts.h"

#include "alerts/notices/server_message_texts.h"
#include "common/json_fields.h"
#include "common/values/number_formats.h"
#include "common/values/value_text.h"

namespace alerts {

namespace {

namespace t = alert_entry_texts;
namespace notice = server_message_texts;

std::string fill(const texts::AppLocalizations& l10n, const texts::TextRow& row,
                 std::initializer_list<texts::TextParam> params) {
  // The span only views the caller's braced list, which lives until the call is over.
  return texts::fillPlaceholders(l10n.text(row), std::span(params.begin(), params.size()));
}

// Record texts come from the service: shown as plain words, nothing read as markup.
std::string shown(std::string_view text) { return common::displayText(text); }

std::string keyOf(const nlohmann::json& entry) {
  return common::textForm(common::memberOrNull(entry, "alert_key")).value_or("");
}

}  // namespace

std::string coinPairLabel(const nlohmann::json& value) {
  const auto text = common::textForm(value);
  if (!text) return {};
  std::string trimmed(values::trimSpace(*text));
  // "BTC" becomes "BTC/USDT", while " ETH/BTC " is only trimmed to "ETH/BTC". Empty text stays
  // empty so that it does not turn into a bare "/USDT".
  if (!trimmed.empty() && trimmed.find('/') == std::string::npos) trimmed += "/USDT";
  return trimmed;
}

TriggerEntryText priceAlertTriggerText(const texts::AppLocalizations& l10n,
                                       const PriceAlertTrigger& trigger) {
  // Only "UP" exactly counts as rising; another direction is worded as a fall.
  const bool rising = trigger.alert.direction == "UP";
  const auto pair = shown(trigger.alert.symbol) + "/USDT";
  // A target that is no number is shown as the service sent it.
  const auto target = priceAlertTargetValue(trigger.alert);
  const auto targetText = target ? values::formatPrice(*target) : shown(trigger.alert.targetPrice);
  return {
      fill(l10n, rising ? t::kHasRisen : t::kHasFallen,
           {{"pair", pair}, {"target", targetText}, {"now", values::formatPrice(trigger.price)}}),
      rising};
}

TriggerEntryText rsiDivergenceTriggerText(const texts::AppLocalizations& l10n,
                                          const RsiDivergenceTrigger& trigger) {
  // The quote is added without looking for a "/", unlike in coinPairLabel, because the record
  // keeps the coin without it.
  const auto pair = shown(trigger.alert.symbol) + "/USDT";
  const auto timeframe = shown(trigger.alert.timeframe);
  auto text = fill(l10n, trigger.up ? notice::kRsiUp : notice::kRsiDown,
                   {{"symbol", pair}, {"timeframe", timeframe}});
  // The early sentence is its own text row, joined with a space, so both divergence kinds share
  // it.
  if (trigger.early) {
    text.push_back(' ');
    text += fill(l10n, notice::kRsiEarly, {{"timeframe", timeframe}});
  }
  return {std::move(text), trigger.up};
}

common::Argb triggerColour(const common::ColorSet& colours, bool rising) {
  return rising ? common::upColor(colours, common::kStandardGreen, common::kStandardRed)
                : common::downColor(colours, common::kStandardGreen, common::kStandardRed);
}

// The colon is part of each prefix, so a key of just "early-signal" is Plain. No prefix is the
// start of another, so the order of the tests does not matter.
ServerEntryKind serverEntryKind(const nlohmann::json& entry) {
  const auto key = keyOf(entry);
  if (key.starts_with("market-collapse:")) return ServerEntryKind::MarketCollapse;
  if (key.starts_with("strategy-mega:")) return ServerEntryKind::StrategyMega;
  if (key.starts_with("registration-review:")) return ServerEntryKind::RegistrationReview;
  if (key.starts_with("early-signal:")) return ServerEntryKind::EarlySignal;
  if (key.starts_with("manual-trade:")) return ServerEntryKind::ManualTrade;
  return ServerEntryKind::Plain;
}

// Written as an exclusion: a new kind is highlighted unless it is named here, and then needs its
// own case in serverAlertTarget to lead anywhere.
bool isHighlighted(ServerEntryKind kind) {
  return kind != ServerEntryKind::Plain && kind != ServerEntryKind::ManualTrade;
}

ServerAlertTarget serverAlertTarget(const nlohmann::json& entry) {
  ServerAlertTarget target;
  target.kind = serverEntryKind(entry);
  const auto& symbol = common::memberOrNull(entry, "symbol");
  switch (target.kind) {
    case ServerEntryKind::RegistrationReview: {
      // The e-mail sits one level down in the message parameters; without an object there the
      // search text stays empty.
      const auto& params = common::memberOrNull(entry, "message_params");
      target.text =
          params.is_object()
              ? common::textForm(common::memberOrNull(params, "account_email")).value_or("")
              : std::string();
      break;
    }
    // Leaves the table empty, since this kind opens the coin's own page; StrategyMega uses the
    // same pair text to search a table.
    case ServerEntryKind::EarlySignal:
      target.text = coinPairLabel(symbol);
      break;
    case ServerEntryKind::StrategyMega:
      target.table = "scanner_signals";
      target.searchColumn = "symbol";
      target.text = coinPairLabel(symbol);
      break;
    // This table opens without a search, so column and text stay empty.
    case ServerEntryKind::MarketCollapse:
      target.table = "market_collapse_states";
      break;
    // Plain and ManualTrade keep an empty target.
    default:
      break;
  }
  return target;
}

}  // namespace alerts
