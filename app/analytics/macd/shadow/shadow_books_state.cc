/*
 * Holds the state behind the shadow books card: it builds the requests, bounds and keeps the
 * answers, and applies the user's choices to one view state. Handlers change view_, reset the page
 * and notify observers; a new book or window also starts a load. A load reads the books and their
 * rows away from the main thread, asks for the live book if the member is an administrator, and
 * ends in apply, which replaces the payload, rows and live book together. Saving live books runs
 * beside this through applyLiveBooks and liveBooksAnswered, guarded by savingLiveBook_, and a
 * successful save starts another load.
 */
#include "analytics/macd/shadow/shadow_books_state.h"

#include <charconv>
#include <utility>

#include "analytics/macd/shadow/live_books.h"
#include "common/debug_log.h"
#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "core/session/session_state.h"
#include "platform/json_worker.h"

namespace macd {
namespace {

// Shortens the list in place by dropping the items past the limit, so the server's first ones
// stay. An answer that isn't an object, or a member that is missing or not an array, is left as it
// is.
void cutList(nlohmann::json& answer, const char* key, std::size_t limit) {
  if (!answer.is_object()) return;
  const auto found = answer.find(key);
  if (found == answer.end() || !found->is_array() || found->size() <= limit) return;
  found->erase(found->begin() + static_cast<std::ptrdiff_t>(limit), found->end());
}

}  // namespace

core::ApiRequest shadowBooksRequest(int windowDays, const std::string& timeZone,
                                    const std::string& book) {
  core::ApiRequest request;
  request.path = std::string(kShadowBooksPath);
  request.repeatedQuery.emplace_back("window_days", std::to_string(windowDays));
  // No session zone: the days are asked for in UTC rather than in whatever the service assumes.
  request.repeatedQuery.emplace_back("timezone", timeZone.empty() ? "UTC" : timeZone);
  if (!book.empty()) request.repeatedQuery.emplace_back("book", book);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // A books answer can carry long lists, so its decoding is kept off the main loop; the smaller
  // live-book request doesn't ask for this.
  request.decodeOffMainThread = true;
  return request;
}

core::ApiRequest liveBookRequest() {
  core::ApiRequest request;
  request.path = std::string(kLiveBookPath);
  request.shape = core::BodyShape::Object;
  return request;
}

std::string shadowBooksWindowKey(const std::optional<std::string>& scope) {
  return common::scopedPreferenceKey(kShadowBooksWindowKey, scope);
}

void boundShadowBooksAnswer(nlohmann::json& answer) {
  cutList(answer, "books", kMaxShadowBooks);
  cutList(answer, "recent_trades", kMaxShadowTrades);
}

void boundLiveBookAnswer(nlohmann::json& answer) {
  cutList(answer, "choices", kMaxLiveBookChoices);
  cutList(answer, "live_book_keys", kMaxLiveBookKeys);
}

ShadowBooksCardState::ShadowBooksCardState(Services services,
                                           std::optional<ShadowBooksViewState> initialView)
    : services_(std::move(services)),
      stored_(services_.preferences, services_.scope, "MACD shadow book"),
      cycle_(services_.api, status_, "MACD shadow books", {.changed = [this] { changed(); }}) {
  // A window stored as text or with a fraction reads as its whole days.
  stored_.whole(kShadowBooksWindowKey.data(), view_.windowDays, validShadowWindow)
      .readAs(cards::storedAsWhole);
  // The snapshot replaces the whole view, window included. The flag then makes start() skip the
  // stored window, which would otherwise overwrite the one just restored.
  if (initialView) {
    view_ = std::move(*initialView);
    fromSnapshot_ = true;
  }
}

ShadowBooksCardState::~ShadowBooksCardState() {
  // Set before stop() so that a notification raised while stopping is swallowed by changed().
  // Members are destroyed in reverse order, and changed_ is declared after cycle_, so it is gone
  // before the cycle is.
  disposed_ = true;
  cycle_.stop();  // every answer still on its way is dropped
  // The JSON is moved out just when this is its last owner; another holder of the pointer would
  // find it emptied.
  if (payload_ && payload_.use_count() == 1) platform::releaseOffMainThread(std::move(*payload_));
}

void ShadowBooksCardState::changed() {
  if (!disposed_) changed_.notify();
}

void ShadowBooksCardState::start() {
  if (started_) return;
  started_ = true;
  // The stored window must be read before the load below, because the request takes its
  // window_days from view_.
  if (!fromSnapshot_) stored_.read();
  changed();
  loadShadowBooks();
}

void ShadowBooksCardState::setRefreshCounter(std::int64_t counter) {
  cycle_.setRefreshGeneration(counter, [this] {
    if (started_) loadShadowBooks();  // before the start: the first load comes with it
  });
}

void ShadowBooksCardState::loadShadowBooks() {
  if (disposed_) return;
  const std::string timeZone =
      services_.api.signedIn() ? services_.api.session().fields().timeZone : std::string();
  // The first callback decodes and captures nothing, so it can run on the worker without touching
  // this object. The second decides whether a live-book request follows, and the third takes both
  // results.
  cycle_.fetchWithFollowUp<Loaded>(
      shadowBooksRequest(view_.windowDays, timeZone, view_.bookFilter),
      [](nlohmann::json&& answer) {
        // Cutting comes before the rows are read, as erasing items afterwards would leave rows
        // pointing at removed elements. The rows are likewise read from the shared copy, not from
        // the answer that was moved away.
        boundShadowBooksAnswer(answer);
        Loaded loaded{std::make_shared<nlohmann::json>(std::move(answer)), nullptr};
        loaded.rows =
            std::make_shared<const ShadowAnswerRows>(readShadowAnswerRows(loaded.payload.get()));
        return loaded;
      },
      [this]() -> std::optional<core::ApiRequest> {
        if (!services_.api.session().fields().isAdmin) return std::nullopt;
        return liveBookRequest();
      },
      [this](Loaded books, cards::LoadCycle::FollowUpAnswer liveBook) {
        apply(std::move(books), std::move(liveBook));
      });
}

void ShadowBooksCardState::apply(Loaded books, cards::LoadCycle::FollowUpAnswer liveBook) {
  // The rows point into their payload: they go first.
  rows_ = std::move(books.rows);
  auto old = std::exchange(payload_, std::move(books.payload));
  // The replaced payload goes to the platform helper for release, so that freeing a large tree
  // doesn't hold up the main loop.
  if (old && old.use_count() == 1) platform::releaseOffMainThread(std::move(*old));
  // Cleared first, so a member who isn't an administrator or a failed follow-up ends with no live
  // book rather than the one from the previous load.
  liveBook_.reset();
  if (liveBook && *liveBook) {
    boundLiveBookAnswer(**liveBook);
    liveBook_ = std::move(**liveBook);
  } else if (liveBook) {
    // The books show without the live book.
    common::logDebug("Error fetching live book: " + liveBook->error().message);
  }
  // Ticks not yet saved are dropped by any load that gets here, since they were made against the
  // earlier answer.
  pendingLiveBookKeys_.reset();
  ++version_;
}

void ShadowBooksCardState::bumpVersion() {
  ++version_;
  changed();
}

void ShadowBooksCardState::setPendingLiveBookKeys(std::optional<std::set<std::string>> keys) {
  pendingLiveBookKeys_ = std::move(keys);
  bumpVersion();
}

void ShadowBooksCardState::tickLiveBook(const std::string& key, bool ticked) {
  // Ticks are refused during a save, so the pending keys can't drift from what was sent; if the
  // save fails they are still there to retry.
  if (!liveBook_ || savingLiveBook_) return;
  // The tick is applied to the filtered selection, not to the raw pending keys. The first tick
  // therefore starts from the current live books.
  setPendingLiveBookKeys(liveBookSelectionAfterTick(
      *liveBook_, liveBookSelection(*liveBook_, pendingLiveBookKeys_), key, ticked));
}

bool ShadowBooksCardState::applyLiveBooks(std::optional<std::vector<std::string>> keys,
                                          LiveBooksDone done) {
  if (disposed_ || !liveBook_ || savingLiveBook_ || !services_.api.signedIn()) return false;
  if (keys) {
    // Only what the editor offered goes out, whatever the caller passed.
    keys = liveBookSaveKeys(*liveBook_, std::set<std::string>(keys->begin(), keys->end()));
    // An empty list is refused here instead of being sent; no keys at all is the different case
    // that asks for the server's default.
    if (keys->empty()) return false;
  }
  // Raised before the request goes out, so a second call returns false until liveBooksAnswered
  // lowers it.
  savingLiveBook_ = true;
  bumpVersion();
  // Keeping the call in a member ties it to this object, which is why the callback may capture
  // this.
  saveCall_ =
      services_.api.call(setLiveBooksRequest(keys),
                         [this, done = std::move(done)](platform::Result<nlohmann::json> answer) {
                           liveBooksAnswered(std::move(answer), done);
                         });
  return true;
}

void ShadowBooksCardState::liveBooksAnswered(platform::Result<nlohmann::json> answer,
                                             const LiveBooksDone& done) {
  // Lowered ahead of both outcomes, cancellation included; otherwise the editor would stay locked.
  savingLiveBook_ = false;
  if (!answer) {
    bumpVersion();
    // An answer for another session comes as a cancellation: nothing to tell.
    if (answer.error().kind == platform::Failure::Kind::Cancelled) return;
    common::logDebug("Error saving live books: " + answer.error().message);
    if (done) done(answer.error());
    return;
  }
  // The save's answer is a live-book answer like the fetched one and gets the same bounds before
  // it is kept.
  boundLiveBookAnswer(*answer);
  liveBook_ = std::move(*answer);
  pendingLiveBookKeys_.reset();
  bumpVersion();
  if (done) done(std::nullopt);
  // The books are loaded again after done has been told, since the list may mark different books
  // as live now.
  loadShadowBooks();
}

void ShadowBooksCardState::showTrades(bool trades) {
  view_.showTrades = trades;
  // The two tables differ in length, so a page number from one means nothing in the other. No load
  // is needed: one payload carries both.
  view_.pageIndex = 0;
  ++scrollResets_;
  changed();
}

void ShadowBooksCardState::chooseFilter(ShadowFilter filter, const std::string& value) {
  // Copied before the switch overwrites it, to tell at the end whether the book really changed.
  // The book is part of the request and needs a load; the other filters just change the view.
  const std::string previousBook = view_.bookFilter;
  auto& v = view_;
  switch (filter) {
    case ShadowFilter::Book:
      v.bookFilter = value;
      break;
    case ShadowFilter::Trigger:
      v.triggerFilter = value;
      break;
    case ShadowFilter::Scanner:
      v.scannerFilter = value;
      break;
    case ShadowFilter::Activity:
      v.activityFilter = value;
      break;
    case ShadowFilter::Symbol:
      v.symbolFilter = value;
      break;
    case ShadowFilter::Timeframe:
      v.timeframeFilter = value;
      break;
    case ShadowFilter::Direction:
      v.directionFilter = value;
      break;
    case ShadowFilter::Status:
      v.statusFilter = value;
      break;
  }
  v.pageIndex = 0;
  changed();
  if (filter == ShadowFilter::Book && value != previousBook) loadShadowBooks();
}

void ShadowBooksCardState::chooseWindow(int days) {
  if (!validShadowWindow(days)) return;
  view_.windowDays = days;
  view_.pageIndex = 0;
  changed();
  // Written once the new value is in view_. Picking the current window again still stores and
  // loads, which makes it usable as a reload.
  stored_.write();
  loadShadowBooks();
}

void ShadowBooksCardState::chooseWindowText(std::string_view days) {
  int value = 0;
  const auto* end = days.data() + days.size();
  const auto [ptr, ec] = std::from_chars(days.data(), end, value);
  // The whole text must be a number: "14" passes, while "14d" stops at the d and is ignored. Range
  // checking is left to chooseWindow.
  if (days.empty() || ec != std::errc() || ptr != end) return;
  chooseWindow(value);
}

void ShadowBooksCardState::setSearch(std::string_view text) {
  // Trimmed and lowered once here, so the stored query is already in normal form.
  view_.searchQuery = common::lowerCaseText(common::trimText(text));
  view_.pageIndex = 0;
  changed();
}

void ShadowBooksCardState::clearFilters() {
  // Read before the loop empties the filters. Without a book filter the loaded answer still fits,
  // and no request is sent.
  const bool hadBook = !view_.bookFilter.empty();
  auto& v = view_;
  for (auto* filter :
       {&v.bookFilter, &v.triggerFilter, &v.scannerFilter, &v.activityFilter, &v.symbolFilter,
        &v.timeframeFilter, &v.directionFilter, &v.statusFilter, &v.searchQuery})
    filter->clear();
  v.pageIndex = 0;
  changed();
  if (hadBook) loadShadowBooks();
}

void ShadowBooksCardState::sortBy(int column, bool ascending) {
  // The tables keep separate sort settings, so switching between them restores the order of each.
  if (view_.showTrades) {
    view_.tradeSortColumn = column;
    view_.tradeSortAscending = ascending;
  } else {
    view_.bookSortColumn = column;
    view_.bookSortAscending = ascending;
  }
  view_.pageIndex = 0;
  changed();
}

void ShadowBooksCardState::tapHeader(int column) {
  const int sorted = view_.showTrades ? view_.tradeSortColumn : view_.bookSortColumn;
  const bool ascending = view_.showTrades ? view_.tradeSortAscending : view_.bookSortAscending;
  // With column 3 sorted ascending, tapping 3 gives descending and tapping 5 gives ascending on 5.
  sortBy(column, column == sorted ? !ascending : true);
}

void ShadowBooksCardState::setRowsPerPage(int rows) {
  bool offered = false;
  for (const int choice : kShadowRowsPerPageChoices) offered = offered || choice == rows;
  if (!offered) return;
  view_.rowsPerPage = rows;
  view_.pageIndex = 0;
  changed();
}

void ShadowBooksCardState::setPage(int page) {
  // Just the lower end is bounded here; a page past the last one is stored as given.
  view_.pageIndex = page < 0 ? 0 : page;
  changed();
}

void ShadowBooksCardState::openBookTrades(const std::string& bookKey) {
  if (bookKey.empty()) return;
  const bool differs = bookKey != view_.bookFilter;
  auto& v = view_;
  v.showTrades = true;
  v.bookFilter = bookKey;
  // Filters left from an earlier look could hide the opened book's trades, so these four are
  // cleared. The trigger, scanner and activity filters and the search keep their values.
  v.symbolFilter.clear();
  v.timeframeFilter.clear();
  v.directionFilter.clear();
  v.statusFilter.clear();
  v.pageIndex = 0;
  ++scrollResets_;
  changed();
  if (differs) loadShadowBooks();
}

}  // namespace macd
