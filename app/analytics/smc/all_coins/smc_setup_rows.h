#pragma once
// How the SMC "All coins" view shows its setups: the long and the short side, each row's title,
// status chip and five values with their colours, the result in R, the side labels, the about
// text and the window segments.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analytics/smc/smc_requests.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace smc {

// The windows the list offers, in days, and their labels (24h, 7d, 30d in every language).
inline constexpr std::array<int, 3> kSmcSetupWindows = {1, 7, 30};
std::string smcWindowLabel(int days);

// Setups kept of one answer.
inline constexpr std::size_t kSmcSetupRowsKept = 500;

struct SmcSetupSides {
  std::vector<SmcSetupRow> longs;   // "LONG" exactly, in the server's order
  std::vector<SmcSetupRow> shorts;  // "SHORT" exactly
};
SmcSetupSides splitSmcSetups(const std::vector<SmcSetupRow>& rows);

// "+1.50R", "0.00R", "-1.00R"; "—" without a number.
std::string smcResultText(const std::optional<double>& rMultiple);

// The theme's colours the view uses besides the rising, falling and warning ones.
struct SmcSetupPalette {
  common::ColorSet colours;
  common::Argb accent = 0xFF42A5F5;  // entry price, open status
  common::Argb muted = 0xFF9E9E9E;   // setup time
  std::optional<common::Argb>
      secondMuted;  // closed without a result; `muted` when the theme has none
};

struct SmcSetupValue {
  std::string label;
  std::string value;
  common::Argb colour = 0;
};

struct SmcSetupRowModel {
  std::string title;                     // the symbol
  std::optional<std::string> timeframe;  // the subtitle, and the chart's timeframe
  std::string statusLabel;
  common::Argb statusColour = 0;
  std::string statusKey;  // "smc-setup-status:" and the id
  std::vector<SmcSetupValue> values;
};
SmcSetupRowModel smcSetupRowModel(const SmcSetupRow& row, ::texts::Language language,
                                  const SmcSetupPalette& palette);

std::string smcLongSetupsLabel(::texts::Language language, int count);
std::string smcShortSetupsLabel(::texts::Language language, int count);
// The standard rule's text, or the company rule's naming its timeframe.
std::string smcAllCoinsAbout(::texts::Language language, bool companyScope,
                             const std::string& ruleTimeframe);

}  // namespace smc
