#pragma once
// What the My Coins screen knows and does: the member's coin list page by page with search,
// ticks and deleting, the removal notices, the history-filling refresh, and adding coins from
// the catalogue or typed. It holds no widget; the screen reaches the member through Window.
// Loads are counted: a newer load calls off the older one, whose waiters then wait for the
// newer, so an older page or search answer never replaces a newer one and loading ends with the
// newest. After close() nothing reaches the screen. Main-loop thread only; no GTK here.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/texts/app_localizations.h"
#include "core/session/session_api.h"
#include "dashboard/my_coins/coin_catalog_picker.h"
#include "dashboard/my_coins/my_coins_requests.h"
#include "dashboard/my_coins/user_coin_listing.h"
#include "market_data/market_data_context.h"
#include "platform/clock.h"

namespace dashboard::my_coins {

inline constexpr std::chrono::seconds kHistoryRefresh{30};

// What the delete dialog answered.
enum class DeleteAnswer { Cancel, Confirm, MemberCoins };

class MyCoinsState {
 public:
  struct View {
    bool loading = true;
    int page = 1;
    int total = 0;
    int coinLimit = kDefaultCoinLimit;
    bool allowCustomCoin = true;
    bool privateWatchlist = false;
    bool manageCompanyCoins = false;
    std::vector<UserCoinRow> coins;
    std::vector<RemovedCoinNotice> removedCoins;
    std::vector<std::int64_t> selectedIds;  // in the order they were ticked
    bool operator==(const View&) const = default;
  };
  struct Window {
    // A 4-second message.
    std::function<void(std::string text)> showMessage;
    // Asks whether to delete `count` coins; with the company note when `companyNote`.
    std::function<void(int count, bool companyNote, std::function<void(DeleteAnswer)> answer)>
        confirmDelete;
    // Opens the company's Member coins screen; `closed` runs when it is left.
    std::function<void(std::function<void()> closed)> openMemberCoins;
    // Shows the catalogue picker, made once the catalogue request has ended.
    std::function<void(CoinCatalogPicker picker)> showPicker;
    // Shows the custom-coin dialog.
    std::function<void()> showCustomCoinDialog;
  };
  using Texts = std::function<const texts::AppLocalizations&()>;

  MyCoinsState(core::SessionApi api, market_data::MarketDataContext exchange,
               platform::Clock& clock, Texts texts, Window window);
  MyCoinsState(const MyCoinsState&) = delete;
  MyCoinsState& operator=(const MyCoinsState&) = delete;
  ~MyCoinsState();

  common::Observable<View>& view() { return view_; }
  const core::SessionApi& api() const { return api_; }
  platform::Clock& clock() const { return clock_; }
  const market_data::MarketDataContext& exchange() const { return exchange_; }
  bool closed() const { return closed_; }
  bool refreshArmed() const { return static_cast<bool>(refreshTimer_); }

  // The load of the page and search shown; `done` runs when it (or a newer load) has ended.
  void loadMyCoins(std::function<void()> done = {});
  // Search and clear: back to page 1 with no ticks.
  void search(std::string text);
  void clearSearch() { search({}); }
  bool canGoBack() const { return view_.value().page > 1; }
  bool canGoForward() const;
  void previousPage();
  void nextPage();

  bool isTicked(std::int64_t id) const;
  void setTicked(std::int64_t id, bool ticked);
  // Ticks every row of the page, or unticks them all when all are ticked.
  void selectAll();

  // Asks, then deletes the coins with these ids (the ticked ones, or one row's).
  void confirmDeleteCoins(std::vector<std::int64_t> ids);
  void deleteSelected() { confirmDeleteCoins(view_.value().selectedIds); }

  // "Add Coin": the catalogue picker for a private watchlist or without custom coins, else the
  // custom-coin dialog.
  void openAddCoin();
  // Adds the picker's coins one after another; `closePicker` runs when the adding has ended.
  void addCatalogCoins(std::vector<std::string> symbols, std::function<void()> closePicker);
  // The custom-coin dialog's Save. The save outlives a closed dialog; what it tells the dialog
  // goes only while `dialog` is alive.
  struct SaveReport {
    std::function<void()> closeDialog;
    std::function<void()> saveEnded;
  };
  // False when nothing was started (an empty symbol).
  bool saveCustomCoin(const std::string& entered, std::weak_ptr<void> dialog, SaveReport report);

  // The screen is gone: the timer and the calls end, and no later answer reaches it.
  void close();

 private:
  void startLoad(std::vector<std::function<void()>> waiters);
  void finishLoad();
  void apply(UserCoinListing listing);
  void showFailure(const texts::TextRow* prefix, const platform::Failure& failure);
  void showCoinAddedNotice(const nlohmann::json& answer);
  // The coins of one "Add selected", sent one after another; an answer per coin sent.
  struct Adding {
    std::vector<std::string> symbols;
    std::vector<nlohmann::json> answers;
  };
  void addNext(std::shared_ptr<Adding> adding, std::function<void()> closePicker);
  void drop(std::uint64_t id);
  void reloadFromFirstPage(std::function<void()> done = {});

  core::SessionApi api_;
  market_data::MarketDataContext exchange_;
  platform::Clock& clock_;
  Texts texts_;
  Window window_;
  common::Observable<View> view_;
  std::string searchText_;
  bool closed_ = false;
  // The newest load; its number and who waits for it. Invariant: waiters_ is empty while no
  // load runs.
  core::ApiCall load_;
  std::uint64_t loadNumber_ = 0;
  std::vector<std::function<void()>> waiters_;
  platform::Timer refreshTimer_;
  // Deletes, adds and saves: each kept until it ends.
  struct Operation {
    core::ApiCall call;
    market_data::FetchHandle fetch;
  };
  std::map<std::uint64_t, Operation> operations_;
  std::uint64_t nextOperation_ = 1;
  common::LifetimeToken lifetime_;
};

}  // namespace dashboard::my_coins
