/*
 * Keeps indicator and drawing series in step with the candle store at the cost of the changed
 * rows. follow() runs after each store change and either empties both maps or lowers each entry's
 * staleFrom. The actual work waits until series() or priceRangeExtremes() asks for a key:
 * bringUpToDate() then creates the kernel if needed, advances it from staleFrom and refreshes the
 * extents. chunkedExtremes() only looks among what is already held.
 */
#include "chart/model/series_memo.h"

#include <algorithm>
#include <array>

#include "indicators/indicator_catalogue.h"

namespace chart {
namespace {

namespace keys = indicators::memo_keys;

// Prefixes of this array serve as column lists, so first(3) is columns 0, 1 and 2. The returned
// spans point into static storage and never dangle.
constexpr std::array<std::size_t, 5> kAll = {0, 1, 2, 3, 4};
constexpr std::array<std::size_t, 2> kOuterLines = {0, 2};

// One candle column as a series of doubles.
struct CandleFieldKernel {
  // Each row depends on its own candle alone, so there is no state to carry and no lookahead.
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  struct State {};
  bool times = true;
  std::size_t rows(const indicators::CandleColumns& in) const {
    return times ? in.openTimeMs.size() : in.volume.size();
  }
  void step(const indicators::CandleColumns& in, std::size_t i, State&,
            indicators::DerivedSeries& out) const {
    // Millisecond times lie far below 2^53, so the conversion to double is exact.
    out.set(0, i, times ? static_cast<double>(in.openTimeMs[i]) : in.volume[i]);
  }
};

std::unique_ptr<indicators::SeriesKernel> kernelFor(std::string_view key) {
  if (key == kDrawingTimesKey) return indicators::makeSeriesKernelOf(CandleFieldKernel{true});
  if (key == kDrawingVolumesKey) return indicators::makeSeriesKernelOf(CandleFieldKernel{false});
  return indicators::makeSeriesKernel(key);
}

// A merge can change a series a few rows before the first changed candle (a line that reads
// rows ahead, such as Ichimoku's lagging line): extents are redone from one chunk earlier.
constexpr std::size_t kLookBackRows = ChunkedMinMax::kChunkRows;

}  // namespace

std::span<const std::size_t> priceRangeColumns(std::string_view key) {
  if (key == keys::kMa || key == keys::kEma) return std::span(kAll).first(3);
  if (key == keys::kBbi || key == keys::kSar) return std::span(kAll).first(1);
  if (key == keys::kBoll || key == keys::kDc || key == keys::kKc) return kOuterLines;
  if (key == keys::kIchimoku) return kAll;
  return {};
}

namespace {

// The columns whose extents are kept: the range-widening ones and the bands' middle lines,
// which the painter reduces per pixel column like the others.
std::span<const std::size_t> chunkedColumns(std::string_view key) {
  // Must stay a superset of priceRangeColumns(), because priceRangeExtremes() looks its columns up
  // in this list.
  if (key == keys::kBoll || key == keys::kDc || key == keys::kKc) return std::span(kAll).first(3);
  return priceRangeColumns(key);
}

}  // namespace

void SeriesMemo::follow(CandleStore& store) {
  if (store.generation() != generation_) {
    entries_.clear();
    values_.clear();
    generation_ = store.generation();
  } else {
    // values_ needs no marking here, since memoized() compares the revision itself. The dirty row
    // has to be read before markClean() below.
    for (auto& [key, entry] : entries_)
      entry.staleFrom = std::min(entry.staleFrom, store.firstDirty());
  }
  store.markClean();
}

// The pointer stays valid until the entry is erased, because map nodes do not move when other keys
// are added.
SeriesMemo::Entry* SeriesMemo::bringUpToDate(std::string_view key, const CandleStore& store) {
  auto at = entries_.find(key);
  if (at == entries_.end()) {
    auto kernel = kernelFor(key);
    if (!kernel) return nullptr;
    at = entries_.emplace(std::string(key), Entry{std::move(kernel), 0, {}}).first;
  }
  Entry& entry = at->second;
  const auto rows = store.size();
  const auto columns = chunkedColumns(key);
  if (entry.staleFrom >= rows && entry.kernel->series().rows() == rows &&
      entry.kernel->series().validUpTo() == rows && entry.extents.size() == columns.size()) {
    return &entry;
  }
  // Counts an entry that is stale from row 0, whether it is new or a merge lowered it that far.
  if (entry.staleFrom == 0) ++fullRuns_;
  const auto& series = entry.kernel->advance(store.columns(), entry.staleFrom);
  if (entry.extents.size() != columns.size()) {
    entry.extents.assign(columns.size(), ChunkedMinMax{});
    for (std::size_t c = 0; c < columns.size(); ++c) {
      entry.extents[c].rebuild(series.column(columns[c]), series.column(columns[c]));
    }
  } else {
    // The subtraction is guarded because the rows are unsigned. With 64-row chunks, a tick on row
    // 999 redoes the extents from row 935, and a change at row 40 redoes them from 0.
    const auto from = entry.staleFrom > kLookBackRows ? entry.staleFrom - kLookBackRows : 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      entry.extents[c].update(series.column(columns[c]), series.column(columns[c]), from);
    }
  }
  entry.staleFrom = rows;
  return &entry;
}

const indicators::DerivedSeries* SeriesMemo::series(std::string_view key,
                                                    const CandleStore& store) {
  Entry* entry = bringUpToDate(key, store);
  return entry ? &entry->kernel->series() : nullptr;
}

Extremes SeriesMemo::priceRangeExtremes(std::string_view key, const CandleStore& store, long first,
                                        long last) {
  Extremes result;
  Entry* entry = bringUpToDate(key, store);
  if (!entry) return result;
  const auto columns = priceRangeColumns(key);
  const auto kept = chunkedColumns(key);
  const auto& series = entry->kernel->series();
  for (const std::size_t c : columns) {
    const auto column = series.column(c);
    // Extents are stored by position in the kept list, not by column number.
    const auto at = static_cast<std::size_t>(std::find(kept.begin(), kept.end(), c) - kept.begin());
    mergeExtremes(result, entry->extents[at].query(column, column, first, last));
  }
  return result;
}

const ChunkedMinMax* SeriesMemo::chunkedExtremes(std::span<const double> column) const {
  for (const auto& [key, entry] : entries_) {
    const auto& series = entry.kernel->series();
    const auto kept = chunkedColumns(key);
    for (std::size_t c = 0; c < kept.size() && c < entry.extents.size(); ++c) {
      const auto values = series.column(kept[c]);
      // A column is recognised by address and length, so a copy holding equal values finds
      // nothing.
      if (values.data() == column.data() && values.size() == column.size() &&
          entry.extents[c].rows() == column.size())
        return &entry.extents[c];
    }
  }
  return nullptr;
}

// generation_ stays as it is; a series asked for afterwards gets a new entry and runs from row 0.
void SeriesMemo::clear() {
  entries_.clear();
  values_.clear();
}

void SeriesMemo::erase(std::string_view key) {
  // The transparent comparator lets find() take the string_view without building a string.
  if (auto at = entries_.find(key); at != entries_.end()) entries_.erase(at);
  if (auto at = values_.find(key); at != values_.end()) values_.erase(at);
}

bool SeriesMemo::holds(std::string_view key) const {
  return entries_.contains(key) || values_.contains(key);
}

}  // namespace chart
