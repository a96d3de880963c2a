#pragma once
// One Market Confirmation reading as the candidates list shows it: the collapsed row (title,
// status chip, direction with its score bar, metric chips) and its evidence details, as plain
// texts and resolved colours, so the screen only lays them out. Server codes become words here.
// Each reads the typed row (confirmation_data.h), never the server's object.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/market_confirmation/confirmation_data.h"

namespace confirmation {

// Evidence chips of one row stop here; the rest of a long list is not drawn.
inline constexpr std::size_t kMaxEvidenceChips = 32;
// Below this width the metric chips show their short values.
inline constexpr int kNarrowConfirmationWidth = 600;

enum class ConfirmationIcon {
  None,
  ArrowUpRight,     // bullish
  ArrowDownRight,   // bearish
  LeftRightArrows,  // anything else
  Coin,
  CheckCircle,
  UpDownArrows,
  StackedLines,
  Timer,
  Error,
};

ConfirmationIcon confirmationDirectionIcon(std::string_view direction);

enum class ConfirmationChipSize { Small, Regular };

struct ConfirmationChip {
  std::string text{};     // what the chip reads
  std::string tooltip{};  // empty: none
  common::Argb colour{};
  ConfirmationIcon icon = ConfirmationIcon::None;
  ConfirmationChipSize size = ConfirmationChipSize::Regular;
  bool operator==(const ConfirmationChip&) const = default;
};

// The status chip: small, its label, its colour, no icon.
ConfirmationChip confirmationStatusChip(std::string_view status, Language language,
                                        const common::ColorSet& colors);
// A metric chip: the short value on a narrow screen when there is one, else the text; the text
// is the tooltip.
ConfirmationChip confirmationMetricChip(ConfirmationIcon icon, std::string text,
                                        common::Argb colour, std::optional<std::string> shortValue,
                                        bool narrow);
// One evidence item: its source's label, its direction's colour and icon, "label · weight".
ConfirmationChip buildEvidenceChip(const ConfirmationEvidence& item, Language language,
                                   const common::ColorSet& colors);

struct EvidenceDetailLine {
  std::string label;
  std::string value;
  bool operator==(const EvidenceDetailLine&) const = default;
};

struct EvidenceDetails {
  std::string heading;                  // "Evidence details"
  std::vector<ConfirmationChip> chips;  // at most kMaxEvidenceChips
  std::vector<EvidenceDetailLine> lines;
};

struct ConfirmationRowValues {
  std::string key;       // "market-confirmation:" symbol ":" timeframe
  std::string titleKey;  // "market-confirmation-title:" symbol ":" timeframe
  std::string title;     // "BTC/USDT · 1h"
  std::string symbol;    // as sent, for "Open in My Chart"
  std::string timeframe;
  std::string direction;  // the code, MIXED when missing
  std::string directionLabel;
  common::Argb directionColour{};
  ConfirmationIcon directionIcon = ConfirmationIcon::LeftRightArrows;
  ConfirmationChip statusChip;
  std::string scoreText;                // "82/100"
  double barFraction = 0;               // score / 100 within 0 … 1
  std::vector<ConfirmationChip> chips;  // price, confirmations, opposing, higher, TD
  EvidenceDetails evidence;
};

ConfirmationRowValues confirmationRowValues(const ConfirmationRow& row, Language language,
                                            const common::ColorSet& colors, bool narrow);
EvidenceDetails buildEvidenceDetails(const ConfirmationRow& row, Language language,
                                     const common::ColorSet& colors);

// The row shown in place of one that could not be built.
struct ConfirmationRowFallback {
  std::string title{};
  std::string message{};  // "This row could not be displayed"
  common::Argb iconColour = 0xFFFF5252;
};
ConfirmationRowFallback confirmationRowFallback(const ConfirmationRow& row, Language language);
// The debug log's line for such a row, without its stack trace.
std::string confirmationRowFailureLog(const ConfirmationRow& row, std::string_view error);

// Server codes as words.
std::string tdContextLabel(const nlohmann::json& value, Language language);
std::string riskContextLabel(const nlohmann::json& value, Language language);
std::string evidenceSourceLabel(const std::optional<std::string>& source, Language language);
std::string evidenceSourceLabel(const nlohmann::json& source, Language language);
std::string profileAgreementText(const ConfirmationRow& row, Language language);

// NEW_LONGS, LONG_LIQUIDATION, NEW_SHORTS, SHORT_COVERING; any other code Neutral.
std::string_view oiQuadrantLabel(std::string_view code, Language language);

}  // namespace confirmation
