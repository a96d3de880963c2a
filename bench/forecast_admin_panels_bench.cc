// BM_ForecastAdminPanels: the rows of the administrators' evidence panels (trade-risk analogue
// rates, shadow baseline, reliability, closed higher-timeframe context, historical research)
// for a page of 10 coins at three horizons, each with 5 books, 20 open trades and a full
// research object. Goal: at most 4 ms. No display needed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/admin/forecast_admin_panels.h"

namespace {

using nlohmann::json;
using namespace forecast;

constexpr int kCoins = 10;
constexpr int kBooks = 5;
constexpr int kTrades = 20;
constexpr std::int64_t kSource = 1'740'787'200'000;
// The order matters: records are made coin by coin in this order, and their grouping below divides
// by this list's size.
const std::vector<std::int64_t> kHorizons{60, 240, 1440};

// The same key joins a book's data across the trade risks, the validation, the shadow baseline and
// the research trade costs, so all of them must build it here.
std::string bookKey(int b) { return "balanced_intraday:cross:" + std::to_string(b); }

// One coin's answer at one horizon. Apart from symbol and horizon_minutes, all records are equal,
// so each coin brings the same amount of work.
json record(const std::string& symbol, std::int64_t horizon) {
  // t % 5 gives each book four trades, two LONG and two SHORT: book 0 gets trades 0, 5, 10 and 15.
  // Every third trade_id is text and the others are numbers, so the panels meet both forms.
  json risks = json::array();
  for (int t = 0; t < kTrades; ++t)
    risks.push_back({{"book_key", bookKey(t % kBooks)},
                     {"trade_id", t % 3 ? json(t) : json(std::to_string(t))},
                     {"timeframe", "4h"},
                     {"direction", t % 2 ? "LONG" : "SHORT"},
                     {"status", "UNCALIBRATED"},
                     {"rates", {{"stop_first", 0.3}, {"target_first", 0.5}, {"unresolved", 0.2}}},
                     {"n", 60},
                     {"reference_price", 101.5},
                     {"active_stop", 99.0},
                     {"target", 104.0},
                     {"stop_distance_pct", 2.4},
                     {"target_distance_pct", 2.5}});
  json riskByBook = json::object();
  json books = json::object();
  for (int b = 0; b < kBooks; ++b) {
    // The outcome counts add up to n: 4 + 7 + 1 = 12.
    riskByBook[bookKey(b)] = {
        {"brier", 0.2},
        {"neither_baseline_brier", 0.25},
        {"counts", {{"stop_first", 4}, {"target_first", 7}, {"unresolved", 1}}},
        {"n", 12}};
    json groups = json::object();
    for (const char* g :
         {"all", "matched_baseline", "aligned", "opposed", "neutral", "qualified_aligned"})
      groups[g] = {{"trades", 10}, {"closed", 8}, {"mean_r", 0.12}, {"win_rate", 0.55}};
    // This group has trades only, without closed, mean_r or win_rate, so the panel also meets a
    // group with missing figures.
    groups["unavailable"] = {{"trades", 2}};
    books[bookKey(b)] = {{"groups", groups},
                         {"comparison",
                          {{"status", "OBSERVATIONAL_PAPER_IMPROVEMENT"},
                           {"intervals", {{"aligned_delta", {-0.1, 0.3}}}}}}};
  }
  // One object serves as the 1w, 1d and 12h context alike; each use in the record below is its own
  // copy.
  json tf{{"status", "READY"},           {"close", 101.2},
          {"candle_change_pct", 1.2},    {"direction", "UP"},
          {"source_at_ms", kSource},     {"requested_history_days", 400},
          {"recent_closed_candles", 21}, {"collection_status", "COLLECTED"}};
  return {
      {"symbol", symbol},
      {"horizon_minutes", horizon},
      {"status", "SHADOW"},
      {"reference_price", 101.5},
      {"trade_risks", risks},
      {"forward_policy_validation", {{"risk_by_book", riskByBook}}},
      {"shadow_baseline",
       {{"books", books},
        {"live_book", {{"available", true}, {"book_key", bookKey(2)}, {"source", "admin"}}},
        {"reference_books", {bookKey(0)}},
        {"computed_at_ms", kSource}}},
      {"reliability",
       {{"status", "MEASURED_IMPROVEMENT"},
        {"reasons", {"FORWARD_SAMPLES", "DAY_BLOCKS", "CALIBRATION_ERROR"}},
        {"probability_band", {{"observed", 0.55}, {"n", 40}}}}},
      {"reliability_metrics",
       {{"n", 64},
        {"accuracy", 0.55},
        {"by_class", {{"UP", {{"precision", 0.6}, {"actual_n", 30}, {"predicted_n", 25}}}}},
        {"uncertainty", {{"day_blocks", 12}, {"intervals", {{"brier_advantage", {0.01, 0.02}}}}}},
        {"recent_windows", {{"7", {{"accuracy", 0.5}, {"n", 20}}}}}}},
      {"validation", {{"selected_basis", "linear"}, {"price_prediction_method", "benchmark"}}},
      {"higher_timeframe_context", {{"1w", tf}, {"1d", tf}, {"12h", tf}}}};
}

json research() {
  // The figures agree with each other: 1,000 valid of 1,020 expected bars is a fraction of about
  // 0.98. 5m is covered here in addition to the three higher timeframes of the records.
  json coverage = json::object();
  for (const char* tf : {"5m", "1w", "1d", "12h"})
    coverage[tf] = {{"status", "COMPLETE"}, {"requested_days", 400}, {"coverage_fraction", 0.98},
                    {"valid_bars", 1000},   {"expected_bars", 1020}, {"first_open_ms", kSource}};
  json horizons = json::object();
  json training = json::object();
  // JSON object keys are text, so the horizons become "60", "240" and "1440" here, while the
  // records carry them as numbers.
  for (const auto h : kHorizons) {
    json variant{{"n", 120},
                 {"brier", 0.6},
                 {"baseline_brier", 0.62},
                 {"quality_failures", {{{"code", "BRIER_SKILL"}, {"status", "FAIL"}}}},
                 {"fold_failures", {{{"fold", 1}, {"failure_code", "CLASS_BALANCE"}}}}};
    horizons[std::to_string(h)] = {
        {"comparison",
         {{"status", "NO_DEMONSTRATED_IMPROVEMENT"},
          {"n", 120},
          {"brier_delta_ci95", {-0.01, 0.004}}}},
        {"folds", {1, 2, 3}},
        {"variants",
         {{"candles", variant}, {"matched_candles", variant}, {"candles_htf", variant}}}};
    // The three upper bounds, 12, 10 and 9, all exceed the required 8, in line with
    // sample_capacity_sufficient being true.
    training[std::to_string(h)] = {{"sample_capacity_sufficient", true},
                                   {"fold_targets_upper_bound", {12, 10, 9}},
                                   {"fold_required", 8}};
  }
  json books = json::array();
  for (int b = 0; b < kBooks; ++b)
    books.push_back({{"book_key", bookKey(b)}, {"n", 40}, {"stop_first_n", 12}, {"gross_r", 3.5}});
  return {{"status", "COMPLETE"},
          {"coverage_at_ms", kSource},
          {"coverage", coverage},
          {"training_readiness", {{"horizons", training}}},
          {"report",
           {{"as_of_ms", kSource},
            {"horizons", horizons},
            {"trade_cost_replay", {{"costs", {{"fee_bps_per_side", 4}}}, {"books", books}}}}}};
}

void BM_ForecastAdminPanels(benchmark::State& state) {
  std::vector<std::string> symbols;
  std::vector<json> records;
  // Room for all 30 records at once, so none of these large JSON objects is moved while the list
  // grows.
  records.reserve(kCoins * kHorizons.size());
  // Shared by the decoded rows and the query. It is filled completely, one research object per
  // coin, before either receives it.
  auto payload = std::make_shared<json>(json{{"historical_research", json::object()}});
  for (int c = 0; c < kCoins; ++c) {
    symbols.push_back("COIN" + std::to_string(c) + "USDT");
    (*payload)["historical_research"][symbols.back()] = research();
    for (const auto h : kHorizons) records.push_back(record(symbols.back(), h));
  }
  std::vector<HorizonRecords> byCoin(kCoins);
  std::vector<const json*> answer;
  // Pointers into records are taken only now that the list is complete; adding a record later
  // could move the others and leave these dangling. Three records belong to each coin, so record 7
  // goes to coin 7 / 3 = 2, at its second horizon, 240. answer lists all 30 without grouping.
  for (std::size_t i = 0; i < records.size(); ++i) {
    byCoin[i / kHorizons.size()].emplace_back(records[i]["horizon_minutes"].get<std::int64_t>(),
                                              &records[i]);
    answer.push_back(&records[i]);
  }
  // Decoded once, as the card does when the answer arrives.
  const ForecastAnswerRows decoded(answer, payload);
  // One query serves every pass. The inputs hold its address, so a change of view below reaches
  // the builders without setting up the inputs again.
  ForecastQuery query;
  query.fullView = true;
  query.payload = payload;
  ForecastTheme theme;
  const auto zone = common::TimeZoneLocation::utc();
  for (auto _ : state) {
    std::size_t rows = 0;
    for (int c = 0; c < kCoins; ++c) {
      // The inputs mostly point at data declared outside the loop, which must outlive them.
      // records and allRecords are the same list here, as nothing is filtered out, while
      // answerRecords covers all coins.
      CoinForecastInputs in;
      in.query = &query;
      in.symbol = symbols[c];
      in.records = &byCoin[c];
      in.allRecords = &byCoin[c];
      in.context = {texts::Language::English, &theme, &zone, "UTC"};
      in.answerRecords = &answer;
      in.answerRows = &decoded;
      // The rows of every view's panels: trade risk, baseline and reliability on the Trade risk
      // view, context on the Forecast view, research on the Validation view.
      query.view = ForecastView::TradeRisk;
      // The three calls share one loop because they return the same type, which a braced list
      // needs; the lists live until the loop ends. An item with a panel counts its table rows, one
      // without counts as 1.
      for (const auto& items :
           {buildTradeRiskSections(in, kHorizons), buildShadowBaselineSections(in, kHorizons),
            buildReliabilityPanel(in, kHorizons)})
        for (const auto& item : items) rows += item.panel ? item.panel->table.rows.size() : 1;
      // The view must change before the builder is called, since the builder reads the query as it
      // stands at that moment.
      query.view = ForecastView::Forecast;
      rows += buildHigherTimeframeContextPanel(in).size();
      query.view = ForecastView::Validation;
      // Items without a section add nothing here, unlike those without a panel above.
      for (const auto& item : buildHistoricalResearchSection(in, kHorizons))
        rows += item.section ? item.section->body.size() : 0;
    }
    // Using the total keeps the compiler from dropping the work that led to it.
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ForecastAdminPanels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
