// The member's coin list against the loopback service: what an answer means, paging, ticks,
// deleting, the history-filling refresh and loads that overlap.

#include <gtest/gtest.h>

#include "dashboard/my_coins/my_coins_fixture.h"
#include "dashboard/my_coins/my_coins_texts.h"
#include "dashboard/my_coins/user_coin_listing.h"

namespace my_coins_test {
namespace {

using dashboard::my_coins::RemovedCoinNotice;
using dashboard::my_coins::UserCoinListing;

// A missing or unusable count falls back (total to 0, coin_limit to 5) while a list of the wrong
// type fails the whole listing. In the failing cases the last three columns are fillers that are
// not compared.
TEST(UserCoinListingTable, CountsAndListsAreReadForWhatTheyMean) {
  const struct {
    const char* name;
    json body;
    bool fails;
    int total;
    int limit;
    size_t rows;
  } cases[] = {
      {"no coin_limit", {{"data", json::array()}, {"total", 3}}, false, 3, 5, 0},
      {"coin_limit as text", {{"coin_limit", "10"}, {"total", 1}}, false, 1, 5, 0},
      {"coin_limit 10.0", {{"coin_limit", 10.0}}, false, 0, 10, 0},
      {"coin_limit 10.9 takes the whole part", {{"coin_limit", 10.9}}, false, 0, 10, 0},
      {"total as text", {{"total", "7"}}, false, 0, 5, 0},
      {"negative total", {{"total", -4}, {"coin_limit", -1}}, false, 0, 5, 0},
      {"total out of range", {{"total", 1e300}}, false, 0, 5, 0},
      {"data null", {{"data", nullptr}, {"total", 2}}, false, 2, 5, 0},
      {"data not a list", {{"data", {{"id", 1}}}}, true, 0, 0, 0},
      {"data a text", {{"data", "BTC"}}, true, 0, 0, 0},
      {"removed_coins not a list", {{"removed_coins", 3}}, true, 0, 0, 0},
      {"entries that are no objects are skipped",
       {{"data", json::array({1, "x", coinRow(4, "BTC"), nullptr})}},
       false,
       0,
       5,
       1},
      {"not an object", json::array(), true, 0, 0, 0},
  };
  // The failing cases stop at `continue` because there is no listing to dereference.
  for (const auto& c : cases) {
    const auto listing = UserCoinListing::fromJson(c.body);
    ASSERT_EQ(!listing, c.fails) << c.name;
    if (c.fails) continue;
    EXPECT_EQ(listing->total, c.total) << c.name;
    EXPECT_EQ(listing->coinLimit, c.limit) << c.name;
    EXPECT_EQ(listing->coins.size(), c.rows) << c.name;
  }
}

// A row with a bad id stays in the list, only without an id, so five rows go in and five come out.
// Flags count only as a JSON true: the number 1 and the text "true" both read as false.
TEST(UserCoinListingTable, RowsWithoutAUsableIdAndFlagsThatAreNotTrue) {
  // The listing is handed over as a json value, not parsed from text, because JSON text has no way
  // to write NaN.
  const auto listing = UserCoinListing::fromJson(
      {{"data", json::array({{{"id", 3.7}, {"symbol", "BTC"}, {"history_filling", 1}},
                             {{"id", "4"}, {"symbol", "ETH"}},
                             {{"id", std::nan("")}, {"symbol", "SOL"}},
                             {{"id", 1e300}, {"symbol", "ADA"}},
                             {{"symbol", "XRP"}, {"history_filling", true}}})},
       {"allow_custom_coin", "true"},
       {"private_watchlist", true},
       {"manage_company_coins", 1}});
  ASSERT_TRUE(listing);
  ASSERT_EQ(listing->coins.size(), 5u);
  // A fractional id loses its fraction, 3.7 becoming 3, just as coin_limit 10.9 becomes 10.
  EXPECT_EQ(listing->coins[0].id, 3);
  EXPECT_FALSE(listing->coins[0].historyFilling);
  // In turn: an id sent as text, NaN, a number too large for an integer, and no id at all.
  for (int i : {1, 2, 3, 4}) EXPECT_FALSE(listing->coins[i].id) << listing->coins[i].symbol;
  EXPECT_TRUE(listing->coins[4].historyFilling);
  EXPECT_FALSE(listing->allowCustomCoin);
  EXPECT_TRUE(listing->privateWatchlist);
  EXPECT_FALSE(listing->manageCompanyCoins);
}

// The input has to exceed each cap for this to prove anything: 5000 entries against the two list
// caps and 500 letters against the symbol length. Raising a cap beyond these figures means
// enlarging the input too.
TEST(UserCoinListingTable, RowsAndRemovalLinesAreCapped) {
  json rows = json::array(), removed = json::array();
  for (int i = 0; i < 5000; ++i) {
    rows.push_back(coinRow(i, std::string(500, 'A')));
    removed.push_back({{"symbol", "X"}, {"source", "BINANCE"}});
  }
  const auto listing = UserCoinListing::fromJson({{"data", rows}, {"removed_coins", removed}});
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->coins.size(), dashboard::my_coins::kMaxRows);
  EXPECT_EQ(listing->removedCoins.size(), dashboard::my_coins::kMaxRemovedNotices);
  EXPECT_EQ(listing->coins[0].symbol.size(), dashboard::my_coins::kMaxSymbolLength);
}

// The class is matched whatever its case, and one that is not known, such as BOND, shows a dash
// instead of its raw name.
TEST(UserCoinListingTable, AssetClassLabels) {
  const auto& en = texts::localizationsFor(texts::Language::English);
  const std::pair<const char*, const char*> cases[] = {{"crypto", "Crypto"},   {"CRYPTO", "Crypto"},
                                                       {"PRE_IPO", "Pre-IPO"}, {"fx", "FX"},
                                                       {"BOND", "—"},          {"", "—"}};
  for (const auto& [value, label] : cases)
    EXPECT_EQ(dashboard::my_coins::assetClassLabel(en, value), label) << value;
}

TEST(UserCoinListingTable, RemovalLinesBySourceInEveryLanguage) {
  using L = texts::Language;
  // Carries a reason on purpose: for BINANCE and COMPANY the source alone picks the line, and
  // "delisted" or "policy" must not show up in it.
  const RemovedCoinNotice binance{"LUNA", "delisted", "BINANCE"};
  const RemovedCoinNotice company{"ABC", "policy", "COMPANY"};
  // Any other source falls to the general line, which puts the reason in brackets when there is
  // one.
  const RemovedCoinNotice reason{"XYZ", "low volume", "OTHER"};
  const RemovedCoinNotice plain{"QQQ", "", "OTHER"};
  const struct {
    L language;
    const RemovedCoinNotice* notice;
    const char* line;
  } cases[] = {
      {L::English, &binance, "LUNA: no longer traded on Binance"},
      {L::English, &company, "ABC: removed by your company"},
      {L::English, &reason, "XYZ: no longer offered (low volume)"},
      {L::English, &plain, "QQQ: no longer offered"},
      {L::Malay, &binance, "LUNA: tidak lagi didagangkan di Binance"},
      {L::Malay, &company, "ABC: dikeluarkan oleh syarikat anda"},
      {L::Malay, &reason, "XYZ: tidak lagi ditawarkan (low volume)"},
      {L::Malay, &plain, "QQQ: tidak lagi ditawarkan"},
      {L::SimplifiedChinese, &binance, "LUNA：已不再在 Binance 交易"},
      {L::SimplifiedChinese, &company, "ABC：已被您的公司移除"},
      {L::SimplifiedChinese, &reason, "XYZ：已不再提供（low volume）"},
      {L::SimplifiedChinese, &plain, "QQQ：已不再提供"},
      {L::TraditionalChinese, &binance, "LUNA：已不再在 Binance 交易"},
      {L::TraditionalChinese, &company, "ABC：已被您的公司移除"},
      {L::TraditionalChinese, &reason, "XYZ：已不再提供（low volume）"},
      {L::TraditionalChinese, &plain, "QQQ：已不再提供"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dashboard::my_coins::removedCoinLine(texts::localizationsFor(c.language), *c.notice),
              c.line);
  // The reason arrives padded with blanks.
  const auto padded = RemovedCoinNotice::fromJson({{"symbol", "XYZ"}, {"reason", "  thin  "}});
  // The blanks go while the notice is read, so removedCoinLine has no trimming to do.
  EXPECT_EQ(padded.reason, "thin");
}

TEST(MyCoinsTexts, EveryTextHasItsFourForms) {
  // Walks the table of all rows, so a text added to kAllRows is checked without touching this
  // test.
  for (const auto* row : dashboard::my_coins::texts_of::kAllRows) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_FALSE(row->zhHant.empty()) << row->key;
    // A translation that drops or misspells a placeholder would leave a value out of the sentence,
    // so each form must name the same ones as the English.
    for (auto form : {row->ms, row->zhHans, row->zhHant})
      EXPECT_EQ(texts::placeholderNames(form), texts::placeholderNames(row->en)) << row->key;
  }
}

TEST_F(MyCoinsTest, TheListingRequestAndWhatItsAnswerSets) {
  // Sends coin_limit as 10.0 to follow a whole number written as a float from the wire through to
  // the view.
  service_->route(
      "GET", "/user-coins/listing",
      listing(json::array({coinRow(1, "BTC")}), 3,
              {{"coin_limit", 10.0},
               {"allow_custom_coin", true},
               {"removed_coins", json::array({{{"symbol", "LUNA"}, {"source", "BINANCE"}}})}}));
  auto state = makeState();
  // Search starts the load by itself, and the blanks around the word are cut before it is sent.
  state->search("  btc  ");
  waitIdle(*state);
  const auto sent = requestsTo("/user-coins/listing");
  // Exactly one request also shows that building the state loads nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].query, (std::map<std::string, std::string>{
                               {"page", "1"}, {"page_size", "50"}, {"search", "btc"}}));
  EXPECT_EQ(sent[0].header("Authorization"), "Bearer tok-1");
  const auto& v = state->view().value();
  EXPECT_EQ(v.total, 3);
  EXPECT_EQ(v.coinLimit, 10);
  EXPECT_TRUE(v.allowCustomCoin);
  ASSERT_EQ(v.removedCoins.size(), 1u);
  // An empty search is not sent.
  state->clearSearch();
  waitIdle(*state);
  EXPECT_FALSE(requestsTo("/user-coins/listing").back().query.contains("search"));
}

// Each case starts from the one row of the first good load, which has to outlive all the failures.
TEST_F(MyCoinsTest, AFailedLoadKeepsWhatWasShownAndSaysWhy) {
  service_->route("GET", "/user-coins/listing", listing(json::array({coinRow(1, "BTC")}), 1));
  auto state = makeState();
  load(*state);
  // The 201 carries a body that would read as an empty list, so it is the status alone that makes
  // it a failure. The last case has a good status but a body that does not parse.
  const struct {
    const char* name;
    FakeService::Response answer;
  } failures[] = {
      {"a 201", FakeService::Response::json(201, R"({"data":[]})")},
      {"a refusal", FakeService::Response::apiError(403, "coin_request_required")},
      {"data not a list", FakeService::Response::json(200, R"({"data":{}})")},
      {"not JSON",
       FakeService::Response{
           .status = 200, .headers = {{"Content-Type", "text/html"}}, .body = "<html>"}},
  };
  for (const auto& f : failures) {
    service_->route("GET", "/user-coins/listing", f.answer);
    // Emptied for each case so that the count below means one message per failed load.
    messages_.clear();
    // The end callback runs for a failed load as well, otherwise this wait would not finish.
    load(*state);
    ASSERT_EQ(messages_.size(), 1u) << f.name;
    EXPECT_TRUE(messages_[0].starts_with("Error fetching coins: ")) << messages_[0];
    ASSERT_EQ(state->view().value().coins.size(), 1u) << f.name;
    EXPECT_FALSE(state->view().value().loading);
  }
}

TEST_F(MyCoinsTest, PagingOnAHundredCoins) {
  // The row's id is tied to the page: page 1 holds id 100, page 2 holds id 200.
  service_->route("GET", "/user-coins/listing", [](const FakeService::Request& r) {
    const int page = std::stoi(r.query.at("page"));
    return listing(json::array({coinRow(page * 100, "P" + std::to_string(page))}), 100);
  });
  auto state = makeState();
  load(*state);
  EXPECT_FALSE(state->canGoBack());
  EXPECT_TRUE(state->canGoForward());  // 50 < 100
  state->setTicked(100, true);
  state->nextPage();
  waitIdle(*state);
  EXPECT_EQ(state->view().value().page, 2);
  EXPECT_TRUE(state->view().value().selectedIds.empty()) << "paging clears the ticks";
  EXPECT_TRUE(state->canGoBack());
  // With 50 rows a page, going forward needs page * 50 < total: 1 * 50 is below 100, but 2 * 50 is
  // not.
  EXPECT_FALSE(state->canGoForward());  // 100 is not below 100
  state->nextPage();                    // does nothing
  state->previousPage();
  waitIdle(*state);
  // Page 1 here also proves that the extra nextPage() was ignored: had it moved to page 3, going
  // back would have asked for page 2.
  EXPECT_EQ(requestsTo("/user-coins/listing").back().query.at("page"), "1");
}

// With 50 rows a page, 101 coins need three pages and 100 need only two. Deleting the last coin
// therefore leaves the state on a page that no longer exists, and it must step back by itself.
TEST_F(MyCoinsTest, DeletingTheOnlyRowOfPageThreeLoadsPageTwo) {
  bool deleted = false;
  // The flag is shared with the DELETE route, so the listing shrinks from the moment the delete is
  // answered.
  service_->route("GET", "/user-coins/listing", [&deleted](const FakeService::Request& r) {
    const int page = std::stoi(r.query.at("page"));
    // What the service says about a page past the end: no rows, but the true total.
    if (page == 3 && deleted) return listing(json::array(), 100);
    return listing(json::array({coinRow(page, "C" + std::to_string(page))}), deleted ? 100 : 101);
  });
  service_->route("DELETE", "/user-coins", [&deleted](const FakeService::Request&) {
    deleted = true;
    return FakeService::Response::json(200, R"({"deleted":1})");
  });
  auto state = makeState();
  load(*state);
  state->nextPage();
  waitIdle(*state);
  state->nextPage();
  waitIdle(*state);
  ASSERT_EQ(state->view().value().page, 3);
  // Each row's id equals its page number, so 3 is the only row of page three.
  state->setTicked(3, true);
  state->deleteSelected();
  // Both conditions are needed, since the page number may change before the rows of page two have
  // arrived.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return state->view().value().page == 2 && !state->view().value().loading; }));
  EXPECT_EQ(asked_, std::vector<int>{1});
  // The ids travel in the query string of the DELETE.
  EXPECT_EQ(requestsTo("/user-coins").back().rawQuery, "coin_ids=3");
  ASSERT_EQ(state->view().value().coins.size(), 1u);
  EXPECT_EQ(state->view().value().coins[0].symbol, "C2");
  EXPECT_TRUE(state->view().value().selectedIds.empty());
}

// The fourth row has no id, so it can be neither ticked nor deleted. Select all has to pass over
// it and still count the list as fully selected with three ticks.
TEST_F(MyCoinsTest, SelectAllBothWaysAndARowsDeleteAsksAboutOne) {
  service_->route(
      "GET", "/user-coins/listing",
      listing(json::array(
                  {coinRow(1, "BTC"), coinRow(2, "ETH"), coinRow(3, "SOL"), {{"symbol", "NOID"}}}),
              4));
  service_->route("DELETE", "/user-coins", FakeService::Response::json(200, "{}"));
  auto state = makeState();
  load(*state);
  state->setTicked(1, true);
  state->setTicked(3, true);
  state->selectAll();
  // The earlier ticks keep their order, 1 then 3, and the missing id 2 is added behind them.
  EXPECT_EQ(state->view().value().selectedIds, (std::vector<std::int64_t>{1, 3, 2}));
  // With all the rows that have an id ticked, the same call clears the selection.
  state->selectAll();
  EXPECT_TRUE(state->view().value().selectedIds.empty());
  state->selectAll();
  // Deleting from a row uses the ids passed in and not the ticks: three coins are selected, yet
  // the question is about one and only id 2 is sent.
  state->confirmDeleteCoins({2});
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/user-coins").size() == 1; }));
  EXPECT_EQ(asked_, std::vector<int>{1});
  EXPECT_EQ(requestsTo("/user-coins")[0].rawQuery, "coin_ids=2");
  EXPECT_TRUE(support::pumpUntil([&] { return state->view().value().selectedIds.empty(); }))
      << "the whole selection is cleared after the delete";
  // Several ids travel as one repeated name, in the ticks' order.
  waitIdle(*state);
  // Id 3 is still there to tick because the route keeps giving the same rows after a delete. It is
  // ticked before 1 so that tick order and list order differ.
  state->setTicked(3, true);
  state->setTicked(1, true);
  state->deleteSelected();
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/user-coins").size() == 2; }));
  EXPECT_EQ(requestsTo("/user-coins")[1].rawQuery, "coin_ids=3&coin_ids=1");
  // The first question was about the single row, the second about the two ticks.
  EXPECT_EQ(asked_, (std::vector<int>{1, 2}));
}

TEST_F(MyCoinsTest, ACancelledOrFailedDeleteKeepsTheTicks) {
  // manage_company_coins is what makes the confirmation carry the company note, checked through
  // companyNote_ below.
  service_->route("GET", "/user-coins/listing",
                  listing(json::array({coinRow(1, "BTC")}), 1, {{"manage_company_coins", true}}));
  service_->route("DELETE", "/user-coins",
                  FakeService::Response::apiError(429, "coin_deletion_limit_exceeded"));
  auto state = makeState();
  load(*state);
  state->setTicked(1, true);
  deleteAnswer_ = DeleteAnswer::Cancel;
  state->deleteSelected();
  // Can be read without pumping, since the fixture's window is asked and answers inside
  // deleteSelected().
  EXPECT_TRUE(companyNote_);
  deleteAnswer_ = DeleteAnswer::Confirm;
  state->deleteSelected();
  ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }));
  EXPECT_TRUE(messages_[0].starts_with("Error deleting coin: ")) << messages_[0];
  // Two deletes were started but one request went out: the cancelled one sent nothing.
  EXPECT_EQ(requestsTo("/user-coins").size(), 1u);
  // The tick survives the refusal, so the member can try again without selecting anew.
  EXPECT_EQ(state->view().value().selectedIds, std::vector<std::int64_t>{1});
  // The company link: the Member coins screen, and a reload when it is left.
  const auto loads = requestsTo("/user-coins/listing").size();
  deleteAnswer_ = DeleteAnswer::MemberCoins;
  state->deleteSelected();
  ASSERT_TRUE(memberCoinsClosed_);
  // Plays the member leaving the Member coins screen, which is what triggers the reload.
  memberCoinsClosed_();
  ASSERT_TRUE(
      support::pumpUntil([&] { return requestsTo("/user-coins/listing").size() == loads + 1; }));
}

// Unlike paging, which clears all ticks, a refresh of the same page keeps those whose coin is
// still listed.
TEST_F(MyCoinsTest, ARefreshThatDropsATickedCoinUnticksIt) {
  json rows = json::array({coinRow(1, "BTC", true), coinRow(2, "ETH")});
  // The rows are captured by reference, so assigning new ones changes the next answer without a
  // new route.
  service_->route("GET", "/user-coins/listing",
                  [&rows](const FakeService::Request&) { return listing(rows, 2); });
  auto state = makeState();
  load(*state);
  state->setTicked(1, true);
  state->setTicked(2, true);
  rows = json::array({coinRow(2, "ETH")});
  // The timer is running only because BTC was loaded as filling; without that flag this step would
  // send no request.
  clock_->advance(30s);  // the history refresh
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/user-coins/listing").size() == 2; }));
  waitIdle(*state);
  EXPECT_EQ(state->view().value().selectedIds, std::vector<std::int64_t>{2});
}

// Each load decides afresh whether a refresh follows: a good answer with a filling row arms it,
// while a good answer without one, a failed load or close() leaves it off.
TEST_F(MyCoinsTest, TheRefreshIsArmedOnlyWhileARowFillsAndEndsWithTheScreen) {
  bool filling = true;
  service_->route("GET", "/user-coins/listing", [&filling](const FakeService::Request&) {
    return listing(json::array({coinRow(1, "BTC", filling)}), 1);
  });
  auto state = makeState();
  load(*state);
  EXPECT_TRUE(state->refreshArmed());
  // 29 s and then 1 s more pin the wait at 30 s: nothing is sent before, and one request goes out
  // at the mark.
  clock_->advance(29s);
  // A request that must not come cannot be waited for, so the loop runs for a short real time to
  // give it the chance to show.
  support::pumpFor(50ms);
  EXPECT_EQ(requestsTo("/user-coins/listing").size(), 1u);
  // Changed before the timer fires, so the refresh itself brings the answer that ends the
  // refreshing.
  filling = false;
  clock_->advance(1s);
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/user-coins/listing").size() == 2; }));
  waitIdle(*state);
  EXPECT_FALSE(state->refreshArmed()) << "no row fills any more";
  filling = true;
  load(*state);
  ASSERT_TRUE(state->refreshArmed());
  // A failed load leaves no timer running.
  service_->route("GET", "/user-coins/listing", FakeService::Response::json(500, "{}"));
  // A failed load keeps the rows on show, BTC still marked as filling among them, so the timer
  // must depend on the load's outcome and not just on those rows.
  load(*state);
  EXPECT_FALSE(state->refreshArmed());
  service_->route("GET", "/user-coins/listing", listing(json::array({coinRow(1, "BTC", true)}), 1));
  load(*state);
  ASSERT_TRUE(state->refreshArmed());
  const auto before = requestsTo("/user-coins/listing").size();
  state->close();
  EXPECT_FALSE(state->refreshArmed());
  // Twice the refresh wait, so a timer left over from before close() would have fired.
  clock_->advance(60s);
  support::pumpFor(50ms);
  EXPECT_EQ(requestsTo("/user-coins/listing").size(), before);
}

// Two loads overlap: the first, without a search, is answered after 400 ms, the second at once.
// The later request must win whatever order the answers come in.
TEST_F(MyCoinsTest, AnOlderAnswerNeverReplacesANewerOne) {
  service_->route("GET", "/user-coins/listing", [](const FakeService::Request& r) {
    const bool old = !r.query.contains("search");
    auto answer = listing(json::array({coinRow(old ? 1 : 2, old ? "OLD" : "NEW")}), 1);
    if (old) answer.delay = 400ms;
    return answer;
  });
  auto state = makeState();
  int ended = 0;
  state->loadMyCoins([&] { ++ended; });
  // Makes sure the older request has reached the service before the search starts, otherwise there
  // might be no overlap.
  ASSERT_TRUE(service_->waitForRequests(1));
  state->search("new");
  // The callback belongs to the older load, yet it has run by the time the newer rows are shown,
  // so its caller is not left waiting for an answer that no longer counts.
  ASSERT_TRUE(support::pumpUntil([&] { return ended == 1; }));
  EXPECT_EQ(state->view().value().coins.at(0).symbol, "NEW");
  EXPECT_FALSE(state->view().value().loading);
  // Outlasts the 400 ms delay, so the old answer has had time to arrive. It must neither change
  // the rows nor run the callback a second time.
  support::pumpFor(600ms);
  EXPECT_EQ(state->view().value().coins.at(0).symbol, "NEW");
  EXPECT_EQ(ended, 1);
}

TEST_F(MyCoinsTest, AnAnswerForAClosedScreenOrAnEarlierSessionIsDropped) {
  // The row is marked as filling so that an answer wrongly taken in would show twice: as a coin in
  // the list and as an armed refresh.
  auto late = listing(json::array({coinRow(1, "BTC", true)}), 1);
  late.delay = 300ms;
  service_->route("GET", "/user-coins/listing", late);
  auto state = makeState();
  state->loadMyCoins();
  ASSERT_TRUE(service_->waitForRequests(1));
  state->close();
  // Longer than the 300 ms delay, so the answer arrives after the close and not after the checks.
  support::pumpFor(500ms);
  EXPECT_TRUE(state->view().value().coins.empty());
  EXPECT_FALSE(state->refreshArmed());
  // A workspace switch while the answer travels: the answer is the old session's.
  auto other = makeState();
  other->loadMyCoins();
  ASSERT_TRUE(service_->waitForRequests(2));
  // Comes after the request is known to be with the service, so the session changes while the
  // answer is still delayed.
  session_.beginWorkspaceChange();
  // Dropping the answer must still end the loading state, or the list would seem to load forever.
  waitIdle(*other);
  support::pumpFor(400ms);
  EXPECT_TRUE(other->view().value().coins.empty());
  // A dropped answer is not an error, so the member is told nothing in either case.
  EXPECT_TRUE(messages_.empty());
}

TEST_F(MyCoinsTest, SignedOutNothingIsSent) {
  session_.update([](core::SessionState::Fields& f) { f.token = ""; });
  auto state = makeState();
  // The load still reports its end when no request is made, so a caller waiting on it is released.
  load(*state);
  state->setTicked(1, true);
  state->deleteSelected();
  support::pumpFor(50ms);
  // Counts requests to any path, so it covers both the load and the delete.
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace my_coins_test
