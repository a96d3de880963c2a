/*
 * Decides what the card shows from the loaded answers and prices, taking a missing or wrongly
 * shaped answer as one that says nothing. briefMarkedTimeframe() takes a list such as
 * briefTimeframeChoices() returns; the others stand alone.
 */
#include "analytics/confirmation/brief/brief_card_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace confirmation {

std::vector<std::string> briefTimeframeChoices(const std::optional<nlohmann::json>& pulse) {
  std::set<std::string, std::less<>> listed;
  if (pulse && pulse->is_object())
    if (const auto it = pulse->find("timeframes"); it != pulse->end() && it->is_array())
      for (const auto& tf : *it)
        if (tf.is_string()) listed.insert(tf.get<std::string>());
  std::vector<std::string> choices;
  // Only an empty list offers everything. An answer that lists just "1d" matches none and leaves
  // no choices.
  for (auto tf : dashboard::kBriefTimeframes)
    if (listed.empty() || listed.contains(tf)) choices.emplace_back(tf);
  return choices;
}

std::string briefMarkedTimeframe(const std::vector<std::string>& choices,
                                 const std::string& timeframe) {
  if (std::ranges::find(choices, timeframe) != choices.end()) return timeframe;
  // With no choices there is no front() to take, so the timeframe comes back unchanged.
  return choices.empty() ? timeframe : choices.front();
}

std::string briefLastRefreshed(const std::optional<nlohmann::json>& coinStatus,
                               const std::optional<nlohmann::json>& pulse) {
  const auto textOf = [](const std::optional<nlohmann::json>& object,
                         const char* field) -> std::string {
    if (!object || !object->is_object()) return {};
    const auto it = object->find(field);
    if (it == object->end() || it->is_null()) return {};
    // A value that is not text is shown as its JSON, so the number 1700 reads "1700".
    return it->is_string() ? it->get<std::string>() : it->dump();
  };
  if (coinStatus && coinStatus->is_object() && coinStatus->contains("computed_at"))
    return textOf(coinStatus, "computed_at");
  return textOf(pulse, "last_updated");
}

BriefBenchmarkShown briefBenchmarkShown(const dashboard::MarketBriefPrice& benchmark,
                                        std::optional<double> monitorPrice) {
  BriefBenchmarkShown shown{benchmark.symbol, benchmark.lastClose, std::nullopt};
  if (monitorPrice && std::isfinite(*monitorPrice) && *monitorPrice > 0)
    shown.price = *monitorPrice;
  // The test also keeps the division off zero. The change follows the price shown: a monitor price
  // of 105 against a reference of 100 gives 5.
  if (benchmark.referenceClose && *benchmark.referenceClose > 0)
    shown.changePercent =
        (shown.price - *benchmark.referenceClose) / *benchmark.referenceClose * 100;
  return shown;
}

}  // namespace confirmation
