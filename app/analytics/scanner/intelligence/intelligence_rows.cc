#include "analytics/scanner/intelligence/intelligence_rows.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace scanner {
namespace {

const nlohmann::json& nullValue() {
  static const nlohmann::json value;
  return value;
}

const nlohmann::json& emptyObject() {
  static const nlohmann::json value = nlohmann::json::object();
  return value;
}

// A text member as it stands; any other value in its text form; empty when absent.
std::string symbolText(const nlohmann::json& row, std::string_view key = "symbol") {
  const auto& value = common::memberOrNull(row, key);
  if (value.is_null()) return {};
  return common::textOrJson(value);
}

std::string_view countKeyOf(std::string_view event) {
  if (event == "EARLY") return "early_count";
  if (event == "WATCH") return "watch_count";
  if (event == "BREAKOUT") return "breakout_count";
  if (event == "CONFIRMED") return "confirmed_count";
  if (event == "FAILED") return "failed_count";
  return {};
}

std::string_view sortKeyOf(std::string_view sort) {
  if (sort == "confidence") return "confidence";
  if (sort == "stability") return "stability";
  if (sort == "breakout") return "breakout_count";
  return "confirmed_count";
}

}  // namespace

IntelligenceRows objectList(const nlohmann::json& value) {
  IntelligenceRows rows;
  if (!value.is_array()) return rows;
  rows.reserve(value.size());
  for (const auto& element : value)
    if (element.is_object()) rows.push_back(&element);
  return rows;
}

const nlohmann::json& answerMember(const ScannerIntelligenceCardState& state,
                                   std::string_view key) {
  if (!state.answer) return nullValue();
  return common::memberOrNull(*state.answer, key);
}

bool leaderRowPasses(const ScannerIntelligenceCardState& state, const nlohmann::json& row) {
  if (state.rotationSymbolFilter != kAllSymbols && symbolText(row) != state.rotationSymbolFilter)
    return false;
  if (state.direction != kAllSymbols &&
      common::asciiUpper(symbolText(row, "direction")) != state.direction)
    return false;
  if (common::asDoubleOrZero(common::memberOrNull(row, "confidence")) < state.minimumConfidence)
    return false;
  if (auto key = countKeyOf(state.event); !key.empty())
    return common::asIntOrZero(common::memberOrNull(row, key)) > 0;
  return true;
}

bool compareLeaders(const ScannerIntelligenceCardState& state, const nlohmann::json& a,
                    const nlohmann::json& b) {
  const auto key = sortKeyOf(state.leaderSort);
  const double left = common::asDoubleOrZero(common::memberOrNull(a, key));
  const double right = common::asDoubleOrZero(common::memberOrNull(b, key));
  if (left != right) return left > right;
  return symbolText(a) < symbolText(b);
}

IntelligenceRows leaderRows(const ScannerIntelligenceCardState& state, bool limited) {
  // The sort keys are read once per row, not once per comparison.
  struct Entry {
    double key;
    std::string symbol;
    const nlohmann::json* row;
  };
  const auto sortKey = sortKeyOf(state.leaderSort);
  std::vector<Entry> entries;
  for (const auto* row : objectList(answerMember(state, "leaderboard")))
    if (leaderRowPasses(state, *row))
      entries.push_back(
          {common::asDoubleOrZero(common::memberOrNull(*row, sortKey)), symbolText(*row), row});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key > b.key;
    return a.symbol < b.symbol;
  });
  std::size_t count = entries.size();
  if (limited) count = std::min(count, static_cast<std::size_t>(std::max(state.leaderLimit, 0)));
  IntelligenceRows rows;
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rows.push_back(entries[i].row);
  return rows;
}

IntelligenceRows rotationExportRows(const ScannerIntelligenceCardState& state) {
  std::unordered_set<std::string> coins;
  for (const auto* row : leaderRows(state)) {
    const auto& symbol = common::memberOrNull(*row, "symbol");
    if (!symbol.is_null()) coins.insert(common::textOrJson(symbol));
  }
  IntelligenceRows rows;
  if (coins.empty()) return rows;
  for (const auto* row : objectList(answerMember(state, "rotation"))) {
    const auto& symbol = common::memberOrNull(*row, "symbol");
    if (symbol.is_string() ? coins.contains(symbol.get_ref<const std::string&>())
                           : !symbol.is_null() && coins.contains(common::textOrJson(symbol)))
      rows.push_back(row);
  }
  return rows;
}

const nlohmann::json& funnelRow(const ScannerIntelligenceCardState& state) {
  if (state.rotationSymbolFilter == kAllSymbols) {
    const auto& funnel = answerMember(state, "funnel");
    return funnel.is_object() ? funnel : emptyObject();
  }
  const auto& bySymbol = answerMember(state, "funnel_by_symbol");
  const auto& funnel = common::memberOrNull(bySymbol, state.rotationSymbolFilter);
  return funnel.is_object() ? funnel : emptyObject();
}

IntelligenceRows symbolFilteredRows(const ScannerIntelligenceCardState& state,
                                    std::string_view key) {
  auto rows = objectList(answerMember(state, key));
  if (state.rotationSymbolFilter == kAllSymbols) return rows;
  std::erase_if(rows, [&](const nlohmann::json* row) {
    return symbolText(*row) != state.rotationSymbolFilter;
  });
  return rows;
}

IntelligenceRows exportRows(const ScannerIntelligenceCardState& state) {
  switch (state.view) {
    case IntelligenceView::rotation:
      return rotationExportRows(state);
    case IntelligenceView::funnel:
      return {&funnelRow(state)};
    case IntelligenceView::replay:
      return objectList(answerMember(state, "replay"));
    case IntelligenceView::leaders:
      return leaderRows(state);
    case IntelligenceView::confluence:
      return symbolFilteredRows(state, "confluence");
    case IntelligenceView::outcomes:
      return symbolFilteredRows(state, "outcome_analytics");
    case IntelligenceView::recentBreakouts:
      return {};
  }
  return {};
}

}  // namespace scanner
