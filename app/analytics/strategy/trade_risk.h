#pragma once
// The new-trade form's figures, pure functions of its texts: leverage and entry as read, the
// ROI of a stop or target on the margin and the price for a whole ROI, the stop slider's range,
// the isolated liquidation estimate and the entry's deviation from the exchange price.

#include <optional>
#include <string>
#include <string_view>

#include "common/texts/language.h"

namespace strategy {

inline constexpr int kMaxLeverage = 200;
inline constexpr int kRoiSliderCap = 2000;

struct TradeForm {
  std::string leverage = "1";
  std::string entry;
  std::string direction = "LONG";
  std::string marginMode = "CROSS";
  std::optional<double> referencePrice;
};

// The leverage text as a whole number, 1 when it is none, held to 1..200.
int tradeLeverage(std::string_view text);
// The entry text as a number above 0; none otherwise.
std::optional<double> parsedEntryPrice(std::string_view text);
inline int directionSign(std::string_view direction) { return direction == "SHORT" ? -1 : 1; }

// The field's ROI on the margin: a gain for a target, a loss for the stop; none without an
// entry or a price above 0.
std::optional<double> stopRoiPercent(const TradeForm& form, std::string_view field,
                                     bool takeProfit);
// The price at a whole ROI percent, as the field is written; none without an entry.
std::optional<std::string> priceForRoiPercent(const TradeForm& form, int percent, bool takeProfit);
// Towards zero (a LONG's stop, a SHORT's target) L × 100 − 1 capped at 2000, else 2000; never
// below 2. The slider starts at 1.
int roiSliderMaximum(const TradeForm& form, bool takeProfit);
// The loss on the margin that liquidates an isolated position: 100 − 0.5 × L; none for cross.
std::optional<double> isolatedLiquidationRoi(const TradeForm& form);
bool stopBeyondLiquidation(const TradeForm& form, std::string_view stop);

// The warning of an entry more than 1 % from the exchange price on the unfavourable side.
std::optional<std::string> entryPriceDeviationWarning(const TradeForm& form,
                                                      texts::Language language);
// "ROI -50.00% (price -2.50%)"; "Enter the entry price first" without an entry; empty without
// a usable field price.
std::string stopRoiLabel(const TradeForm& form, std::string_view field, bool takeProfit,
                         texts::Language language);
// Under the stop when it is beyond liquidation; none otherwise.
std::optional<std::string> liquidationWarning(const TradeForm& form, std::string_view stop,
                                              texts::Language language);
std::string roiExplanation(const TradeForm& form, texts::Language language);

// A value with 2 decimals, "+" in front when above 0.
std::string signedPercent(double value);

}  // namespace strategy
