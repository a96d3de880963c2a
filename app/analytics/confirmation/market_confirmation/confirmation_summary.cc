/*
 * Turns the rows of a loaded answer into what the card's two views show. For the candidates it
 * filters the rows and sorts pointers to those kept. For the summary it groups eligible rows by
 * coin, keeps the coins that the asked side dominates, ranks and cuts them, and then turns each
 * entry into display texts. Both lists point into the caller's rows, so they are valid only while
 * those rows stay alive and unmoved. With no answer in the card's state, both are empty.
 */
#include "analytics/confirmation/market_confirmation/confirmation_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "analytics/confirmation/market_confirmation/confirmation_row_texts.h"
#include "analytics/confirmation/market_confirmation/confirmation_texts.h"
#include "common/json_fields.h"
#include "common/markets/dashboard_symbols.h"
#include "common/markets/scanner_timeframes.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

namespace t = confirmation::texts;

double score(const ConfirmationRow& row) { return row.confluenceScore; }

std::string statusOf(const ConfirmationRow& row) { return row.status.value_or(""); }
std::string directionOf(const ConfirmationRow& row) { return row.direction.value_or(""); }

// Decides which readings count in the summary. A missing status becomes empty text and ranks 0,
// like any code without a rank, so a CONFIRMED row with no direction and a BULLISH row with an
// unranked status both stay out.
bool eligible(const ConfirmationRow& row) {
  const std::string direction = directionOf(row);
  return confirmationStatusRank(statusOf(row)) > 0 &&
         (direction == "BULLISH" || direction == "BEARISH");
}

std::string scoreOutOf100(const ConfirmationRow& row) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.0f/100", score(row));
  return buffer;
}

}  // namespace

int confirmationStatusRank(std::string_view status) {
  if (status == "CONFIRMED") return 3;
  if (status == "DEVELOPING") return 2;
  if (status == "WATCH") return 1;
  return 0;
}

int summaryTopLimit(const nlohmann::json& value) {
  if (!value.is_number()) return kDefaultSummaryTopLimit;
  // Read as a double so that fractions and numbers beyond int can be handled: 12.9 becomes 12. The
  // negated test below also sends NaN to the default, and the upper bound is tested before the
  // cast because converting an out-of-range double to int is undefined.
  const double limit = value.get<double>();
  if (!(limit > 0)) return kDefaultSummaryTopLimit;
  // A whole part below one (0.5) leaves no entries; huge values are every entry.
  return limit >= 2147483647.0 ? 2147483647 : static_cast<int>(std::trunc(limit));
}

int summaryTopLimit(const ConfirmationAnswer& answer) {
  return summaryTopLimit(answer.summaryTopLimit);
}

// Rank is compared before score, so a DEVELOPING row at 40 goes ahead of a WATCH row at 95. Zero
// leaves the tie to the caller: the summary keeps the earlier row as leading, and moves on to
// further keys when it orders entries.
int compareConfirmationRows(const ConfirmationRow& a, const ConfirmationRow& b) {
  const int rankA = confirmationStatusRank(statusOf(a));
  const int rankB = confirmationStatusRank(statusOf(b));
  if (rankA != rankB) return rankA > rankB ? -1 : 1;
  const double scoreA = score(a), scoreB = score(b);
  if (scoreA != scoreB) return scoreA > scoreB ? -1 : 1;
  return 0;
}

// "ALL" switches a filter off. Direction and status must equal the row's code exactly, while coins
// are compared through confirmationSymbolKey on both sides. A row without a direction or status is
// matched as empty text.
std::vector<const ConfirmationRow*> filteredConfirmationRows(
    const std::vector<ConfirmationRow>& rows, std::string_view direction, std::string_view status,
    std::string_view symbol, MarketConfirmationSort sort) {
  const std::string wanted =
      symbol == "ALL" ? std::string() : common::confirmationSymbolKey(symbol);
  std::vector<const ConfirmationRow*> kept;
  for (const auto& row : rows) {
    if (direction != "ALL" && directionOf(row) != direction) continue;
    if (status != "ALL" && statusOf(row) != status) continue;
    if (symbol != "ALL" && common::confirmationSymbolKey(row.symbol) != wanted) continue;
    kept.push_back(&row);
  }
  switch (sort) {
    case MarketConfirmationSort::Strongest:
      // Score alone decides here, without the status rank that compareConfirmationRows puts first;
      // equal scores keep the answer's order.
      std::stable_sort(kept.begin(), kept.end(),
                       [](const auto* a, const auto* b) { return score(*a) > score(*b); });
      break;
    case MarketConfirmationSort::Newest:
    case MarketConfirmationSort::Symbol: {
      // A missing key compares as "null".
      const bool newest = sort == MarketConfirmationSort::Newest;
      // Flips the comparison so that the later text comes first for Newest. The keys are compared
      // as text, so a missing time, read as "null", goes ahead of times that start with a digit,
      // while under Symbol a missing coin goes after names in capitals.
      const int direction = newest ? -1 : 1;
      std::vector<std::pair<std::string_view, const ConfirmationRow*>> keyed;
      keyed.reserve(kept.size());
      for (const auto* row : kept) {
        const auto& key = newest ? row->sourceLatestAt : row->symbol;
        keyed.emplace_back(key ? std::string_view(*key) : std::string_view("null"), row);
      }
      std::stable_sort(keyed.begin(), keyed.end(), [direction](const auto& a, const auto& b) {
        return common::compareCodeUnits(a.first, b.first) * direction < 0;
      });
      for (std::size_t i = 0; i < keyed.size(); ++i) kept[i] = keyed[i].second;
      break;
    }
  }
  return kept;
}

std::vector<const ConfirmationRow*> filteredConfirmationRows(
    const MarketConfirmationCardState& state) {
  if (!state.answer) return {};
  return filteredConfirmationRows(state.answer->rows, state.directionFilter, state.statusFilter,
                                  state.symbol, state.sort);
}

// A side other than "BULLISH" or "BEARISH" matches no eligible row and so gives an empty list.
std::vector<ConfirmationSummaryEntry> buildConfirmationSummary(
    const std::vector<ConfirmationRow>& rows, std::string_view side, int topLimit) {
  const std::string_view other = side == "BULLISH" ? "BEARISH" : "BULLISH";
  struct Group {
    std::vector<const ConfirmationRow*> rows;
  };
  // Groups in the order their coins first appear.
  std::vector<std::pair<std::string, Group>> groups;
  std::map<std::string, std::size_t, std::less<>> index;
  for (const auto& row : rows) {
    if (!eligible(row)) continue;
    const auto symbol = row.symbol.value_or("");
    if (symbol.empty()) continue;
    const std::string key = common::confirmationDisplaySymbol(symbol);
    // groups.size() is the position the new group is about to take, so the map entry must be made
    // before the group is added. Positions are stored, not pointers, because the vector moves its
    // elements as it grows.
    auto [at, fresh] = index.try_emplace(key, groups.size());
    if (fresh) groups.emplace_back(key, Group{});
    groups[at->second].second.rows.push_back(&row);
  }

  std::vector<ConfirmationSummaryEntry> entries;
  for (auto& [symbol, group] : groups) {
    std::vector<const ConfirmationRow*> sideRows;
    int sideConfirmed = 0, otherCount = 0, otherConfirmed = 0;
    for (const auto* row : group.rows) {
      const bool confirmed = statusOf(*row) == "CONFIRMED";
      if (directionOf(*row) == side) {
        sideRows.push_back(row);
        sideConfirmed += confirmed;
      } else if (directionOf(*row) == other) {
        ++otherCount;
        otherConfirmed += confirmed;
      }
    }
    if (sideRows.empty()) continue;
    const int sideCount = static_cast<int>(sideRows.size());
    // More readings win, and on equal counts more CONFIRMED ones. With 2 bullish and 1 bearish the
    // coin is skipped for BEARISH (1 < 2); with 1 of each and only the bullish one CONFIRMED it is
    // skipped there too (0 < 1). A full tie passes for either side, so both lists show the coin.
    if (sideCount != otherCount ? sideCount < otherCount : sideConfirmed < otherConfirmed) continue;

    ConfirmationSummaryEntry entry;
    entry.symbol = symbol;
    entry.leading = sideRows.front();
    std::vector<std::optional<std::string>> timeframes;
    for (const auto* row : sideRows) {
      // Replaced only by a strictly better row, so of equal rows the first in the answer stays
      // leading.
      if (compareConfirmationRows(*row, *entry.leading) < 0) entry.leading = row;
      timeframes.push_back(row->timeframe);
    }
    entry.timeframes = common::sortTimeframes(timeframes);
    entry.opposing = static_cast<int>(group.rows.size()) - sideCount;
    entries.push_back(std::move(entry));
  }

  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    if (const int order = compareConfirmationRows(*a.leading, *b.leading); order != 0)
      return order < 0;
    if (a.timeframes.size() != b.timeframes.size())
      return a.timeframes.size() > b.timeframes.size();
    return common::compareCodeUnits(a.symbol, b.symbol) < 0;
  });
  // Cut after sorting, so the strongest entries remain. Zero leaves an empty list, and a negative
  // limit means no cut.
  if (topLimit >= 0 && entries.size() > static_cast<std::size_t>(topLimit))
    entries.resize(static_cast<std::size_t>(topLimit));
  return entries;
}

std::vector<ConfirmationSummaryEntry> buildConfirmationSummary(
    const MarketConfirmationCardState& state, std::string_view side) {
  if (!state.answer) return {};
  return buildConfirmationSummary(state.answer->rows, side, summaryTopLimit(*state.answer));
}

ConfirmationSummaryRowValues confirmationSummaryRowValues(const ConfirmationSummaryEntry& entry,
                                                          std::string_view side, Language language,
                                                          const common::ColorSet& colors) {
  static const ConfirmationRow empty;
  const ConfirmationRow& row = entry.leading ? *entry.leading : empty;
  ConfirmationSummaryRowValues values;
  values.key = "market-confirmation-summary:" + std::string(side) + ":" + entry.symbol;
  values.title = entry.symbol;
  values.status = row.status.value_or("WATCH");
  values.statusLabel = std::string(confirmationStatusLabel(values.status, language));
  values.statusColour = confirmationStatusColour(values.status, colors);
  values.sideColour = confirmationDirectionColour(side, colors);
  values.scoreLabel = std::string(t::kConfluenceScore.form(language));
  values.scoreText = scoreOutOf100(row);
  values.confirmationsLabel = std::string(t::kConfirmations.form(language));
  // Taken from the leading row alone, whereas the opposing number below counts readings across the
  // whole coin.
  values.confirmationsText =
      std::to_string(side == "BULLISH" ? row.bullishConfirmations : row.bearishConfirmations);
  values.opposingLabel = std::string(t::kOpposing.form(language));
  values.opposingText = std::to_string(entry.opposing);
  values.opposingWarns = entry.opposing >= 1;
  // Without opposing readings the colour keeps its default value, so opposingWarns must be checked
  // before it is used.
  if (values.opposingWarns)
    values.opposingColour =
        common::resolveTokenColour(colors, common::ChartColor::Warning, 0xFFFF9800);
  values.timeframesLabel = std::string(t::kTimeframes.form(language));
  for (const auto& timeframe : entry.timeframes) {
    if (!values.timeframesText.empty()) values.timeframesText += " · ";
    values.timeframesText += timeframe;
  }
  values.timeframe = row.timeframe.value_or("");
  return values;
}

std::string_view confirmationSummaryEmptyText(Language language) {
  return t::kSummaryEmpty.form(language);
}

// The number is joined with no space added here: the lead ends in a space and the rest begins with
// "+", so 3 reads "at 3+ confirmations" in English.
std::string confirmationSummaryAboutText(int minConfirmations, Language language) {
  return std::string(t::kSummaryAboutLead.form(language)) + std::to_string(minConfirmations) +
         std::string(t::kSummaryAboutRest.form(language));
}

}  // namespace confirmation
