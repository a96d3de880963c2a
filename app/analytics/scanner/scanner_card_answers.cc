/*
 * Small helpers that stand between a raw answer or stored value and a card's state. Reading an
 * answer's coin and reading a stored text both give none where there is nothing usable, so callers
 * keep their own defaults, while the row cap changes the answer in place. The linked-coin helper
 * only gathers the service's present state and leaves the decision to chart::linkedCoinOverride.
 */
#include "analytics/scanner/scanner_card_answers.h"

#include <chrono>
#include <iterator>
#include <utility>

#include "cards/linked_coin_service.h"
#include "chart/model/my_chart_state.h"
#include "chart/tabs/chart_preferences.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace scanner {

using nlohmann::json;

std::optional<std::string> answeredSymbolOf(const json& answer) {
  const json& value = common::memberOrNull(answer, "symbol");
  if (value.is_null()) return std::nullopt;
  return common::textOrJson(value);
}

// With a limit of 10000 and 10003 rows, the last 3 move into `rest`. The resize then destroys only
// emptied values, and the costly freeing happens elsewhere. A missing key, a non-array or a short
// list is left untouched.
void capAnswerRows(json& answer, std::string_view key, std::size_t limit) {
  if (!answer.is_object()) return;
  auto rows = answer.find(key);
  if (rows == answer.end() || !rows->is_array() || rows->size() <= limit) return;
  auto& list = rows->get_ref<json::array_t&>();
  json rest = json::array();
  rest.get_ref<json::array_t&>().assign(
      std::make_move_iterator(list.begin() + static_cast<std::ptrdiff_t>(limit)),
      std::make_move_iterator(list.end()));
  list.resize(limit);
  platform::releaseOffMainThread(std::move(rest));
}

std::optional<std::string> storedScopedText(const platform::PreferenceStore& store,
                                            const std::optional<std::string>& scope,
                                            std::string_view key) {
  const auto value = store.get(common::scopedPreferenceKey(key, scope));
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<std::string> linkedCoinOverrideFor(PendingLinkedCoin& record,
                                                 const std::optional<std::string>& symbol,
                                                 const cards::LinkedCoinService* linked,
                                                 std::chrono::system_clock::time_point now) {
  // Without a service the record is left as it was.
  if (!linked) return std::nullopt;
  chart::LinkedCoinView view;
  view.following = linked->linkingOn();
  view.holdActive = linked->linkedCoinHoldCheck(now);
  view.linkedCoin = linked->linkedCoin();
  return chart::linkedCoinOverride(record, symbol, view);
}

}  // namespace scanner
