#include "common/selector_options.h"

#include <algorithm>

#include "common/json_fields.h"
#include "common/markets/dashboard_symbols.h"

namespace common {

std::vector<DropdownChoice> symbolFilterItems(std::span<const std::string> symbols,
                                              std::optional<std::string_view> allLabel,
                                              std::string_view allValue) {
  std::vector<DropdownChoice> items;
  items.reserve(symbols.size() + 1);
  if (allLabel) items.push_back({std::string(allValue), std::string(*allLabel), true});
  // The value goes back to the service as it came; only the label is cleaned.
  for (const auto& symbol : symbols) items.push_back({symbol, displayText(symbol), true});
  return items;
}

std::string quickPickLabel(const SelectorOptions& options) {
  if (options.selected) {
    const auto match = std::find_if(
        options.choices.begin(), options.choices.end(),
        [&](const DropdownChoice& choice) { return choice.value == *options.selected; });
    if (match != options.choices.end()) return match->label;
    // Only a coin is shown as a pair: a timeframe "4h" is no coin "4H/USDT".
    if (options.coinSelector) {
      if (auto pair = symbolFilterOrNull(*options.selected)) return *pair;
    }
    return *options.selected;
  }
  return "—";
}

std::vector<DropdownChoice> windowChoiceLabel(std::span<const int> hours) {
  std::vector<DropdownChoice> choices;
  for (const int h : hours) {
    const bool days = h >= 48 && h % 24 == 0;
    choices.push_back(
        {std::to_string(h), days ? std::to_string(h / 24) + "d" : std::to_string(h) + "h"});
  }
  return choices;
}

}  // namespace common
