#pragma once
// The Market Confirmation answer as the card keeps it, its configuration, and the words and
// colours of its status and direction vocabularies. A row is one reading (one symbol on one
// timeframe), read leniently once on a worker into a typed row the texts read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/json_fields.h"
#include "common/texts/language.h"

namespace confirmation {

using ::texts::Language;

// The card asks for this many rows; any beyond it are not kept.
inline constexpr int kConfirmationRowLimit = 1000;
inline constexpr int kDefaultMinConfirmations = 3;
inline constexpr int kDefaultSummaryTopLimit = 10;

enum class MarketConfirmationView { Summary, Candidates };
enum class MarketConfirmationSort { Strongest, Newest, Symbol };

std::string_view confirmationViewName(MarketConfirmationView view);  // "summary", "candidates"
std::optional<MarketConfirmationView> confirmationViewFromName(std::string_view name);
std::string_view confirmationSortName(MarketConfirmationSort sort);  // "strongest", ...
std::optional<MarketConfirmationSort> confirmationSortFromName(std::string_view name);

// What a host hands the card to start from. No view: the member's stored view is used.
struct MarketConfirmationConfig {
  std::string direction = "ALL";
  std::string status = "ALL";
  std::string symbol = "ALL";
  int minConfirmations = kDefaultMinConfirmations;
  MarketConfirmationSort sort = MarketConfirmationSort::Symbol;
  std::optional<MarketConfirmationView> view{};
  bool operator==(const MarketConfirmationConfig&) const = default;
};

// The configurations hosts build: the dashboard's default, the coin page's, and the
// dashboard's "open Market Confirmation for a coin" (no coin: every coin).
MarketConfirmationConfig defaultConfirmationConfig();
MarketConfirmationConfig confirmationPageConfig(std::string symbol);
MarketConfirmationConfig confirmationCoinConfig(std::optional<std::string> symbol);

// The dashboard's key of a card made from `config`: "market-confirmation-", symbol, "-", minimum.
std::string confirmationCardKey(const MarketConfirmationConfig& config);

// One evidence item of a row (object items only, in the server's order).
struct ConfirmationEvidence {
  std::optional<std::string> source;     // text form; none when missing or null
  std::optional<std::string> direction;  // text form; none when missing or null
  double weight = 0;
};

// One reading as the lenient readers give it: a text member in its text form (a non-text value
// in its JSON form; none when missing or null), a number member 0 when unreadable. The codes the
// value tables translate keep the server's scalar (null when missing).
struct ConfirmationRow {
  std::optional<std::string> symbol, timeframe, direction, status, sourceLatestAt;
  double confluenceScore = 0;
  double price = 0, bullishScore = 0, bearishScore = 0, scannerConfidence = 0;
  double breakoutLevel = 0, supportLevel = 0, resistanceLevel = 0;
  long long bullishConfirmations = 0, bearishConfirmations = 0, opposingConfirmations = 0;
  long long higherTimeframeConfirmations = 0;
  long long macdBullishProfiles = 0, macdBearishProfiles = 0, macdNeutralProfiles = 0;
  nlohmann::json tdContext, riskContext, breakoutStatus, priceOiDirection, priceOiAction;
  nlohmann::json macdAgreement;
  std::vector<ConfirmationEvidence> evidence;
};

// A row of the answer read once (on the worker that takes the answer apart).
ConfirmationRow readConfirmationRow(const nlohmann::json& row);
std::vector<ConfirmationRow> readConfirmationRows(const std::vector<nlohmann::json>& rows);

// One answer. Rows are the objects of its "data" list in the server's order (other items and
// those past kConfirmationRowLimit dropped).
struct ConfirmationAnswer {
  std::vector<ConfirmationRow> rows;
  nlohmann::json summaryTopLimit;  // as sent; summaryTopLimit() reads it
  std::optional<std::string> lastUpdated;
};

// Takes the decoded answer apart without copying its rows (the main loop's share of a large
// answer). A value that is not an object gives an empty answer.
ConfirmationAnswer confirmationAnswerFrom(nlohmann::json&& answer);
// Frees an answer no longer shown on a worker: a thousand rows take the main loop milliseconds.
void releaseConfirmationAnswer(ConfirmationAnswer&& answer);
// The rows of a decoded answer, read.
std::vector<ConfirmationRow> confirmationRows(const nlohmann::json& answer);

// The card's names of the shared lenient readers: a number, or a numeric text; 0 when unreadable.
inline double jsonDoubleOrZero(const nlohmann::json& value) {
  return common::asDoubleOrZero(value);
}
inline long long jsonIntValue(const nlohmann::json& value) { return common::asIntOrZero(value); }
// "-" for 0, 2 decimals from magnitude 1, else 6 decimals.
std::string formatConfirmationNumber(const nlohmann::json& value);
std::string formatConfirmationNumber(double value);

// The shared symbol forms (common/markets/dashboard_symbols.h) of a JSON value's text: the
// title form (BTCUSDT gives BTC/USDT; missing: empty) and the key one coin's rows share (BTC).
std::string confirmationDisplaySymbolOf(const nlohmann::json& value);
std::string confirmationSymbolKeyOf(const nlohmann::json& value);

// The status and direction words (exact, case-sensitive codes; anything else All / Mixed).
std::string_view confirmationStatusLabel(std::string_view status, Language language);
common::Argb confirmationStatusColour(std::string_view status, const common::ColorSet& colors);
std::string_view confirmationDirectionLabel(std::string_view direction, Language language);
common::Argb confirmationDirectionColour(std::string_view direction,
                                         const common::ColorSet& colors);

}  // namespace confirmation
