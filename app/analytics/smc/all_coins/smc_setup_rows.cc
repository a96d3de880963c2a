/*
 * Turns SMC setups into display-ready text and colours, keeping no state between calls.
 * splitSmcSetups sorts the rows into sides, and smcSetupRowModel then builds one row, taking its
 * result text from smcResultText. Rising and falling colours are resolved from the palette first,
 * so the status chip and the values of a row agree.
 */
#include "analytics/smc/all_coins/smc_setup_rows.h"

#include <cmath>

#include <fmt/format.h>

#include "analytics/smc/all_coins/smc_all_coins_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/values/number_formats.h"

namespace smc {
namespace {

// Counted in code points, so a cut does not split a multi-byte character.
constexpr std::size_t kShownTextLimit = 120;
constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFFF5252;

std::string form(::texts::Language language, const ::texts::TextRow& row) {
  return std::string(row.form(language));
}

// A missing price goes through formatPrice as well, so that function alone decides how "no price"
// looks.
std::string price(const std::optional<double>& value) {
  return value ? values::formatPrice(*value) : values::formatPrice(nullptr);
}

}  // namespace

std::string smcWindowLabel(int days) { return days == 1 ? "24h" : std::to_string(days) + "d"; }

// Copies each row into its side and keeps the order within it. A direction other than the two
// exact words, "long" in lower case included, lands on neither side.
SmcSetupSides splitSmcSetups(const std::vector<SmcSetupRow>& rows) {
  SmcSetupSides sides;
  for (const auto& row : rows) {
    if (row.direction == "LONG") sides.longs.push_back(row);
    if (row.direction == "SHORT") sides.shorts.push_back(row);
  }
  return sides;
}

std::string smcResultText(const std::optional<double>& rMultiple) {
  // Infinity and NaN are shown like a missing result.
  if (!rMultiple || !std::isfinite(*rMultiple)) return "\u2014";
  std::string text = fmt::format("{:.2f}", *rMultiple);
  // Rounding can leave a signed zero: -0.004 formats as "-0.00" and is shown as "0.00R".
  if (text == "-0.00") text = "0.00";
  // The plus sign needs a positive number that is still above zero once rounded: 1.5 gives
  // "+1.50R", 0.003 gives "0.00R".
  return (*rMultiple > 0 && text != "0.00" ? "+" : "") + text + "R";
}

SmcSetupRowModel smcSetupRowModel(const SmcSetupRow& row, ::texts::Language language,
                                  const SmcSetupPalette& palette) {
  const common::Argb rising = upColor(palette.colours, kGreen, kRed);
  const common::Argb falling = downColor(palette.colours, kGreen, kRed);
  const common::Argb closed = palette.secondMuted.value_or(palette.muted);
  SmcSetupRowModel model;
  model.title = common::cutToCodePoints(common::displayText(row.symbol), kShownTextLimit);
  if (row.timeframe) model.timeframe = common::cutToCodePoints(*row.timeframe, kShownTextLimit);
  // Status is matched without regard to ASCII case or outer spaces, so " tp " counts as "TP". An
  // unknown or empty status falls through to the waiting label in the warning colour.
  const std::string status = common::asciiUpper(common::trimAscii(row.status));
  if (status == "TP") {
    model.statusLabel = form(language, texts::kStatusTp);
    model.statusColour = rising;
  } else if (status == "SL") {
    model.statusLabel = form(language, texts::kStatusSl);
    model.statusColour = falling;
  } else if (status == "TIME_LIMIT") {
    model.statusLabel = form(language, texts::kStatusTime);
    model.statusColour = closed;
  } else if (status == "EXPIRED") {
    model.statusLabel = form(language, texts::kStatusExpired);
    model.statusColour = closed;
  } else if (status == "OPEN") {
    model.statusLabel = form(language, texts::kStatusOpen);
    model.statusColour = palette.accent;
  } else {
    model.statusLabel = form(language, texts::kStatusWaiting);
    model.statusColour =
        resolveTokenColour(palette.colours, common::ChartColor::Warning, 0xFFFF9800);
  }
  model.statusKey =
      "smc-setup-status:" + common::cutToCodePoints(smcTextForm(row.id), kShownTextLimit);
  // No result takes the closed colour, a number above zero the rising one, and the rest, zero
  // included, the falling one.
  const common::Argb result = !row.rMultiple ? closed : *row.rMultiple > 0 ? rising : falling;
  model.values = {
      {form(language, texts::kMetricSetup), common::cutToCodePoints(row.setupTime, kShownTextLimit),
       palette.muted},
      {form(language, texts::kMetricEntry), price(row.limitPrice), palette.accent},
      {form(language, texts::kMetricStop), price(row.stopPrice), falling},
      {form(language, texts::kMetricTarget), price(row.targetPrice), rising},
      {form(language, texts::kMetricResult), smcResultText(row.rMultiple), result},
  };
  return model;
}

std::string smcLongSetupsLabel(::texts::Language language, int count) {
  const ::texts::TextParam params[] = {{"count", std::int64_t{count}}};
  return ::texts::fillPlaceholders(texts::kLongSetups.form(language), params);
}

std::string smcShortSetupsLabel(::texts::Language language, int count) {
  const ::texts::TextParam params[] = {{"count", std::int64_t{count}}};
  return ::texts::fillPlaceholders(texts::kShortSetups.form(language), params);
}

std::string smcAllCoinsAbout(::texts::Language language, bool companyScope,
                             const std::string& ruleTimeframe) {
  // The standard text has no timeframe to fill in, so ruleTimeframe matters only in company scope.
  if (!companyScope) return form(language, texts::kAboutStandard);
  const ::texts::TextParam params[] = {
      {"timeframe", common::cutToCodePoints(ruleTimeframe, kShownTextLimit)}};
  return ::texts::fillPlaceholders(texts::kAboutCompany.form(language), params);
}

}  // namespace smc
