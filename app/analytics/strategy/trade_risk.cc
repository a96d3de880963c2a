/*
 * Works out the leveraged return of a stop or target, the price that gives a chosen return, and
 * the labels and warnings shown beside them. stopRoiPercent and priceForRoiPercent undo each other
 * and share one convention: a positive figure is a gain for a target and a loss for a stop. The
 * labels and the liquidation warning flip the sign for a stop, so a loss is displayed with a
 * minus. All figures are computed afresh from the form's texts, with leverage read through
 * tradeLeverage.
 */
#include "analytics/strategy/trade_risk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "analytics/strategy/strategy_texts.h"
#include "analytics/strategy/trade_record.h"
#include "common/texts/placeholder_format.h"

namespace strategy {
namespace {

namespace st = strategy_texts;

std::string twoDecimals(double value) {
  if (value == 0) value = 0;  // no "-0.00"
  std::array<char, 400> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, 2)
                       .ptr;
  std::string text(buffer.data(), end);
  // A small negative such as -0.001 is not zero above but rounds to "-0.00" here. signedPercent
  // also relies on zero having this one spelling.
  if (text == "-0.00") text = "0.00";
  return text;
}

std::string filled(const texts::TextRow& row, texts::Language language,
                   std::initializer_list<texts::TextParam> params) {
  return texts::fillPlaceholders(row.form(language), {params.begin(), params.size()});
}

}  // namespace

// Blank or unreadable text counts as 1 and other values are clamped, so the result can be used as
// a divisor. validateLeverage reports such input; this only keeps the figures going.
int tradeLeverage(std::string_view text) {
  const auto whole = parseWhole(text).value_or(1);
  return static_cast<int>(std::clamp<std::int64_t>(whole, 1, kMaxLeverage));
}

std::optional<double> parsedEntryPrice(std::string_view text) {
  const auto value = parseDecimal(text);
  // The entry is a divisor in the return formula, so zero and below count as no entry.
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

std::optional<double> stopRoiPercent(const TradeForm& form, std::string_view field,
                                     bool takeProfit) {
  const auto entry = parsedEntryPrice(form.entry);
  const auto price = parseDecimal(field);
  if (!entry || !price || *price <= 0) return std::nullopt;
  const double sign = (takeProfit ? 1 : -1) * directionSign(form.direction);
  // With an entry of 100, leverage 5 and directionSign 1, a target of 110 gives 0.1 * 100 * 5 =
  // 50, and a stop of 95 gives -0.05 * -1 * 100 * 5 = 25, a loss of 25.
  return (*price - *entry) / *entry * sign * 100 * tradeLeverage(form.leverage);
}

std::optional<std::string> priceForRoiPercent(const TradeForm& form, int percent, bool takeProfit) {
  const auto entry = parsedEntryPrice(form.entry);
  if (!entry) return std::nullopt;
  const double sign = (takeProfit ? 1 : -1) * directionSign(form.direction);
  // The formula above solved for the price: 50 percent at leverage 5 is a move of 0.1, so an entry
  // of 100 gives "110". Dividing by 100.0 avoids integer division, which would turn 50 into 0.
  const double move = percent / 100.0 / tradeLeverage(form.leverage) * sign;
  return formatEditablePrice(*entry * (1 + move));
}

int roiSliderMaximum(const TradeForm& form, bool takeProfit) {
  // True when the price has to fall to reach the field, as for the stop of a long or the target of
  // a short.
  const bool towardsZero = (takeProfit ? 1 : -1) * directionSign(form.direction) < 0;
  // A falling price cannot lose its whole value, so the return has to stay below leverage times
  // 100: at leverage 1 the slider ends at 99 or at the cap, whichever is lower.
  const int maximum =
      towardsZero ? std::min(tradeLeverage(form.leverage) * 100 - 1, kRoiSliderCap) : kRoiSliderCap;
  return std::max(maximum, 2);
}

std::optional<double> isolatedLiquidationRoi(const TradeForm& form) {
  if (form.marginMode != "ISOLATED") return std::nullopt;
  // The estimate shrinks as leverage grows: 95 at leverage 10, 90 at leverage 20.
  return 100 - 0.5 * tradeLeverage(form.leverage);
}

bool stopBeyondLiquidation(const TradeForm& form, std::string_view stop) {
  const auto estimate = isolatedLiquidationRoi(form);
  const auto loss = stopRoiPercent(form, stop, false);
  // Both figures are losses in percent, and equality does not count as beyond. From 100 at
  // leverage 10, a long's stop at 90 loses 100 against an estimate of 95 and is beyond; a stop at
  // 91 loses 90 and is not.
  return estimate && loss && *estimate < *loss;
}

std::optional<std::string> entryPriceDeviationWarning(const TradeForm& form,
                                                      texts::Language language) {
  const auto entry = parsedEntryPrice(form.entry);
  if (!form.referencePrice || !entry || *form.referencePrice <= 0) return std::nullopt;
  const double v = (*entry - *form.referencePrice) / *form.referencePrice;
  const auto percent = twoDecimals(std::fabs(v) * 100);
  const bool isShort = form.direction == "SHORT";
  // Only the unfavourable side warns: a long more than 1 percent above the reference, a short more
  // than 1 percent below. With a reference of 100, a long at 102 warns with "2.00", while a long
  // at 98 does not.
  if (!isShort && v > 0.01) return filled(st::kLongDeviation, language, {{"percent", percent}});
  if (isShort && v < -0.01) return filled(st::kShortDeviation, language, {{"percent", percent}});
  return std::nullopt;
}

std::string signedPercent(double value) {
  const auto text = twoDecimals(value);
  // The plus depends on the rounded text, so 0.004 shows as "0.00%" and 1.5 as "+1.50%"; a minus
  // is already in the text.
  return (value > 0 && text != "0.00" ? "+" : "") + text + "%";
}

std::string stopRoiLabel(const TradeForm& form, std::string_view field, bool takeProfit,
                         texts::Language language) {
  // A missing entry gets a hint of its own, while an unusable field merely leaves the label empty.
  if (!parsedEntryPrice(form.entry)) return std::string(st::kEntryFirst.form(language));
  const auto roi = stopRoiPercent(form, field, takeProfit);
  if (!roi) return {};
  // A stop's loss of 25 shows as "-25.00%", and at leverage 5 its price move as "-5.00%".
  const double shown = takeProfit ? *roi : -*roi;
  return filled(st::kRoiLabel, language,
                {{"roi", signedPercent(shown)},
                 {"move", signedPercent(shown / tradeLeverage(form.leverage))}});
}

std::optional<std::string> liquidationWarning(const TradeForm& form, std::string_view stop,
                                              texts::Language language) {
  // Passing this test means the estimate exists, which the dereference below depends on.
  if (!stopBeyondLiquidation(form, stop)) return std::nullopt;
  return filled(st::kBeyondLiquidation, language,
                {{"roi", signedPercent(-*isolatedLiquidationRoi(form))}});
}

std::string roiExplanation(const TradeForm& form, texts::Language language) {
  const int leverage = tradeLeverage(form.leverage);
  // This is the price move that amounts to 100 percent return: "5.00" at leverage 20.
  return filled(st::kRoiExplain, language,
                {{"leverage", leverage}, {"move", twoDecimals(100.0 / leverage)}});
}

}  // namespace strategy
