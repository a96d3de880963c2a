// The MACD Shadow Books card as an administrator meets it under Internal tools: both views, a
// filter from its menu, the search, a header sort, the pager, full screen left by Escape, in
// each of the four languages, pictures saved.

#include <string>

#include "analytics/macd/shadow/shadow_texts.h"
#include "analytics/macd/shadow_book_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/shadow_books_walk_routes.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace st = macd::shadow_texts;
namespace bt = macd::texts;
namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;

using Language = AppLanguage;

// Three books of presets the client does not know (their names are the server's) and twelve
// trades, so the trades view has two pages.
json shadowBooks() {
  // Alpha's figures are trades 4, losses 1, win rate 50 and net_r 1.5; Gamma, two turns later, has
  // 6, 3, 52 and -0.5. Net R therefore differs from row to row, which gives the header sort
  // something to order.
  json books = json::array();
  const std::pair<const char*, const char*> named[] = {
      {"Alpha", "cross"}, {"Beta", "cross"}, {"Gamma", "slope_turn"}};
  int i = 0;
  for (const auto& [name, trigger] : named) {
    // The key joins name and trigger, as in "Alpha:cross", the same string SetUp hands to
    // serveShadowBooks. Renaming a book here means changing it there and in the steps that look
    // for Alpha and Gamma.
    const std::string key = std::string(name) + ":" + trigger;
    books.push_back({{"book_key", key},
                     {"preset_key", name},
                     {"preset_name", name},
                     {"trigger", trigger},
                     {"active", true},
                     {"trades", 4 + i},
                     {"wins", 2},
                     {"losses", 1 + i},
                     {"win_rate_pct", 50 + i},
                     {"net_r", 1.5 - i},
                     {"avg_r", 0.25 * i},
                     {"median_lateness_atr", 0.3},
                     {"confirm_profile", "fast"},
                     {"trend_profile", "slow"},
                     {"id", i}});
    ++i;
  }
  json trades = json::array();
  // t % 3 deals the trades out in turn, four to a book. The day is 1 + t % 9, so t = 8 gives
  // 2025-03-09 and t = 9 starts again at 2025-03-01: the day stays one digit, as the "2025-03-0"
  // prefix needs, and each entry falls before the exit on the 10th.
  for (int t = 0; t < 12; ++t)
    trades.push_back({{"id", t},
                      {"book_key", books[t % 3]["book_key"]},
                      {"symbol", t % 2 ? "BTCUSDT" : "ETHUSDT"},
                      {"timeframe", t % 2 ? "1h" : "15m"},
                      {"direction", t % 2 ? "LONG" : "SHORT"},
                      {"status", t == 0 ? "open" : "closed"},
                      {"entry_time", "2025-03-0" + std::to_string(1 + t % 9) + " 10:00"},
                      {"entry_price", 100 + t},
                      {"sl", 95 + t},
                      {"trailing_sl", 97 + t},
                      {"tp", 110 + t},
                      {"exit_price", 104 + t},
                      {"exit_time", "2025-03-10 10:00"},
                      {"exit_reason", t % 3 ? "TP_HIT" : "MAX_HOLD"},
                      {"r_multiple", t % 4 - 1.5}});
  return {{"books", books},
          {"recent_trades", trades},
          {"window_choices", {7, 14, 30}},
          {"last_updated", "2025-03-10 10:05"}};
}

// The steps are void methods because a gtest ASSERT can only return from a void function. A failed
// one ends its own step and not the test, so the caller asks HasFatalFailure before the next. The
// steps also lean on each other's end state: each hands over the books view with Alpha showing.
class MacdShadowBooksWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // The base SetUp may skip or fail and still return here, so the service is touched only once
    // both are ruled out.
    if (IsSkipped() || HasFatalFailure()) return;
    serveShadowBooks(*service_, shadowBooks, "Alpha:cross");
  }

  // Counts the requests for the card's path since the service began recording. Nothing here resets
  // the count, so callers take it before an action and compare afterwards, never against a fixed
  // number.
  std::size_t asked() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == kShadowBooksPath;
    return n;
  }

  // Builds the accessible name by which a book's button is found, such as "Alpha · <trigger> ·
  // <scanner>". The preset name stays the same in all languages while the other two parts are
  // translated, so the trigger passed must be the one the fixture gives that book: Gamma goes with
  // slope turn.
  std::string description(const Language& language, const char* name,
                          const texts::TextRow& trigger) {
    return std::string(name) + " · " + language.text(trigger) + " · " +
           language.text(bt::kScannerStrict);
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kMacdShadowBooks));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(control(language.text(st::kBooksView), 20s)) << user().describeShowing();
    // The view switch can stand there before any data does; Alpha's row shows that the served
    // books have arrived, so the picture is taken after it.
    ASSERT_TRUE(control(description(language, "Alpha", bt::kTriggerCross), 20s))
        << user().describeShowing();
    // The language tag in the file name keeps the four languages from overwriting each other's
    // picture.
    seePage("macd_shadow_books_" + std::string(language.tag) + ".png", ATSPI_ROLE_RADIO_BUTTON,
            language.text(st::kBooksView));
  }

  // The trigger filter from its menu keeps one book; Clear filters brings the others back.
  void filterAndClear(const Language& language) {
    const auto alpha = description(language, "Alpha", bt::kTriggerCross);
    auto trigger = control(language.text(st::kTrigger), 10s);
    ASSERT_TRUE(trigger) << user().describeShowing();
    user().click(trigger);
    auto slope =
        user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, language.text(bt::kTriggerSlopeTurn), 10s);
    ASSERT_TRUE(slope) << user().describeShowing();
    user().activate(slope);
    // Alpha's going is what proves the filter. Gamma belongs to the unfiltered list as well, so
    // finding it first would say nothing; looked for afterwards, it shows that the filter did not
    // empty the list.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, alpha, 10s)) << user().describeShowing();
    ASSERT_TRUE(control(description(language, "Gamma", bt::kTriggerSlopeTurn), 10s));
    auto clear = control(language.text(st::kClearFilters), 10s);
    ASSERT_TRUE(clear) << user().describeShowing();
    // Taken right before the click, so that loads made by opening the card or by the filter are
    // not counted against Clear filters.
    const auto before = asked();
    user().click(clear);
    ASSERT_TRUE(control(alpha, 10s)) << user().describeShowing();
    EXPECT_EQ(asked(), before);  // no book was chosen: no reload
  }

  // The search keeps what holds the typed text, as the member types it.
  void search(const Language& language) {
    const auto alpha = description(language, "Alpha", bt::kTriggerCross);
    auto field = user().waitFor(ATSPI_ROLE_TEXT, language.text(st::kSearchHint), 10s);
    ASSERT_TRUE(field) << user().describeShowing();
    user().click(field);
    // The book is called "Gamma", so the typed text finds it only if neither the leading space nor
    // the capitals get in the way of the match.
    user().type(" GAMMA");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, alpha, 10s)) << user().describeShowing();
    ASSERT_TRUE(control(description(language, "Gamma", bt::kTriggerSlopeTurn), 10s));
    seePage("macd_shadow_books_search_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(st::kBooksView));
    // Clear filters has to empty the search too. Alpha's return confirms it, and the later steps
    // need that row.
    user().click(control(language.text(st::kClearFilters), 10s));
    ASSERT_TRUE(control(alpha, 10s)) << user().describeShowing();
  }

  // A header press sorts by its column, a second one the other way.
  void sortByHeader(const Language& language) {
    // The sort is read from the header's own name, which gains an arrow: the plain name is found
    // only while the column is unsorted, then "▲" after one press and "▼" after two. The header is
    // looked up anew for the second press because its name has changed.
    const auto net = language.text(st::kColNetR);
    auto header = control(net, 10s);
    ASSERT_TRUE(header) << user().describeShowing();
    user().click(header);
    ASSERT_TRUE(control(net + " ▲", 10s)) << user().describeShowing();
    user().click(control(net + " ▲", 10s));
    ASSERT_TRUE(control(net + " ▼", 10s)) << user().describeShowing();
  }

  // The trades view with its pager: twelve trades on two pages of ten.
  void tradesAndPager(const Language& language) {
    auto trades = control(language.text(st::kTradesView), 10s);
    ASSERT_TRUE(trades) << user().describeShowing();
    user().click(trades);
    // No header has been pressed in this view: the arrow shows that trades open sorted by entry
    // time, latest first.
    ASSERT_TRUE(control(language.text(st::kColEntryTime) + " ▼", 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, shadowPageRange(language, 1, 10, 12), 10s))
        << user().describeShowing();
    seePage("macd_shadow_books_trades_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(st::kTradesView));
    auto next = control(language.text(st::kNextPage), 10s);
    ASSERT_TRUE(next) << user().describeShowing();
    user().click(next);
    // The arguments are first row, last row and total: rows 1 to 10 of 12 before the press, 11 to
    // 12 of 12 after it.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, shadowPageRange(language, 11, 12, 12), 10s))
        << user().describeShowing();
    // Going back to the books is part of the step, since fullScreen expects Alpha's row.
    user().click(control(language.text(st::kBooksView), 10s));
    ASSERT_TRUE(control(description(language, "Alpha", bt::kTriggerCross), 10s))
        << user().describeShowing();
  }

  void fullScreen(const Language& language) {
    auto open = control(language.text(cards::card_frame_texts::kOpenFullScreen), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    // Read before the click, because the copy may send its request as soon as it opens.
    const auto before = asked();
    user().click(open);
    ASSERT_TRUE(control(language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    ASSERT_TRUE(control(language.text(st::kBooksView), 10s)) << user().describeShowing();
    ASSERT_TRUE(control(description(language, "Alpha", bt::kTriggerCross), 20s))
        << user().describeShowing();
    EXPECT_GT(asked(), before);  // the copy loads its own
    seePage("macd_shadow_books_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(st::kBooksView));
    user().press("Escape");
    // The exit button exists only in full screen, so its absence tells that Escape worked and
    // leaves the card in its normal place for the next language.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
  }
};

TEST_F(MacdShadowBooksWalk, AnAdministratorFiltersSearchesSortsAndPagesInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  serveAnAdministrator();
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // A return inside the lambda leaves only the current language's round. The order of the steps
  // matters: filter and search each undo themselves, and the trades step returns to the books
  // before full screen is tried.
  inEveryLanguage(ht::kMacdShadowBooks, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    filterAndClear(language);
    if (HasFatalFailure()) return;
    search(language);
    if (HasFatalFailure()) return;
    sortByHeader(language);
    if (HasFatalFailure()) return;
    tradesAndPager(language);
    if (HasFatalFailure()) return;
    fullScreen(language);
  });
}

}  // namespace
}  // namespace e2e
