#pragma once
// The walks of the Price / OI Insights card stand on this: the loopback service's answer for the
// coin and timeframe asked (SOL and BNB ranked bullish, ETH bearish; sixty bars in the newest
// window, thirty falling bars on each older page; four actions' outcomes), the requests counted
// and the card opened under Analyze.

#include <cstdint>
#include <string>

#include "analytics/price_oi/price_oi_card_texts.h"
#include "cards/card_frame_texts.h"
#include "cards/card_titles.h"
#include "e2e/walk.h"

namespace e2e::price_oi_walk {

namespace pt = price_oi::texts;
namespace ft = cards::card_frame_texts;
using cards::card_titles::kPriceOi;
using Language = AppLanguage;

inline constexpr char kPath[] = "/dashboard/price-oi-analysis";

inline json ranked(const std::string& symbol, const std::string& action, double score) {
  return {{"symbol", symbol},
          {"market_action", action},
          {"price_change_pct", score / 10},
          {"oi_change_pct", score / 20},
          {"composite_score", score}};
}

// The coin and timeframe asked for (BTCUSDT and 5m when none); SOL and BNB ranked bullish, ETH
// bearish.
inline json analysis(const std::string& symbol, const std::string& timeframe) {
  return {{"symbol", symbol},
          {"timeframe", timeframe},
          {"available_symbols", {"BTCUSDT", "ETHUSDT", "SOLUSDT"}},
          {"available_timeframes", {"5m", "1h"}},
          {"last_updated", "2027-01-04 10:05"},
          {"latest",
           {{"market_action", "NEW_LONGS"},
            {"regime", "HEALTHY_BULLISH_TREND"},
            {"composite_bias", "BULLISH"},
            {"composite_score", 42.4},
            {"price_change_pct", 1.25},
            {"price_direction", "UP"},
            {"oi_change_pct", 3.5},
            {"oi_direction", "UP"},
            {"cvd_direction", "BULLISH"},
            {"cvd_confirmed", true},
            {"funding_rate_pct", 0.01},
            {"funding_risk", "NORMAL"}}},
          {"insights",
           {{"oi_anomaly", {{"level", "ELEVATED"}, {"multiple", 2.35}, {"z_score", 3.1}}},
            {"timeframe_alignment",
             {{"bias", "BULLISH"},
              {"status", "ALIGNED"},
              {"aligned_count", 2},
              {"total", 3},
              {"timeframes", {{{"timeframe", "15m"}, {"bias", "BULLISH"}}}}}},
            {"confidence_breakdown", {{"price_oi_action", 20}, {"total", 42.4}}}}},
          {"summary_rankings",
           {{"bullish",
             {ranked("SOLUSDT", "NEW_LONGS", 37.6), ranked("BNBUSDT", "SHORT_COVERING", 12.2)}},
            {"bearish", {ranked("ETHUSDT", "NEW_SHORTS", -21.2)}}}},
          {"collection_health", {{"status", "CURRENT"}}}};
}

inline constexpr std::int64_t kStep = 300'000;
inline constexpr std::int64_t kNewest = 1'799'000'000'000;

// `count` bars before `end`; the newest window's last bar rose 2.5 %, older pages' bars fell.
inline json bars(int count, std::int64_t end, bool older) {
  json rows = json::array();
  for (int i = 0; i < count; ++i)
    rows.push_back({{"timestamp_ms", end - (count - i) * kStep},
                    {"timestamp", "2027-01-04T10:00:00Z"},
                    {"price_change_pct", older ? -0.75 : (i == count - 1 ? 2.5 : 0.2 * (i % 5))},
                    {"oi_change_pct", 0.4},
                    {"market_action", i % 2 ? "NEW_LONGS" : "LONG_LIQUIDATION"},
                    {"regime_changed", i % 9 == 0},
                    {"cvd_direction", "BULLISH"},
                    {"cvd_confirmed", true}});
  return rows;
}

// Four actions of six horizons: taller than the card, so it scrolls.
inline json outcomes() {
  json horizons = json::array();
  for (int minutes : {15, 60, 240, 1440, 2880, 90})
    horizons.push_back({{"horizon_minutes", minutes},
                        {"sample_count", 40},
                        {"win_rate_pct", 55.5},
                        {"average_return_pct", -1.234},
                        {"average_favorable_pct", 2},
                        {"average_adverse_pct", 1}});
  json actions = json::array();
  for (const char* action : {"NEW_LONGS", "NEW_SHORTS", "SHORT_COVERING", "LONG_LIQUIDATION"})
    actions.push_back({{"market_action", action}, {"horizons", horizons}});
  return {{"by_action", actions}, {"current_market_action", "new_longs"}, {"lookback_days", 30}};
}

class PriceOiWalkBase : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", kPath, [](const FakeService::Request& request) {
      const auto value = [&](const char* key, const char* fallback) {
        return request.query.count(key) ? request.query.at(key) : std::string(fallback);
      };
      auto body = analysis(value("symbol", "BTCUSDT"), value("timeframe", "5m"));
      body["has_more_history"] = true;
      body["outcomes"] = outcomes();
      body["data"] = request.query.count("before_time_ms")
                         ? bars(30, std::stoll(request.query.at("before_time_ms")), true)
                         : bars(60, kNewest, false);
      return FakeService::Response::json(200, body.dump());
    });
  }

  // The requests so far whose `key` is `value` (any when empty).
  std::size_t asked(const std::string& key = {}, const std::string& value = {}) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == kPath && (key.empty() || (r.query.count(key) && r.query.at(key) == value));
    return n;
  }
  bool askedSoon(const std::string& key, const std::string& value) {
    for (int i = 0; i < 100 && asked(key, value) == 0; ++i) user().settle(100ms);
    return asked(key, value) > 0;
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(kPriceOi));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "SOLUSDT", 20s)) << user().describeShowing();
    seePage("price_oi_summary_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL, "SOLUSDT");
  }
};

}  // namespace e2e::price_oi_walk
