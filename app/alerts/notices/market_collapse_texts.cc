/*
 * Puts the setting's current state, or the failure of a change to it, into one line in the
 * member's language. Both functions read the setting when called, so the words follow the value
 * after any rollback.
 */
#include "alerts/notices/market_collapse_texts.h"

#include "common/texts/error_localizer.h"

namespace alerts {

namespace t = market_collapse_texts;

std::optional<std::string> marketCollapsePausedText(const texts::AppLocalizations& l10n,
                                                    const MarketCollapseAlertSetting& setting) {
  const auto until = setting.pausedUntil();
  if (!until) return std::nullopt;
  const texts::TextParam time[] = {{"time", formatPauseUntil(*until)}};
  return texts::fillPlaceholders(l10n.text(t::kPausedUntil), time);
}

std::string marketCollapseChangeReport(const texts::AppLocalizations& l10n,
                                       const MarketCollapseAlertSetting& setting,
                                       const platform::Result<void>& outcome) {
  if (!outcome) return texts::localizeErrorMessage(l10n, outcome.error());
  // Asked before on and off: a pause that has run out gives none here and falls through to the
  // "on" text.
  if (auto paused = marketCollapsePausedText(l10n, setting)) return *paused;
  return std::string(l10n.text(setting.isOff() ? t::kAreOff : t::kAreOn));
}

}  // namespace alerts
