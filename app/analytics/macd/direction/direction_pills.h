#pragma once
// What the analysis row and Direction details show of one analysis: the four pills (icon,
// label, colour, tooltip) and the dialog's lines, as plain values, so that the widgets only copy
// them and the rules are tested without a display. Server texts in them are plain text, never
// markup.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/macd/direction/macd_direction_analysis.h"

namespace macd {

enum class AnalysisPillKind { Strength, Stability, Momentum, Agreement };

struct AnalysisPill {
  AnalysisPillKind kind = AnalysisPillKind::Strength;
  std::string key;   // "macd-analysis-pill:strength"
  std::string icon;  // an icon name
  std::optional<std::string> trailingIcon;
  std::string label;
  common::Argb colour = 0;
  std::string tooltip;
};

// The four pills in row order; none when the analysis is not available. `accent` is the theme's
// accent colour, which the momentum pill takes.
std::vector<AnalysisPill> analysisPills(const MacdDirectionAnalysis& analysis,
                                        ::texts::Language language, const common::ColorSet& colours,
                                        common::Argb accent);

// 70 and above rising, 45 to 69 caution, below 45 neutral.
common::Argb signalStrengthColor(int total, const common::ColorSet& colours);
std::string_view propagationStatusLabel(MacdPropagationStatus status, ::texts::Language language);
// A known role word (blanks and case aside) in the language; any other text as it came.
std::string directionRoleLabel(std::string_view role, ::texts::Language language);
// A profile's direction word, Neutral (中性) when it has none.
std::string directionWord(std::string_view direction, ::texts::Language language);
// "Setup: Bullish · 03-14T09:45", or the no-change text in place of the time.
std::string roleChangeLine(const RoleDirectionEntry& entry, ::texts::Language language);
std::string_view directionBiasIcon(MacdDirectionBias bias);

// What Direction details shows: copied when it opens, so a reload does not reach it.
struct DirectionDetails {
  std::vector<RoleDirectionEntry> roles;
  ProfileAgreement agreement;
  MacdPropagationStatus propagation = MacdPropagationStatus::NotAligned;
};

struct DirectionDetailsRow {
  std::string icon;
  common::Argb iconColour = 0;
  std::string title;     // the role
  std::string subtitle;  // "fast · 03-14T09:45"
  std::string direction;
};

struct DirectionDetailsView {
  std::string title;
  std::string heading;
  std::vector<DirectionDetailsRow> rows;
  std::string agreementLine;  // "Profile agreement: Bullish 3/4"
  common::Argb agreementColour = 0;
  std::string propagationLine;
  std::string close;
};

DirectionDetailsView directionDetailsView(const DirectionDetails& details,
                                          ::texts::Language language,
                                          const common::ColorSet& colours);

}  // namespace macd
