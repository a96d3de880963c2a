#pragma once
// What the scanner cards' loaders share: the coin an answer names, a bound on its rows, their
// stored texts and the dashboard's linked coin at start.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/pending_linked_coin.h"

namespace platform {
class PreferenceStore;
}
namespace cards {
class LinkedCoinService;
}  // namespace cards

namespace scanner {

// The answer's `symbol` as text; none when it has none.
std::optional<std::string> answeredSymbolOf(const nlohmann::json& answer);
// The list under `key` cut to `limit` entries; the rest is freed off the main loop.
void capAnswerRows(nlohmann::json& answer, std::string_view key, std::size_t limit);
// A stored text under the scoped key; none for anything else.
std::optional<std::string> storedScopedText(const platform::PreferenceStore& store,
                                            const std::optional<std::string>& scope,
                                            std::string_view key);

// The linked coin to load instead of `symbol` ("ALL" counting as none), recorded in `record`
// with the coin to return to; none to keep the symbol (no service, linking off or on hold at
// `now`).
std::optional<std::string> linkedCoinOverrideFor(PendingLinkedCoin& record,
                                                 const std::optional<std::string>& symbol,
                                                 const cards::LinkedCoinService* linked,
                                                 std::chrono::system_clock::time_point now);

}  // namespace scanner
