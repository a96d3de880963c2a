// The administrators' live-book choice: what the editor draws of the answer, the tick rule, the
// changed-by line, the bounds, and the save against the loopback service (the body, the reload,
// a failure keeping the ticks, answers for an ended session or a closed card dropped).

#include "analytics/macd/shadow/live_books.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "analytics/macd/shadow/shadow_books_state.h"
#include "common/text_utilities.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using texts::Language;
using namespace macd;
using Keys = std::set<std::string>;

// Checks the live-book choice in two layers: functions that work on the server's JSON answer
// alone, and the card state that saves through the loopback service. The first part runs tables of
// cases, many of them patched copies of one sample answer, through the editor view, the tick rule,
// the texts and the bounds. The second part loads a card whose live book is alpha, then ticks and
// saves. A tick changes a pending set, the save sends the offered keys of a selection as a PUT,
// and a good answer replaces the live book, clears the ticks and starts a reload. A failed or
// dropped answer leaves live book and ticks as they were.
constexpr char kBooks[] = "/dashboard/macd-shadow-books";
// Used for the GET that loads the choice and the PUT that saves it, so requests have to be told
// apart by method.
constexpr char kLive[] = "/admin/strategy/live-book";

// Two preset books (a scanner mode), one other, one not available.
json liveBook() {
  // The live book, alpha, differs from the default, beta, so a test can see which of the two a
  // text names. The bare string among the choices stands for an item that must be skipped.
  return json::parse(R"({
    "choices": [
      {"book_key": "alpha", "label": "Alpha", "available": true, "scanner_mode": "agree"},
      {"book_key": "beta", "label": "Beta", "available": true, "scanner_mode": "not_opposed"},
      {"book_key": "smc", "label": "SMC book", "available": true},
      {"book_key": "gone", "label": "Gone", "available": false},
      "not an object"
    ],
    "live_book_keys": ["alpha"],
    "default_book_key": "beta",
    "source": "admin",
    "updated_by": "ops@acme.test",
    "updated_at": "2025-03-01T10:20:30.123Z"
  })");
}

// In a merge patch a null removes the member and an array replaces the old one whole. Patching
// live_book_keys with null therefore leaves no list, and live_book_key decides. The base is a
// copy, so cases do not affect each other.
json with(json base, const json& patch) {
  base.merge_patch(patch);
  return base;
}

// The presence of the list decides, not its content: an empty list gives no keys even beside a
// single key. Inside the list the empty string and null are skipped, while the number 7 becomes
// the text "7".
TEST(LiveBooks, CurrentKeys) {
  const struct {
    const char* name;
    json answer;
    std::vector<std::string> keys;
  } cases[] = {
      {"list, empty items skipped",
       {{"live_book_keys", {"a", "", nullptr, "b", 7}}},
       {"a", "b", "7"}},
      {"single key alone", {{"live_book_key", "a"}}, {"a"}},
      {"the list wins", {{"live_book_keys", {"b"}}, {"live_book_key", "a"}}, {"b"}},
      {"an empty list wins", {{"live_book_keys", json::array()}, {"live_book_key", "a"}}, {}},
      {"neither", json::object(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(currentLiveBookKeys(c.answer), c.keys);
  }
}

TEST(LiveBooks, TheEditorView) {
  const struct {
    const char* name;
    json answer;
    // No value means the member has ticked nothing yet and the boxes follow the live keys; an
    // empty set means every box was unticked.
    std::optional<Keys> pending;
    bool saving;
    std::vector<std::string> current, ticked;
    // In these cases save needs a selection that is not empty, differs from the live keys and is
    // not being saved already. With alpha and gone live, only alpha can be ticked, so {alpha}
    // differs and save is on. With only the unknown key x live, the selection also differs but is
    // empty, so save stays off. The default is offered while the source is admin, and the
    // changed-by line needs a time as well.
    bool saveEnabled, useDefault, changedBy;
  } cases[] = {
      {"unchanged", liveBook(), {}, false, {"Alpha"}, {"alpha"}, false, true, true},
      {"live_book_key alone",
       with(liveBook(), {{"live_book_keys", nullptr}, {"live_book_key", "smc"}}),
       {},
       false,
       {"SMC book"},
       {"smc"},
       false,
       true,
       true},
      // Not offered: not ticked, so the selection differs at once.
      {"a current key not offered",
       with(liveBook(), {{"live_book_keys", {"alpha", "gone"}}}),
       {},
       false,
       {"Alpha", "Gone"},
       {"alpha"},
       true,
       true,
       true},
      {"a changed tick",
       liveBook(),
       Keys{"beta", "smc"},
       false,
       {"Alpha"},
       {"beta", "smc"},
       true,
       true,
       true},
      {"nothing ticked", liveBook(), Keys{}, false, {"Alpha"}, {}, false, true, true},
      {"saving", liveBook(), Keys{"beta"}, true, {"Alpha"}, {"beta"}, false, true, true},
      {"the server's default",
       with(liveBook(), {{"source", "default"}}),
       {},
       false,
       {"Alpha"},
       {"alpha"},
       false,
       false,
       false},
      {"no source",
       with(liveBook(), {{"source", nullptr}}),
       {},
       false,
       {"Alpha"},
       {"alpha"},
       false,
       false,
       false},
      {"no time",
       with(liveBook(), {{"updated_at", nullptr}}),
       {},
       false,
       {"Alpha"},
       {"alpha"},
       false,
       true,
       false},
      {"a key no choice has", {{"live_book_key", "x"}}, {}, false, {"x"}, {}, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto view = liveBookEditorView(c.answer, c.pending, c.saving, Language::English);
    EXPECT_EQ(view.currentNames, c.current);
    std::vector<std::string> ticked;
    // Collects the ticked keys in the order of the boxes, so the comparison also checks that
    // order.
    for (const auto& tick : view.ticks)
      if (tick.ticked) ticked.push_back(tick.key);
    EXPECT_EQ(ticked, c.ticked);
    EXPECT_EQ(view.saveEnabled, c.saveEnabled);
    EXPECT_EQ(view.useDefaultOffered, c.useDefault);
    EXPECT_EQ(view.changedBy.has_value(), c.changedBy);
    // A save in progress locks the boxes and the default button, whatever the selection is.
    EXPECT_EQ(view.ticksEnabled, !c.saving);
    EXPECT_EQ(view.useDefaultEnabled, !c.saving);
  }
  // The offered boxes: available objects only, in the server's order.
  const auto view = liveBookEditorView(liveBook(), {}, false, Language::English);
  // Five items are in the answer; the unavailable book and the bare string get no box.
  ASSERT_EQ(view.ticks.size(), 3u);
  EXPECT_EQ(view.ticks[0].label, "Alpha");
  EXPECT_EQ(view.ticks[2].key, "smc");
  EXPECT_EQ(liveBookLabel(liveBook(), "", Language::English), "—");
}

// Books with a scanner mode exclude each other: ticking beta removes alpha but leaves smc, which
// has no mode. A key that is not offered changes nothing, so gone does not enter the set.
TEST(LiveBooks, ThePresetBookTickRule) {
  const struct {
    const char* name;
    Keys before;
    const char* key;
    bool ticked;
    Keys after;
  } cases[] = {
      {"a second preset book unticks the first", {"alpha"}, "beta", true, {"beta"}},
      {"a book without a scanner mode never unticks", {"alpha"}, "smc", true, {"alpha", "smc"}},
      {"only the preset books go", {"alpha", "smc"}, "beta", true, {"beta", "smc"}},
      {"untick", {"alpha", "smc"}, "alpha", false, {"smc"}},
      {"a book not offered", {"alpha"}, "gone", true, {"alpha"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(liveBookSelectionAfterTick(liveBook(), c.before, c.key, c.ticked), c.after);
  }
}

TEST(LiveBooks, SaveKeysNamesAndTheConfirmation) {
  // The keys are given in another order and with an unavailable one among them, so both the
  // sorting and the filter show in the result.
  const auto keys = liveBookSaveKeys(liveBook(), {"smc", "gone", "alpha"});
  EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "smc"}));  // offered order, offered only
  EXPECT_EQ(liveBookNames(liveBook(), keys, Language::English), "Alpha, SMC book");
  // "Use default" names the default book.
  const auto view = liveBookEditorView(liveBook(), {}, false, Language::English);
  EXPECT_EQ(view.defaultNames, "Beta");
  EXPECT_EQ(liveBookConfirmText(view.defaultNames, Language::English),
            "New simulated trades will follow Beta. Users see trades from this strategy from now "
            "on; open trades are not changed.");
  // Compares only the part with the book's name, which is enough to show that the name was put
  // into the translated text.
  EXPECT_NE(liveBookConfirmText("Beta", Language::SimplifiedChinese).find("跟随 Beta。"),
            std::string::npos);
}

TEST(LiveBooks, TheChangedByLine) {
  // The T becomes a space. A fraction is cut off together with the Z behind it, while a time
  // without a fraction keeps its Z, and a time without seconds is left as it is.
  const struct {
    const char* at;
    const char* when;
  } times[] = {
      {"2025-03-01T10:20:30.123Z", "2025-03-01 10:20:30 UTC"},
      {"2025-03-01T10:20:30Z", "2025-03-01 10:20:30Z UTC"},
      {"2025-03-01 10:20", "2025-03-01 10:20 UTC"},
  };
  for (const auto& t : times) EXPECT_EQ(liveBookChangeTime(t.at), t.when) << t.at;
  const struct {
    Language language;
    const char* line;
  } lines[] = {
      {Language::English, "Changed by ops@acme.test · 2025-03-01 10:20:30 UTC"},
      {Language::Malay, "Ditukar oleh ops@acme.test · 2025-03-01 10:20:30 UTC"},
      {Language::SimplifiedChinese, "由 ops@acme.test 更改 · 2025-03-01 10:20:30 UTC"},
      {Language::TraditionalChinese, "由 ops@acme.test 變更 · 2025-03-01 10:20:30 UTC"},
  };
  for (const auto& l : lines) EXPECT_EQ(liveBookChangedByLine(liveBook(), l.language), l.line);
  // A name holding a placeholder stays as written.
  EXPECT_EQ(liveBookChangedByLine(with(liveBook(), {{"updated_by", "{when}"}}), Language::English),
            "Changed by {when} · 2025-03-01 10:20:30 UTC");
}

TEST(LiveBooks, Bounds) {
  json answer = liveBook();
  // Brings the answer to 505 choices and 501 live keys, above both limits.
  for (int i = 0; i < 500; ++i) {
    answer["choices"].push_back({{"book_key", "k" + std::to_string(i)}, {"available", true}});
    answer["live_book_keys"].push_back("k" + std::to_string(i));
  }
  // Shortens the answer in place, the choices and the live keys each to their own limit.
  boundLiveBookAnswer(answer);
  EXPECT_EQ(answer["choices"].size(), kMaxLiveBookChoices);
  EXPECT_EQ(answer["live_book_keys"].size(), kMaxLiveBookKeys);
  const std::string longName(5000, 'x');
  // The patch replaces all choices with one, so the long label belongs to the only book there is.
  const auto big = with(liveBook(), {{"updated_by", longName},
                                     {"choices", {{{"book_key", "a"}, {"label", longName}}}}});
  // The limit counts code points, not bytes, so text in other scripts is not cut short or split
  // within a character.
  EXPECT_EQ(common::codePointCount(liveBookLabel(big, "a", Language::English)), kMaxLiveBookLabel);
  // The spare 60 bytes cover the fixed part of the line: "Changed by ", the separator and the time
  // take 38 bytes.
  EXPECT_LT(liveBookChangedByLine(big, Language::English)->size(), kMaxLiveBookEditor + 60);
  platform::Failure failure;
  failure.kind = platform::Failure::Kind::Plain;
  failure.message = longName;
  EXPECT_LE(common::codePointCount(
                liveBookFailureText(texts::localizationsFor(Language::English), failure)),
            kMaxLiveBookError);
}

// An explicit list is sent as it is, and no list at all becomes a JSON null, which asks for the
// server's default. The body is compared as text, so its exact form counts.
TEST(LiveBooks, TheRequest) {
  const auto choose = setLiveBooksRequest(std::vector<std::string>{"alpha", "smc"});
  EXPECT_EQ(choose.method, "PUT");
  EXPECT_EQ(choose.path, kLive);
  EXPECT_EQ(choose.body->dump(), R"({"book_keys":["alpha","smc"]})");
  EXPECT_FALSE(choose.token);  // the session-bound client adds it
  EXPECT_EQ(setLiveBooksRequest(std::nullopt).body->dump(), R"({"book_keys":null})");
}

// The save on the card's state.
class LiveBookSaveTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", true);
    // Every route must stand before start, which loads the books and the live book.
    service_->route("GET", kBooks, FakeService::Response::json(200, R"({"books":[]})"));
    service_->route("GET", kLive, FakeService::Response::json(200, liveBook().dump()));
    // The usual PUT answer holds beta and smc, unlike the loaded alpha, so a test can see whether
    // the answer was taken over.
    answer(FakeService::Response::json(
        200, with(liveBook(), {{"live_book_keys", {"beta", "smc"}}}).dump()));
    card_ = std::make_unique<ShadowBooksCardState>(
        ShadowBooksCardState::Services{.api = api_, .preferences = nullptr, .scope = std::nullopt},
        std::nullopt);
    card_->start();
    // Waits for both the live book and the end of loading. The ticks need the offered books, and a
    // load still out would upset the request counts taken later.
    ASSERT_TRUE(support::pumpUntil([&] { return card_->liveBook() && !card_->loading(); }, 10s));
  }
  void TearDown() override {
    // The card uses api_, so it goes before the base class tears down.
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // Changes the PUT answer only; the GET keeps serving alpha throughout. The response is a copy,
  // so setting its delay does not touch the caller's.
  void answer(FakeService::Response response, std::chrono::milliseconds delay = 0ms) {
    response.delay = delay;
    service_->route("PUT", kLive, response);
  }
  // Filters by method as well as path, because the live-book path takes both GET and PUT. The
  // result is a copy in the order of the service's record.
  std::vector<FakeService::Request> sent(const std::string& method, const std::string& path) {
    std::vector<FakeService::Request> found;
    for (auto& r : service_->requests())
      if (r.method == method && r.path == path) found.push_back(r);
    return found;
  }
  // Saves and waits for the saving flag to clear; how the save ended, when it told.
  std::optional<std::optional<platform::Failure>> save(
      std::optional<std::vector<std::string>> keys) {
    // Three outcomes are possible: no outer value means the callback never ran, an outer value
    // with nothing inside means success, and a failure inside means the save failed.
    std::optional<std::optional<platform::Failure>> outcome;
    EXPECT_TRUE(card_->applyLiveBooks(std::move(keys), [&](auto o) { outcome = o; }));
    // The flag is set before applyLiveBooks returns; otherwise the wait below could end before the
    // save had begun.
    EXPECT_TRUE(card_->savingLiveBook());
    EXPECT_TRUE(support::pumpUntil([&] { return !card_->savingLiveBook(); }, 10s));
    return outcome;
  }

  std::unique_ptr<ShadowBooksCardState> card_;
};

TEST_F(LiveBookSaveTest, ASaveSendsTheOfferedKeysKeepsTheAnswerAndReloads) {
  card_->tickLiveBook("beta", true);  // unticks alpha
  card_->tickLiveBook("smc", true);
  EXPECT_EQ(card_->pendingLiveBookKeys(), (Keys{"beta", "smc"}));
  const auto before = card_->version();
  // Taken before the save, since start has already asked for the books once and only a further
  // request proves a reload.
  const auto booksBefore = sent("GET", kBooks).size();
  // The same path the editor takes: pending ticks to a selection, then the selection to the
  // offered keys.
  const auto saved = save(liveBookSaveKeys(
      *card_->liveBook(), liveBookSelection(*card_->liveBook(), card_->pendingLiveBookKeys())));
  ASSERT_TRUE(saved);
  // The callback ran and carried no failure.
  EXPECT_FALSE(*saved);
  const auto puts = sent("PUT", kLive);
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(json::parse(puts[0].body), json::parse(R"({"book_keys":["beta","smc"]})"));
  EXPECT_EQ(puts[0].header("Authorization"), "Bearer tok-1");
  // Checked before the loop is pumped again, because the GET route still serves alpha and a
  // finished reload could replace the saved keys.
  EXPECT_EQ(currentLiveBookKeys(*card_->liveBook()), (std::vector<std::string>{"beta", "smc"}));
  // Once saved, the ticks are dropped and the boxes follow the live keys again.
  EXPECT_FALSE(card_->pendingLiveBookKeys());
  EXPECT_GT(card_->version(), before);
  // The card reloads, books and live book.
  ASSERT_TRUE(support::pumpUntil([&] { return sent("GET", kBooks).size() > booksBefore; }, 10s));
}

TEST_F(LiveBookSaveTest, UseDefaultSendsNull) {
  ASSERT_TRUE(save(std::nullopt));
  const auto puts = sent("PUT", kLive);
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts[0].body, R"({"book_keys":null})");
}

TEST_F(LiveBookSaveTest, KeysNotOfferedAreNeverSent) {
  // When no offered key is left, the save is refused outright. Sending an empty list, or null,
  // would ask the server for something the member did not choose.
  EXPECT_FALSE(card_->applyLiveBooks(std::vector<std::string>{"gone", "elsewhere"}, {}));
  EXPECT_FALSE(card_->savingLiveBook());
  // With a mixed list the unavailable key is dropped and the rest is saved.
  ASSERT_TRUE(save(std::vector<std::string>{"gone", "smc"}));
  const auto puts = sent("PUT", kLive);
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts[0].body, R"({"book_keys":["smc"]})");
}

TEST_F(LiveBookSaveTest, AFailedSaveKeepsTheTicks) {
  // Two kinds of failure: an error status, and a 200 whose body is an array instead of an object.
  for (auto failure : {FakeService::Response::apiError(500, "internal", "boom"),
                       FakeService::Response::json(200, "[1]")}) {
    answer(failure);
    // The second round finds smc still pending from the first, and ticking it again leaves the set
    // as it is.
    card_->tickLiveBook("smc", true);
    const auto pending = card_->pendingLiveBookKeys();
    // A copy of the JSON, so the later comparison does not look at the card's own object twice.
    const auto live = *card_->liveBook();
    const auto booksBefore = sent("GET", kBooks).size();
    const auto outcome = save(std::vector<std::string>{"alpha", "smc"});
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(*outcome);  // a failure
    EXPECT_FALSE(liveBookFailureText(texts::localizationsFor(Language::Malay), **outcome).empty());
    EXPECT_EQ(card_->pendingLiveBookKeys(), pending);
    EXPECT_EQ(*card_->liveBook(), live);
    // Nothing signals a reload that does not happen, so a fixed time is given for one to show up.
    support::pumpFor(100ms);
    EXPECT_EQ(sent("GET", kBooks).size(), booksBefore);  // no reload
  }
}

TEST_F(LiveBookSaveTest, AnAnswerForAnEndedSessionIsDropped) {
  answer(FakeService::Response::json(200, R"({"live_book_keys":["smc"]})"), 400ms);
  card_->tickLiveBook("smc", true);
  bool told = false;
  const auto before = service_->requestCount();
  ASSERT_TRUE(
      card_->applyLiveBooks(std::vector<std::string>{"alpha", "smc"}, [&](auto) { told = true; }));
  // The PUT must have reached the service before the session changes; otherwise the test would not
  // cover an answer that outlives its session.
  ASSERT_TRUE(service_->waitForRequests(before + 1));
  session_.beginWorkspaceChange();  // another session from here on
  // The saving flag clears even though the answer is dropped, or the card would stay locked.
  ASSERT_TRUE(support::pumpUntil([&] { return !card_->savingLiveBook(); }, 10s));
  EXPECT_FALSE(told);
  EXPECT_EQ(currentLiveBookKeys(*card_->liveBook()), (std::vector<std::string>{"alpha"}));
  // The answer held only smc; neither it nor the end of the save may clear the member's ticks.
  EXPECT_TRUE(card_->pendingLiveBookKeys());
}

TEST_F(LiveBookSaveTest, AnAnswerForAClosedCardIsDropped) {
  answer(FakeService::Response::json(200, R"({"live_book_keys":["smc"]})"), 300ms);
  bool told = false;
  const auto before = service_->requestCount();
  ASSERT_TRUE(card_->applyLiveBooks(std::vector<std::string>{"smc"}, [&](auto) { told = true; }));
  // Makes sure the request is really on its way before the card is closed.
  ASSERT_TRUE(service_->waitForRequests(before + 1));
  card_.reset();
  // Twice the 300 ms delay, so the answer has had time to arrive and find no card. The callback
  // must not run, since it may refer to things that went with the card.
  support::pumpFor(600ms);
  EXPECT_FALSE(told);
}

TEST_F(LiveBookSaveTest, NothingIsSentSignedOutOrTwice) {
  // The delay keeps the first save out while the second save and the tick are tried.
  answer(FakeService::Response::json(200, liveBook().dump()), 300ms);
  ASSERT_TRUE(card_->applyLiveBooks(std::nullopt, {}));
  EXPECT_FALSE(card_->applyLiveBooks(std::nullopt, {}));  // one save at a time
  card_->tickLiveBook("smc", true);                       // the boxes are off while saving
  EXPECT_FALSE(card_->pendingLiveBookKeys());
  ASSERT_TRUE(support::pumpUntil([&] { return !card_->savingLiveBook(); }, 10s));
  // An empty token counts as signed out, just like a missing one, and the save is refused before a
  // request is made.
  session_.update([](auto& f) { f.token = ""; });
  EXPECT_FALSE(card_->applyLiveBooks(std::nullopt, {}));
  support::pumpFor(100ms);
  // The one PUT is the first save; neither refused call reached the service.
  EXPECT_EQ(sent("PUT", kLive).size(), 1u);
}

}  // namespace
