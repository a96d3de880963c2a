#pragma once
// What a compact selector of a card header offers: its choices, the selected value and where a
// choice goes. The widgets are in ui/compact_selector.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct DropdownChoice {
  std::string value;
  std::string label;
  bool enabled = true;
  friend bool operator==(const DropdownChoice&, const DropdownChoice&) = default;
};

struct SelectorOptions {
  std::string id;  // "symbol", "timeframe": forms the control keys
  std::optional<std::string> selected;
  std::vector<DropdownChoice> choices;
  std::function<void(const std::string& value)> onChange;
  std::string tooltip;
  bool coinSelector = false;
  // Who applies the choice, when set: a choice reaches onChange while it lives, even if the
  // chip that opened the choices was replaced meanwhile. Unset: only while the chip stands.
  std::weak_ptr<const void> owner{};
};

// An optional "all" entry first, then one entry per symbol: the symbol as value, cleaned by
// displayText as label.
std::vector<DropdownChoice> symbolFilterItems(std::span<const std::string> symbols,
                                              std::optional<std::string_view> allLabel = {},
                                              std::string_view allValue = "ALL");

// One choice per window of hours, in order: the hours as value; the label "36h" below 48 hours
// or when not a whole number of days, else the days ("2d", "7d").
std::vector<DropdownChoice> windowChoiceLabel(std::span<const int> hours);

// The chip's label: the selected choice's label; else, for a coin selector, the selected value
// as a coin pair; else the selected value as it is ("ALL" stays); else "—".
std::string quickPickLabel(const SelectorOptions& options);

}  // namespace common
