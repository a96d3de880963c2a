/*
 * Turns the answer's flat list of cells into a grid of coins by times, and words the labels and
 * texts of that grid. buildRotationMap collects the times in the order they appear, sorts them,
 * and then fills a table of slots that point into the cell list; cellAt reads that table. Cells
 * keep pointers into the answer's JSON, which rotationCellText follows later, so the answer must
 * outlive the model's use. The owner handle stored in the model serves to hold it.
 */
#include "analytics/scanner/rotation/rotation_map_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/time/date_time_parse.h"
#include "common/values/column_labels.h"

namespace scanner {
namespace {

// A text cut to the bound.
std::string bounded(std::string_view text) {
  return common::cutToCodePoints(text, kMaxRotationText);
}

// The member as the server wrote it, or "—".
std::string valueText(const nlohmann::json* cell, std::string_view key) {
  // A static null gives both branches an object to refer to, so the member is read without a copy.
  static const nlohmann::json kNull;
  const auto text = common::textForm(cell ? common::memberOrNull(*cell, key) : kNull);
  return text ? bounded(*text) : std::string("\u2014");
}

}  // namespace

// Returns exactly -1, 0 or 1. When either text is not a time, both are compared as plain text.
// Using this as the comparator for a list that mixes both sorts could give a contradictory order,
// which is why sortRotationTimes picks one method for the whole list.
int compareRotationTimes(std::string_view a, std::string_view b) {
  const auto ta = common::tryParseDateTime(a);
  const auto tb = common::tryParseDateTime(b);
  if (ta && tb) return *ta < *tb ? -1 : *tb < *ta ? 1 : 0;
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void sortRotationTimes(std::vector<std::string>& times) {
  std::vector<std::pair<common::Instant, std::string*>> parsed;
  parsed.reserve(times.size());
  for (auto& time : times) {
    const auto instant = common::tryParseDateTime(time);
    // One unreadable time switches the entire list to text order. The pointers gathered so far are
    // dropped with the return, so reordering the strings under them does no harm.
    if (!instant) {
      std::sort(times.begin(), times.end());
      return;
    }
    parsed.emplace_back(*instant, &time);
  }
  std::sort(parsed.begin(), parsed.end(), [](const auto& x, const auto& y) {
    // Two spellings of the same instant are ordered by their text, so the result does not depend
    // on the input order.
    return x.first != y.first ? x.first < y.first : *x.second < *y.second;
  });
  std::vector<std::string> sorted;
  sorted.reserve(times.size());
  // The pointers lead into the old list, so it may only be replaced once each text has been moved
  // out.
  for (auto& [instant, text] : parsed) sorted.push_back(std::move(*text));
  times = std::move(sorted);
}

const RotationCell* RotationMapModel::cellAt(std::size_t row, std::size_t column) const {
  // Also covers a model without cells: its slot table is empty, but so are its columns, and the
  // check stops before the table is read.
  if (row >= rows.size() || column >= columns.size()) return nullptr;
  // Rows lie one after another: with 3 columns, row 2 and column 1 is slot 7. A negative entry
  // marks a place without a cell.
  const auto index = slots[row * columns.size() + column];
  return index < 0 ? nullptr : &cells[static_cast<std::size_t>(index)];
}

RotationMapModel buildRotationMap(const nlohmann::json& rotation,
                                  std::span<const std::string> rowSymbols,
                                  std::shared_ptr<const void> owner) {
  RotationMapModel model;
  // Set before the first return, so the model holds the handle whatever the answer contains.
  model.owner = std::move(owner);
  if (!rotation.is_array()) return model;
  const auto rowCount = std::min(rowSymbols.size(), kMaxRotationRows);
  model.rows.assign(rowSymbols.begin(), rowSymbols.begin() + static_cast<long>(rowCount));
  // The keys are views of the texts in model.rows, which must not change during the build. A coin
  // listed twice has two row numbers and its cell appears in both.
  std::unordered_map<std::string_view, std::vector<std::size_t>> rowsOf;
  for (std::size_t r = 0; r < model.rows.size(); ++r) rowsOf[model.rows[r]].push_back(r);
  // The times in the order first seen; the views point into `rotation`, alive for the build.
  std::unordered_map<std::string_view, std::size_t> columnOf;
  std::vector<std::string_view> seen;
  struct Placed {
    std::size_t column;  // in the order first seen
    const std::vector<std::size_t>* rows;
  };
  std::vector<Placed> placed;  // by cell
  std::size_t read = 0;
  for (const auto& item : rotation) {
    if (!item.is_object()) continue;
    // Counts each object, including those skipped below, so the bound limits the work done and not
    // just the cells kept.
    if (++read > kMaxRotationCells) break;
    // Cleared by any object, even one that no row or column will show.
    model.noCells = false;
    // One walk over the members: the cells are many and the lookups add up.
    std::string_view symbol, timestamp;
    const nlohmann::json* direction = nullptr;
    const nlohmann::json *confidence = nullptr, *events = nullptr;
    // Missing or non-text coins and times stay empty, so cells without a time share one column
    // with an empty heading.
    for (const auto& [key, value] : item.items()) {
      if (key == "symbol" && value.is_string())
        symbol = value.get_ref<const std::string&>();
      else if (key == "timestamp" && value.is_string())
        timestamp = value.get_ref<const std::string&>();
      else if (key == "direction")
        direction = &value;
      else if (key == "confidence")
        confidence = &value;
      else if (key == "event_count")
        events = &value;
    }
    auto column = columnOf.find(timestamp);
    if (column == columnOf.end()) {
      // Goes on instead of stopping, because later cells may belong to a column that already
      // exists.
      if (columnOf.size() >= kMaxRotationColumns) continue;  // beyond the bound: not shown
      column = columnOf.emplace(timestamp, seen.size()).first;
      seen.push_back(timestamp);
    }
    // The column is registered before this check, so a time that only unlisted coins have still
    // appears, as an empty column.
    const auto rows = rowsOf.find(symbol);
    if (rows == rowsOf.end()) continue;  // no row shows it
    static const nlohmann::json kNull;
    RotationCell cell;
    if (direction && !direction->is_null())
      cell.direction = bounded(common::textOrJson(*direction));
    // Only the comparison uses upper case; the cell keeps the direction as the server spelled it.
    const auto word = common::asciiUpper(cell.direction);
    cell.tone = word == "BULLISH"   ? RotationTone::Bullish
                : word == "BEARISH" ? RotationTone::Bearish
                                    : RotationTone::Neutral;
    // Out-of-range values are pulled in: 140 becomes 100 and -5 becomes 0.
    cell.confidence =
        std::clamp(common::asDoubleOrZero(confidence ? *confidence : kNull), 0.0, 100.0);
    cell.events = common::asIntOrZero(events ? *events : kNull);
    // A plain pointer into the answer, not a copy.
    cell.source = &item;
    model.cells.push_back(std::move(cell));
    // Grows together with model.cells, so one index serves both lists. The row list can be pointed
    // to because rowsOf no longer changes.
    placed.push_back({column->second, &rows->second});
  }
  if (model.noCells) return model;
  model.columns.reserve(seen.size());
  for (auto time : seen) model.columns.emplace_back(time);
  sortRotationTimes(model.columns);
  // Where each time went once sorted.
  std::vector<std::size_t> sortedColumn(seen.size());
  {
    // Maps each first-seen position to its sorted one: 10:00 then 09:00 sorts to 09:00, 10:00 and
    // gives 1, 0. Both lists hold the same distinct texts, so at() finds each one.
    std::unordered_map<std::string_view, std::size_t> at;
    for (std::size_t c = 0; c < model.columns.size(); ++c) at.emplace(model.columns[c], c);
    for (std::size_t i = 0; i < seen.size(); ++i) sortedColumn[i] = at.at(seen[i]);
  }
  const auto width = model.columns.size();
  model.slots.assign(model.rows.size() * width, -1);
  // In answer order, so a later cell of the same coin and time wins.
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (auto row : *placed[i].rows)
      model.slots[row * width + sortedColumn[placed[i].column]] = static_cast<std::int32_t>(i);
  // Cut only after placing, since two long times that differ beyond the bound must remain separate
  // columns, and the lookup needs the full text.
  for (auto& column : model.columns) column = bounded(column);
  model.labelStep = rotationLabelStep(width);
  return model;
}

// Whole division gives 4 for 24 columns and 5 for 35; below six columns it gives 0, which is
// raised to 1.
int rotationLabelStep(std::size_t columns) { return std::max(1, static_cast<int>(columns / 6)); }

std::string rotationColumnLabel(std::string_view timestamp) {
  // In the layout YYYY-MM-DDTHH:MM, the characters from 11 up to 16 are the hour and minute.
  // Shorter text is returned whole, and no time zone is applied.
  if (common::codePointCount(timestamp) < 16) return std::string(timestamp);
  return common::codePointSlice(timestamp, 11, 16);
}

double rotationTileOpacity(double confidence) {
  // Runs from 0.2 at confidence 0, so a weak tile stays visible, through 0.7 at 70 to about 0.91
  // at 100.
  return std::clamp(confidence, 0.0, 100.0) / 140.0 + 0.2;
}

std::string rotationCellText(const RotationCell& cell, std::string_view symbol,
                             std::string_view timestamp, ::texts::Language language) {
  const auto tr = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  char buffer[32];
  // to_chars ignores the locale, so the decimal sign is a point in each language. It writes no
  // terminator, hence the string built from its end pointer.
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, cell.confidence, std::chars_format::fixed, 1)
          .ptr;
  const std::string confidence(buffer, end);
  // columnLabel takes a text key instead of the enumeration; any language not named here uses the
  // English labels.
  const std::string languageKey = language == ::texts::Language::Malay                ? "ms"
                                  : language == ::texts::Language::SimplifiedChinese  ? "zh"
                                  : language == ::texts::Language::TraditionalChinese ? "zh_Hant"
                                                                                      : "en";
  std::string text = common::displayText(symbol) + "  " + std::string(timestamp) + "\n";
  text += macd::localizeDirection(nlohmann::json(cell.direction), language) + "  " + confidence +
          "/100\n";
  // Price and levels are read from the answer's own cell at call time, so they keep the server's
  // digits; a cell without a source shows dashes.
  text += tr(texts::kPrice) + ": " + valueText(cell.source, "last_price") + "\n";
  text += values::columnLabel(languageKey, "support_level") + " / " +
          values::columnLabel(languageKey, "resistance_level") + ": " +
          valueText(cell.source, "support_level") + " / " +
          valueText(cell.source, "resistance_level") + "\n";
  text += tr(texts::kEvent) + ": " + std::to_string(cell.events);
  return text;
}

}  // namespace scanner
