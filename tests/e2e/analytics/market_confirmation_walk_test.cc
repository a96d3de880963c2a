// The Market Confirmation Insights card as a member meets it: the Summary, a row to its coin's
// Candidates (the card's coin follows), the counting chips, a row's evidence opened by keyboard,
// the filter sheet of a narrow window, full screen with the same filters and back by Escape, in
// each of the four languages, with pictures saved.

#include <string>

#include "analytics/confirmation/market_confirmation/confirmation_texts.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_card_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ct = confirmation::ui::card_texts;

// Gives the texts of one language that the walk looks up by name, taken from the app's own tables,
// so a reworded text needs no change here.
struct Language : AppLanguage {
  std::string brief() const { return text(dashboard::home_texts::kOverview); }
  std::string section() const { return text(dashboard::home_texts::kMarketConfirmation); }
  std::string openFullScreen() const { return text(cards::card_frame_texts::kOpenFullScreen); }
  std::string exitFullScreen() const { return text(cards::card_frame_texts::kExitFullScreen); }
};

// The walk opens the card with the first entry before any switch, so that entry must be the
// language the app starts in. Each later one is reached from the entry before it.
const Language kLanguages[] = {
    {kAppLanguages[0]}, {kAppLanguages[1]}, {kAppLanguages[2]}, {kAppLanguages[3]}};

// Builds one row of the answer. The direction sets the counts of confirmations: BULLISH gives 5
// bullish and 1 bearish, BEARISH the reverse, and MIXED, which matches neither test, 1 and 1. The
// price, levels and side scores are the same in each row.
json reading(const std::string& symbol, const std::string& timeframe, const std::string& direction,
             const std::string& status, int score) {
  return {{"symbol", symbol},
          {"timeframe", timeframe},
          {"direction", direction},
          {"status", status},
          {"confluence_score", score},
          {"bullish_confirmations", direction == "BULLISH" ? 5 : 1},
          {"bearish_confirmations", direction == "BEARISH" ? 5 : 1},
          {"opposing_confirmations", 1},
          {"higher_timeframe_confirmations", 2},
          {"price", 64250.5},
          {"td_context", "NONE"},
          {"source_latest_at", "2026-01-01T09:55:00Z"},
          {"evidence",
           {{{"source", "macd_profile_confirm"}, {"direction", direction}, {"weight", 1.5}},
            {{"source", "oi_flow"}, {"direction", direction}, {"weight", 1.0}}}},
          {"bullish_score", 71.2},
          {"bearish_score", 18.4},
          {"support_level", 63000},
          {"resistance_level", 66000}};
}

// The answer of GET /dashboard/market-confirmation-summary: BTC bullish on two timeframes,
// ETH bearish, SOL mixed.
json confirmationAnswer() {
  // The chip counts in the steps below follow from these rows: with BTC chosen there are 2
  // readings, both bullish, so the chips read All 2, Bullish 2 and Bearish 0. A row added for BTC
  // changes those names and the lookups with them.
  return {{"data",
           {reading("BTCUSDT", "1h", "BULLISH", "CONFIRMED", 84),
            reading("BTCUSDT", "4h", "BULLISH", "DEVELOPING", 72),
            reading("ETHUSDT", "15m", "BEARISH", "CONFIRMED", 77),
            reading("SOLUSDT", "1h", "MIXED", "CONFLICTED", 41)}},
          {"summary_top_limit", 10},
          {"last_updated", "2026-01-01T10:00:00Z"}};
}

class MarketConfirmationWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The same four rows answer each request whatever its query, so the narrowing by coin and side
    // that the walk sees is done by the card.
    service_->route("GET", "/dashboard/market-confirmation-summary",
                    FakeService::Response::json(200, confirmationAnswer().dump()));
  }

  std::size_t asked() const {
    std::size_t n = 0;
    // The comparison adds 1 for a request to the card's path and 0 for another.
    for (const auto& r : service_->requests())
      n += r.path == "/dashboard/market-confirmation-summary";
    return n;
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.section());
    if (HasFatalFailure()) return;
    auto summary = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ct::kViewSummary), 20s);
    ASSERT_TRUE(summary) << user().describeShowing();
    // Clicked without a look at its state, because the round before leaves the card on the
    // candidates.
    user().click(summary);
    // The coin's label appears only with the answer's rows, so this also waits for the data. The
    // card writes BTCUSDT as BTC/USDT.
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "BTC/USDT", 20s))
        << user().describeShowing();
  }

  void summaryToCandidates(const Language& language) {
    seePage("market_confirmation_summary_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_RADIO_BUTTON, language.text(ct::kViewSummary));
    // The bullish side lists BTC once, over both its timeframes; a tap opens its candidates.
    auto row = user().waitForContaining(ATSPI_ROLE_LABEL, "BTC/USDT", 10s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    // A candidate is a toggle button named by coin and timeframe, while the summary's row is a
    // plain label, so the role shows that the view has changed.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h", 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 4h"));
    // ETH differs from the chosen row in both coin and side, so its candidate must leave the list.
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_TOGGLE_BUTTON, "ETH/USDT · 15m", 5s))
        << "only the row's coin and side";
    // The card's coin follows the row: its selector reads the coin.
    EXPECT_TRUE(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kSymbol) + ": BTC/USDT", 5s))
        << user().describeShowing();
  }

  void chips(const Language& language) {
    // The bullish filter the row set is the Bullish chip's; All clears it.
    const std::string bullish = language.text(ct::kBullish) + " 2";
    // The count is part of the chip's name: 2 stands for BTC's readings at 1h and 4h.
    auto chip = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, bullish, 10s);
    ASSERT_TRUE(chip) << user().describeShowing();
    user().click(chip);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h", 10s));
    // All reads 2 and not 4, because the coin taken over from the summary row still holds; ETH and
    // SOL are not counted.
    auto all = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(ct::kAll) + " 2", 10s);
    ASSERT_TRUE(all) << user().describeShowing();
    user().click(all);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 4h", 10s));
    seePage("market_confirmation_candidates_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h");
  }

  void evidenceByKeyboard(const Language& language) {
    const std::string heading = language.text(confirmation::texts::kEvidenceDetails);
    // The heading must be absent first, or finding it after Space would prove nothing.
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, heading));
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h", 120))
        << "Tab does not reach the row; focus on " << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, heading, 10s)) << user().describeShowing();
    seePage("market_confirmation_evidence_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            heading);
    // The focus is still on the row, so a second Space closes it. The next language's round relies
    // on that, as it begins by checking that no evidence is open.
    user().press("space");
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, heading, 10s));
  }

  void sheetInANarrowWindow(const Language& language) {
    ASSERT_TRUE(run_->resizeWindow(560, 900));
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kFilterTitle), 20s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    // The button that clears the filters stands in the sheet, so its coming and going tells
    // whether the sheet is open.
    auto clear = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kClearFilters), 10s);
    ASSERT_TRUE(clear) << user().describeShowing();
    seePage("market_confirmation_sheet_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kClearFilters));
    auto cancel = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kCancel), 5s);
    ASSERT_TRUE(cancel);
    // The sheet is left by Cancel, with no filter touched, so the BTC row must be listed again
    // once the window is wide.
    user().click(cancel);
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.text(ct::kClearFilters), 10s));
    ASSERT_TRUE(run_->resizeWindow(1920, 1080));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h", 20s))
        << user().describeShowing();
  }

  void fullScreen(const Language& language) {
    // Bearish by its chip, then full screen keeps it; Escape leaves.
    auto bearish =
        user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(ct::kBearish) + " 0", 10s);
    // BTC has no bearish reading, so this chip empties the list. That makes the filter easy to
    // follow into full screen: kept, it shows the text for no match; lost, it shows the BTC rows.
    ASSERT_TRUE(bearish) << user().describeShowing();
    user().click(bearish);
    // The row must be gone before full screen opens, so that the filter is in force when the card
    // is handed over.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h", 10s));
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.openFullScreen(), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen(), 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(ct::kNoMatch), 10s))
        << "the full screen lost the filters; showing:\n"
        << user().describeShowing();
    // Checked only after the no match text has appeared; on a screen still being drawn the row
    // would be missing anyway.
    EXPECT_FALSE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h"));
    seePage("market_confirmation_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen());
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen(), 10s))
        << user().describeShowing();
    // Back on the dashboard the card stands as it was handed over; the coin back to all.
    auto all = user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, language.text(ct::kAll), 10s);
    ASSERT_TRUE(all) << user().describeShowing();
    // The bearish filter is still set here and would hide each BTC row, so it is cleared before
    // the next language begins.
    user().click(all);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "BTC/USDT · 1h", 10s));
  }
};

TEST_F(MarketConfirmationWalk, SummaryCandidatesEvidenceSheetAndFullScreenInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // The rounds run in one session, so each step has to leave the card in a state the next round
  // can start from.
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openCard(language);
    if (HasFatalFailure()) return;
    summaryToCandidates(language);
    if (HasFatalFailure()) return;
    chips(language);
    if (HasFatalFailure()) return;
    evidenceByKeyboard(language);
    if (HasFatalFailure()) return;
    // The narrow window is walked in the first language only.
    if (i == 0) {
      sheetInANarrowWindow(language);
      if (HasFatalFailure()) return;
    }
    fullScreen(language);
    if (HasFatalFailure()) return;
    // The last language has no successor: with four entries, i = 3 would read kLanguages[4], past
    // the end.
    if (i + 1 < std::size(kLanguages)) {
      switchLanguage(language, kLanguages[i + 1], kLanguages[i + 1].brief(), 10s);
      if (HasFatalFailure()) return;
    }
  }
  // Without this the loop below would pass on an empty list of requests.
  EXPECT_GT(asked(), 0u);
  for (const auto& r : service_->requests())
    if (r.path == "/dashboard/market-confirmation-summary") {
      // at() throws when the query has no limit, which also fails the test.
      EXPECT_EQ(r.query.at("limit"), "1000");
      // rfind with position 0 finds the text only at the very start, so this tests for a prefix. A
      // missing header becomes an empty string and fails.
      EXPECT_EQ(r.header("Authorization").value_or("").rfind("Bearer ", 0), 0u);
    }
}

}  // namespace
}  // namespace e2e
