#pragma once
// The Outcomes view as plain values: a signal class's tile lines and a workspace trade's row.
// Figures are shown in the text form the answer gives them, never rounded or rescaled.

#include <string>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace scanner {

struct OutcomeTileView {
  std::string title;
  std::string samples;
  std::string success;
  std::string averageReturn;
  std::string excursions;
};

OutcomeTileView outcomeTileView(const nlohmann::json& outcome, const texts::AppLocalizations& l10n);

struct TradeRowView {
  bool rising = false;  // direction exactly "LONG": the upward arrow in the rising colour
  std::string title;
  std::string detail;
  std::string trailing;
};

TradeRowView tradeRowView(const nlohmann::json& trade, const texts::AppLocalizations& l10n);

}  // namespace scanner
