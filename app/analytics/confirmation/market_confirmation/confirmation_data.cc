/*
 * Turns a decoded answer into typed rows and supplies the names, number texts, labels and colours
 * that go with them. confirmationAnswerFrom passes the "data" list to rowsOf, which reads each
 * object through readConfirmationRow; releaseConfirmationAnswer later hands the rows to a worker
 * to be freed. The functions keep no state between calls. Unusable input ends in a default, such
 * as no rows, 0, "-" or a general label.
 */
#include "analytics/confirmation/market_confirmation/confirmation_data.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "analytics/confirmation/market_confirmation/confirmation_texts.h"
#include "common/json_fields.h"
#include "common/markets/dashboard_symbols.h"
#include "common/text_utilities.h"
#include "platform/json_worker.h"

namespace confirmation {
namespace {

namespace t = confirmation::texts;

// Shared by confirmationAnswerFrom and confirmationRows, so both apply the same filter and limit.
// A value that is not an array gives no rows.
std::vector<ConfirmationRow> rowsOf(const nlohmann::json& data) {
  std::vector<ConfirmationRow> rows;
  if (!data.is_array()) return rows;
  rows.reserve(std::min<std::size_t>(data.size(), kConfirmationRowLimit));
  for (const auto& item : data) {
    // Non-objects are skipped before the limit is checked, so they use up none of it: 5 nulls
    // followed by 1000 objects still give 1000 rows.
    if (!item.is_object()) continue;
    if (rows.size() == static_cast<std::size_t>(kConfirmationRowLimit)) break;
    rows.push_back(readConfirmationRow(item));
  }
  return rows;
}

// snprintf cuts the text at 63 characters, so a huge value loses its last digits instead of
// running past the buffer.
std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

std::string_view confirmationViewName(MarketConfirmationView view) {
  return view == MarketConfirmationView::Candidates ? "candidates" : "summary";
}

// Matches the exact names confirmationViewName writes. Another text gives none, which leaves the
// choice of a default to the caller.
std::optional<MarketConfirmationView> confirmationViewFromName(std::string_view name) {
  if (name == "summary") return MarketConfirmationView::Summary;
  if (name == "candidates") return MarketConfirmationView::Candidates;
  return std::nullopt;
}

std::string_view confirmationSortName(MarketConfirmationSort sort) {
  switch (sort) {
    case MarketConfirmationSort::Strongest:
      return "strongest";
    case MarketConfirmationSort::Newest:
      return "newest";
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case MarketConfirmationSort::Symbol:
      break;
  }
  return "symbol";
}

std::optional<MarketConfirmationSort> confirmationSortFromName(std::string_view name) {
  if (name == "strongest") return MarketConfirmationSort::Strongest;
  if (name == "newest") return MarketConfirmationSort::Newest;
  if (name == "symbol") return MarketConfirmationSort::Symbol;
  return std::nullopt;
}

MarketConfirmationConfig defaultConfirmationConfig() { return {}; }

// Only the symbol and the view are set; the minimum stays at 3 and the sort at Symbol, from the
// struct's own defaults.
MarketConfirmationConfig confirmationPageConfig(std::string symbol) {
  return {.symbol = std::move(symbol), .view = MarketConfirmationView::Candidates};
}

// The minimum is 0 here, not the default 3, so it holds no reading back for having few
// confirmations. A missing or empty symbol becomes "ALL".
MarketConfirmationConfig confirmationCoinConfig(std::optional<std::string> symbol) {
  return {.symbol = symbol && !symbol->empty() ? std::move(*symbol) : std::string("ALL"),
          .minConfirmations = 0,
          .sort = MarketConfirmationSort::Strongest,
          .view = MarketConfirmationView::Candidates};
}

// The default configuration gives "market-confirmation-ALL-3". Direction, status, sort and view
// are not part of the key, so two configurations that differ only in those share it.
std::string confirmationCardKey(const MarketConfirmationConfig& config) {
  return "market-confirmation-" + config.symbol + "-" + std::to_string(config.minConfirmations);
}

ConfirmationRow readConfirmationRow(const nlohmann::json& row) {
  using common::memberOrNull;
  using common::memberText;
  ConfirmationRow out;
  out.symbol = memberText(row, "symbol");
  out.timeframe = memberText(row, "timeframe");
  out.direction = memberText(row, "direction");
  out.status = memberText(row, "status");
  out.sourceLatestAt = memberText(row, "source_latest_at");
  auto number = [&row](std::string_view member) {
    return jsonDoubleOrZero(memberOrNull(row, member));
  };
  auto count = [&row](std::string_view member) { return jsonIntValue(memberOrNull(row, member)); };
  out.confluenceScore = number("confluence_score");
  out.price = number("price");
  out.bullishScore = number("bullish_score");
  out.bearishScore = number("bearish_score");
  out.scannerConfidence = number("scanner_confidence");
  out.breakoutLevel = number("breakout_level");
  out.supportLevel = number("support_level");
  out.resistanceLevel = number("resistance_level");
  out.bullishConfirmations = count("bullish_confirmations");
  out.bearishConfirmations = count("bearish_confirmations");
  out.opposingConfirmations = count("opposing_confirmations");
  out.higherTimeframeConfirmations = count("higher_timeframe_confirmations");
  out.macdBullishProfiles = count("macd_bullish_profiles");
  out.macdBearishProfiles = count("macd_bearish_profiles");
  out.macdNeutralProfiles = count("macd_neutral_profiles");
  // These are stored as JSON values the row owns, so it stays usable after the decoded answer is
  // gone.
  out.tdContext = memberOrNull(row, "td_context");
  out.riskContext = memberOrNull(row, "risk_context");
  out.breakoutStatus = memberOrNull(row, "breakout_status");
  out.priceOiDirection = memberOrNull(row, "price_oi_direction");
  out.priceOiAction = memberOrNull(row, "price_oi_action");
  out.macdAgreement = memberOrNull(row, "macd_agreement");
  // Items that are not objects are dropped and the rest keep their order, which matters because
  // profileAgreementText takes the first item of a source.
  if (const auto& evidence = memberOrNull(row, "evidence"); evidence.is_array())
    for (const auto& item : evidence)
      if (item.is_object())
        out.evidence.push_back({memberText(item, "source"), memberText(item, "direction"),
                                jsonDoubleOrZero(memberOrNull(item, "weight"))});
  return out;
}

// Gives one row for each input, without the object filter and the limit that rowsOf applies, so
// positions match the input.
std::vector<ConfirmationRow> readConfirmationRows(const std::vector<nlohmann::json>& rows) {
  std::vector<ConfirmationRow> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(readConfirmationRow(row));
  return out;
}

ConfirmationAnswer confirmationAnswerFrom(nlohmann::json&& answer) {
  ConfirmationAnswer out;
  if (!answer.is_object()) return out;
  // Each member is looked up on its own, so an answer without "data" can still carry its limit and
  // update time.
  if (auto data = answer.find("data"); data != answer.end()) out.rows = rowsOf(*data);
  if (auto limit = answer.find("summary_top_limit"); limit != answer.end())
    out.summaryTopLimit = std::move(*limit);
  out.lastUpdated = common::textOrNone(answer, "last_updated");
  return out;
}

// Only the rows go to the worker; the other members stay in the caller's object. An answer without
// rows starts no job.
void releaseConfirmationAnswer(ConfirmationAnswer&& answer) {
  if (answer.rows.empty()) return;
  // Behind a shared pointer, copying the job copies a pointer and not the rows.
  auto rows = std::make_shared<std::vector<ConfirmationRow>>(std::move(answer.rows));
  // The worker holds the only reference once the job has run.
  platform::detail::runOnWorker([rows = std::move(rows)]() mutable { rows.reset(); }, [] {});
}

// Leaves the answer as it was, unlike confirmationAnswerFrom, which moves the limit out.
std::vector<ConfirmationRow> confirmationRows(const nlohmann::json& answer) {
  return rowsOf(common::memberOrNull(answer, "data"));
}

std::string formatConfirmationNumber(const nlohmann::json& value) {
  return formatConfirmationNumber(jsonDoubleOrZero(value));
}

// Zero also stands for an unreadable value, so both show "-". The magnitude decides the decimals,
// so negatives follow the same rule: 1234.5 gives "1234.50", -0.25 gives "-0.250000", and
// 0.0000001 rounds to "0.000000" and not to "-".
std::string formatConfirmationNumber(double x) {
  if (x == 0) return "-";
  return fixed(x, std::fabs(x) >= 1 ? 2 : 6);
}

std::string confirmationDisplaySymbolOf(const nlohmann::json& value) {
  return common::confirmationDisplaySymbol(common::textForm(value));
}

std::string confirmationSymbolKeyOf(const nlohmann::json& value) {
  return common::confirmationSymbolKey(common::textForm(value));
}

std::string_view confirmationStatusLabel(std::string_view status, Language language) {
  if (status == "CONFIRMED") return t::kStatusConfirmed.form(language);
  if (status == "DEVELOPING") return t::kStatusDeveloping.form(language);
  if (status == "WATCH") return t::kStatusWatch.form(language);
  if (status == "CONFLICTED") return t::kStatusConflicted.form(language);
  if (status == "MIXED") return t::kStatusMixed.form(language);
  if (status == "STALE") return t::kStatusStale.form(language);
  return t::kStatusAll.form(language);
}

common::Argb confirmationStatusColour(std::string_view status, const common::ColorSet& colors) {
  using common::ChartColor;
  if (status == "CONFIRMED") return common::upColor(colors, 0xFF009688, 0xFFF44336);
  if (status == "DEVELOPING")
    return common::resolveTokenColour(colors, ChartColor::Info, 0xFF2196F3);
  if (status == "WATCH") return common::resolveTokenColour(colors, ChartColor::Caution, 0xFFFF8F00);
  if (status == "CONFLICTED")
    return common::resolveTokenColour(colors, ChartColor::Warning, 0xFFFF5722);
  if (status == "MIXED") return common::resolveTokenColour(colors, ChartColor::Special, 0xFF9C27B0);
  if (status == "STALE") return common::resolveTokenColour(colors, ChartColor::Neutral, 0xFF607D8B);
  // An unknown status asks for the same Neutral token as STALE; only the colour passed with it
  // differs.
  return common::resolveTokenColour(colors, ChartColor::Neutral, 0xFF9E9E9E);
}

std::string_view confirmationDirectionLabel(std::string_view direction, Language language) {
  if (direction == "BULLISH") return t::kDirectionBullish.form(language);
  if (direction == "BEARISH") return t::kDirectionBearish.form(language);
  return t::kDirectionMixed.form(language);
}

common::Argb confirmationDirectionColour(std::string_view direction,
                                         const common::ColorSet& colors) {
  // Both directions pass the same two colours in the same order, so the difference between them
  // comes from upColor and downColor alone. Keep the pairs alike when changing one.
  if (direction == "BULLISH") return common::upColor(colors, 0xFF4CAF50, 0xFFFF5252);
  if (direction == "BEARISH") return common::downColor(colors, 0xFF4CAF50, 0xFFFF5252);
  return common::resolveTokenColour(colors, common::ChartColor::Caution, 0xFFFF8F00);
}

}  // namespace confirmation
