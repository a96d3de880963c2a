#pragma once
// The display text of one cell of the service's analytics tables: the table's own state rules
// first, then the rules by column name (tags, directions, regimes, margin modes, entry types,
// statuses, reasons, yes/no), then the caller's numeric display text.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace values {

class TextPattern;

struct TableCellOptions {
  // What the cell shows when no rule gives a label; the value's trimmed text when unset.
  std::optional<std::string_view> displayText;
  // The server table the row comes from; its state rules apply only when it is named.
  std::optional<std::string_view> tableName;
};

// Never none and never empty for a present value: a code no rule knows shows as displayText.
std::string formatTableValue(const texts::AppLocalizations& l10n, std::string_view column,
                             const nlohmann::json& raw, const TableCellOptions& options = {});

// The label of a table's own rule for the column, or none when no rule of the table applies.
std::optional<std::string> translateStateColumn(const texts::AppLocalizations& l10n,
                                                std::optional<std::string_view> table,
                                                std::string_view column, const nlohmann::json& raw);

// The numeric display text: leverage as "10x", prices and PnL as amounts, "_pct" columns with
// two decimals, plain decimals without trailing zeros, anything else as it came.
std::string formatNumberCell(std::string_view column, const nlohmann::json& raw);

// Columns that hold prices or money: a name holding "price" or "pnl", or sl, tp, tp2, tp3,
// trailing_sl, avg_win, avg_loss.
bool isPriceLikeColumn(std::string_view column);

// The column families the cell rules know, by a trimmed, lower-cased name: yes/no columns (the
// named ones and every "is_*", "*_enabled", "*_confirmed"), direction words, indicator tags.
bool isYesNoColumn(std::string_view column);
bool isDirectionColumn(std::string_view column);
bool isIndicatorTagColumn(std::string_view column);

// A plain decimal text: an optional "-", digits, ".", digits, nothing else.
const TextPattern& decimalTextPattern();

}  // namespace values
