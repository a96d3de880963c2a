// A shadow book's Details as an administrator meets them under Internal tools: opened from the
// book's row by keyboard, its figures, guard split, trigger funnel and comparison with the
// control book read through the accessibility tree, left by Close and by Escape, and its book
// link leading to that book's trades, in each of the four languages, pictures saved.

#include <string>
#include <utility>

#include "analytics/macd/shadow/shadow_details_texts.h"
#include "analytics/macd/shadow/shadow_reason_table.h"
#include "analytics/macd/shadow/shadow_texts.h"
#include "analytics/macd/shadow_book_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/shadow_books_walk_routes.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace st = macd::shadow_texts;
namespace dt = macd::shadow_details_texts;
namespace bt = macd::texts;
namespace ht = dashboard::home_texts;

using Language = AppLanguage;

// The fixture builds its keys as name + ":cross"; this constant must equal Alpha's, or the nested
// objects are not attached and askedForAlpha finds no match.
constexpr char kAlpha[] = "Alpha:cross";

// Alpha carries the three nested objects, Beta none; four trades each.
json detailBooks() {
  // The figures agree with each other: 6 wins, 3 losses and 3 open make 12 trades, and 6 of the 9
  // closed ones give 66.7 percent.
  json books = json::array();
  for (const char* name : {"Alpha", "Beta"}) {
    json book = {{"book_key", std::string(name) + ":cross"},
                 {"preset_key", name},
                 {"preset_name", name},
                 {"trigger", "cross"},
                 {"active", true},
                 {"confirm_profile", "fast"},
                 {"trend_profile", "slow"},
                 {"trades", 12},
                 {"open", 3},
                 {"wins", 6},
                 {"losses", 3},
                 {"win_rate_pct", 66.7},
                 {"net_r", 2.5},
                 {"avg_r", -0.25},
                 {"median_lateness_atr", 0.35}};
    // Only Alpha gets these objects, so a dialog showing the guard line can only be Alpha's. In
    // the funnel 3 opened plus 25 and 12 blocked make the 40 candidates. The codes are uneven on
    // purpose of the check in readDetails: one is in lower case, the other carries ": 0.8" after
    // its name, and both must still come out as their translated reasons.
    if (book["book_key"] == kAlpha) {
      book["guard_split"] = {{"would_block", {{"trades", 4}, {"avg_r", -0.35}}},
                             {"would_allow", {{"trades", 11}, {"avg_r", 0.42}}}};
      book["funnel"] = {{"opened", 3},
                        {"candidates", 40},
                        {"blockers",
                         {{{"code", "no_trigger"}, {"count", 25}},
                          {{"code", "MARKET_CHOP: 0.8"}, {"count", 12}}}}};
      book["versus_control"] = {{"pairs", 10}, {"entered_first", 7}, {"median_lead_minutes", 12.6}};
    }
    books.push_back(std::move(book));
  }
  json trades = json::array();
  // Even t goes to Alpha and odd t to Beta, which makes the four trades that bookLink later
  // counts. The day is 1 + t, so the "2025-03-0" prefix holds for up to nine trades.
  for (int t = 0; t < 8; ++t)
    trades.push_back({{"id", t},
                      {"book_key", t % 2 ? "Beta:cross" : kAlpha},
                      {"symbol", "BTCUSDT"},
                      {"timeframe", "1h"},
                      {"direction", "LONG"},
                      {"status", "closed"},
                      {"entry_time", "2025-03-0" + std::to_string(1 + t) + " 10:00"},
                      {"entry_price", 100 + t},
                      {"sl", 95},
                      {"tp", 110},
                      {"exit_price", 104},
                      {"exit_time", "2025-03-09 10:00"},
                      {"exit_reason", "TP_HIT"},
                      {"r_multiple", 1.5}});
  return {{"books", books}, {"recent_trades", trades}, {"window_choices", {7, 14, 30}}};
}

// A template of the texts with its {name} placeholders filled.
std::string fill(const Language& language, const texts::TextRow& row,
                 std::initializer_list<std::pair<const char*, std::string>> values) {
  // Works on a copy of the translated text and replaces the first occurrence of each mark, so
  // "{trades}" becomes "12". Each name must occur in the template in every language: when find
  // returns npos, replace throws std::out_of_range.
  std::string text = language.text(row);
  for (const auto& [name, value] : values) {
    const std::string mark = std::string("{") + name + "}";
    text.replace(text.find(mark), mark.size(), value);
  }
  return text;
}

// Compares with the first code of each rule only, and exactly, so callers pass that spelling, as
// in "NO_TRIGGER". An unknown code gives an empty string, and the funnel line built from it would
// then lack its reason.
std::string reason(const Language& language, std::string_view code) {
  for (const auto& rule : macd::kShadowReasonRules)
    if (rule.codes[0] == code) return language.text(rule.reason);
  return {};
}

class MacdShadowDetailsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveShadowBooks(*service_, detailBooks, "Beta:cross");
  }

  bool askedForAlpha() const {
    // One matching request is enough. Requests without a book parameter are passed over, which is
    // why the iterator is compared with end before its value is read.
    for (const auto& r : service_->requests())
      if (r.path == kShadowBooksPath)
        if (const auto book = r.query.find("book"); book != r.query.end() && book->second == kAlpha)
          return true;
    return false;
  }

  // This name serves twice: for Alpha's row in the list and for the book link inside the dialog.
  std::string alpha(const Language& language) const {
    return "Alpha · " + language.text(bt::kTriggerCross) + " · " +
           language.text(bt::kScannerStrict);
  }

  // The steps use this line as the sign that the dialog is open or gone. It is a single label, so
  // spacing and signs count: 0.42 from the fixture must read "+0.42R" and -0.35 must read
  // "-0.35R", with two spaces on each side of the bar.
  std::string guardLine(const Language& language) const {
    const auto average = language.text(dt::kGuardAverage);
    return language.text(dt::kGuardBlock) + ": 4 · " + average + " -0.35R  |  " +
           language.text(dt::kGuardAllow) + ": 11 · " + average + " +0.42R";
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kMacdShadowBooks));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(control(alpha(language), 20s)) << user().describeShowing();
  }

  // From the search field, Tab to Alpha's Details (the first row's) and press `key`.
  void openDetailsByKeyboard(const Language& language, const char* key) {
    auto field = user().waitFor(ATSPI_ROLE_TEXT, language.text(st::kSearchHint), 10s);
    ASSERT_TRUE(field) << user().describeShowing();
    // The click gives Tab a known starting point. Both rows have a button named Details, and
    // moving forward from the search field meets Alpha's first.
    user().click(field);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kDetails), 40))
        << "Tab does not reach Details; showing:\n"
        << user().describeShowing();
    // Callers pass "Return" or "space", so both keys are tried on the button in each language.
    user().press(key);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, guardLine(language), 10s))
        << user().describeShowing();
  }

  // What the dialog says of Alpha: the figures, the guard split, the funnel with its reasons and
  // the comparison with the control book.
  void readDetails(const Language& language) {
    // The checks here are EXPECTs, so one missing line does not hide the state of the others. The
    // dialog must already be open.
    const auto trades = language.text(st::kColTrades) + " " +
                        fill(language, dt::kTradesOpen, {{"trades", "12"}, {"open", "3"}});
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, trades, 5s)) << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(st::kColNetR) + " +2.50R", 5s));
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(st::kColWinRate) + " 66.7%", 5s));
    // Expects the server's "no_trigger" and "MARKET_CHOP: 0.8" under their rules' reasons, in the
    // order served, with the counts 25 and 12 behind them.
    const auto funnel = fill(language, dt::kFunnelOpened, {{"opened", "3"}, {"candidates", "40"}}) +
                        " · " + language.text(dt::kBlockedBy) + ": " +
                        reason(language, "NO_TRIGGER") + " 25 · " +
                        reason(language, "MARKET_CHOP") + " 12";
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, funnel, 5s)) << user().describeShowing();
    // The fixture's median lead of 12.6 minutes is expected as "+13": rounded to a whole number
    // and given its sign.
    const auto versus = language.text(dt::kVersusControl) + ": " +
                        fill(language, dt::kEnteredFirst, {{"first", "7"}, {"pairs", "10"}}) +
                        " · " + fill(language, dt::kMedianLead, {{"lead", "+13"}});
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, versus, 5s)) << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "fast / slow", 5s));
  }

  void closeAndEscape(const Language& language) {
    auto button = control(language.text(common::ui::control_texts::kClose), 5s);
    ASSERT_TRUE(button) << user().describeShowing();
    user().click(button);
    // The dialog has to be gone before it is opened again, since the next step begins with a click
    // on the search field of the card.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, guardLine(language), 10s))
        << user().describeShowing();
    openDetailsByKeyboard(language, "space");
    if (HasFatalFailure()) return;
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, guardLine(language), 10s))
        << user().describeShowing();
  }

  // The dialog's book name leads to that book's trades and closes the dialog first.
  void bookLink(const Language& language) {
    openDetailsByKeyboard(language, "Return");
    if (HasFatalFailure()) return;
    // The dialog's first control, its book link, has the focus.
    ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, alpha(language), 5s))
        << user().describeShowing();
    // Return acts on whatever has the focus, so it is pressed only after the link is known to have
    // it.
    user().press("Return");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, guardLine(language), 10s))
        << user().describeShowing();
    ASSERT_TRUE(control(language.text(st::kColEntryTime) + " ▼", 10s)) << user().describeShowing();
    // Alpha's four trades alone, as the server answered for the asked book.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, shadowPageRange(language, 1, 4, 4), 10s))
        << user().describeShowing();
    // Asked after the page range has shown 4 of 4 instead of the fixture's 8. Together they tell
    // that the client named the book in its request and that the list holds that book alone.
    EXPECT_TRUE(askedForAlpha());
    seePage("macd_shadow_details_trades_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(st::kTradesView));
    // Back to the books of all, for the next language.
    user().click(control(language.text(st::kClearFilters), 10s));
    // Clearing the filters leaves the trades view in place, so the view is switched separately;
    // Alpha's row then confirms the state the next language starts from.
    user().click(control(language.text(st::kBooksView), 10s));
    ASSERT_TRUE(control(alpha(language), 10s)) << user().describeShowing();
  }
};

TEST_F(MacdShadowDetailsWalk, AnAdministratorReadsABooksDetailsInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  serveAnAdministrator();
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  inEveryLanguage(ht::kMacdShadowBooks, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    openDetailsByKeyboard(language, "Return");
    if (HasFatalFailure()) return;
    readDetails(language);
    // The picture is taken while the dialog is still open, so it has to come before
    // closeAndEscape. No fatal check is needed after readDetails, which makes none but EXPECT
    // checks.
    seePage("macd_shadow_details_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            guardLine(language));
    closeAndEscape(language);
    if (HasFatalFailure()) return;
    bookLink(language);
  });
}

}  // namespace
}  // namespace e2e
