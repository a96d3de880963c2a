#pragma once
// What the coin picker sheet lists for a card's coin choice: the recent coins the card offers
// (only while nothing is typed), then every option matching the typed text; and what Enter
// chooses. Pure functions over the card's options.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dashboard {

struct CoinOption {
  std::string value;  // as the card knows it: "BTCUSDT", "BTC/USDT", "ALL"
  std::string label;
  bool enabled = true;
};

struct CoinPickerRow {
  enum class Kind { RecentCaption, Recent, AllCaption, Option, NoMatch };
  Kind kind = Kind::Option;
  const CoinOption* option = nullptr;  // for Recent and Option rows
  bool selected = false;               // the option's value is exactly the card's value
  std::string key() const;             // "coin-picker-recent-" / "coin-picker-all-" + value
};

// More than this many options: the search field takes the focus when the sheet opens.
inline constexpr std::size_t kCoinPickerFocusThreshold = 8;

std::vector<CoinPickerRow> coinPickerRows(const std::vector<CoinOption>& options,
                                          std::string_view selectedValue,
                                          const std::vector<std::string>& recentCoins,
                                          std::string_view searchText);

// The value Enter closes the sheet with: the one enabled match, else none.
std::optional<std::string> coinPickerSubmit(const std::vector<CoinOption>& options,
                                            std::string_view searchText);

}  // namespace dashboard
