#include "analytics/scanner/intelligence/intelligence_index.h"

#include <glib.h>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "common/json_fields.h"
#include "platform/json_worker.h"

namespace scanner {
namespace {

std::string textOf(const nlohmann::json& value) {
  return value.is_null() ? std::string() : common::textOrJson(value);
}

}  // namespace

LeaderEntry leaderEntryOf(const nlohmann::json& row) {
  LeaderEntry entry;
  entry.row = &row;
  const auto& symbol = common::memberOrNull(row, "symbol");
  entry.hasSymbol = !symbol.is_null();
  entry.symbol = textOf(symbol);
  entry.direction = textOf(common::memberOrNull(row, "direction"));
  auto real = [&](const char* key) {
    return common::asDoubleOrZero(common::memberOrNull(row, key));
  };
  auto whole = [&](const char* key) { return common::asIntOrZero(common::memberOrNull(row, key)); };
  entry.confidence = real("confidence");
  entry.stability = real("stability");
  entry.breakoutKey = real("breakout_count");
  entry.confirmedKey = real("confirmed_count");
  entry.early = whole("early_count");
  entry.watch = whole("watch_count");
  entry.breakout = whole("breakout_count");
  entry.confirmed = whole("confirmed_count");
  entry.failed = whole("failed_count");
  return entry;
}

IntelligenceIndex indexIntelligenceAnswer(const nlohmann::json& answer) {
  IntelligenceIndex index;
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
        if (g_main_context_is_owner(g_main_context_default()))
          platform::detail::runOnWorker([held] { delete held; }, [] {});
        else
          delete held;
      });
}

void prepareIntelligenceAnswer(IntelligenceAnswer& answer) {
  cutIntelligenceLists(answer.object);
  answer.index = indexIntelligenceAnswer(answer.object);
}

}  // namespace scanner
