#pragma once
// The signal history answer in typed columns, made once per answer on the worker that parsed it,
// so that no view walks JSON when it rebuilds. Every list is bounded: an answer larger than the
// card can draw is cut (rows keep the newest, the other lists their first entries).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/shared_enums.h"

namespace macd {

inline constexpr std::size_t kMaxSignalHistoryRows = 5000;
inline constexpr std::size_t kMaxSignalHistoryProfiles = 16;
inline constexpr std::size_t kMaxSignalHistoryPrices = 5000;
inline constexpr std::size_t kMaxSignalHistoryEvents = 2000;  // per list
inline constexpr std::size_t kMaxSignalHistoryTrades = 1000;
inline constexpr std::size_t kMaxSignalHistoryChoices = 200;  // symbols, timeframes

// A time text trimmed and cut to its first 16 characters (2025-01-15T12:30): what matches
// prices, events and trades to rows.
std::string timeKey(std::string_view text);

struct SignalHistoryRow {
  std::string timestamp;  // as sent
  std::string timeKey;
  std::optional<std::int64_t> timestampMs;  // none when not a number
};

// One profile's MACD sample at one row.
struct ProfileSample {
  bool entry = false;               // the row's `macd_profiles` held this profile
  bool present = false;             // the row's `macd_profiles` held a `histogram` key
  std::optional<double> histogram;  // none when present but not a finite number
  std::optional<double> prevHistogram;
  std::string direction;  // trimmed, upper-cased; empty reads as neutral
  // The direction read once here, so that the analysis of every rebuild compares enums.
  common::MacdDirectionBias bias = common::MacdDirectionBias::Neutral;
  std::string role;  // trimmed, lower-cased; empty: no role
  double dif = 0;
  double dea = 0;
  // "  DIF <dif>  DEA <dea>  H <histogram>  ", formatted once with the answer: the readout
  // measures every bar of every profile, and these texts were most of that work.
  std::string numbers;
};
// The readout's number texts of a sample.
std::string profileSampleNumbers(const ProfileSample& sample);

struct BreadthCounts {
  double bullish = 0;
  double neutral = 0;
  double bearish = 0;
};

struct SignalRow {
  std::string trend;  // as sent, trimmed
  double confidence = 0;
  double price = 0;
  double rsi = 0;
  std::string macdTag;  // as sent, trimmed
};

struct PricePoint {
  std::string timestamp;
  std::string timeKey;
  double close = 0;
};

struct SignalEvent {
  std::string timestamp;
  std::string timeKey;
  std::string code;  // `event`, else `type`; trimmed, upper-cased
};

struct TradeEvent {
  std::string entryTime;
  std::string entryKey;
  std::optional<std::string> exitTime;  // none: still open
  std::optional<std::string> exitKey;
  bool isLong = false;  // LONG; anything else is short
  std::optional<double> pnl;
  double entryPrice = 0;
  double exitPrice = 0;
  std::string exitReason;
};

struct SignalHistoryColumns {
  std::vector<SignalHistoryRow> rows;  // oldest first
  std::vector<std::string> profiles;   // server order, empties dropped
  // samples[p][r]: profile p at row r; every inner list is rows.size() long.
  std::vector<std::vector<ProfileSample>> samples;
  // Per profile, the role the newest row gives it (lower-cased; empty: none).
  std::vector<std::string> latestRoles;
  std::vector<BreadthCounts> breadth;  // per row
  std::vector<SignalRow> signals;      // per row
  std::vector<PricePoint> prices;      // entries with a usable close only
  std::vector<SignalEvent> signalEvents;
  std::vector<SignalEvent> divergences;
  std::vector<TradeEvent> trades;  // entries with an entry time only
};

// The columns of a decoded answer; anything but an object gives empty columns.
SignalHistoryColumns signalHistoryColumns(const nlohmann::json& payload);

// One row of `data` read on its own, before the profile list is known, so that a decoder can
// take rows apart while it parses and never hold the whole tree.
struct RowDraft {
  SignalHistoryRow row;
  BreadthCounts breadth;
  SignalRow signal;
  std::vector<std::pair<std::string, ProfileSample>> samples;  // in the row's order
};
RowDraft draftSignalHistoryRow(const nlohmann::json& row);
// Appends `draft`, keeping at most the newest kMaxSignalHistoryRows.
void addSignalHistoryRow(std::deque<RowDraft>& drafts, RowDraft&& draft);
// The columns of an answer whose rows were read already; `payload`'s own `data` is not read.
SignalHistoryColumns signalHistoryColumns(const nlohmann::json& payload,
                                          std::deque<RowDraft>&& rows);

// Index of the row whose time key equals `key`; none when no row has it.
std::optional<std::size_t> rowWithTimeKey(const SignalHistoryColumns& columns,
                                          std::string_view key);
// Index of the first row whose time key is not earlier than `key`; none when it lies after
// every row.
std::optional<std::size_t> firstRowNotBefore(const SignalHistoryColumns& columns,
                                             std::string_view key);

}  // namespace macd
