/*
 * Formats the strings of an outcome tile and a trade row. Figures go through shown() as text, with
 * no arithmetic or rounding here; direction, event type, exit reason and status are handed raw to
 * the helpers that put them into words.
 */
#include "analytics/scanner/views/outcome_lines.h"

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "common/json_fields.h"
#include "common/values/table_value_format.h"
#include "common/values/words/status_words.h"

namespace scanner {
namespace {

namespace vt = view_texts;

// The member as the answer wrote it; "—" when missing or empty.
std::string shown(const nlohmann::json& object, std::string_view key) {
  // Emptiness is tested after displayText(), so a text that cleaning leaves empty becomes the dash
  // too.
  auto text = common::memberText(object, key).transform(common::displayText);
  return text && !text->empty() ? *text : std::string("—");
}

// Tests the text before displayText(), unlike shown(), so a value accepted here may still be shown
// as the dash.
bool present(const nlohmann::json& object, std::string_view key) {
  const auto text = common::memberText(object, key);
  return text && !text->empty();
}

}  // namespace

OutcomeTileView outcomeTileView(const nlohmann::json& outcome,
                                const texts::AppLocalizations& l10n) {
  const auto language = l10n.language();
  OutcomeTileView view;
  view.title =
      shown(outcome, "symbol") + " " + shown(outcome, "timeframe") + " · " +
      macd::localizeDirection(common::memberOrNull(outcome, "direction"), language) + " " +
      values::formatTableValue(l10n, "entry_type", common::memberOrNull(outcome, "event_type"));
  view.samples = std::string(vt::kSamples.form(language)) + ": " + shown(outcome, "sample_size");
  view.success =
      std::string(vt::kSuccess.form(language)) + ": " + shown(outcome, "success_rate") + "%";
  view.averageReturn = std::string(vt::kAverageReturn.form(language)) + ": " +
                       shown(outcome, "average_return_pct") + "%";
  view.excursions = "MFE / MAE: " + shown(outcome, "maximum_favorable_excursion_pct") + "% / " +
                    shown(outcome, "maximum_adverse_excursion_pct") + "%";
  return view;
}

TradeRowView tradeRowView(const nlohmann::json& trade, const texts::AppLocalizations& l10n) {
  TradeRowView view;
  const auto& direction = common::memberOrNull(trade, "direction");
  // The type is checked first because get() throws on a value that is not a string. Only the exact
  // text LONG rises; any other direction, or none, gets the falling icon and colour.
  view.rising = direction.is_string() && direction.get<std::string>() == "LONG";
  view.title = shown(trade, "symbol") + " · " + shown(trade, "entry_time") + " · " +
               shown(trade, "entry_price") + " → " +
               (present(trade, "exit_price") ? shown(trade, "exit_price")
                                             : std::string(vt::kOpenTrade.form(l10n.language())));
  std::string reason;
  // The exit reason wins over the status: its translation, or its own text when there is none.
  // With neither member present the detail ends after the last separator, as in "SL 95 · TP 110 ·
  // ".
  if (present(trade, "exit_reason")) {
    const auto& raw = common::memberOrNull(trade, "exit_reason");
    reason = values::translateStateColumn(l10n, "strategy_trades", "exit_reason", raw)
                 .value_or(shown(trade, "exit_reason"));
  } else if (present(trade, "status")) {
    reason = values::translateStatusWord(l10n, common::memberOrNull(trade, "status"));
  }
  view.detail = "SL " + shown(trade, "sl") + " · TP " + shown(trade, "tp") + " · " + reason;
  view.trailing = "PnL " + shown(trade, "pnl");
  return view;
}

}  // namespace scanner
