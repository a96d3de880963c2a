#pragma once
// What the catalogue picker knows: the coins that may be added (deduplicated, sorted), the room
// left under the member's coin limit (fixed when the picker opens), the ticked coins and the
// coin-limit notice. Pure rules; the dialog draws them and the list adds the coins.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dashboard::my_coins {

enum class TickState { Empty, Mixed, Ticked };

class CoinCatalogPicker {
 public:
  // `fetched` as the catalogue answered; `loadError` why it could not be fetched.
  CoinCatalogPicker(std::vector<std::string> fetched, std::optional<std::string> loadError,
                    int coinLimit, int total);

  const std::vector<std::string>& catalogue() const { return catalogue_; }
  const std::optional<std::string>& loadError() const { return loadError_; }
  int coinLimit() const { return coinLimit_; }
  int remaining() const { return remaining_; }
  const std::vector<std::string>& selected() const { return selected_; }
  bool isSelected(std::string_view symbol) const;
  bool limitNoticeShown() const { return limitNoticeShown_; }
  bool busy() const { return busy_; }

  // What the search field holds; the visible coins contain it, upper-cased and trimmed.
  void setFilter(std::string filter) { filter_ = std::move(filter); }
  std::vector<std::string> visible() const;
  int left() const { return remaining_ - static_cast<int>(selected_.size()); }
  bool noRoom() const { return left() < 1; }
  bool allTicked() const;
  TickState selectAllState() const;
  bool selectAllEnabled() const;
  bool rowEnabled(std::string_view symbol) const;

  // A row's box reports its new state.
  void tick(std::string_view symbol, bool ticked);
  // A tap on "Select All": empty -> ticked -> mixed -> empty, the whole catalogue counted.
  void tapSelectAll();
  // The ticked coins in the order they are added: ascending.
  std::vector<std::string> symbolsToAdd() const;
  void setBusy() { busy_ = true; }

 private:
  std::vector<std::string> catalogue_;
  std::optional<std::string> loadError_;
  int coinLimit_;
  int remaining_;
  std::vector<std::string> selected_;  // in the order they were ticked
  std::string filter_;
  bool limitNoticeShown_ = false;
  bool busy_ = false;
};

// -1, 0 or 1 by UTF-16 code units, the shorter text first when it is a prefix of the other.
int compareByCodeUnits(std::string_view a, std::string_view b);

}  // namespace dashboard::my_coins
