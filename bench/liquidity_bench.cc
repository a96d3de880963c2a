// The liquidity overlay's costs: the heat image from a full 3-hour history (2,160 samples) at
// 220 buckets and at 2,100 (the band doubling to at most 600 rows), the upload of a 2,048 x 600
// image, the per-frame blit into 1,500 x 800 while the chart pans, and a frame of the ladder
// (2,000 buckets) and the heatmap (600 columns, pulled walls) painted directly; the service's
// recorded three hours (2,160 samples of 2 x 200 buckets) read from the answer's text, as the
// worker does (/0), and merged into a fresh depth stream, as the main loop does (/1).

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <glib.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chart/liquidity/liquidity_heatmap.h"
#include "chart/paint/liquidity/depth_ladder.h"
#include "chart/paint/liquidity/liquidity_heat_layer.h"
#include "market_data/book/order_book_depth_stream.h"

namespace {

// Makes synthetic order book grids and heat images, then times the steps between recorded text and
// pixels: reading and merging samples, building the image, uploading it and painting it with the
// ladder. The generated grids feed the image build, the ladder and the recorded answer, while the
// upload and the blit use a filled pixel pattern instead. Input is prepared before the loops, and
// the merge, which needs a new stream each time, makes it with the timer paused. Painting goes to
// an in-memory cairo surface, so no display is needed.
constexpr std::int64_t kT0 = 1'709'251'200'000;

// A drifting book: sizes that vary by bucket and time, with a few walls.
std::vector<market_data::LiquidityGrid> history(int buckets, int samples = 2160) {
  std::vector<market_data::LiquidityGrid> out;
  // Ten times the bucket count spreads the buckets over 95 to 105 percent of the price: 220
  // buckets give mid 2200, base 2090 and prices up to 2310, with the middle at bucket 110.
  const double mid = buckets * 10.0;
  for (int i = 0; i < samples; ++i) {
    market_data::LiquidityGrid g;
    g.time = kT0 + i * 5000LL;
    // The price drifts by at most 0.2 percent and the base follows it, so the samples of a long
    // history do not all share one base.
    g.mid = mid * (1 + 0.002 * std::sin(i / 200.0));
    g.bucketSize = 1;
    g.base = static_cast<std::int64_t>(std::floor(0.95 * g.mid));
    g.bids.resize(buckets), g.asks.resize(buckets);
    const int midAt = static_cast<int>(g.mid - double(g.base));
    for (int k = 0; k < buckets; ++k) {
      // Ordinary sizes run from 1 to about 11.7, and every 53rd bucket gets 400 more. Bucket 53 of
      // sample 0 gives 1961 % 97 = 21, so 1 + 2.33 + 400, about 403.3. Each bucket is filled on
      // one side of the middle only; the other side keeps the zero from resize.
      const float size = 1 + float((k * 37 + i * 11) % 97) / 9.f + (k % 53 == 0 ? 400.f : 0.f);
      (k < midAt ? g.bids : g.asks)[k] = size;
    }
    out.push_back(std::move(g));
  }
  return out;
}

void BM_HeatImage(benchmark::State& bench) {
  const auto grids = history(static_cast<int>(bench.range(0)));
  const chart::LiquiditySettings settings;
  for (auto _ : bench) {
    auto map = chart::buildLiquidityHeatmap(grids, settings);
    benchmark::DoNotOptimize(map);
  }
}
BENCHMARK(BM_HeatImage)->Arg(220)->Arg(2100)->Unit(benchmark::kMillisecond);

chart::LiquidityHeatmap fullImage() {
  chart::LiquidityHeatmap m;
  m.columns = 2048, m.rows = 600;
  m.pixels.resize(std::size_t(m.columns) * m.rows * 4);
  // The cast keeps the low 8 bits: byte 37 gives 259, stored as 3.
  for (std::size_t i = 0; i < m.pixels.size(); ++i) m.pixels[i] = static_cast<std::uint8_t>(i * 7);
  m.topBand = 1000;
  m.bandHeight = 1;
  for (int c = 0; c < m.columns; ++c) m.columnTimes.push_back(kT0 + c * 5000LL);
  m.endTime = m.columnTimes.back() + 5000;
  return m;
}

void BM_HeatUpload(benchmark::State& bench) {
  const auto m = fullImage();
  for (auto _ : bench) {
    auto image = chart::paint::uploadHeatImage(m);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_HeatUpload)->Unit(benchmark::kMillisecond);

void BM_HeatBlit(benchmark::State& bench) {
  const auto m = fullImage();
  const auto image = chart::paint::uploadHeatImage(m);
  constexpr double kW = 1500, kH = 800;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(target);
  chart::paint::LiquidityHeatFrame frame;
  frame.image = image.get();
  frame.heatmap = &m;
  // 2,048 five-second columns (under three hours) behind one-minute candles.
  frame.anchor = {1999, kT0 + 2048 * 5000LL, 60'000};
  frame.viewLeft = 1400, frame.viewRight = 2000;
  frame.priceLow = 350, frame.priceHigh = 1050;
  chart::paint::HeatBlitCache cache;
  double tx = 0;
  for (auto _ : bench) {
    // Pans one pixel a frame up to 601 and then jumps back to 0, so the run has many small shifts
    // and now and then a large one.
    tx = tx > 600 ? 0 : tx + 1;
    frame.translationX = tx;
    cache.paint(cr, frame, kW, kH, 1);
    cairo_surface_flush(target);
  }
  bench.counters["repaints"] = cache.repaints();
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}
BENCHMARK(BM_HeatBlit)->Unit(benchmark::kMillisecond);

void BM_LadderAndHeatmap(benchmark::State& bench) {
  auto grid = history(2000, 1).back();
  chart::LiquidityHeatmap m;
  m.columns = 600, m.rows = 400;
  m.pixels.resize(std::size_t(m.columns) * m.rows * 4);
  for (std::size_t i = 0; i < m.pixels.size(); ++i) m.pixels[i] = static_cast<std::uint8_t>(i * 7);
  // With mid 20000 the 400 rows reach from band 20200 about 400 down, inside the painted price
  // range of 19700 to 20300.
  m.topBand = static_cast<std::int64_t>(grid.mid) + 200;
  m.bandHeight = 1;
  // One-minute columns with a gap every 100, so the painter draws several runs.
  for (int c = 0; c < m.columns; ++c)
    m.columnTimes.push_back(kT0 + c * 60'000LL + c / 100 * 300'000LL);
  m.endTime = m.columnTimes.back() + 60'000;
  const auto image = chart::paint::uploadHeatImage(m);
  constexpr double kW = 1500, kH = 800, kLadder = 120;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(target);
  chart::paint::LiquidityHeatFrame frame;
  frame.image = image.get();
  frame.heatmap = &m;
  frame.anchor = {599, m.columnTimes.back(), 60'000};
  frame.viewLeft = 0, frame.viewRight = 620;
  frame.priceLow = grid.mid - 300, frame.priceHigh = grid.mid + 300;
  // Every 15th column gets a wall, so the last index is 39 x 15 = 585, within the 600 columns.
  for (int k = 0; k < 40; ++k) frame.pulledWalls.push_back({m.columnTimes[k * 15], grid.mid + k});
  const chart::LiquiditySettings settings;
  chart::paint::TextPainter text;
  const auto measure = [&text](std::string_view t, double size, int weight) {
    return text.measure(t, size, weight);
  };
  for (auto _ : bench) {
    chart::paint::paintLiquidityHeat(cr, frame, kW, kH);
    const auto ladder = chart::paint::buildDepthLadderView(&grid, settings, frame.priceLow,
                                                           frame.priceHigh, kLadder, kH, measure);
    // Save and restore confine the shift to the ladder's strip, which starts at x = 1380; without
    // them it would add up from frame to frame and move the heatmap too.
    cairo_save(cr);
    cairo_translate(cr, kW - kLadder, 0);
    chart::paint::paintDepthLadder(cr, ladder, 0xFFE0E0E0, text);
    cairo_restore(cr);
    cairo_surface_flush(target);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}
BENCHMARK(BM_LadderAndHeatmap)->Unit(benchmark::kMillisecond);

std::string bands(const std::vector<float>& sizes) {
  // Little-endian host: the floats' bytes as they travel.
  gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(sizes.data()), sizes.size() * 4);
  std::string out(text);
  g_free(text);
  return out;
}

std::string recordedAnswer() {
  nlohmann::json samples = nlohmann::json::array();
  for (const auto& g : history(200)) {
    samples.push_back({{"t", g.time},
                       {"mid", g.mid},
                       {"bucket", g.bucketSize},
                       {"base", g.base},
                       {"bids", bands(g.bids)},
                       {"asks", bands(g.asks)}});
  }
  return nlohmann::json{{"samples", std::move(samples)}}.dump();
}

void BM_LiquidityHistoryRead(benchmark::State& bench) {
  const std::string body = recordedAnswer();
  const bool merge = bench.range(0) == 1;
  // Read once ahead of the loop, both to check the count and to give the merge its input without
  // timing the parse.
  const auto grids = chart::parseLiquidityHistory(body);
  if (grids.size() != 2160) bench.SkipWithError("not every sample was read");
  for (auto _ : bench) {
    if (!merge) {
      auto read = chart::parseLiquidityHistory(body);
      benchmark::DoNotOptimize(read);
      continue;
    }
    bench.PauseTiming();
    // Each merge gets a new stream, because one that already holds the samples is no longer the
    // fresh case being measured.
    auto stream = market_data::OrderBookDepthStream::create("btcusdt");
    bench.ResumeTiming();
    chart::mergeLiquidityHistory(*stream, grids);
    benchmark::DoNotOptimize(stream->liquidity().grids().size());
    bench.PauseTiming();
    // Released while the timer is paused, so freeing the stream does not count.
    stream.reset();
    bench.ResumeTiming();
  }
  bench.SetLabel(merge ? "main-loop merge" : "worker read");
  bench.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_LiquidityHistoryRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
