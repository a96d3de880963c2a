#pragma once
// The in-app search: entries (the member's coins, the dashboard's cards, a few settings), the
// ranking of typed text against their titles and keywords, the coin the member could add, and
// the search screen's state (query, coins, loading) with what the screen shows from it.
// Filtering is local; the only asynchronous work is the one coin load per opening.
// Main-loop thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/shared_enums.h"
#include "common/texts/language.h"
#include "platform/failure.h"

namespace common::search {

struct SearchEntry {
  std::string id;  // "coin:" + symbol, a card id or a settings key
  AppSearchKind kind = AppSearchKind::Setting;
  std::string title;
  std::optional<std::string> subtitle;
  std::string icon;  // an icon name of the theme
  std::vector<std::string> keywords;
  std::function<void()> action;
};

// Lower case, without white space and without / \ . _ - · , : ; ( ) [ ].
std::string normalizeSearchText(std::string_view text);

// Split at every ",", "，" or "、"; pieces trimmed, empty ones dropped.
std::vector<std::string> splitKeywordList(std::string_view list);

// Indexes into `entries`, best first: title starts with the query, title contains it, a keyword
// starts with it, a keyword contains it; ties keep list order. An empty (trimmed) query keeps
// every entry in order; a query that normalises to nothing gives nothing.
std::vector<size_t> rankSearchEntries(const std::vector<SearchEntry>& entries,
                                      std::string_view query);

// The coin symbol typed in `query` (capitals, no white space or "/", a final "USDT" dropped) when
// it is 2 to 12 capitals or digits, the coins have loaded and no held coin has it before "/".
std::optional<std::string> coinToAdd(std::string_view query, const std::vector<std::string>& coins,
                                     bool coinsLoaded);

// At most this many coins are offered: a longer answer is cut, in answer order.
inline constexpr std::size_t kMaxSearchCoins = 500;

// The symbols of a /user-coins answer in the chart's form (cardRequestSymbol), empty ones and
// repeats dropped (first kept), in answer order, at most kMaxSearchCoins of them.
std::vector<std::string> searchCoinsFromAnswer(const nlohmann::json& answer);

class AppSearchState : public std::enable_shared_from_this<AppSearchState> {
 public:
  using Coins = platform::Result<std::vector<std::string>>;
  using LoadCoins = std::function<void(std::function<void(Coins)>)>;
  using SymbolAction = std::function<void(const std::string& symbol)>;

  struct Options {
    std::vector<SearchEntry> entries;  // cards and settings, in the opener's order
    LoadCoins loadCoins;
    SymbolAction openInMyChart;  // empty: the dashboard shows no price chart
    SymbolAction openPriceAlerts;
    std::function<void()> openMyCoins;
    texts::Language language = texts::Language::English;
  };

  struct Group {
    AppSearchKind kind;
    std::vector<const SearchEntry*> entries;
  };
  struct View {
    std::vector<Group> groups;  // coin, widget, setting; only those with results
    bool showProgress = false;
    bool showEmpty = false;  // "Nothing found for ..."
    std::optional<std::string> addCoin;
  };

  // Starts the coin load; its answer is applied only while the state lives.
  static std::shared_ptr<AppSearchState> open(Options options);

  const std::string& query() const { return query_; }
  void setQuery(std::string query);
  bool loading() const { return loading_; }
  const std::vector<std::string>& coins() const { return coins_; }

  // Coin entries, then the opener's.
  const std::vector<SearchEntry>& entries() const { return all_; }
  View view() const;
  // The first ranked entry across all groups, or null.
  const SearchEntry* best() const;

  const Options& options() const { return options_; }

  [[nodiscard]] Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  explicit AppSearchState(Options options);
  void rebuildEntries();

  Options options_;
  std::string query_;
  std::vector<std::string> coins_;
  bool loading_ = true;
  std::vector<SearchEntry> all_;
  ChangeNotifier notifier_;
};

}  // namespace common::search
