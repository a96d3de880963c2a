#include "analytics/macd/shadow/shadow_rows.h"

#include <algorithm>
#include <charconv>

#include "analytics/macd/shadow_book_labels.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace macd {
namespace {

using nlohmann::json;

std::string textOf(const json& row, const char* key) {
  const auto& value = common::memberOrNull(row, key);
  return value.is_null() ? std::string() : common::textOrJson(value);
}

bool equalsFilter(const json& row, const char* key, const std::string& filter) {
  return filter.empty() || textOf(row, key) == filter;
}

ShadowSortValue numberOf(const json& row, const char* key) {
  const auto& value = common::memberOrNull(row, key);
  if (value.is_null()) return {};
  return common::asDoubleOrZero(value);
}

ShadowSortValue asSent(const json& row, const char* key) {
  const auto& value = common::memberOrNull(row, key);
  if (value.is_null()) return {};
  if (value.is_number()) return common::asDoubleOrZero(value);
  return common::textOrJson(value);
}

ShadowSortValue timeframeMinutes(const json& row) {
  const std::string text = textOf(row, "timeframe");
  if (text.size() < 2) return {};
  const std::string_view number(text.data(), text.size() - 1);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || ptr != number.data() + number.size()) return {};
  const char unit = text.back();
  return value * (unit == 'd' ? 1440 : unit == 'h' ? 60 : 1);
}

void appendValues(std::string& text, const json& value) {
  if (value.is_string()) {
    (text += ' ') += value.get_ref<const std::string&>();
  } else if (!value.is_null()) {
    (text += ' ') += value.dump();
  }
}

std::string tieKey(const json& row) {
  std::string key = textOf(row, "book_key") + " ";
  const auto& id = common::memberOrNull(row, "id");
  if (!id.is_null()) key += common::textOrJson(id);
  return key;
}

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

}  // namespace

std::vector<const json*> payloadRows(const json* payload, const char* key) {
  std::vector<const json*> rows;
  if (!payload) return rows;
  const auto& list = common::memberOrNull(*payload, key);
  if (!list.is_array()) return rows;
  rows.reserve(list.size());
  for (const auto& item : list)
    if (item.is_object()) rows.push_back(&item);
  return rows;
}

const char* shadowListKey(const ShadowBooksViewState& view) {
  return view.showTrades ? "recent_trades" : "books";
}

bool isLiveOrControlBook(const json& book) {
  const auto& live = common::memberOrNull(book, "is_live");
  if (!live.is_null()) return live.is_boolean() && live.get<bool>();
  const auto& control = common::memberOrNull(book, "is_control");
  return control.is_boolean() && control.get<bool>();
}

bool isOpenTrade(const json& trade) {
  return common::lowerCaseText(textOf(trade, "status")) == "open";
}

bool matchesShadowFilters(const ShadowBooksViewState& view, const json& row,
                          const std::string& label) {
  if (!equalsFilter(row, "book_key", view.bookFilter)) return false;
  if (!view.showTrades) {
    if (!equalsFilter(row, "trigger", view.triggerFilter)) return false;
    if (!view.scannerFilter.empty()) {
      const auto& mode = common::memberOrNull(row, "scanner_mode");
      if ((mode.is_null() ? std::string("agree") : common::textOrJson(mode)) != view.scannerFilter)
        return false;
    }
    const auto& active = common::memberOrNull(row, "active");
    const bool running = active.is_boolean() && active.get<bool>();
    if (view.activityFilter == "active" && !running) return false;
    if (view.activityFilter == "inactive" && running) return false;
    if (view.activityFilter == "live" && !isLiveOrControlBook(row)) return false;
  } else {
    if (!equalsFilter(row, "symbol", view.symbolFilter)) return false;
    if (!equalsFilter(row, "timeframe", view.timeframeFilter)) return false;
    if (!equalsFilter(row, "direction", view.directionFilter)) return false;
    if (!view.statusFilter.empty() &&
        common::lowerCaseText(textOf(row, "status")) != view.statusFilter)
      return false;
  }
  if (view.searchQuery.empty()) return true;
  std::string text = label;
  for (const auto& [key, value] : row.items()) appendValues(text, value);
  return common::lowerCaseText(text).find(view.searchQuery) != std::string::npos;
}

ShadowSortValue shadowSortValue(const json& row, int column, bool trades,
                                const std::string& label) {
  if (!trades) {
    static constexpr const char* kNumbers[] = {"trades",
                                               "open",
                                               "closed",
                                               "wins",
                                               "losses",
                                               "win_rate_pct",
                                               "net_r",
                                               "avg_r",
                                               "net_r_after_costs",
                                               "median_lateness_atr"};
    if (column == 0) return label;
    if (column == 1) {
      const auto& confirm = common::memberOrNull(row, "confirm_profile");
      const auto& trend = common::memberOrNull(row, "trend_profile");
      return (confirm.is_null() ? "null" : common::textOrJson(confirm)) + " / " +
             (trend.is_null() ? "null" : common::textOrJson(trend));
    }
    if (column >= 2 && column <= 11) return numberOf(row, kNumbers[column - 2]);
    return {};
  }
  switch (column) {
    case 0:
      return asSent(row, "symbol");
    case 1:
      return timeframeMinutes(row);
    case 2:
      return asSent(row, "direction");
    case 3:
      return label;
    case 4:
      return asSent(row, "entry_time");
    case 5:
      return numberOf(row, "entry_price");
    case 6: {
      auto current = numberOf(row, "current_sl");
      return std::holds_alternative<std::monostate>(current) ? numberOf(row, "sl") : current;
    }
    case 7:
      return numberOf(row, "tp");
    case 8:
      return asSent(row, "status");
    case 9:
      return numberOf(row, "exit_price");
    case 10:
      return asSent(row, "exit_time");
    case 11:
      return asSent(row, "exit_reason");
    case 12:
      return isOpenTrade(row) ? ShadowSortValue{} : numberOf(row, "r_multiple");
    case 13:
      return numberOf(row, "lateness_atr");
    default:
      return {};
  }
}

int compareShadowRows(const ShadowRow& a, const ShadowRow& b, bool ascending) {
  const bool aMissing = std::holds_alternative<std::monostate>(a.sortValue);
  const bool bMissing = std::holds_alternative<std::monostate>(b.sortValue);
  if (aMissing != bMissing) return aMissing ? 1 : -1;
  if (!aMissing) {
    const bool aNumber = std::holds_alternative<double>(a.sortValue);
    const bool bNumber = std::holds_alternative<double>(b.sortValue);
    if (aNumber != bNumber) return aNumber ? -1 : 1;
    int result = 0;
    if (aNumber) {
      const double x = std::get<double>(a.sortValue), y = std::get<double>(b.sortValue);
      result = x < y ? -1 : x > y ? 1 : 0;
    } else {
      result = sign(common::compareCodeUnits(std::get<std::string>(a.sortValue),
                                             std::get<std::string>(b.sortValue)));
    }
    if (result != 0) return ascending ? result : -result;
  }
  return sign(common::compareCodeUnits(a.tieKey, b.tieKey));
}

std::vector<ShadowRow> visibleShadowRows(const json* payload, const ShadowBooksViewState& view,
                                         ::texts::Language language) {
  std::vector<ShadowRow> rows;
  const bool trades = view.showTrades;
  const int column = trades ? view.tradeSortColumn : view.bookSortColumn;
  const bool ascending = trades ? view.tradeSortAscending : view.bookSortAscending;
  for (const auto* row : payloadRows(payload, shadowListKey(view))) {
    std::string label =
        trades ? shadowTradeBookLabel(*row, language) : shadowBookDescription(*row, language);
    if (!matchesShadowFilters(view, *row, label)) continue;
    auto value = shadowSortValue(*row, column, trades, label);
    rows.push_back({row, std::move(label), std::move(value), tieKey(*row)});
  }
  std::stable_sort(rows.begin(), rows.end(), [ascending](const ShadowRow& a, const ShadowRow& b) {
    return compareShadowRows(a, b, ascending) < 0;
  });
  return rows;
}

ShadowPage shadowPage(int total, int pageIndex, int rowsPerPage) {
  ShadowPage page;
  page.total = total < 0 ? 0 : total;
  const int per = rowsPerPage > 0 ? rowsPerPage : 10;
  page.last = page.total == 0 ? 0 : (page.total - 1) / per;
  page.shown = std::clamp(pageIndex, 0, page.last);
  page.first = page.shown * per;
  page.count = std::min(per, page.total - page.first);
  return page;
}

}  // namespace macd
