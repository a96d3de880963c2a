#include "analytics/scanner/rotation/rotation_map_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "common/date_time_parse.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/column_labels.h"

namespace scanner {
namespace {

// A text cut to the bound.
std::string bounded(std::string_view text) {
  return common::cutToCodePoints(text, kMaxRotationText);
}

std::optional<std::string> valueText(const nlohmann::json& cell, std::string_view key) {
  auto text = common::textForm(common::memberOrNull(cell, key));
  if (!text) return std::nullopt;
  return bounded(*text);
}

std::string memberString(const nlohmann::json& cell, std::string_view key) {
  const auto& value = common::memberOrNull(cell, key);
  return value.is_string() ? bounded(value.get<std::string>()) : std::string();
}

}  // namespace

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
    if (!instant) {
      std::sort(times.begin(), times.end());
      return;
    }
    parsed.emplace_back(*instant, &time);
  }
  std::sort(parsed.begin(), parsed.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : *x.second < *y.second;
  });
  std::vector<std::string> sorted;
  sorted.reserve(times.size());
  for (auto& [instant, text] : parsed) sorted.push_back(std::move(*text));
  times = std::move(sorted);
}

const RotationCell* RotationMapModel::cellAt(std::size_t row, std::size_t column) const {
  if (row >= rows.size() || column >= columns.size()) return nullptr;
  const auto index = slots[row * columns.size() + column];
  return index < 0 ? nullptr : &cells[static_cast<std::size_t>(index)];
}

RotationMapModel buildRotationMap(const nlohmann::json& rotation,
                                  std::span<const std::string> rowSymbols) {
  RotationMapModel model;
  if (!rotation.is_array()) return model;
  // symbol|timestamp to the cell; the later one of a pair wins.
  std::unordered_map<std::string, std::size_t> lookup;
  std::unordered_map<std::string, std::size_t> columnOf;
  std::size_t read = 0;
  for (const auto& item : rotation) {
    if (!item.is_object()) continue;
    if (++read > kMaxRotationCells) break;
    RotationCell cell;
    cell.symbol = memberString(item, "symbol");
    cell.timestamp = memberString(item, "timestamp");
    if (const auto& direction = common::memberOrNull(item, "direction"); !direction.is_null())
      cell.direction =
          direction.is_string() ? nlohmann::json(bounded(direction.get<std::string>())) : direction;
    const auto word = common::asciiUpper(common::textOrJson(cell.direction));
    cell.tone = word == "BULLISH"   ? RotationTone::Bullish
                : word == "BEARISH" ? RotationTone::Bearish
                                    : RotationTone::Neutral;
    cell.confidence =
        std::clamp(common::asDoubleOrZero(common::memberOrNull(item, "confidence")), 0.0, 100.0);
    cell.events = common::asIntOrZero(common::memberOrNull(item, "event_count"));
    cell.lastPrice = valueText(item, "last_price");
    cell.supportLevel = valueText(item, "support_level");
    cell.resistanceLevel = valueText(item, "resistance_level");
    model.noCells = false;
    if (!columnOf.contains(cell.timestamp)) {
      if (columnOf.size() >= kMaxRotationColumns) continue;  // beyond the bound: not shown
      columnOf.emplace(cell.timestamp, 0);
    }
    auto key = cell.symbol + "|" + cell.timestamp;
    if (auto it = lookup.find(key); it != lookup.end()) {
      model.cells[it->second] = std::move(cell);
    } else {
      lookup.emplace(std::move(key), model.cells.size());
      model.cells.push_back(std::move(cell));
    }
  }
  if (model.noCells) return model;
  model.columns.reserve(columnOf.size());
  for (const auto& [time, index] : columnOf) model.columns.push_back(time);
  sortRotationTimes(model.columns);
  for (std::size_t c = 0; c < model.columns.size(); ++c) columnOf[model.columns[c]] = c;
  const auto rowCount = std::min(rowSymbols.size(), kMaxRotationRows);
  model.rows.assign(rowSymbols.begin(), rowSymbols.begin() + static_cast<long>(rowCount));
  std::unordered_map<std::string_view, std::vector<std::size_t>> rowsOf;
  for (std::size_t r = 0; r < model.rows.size(); ++r) rowsOf[model.rows[r]].push_back(r);
  model.slots.assign(model.rows.size() * model.columns.size(), -1);
  for (std::size_t i = 0; i < model.cells.size(); ++i) {
    const auto it = rowsOf.find(model.cells[i].symbol);
    if (it == rowsOf.end()) continue;
    const auto column = columnOf.at(model.cells[i].timestamp);
    for (auto row : it->second)
      model.slots[row * model.columns.size() + column] = static_cast<std::int32_t>(i);
  }
  model.labelStep = rotationLabelStep(model.columns.size());
  return model;
}

int rotationLabelStep(std::size_t columns) { return std::max(1, static_cast<int>(columns / 6)); }

std::string rotationColumnLabel(std::string_view timestamp) {
  if (common::codePointCount(timestamp) < 16) return std::string(timestamp);
  return common::codePointSlice(timestamp, 11, 16);
}

double rotationTileOpacity(double confidence) {
  return std::clamp(confidence, 0.0, 100.0) / 140.0 + 0.2;
}

std::string rotationCellText(const RotationCell& cell, ::texts::Language language) {
  const auto tr = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  const auto orDash = [](const std::optional<std::string>& value) {
    return value ? *value : std::string("\u2014");
  };
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, cell.confidence, std::chars_format::fixed, 1)
          .ptr;
  const std::string confidence(buffer, end);
  const std::string languageKey = language == ::texts::Language::Malay                ? "ms"
                                  : language == ::texts::Language::SimplifiedChinese  ? "zh"
                                  : language == ::texts::Language::TraditionalChinese ? "zh_Hant"
                                                                                      : "en";
  std::string text = cell.symbol + "  " + cell.timestamp + "\n";
  text += macd::localizeDirection(cell.direction, language) + "  " + confidence + "/100\n";
  text += tr(texts::kPrice) + ": " + orDash(cell.lastPrice) + "\n";
  text += values::columnLabel(languageKey, "support_level") + " / " +
          values::columnLabel(languageKey, "resistance_level") + ": " + orDash(cell.supportLevel) +
          " / " + orDash(cell.resistanceLevel) + "\n";
  text += tr(texts::kEvent) + ": " + std::to_string(cell.events);
  return text;
}

}  // namespace scanner
