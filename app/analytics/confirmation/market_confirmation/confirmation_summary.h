#pragma once
// The Market Confirmation answer turned into its two views: the candidates (every reading that
// passes the direction, status and coin filters, in the member's order) and the summary (per
// coin, its strongest reading on the side that dominates it, cut to the server's top limit),
// with the summary rows' texts as plain values.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/market_confirmation/confirmation_data.h"
#include "analytics/confirmation/market_confirmation/market_confirmation_load.h"

namespace confirmation {

// CONFIRMED 3, DEVELOPING 2, WATCH 1, anything else 0.
int confirmationStatusRank(std::string_view status);

// The answer's summary_top_limit when it is a number above 0 (its whole part), else 10.
int summaryTopLimit(const nlohmann::json& value);
int summaryTopLimit(const ConfirmationAnswer& answer);

// Negative when a goes first: status rank, then confluence score, both descending.
int compareConfirmationRows(const ConfirmationRow& a, const ConfirmationRow& b);

// The candidate rows: the filters of `state`, ordered by its sort (pointers into its answer).
std::vector<const ConfirmationRow*> filteredConfirmationRows(
    const MarketConfirmationCardState& state);
std::vector<const ConfirmationRow*> filteredConfirmationRows(
    const std::vector<ConfirmationRow>& rows, std::string_view direction, std::string_view status,
    std::string_view symbol, MarketConfirmationSort sort);

struct ConfirmationSummaryEntry {
  std::string symbol{};                   // display form: BTC/USDT
  const ConfirmationRow* leading{};       // the strongest row of the side, into the answer
  std::vector<std::string> timeframes{};  // distinct, in timeframe order
  int opposing = 0;                       // the coin's eligible readings on the other side
};

// The entries of `side` ("BULLISH" or "BEARISH") from every row of the answer.
std::vector<ConfirmationSummaryEntry> buildConfirmationSummary(
    const std::vector<ConfirmationRow>& rows, std::string_view side, int topLimit);
std::vector<ConfirmationSummaryEntry> buildConfirmationSummary(
    const MarketConfirmationCardState& state, std::string_view side);

// One summary row as the screen lays it out.
struct ConfirmationSummaryRowValues {
  std::string key;  // "market-confirmation-summary:" side ":" symbol
  std::string title;
  std::string status;  // the leading row's, WATCH when missing
  std::string statusLabel;
  common::Argb statusColour{};
  std::string scoreLabel;  // "Confluence score"
  std::string scoreText;   // "82/100"
  std::string confirmationsLabel;
  std::string confirmationsText;
  common::Argb sideColour{};
  std::string opposingLabel;
  std::string opposingText;
  bool opposingWarns = false;  // at least one: the warning colour, else the secondary text's
  common::Argb opposingColour{};
  std::string timeframesLabel;
  std::string timeframesText;  // joined with " · "
  std::string timeframe;       // the leading row's
};

ConfirmationSummaryRowValues confirmationSummaryRowValues(const ConfirmationSummaryEntry& entry,
                                                          std::string_view side, Language language,
                                                          const common::ColorSet& colors);

// The summary panel's texts.
std::string_view confirmationSummaryEmptyText(Language language);
std::string confirmationSummaryAboutText(int minConfirmations, Language language);

}  // namespace confirmation
