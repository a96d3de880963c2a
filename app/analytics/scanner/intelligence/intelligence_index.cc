/*
 * Reads a decoded answer into flat entries, so that filtering and ordering need no member lookups.
 * prepareIntelligenceAnswer cuts the lists and then indexes them, on an answer that
 * holdIntelligenceAnswer has already put in its final place. The entries point into that answer's
 * rows, so the tree must neither move nor lose rows while its index is in use.
 */
#include "analytics/scanner/intelligence/intelligence_index.h"

#include <glib.h>

#include <string_view>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "common/json_fields.h"
#include "platform/json_worker.h"

namespace scanner {
namespace {

std::string textOf(const nlohmann::json& value) {
  return value.is_null() ? std::string() : common::textOrJson(value);
}

}  // namespace

// The entry keeps the row's address, so the row must outlive it. A row that is no object still
// gives an entry, with empty texts and zeros.
LeaderEntry leaderEntryOf(const nlohmann::json& row) {
  LeaderEntry entry;  // what a row without the members reads as
  entry.row = &row;
  if (!row.is_object()) return entry;
  // One walk over the members instead of a search of the row for each of the eleven.
  for (const auto& [key, value] : row.get_ref<const nlohmann::json::object_t&>()) {
    const std::string_view name = key;
    if (name == "symbol") {
      entry.hasSymbol = !value.is_null();
      entry.symbol = textOf(value);
    } else if (name == "direction") {
      entry.direction = textOf(value);
    } else if (name == "confidence") {
      entry.confidence = common::asDoubleOrZero(value);
    } else if (name == "stability") {
      entry.stability = common::asDoubleOrZero(value);
    } else if (name == "breakout_count") {
      // Read twice: the double is the sort key in sortKeyOf, the integer is what entryPasses tests
      // against 0.
      entry.breakoutKey = common::asDoubleOrZero(value);
      entry.breakout = common::asIntOrZero(value);
    } else if (name == "confirmed_count") {
      entry.confirmedKey = common::asDoubleOrZero(value);
      entry.confirmed = common::asIntOrZero(value);
    } else if (name == "early_count") {
      entry.early = common::asIntOrZero(value);
    } else if (name == "watch_count") {
      entry.watch = common::asIntOrZero(value);
    } else if (name == "failed_count") {
      entry.failed = common::asIntOrZero(value);
    }
  }
  return entry;
}

IntelligenceIndex indexIntelligenceAnswer(const nlohmann::json& answer) {
  IntelligenceIndex index;
  // indexOf compares this address with the state's answer to tell whether the index still belongs
  // to it.
  index.source = &answer;
  if (const auto& leaders = common::memberOrNull(answer, "leaderboard"); leaders.is_array()) {
    index.leaders.reserve(leaders.size());
    for (const auto& row : leaders)
      if (row.is_object()) index.leaders.push_back(leaderEntryOf(row));
  }
  if (const auto& cells = common::memberOrNull(answer, "rotation"); cells.is_array()) {
    index.rotation.reserve(cells.size());
    for (const auto& cell : cells) {
      if (!cell.is_object()) continue;
      const auto& symbol = common::memberOrNull(cell, "symbol");
      index.rotation.push_back({&cell, textOf(symbol), !symbol.is_null()});
    }
  }
  return index;
}

std::shared_ptr<IntelligenceAnswer> holdIntelligenceAnswer(nlohmann::json&& object) {
  // A tree of a few megabytes takes the main loop longer to free than a frame lasts.
  return std::shared_ptr<IntelligenceAnswer>(
      new IntelligenceAnswer{std::move(object), {}}, [](IntelligenceAnswer* held) {
        // The deleter runs on whichever thread drops the last reference; off the main loop it
        // frees in place.
        if (g_main_context_is_owner(g_main_context_default()))
          platform::detail::runOnWorker([held] { delete held; }, [] {});
        else
          delete held;
      });
}

void prepareIntelligenceAnswer(IntelligenceAnswer& answer) {
  // Cutting comes first: cut after indexing, the entries of the removed rows would point at freed
  // values.
  cutIntelligenceLists(answer.object);
  answer.index = indexIntelligenceAnswer(answer.object);
}

}  // namespace scanner
