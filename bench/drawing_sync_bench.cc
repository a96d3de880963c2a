// A 5 MB server value of drawings ({"value": {"BTCUSDT": {"t": ..., "drawings": [...]}, ...}}):
// what the sync does with it off the main loop (the coin's entry found, every drawing validated,
// and the content compared with the device's), and what is left for the main loop once it is
// decoded (the validated list handed to the controller). Goals: 50 ms off the main loop, 2 ms
// on it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/drawing_controller.h"
#include "drawings/drawing_records.h"
#include "drawings/storage/drawing_sync.h"

namespace {

using drawings::DrawingRecord;
using drawings::DrawingTool;

constexpr double kT0 = 1.7e12, kMinute = 60000;

std::vector<DrawingRecord> coinDrawings(int count, int penAnchors) {
  std::vector<DrawingRecord> list;
  for (int i = 0; i < count; ++i) {
    DrawingRecord d;
    d.id = std::to_string(1'700'000'000'000'000LL + i);
    d.timeframe = (i % 3 == 0) ? "15m" : "1h";
    if (i % 10 == 0) {
      d.tool = DrawingTool::Pen;
      for (int k = 0; k < penAnchors; ++k)
        d.points.push_back({kT0 + k * kMinute, 100 + std::sin(k / 9.0)});
    } else {
      d.tool = DrawingTool::TrendLine;
      d.points = {{kT0 + i * kMinute, 100.25 + i % 17}, {kT0 + (i + 40) * kMinute, 101.5}};
      d.text = "level " + std::to_string(i);
    }
    list.push_back(std::move(d));
  }
  return list;
}

// About 5 MB: one coin of 10,000 drawings, every tenth a pen stroke, and a second coin.
struct Value {
  std::vector<DrawingRecord> local = coinDrawings(10000, 100);
  std::string answer;
  Value() {
    answer = R"({"value":{"ETHUSDT":{"t":5,"drawings":)" +
             drawings::drawingsToText(coinDrawings(200, 20)) +
             R"(},"BTCUSDT":{"t":1000,"drawings":)" + drawings::drawingsToText(local) + "}}}";
  }
};

const Value& value() {
  static const Value v;
  return v;
}

void BM_DrawingSyncDecode(benchmark::State& state) {
  const auto& v = value();
  for (auto _ : state) {
    auto entry = drawings::readServerDrawingEntry(v.answer, "BTCUSDT");
    if (!entry || !*entry) state.SkipWithError("no entry");
    // Equal revisions: the contents compared (the sync compares the records).
    const bool differ = v.local != (*entry)->drawings;
    benchmark::DoNotOptimize(differ);
  }
  state.counters["MB"] = static_cast<double>(v.answer.size()) / 1e6;
}
BENCHMARK(BM_DrawingSyncDecode)->Unit(benchmark::kMillisecond);

void BM_DrawingSyncDecodeMainLoop(benchmark::State& state) {
  const auto& v = value();
  auto entry = drawings::readServerDrawingEntry(v.answer, "BTCUSDT");
  drawings::DrawingController controller;
  controller.finishLoad({}, false, std::nullopt, true, 900);
  for (auto _ : state) {
    state.PauseTiming();
    auto list = (*entry)->drawings;
    state.ResumeTiming();
    // What the main loop does with a decoded answer: the list moves into the controller.
    controller.replaceWithRemote(std::move(list), 1000);
    benchmark::DoNotOptimize(controller.drawings().size());
  }
}
BENCHMARK(BM_DrawingSyncDecodeMainLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
