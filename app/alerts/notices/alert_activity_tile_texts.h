#pragma once
// What an alert tile reads of an entry beyond its text: whether it is a Market Collapse alert,
// and its conditions block (the levels that confirm or void the alert, checked on closed
// candles, and what has happened since), in the member's language.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace alerts {

// "alert_key" (none as empty) starts with "market-collapse:".
bool isMarketCollapseAlert(const nlohmann::json& alert);

// "conditions" when it is an object with both "confirm_price" and "invalid_price" present and
// not null; else none.
std::optional<nlohmann::json> alertConditionsOf(const nlohmann::json& alert);

struct AlertConditionLines {
  std::string confirm;
  std::string invalidate;
};
// By closed candles of the timeframe and the direction (up unless "DOWN"), or by touch.
AlertConditionLines alertConditionTexts(const texts::AppLocalizations& l10n,
                                        const nlohmann::json& conditions);

struct AlertOutcome {
  const char* icon;  // a symbolic icon name
  std::string text;
};
// "CONFIRMED", "INVALID" or "ENDED" exactly; anything else is still waiting.
AlertOutcome alertOutcomeLabel(const texts::AppLocalizations& l10n,
                               const nlohmann::json& conditions);

// What the conditions are and are not.
std::string alertConditionsExplanation(const texts::AppLocalizations& l10n);

}  // namespace alerts
