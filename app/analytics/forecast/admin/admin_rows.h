/*
 * Gives the administrators' panels their common helpers: lenient JSON reading, text lookup in one
 * language, and short ways to make cells, notes, panels and tables. The readers answer missing or
 * wrongly typed members with null or false instead of throwing, so builders can chain them without
 * checks.
 */
#pragma once
// Small pieces shared by the administrators' panels: reading members leniently, the texts of
// one language, and the items the block stacks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/admin/forecast_admin_texts.h"
#include "analytics/forecast/coin_forecast_plan.h"
#include "analytics/forecast/forecast_format.h"
#include "common/texts/placeholder_format.h"

namespace forecast::admin_rows {

using json = nlohmann::json;

// A missing key, a JSON null and a parent that isn't an object all give the same null. The result
// is a reference into `object`, so don't pass a temporary and keep the result.
inline const json& member(const json& object, std::string_view key) {
  static const json kNull;
  if (!object.is_object()) return kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

// The type is tested first, since get_ref throws on a value that isn't a string.
inline bool isText(const json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

// Holds the language so that a builder can write w(row) for a text.
struct Words {
  ::texts::Language language;
  std::string operator()(const ::texts::TextRow& row) const {
    return std::string(row.form(language));
  }
  std::string operator()(const ::texts::TextRow& row,
                         std::initializer_list<::texts::TextParam> params) const {
    return ::texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
  }
};

// The cell for a value that doesn't apply or isn't ready.
inline ForecastMetricCell dashCell() { return plainCell(std::string(kMissingValue)); }

inline ForecastBlockItem noteItem(std::string key, std::string text, bool caution = false) {
  ForecastBlockItem item;
  item.note = {std::move(key), std::move(text), caution};
  return item;
}

inline ForecastBlockItem panelItem(std::string key, std::string title, std::string icon,
                                   ForecastMetricTable table) {
  ForecastBlockItem item;
  item.panel = ForecastPanel{std::move(key), std::move(title), std::move(icon), std::move(table),
                             std::nullopt,   std::nullopt,     std::nullopt};
  return item;
}

// A table of its own columns, "Metric" above the labels.
inline ForecastMetricTable metricTable(const std::string& key, std::vector<std::string> columns,
                                       std::vector<ForecastMetricRow> rows,
                                       ::texts::Language language) {
  // The empty list stands where the horizons go; the headers are then replaced, so each row needs
  // as many cells as `columns` has entries.
  ForecastMetricTable table = buildComparisonTable(key, {}, std::move(rows), language);
  table.columnHeaders = std::move(columns);
  return table;
}

}  // namespace forecast::admin_rows
