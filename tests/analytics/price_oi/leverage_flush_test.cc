// The BTC Leverage Flush card without a window: its formatters as a table, what it lays out of
// an answer, and its load against the loopback service on a manual clock: the request, the
// refresh period, a failing silent tick, the rest while away and no request without a token.

#include "analytics/price_oi/leverage_flush.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "common/places/time_zone_names.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace price_oi;

// Checks the flush card in two stages. The text tests feed a sample answer through
// readLeverageFlush and leverageFlushTexts and compare the finished strings, so they need neither
// service nor event loop. The load tests build a LeverageFlushCard on a fake service and a
// hand-driven clock, then pump the main loop until a request or an answer has come through. Time
// moves only when a test advances the clock, and the spread of the refresh period is fixed by the
// number passed to start().
constexpr char kPath[] = "/dashboard/leverage-flush";

// Small rates gain decimals so that they do not read as zero: 0.0001 is 0.0100% with four places,
// 0.00000012 needs six, and eight is the most shown here. At 1e-12 even eight places are all
// zeros, yet the plus sign stays, while an exact zero has no sign. Rounding -0.2 to a whole number
// must give "0" and not "-0".
TEST(FlushFormat, EachFormatterWritesItsRule) {
  const struct {
    std::string shown, expected;
  } cases[] = {
      {formatFundingRatePct(0.0001), "+0.0100%"},
      {formatFundingRatePct(0.00000012), "+0.000012%"},
      {formatFundingRatePct(-0.0001), "-0.0100%"},
      {formatFundingRatePct(0), "0.0000%"},
      {formatFundingRatePct(1e-10), "+0.00000001%"},
      {formatFundingRatePct(1e-12), "+0.00000000%"},
      {formatFundingRatePct(std::nullopt), "-"},
      {formatShareAsPct(0.062), "6.2%"},
      {formatShareAsPct(std::nullopt), "-"},
      {formatRatio2(1.8), "1.80"},
      {formatWholeNumber(812.6), "813"},
      {formatWholeNumber(-0.2), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// The zone database is loaded before a zone is made from it. The time carries a fraction of a
// millisecond, which must not disturb the minute shown.
TEST(FlushFormat, TimesShowInTheSessionsZoneAndOutsideItsYearsAsADash) {
  ASSERT_TRUE(common::loadTimeZoneDatabase());
  const auto zone = chart::LocalTimeZone::forSession("Asia/Singapore");  // +08:00
  EXPECT_EQ(formatFlushTime(1710403200000.9, zone), "03-14 16:00");      // 2024-03-14 08:00 UTC
  EXPECT_EQ(formatFlushTime(4e17, zone), "-");
  EXPECT_EQ(formatFlushTime(std::nullopt, zone), "-");
}

// Newest first and eight hours apart (28,800,000 ms), so the fourth entry lies exactly 24 hours
// before the first. Its rate, 0.00005, is what the funding row shows as a day ago: +0.0050%. The
// signs differ on purpose: plus, zero, minus, plus.
json fourSettlements() {
  return json::array({{{"time_ms", 1710403200000}, {"rate", 0.0001}},
                      {{"time_ms", 1710374400000}, {"rate", 0}},
                      {{"time_ms", 1710345600000}, {"rate", -0.00002}},
                      {{"time_ms", 1710316800000}, {"rate", 0.00005}}});
}

// A new value on each call, so a test can change its copy without touching another case. The
// status, the count and the marks are given separately, which lets a case change one and see that
// the others hold.
json answer() {
  return {
      {"status", "partly"},
      {"marks_met", 2},
      {"marks", {{"crowd", true}, {"leverage", true}, {"funding", false}}},
      {"crowd", {{"latest", 1.8}, {"day_ago", 2}, {"median_30d", 1.9}}},
      {"open_interest",
       {{"latest", 81234.4}, {"high_7d", 90000}, {"drop_from_high", 0.097}, {"flush_drop", 0.08}}},
      {"funding",
       {{"latest", 0.0001},
        {"current", {{"next_funding_time_ms", 1710432000000}, {"funding_rate", 0.00003}}},
        {"settlements", fourSettlements()}}},
      {"checked_at_ms", 1710403260000},
      {"recorded_until_ms", 1710403200000}};
}

// The reference points into `texts`, which must outlive it. An unknown id gives an empty static
// row, so a missing row shows up as a text mismatch rather than a crash; it is static because a
// reference to a local would dangle.
const FlushRow& row(const LeverageFlushTexts& texts, const std::string& id) {
  for (const auto& r : texts.rows)
    if (r.id == id) return r;
  static const FlushRow none;
  return none;
}

TEST(FlushTexts, TheCardLaysOutOnlyWhatTheServiceSays) {
  ASSERT_TRUE(common::loadTimeZoneDatabase());
  const auto utc = chart::LocalTimeZone::forSession("UTC");
  const auto whole = leverageFlushTexts(readLeverageFlush(answer()), texts::Language::English, utc);
  EXPECT_EQ(whole.status, FlushStatus::Partly);
  EXPECT_EQ(whole.banner, "Partly flushed · 2 of 3 signs");
  EXPECT_EQ(row(whole, "crowd").now, "1.80");
  EXPECT_EQ(row(whole, "crowd").signMet, "✓ Yes");
  EXPECT_EQ(row(whole, "oi").signMet, "✓ Yes · 9.7% below 7-day high (90000)");
  EXPECT_EQ(row(whole, "oi").flushedWhen, "8.0% below its 7-day high");
  EXPECT_EQ(row(whole, "funding").dayAgo, "+0.0050%");
  // The answer has no top-accounts part, yet the row is still expected, with a dash for its value.
  EXPECT_EQ(row(whole, "top-accounts").now, "-");
  EXPECT_EQ(whole.next, "Next settlement 03-14 16:00 · current estimate +0.0030%");
  ASSERT_EQ(whole.chips.size(), 4u);
  EXPECT_EQ(whole.chips[1].key, "leverage-flush-settlement-1710374400000");
  EXPECT_EQ(whole.chips[1].text, "03-14 00:00  0.0000%");
  EXPECT_TRUE(whole.chips[1].flushed) << "zero counts as flushed";
  EXPECT_FALSE(whole.chips[0].flushed);
  EXPECT_EQ(whole.footer, "Checked 03-14 08:01 · recorded until 03-14 08:00");

  // Each case changes the answer and names what it shows then.
  const struct {
    // `what` is printed when the case fails, `change` edits a fresh answer, and `shown` picks the
    // one text to compare with `expected`.
    const char* what;
    std::function<void(json&)> change;
    std::function<std::string(const LeverageFlushTexts&)> shown;
    std::string expected;
  } cases[] = {
      {"an unknown status", [](json& a) { a["status"] = "SOON"; },
       [](const auto& t) { return t.banner; }, "No data yet · 2 of 3 signs"},
      {"a fractional count", [](json& a) { a["marks_met"] = 2.7; },
       [](const auto& t) { return t.banner; }, "Partly flushed · 2 of 3 signs"},
      {"no count", [](json& a) { a.erase("marks_met"); }, [](const auto& t) { return t.banner; },
       "Partly flushed · 0 of 3 signs"},
      {"a mark as text", [](json& a) { a["marks"]["crowd"] = "true"; },
       [](const auto& t) { return row(t, "crowd").signMet; }, "Not yet"},
      {"three settlements", [](json& a) { a["funding"]["settlements"].erase(3); },
       [](const auto& t) { return row(t, "funding").dayAgo; }, "-"},
      {"no current estimate", [](json& a) { a["funding"].erase("current"); },
       [](const auto& t) { return t.next.value_or("none") + std::to_string(t.chips.size()); },
       "none4"},
      {"no latest open interest", [](json& a) { a["open_interest"].erase("latest"); },
       [](const auto& t) { return row(t, "oi").signMet; }, "✓ Yes"},
      {"settlements that are not objects",
       [](json& a) {
         // Neither the number nor the text is an object, so both entries are dropped and no chip
         // is left.
         a["funding"]["settlements"] = {1, "x"};
       },
       [](const auto& t) { return std::to_string(t.chips.size()); }, "0"},
  };
  for (const auto& c : cases) {
    auto changed = answer();
    c.change(changed);
    const auto texts =
        leverageFlushTexts(readLeverageFlush(changed), texts::Language::English, utc);
    EXPECT_EQ(c.shown(texts), c.expected) << c.what;
  }
  auto many = answer();
  // Four settlements plus 120 make 124, of which the reader keeps 100.
  for (int i = 0; i < 120; ++i) many["funding"]["settlements"].push_back({{"rate", 0}});
  EXPECT_EQ(readLeverageFlush(many).settlements.size(), 100u);
}

// In Chinese the total comes before the count (3, then 2) and the percentage ends the phrase, so
// the texts cannot be one fixed order of pieces with translated words.
TEST(FlushTexts, WordOrderFollowsTheLanguage) {
  ASSERT_TRUE(common::loadTimeZoneDatabase());
  const auto t = leverageFlushTexts(readLeverageFlush(answer()), texts::Language::SimplifiedChinese,
                                    chart::LocalTimeZone::forSession("UTC"));
  EXPECT_EQ(t.banner, "部分出清 · 3 项中 2 项");
  EXPECT_EQ(row(t, "oi").flushedWhen, "低于 7 天高点 8.0%");
  EXPECT_EQ(row(t, "oi").signMet, "✓ 是 · 低于 7 天高点（90000）9.7%");
}

class LeverageFlushLoadTest : public support::SessionServiceTest {
 protected:
  // A fatal failure in the base SetUp only returns from that function, so it is checked here
  // before signing in. The session is given a zone so that the request test can show it is not
  // sent.
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", true, "Asia/Kuala_Lumpur");
  }
  // The card goes first, while the session it was given and the fixture its callback points to
  // still stand.
  void TearDown() override {
    card_.reset();
    SessionServiceTest::TearDown();
  }
  void serve(FakeService::Response response) { service_->route("GET", kPath, response); }
  // `r` stands in for the random draw, which makes the period repeatable. A second call replaces
  // the card, and the old one is destroyed before the new one starts.
  void start(double r = 0.5) {
    card_ = std::make_unique<LeverageFlushCard>(
        LeverageFlushCard::Services{
            .api = api_, .clock = *clock_, .foreground = foreground_, .random = [r] { return r; }},
        LeverageFlushCard::Host{.onLoadingChanged = [this](bool on) { flags_.push_back(on); }});
    card_->start();
  }
  // True as soon as the card is not loading, which also holds before a load has begun; tests that
  // need data wait for reading() as well.
  bool settled() {
    return support::pumpUntil([&] { return !card_->loading(); }, 10s);
  }
  // One period on: the tick's request, answered.
  void tick() {
    // The count is taken before the clock moves, so a request sent at once is not missed. The last
    // 200 ms let the answer reach the card, since the count rises before that.
    const auto before = service_->requestCount();
    clock_->advance(card_->timerPeriod());
    support::pumpUntil([&] { return service_->requestCount() > before; }, 2s);
    support::pumpFor(200ms);
  }

  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  // Built from *clock_, so it must stay declared after it. The card comes last among the members
  // and is therefore destroyed before the clock, the foreground state and the flags it works with.
  core::AppForegroundState foreground_{*clock_};
  std::vector<bool> flags_;
  std::unique_ptr<LeverageFlushCard> card_;
};

TEST_F(LeverageFlushLoadTest, TheRequestCarriesTheTokenAndNoZoneAndRefreshesWithinItsSpread) {
  serve(FakeService::Response::json(200, answer().dump()));
  for (const double r : {0.0, 1.0}) {
    start(r);
    // The two ends of the draw give 48 s and 72 s, which is 60 s less or plus a fifth.
    EXPECT_EQ(card_->timerPeriod(), r == 0 ? 48s : 72s);
  }
  ASSERT_TRUE(settled());
  ASSERT_TRUE(support::pumpUntil([&] { return card_->reading() != nullptr; }, 5s));
  const auto request = service_->requests().back();
  EXPECT_EQ(request.path, kPath);
  EXPECT_EQ(request.rawQuery, "");
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  const auto before = service_->requestCount();
  tick();
  EXPECT_EQ(service_->requestCount(), before + 1);
  EXPECT_EQ(flags_.back(), false);
}

TEST_F(LeverageFlushLoadTest, AFailingSilentTickChangesNothingAndAFailedFirstLoadShows) {
  serve(FakeService::Response::json(200, answer().dump()));
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return card_->reading() != nullptr; }, 5s));
  // Kept to compare after the failed tick: the card must still hand out the same reading, not an
  // empty or rebuilt one.
  const auto shown = card_->reading();
  int changes = 0;
  auto watch = card_->observe([&] { ++changes; });
  serve(FakeService::Response::apiError(500, "internal"));
  tick();
  EXPECT_EQ(card_->reading(), shown);
  EXPECT_FALSE(card_->loadError());
  EXPECT_FALSE(card_->loading());

  // A new card has no reading to fall back on, so the same 500 answer now surfaces as a load
  // error.
  card_.reset();
  start();
  ASSERT_TRUE(settled());
  EXPECT_FALSE(card_->reading());
  EXPECT_TRUE(card_->loadError());
}

TEST_F(LeverageFlushLoadTest, NothingIsAskedWhileAwayAndTheNextTickComesAPeriodAfterReturn) {
  serve(FakeService::Response::json(200, answer().dump()));
  start();
  ASSERT_TRUE(settled());
  // Read before leaving, while the timer runs; the fixed draw keeps it valid for the wait after
  // the return.
  const auto period = card_->timerPeriod();
  foreground_.setForeground(false);
  clock_->advance(core::AppForegroundState::kAwayDelay);
  ASSERT_TRUE(foreground_.away());
  support::pumpFor(100ms);
  const auto before = service_->requestCount();
  EXPECT_FALSE(card_->timerRunning());
  // Ten minutes is far beyond the longest period of 72 s, so a timer still running would have
  // asked by now.
  clock_->advance(10min);
  support::pumpFor(200ms);
  EXPECT_EQ(service_->requestCount(), before);
  foreground_.setForeground(true);
  support::pumpFor(200ms);
  EXPECT_EQ(service_->requestCount(), before) << "no load at the moment of return";
  clock_->advance(period);
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == before + 1; }, 2s));
}

// The empty token replaces the one from SetUp. Two minutes cover more than one period, so neither
// the start nor a tick may ask, and the loading flag never changes.
TEST_F(LeverageFlushLoadTest, WithoutATokenNothingIsAskedAndTheCardKeepsWaiting) {
  signIn("", "ann@example.com");
  serve(FakeService::Response::json(200, answer().dump()));
  start();
  clock_->advance(2min);
  support::pumpFor(300ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_FALSE(card_->reading());
  EXPECT_FALSE(card_->loadError()) << "no failure shows: the card waits";
  EXPECT_TRUE(flags_.empty());
}

}  // namespace
