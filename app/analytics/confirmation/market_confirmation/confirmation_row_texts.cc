/*
 * Builds the texts, chips and colours of one row from its typed reading. confirmationRowValues
 * fills the title, direction, status, score and metric chips, then calls buildEvidenceDetails for
 * the evidence chips and labelled lines, which in turn uses the label functions at the end.
 * Nothing is kept between calls: the result follows from the row, the language, the colours and
 * the narrow flag. Missing members become "-", an empty text or a neutral code, so a sparse row
 * still gives a full set of values.
 */
#include "analytics/confirmation/market_confirmation/confirmation_row_texts.h"

#include <algorithm>
#include <cstdio>

#include "analytics/confirmation/market_confirmation/confirmation_texts.h"
#include "common/json_fields.h"
#include "common/markets/dashboard_symbols.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/values/table_value_format.h"
#include "common/values/words/status_words.h"

namespace confirmation {
namespace {

namespace t = confirmation::texts;

// The table name stateWord passes for each column, so TD, risk and evidence codes are looked up
// under the same table.
constexpr std::string_view kTable = "market_confirmation_summary";

const ::texts::AppLocalizations& l10nOf(Language language) {
  return ::texts::localizationsFor(language);
}

std::string word(const ::texts::TextRow& row, Language language) {
  return std::string(row.form(language));
}

std::string oneDecimal(double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

// A server code through the table's own rule, else `fallback`.
std::string stateWord(const nlohmann::json& raw, std::string_view column, Language language,
                      std::string fallback) {
  // When the table has no word for the code, the caller's fallback is shown, so an unfamiliar code
  // stays visible.
  return values::translateStateColumn(l10nOf(language), kTable, column, raw)
      .value_or(std::move(fallback));
}

bool isChinese(Language language) {
  return language == Language::SimplifiedChinese || language == Language::TraditionalChinese;
}

// Keeps two cases apart: no direction at all reads as unavailable, while a direction with an
// unfamiliar code reads as neutral. The codes arrive upper-cased from profileDirection.
std::string profileDirectionWord(const std::optional<std::string>& direction, Language language) {
  if (!direction) return word(t::kProfileUnavailable, language);
  if (*direction == "BULLISH") return word(t::kProfileBullish, language);
  if (*direction == "BEARISH") return word(t::kProfileBearish, language);
  return word(t::kProfileNeutral, language);
}

// The upper-cased direction of the first evidence item of `source`; none without one.
std::optional<std::string> profileDirection(const std::vector<ConfirmationEvidence>& evidence,
                                            std::string_view source) {
  // The first item of the source decides, even when it has no direction: the search then ends with
  // none and doesn't try a later item.
  for (const auto& item : evidence) {
    if (item.source.value_or("") != source) continue;
    if (!item.direction) return std::nullopt;
    return common::upperCaseText(*item.direction);
  }
  return std::nullopt;
}

std::string agreementWord(const nlohmann::json& value, Language language) {
  if (value.is_null()) return "-";
  // Upper-casing serves the comparisons only, so "partial_bullish" matches too. A code that
  // matches none of them goes to the formatter in its original form.
  const std::string code = common::upperCaseText(common::textOrJson(value));
  if (code == "BULLISH") return word(t::kAlignedBullish, language);
  if (code == "BEARISH") return word(t::kAlignedBearish, language);
  if (code == "PARTIAL_BULLISH") return word(t::kPartialBullish, language);
  if (code == "PARTIAL_BEARISH") return word(t::kPartialBearish, language);
  return values::formatTableValue(l10nOf(language), "macd_agreement", value);
}

// BTCUSDT on 4h gives "BTC/USDT · 4h". Without a timeframe the separator stays at the end.
std::string titleOf(const ConfirmationRow& row) {
  return common::confirmationDisplaySymbol(row.symbol) + " · " + row.timeframe.value_or("");
}

}  // namespace

// Tests the same exact codes as confirmationDirectionLabel and confirmationDirectionColour, so
// icon, word and colour agree; a new direction has to be added to all three.
ConfirmationIcon confirmationDirectionIcon(std::string_view direction) {
  if (direction == "BULLISH") return ConfirmationIcon::ArrowUpRight;
  if (direction == "BEARISH") return ConfirmationIcon::ArrowDownRight;
  return ConfirmationIcon::LeftRightArrows;
}

ConfirmationChip confirmationStatusChip(std::string_view status, Language language,
                                        const common::ColorSet& colors) {
  return {.text = std::string(confirmationStatusLabel(status, language)),
          .colour = confirmationStatusColour(status, colors),
          .size = ConfirmationChipSize::Small};
}

ConfirmationChip confirmationMetricChip(ConfirmationIcon icon, std::string text,
                                        common::Argb colour, std::optional<std::string> shortValue,
                                        bool narrow) {
  // The tooltip takes its copy before the text is moved below, so it holds the full wording even
  // when a narrow chip shows only the short value: "2.50" on the chip, "Price: 2.50" in the
  // tooltip.
  ConfirmationChip chip{.tooltip = text, .colour = colour, .icon = icon};
  // A narrow chip without a short value keeps its full text.
  chip.text = narrow && shortValue ? std::move(*shortValue) : std::move(text);
  return chip;
}

ConfirmationChip buildEvidenceChip(const ConfirmationEvidence& item, Language language,
                                   const common::ColorSet& colors) {
  // An item without a direction gets the mixed colour and the two-way arrows.
  const std::string direction = item.direction.value_or("");
  ConfirmationChip chip;
  chip.text = evidenceSourceLabel(item.source, language);
  chip.colour = confirmationDirectionColour(direction, colors);
  chip.icon = confirmationDirectionIcon(direction);
  // Built from the label, so the text must be set first. The weight is rounded to one decimal:
  // 1.26 shows as 1.3.
  chip.tooltip = chip.text + " · " + oneDecimal(item.weight);
  return chip;
}

ConfirmationRowValues confirmationRowValues(const ConfirmationRow& row, Language language,
                                            const common::ColorSet& colors, bool narrow) {
  using common::ChartColor;
  ConfirmationRowValues values;
  values.symbol = row.symbol.value_or("");
  values.timeframe = row.timeframe.value_or("");
  // Both keys use the symbol as sent, not its display form: "market-confirmation:BTCUSDT:4h". Two
  // rows with the same symbol and timeframe get the same keys.
  values.key = "market-confirmation:" + values.symbol + ":" + values.timeframe;
  values.titleKey = "market-confirmation-title:" + values.symbol + ":" + values.timeframe;
  values.title = titleOf(row);
  // Set before the label, colour, icon and confirmation count, which all read it. A missing
  // direction counts as MIXED.
  values.direction = row.direction.value_or("MIXED");
  values.directionLabel = std::string(confirmationDirectionLabel(values.direction, language));
  values.directionColour = confirmationDirectionColour(values.direction, colors);
  values.directionIcon = confirmationDirectionIcon(values.direction);
  // A missing status becomes MIXED, which has its own label; an unfamiliar one falls to the All
  // label instead.
  values.statusChip = confirmationStatusChip(row.status.value_or("MIXED"), language, colors);

  const double score = row.confluenceScore;
  char buffer[48];
  // The text shows the rounded score unclamped, while the bar below is held between 0 and 1: 72.6
  // gives "73/100" and 0.726, 130 gives "130/100" and a full bar.
  std::snprintf(buffer, sizeof buffer, "%.0f/100", score);
  values.scoreText = buffer;
  values.barFraction = std::clamp(score / 100.0, 0.0, 1.0);

  const long long bullish = row.bullishConfirmations;
  const long long bearish = row.bearishConfirmations;
  // Counts the confirmations on the row's own side, or the larger side when it has no clear
  // direction. With 4 bullish and 2 bearish, BULLISH shows 4, BEARISH 2 and MIXED 4.
  const long long confirmations = values.direction == "BULLISH"   ? bullish
                                  : values.direction == "BEARISH" ? bearish
                                                                  : std::max(bullish, bearish);
  const std::string price = formatConfirmationNumber(row.price);
  const std::string opposing = std::to_string(row.opposingConfirmations);
  const std::string higher = std::to_string(row.higherTimeframeConfirmations);
  // These four chips are added for every row, in this order; a price of 0 shows as "-".
  values.chips.push_back(confirmationMetricChip(
      ConfirmationIcon::Coin, word(t::kPrice, language) + ": " + price,
      common::resolveTokenColour(colors, ChartColor::PriceLine, 0xFF0097A7), price, narrow));
  values.chips.push_back(confirmationMetricChip(
      ConfirmationIcon::CheckCircle,
      word(t::kConfirmations, language) + ": " + std::to_string(confirmations),
      values.directionColour, std::to_string(confirmations), narrow));
  values.chips.push_back(confirmationMetricChip(
      ConfirmationIcon::UpDownArrows, word(t::kOpposingSignals, language) + ": " + opposing,
      common::resolveTokenColour(colors, ChartColor::Warning, 0xFFFF9800), opposing, narrow));
  values.chips.push_back(confirmationMetricChip(
      ConfirmationIcon::StackedLines, word(t::kHigherTimeframes, language) + ": " + higher,
      common::resolveTokenColour(colors, ChartColor::Neutral, 0xFF607D8B), higher, narrow));
  // The TD chip appears only for a context other than null or "NONE". It has no short value, so a
  // narrow row shows the full label as well.
  if ((row.tdContext.is_null() ? std::string("NONE") : common::textOrJson(row.tdContext)) != "NONE")
    values.chips.push_back(confirmationMetricChip(
        ConfirmationIcon::Timer, tdContextLabel(row.tdContext, language),
        common::resolveTokenColour(colors, ChartColor::Special, 0xFF7C4DFF), std::nullopt, narrow));
  values.evidence = buildEvidenceDetails(row, language, colors);
  return values;
}

EvidenceDetails buildEvidenceDetails(const ConfirmationRow& row, Language language,
                                     const common::ColorSet& colors) {
  const auto& l10n = l10nOf(language);
  EvidenceDetails details;
  details.heading = word(t::kEvidenceDetails, language);
  for (const auto& item : row.evidence) {
    // Limits the chips only; profileAgreementText still searches the whole evidence list.
    if (details.chips.size() == kMaxEvidenceChips) break;
    details.chips.push_back(buildEvidenceChip(item, language, colors));
  }
  auto number = [](double value) { return formatConfirmationNumber(value); };
  auto line = [&details, language](const ::texts::TextRow& label, std::string value) {
    details.lines.push_back({word(label, language), std::move(value)});
  };
  line(t::kBullishScore, number(row.bullishScore));
  line(t::kBearishScore, number(row.bearishScore));
  line(t::kConfidence, number(row.scannerConfidence));
  const auto& breakout = row.breakoutStatus;
  // The status and the level fall back to "-" separately, so a row with neither reads "- · -".
  line(t::kBreakouts,
       (breakout.is_null() ? std::string("-") : values::translateStatusWord(l10n, breakout)) +
           " · " + number(row.breakoutLevel));
  line(t::kProfileAgreement, profileAgreementText(row, language));
  const auto& oiDirection = row.priceOiDirection;
  const auto& oiAction = row.priceOiAction;
  // A missing action shows "-", while an unfamiliar action code gets the neutral word from
  // oiQuadrantLabel.
  line(t::kParticipation,
       (oiDirection.is_null() ? std::string("-")
                              : values::formatTableValue(l10n, "price_oi_direction", oiDirection)) +
           " · " +
           (oiAction.is_null()
                ? std::string("-")
                : std::string(oiQuadrantLabel(common::textOrJson(oiAction), language))));
  line(t::kMarketStructure,
       "S " + number(row.supportLevel) + " · R " + number(row.resistanceLevel));
  // This line is present even without a context, through the "NONE" code. The risk line below is
  // left out when null, so a row has eight or nine lines.
  line(t::kTdContext, tdContextLabel(row.tdContext, language));
  if (!row.riskContext.is_null())
    line(t::kRiskContext, riskContextLabel(row.riskContext, language));
  return details;
}

// Reads only the symbol and timeframe, so it doesn't repeat the rest of the formatting. The title
// is built as for a normal row.
ConfirmationRowFallback confirmationRowFallback(const ConfirmationRow& row, Language language) {
  return {.title = titleOf(row), .message = word(t::kRowFailed, language)};
}

// Uses the symbol as sent and fixed English wording, whatever language the card shows: "Market
// confirmation row failed (BTCUSDT 4h): " and then the error.
std::string confirmationRowFailureLog(const ConfirmationRow& row, std::string_view error) {
  return "Market confirmation row failed (" + row.symbol.value_or("") + " " +
         row.timeframe.value_or("") + "): " + std::string(error);
}

std::string tdContextLabel(const nlohmann::json& value, Language language) {
  // Null is looked up as "NONE", so a missing context gets the same word as an explicit one, or
  // the text "NONE" if the table has no word.
  const nlohmann::json code = value.is_null() ? nlohmann::json("NONE") : value;
  return stateWord(code, "td_context", language, common::textOrJson(code));
}

std::string riskContextLabel(const nlohmann::json& value, Language language) {
  const std::string text = value.is_null() ? std::string() : common::textOrJson(value);
  // Null and empty text both give an empty label without a table lookup.
  if (text.empty()) return text;
  return stateWord(value, "risk_context", language, text);
}

// Turns the JSON value into optional text and leaves the rules to the overload below, so null and
// a missing source end in the same empty label.
std::string evidenceSourceLabel(const nlohmann::json& source, Language language) {
  return evidenceSourceLabel(
      source.is_null() ? std::nullopt : std::optional<std::string>(common::textOrJson(source)),
      language);
}

std::string evidenceSourceLabel(const std::optional<std::string>& source, Language language) {
  const std::string text = source ? common::trimText(*source) : std::string();
  if (text.empty()) return text;
  // The two MACD profile sources get their words here, before the table is asked;
  // profileAgreementText searches for the same two codes.
  if (text == "macd_profile_confirm") return "MACD " + word(t::kConfirmWord, language);
  if (text == "macd_profile_trend") return "MACD " + word(t::kTrendWord, language);
  std::string spaced = text;
  // Only the fallback loses its underscores; the table lookup still gets the trimmed code. Without
  // a table word, "volume_spike" reads "volume spike".
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  return stateWord(nlohmann::json(text), "evidence_source", language, std::move(spaced));
}

std::string profileAgreementText(const ConfirmationRow& row, Language language) {
  const std::string agreement = agreementWord(row.macdAgreement, language);
  const auto confirmDir = profileDirection(row.evidence, "macd_profile_confirm");
  const auto trendDir = profileDirection(row.evidence, "macd_profile_trend");
  // The profile counts stand in only when neither direction is known. With one known, the other
  // reads as unavailable and the counts are not shown.
  if (!confirmDir && !trendDir) {
    const std::string b = std::to_string(row.macdBullishProfiles);
    const std::string r = std::to_string(row.macdBearishProfiles);
    const std::string n = std::to_string(row.macdNeutralProfiles);
    std::string counts;
    // There is no default case, so a language added to the enum needs its own case here or the
    // counts stay empty. English and Malay share one wording: "3 bullish · 1 bearish · 0 neutral".
    switch (language) {
      case Language::SimplifiedChinese:
        counts = "看涨 " + b + " · 看跌 " + r + " · 中性 " + n;
        break;
      case Language::TraditionalChinese:
        counts = "看漲 " + b + " · 看跌 " + r + " · 中性 " + n;
        break;
      case Language::English:
      case Language::Malay:
        counts = b + " bullish · " + r + " bearish · " + n + " neutral";
        break;
    }
    return agreement + " — " + counts;
  }
  // The full-width colon brings its own spacing, so only the other form has a space after it.
  const std::string colon = isChinese(language) ? "：" : ": ";
  return agreement + " — " + word(t::kConfirmWord, language) + colon +
         profileDirectionWord(confirmDir, language) + " · " + word(t::kTrendWord, language) +
         colon + profileDirectionWord(trendDir, language);
}

// Codes are matched exactly, and anything else, including an empty text, gives the neutral label.
std::string_view oiQuadrantLabel(std::string_view code, Language language) {
  if (code == "NEW_LONGS") return t::kOiNewLongs.form(language);
  if (code == "LONG_LIQUIDATION") return t::kOiLongLiquidation.form(language);
  if (code == "NEW_SHORTS") return t::kOiNewShorts.form(language);
  if (code == "SHORT_COVERING") return t::kOiShortCovering.form(language);
  return t::kOiNeutral.form(language);
}

}  // namespace confirmation
