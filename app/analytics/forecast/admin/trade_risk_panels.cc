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

// The members of one entry, found in one pass over it for its key and all its cells; a member
// that is not there reads as null, as a lookup would.
struct EntryFields {
  const json* bookKey;
  const json* tradeId;
  const json* timeframe;
  const json* direction;
  const json* status;
  const json* referencePrice;
  const json* activeStop;
  const json* target;
  const json* stopDistance;
  const json* targetDistance;
  const json* rates;
  const json* samples;
  bool ratesAvailable = false;
};

EntryFields fieldsOf(const json& entry) {
  static const json kNone;
  EntryFields f{&kNone, &kNone, &kNone, &kNone, &kNone, &kNone,
                &kNone, &kNone, &kNone, &kNone, &kNone, &kNone};
  if (!entry.is_object()) return f;
  static constexpr std::pair<std::string_view, const json * EntryFields::*> kMembers[] = {
      {"book_key", &EntryFields::bookKey},
      {"trade_id", &EntryFields::tradeId},
      {"timeframe", &EntryFields::timeframe},
      {"direction", &EntryFields::direction},
      {"status", &EntryFields::status},
      {"reference_price", &EntryFields::referencePrice},
      {"active_stop", &EntryFields::activeStop},
      {"target", &EntryFields::target},
      {"stop_distance_pct", &EntryFields::stopDistance},
      {"target_distance_pct", &EntryFields::targetDistance},
      {"rates", &EntryFields::rates},
      {"n", &EntryFields::samples}};
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const std::string& name = it.key();
    for (const auto& [known, field] : kMembers)
      if (name.size() == known.size() && name == known) {
        f.*field = &it.value();
        break;
      }
  }
  f.ratesAvailable = tradeRiskRatesAvailable(entry);
  return f;
}

// The same text as tradeRiskKey.
std::string keyOf(const EntryFields& f) {
  std::string key;
  key.reserve(64);
  for (const json* part : {f.bookKey, f.tradeId, f.timeframe, f.direction}) {
    if (part != f.bookKey) key += ':';
    if (part->is_string())
      key += part->get_ref<const std::string&>();
    else if (!part->is_null())
      key += formatAsSent(*part);
  }
  return key;
}

struct Trade {
  std::string key;
  const json* first = nullptr;  // the entry of the first horizon it was met at
  const json* id = nullptr;     // the first entry's trade id, which orders the trades
  HorizonRecords byHorizon;     // horizon to entry
  std::vector<std::pair<std::int64_t, EntryFields>> fields;  // beside byHorizon
};

struct Book {
  std::string key;
  const json* first = nullptr;
  std::vector<Trade> trades;
};

// A trade's heading and its ten rows; the rolling heading and its four rows.
constexpr std::size_t kRowsPerTrade = 11;
constexpr std::size_t kRollingRows = 5;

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
  // Built in one string: trades are grouped by it for every entry of every horizon.
  std::string key;
  key.reserve(64);
  const auto append = [&](std::string_view name) {
    const json& value = member(entry, name);
    if (value.is_string())
      key += value.get_ref<const std::string&>();
    else if (!value.is_null())
      key += formatAsSent(value);
  };
  append("book_key");
  key += ':';
  append("trade_id");
  key += ':';
  append("timeframe");
  key += ':';
  append("direction");
  return key;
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
      const EntryFields fields = fieldsOf(*entry);
      const std::string bookKey = plainText(*fields.bookKey);
      auto book =
          std::find_if(books.begin(), books.end(), [&](const Book& b) { return b.key == bookKey; });
      if (book == books.end()) {
        if (books.size() >= kMaxTradeRiskBooks) continue;
        books.push_back({bookKey, entry, {}});
        book = books.end() - 1;
      }
      const std::string key = keyOf(fields);
      Trade* trade = tradeOf(*book, key);
      if (!trade) {
        if (book->trades.size() >= kMaxTradesPerBook) continue;
        book->trades.push_back({key, entry, fields.tradeId, {}, {}});
        trade = &book->trades.back();
      }
      auto slot = std::find_if(trade->byHorizon.begin(), trade->byHorizon.end(),
                               [&](const auto& e) { return e.first == horizon; });
      if (slot == trade->byHorizon.end()) {
        trade->byHorizon.emplace_back(horizon, entry);
        trade->fields.emplace_back(horizon, fields);
      } else {
        // A later entry of the same trade and horizon wins.
        slot->second = entry;
        trade->fields[static_cast<std::size_t>(slot - trade->byHorizon.begin())].second = fields;
      }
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
  // The row labels, the same for every trade.
  const struct {
    std::string referencePrice, activeStop, target, stopDistance, targetDistance, analogueRates,
        stopFirst, targetFirst, neither, samples;
  } labels{w(at::kRowReferencePrice), w(at::kRowActiveStop),     w(at::kRowTarget),
           w(at::kRowStopDistance),   w(at::kRowTargetDistance), w(at::kRowAnalogueRates),
           w(at::kRowStopFirst),      w(at::kRowTargetFirst),    w(at::kRowNeither),
           w(at::kRowSamples)};

  for (auto& book : books) {
    std::stable_sort(book.trades.begin(), book.trades.end(), [](const Trade& a, const Trade& b) {
      const int c = compareTradeIds(*a.id, *b.id);
      if (c != 0) return c < 0;
      return common::compareCodeUnits(a.key, b.key) < 0;
    });
    std::vector<ForecastMetricRow> rows;
    rows.reserve(readiness.size() + book.trades.size() * kRowsPerTrade + kRollingRows);
    rows.insert(rows.end(), readiness.begin(), readiness.end());
    for (const auto& trade : book.trades) {
      const json& first = *trade.first;
      const json& timeframe = member(first, "timeframe");
      rows.push_back(
          headingRow(symbol + "\n#" + plainText(*trade.id) + " · " +
                         (timeframe.is_null() ? std::string(kMissingValue) : plainText(timeframe)) +
                         " · " + macd::localizeDirection(member(first, "direction"), language),
                     columns));
      const auto fieldsAt = [&trade](std::int64_t horizon) -> const EntryFields& {
        return std::find_if(trade.fields.begin(), trade.fields.end(),
                            [&](const auto& f) { return f.first == horizon; })
            ->second;
      };
      const auto add = [&](const std::string& label, const ForecastCellFunction& cell) {
        rows.push_back(buildHorizonMetricRow(label, horizons, trade.byHorizon, cell, false));
      };
      add(labels.referencePrice, [&](const json&, std::int64_t horizon) {
        const json* price = fieldsAt(horizon).referencePrice;
        if (price->is_null())
          if (const json* record = recordAt(records, horizon))
            price = &member(*record, "reference_price");
        return plainCell(formatForecastPrice(*price));
      });
      add(labels.activeStop, [&](const json&, std::int64_t horizon) {
        return plainCell(formatForecastPrice(*fieldsAt(horizon).activeStop), falling, true);
      });
      add(labels.target, [&](const json&, std::int64_t horizon) {
        return plainCell(formatForecastPrice(*fieldsAt(horizon).target), rising, true);
      });
      const auto percent = [](const json& value) {
        return finiteNumber(value) ? formatForecastNumber(value) + "%" : std::string(kMissingValue);
      };
      add(labels.stopDistance, [&](const json&, std::int64_t horizon) {
        return plainCell(percent(*fieldsAt(horizon).stopDistance));
      });
      add(labels.targetDistance, [&](const json&, std::int64_t horizon) {
        return plainCell(percent(*fieldsAt(horizon).targetDistance));
      });
      ForecastMetricRow status;
      status.label = labels.analogueRates;
      status.cells.reserve(columns);
      for (const auto horizon : horizons) {
        std::string text;
        if (recordAt(trade.byHorizon, horizon)) {
          text = std::string(forecastStatusLabel(*fieldsAt(horizon).status, language));
        } else {
          const json* record = recordAt(records, horizon);
          text = isShadow(record) && hasTradeKey(*record, trade.key) ? w(at::kExcludedByFilters)
                                                                     : w(at::kUnavailable);
        }
        status.cells.push_back(plainCell(std::move(text), caution));
      }
      rows.push_back(std::move(status));
      const auto rate = [&](std::string_view name, std::optional<Argb> colour, bool bold) {
        return [&, name, colour, bold](const json&, std::int64_t horizon) {
          const EntryFields& f = fieldsAt(horizon);
          if (!f.ratesAvailable) return plainCell(std::string(kMissingValue), muted);
          return plainCell(formatForecastPercent(member(*f.rates, name)), colour, bold);
        };
      };
      add(labels.stopFirst, rate("stop_first", falling, true));
      add(labels.targetFirst, rate("target_first", rising, false));
      add(labels.neither, [&](const json&, std::int64_t horizon) {
        const EntryFields& f = fieldsAt(horizon);
        if (!f.ratesAvailable) return dashCell();
        return plainCell(formatForecastPercent(member(*f.rates, "unresolved")));
      });
      add(labels.samples, [&](const json&, std::int64_t horizon) {
        return plainCell(formatAsSent(*fieldsAt(horizon).samples));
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
