#pragma once
// The coins picked most recently in the coin chooser, newest first, at most five, stored under
// "quick_pick_recent_symbols_v1". Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PreferenceStore;
}

namespace common {

class RecentCoins {
 public:
  static constexpr std::size_t kLimit = 5;

  explicit RecentCoins(platform::PreferenceStore& preferences);

  const std::vector<std::string>& coins() const { return coins_; }
  // Normalises the coin ("ethusdt" is "ETH/USDT"); "ALL" and empty texts are no coin. Returns
  // the coin that was picked, or none.
  std::optional<std::string> pick(std::string_view coin);

 private:
  platform::PreferenceStore& preferences_;
  std::vector<std::string> coins_;
};

}  // namespace common
