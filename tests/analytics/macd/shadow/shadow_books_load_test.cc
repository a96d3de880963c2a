// The shadow-books card's loads against the loopback service: the window read from the scoped
// key or the snapshot, the query, the live book only for administrators, failures with and
// without rows on screen, the newest answer winning, and which header changes reload.

#include "analytics/macd/shadow/shadow_books_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace macd;

constexpr char kBooks[] = "/dashboard/macd-shadow-books";
constexpr char kLive[] = "/admin/strategy/live-book";
// This is the same address that SetUp signs in with, so shadowBooksWindowKey(kScope) in the tests
// names the preference that belongs to the card's scope.
const std::optional<std::string> kScope = "ann@example.com";

// The innermost braces make a key/value pair, the next an object and the third an array, so
// a:cross gives {"books":[{"book_key":"a:cross"}]}, the shape shown() reads back.
json booksWith(const std::string& key) { return {{"books", {{{"book_key", key}}}}}; }

// The fixture holds one card at a time over the fake service. serve() sets the books answer,
// start() builds and starts the card, and settled() pumps the main loop until the load is over.
// The checks then read the card and the requests the service recorded.
class ShadowBooksLoadTest : public support::SessionServiceTest {
 protected:
  // A fatal assertion in the base SetUp only returns from that function, so it is checked here
  // before the service is used. The defaults are a user who is not an administrator, one book, and
  // a live-book route that answers, so a live-book request would succeed and be counted rather
  // than fail unnoticed.
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "Asia/Kuala_Lumpur");
    serve(booksWith("a:cross"));
    service_->route("GET", kLive, FakeService::Response::json(200, R"({"live_books":["a"]})"));
  }
  // The card holds raw pointers to the api and the preferences, so it is destroyed before the base
  // class takes down its part.
  void TearDown() override {
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // A second call replaces the books answer for later requests, so a test can change the answer
  // between two loads. The delay belongs to the response and lets answers overtake each other.
  void serve(const json& body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kBooks, response);
  }
  // Assigning card_ destroys the previous card. Without a snapshot the card has to find its window
  // in the preferences or fall back to the default.
  void start(std::optional<ShadowBooksViewState> initial = std::nullopt) {
    card_ = std::make_unique<ShadowBooksCardState>(
        ShadowBooksCardState::Services{.api = api_, .preferences = prefs_.get(), .scope = kScope},
        std::move(initial));
    card_->start();
  }
  // The condition already holds when no load is running, so this can also follow a change that is
  // expected to send nothing.
  bool settled() {
    return support::pumpUntil([&] { return !card_->loading(); }, 10s);
  }
  // The service records live-book requests in the same list, so they are filtered out by path.
  std::vector<FakeService::Request> booksRequests() const {
    std::vector<FakeService::Request> found;
    for (auto& request : service_->requests())
      if (request.path == kBooks) found.push_back(request);
    return found;
  }
  // The first book's key stands for the whole payload. A payload must hold at least one book here,
  // because indexing a const json array past its end is undefined; no payload at all reads "none".
  std::string shown() const {
    const auto* payload = card_->payload();
    return payload ? (*payload)["books"][0]["book_key"].get<std::string>() : "none";
  }

  // Declared before card_, so it is also destroyed after the card that points to it.
  support::TempPreferences prefs_;
  std::unique_ptr<ShadowBooksCardState> card_;
};

TEST_F(ShadowBooksLoadTest, TheWindowAndTheQuery) {
  struct Case {
    const char* name;
    std::optional<json> scoped, bare;
    std::optional<int> snapshot;
    std::string zone, book;
    std::string query;
  };
  // An empty {} means the value is not set. An empty zone becomes UTC, and 9000 days fall back to
  // 14. In the last case the snapshot's 7 beats the stored 30, and the book "a:b c&d" must be
  // escaped to a%3Ab%20c%26d, or its & would start a new query parameter.
  const Case cases[] = {
      {"default", {}, {}, {}, "UTC", "", "window_days=14&timezone=UTC"},
      {"scoped", 30, {}, {}, "", "", "window_days=30&timezone=UTC"},
      {"bare key ignored", {}, 30, {}, "", "", "window_days=14&timezone=UTC"},
      {"out of range ignored", 9000, {}, {}, "", "", "window_days=14&timezone=UTC"},
      {"snapshot wins",
       30,
       {},
       7,
       "Asia/Kuala_Lumpur",
       "a:b c&d",
       "window_days=7&timezone=Asia%2FKuala_Lumpur&book=a%3Ab%20c%26d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's card goes first, so it is no longer there while the preferences and the
    // session change and the requests are counted.
    card_.reset();
    const auto before = service_->requestCount();
    // The store lives through the whole loop, so both keys are cleared or a window from an earlier
    // case would leak into the next.
    prefs_->remove(shadowBooksWindowKey(kScope));
    prefs_->remove(std::string(kShadowBooksWindowKey));
    if (c.scoped) prefs_->set(shadowBooksWindowKey(kScope), *c.scoped);
    if (c.bare) prefs_->set(std::string(kShadowBooksWindowKey), *c.bare);
    session_.update([&](auto& f) { f.timeZone = c.zone; });
    std::optional<ShadowBooksViewState> snapshot;
    if (c.snapshot) {
      snapshot.emplace();
      snapshot->windowDays = *c.snapshot;
      snapshot->bookFilter = c.book;
    }
    start(snapshot);
    ASSERT_TRUE(settled());
    // No administrator: one request, no live book.
    ASSERT_EQ(service_->requestCount(), before + 1);
    const auto request = service_->requests().back();
    EXPECT_EQ(request.path, kBooks);
    EXPECT_EQ(request.rawQuery, c.query);
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
    EXPECT_FALSE(card_->liveBook());
    // A new card is at version 0 and a successful load adds one.
    EXPECT_EQ(card_->version(), 1);
  }
}

TEST_F(ShadowBooksLoadTest, AnAdministratorAlsoGetsTheLiveBook) {
  signIn("tok-1", "ann@example.com", true);
  start();
  ASSERT_TRUE(settled());
  ASSERT_TRUE(card_->liveBook());
  // The live book is asked for after the books, so it is the last request recorded.
  EXPECT_EQ(service_->requests().back().path, kLive);
  card_->setPendingLiveBookKeys(std::set<std::string>{"b"});

  // A failing live book still shows the books, without the live book; the unsaved choice goes.
  service_->route("GET", kLive, FakeService::Response::apiError(500, "internal"));
  // A different key proves that the rows come from the second load and not from the first.
  serve(booksWith("b:cross"));
  card_->loadShadowBooks();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shown(), "b:cross");
  EXPECT_FALSE(card_->liveBook());
  EXPECT_FALSE(card_->pendingLiveBookKeys());
  EXPECT_FALSE(card_->errorText());
  // The first load gives 1, the pending choice 2 and the second load 3; dropping the choice adds
  // no step of its own.
  EXPECT_EQ(card_->version(), 3);  // the unsaved choice and the load
}

TEST_F(ShadowBooksLoadTest, FailuresKeepTheRowsOrOfferRetry) {
  // An empty 204, a server error and a 200 whose body is an array instead of an object all count
  // as failures. The card is new in each round, so there are no rows to keep and the version stays
  // 0.
  for (auto failure :
       {FakeService::Response::json(204, ""), FakeService::Response::apiError(500, "internal"),
        FakeService::Response::json(200, "[1]")}) {
    card_.reset();
    service_->route("GET", kBooks, failure);
    start();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(card_->payload());
    EXPECT_TRUE(card_->errorText());
    EXPECT_EQ(card_->version(), 0);
  }
  // The card left by the last round loads again and the error text goes. The 503 that follows then
  // meets rows on screen, which stay beside the new error.
  serve(booksWith("a:cross"));
  card_->loadShadowBooks();
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->errorText());
  service_->route("GET", kBooks, FakeService::Response::apiError(503, "down"));
  card_->loadShadowBooks();
  ASSERT_TRUE(settled());
  EXPECT_EQ(shown(), "a:cross");
  EXPECT_TRUE(card_->errorText());
}

TEST_F(ShadowBooksLoadTest, TheOlderAnswerArrivingLastIsDropped) {
  serve(booksWith("slow"), 600ms);
  start();
  // The first request must have reached the service before the route changes, or it too would get
  // the fast answer.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(booksWith("fast"), 200ms);
  card_->loadShadowBooks();
  ASSERT_TRUE(support::pumpUntil([&] { return card_->payload() != nullptr; }, 10s));
  EXPECT_EQ(shown(), "fast");
  // The slow answer is due 600 ms after its request, so 900 ms more is long enough for it to
  // arrive and be ignored. The version stays 1 because only one answer was taken.
  support::pumpFor(900ms);
  EXPECT_EQ(shown(), "fast");
  EXPECT_FALSE(card_->loading());
  EXPECT_EQ(card_->version(), 1);
}

TEST_F(ShadowBooksLoadTest, WhichChangesReload) {
  start();
  ASSERT_TRUE(settled());
  // Runs a change, waits for a possible load and returns how many books requests it caused.
  const auto loadsAfter = [&](auto change) {
    const auto before = booksRequests().size();
    change();
    settled();
    return booksRequests().size() - before;
  };
  // The view switch keeps the filters and does not reload.
  EXPECT_EQ(loadsAfter([&] {
              card_->chooseFilter(ShadowFilter::Trigger, "cross");
              card_->showTrades(true);
            }),
            0u);
  EXPECT_EQ(card_->view().triggerFilter, "cross");
  // The search is trimmed and lowercased and works on rows already loaded, so no request follows.
  EXPECT_EQ(loadsAfter([&] { card_->setSearch("  BTC "); }), 0u);
  EXPECT_EQ(card_->view().searchQuery, "btc");
  EXPECT_EQ(loadsAfter([&] { card_->chooseFilter(ShadowFilter::Book, "k1"); }), 1u);
  EXPECT_EQ(booksRequests().back().query.at("book"), "k1");
  // Only a changed book reloads: k1 is already chosen, so neither choosing it again nor opening
  // its trades sends anything.
  EXPECT_EQ(loadsAfter([&] { card_->chooseFilter(ShadowFilter::Book, "k1"); }), 0u);
  EXPECT_EQ(loadsAfter([&] { card_->openBookTrades("k1"); }), 0u);
  EXPECT_EQ(loadsAfter([&] { card_->chooseFilter(ShadowFilter::Book, ""); }), 1u);
  EXPECT_FALSE(booksRequests().back().query.contains("book"));
  // The book filter is already empty here, so clearing only resets the trigger. Further down k2 is
  // set, and the same call loads once.
  EXPECT_EQ(loadsAfter([&] { card_->clearFilters(); }), 0u);
  EXPECT_EQ(card_->view().triggerFilter, "");
  card_->chooseFilter(ShadowFilter::Symbol, "ETH");
  // Opening another book's trades changes the book, drops the symbol filter and switches to the
  // trades view.
  EXPECT_EQ(loadsAfter([&] { card_->openBookTrades("k2"); }), 1u);
  EXPECT_EQ(card_->view().symbolFilter, "");
  EXPECT_TRUE(card_->view().showTrades);
  card_->setPage(3);
  EXPECT_EQ(loadsAfter([&] { card_->clearFilters(); }), 1u);
  EXPECT_EQ(card_->view().pageIndex, 0);
  EXPECT_TRUE(card_->view().showTrades);  // the view stays

  // A window is stored under the scoped key and loads; the quick selector's text too.
  EXPECT_EQ(loadsAfter([&] { card_->chooseWindowText("30"); }), 1u);
  EXPECT_EQ(prefs_->get(shadowBooksWindowKey(kScope)), json(30));
  EXPECT_EQ(booksRequests().back().query.at("window_days"), "30");
  // The text must be a number as a whole, so "30x" is refused rather than read as 30, and a window
  // of 0 days is refused as well.
  EXPECT_EQ(loadsAfter([&] { card_->chooseWindowText("30x"); }), 0u);
  EXPECT_EQ(loadsAfter([&] { card_->chooseWindow(0); }), 0u);
  // A new counter value loads; the same value again does nothing.
  EXPECT_EQ(loadsAfter([&] { card_->setRefreshCounter(1); }), 1u);
  EXPECT_EQ(loadsAfter([&] { card_->setRefreshCounter(1); }), 0u);
}

TEST_F(ShadowBooksLoadTest, SortingAndPaging) {
  start();
  ASSERT_TRUE(settled());
  card_->setPage(2);
  card_->tapHeader(8);  // a new column: ascending
  EXPECT_EQ(card_->view().bookSortColumn, 8);
  EXPECT_TRUE(card_->view().bookSortAscending);
  EXPECT_EQ(card_->view().pageIndex, 0);
  card_->tapHeader(8);
  EXPECT_FALSE(card_->view().bookSortAscending);
  card_->showTrades(true);
  // The tap acts on the table on screen. Books and trades keep separate sort states, so the book
  // column stays 8 while the trade order turns from descending to ascending.
  card_->tapHeader(4);  // the sorted column: reversed
  EXPECT_TRUE(card_->view().tradeSortAscending);
  EXPECT_EQ(card_->view().bookSortColumn, 8);
  card_->setPage(2);
  card_->setRowsPerPage(25);
  EXPECT_EQ(card_->view().rowsPerPage, 25);
  EXPECT_EQ(card_->view().pageIndex, 0);
  // 7 is not an accepted page size, so the 25 chosen before stays.
  card_->setRowsPerPage(7);
  EXPECT_EQ(card_->view().rowsPerPage, 25);
}

}  // namespace
