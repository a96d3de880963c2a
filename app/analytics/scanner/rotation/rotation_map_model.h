#pragma once
// The Rotation Map as plain values: one row per coin of the filtered leaderboard, one column per
// observation time (oldest first), and the cell of each slot, found through a lookup that is
// built once per answer and filter. Everything read from the answer is bounded: the cells read,
// the columns and rows kept and the length of every text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace scanner {

inline constexpr std::size_t kMaxRotationCells = 200'000;
inline constexpr std::size_t kMaxRotationColumns = 1'000;
inline constexpr std::size_t kMaxRotationRows = 1'000;
inline constexpr std::size_t kMaxRotationText = 64;  // characters of a symbol, time or value

// The pairwise order of two observation times: by time when both parse (oldest first), else by
// text. Negative, zero or positive.
int compareRotationTimes(std::string_view a, std::string_view b);

// Sorts distinct times into one strict order: by time (ties by text) when every one parses,
// else all by text. The pairwise rule alone is no order for a mix of both kinds.
void sortRotationTimes(std::vector<std::string>& times);

// The colour family of a tile: BULLISH and BEARISH after upper-casing, anything else neutral.
enum class RotationTone { Bullish, Bearish, Neutral };

// One cell of a row's coin; its coin and time are the row's and the column's.
struct RotationCell {
  std::string direction = "NEUTRAL";  // as the server wrote it; "NEUTRAL" for null
  RotationTone tone = RotationTone::Neutral;
  double confidence = 0;  // clamped to 0..100
  std::int64_t events = 0;
  // The cell's object, read again only for its tooltip (the prices and levels).
  const nlohmann::json* source = nullptr;
};

struct RotationMapModel {
  std::shared_ptr<const void> owner;  // what the cells point into
  bool noCells = true;                // the answer has no cells: "No recent data" alone
  std::vector<std::string> rows;      // coin symbols, in leaderboard order
  std::vector<std::string> columns;   // observation times, oldest first
  std::vector<RotationCell> cells;    // the distinct cells kept
  std::vector<std::int32_t> slots;    // rows x columns: an index into cells, or -1
  int labelStep = 1;                  // every labelStep-th column carries a time label

  // The cell of a slot; nullptr for an empty slot or one outside the grid.
  const RotationCell* cellAt(std::size_t row, std::size_t column) const;
};

// `rotation`: the answer's cell list (non-objects skipped); `rowSymbols`: the symbols of the
// filtered leaderboard in order. Every cell's time is a column; a later cell of the same coin and
// time replaces an earlier one in its slot.
// `owner` holds `rotation` for as long as the model lives (none: the caller keeps it).
RotationMapModel buildRotationMap(const nlohmann::json& rotation,
                                  std::span<const std::string> rowSymbols,
                                  std::shared_ptr<const void> owner = nullptr);

// columns / 6, at least 1.
int rotationLabelStep(std::size_t columns);
// The hours and minutes of an ISO date-time (characters 12 to 16) when the text has at least 16
// characters, else the whole text.
std::string rotationColumnLabel(std::string_view timestamp);

// confidence / 140 + 0.2 over the clamped confidence.
double rotationTileOpacity(double confidence);

// The five-line tooltip of the cell of `symbol` at `timestamp`; prices and levels as the server
// wrote them (a number in its shortest form), "—" for null or absent, cut to kMaxRotationText.
std::string rotationCellText(const RotationCell& cell, std::string_view symbol,
                             std::string_view timestamp, ::texts::Language language);

}  // namespace scanner
