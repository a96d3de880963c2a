// Which divergence check one alert is due at a cycle: the closed candle once settled, and the
// early checks of the forming candle at the ends of the shorter candles.

#include <gtest/gtest.h>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"

namespace {

using alerts::RsiDueCheck;

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;
// A multiple of four hours is also one of 15 minutes, 30 minutes and one hour, so a candle of each
// timeframe tested opens exactly here.
constexpr std::int64_t kBoundary = 1'800'000'000'000;  // a 4-hour boundary

// A candle is named by its opening time: at t equal to kBoundary the last closed hourly candle is
// kBoundary - kHour. With t still 1 s short of it, the answer is the candle before, kBoundary - 2
// * kHour.
TEST(RsiDivergenceCheckDue, TheClosedCandleOnceSettled) {
  const auto frame = *alerts::rsiDivergenceTimeframe("1h");
  const struct {
    const char* name;
    std::int64_t t;  // now less the settle delay
    // The last closed candle already checked. Without one, as on a first cycle, the check is due
    // at once.
    std::optional<std::int64_t> confirmed;
    RsiDueCheck::Kind kind;
    std::int64_t closed;
  } cases[] = {
      {"first cycle", kBoundary + 10'000, std::nullopt, RsiDueCheck::Kind::confirmed,
       kBoundary - kHour},
      {"2 s after the end: still the candle before", kBoundary - 1000, kBoundary - 2 * kHour,
       RsiDueCheck::Kind::none, kBoundary - 2 * kHour},
      {"settled", kBoundary, kBoundary - 2 * kHour, RsiDueCheck::Kind::confirmed,
       kBoundary - kHour},
      {"checked", kBoundary + 20 * kMinute, kBoundary - kHour, RsiDueCheck::Kind::none,
       kBoundary - kHour},
  };
  for (const auto& c : cases) {
    const auto due = alerts::rsiDivergenceCheckDue(frame, c.t, {.confirmedMs = c.confirmed});
    EXPECT_EQ(due.kind, c.kind) << c.name;
    EXPECT_EQ(due.closedMs, c.closed) << c.name;
  }
}

TEST(RsiDivergenceCheckDue, EarlyChecksAtTheEndsOfTheShorterCandles) {
  const struct {
    const char* timeframe;
    std::vector<std::int64_t> minutes;  // into the forming candle
  } cases[] = {
      {"15m", {5, 10}}, {"30m", {5, 10, 15, 20, 25}}, {"1h", {30}}, {"4h", {60, 120, 180}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeframe);
    const auto frame = *alerts::rsiDivergenceTimeframe(c.timeframe);
    const auto closed = kBoundary - frame.candleMs;
    // The closed candle is already checked and is itself the candidate, so no confirming check is
    // due and the early ones can show.
    alerts::RsiCheckState state{.confirmedMs = closed, .candidateMs = closed};
    std::vector<std::int64_t> minutes;
    // Steps of ten seconds, stopping short of the candle's end, where the closed candle's own
    // check takes over. That is why a 4h candle has three early checks and not four.
    for (auto t = kBoundary; t < kBoundary + frame.candleMs; t += 10'000) {
      const auto due = alerts::rsiDivergenceCheckDue(frame, t, state);
      if (due.kind != RsiDueCheck::Kind::early) continue;
      EXPECT_EQ(due.formingMs, kBoundary);
      EXPECT_EQ(due.earlyMs + frame.earlyCandleMs, t) << "at the first cycle after its end";
      minutes.push_back((t - kBoundary) / kMinute);
      // Remembers the shorter candle just checked. Without this the same early check would be due
      // again at every following step.
      state.earlyMs = due.earlyMs;
    }
    EXPECT_EQ(minutes, c.minutes);
    state.candidateMs.reset();
    EXPECT_EQ(alerts::rsiDivergenceCheckDue(frame, kBoundary + frame.candleMs - 1, state).kind,
              RsiDueCheck::Kind::none)
        << "no early check without a candidate";
  }
}

}  // namespace
