#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "analytics/forecast/admin/admin_rows.h"
#include "analytics/forecast/admin/forecast_admin_panels.h"
#include "analytics/macd/direction_words.h"
#include "analytics/macd/shadow_book_labels.h"
#include "common/text_utilities.h"

namespace forecast {
namespace {

using namespace admin_rows;
namespace at = admin_texts;
using Language = ::texts::Language;

std::string plainText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return formatAsSent(value);
}

struct Trade {
  std::string key;
  const json* first = nullptr;  // the entry of the first horizon it was met at
  HorizonRecords byHorizon;     // horizon to entry
};

struct Book {
  std::string key;
  const json* first = nullptr;
  std::vector<Trade> trades;
};

Trade* tradeOf(Book& book, const std::string& key) {
  for (auto& trade : book.trades)
    if (trade.key == key) return &trade;
  return nullptr;
}

ForecastMetricRow headingRow(std::string label, std::size_t columns) {
  ForecastMetricRow row;
  row.label = std::move(label);
  row.cells.assign(columns, plainCell(""));
  row.emphasised = true;
  return row;
}

bool hasTradeKey(const json& record, const std::string& key) {
  const auto& risks = member(record, "trade_risks");
  if (!risks.is_array()) return false;
  return std::any_of(risks.begin(), risks.end(), [&](const json& entry) {
    return entry.is_object() && tradeRiskKey(entry) == key;
  });
}

}  // namespace

std::string tradeRiskKey(const json& entry) {
  return plainText(member(entry, "book_key")) + ":" + plainText(member(entry, "trade_id")) + ":" +
         plainText(member(entry, "timeframe")) + ":" + plainText(member(entry, "direction"));
}

int compareTradeIds(const json& a, const json& b) {
  const bool an = a.is_number(), bn = b.is_number();
  if (an != bn) return an ? -1 : 1;
  if (an) {
    const double x = a.get<double>(), y = b.get<double>();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  const std::string x = a.is_string() ? a.get<std::string>() : (a.is_null() ? "" : a.dump());
  const std::string y = b.is_string() ? b.get<std::string>() : (b.is_null() ? "" : b.dump());
  return common::compareCodeUnits(x, y);
}

std::vector<ForecastBlockItem> buildTradeRiskSections(const CoinForecastInputs& inputs,
                                                      const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const HorizonRecords& records = *inputs.records;
  const std::string& symbol = inputs.symbol;
  const std::size_t columns = horizons.size();

  std::vector<Book> books;
  for (const auto horizon : horizons) {
    const json* record = recordAt(records, horizon);
    if (!isShadow(record)) continue;
    for (const json* entry : filteredTradeRisks(*inputs.query, *record)) {
      const std::string bookKey = plainText(member(*entry, "book_key"));
      auto book =
          std::find_if(books.begin(), books.end(), [&](const Book& b) { return b.key == bookKey; });
      if (book == books.end()) {
        if (books.size() >= kMaxTradeRiskBooks) continue;
        books.push_back({bookKey, entry, {}});
        book = books.end() - 1;
      }
      const std::string key = tradeRiskKey(*entry);
      Trade* trade = tradeOf(*book, key);
      if (!trade) {
        if (book->trades.size() >= kMaxTradesPerBook) continue;
        book->trades.push_back({key, entry, {}});
        trade = &book->trades.back();
      }
      auto slot = std::find_if(trade->byHorizon.begin(), trade->byHorizon.end(),
                               [&](const auto& e) { return e.first == horizon; });
      if (slot == trade->byHorizon.end())
        trade->byHorizon.emplace_back(horizon, entry);
      else
        slot->second = entry;  // a later entry of the same trade and horizon wins
    }
  }

  std::vector<ForecastBlockItem> items;
  if (books.empty()) {
    items.push_back(panelItem(
        symbol + ":readiness", symbol + " · " + w(at::kReadinessTitle), "view-reveal-symbolic",
        buildComparisonTable(symbol + ":readiness", horizons, buildReadinessRows(inputs, horizons),
                             language)));
    items.push_back(noteItem("forecast-trade-risk-empty:" + symbol, w(at::kNoOpenTrades)));
    return items;
  }
  const std::int64_t days =
      forecastWindowDays(inputs.answerRecords ? *inputs.answerRecords : std::vector<const json*>{},
                         inputs.query->payload.get());
  items.push_back(noteItem("forecast-trade-risk-rolling-note:" + symbol,
                           w(at::kRollingNote, {{"days", days}})));
  items.push_back(noteItem("forecast-trade-risk-samples-note:" + symbol, w(at::kSamplesNote)));

  std::sort(books.begin(), books.end(), [](const Book& a, const Book& b) {
    return common::compareCodeUnits(a.key, b.key) < 0;
  });
  const Argb caution = forecastCautionColor(theme);
  const Argb muted = forecastMutedTextColor(theme);
  const Argb rising = forecastRisingColor(theme);
  const Argb falling = forecastFallingColor(theme);
  const auto readiness = buildReadinessRows(inputs, horizons);

  for (auto& book : books) {
    std::stable_sort(book.trades.begin(), book.trades.end(), [](const Trade& a, const Trade& b) {
      const int c = compareTradeIds(member(*a.first, "trade_id"), member(*b.first, "trade_id"));
      if (c != 0) return c < 0;
      return common::compareCodeUnits(a.key, b.key) < 0;
    });
    std::vector<ForecastMetricRow> rows = readiness;
    for (const auto& trade : book.trades) {
      const json& first = *trade.first;
      const json& timeframe = member(first, "timeframe");
      rows.push_back(
          headingRow(symbol + "\n#" + plainText(member(first, "trade_id")) + " · " +
                         (timeframe.is_null() ? std::string(kMissingValue) : plainText(timeframe)) +
                         " · " + macd::localizeDirection(member(first, "direction"), language),
                     columns));
      const auto add = [&](const ::texts::TextRow& label, const ForecastCellFunction& cell) {
        rows.push_back(buildHorizonMetricRow(w(label), horizons, trade.byHorizon, cell, false));
      };
      add(at::kRowReferencePrice, [&](const json& entry, std::int64_t horizon) {
        json price = member(entry, "reference_price");
        if (price.is_null())
          if (const json* record = recordAt(records, horizon))
            price = member(*record, "reference_price");
        return plainCell(formatForecastPrice(price));
      });
      add(at::kRowActiveStop, [&](const json& entry, std::int64_t) {
        return plainCell(formatForecastPrice(member(entry, "active_stop")), falling, true);
      });
      add(at::kRowTarget, [&](const json& entry, std::int64_t) {
        return plainCell(formatForecastPrice(member(entry, "target")), rising, true);
      });
      const auto percent = [](const json& value) {
        return finiteNumber(value) ? formatForecastNumber(value) + "%" : std::string(kMissingValue);
      };
      add(at::kRowStopDistance, [&](const json& entry, std::int64_t) {
        return plainCell(percent(member(entry, "stop_distance_pct")));
      });
      add(at::kRowTargetDistance, [&](const json& entry, std::int64_t) {
        return plainCell(percent(member(entry, "target_distance_pct")));
      });
      ForecastMetricRow status;
      status.label = w(at::kRowAnalogueRates);
      for (const auto horizon : horizons) {
        std::string text;
        if (const json* entry = recordAt(trade.byHorizon, horizon)) {
          text = std::string(forecastStatusLabel(member(*entry, "status"), language));
        } else {
          const json* record = recordAt(records, horizon);
          text = isShadow(record) && hasTradeKey(*record, trade.key) ? w(at::kExcludedByFilters)
                                                                     : w(at::kUnavailable);
        }
        status.cells.push_back(plainCell(std::move(text), caution));
      }
      rows.push_back(std::move(status));
      const auto rate = [&](std::string_view name, std::optional<Argb> colour, bool bold) {
        return [&, name, colour, bold](const json& entry, std::int64_t) {
          if (!tradeRiskRatesAvailable(entry)) return plainCell(std::string(kMissingValue), muted);
          return plainCell(formatForecastPercent(member(member(entry, "rates"), name)), colour,
                           bold);
        };
      };
      add(at::kRowStopFirst, rate("stop_first", falling, true));
      add(at::kRowTargetFirst, rate("target_first", rising, false));
      add(at::kRowNeither, [&](const json& entry, std::int64_t) {
        if (!tradeRiskRatesAvailable(entry)) return dashCell();
        return plainCell(formatForecastPercent(member(member(entry, "rates"), "unresolved")));
      });
      add(at::kRowSamples, [&](const json& entry, std::int64_t) {
        return plainCell(formatAsSent(member(entry, "n")));
      });
    }

    HorizonRecords rolling;
    for (const auto horizon : horizons) {
      const json* record = recordAt(records, horizon);
      if (!isShadow(record)) continue;
      const json& value =
          member(jsonChildMap(jsonChildMap(*record, "forward_policy_validation"), "risk_by_book"),
                 book.key);
      if (value.is_object()) rolling.emplace_back(horizon, &value);
    }
    rows.push_back(headingRow(symbol + "\n" + w(at::kRollingHeading, {{"days", days}}), columns));
    const auto addRolling = [&](const ::texts::TextRow& label, const ForecastCellFunction& cell) {
      rows.push_back(buildHorizonMetricRow(w(label), horizons, rolling, cell, false));
    };
    addRolling(at::kRowBrier, [&](const json& value, std::int64_t) {
      return plainCell(formatForecastNumber(member(value, "brier")),
                       compareToBaselineColour(member(value, "brier"),
                                               member(value, "neither_baseline_brier"), theme));
    });
    addRolling(at::kRowNeitherBrier, [&](const json& value, std::int64_t) {
      return plainCell(formatForecastNumber(member(value, "neither_baseline_brier")));
    });
    addRolling(at::kRowCounts, [&](const json& value, std::int64_t) {
      const json& counts = member(value, "counts");
      if (!counts.is_object() || counts.empty()) return dashCell();
      const auto count = [&](std::string_view name) {
        const json& c = member(counts, name);
        return c.is_null() ? std::string("0") : formatAsSent(c);
      };
      return plainCell(count("stop_first") + " / " + count("target_first") + " / " +
                       count("unresolved"));
    });
    addRolling(at::kRowSamples, [&](const json& value, std::int64_t) {
      return plainCell(formatAsSent(member(value, "n")));
    });

    const std::string key = symbol + ":book:" + book.key;
    items.push_back(panelItem(key, symbol + " · " + macd::shadowBookLabel(*book.first, language),
                              "security-high-symbolic",
                              buildComparisonTable(key, horizons, std::move(rows), language)));
  }
  return items;
}

}  // namespace forecast
