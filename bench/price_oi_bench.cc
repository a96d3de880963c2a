// The Price / OI Insights answer of 2,016 rows (a week of 5-minute bars), 100 ranked coins and
// every insight panel: BM_PriceOiAnswer/0 parses and reads it as the worker does (at most
// 20 ms); /1 takes the read answer in place of the previous one and makes the texts and colours
// of the rankings and the overview, as the main loop does (at most 2 ms).
// BM_PriceOiChartFrame: one frame of the line chart over 10,000 rows in a 1,280 x 320 view at
// scale 2, at the oldest end (/0) and the newest (/1): the bars in view laid out and painted on
// an image surface (at most 4 ms).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <cairo.h>

#include "analytics/price_oi/paint/price_oi_chart_paint.h"
#include "analytics/price_oi/price_oi_analysis.h"
#include "analytics/price_oi/price_oi_chart.h"
#include "analytics/price_oi/price_oi_classes.h"
#include "platform/json_worker.h"

namespace {

using nlohmann::json;
using namespace price_oi;

// Makes the large JSON answer for the first benchmark, which either decodes it from text or swaps
// in a copy already read and formats it for display. The second benchmark has its own 10,000 rows
// and times laying out and painting the part of the chart at a given offset. Inputs are prepared
// outside the loops, and the argument of each benchmark picks its case. The rows cycle through
// their values with different periods, and the latest entry repeats the last row.
json benchAnswer() {
  json rows = json::array();
  const char* actions[] = {"NEW_LONGS", "NEW_SHORTS", "SHORT_COVERING", "LONG_LIQUIDATION"};
  for (int i = 0; i < 2016; ++i)
    rows.push_back({{"time_ms", 1'799'000'000'000LL + i * 300'000LL},
                    {"price", 64000.0 + i},
                    {"open_interest", 1.2e9 + i * 1000.0},
                    {"price_change_pct", 0.01 * (i % 50)},
                    {"oi_change_pct", -0.02 * (i % 30)},
                    {"market_action", actions[i % 4]},
                    {"regime", "HEALTHY_BULLISH_TREND"},
                    {"composite_bias", "BULLISH"},
                    {"composite_score", i % 100 - 50},
                    {"funding_rate_pct", 0.01},
                    {"cvd_direction", "UP"},
                    {"regime_change", i % 20 == 0}});
  json bullish = json::array(), bearish = json::array();
  for (int i = 0; i < 50; ++i) {
    bullish.push_back({{"symbol", "COIN" + std::to_string(i) + "USDT"},
                       {"market_action", "NEW_LONGS"},
                       {"price_change_pct", 1.5},
                       {"oi_change_pct", 2.5},
                       {"composite_score", 60 - i}});
    bearish.push_back({{"symbol", "DOWN" + std::to_string(i) + "USDT"},
                       {"market_action", "LONG_LIQUIDATION"},
                       {"price_change_pct", -1.5},
                       {"oi_change_pct", -2.5},
                       {"composite_score", -60 + i}});
  }
  json symbols = json::array();
  for (int i = 0; i < 300; ++i) symbols.push_back("COIN" + std::to_string(i) + "USDT");
  return {
      {"symbol", "BTCUSDT"},
      {"timeframe", "5m"},
      {"has_more_history", true},
      {"last_updated", "2027-01-04T10:05:14Z"},
      {"available_symbols", symbols},
      {"available_timeframes", {"5m", "15m", "1h", "4h"}},
      {"data", rows},
      {"latest", rows.back()},
      {"insights",
       {{"oi_anomaly",
         {{"level", "HIGH"}, {"multiple", 2.3}, {"z_score", 3.1}, {"sample_count", 288}}},
        {"persistence", {{"quality", "STABLE"}, {"market_action", "NEW_LONGS"}, {"candles", 7}}},
        {"timeframe_alignment",
         {{"bias", "BULLISH"},
          {"status", "ALIGNED"},
          {"aligned_count", 3},
          {"total", 4},
          {"timeframes",
           {{{"timeframe", "15m"}, {"bias", "BULLISH"}},
            {{"timeframe", "1h"}, {"bias", "BEARISH"}}}}}},
        {"macd_confluence", {{"status", "CONFIRMED"}, {"preset_name", "Default"}}},
        {"scanner_confluence", {{"status", "WATCH"}, {"confidence_score", 71.5}}},
        {"confidence_breakdown", {{"price_oi_action", 20}, {"total", 42}}}}},
      {"outcomes", {{"horizons", {"1h", "4h"}}}},
      {"summary_rankings", {{"bullish", bullish}, {"bearish", bearish}}},
      {"collection_health", {{"status", "CURRENT"}}}};
}

// The texts and colours the views make of an answer.
std::size_t viewTexts(const PriceOiAnalysis& answer, const common::ColorSet& colours) {
  // Adds up text lengths and a colour bit merely to give the calls a result that is used;
  // otherwise the compiler could drop work whose outcome nobody reads. The sum itself has no
  // meaning.
  std::size_t made = 0;
  for (const auto* side : {&answer.bullish, &answer.bearish})
    for (const auto& coin : *side) {
      made += priceOiActionName(coin.marketAction).en.size();
      made += priceOiActionColor(colours, coin.marketAction) & 1;
      made += formatPercentChange(coin.priceChangePct).size();
      made += formatPercentChange(coin.oiChangePct).size();
      made += formatSignedScore(coin.compositeScore).size();
    }
  // An answer may have no latest row, in which case only the ranking texts are made.
  if (answer.latest) {
    const auto& latest = *answer.latest;
    made += regimeName(latest.regime).en.size() + formatFundingRate(latest.fundingRatePct).size();
    made += oiAnomalyDetail(::texts::Language::English, answer.insights.anomaly).size();
  }
  return made;
}

void BM_PriceOiAnswer(benchmark::State& state) {
  const std::string text = benchAnswer().dump();
  const common::ColorSet colours;
  // Read once, untimed, as the template that the apply case copies. The decode case starts from
  // the text instead.
  const auto read = readPriceOiAnalysis(*platform::parseJson(text));
  std::shared_ptr<const PriceOiAnalysis> held = std::make_shared<PriceOiAnalysis>(read);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      auto parsed = platform::parseJson(text);
      // The parsed JSON is moved into the reader, as nothing needs it afterwards. Its destruction
      // at the end of the block is still inside the timing.
      auto answer = readPriceOiAnalysis(std::move(*parsed));
      benchmark::DoNotOptimize(answer);
    } else {
      // The deep copy exists only to supply a new answer for each iteration, so it is left out of
      // the timing. The swap is timed: held is the sole owner of the old answer, so assigning to
      // it also frees that answer's rows and texts.
      state.PauseTiming();
      auto fresh = std::make_shared<PriceOiAnalysis>(read);
      state.ResumeTiming();
      held = std::move(fresh);  // the previous answer goes here
      benchmark::DoNotOptimize(viewTexts(*held, colours));
    }
  }
  state.SetLabel(state.range(0) == 0 ? "decode " + std::to_string(text.size()) + " bytes"
                                     : "apply");
}
BENCHMARK(BM_PriceOiAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PriceOiChartFrame(benchmark::State& state) {
  std::vector<json> rows;
  const char* actions[] = {"NEW_LONGS", "NEW_SHORTS", "SHORT_COVERING", "LONG_LIQUIDATION"};
  // The sine repeats about every 44 rows and the cosine about every 69, so the two lines keep
  // crossing instead of moving together. The text timestamp is the same on all rows; only
  // timestamp_ms advances, by five minutes a row.
  for (int i = 0; i < 10'000; ++i)
    rows.push_back({{"timestamp", "2027-01-04T10:05:00Z"},
                    {"timestamp_ms", 1'799'000'000'000LL + i * 300'000LL},
                    {"price_change_pct", 0.8 * std::sin(i / 7.0)},
                    {"oi_change_pct", 0.5 * std::cos(i / 11.0)},
                    {"market_action", actions[i % 4]},
                    {"regime_changed", i % 6 == 0}});
  const auto data = buildPriceOiChartData(rows, {});
  const PriceOiChartLayout layout(data, 1280, 320);
  // Zero is the oldest end, and the layout's own maximum is the newest. Taking it from the layout
  // keeps the offset in range if the row count or width changes.
  const double offset = state.range(0) == 0 ? 0 : layout.maxOffset();
  // With a device scale of 2, these 2,560 x 640 pixels are 1,280 x 320 units to the drawing code,
  // matching the size given to the layout.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2560, 640);
  cairo_surface_set_device_scale(surface, 2, 2);
  const paint::PriceOiChartPalette palette;
  for (auto _ : state) {
    // A new context per frame starts from default drawing state, so nothing set by one frame
    // carries into the next. The surface is kept, and the white fill covers the old picture.
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The picture is rebuilt in each frame because it depends on the offset; timing only the
    // painting would leave out the layout of the bars in view.
    const auto picture = paint::buildPriceOiChartPicture(data, layout, offset, 5000);
    paint::paintPriceOiChart(cr, picture, palette);
    cairo_destroy(cr);
    // The flush must come before the pixel data is read, since cairo requires it before direct
    // access to a surface's memory.
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  cairo_surface_destroy(surface);
  state.SetLabel(state.range(0) == 0 ? "oldest end" : "newest end");
}
BENCHMARK(BM_PriceOiChartFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
