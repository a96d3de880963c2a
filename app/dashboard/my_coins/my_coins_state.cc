/*
 * Runs the member's coin list: it loads pages into view_, and deletes and adds coins through
 * operations that end in a reload. One load runs at a time, numbered by loadNumber_, and waiters_
 * holds those to be told when it ends. Other requests sit in operations_ under a growing id, which
 * keeps their handles alive until drop removes them. Callbacks that use this object first check
 * that it still lives, and closed_ stops new work after close. Dialogs and messages go through the
 * functions of window_.
 */
#include "dashboard/my_coins/my_coins_state.h"

#include <algorithm>
#include <utility>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"
#include "common/texts/placeholder_format.h"
#include "dashboard/my_coins/my_coins_texts.h"
#include "platform/run_later.h"

namespace dashboard::my_coins {
namespace {

namespace tx = texts_of;

}  // namespace

MyCoinsState::MyCoinsState(core::SessionApi api, market_data::MarketDataContext exchange,
                           platform::Clock& clock, Texts texts, Window window)
    : api_(std::move(api)),
      exchange_(std::move(exchange)),
      clock_(clock),
      texts_(std::move(texts)),
      window_(std::move(window)) {}

MyCoinsState::~MyCoinsState() { close(); }

// closed_ is set before the handles go, so code that still runs finds the list closed. Waiters are
// discarded without being called.
void MyCoinsState::close() {
  closed_ = true;
  refreshTimer_.cancel();
  load_.cancel();
  operations_.clear();
  waiters_.clear();
}

void MyCoinsState::loadMyCoins(std::function<void()> done) {
  // Told at once, so a caller who counts on done is not left waiting.
  if (closed_) {
    if (done) done();
    return;
  }
  // A running load is called off; whoever waited for it waits for this one.
  auto waiters = std::move(waiters_);
  // A moved-from vector has no promised content, so it is emptied before anything is added to it
  // again.
  waiters_.clear();
  if (done) waiters.push_back(std::move(done));
  startLoad(std::move(waiters));
}

// Replaces the running load and takes the waiters along. loading stays up until finishLoad, also
// across a step back to an earlier page.
void MyCoinsState::startLoad(std::vector<std::function<void()>> waiters) {
  load_.cancel();
  waiters_ = std::move(waiters);
  auto v = view_.value();
  v.loading = true;
  view_.set(std::move(v));
  // Without a session nothing is asked; the rows shown stay and the waiters are still told.
  if (!api_.signedIn()) {
    finishLoad();
    return;
  }
  const auto number = ++loadNumber_;
  load_ = fetchUserCoins(
      api_, view_.value().page, searchText_,
      [this, alive = lifetime_.watch(), number](platform::Result<UserCoinListing> answer) {
        if (alive.expired() || closed_ || number != loadNumber_) return;  // closed, or outrun
        if (!answer) {
          // The timer is set in apply only, so after a failed load the automatic refresh rests
          // until another load succeeds.
          refreshTimer_.cancel();
          if (answer.error().kind != platform::Failure::Kind::Cancelled)
            showFailure(&tx::kErrorFetching, answer.error());
          finishLoad();
          return;
        }
        const auto& page = view_.value().page;
        // If the rows of page 3 are gone and the total is now 100, page 2 is loaded. This can
        // repeat but stops at page 1, and a total of 0 is shown as an empty list.
        if (answer->coins.empty() && answer->total > 0 && page > 1) {
          // This page emptied under us: one page back, shown instead.
          auto v = view_.value();
          v.page -= 1;
          view_.set(std::move(v));
          startLoad(std::move(waiters_));
          return;
        }
        apply(std::move(*answer));
        finishLoad();
      });
}

void MyCoinsState::finishLoad() {
  auto v = view_.value();
  v.loading = false;
  view_.set(std::move(v));
  // Moved out before the calls, because a waiter may start a new load and that load fills waiters_
  // again.
  auto waiters = std::move(waiters_);
  waiters_.clear();
  for (auto& waiter : waiters)
    if (waiter) waiter();
}

void MyCoinsState::apply(UserCoinListing listing) {
  auto v = view_.value();
  v.coins = std::move(listing.coins);
  v.total = listing.total;
  v.coinLimit = listing.coinLimit;
  v.allowCustomCoin = listing.allowCustomCoin;
  v.privateWatchlist = listing.privateWatchlist;
  v.removedCoins = std::move(listing.removedCoins);
  v.manageCompanyCoins = listing.manageCompanyCoins;
  // Ticks survive a reload only for rows still on the page, so a later delete cannot name a row
  // that has gone.
  std::erase_if(v.selectedIds, [&](std::int64_t id) {
    return std::none_of(v.coins.begin(), v.coins.end(),
                        [id](const UserCoinRow& row) { return row.id == id; });
  });
  // Worked out before v is moved into the view. While a row's history is filling, one reload is
  // planned; it comes back here and plans the next, until no row is filling.
  const bool filling = std::any_of(v.coins.begin(), v.coins.end(),
                                   [](const UserCoinRow& row) { return row.historyFilling; });
  view_.set(std::move(v));
  refreshTimer_.cancel();
  if (filling)
    refreshTimer_ = clock_.after(kHistoryRefresh, [this, alive = lifetime_.watch()] {
      if (alive.expired()) return;
      refreshTimer_ = {};
      loadMyCoins();
    });
}

// With a prefix the message reads prefix, separator, reason; with a null prefix it is the reason
// alone.
void MyCoinsState::showFailure(const texts::TextRow* prefix, const platform::Failure& failure) {
  if (closed_ || !window_.showMessage) return;
  const auto& texts = texts_();
  std::string text = texts::localizeErrorMessage(texts, failure);
  if (prefix)
    text = std::string(texts.text(*prefix)) + std::string(texts.text(tx::kErrorSeparator)) + text;
  window_.showMessage(std::move(text));
}

void MyCoinsState::search(std::string text) {
  searchText_ = std::move(text);
  auto v = view_.value();
  v.page = 1;
  // Cleared now instead of when the answer comes, so a delete meanwhile cannot take rows ticked
  // under the former search.
  v.selectedIds.clear();
  view_.set(std::move(v));
  loadMyCoins();
}

// With 50 rows a page, page 2 of 100 coins is the last, as 100 < 100 fails; 101 coins allow page
// 3. The product is taken as long long so that it cannot overflow an int.
bool MyCoinsState::canGoForward() const {
  const auto& v = view_.value();
  return static_cast<long long>(v.page) * kPageSize < v.total;
}

void MyCoinsState::previousPage() {
  if (!canGoBack()) return;
  auto v = view_.value();
  v.page -= 1;
  v.selectedIds.clear();
  view_.set(std::move(v));
  loadMyCoins();
}

void MyCoinsState::nextPage() {
  if (!canGoForward()) return;
  auto v = view_.value();
  v.page += 1;
  v.selectedIds.clear();
  view_.set(std::move(v));
  loadMyCoins();
}

bool MyCoinsState::isTicked(std::int64_t id) const {
  const auto& ids = view_.value().selectedIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void MyCoinsState::setTicked(std::int64_t id, bool ticked) {
  // Returning when nothing changes also keeps an id from entering selectedIds twice.
  if (ticked == isTicked(id)) return;
  auto v = view_.value();
  if (ticked)
    v.selectedIds.push_back(id);
  else
    std::erase(v.selectedIds, id);
  view_.set(std::move(v));
}

// Works on the shown rows that have an id. With two of three ticked, the third is added; with all
// three ticked, all are removed. A page without ids changes nothing.
void MyCoinsState::selectAll() {
  auto v = view_.value();
  std::vector<std::int64_t> ids;
  for (const auto& row : v.coins)
    if (row.id) ids.push_back(*row.id);
  const bool all =
      std::all_of(ids.begin(), ids.end(), [&](std::int64_t id) { return isTicked(id); });
  if (all) {
    std::erase_if(v.selectedIds, [&](std::int64_t id) {
      return std::find(ids.begin(), ids.end(), id) != ids.end();
    });
  } else {
    for (const auto id : ids)
      if (std::find(v.selectedIds.begin(), v.selectedIds.end(), id) == v.selectedIds.end())
        v.selectedIds.push_back(id);
  }
  view_.set(std::move(v));
}

// Ids are not handed out twice, so the later erase cannot hit an operation started in between.
void MyCoinsState::drop(std::uint64_t id) {
  // On the next turn: the operation's own callback is running now.
  platform::runLater([this, alive = lifetime_.watch(), id] {
    if (!alive.expired()) operations_.erase(id);
  });
}

// Nothing is sent until the window answers Confirm. The ids are captured here, so ticks changed
// while the question is open do not alter what is deleted.
void MyCoinsState::confirmDeleteCoins(std::vector<std::int64_t> ids) {
  if (ids.empty() || closed_ || !window_.confirmDelete) return;
  const int count = static_cast<int>(ids.size());
  window_.confirmDelete(
      count, view_.value().manageCompanyCoins,
      [this, alive = lifetime_.watch(), ids = std::move(ids)](DeleteAnswer answer) {
        if (alive.expired() || closed_) return;
        if (answer == DeleteAnswer::MemberCoins) {
          if (window_.openMemberCoins)
            window_.openMemberCoins([this, alive] {
              if (!alive.expired()) loadMyCoins();
            });
          return;
        }
        // Asked again at this point, since the session may have ended while the question was open.
        if (answer != DeleteAnswer::Confirm || !api_.signedIn()) return;
        const auto id = nextOperation_++;
        operations_[id].call =
            deleteUserCoins(api_, ids, [this, alive, id](platform::Result<void> result) {
              if (alive.expired()) return;
              drop(id);
              if (closed_) return;
              if (!result) {
                if (result.error().kind != platform::Failure::Kind::Cancelled)
                  showFailure(&tx::kErrorDeleting, result.error());
                return;
              }
              // Ticks go only after a success, so a failed delete can be repeated. The page is
              // kept; if it is now empty, startLoad steps back.
              auto v = view_.value();
              v.selectedIds.clear();
              view_.set(std::move(v));
              loadMyCoins();
            });
      });
}

void MyCoinsState::openAddCoin() {
  if (closed_) return;
  const auto& v = view_.value();
  // Typing a coin needs both a list that is not private and the right to custom coins; otherwise
  // the member picks from the catalogue.
  if (!v.privateWatchlist && v.allowCustomCoin) {
    if (window_.showCustomCoinDialog) window_.showCustomCoinDialog();
    return;
  }
  if (!api_.signedIn()) {
    // The picker opens all the same, empty and with the reason as its load error.
    if (window_.showPicker)
      window_.showPicker(
          CoinCatalogPicker({}, std::string(texts_().text(tx::kNoToken)), v.coinLimit, v.total));
    return;
  }
  const auto id = nextOperation_++;
  operations_[id].call = searchCoinCatalog(
      api_, "", kCatalogueLimit,
      [this, alive = lifetime_.watch(), id](platform::Result<std::vector<std::string>> answer) {
        if (alive.expired()) return;
        drop(id);
        if (closed_ || !window_.showPicker) return;
        if (!answer && answer.error().kind == platform::Failure::Kind::Cancelled) return;
        // Read when the answer arrives, so the picker's room follows the newest limit and total.
        const auto& v = view_.value();
        if (!answer) {
          window_.showPicker(CoinCatalogPicker(
              {}, texts::localizeErrorMessage(texts_(), answer.error()), v.coinLimit, v.total));
          return;
        }
        window_.showPicker(
            CoinCatalogPicker(std::move(*answer), std::nullopt, v.coinLimit, v.total));
      });
}

void MyCoinsState::reloadFromFirstPage(std::function<void()> done) {
  auto v = view_.value();
  v.page = 1;
  view_.set(std::move(v));
  loadMyCoins(std::move(done));
}

void MyCoinsState::showCoinAddedNotice(const nlohmann::json& answer) {
  if (closed_ || !window_.showMessage) return;
  // Speaks up only when the service says the coin's history is still being filled; any other
  // success passes without a message.
  if (common::memberOrNull(answer, "history_filling") != nlohmann::json(true)) return;
  const auto symbol = common::displayTextOrNone(answer, "symbol").value_or("");
  const texts::TextParam params[] = {
      {"coin", pairOf(common::cutToCodePoints(symbol, kMaxSymbolLength))}};
  window_.showMessage(texts::fillPlaceholders(texts_().text(tx::kAddedFilling), params));
}

void MyCoinsState::addCatalogCoins(std::vector<std::string> symbols,
                                   std::function<void()> closePicker) {
  std::sort(symbols.begin(), symbols.end(),
            [](const auto& a, const auto& b) { return compareByCodeUnits(a, b) < 0; });
  auto adding = std::make_shared<Adding>();
  adding->symbols = std::move(symbols);
  if (adding->symbols.empty()) return;
  addNext(std::move(adding), std::move(closePicker));
}

// Adds one coin at a time; the number of answers is the index of the next symbol. With three
// symbols and one answer, symbols[1] is sent. At least one symbol must be left, which the empty
// check in addCatalogCoins and the size check below ensure.
void MyCoinsState::addNext(std::shared_ptr<Adding> adding, std::function<void()> closePicker) {
  if (closed_) return;
  const size_t index = adding->answers.size();
  const auto id = nextOperation_++;
  operations_[id].call = addUserCoin(
      api_, adding->symbols[index],
      [this, alive = lifetime_.watch(), id, adding,
       closePicker = std::move(closePicker)](platform::Result<nlohmann::json> answer) mutable {
        if (alive.expired()) return;
        drop(id);
        if (closed_) return;
        // The first failure ends the run: later symbols are not sent, while those already added
        // stay and appear with the reload. The message follows once that load has ended.
        if (!answer) {
          if (closePicker) closePicker();
          reloadFromFirstPage([this, alive, failure = answer.error()] {
            if (!alive.expired()) showFailure(nullptr, failure);
          });
          return;
        }
        adding->answers.push_back(std::move(*answer));
        if (adding->answers.size() < adding->symbols.size()) {
          addNext(std::move(adding), std::move(closePicker));
          return;
        }
        if (closePicker) closePicker();
        for (const auto& added : adding->answers) showCoinAddedNotice(added);
        reloadFromFirstPage();
      });
}

// False means nothing was begun and report stays unused. True means saveEnded follows on a later
// turn, provided the dialog still stands and the list is not closed meanwhile.
bool MyCoinsState::saveCustomCoin(const std::string& entered, std::weak_ptr<void> dialog,
                                  SaveReport report) {
  auto symbol = common::upperCaseText(common::trimText(entered));
  if (symbol.empty() || closed_) return false;
  // Needs only the dialog's weak pointer, not this object, so it may run after the list has gone.
  auto ended = [dialog, saveEnded = report.saveEnded] {
    if (!dialog.expired() && saveEnded) saveEnded();
  };
  if (!api_.signedIn()) {
    // Put off to the next turn, because the dialog raises its saving flag after this call returns
    // and would otherwise never lower it.
    platform::runLater(ended);
    return true;
  }
  // Shared by both ways below: run directly, or copied into the check's callback and run once the
  // symbol has passed.
  auto add = [this, alive = lifetime_.watch(), dialog, report, ended](std::string symbol) {
    if (alive.expired() || closed_) return ended();
    const auto id = nextOperation_++;
    operations_[id].call = addUserCoin(
        api_, symbol,
        [this, alive, id, dialog, report, ended](platform::Result<nlohmann::json> answer) {
          if (alive.expired()) return;
          drop(id);
          if (closed_) return ended();
          if (!answer) {
            if (answer.error().kind != platform::Failure::Kind::Cancelled)
              showFailure(nullptr, answer.error());
            return ended();
          }
          if (!dialog.expired() && report.closeDialog) report.closeDialog();
          showCoinAddedNotice(*answer);
          // The save counts as ended when the reload is done, not when the coin is added; if the
          // dialog has been destroyed by then, ended does nothing.
          reloadFromFirstPage(ended);
        });
  };
  if (!view_.value().allowCustomCoin) {
    add(std::move(symbol));
    return true;
  }
  const auto id = nextOperation_++;
  operations_[id].fetch =
      validateUserCoin(api_, exchange_, symbol,
                       [this, alive = lifetime_.watch(), id, symbol, add,
                        ended](platform::Result<UserCoinValidation> result) {
                         if (alive.expired()) return;
                         drop(id);
                         if (closed_) return ended();
                         if (!result) {
                           if (result.error().kind != platform::Failure::Kind::Cancelled)
                             showFailure(nullptr, result.error());
                           return ended();
                         }
                         if (!result->valid()) {
                           showFailure(nullptr, refusalOf(*result));
                           return ended();
                         }
                         // The check's own spelling is preferred to the typed one. The add gets an
                         // operation of its own, so dropping the check's id does not touch it.
                         add(result->symbol().value_or(symbol));
                       });
  return true;
}

}  // namespace dashboard::my_coins
