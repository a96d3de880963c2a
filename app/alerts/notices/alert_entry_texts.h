#pragma once
// What the alerts bar shows for each of its entries and where a tap on one leads: the sentence
// of a price-alert or RSI-divergence trigger in the member's language with its direction, the
// kind of a server entry by its key, the pair text of a coin, and the page a highlighted entry
// opens. Pure: no state, no widgets.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"
#include "alerts/price/price_alert_monitor.h"
#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"
#include "common/texts/text_row.h"

namespace alerts {

namespace alert_entry_texts {
using ::texts::TextRow;
// clang-format off
inline constexpr TextRow kHasRisen{"alerts_bar_has_risen", "{pair} has risen to {target} (now {now})", "{pair} telah naik ke {target} (kini {now})", "{pair} 已涨至 {target}（现价 {now}）", "{pair} 已漲至 {target}（現價 {now}）"};
inline constexpr TextRow kHasFallen{"alerts_bar_has_fallen", "{pair} has fallen to {target} (now {now})", "{pair} telah turun ke {target} (kini {now})", "{pair} 已跌至 {target}（现价 {now}）", "{pair} 已跌至 {target}（現價 {now}）"};
inline constexpr TextRow kScannerSignals{"alerts_bar_scanner_signals", "Scanner Signals", "Isyarat Pengimbas", "扫描信号", "掃描訊號"};
inline constexpr TextRow kMarketCollapseStates{"alerts_bar_market_collapse_states", "Market Collapse States", "Keadaan Kejatuhan Pasaran", "市场崩盘状态", "市場崩盤狀態"};
inline constexpr TextRow kStopSound{"alerts_bar_stop_sound", "Stop sound", "Hentikan bunyi", "停止声音", "停止聲音"};
inline constexpr TextRow kAlertsBar{"alerts_bar_name", "Alerts", "Amaran", "提醒", "提醒"};
// clang-format on
}  // namespace alert_entry_texts

// The value's text trimmed ("" for none); "/USDT" appended unless it is empty or holds a "/".
std::string coinPairLabel(const nlohmann::json& value);

struct TriggerEntryText {
  std::string text;
  bool rising = false;
};
TriggerEntryText priceAlertTriggerText(const texts::AppLocalizations& l10n,
                                       const PriceAlertTrigger& trigger);
TriggerEntryText rsiDivergenceTriggerText(const texts::AppLocalizations& l10n,
                                          const RsiDivergenceTrigger& trigger);
// The direction colour under the member's choice: rising or falling.
common::Argb triggerColour(const common::ColorSet& colours, bool rising);

// A server entry by the start of its `alert_key`.
enum class ServerEntryKind {
  Plain,
  ManualTrade,         // an award icon stands before it; not tappable
  RegistrationReview,  // the rest are highlighted and open a page
  EarlySignal,
  StrategyMega,
  MarketCollapse,
};
ServerEntryKind serverEntryKind(const nlohmann::json& entry);
bool isHighlighted(ServerEntryKind kind);

// The page a tap on a highlighted entry opens: the Users page searching `text` (the account's
// e-mail), the coin's Market Confirmation page, or a server table searching `text` (a pair).
struct ServerAlertTarget {
  ServerEntryKind kind = ServerEntryKind::Plain;
  std::string table;         // for the server tables
  std::string searchColumn;  // for the server tables; empty: no search
  std::string text;
};
ServerAlertTarget serverAlertTarget(const nlohmann::json& entry);

}  // namespace alerts
