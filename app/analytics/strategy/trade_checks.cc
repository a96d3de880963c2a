/*
 * Turns the texts of the trade forms into one message or none. The price checks parse their texts
 * with parseDecimal and hand the numbers to sideOf, which alone holds the rules on which side of
 * the entry a stop or target belongs. The first rule that fails decides the message, so a form
 * field shows one problem at a time. No state is kept between calls, and an entry that does not
 * parse silences the side rules rather than failing the field being checked.
 */
#include "analytics/strategy/trade_checks.h"

#include "analytics/strategy/strategy_texts.h"
#include "analytics/strategy/trade_risk.h"

namespace strategy {
namespace {

namespace st = strategy_texts;

CheckMessage say(const texts::TextRow& row, texts::Language language) {
  return std::string(row.form(language));
}

// The stop and target against the entry by direction; a value that is none skips its side.
CheckMessage sideOf(std::optional<double> stop, std::optional<double> target,
                    std::optional<double> entry, std::string_view direction,
                    texts::Language language) {
  if (!entry) return std::nullopt;
  // The match is exact: with any other direction text both flags are false and no side rule
  // applies.
  const bool isLong = direction == "LONG";
  const bool isShort = direction == "SHORT";
  // Equality counts as the wrong side: for a long from 100, a stop of 100 gets the message and
  // 99.99 passes. The stop rules run before the target rules, so when both are wrong only the stop
  // is reported.
  if (stop && isLong && *stop >= *entry) return say(st::kLongStopBelow, language);
  if (stop && isShort && *stop <= *entry) return say(st::kShortStopAbove, language);
  if (target && isLong && *target <= *entry) return say(st::kLongTargetAbove, language);
  if (target && isShort && *target >= *entry) return say(st::kShortTargetBelow, language);
  return std::nullopt;
}

}  // namespace

CheckMessage validateRequiredPrice(std::string_view text, texts::Language language) {
  // parseDecimal gives none for blank and for unreadable text alike, so blank is tested first to
  // get its own message.
  if (trimmed(text).empty()) return say(st::kFieldRequired, language);
  if (!parseDecimal(text)) return say(st::kValidAmount, language);
  return std::nullopt;
}

CheckMessage validateStopLoss(std::string_view stop, std::string_view entry,
                              std::string_view direction, texts::Language language) {
  // Once this passes, the stop is sure to parse below, so only a missing entry can skip the
  // comparison.
  if (auto message = validateRequiredPrice(stop, language)) return message;
  return sideOf(parseDecimal(stop), std::nullopt, parseDecimal(entry), direction, language);
}

CheckMessage validateTakeProfitSide(std::string_view target, std::string_view entry,
                                    std::string_view direction, texts::Language language) {
  const auto value = parseDecimal(target);
  // An unreadable target passes without a message here; the two callers below report it before
  // they call.
  if (!value) return std::nullopt;
  return sideOf(std::nullopt, value, parseDecimal(entry), direction, language);
}

CheckMessage validateTakeProfit(std::string_view target, std::string_view entry,
                                std::string_view direction, texts::Language language) {
  if (auto message = validateRequiredPrice(target, language)) return message;
  return validateTakeProfitSide(target, entry, direction, language);
}

CheckMessage validateOptionalTakeProfit(std::string_view target, std::string_view entry,
                                        std::string_view direction, texts::Language language) {
  // Blank means no target was wanted, which is the one difference from validateTakeProfit.
  if (trimmed(target).empty()) return std::nullopt;
  if (!parseDecimal(target)) return say(st::kValidAmount, language);
  return validateTakeProfitSide(target, entry, direction, language);
}

CheckMessage validateLeverage(std::string_view text, texts::Language language) {
  const auto value = parseWhole(text);
  // Both bounds are allowed. Text such as "2.5" gives no whole number and so gets the same message
  // as a value out of range.
  if (!value || *value < 1 || *value > kMaxLeverage) return say(st::kLeverageRange, language);
  return std::nullopt;
}

CheckMessage validateTradeEdit(const StrategyTrade& trade, std::string_view stop,
                               std::string_view target, texts::Language language) {
  const auto entry = parseDecimal(tradeText(trade, "entry_price"));
  // parseDecimal refuses a comma, so without the cleaning "1,234.5" would count as unreadable and
  // skip the check.
  const auto stopValue = parseDecimal(cleanPriceInput(stop));
  const auto targetValue = parseDecimal(cleanPriceInput(target));
  if (!entry || !stopValue || !targetValue) return std::nullopt;
  return sideOf(stopValue, targetValue, entry, tradeText(trade, "direction"), language);
}

}  // namespace strategy
