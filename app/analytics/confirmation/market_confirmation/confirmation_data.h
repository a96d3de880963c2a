#pragma once
// The Market Confirmation answer as the card keeps it, its configuration, and the words and
// colours of its status and direction vocabularies. A row is one reading (one symbol on one
// timeframe) as the server sent it: a JSON object, read leniently where it is shown.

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

// One answer. Rows are the objects of its "data" list in the server's order (other items and
// those past kConfirmationRowLimit dropped).
struct ConfirmationAnswer {
  std::vector<nlohmann::json> rows;
  nlohmann::json summaryTopLimit;  // as sent; summaryTopLimit() reads it
  std::optional<std::string> lastUpdated;
};

// Takes the decoded answer apart without copying its rows (the main loop's share of a large
// answer). A value that is not an object gives an empty answer.
ConfirmationAnswer confirmationAnswerFrom(nlohmann::json&& answer);
// Frees an answer no longer shown on a worker: a thousand rows take the main loop milliseconds.
void releaseConfirmationAnswer(ConfirmationAnswer&& answer);
// The rows of a decoded answer, copied.
std::vector<nlohmann::json> confirmationRows(const nlohmann::json& answer);

// The card's names of the shared lenient readers: a number, or a numeric text; 0 when unreadable.
inline double jsonDoubleOrZero(const nlohmann::json& value) {
  return common::asDoubleOrZero(value);
}
inline long long jsonIntValue(const nlohmann::json& value) { return common::asIntOrZero(value); }
// "-" for 0, 2 decimals from magnitude 1, else 6 decimals.
std::string formatConfirmationNumber(const nlohmann::json& value);

// A row member's text; `fallback` when it is missing or null. Non-text values in their JSON form.
std::string rowText(const nlohmann::json& row, std::string_view member, std::string_view fallback);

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
