/*
 * Groups the trade risk entries of one coin's shadow records by book, trade and horizon, and lays
 * each book out as a comparison table with a column per horizon. buildTradeRiskSections first
 * gathers pointers into the decoded rows, filtering and capping as it goes, then sorts books and
 * trades, and last writes the table rows. Trades hold pointers rather than copies, so the decoded
 * rows and the JSON records must outlive the whole build. tradeRiskKey produces an identifying
 * text for an entry, and compareTradeIds sets the order of trades inside a book.
 */
#include <algorithm>
#include <cmath>
#include <deque>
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

// Owns none of the rows it points to. first stays the earliest entry even when a later one
// replaces its slot in byHorizon, so the heading and the sort order rest on that first entry.
struct Trade {
  const TradeRiskRow* first = nullptr;  // the entry of the first horizon it was met at
  std::vector<std::pair<std::int64_t, const TradeRiskRow*>> byHorizon;  // horizon to entry
};

// first is the JSON entry that opened the book; it supplies the panel's label at the end,
// whichever trade is sorted to the front.
struct Book {
  std::string key;
  const json* first = nullptr;
  std::vector<Trade> trades;
};

// A trade's heading and its ten rows; the rolling heading and its four rows.
constexpr std::size_t kRowsPerTrade = 11;
// This count and the one above only feed the reserve call for a book's rows, so a mismatch costs
// memory or a reallocation, not a wrong table.
constexpr std::size_t kRollingRows = 5;

// The returned pointer goes stale at the next push_back to book.trades; null means the trade has
// not been met in this book.
Trade* tradeOf(Book& book, const std::string& key) {
  for (auto& trade : book.trades)
    if (trade.first->key == key) return &trade;
  return nullptr;
}

// One blank cell per column keeps the heading as wide as the rows below it.
ForecastMetricRow headingRow(std::string label, std::size_t columns) {
  ForecastMetricRow row;
  row.label = std::move(label);
  row.cells.assign(columns, plainCell(""));
  row.emphasised = true;
  return row;
}

// Searches the unfiltered rows of a record, which lets the status row tell a trade hidden by a
// filter from one the record does not have.
bool hasTradeKey(const ForecastRecordRows& rows, const std::string& key) {
  return std::any_of(rows.tradeRisks.begin(), rows.tradeRisks.end(),
                     [&](const TradeRiskRow& row) { return row.key == key; });
}

// With all four fields empty, the builder skips the match for each entry.
bool anyTradeFilter(const ForecastQuery& query) {
  return !query.book.empty() || !query.tradeDirection.empty() || !query.tradeTimeframe.empty() ||
         !query.rateAvailability.empty();
}

}  // namespace

// Joins four fields with colons in a fixed order. A null field adds no text but its colon stays,
// so book "a", a null id, timeframe "1h" and direction "LONG" give "a::1h:LONG".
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

// Numeric ids come before all others. Numbers compare by value, so 9 precedes 10, while the
// strings "9" and "10" compare as text, which puts "10" first.
int compareTradeIds(const json& a, const json& b) {
  const bool an = a.is_number(), bn = b.is_number();
  if (an != bn) return an ? -1 : 1;
  if (an) {
    const double x = a.get<double>(), y = b.get<double>();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  // Null counts as empty text, and other types such as booleans compare by their dumped JSON, so
  // they also get a defined place in the order.
  const std::string x = a.is_string() ? a.get<std::string>() : (a.is_null() ? "" : a.dump());
  const std::string y = b.is_string() ? b.get<std::string>() : (b.is_null() ? "" : b.dump());
  return common::compareCodeUnits(x, y);
}

// Returns either a readiness panel with one note, or two notes followed by a panel per book. The
// theme, records and query pointers are dereferenced without a check and must be set; answerRows
// and answerRecords may be null.
std::vector<ForecastBlockItem> buildTradeRiskSections(const CoinForecastInputs& inputs,
                                                      const std::vector<std::int64_t>& horizons) {
  const Words w{inputs.context.language};
  const Language language = w.language;
  const ForecastTheme& theme = *inputs.context.theme;
  const HorizonRecords& records = *inputs.records;
  const std::string& symbol = inputs.symbol;
  const std::size_t columns = horizons.size();

  // The rows as decoded with the answer; a record it does not hold is decoded here.
  std::deque<ForecastRecordRows> decodedHere;
  // The returned references must survive further decoding. A deque leaves its elements in place on
  // emplace_back, whereas a vector could move them and leave the pointers in shadowRows and in the
  // trades dangling.
  const auto rowsOf = [&](const json* record) -> const ForecastRecordRows& {
    if (inputs.answerRows)
      if (const auto* rows = inputs.answerRows->of(record)) return *rows;
    return decodedHere.emplace_back(decodeForecastRecordRows(*record));
  };
  std::vector<std::pair<std::int64_t, const ForecastRecordRows*>> shadowRows;
  for (const auto horizon : horizons)
    if (const json* record = recordAt(records, horizon); isShadow(record))
      shadowRows.emplace_back(horizon, &rowsOf(record));
  const auto shadowRowsAt = [&](std::int64_t horizon) -> const ForecastRecordRows* {
    for (const auto& [h, rows] : shadowRows)
      if (h == horizon) return rows;
    return nullptr;
  };
  const bool filtered = anyTradeFilter(*inputs.query);
  std::vector<Book> books;
  // Going horizon by horizon means that the entry at the earliest listed horizon opens the book
  // and the trade.
  for (const auto& [horizon, recordRows] : shadowRows) {
    for (const TradeRiskRow& entry : recordRows->tradeRisks) {
      if (filtered && !tradeRiskMatchesFilters(*inputs.query, *entry.entry)) continue;
      auto book = std::find_if(books.begin(), books.end(),
                               [&](const Book& b) { return b.key == entry.bookKey; });
      if (book == books.end()) {
        // The cap counts books in the order they are met, before any sorting. Once it is reached,
        // new books are dropped but entries of books already held still get in.
        if (books.size() >= kMaxTradeRiskBooks) continue;
        books.push_back({entry.bookKey, entry.entry, {}});
        // push_back may have moved the storage, so the iterator is taken afresh.
        book = books.end() - 1;
      }
      Trade* trade = tradeOf(*book, entry.key);
      if (!trade) {
        if (book->trades.size() >= kMaxTradesPerBook) continue;
        book->trades.push_back({&entry, {}});
        // Used only within this iteration, because the next new trade may move the vector's
        // elements.
        trade = &book->trades.back();
      }
      auto slot = std::find_if(trade->byHorizon.begin(), trade->byHorizon.end(),
                               [&](const auto& e) { return e.first == horizon; });
      if (slot == trade->byHorizon.end()) {
        trade->byHorizon.emplace_back(horizon, &entry);
      } else {
        // A later entry of the same trade and horizon wins.
        slot->second = &entry;
      }
    }
  }

  std::vector<ForecastBlockItem> items;
  // True when the shadow records carry no entries and also when the filters drop them all.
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

  // No pointer into books is held across this sort, so its elements may move.
  std::sort(books.begin(), books.end(), [](const Book& a, const Book& b) {
    return common::compareCodeUnits(a.key, b.key) < 0;
  });
  const Argb caution = forecastCautionColor(theme);
  const Argb muted = forecastMutedTextColor(theme);
  const Argb rising = forecastRisingColor(theme);
  const Argb falling = forecastFallingColor(theme);
  // Built once and copied to the top of each book's table.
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
    // One id can occur under several timeframes or directions. The full key breaks that tie, and
    // it is unique within a book because tradeOf finds a trade already held.
    std::stable_sort(book.trades.begin(), book.trades.end(), [](const Trade& a, const Trade& b) {
      const int c = compareTradeIds(*a.first->tradeId, *b.first->tradeId);
      if (c != 0) return c < 0;
      return common::compareCodeUnits(a.first->key, b.first->key) < 0;
    });
    std::vector<ForecastMetricRow> rows;
    // With 3 readiness rows and 2 trades this reserves 3 + 2 * 11 + 5 = 30 rows.
    rows.reserve(readiness.size() + book.trades.size() * kRowsPerTrade + kRollingRows);
    rows.insert(rows.end(), readiness.begin(), readiness.end());
    for (const auto& trade : book.trades) {
      const TradeRiskRow& first = *trade.first;
      rows.push_back(headingRow(symbol + "\n#" + first.idText + " · " + first.timeframeText +
                                    " · " + macd::localizeDirection(*first.direction, language),
                                columns));
      const auto entryAt = [&trade](std::int64_t horizon) -> const TradeRiskRow* {
        for (const auto& [h, entry] : trade.byHorizon)
          if (h == horizon) return entry;
        return nullptr;
      };
      // One cell a horizon from its entry; a horizon without one shows the dash.
      const auto add = [&](const std::string& label, const auto& cell) {
        ForecastMetricRow row;
        row.label = label;
        row.cells.reserve(columns);
        for (const auto horizon : horizons) {
          const TradeRiskRow* entry = entryAt(horizon);
          row.cells.push_back(labelledCell(
              row.label, entry ? cell(*entry) : plainCell(std::string(kMissingValue))));
        }
        rows.push_back(std::move(row));
      };
      add(labels.referencePrice, [](const TradeRiskRow& e) { return plainCell(e.referencePrice); });
      add(labels.activeStop,
          [&](const TradeRiskRow& e) { return plainCell(e.activeStop, falling, true); });
      add(labels.target, [&](const TradeRiskRow& e) { return plainCell(e.target, rising, true); });
      add(labels.stopDistance, [](const TradeRiskRow& e) { return plainCell(e.stopDistance); });
      add(labels.targetDistance, [](const TradeRiskRow& e) { return plainCell(e.targetDistance); });
      // Built by hand because a horizon without an entry needs a reason here, where add would put
      // a dash.
      ForecastMetricRow status;
      status.label = labels.analogueRates;
      status.cells.reserve(columns);
      for (const auto horizon : horizons) {
        std::string text;
        if (const TradeRiskRow* entry = entryAt(horizon)) {
          text = std::string(forecastStatusLabel(*entry->status, language));
        } else {
          // byHorizon holds only entries that passed the filters. If the record still lists this
          // trade's key, a filter removed it; if not, or if the horizon has no shadow record, the
          // trade is unavailable there.
          const ForecastRecordRows* recordRows = shadowRowsAt(horizon);
          text = recordRows && hasTradeKey(*recordRows, first.key) ? w(at::kExcludedByFilters)
                                                                   : w(at::kUnavailable);
        }
        status.cells.push_back(plainCell(std::move(text), caution));
      }
      rows.push_back(std::move(status));
      // The three rate rows print the entry's texts only when ratesAvailable is set, and a dash
      // otherwise.
      add(labels.stopFirst, [&](const TradeRiskRow& e) {
        return e.ratesAvailable ? plainCell(e.stopFirst, falling, true)
                                : plainCell(std::string(kMissingValue), muted);
      });
      add(labels.targetFirst, [&](const TradeRiskRow& e) {
        return e.ratesAvailable ? plainCell(e.targetFirst, rising, false)
                                : plainCell(std::string(kMissingValue), muted);
      });
      add(labels.neither, [](const TradeRiskRow& e) {
        return e.ratesAvailable ? plainCell(e.neither) : dashCell();
      });
      add(labels.samples, [](const TradeRiskRow& e) { return plainCell(e.samples); });
    }

    // Collects this book's own figures per horizon in the shape of a record list, so that
    // buildHorizonMetricRow can read them as it reads whole records.
    HorizonRecords rolling;
    for (const auto horizon : horizons) {
      const json* record = recordAt(records, horizon);
      if (!isShadow(record)) continue;
      const json& value =
          member(jsonChildMap(jsonChildMap(*record, "forward_policy_validation"), "risk_by_book"),
                 book.key);
      // The stored address points into the record, so nothing is copied. Horizons without an
      // object for this book are left out.
      if (value.is_object()) rolling.emplace_back(horizon, &value);
    }
    rows.push_back(headingRow(symbol + "\n" + w(at::kRollingHeading, {{"days", days}}), columns));
    const auto addRolling = [&](const ::texts::TextRow& label, const ForecastCellFunction& cell) {
      rows.push_back(buildHorizonMetricRow(w(label), horizons, rolling, cell, false));
    };
    // The colour comes from setting the book's brier against its own neither_baseline_brier, which
    // the next row prints.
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
      // Without any counts the cell is a dash. When only some are missing, each missing one reads
      // 0, so the three places keep their meaning.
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

    // The book key keeps the panels of one coin apart; the panel and its table share the result.
    const std::string key = symbol + ":book:" + book.key;
    items.push_back(panelItem(key, symbol + " · " + macd::shadowBookLabel(*book.first, language),
                              "security-high-symbolic",
                              buildComparisonTable(key, horizons, std::move(rows), language)));
  }
  return items;
}

}  // namespace forecast
