// Dev-only: writes the reference candles and the values the Tulip Indicators C library computes
// for them, composed where a study is defined from simpler averages. Built and run by
// scripts/make-indicator-fixtures against sources fetched into a scratch folder; never part of
// the build.
//
// The candles: a random walk on a 1/1024 price grid (so the library's running sums of squares are
// exact), a flat stretch of 10 candles, and a gap (five missing open times and a price jump).
// Highs are nudged where the two directional moves would tie, a case the two libraries settle
// differently.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include "indicators.h"
}

namespace {

constexpr int kCandles = 600;
constexpr double kTick = 1.0 / 1024;
const double kNone = std::nan("");

using Series = std::vector<double>;

struct Random {
  std::uint64_t state = 0x9e3779b97f4a7c15ull;
  double next() {  // splitmix64, uniform in [0, 1)
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
  }
};

double onGrid(double price) { return std::round(price / kTick) * kTick; }

// Runs one Tulip indicator and places its outputs at their candle index (NaN before the start).
std::vector<Series> run(const char* name, std::vector<const Series*> inputs,
                        std::vector<double> options) {
  const ti_indicator_info* info = ti_find_indicator(name);
  const int size = static_cast<int>(inputs.front()->size());
  const int start = info->start(options.data());
  std::vector<Series> dense(info->outputs, Series(size > start ? size - start : 0));
  std::vector<const double*> in;
  for (const auto* input : inputs) in.push_back(input->data());
  std::vector<double*> out;
  for (auto& series : dense) out.push_back(series.data());
  if (size > start) info->indicator(size, in.data(), options.data(), out.data());
  std::vector<Series> placed(info->outputs, Series(size, kNone));
  for (int o = 0; o < info->outputs; ++o)
    for (int i = start; i < size; ++i) placed[o][i] = dense[o][i - start];
  return placed;
}

Series one(const char* name, std::vector<const Series*> inputs, std::vector<double> options) {
  return run(name, std::move(inputs), std::move(options))[0];
}

// Tulip's EMA starts from the first value; the studies here seed it with the mean of the first n
// present values, so it runs over that mean followed by the later values.
Series seededEma(const Series& x, int n) {
  std::vector<std::size_t> at;
  Series dense;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!std::isnan(x[i])) {
      at.push_back(i);
      dense.push_back(x[i]);
    }
  }
  Series result(x.size(), kNone);
  if (static_cast<int>(dense.size()) < n) return result;
  const Series mean = one("sma", {&dense}, {double(n)});
  Series tail = {mean[n - 1]};
  tail.insert(tail.end(), dense.begin() + n, dense.end());
  const Series ema = one("ema", {&tail}, {double(n)});
  for (std::size_t k = 0; k < ema.size(); ++k) result[at[n - 1 + k]] = ema[k];
  return result;
}

// Tulip's SMA over the present values of a series that starts with empty entries.
Series denseSma(const Series& x, int n) {
  std::size_t first = 0;
  while (first < x.size() && std::isnan(x[first])) ++first;
  const Series tail(x.begin() + first, x.end());
  const Series mean = one("sma", {&tail}, {double(n)});
  Series result(x.size(), kNone);
  for (std::size_t k = 0; k < mean.size(); ++k) result[first + k] = mean[k];
  return result;
}

Series midpoint(const Series& high, const Series& low, int p) {
  const Series top = one("max", {&high}, {double(p)});
  const Series bottom = one("min", {&low}, {double(p)});
  Series mid(high.size());
  for (std::size_t i = 0; i < mid.size(); ++i) mid[i] = (top[i] + bottom[i]) / 2;
  return mid;
}

Series combine(const Series& a, const Series& b, const std::function<double(double, double)>& f) {
  Series out(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) out[i] = f(a[i], b[i]);
  return out;
}

Series shifted(const Series& x, int by) {  // entry i = x[i - by]
  Series out(x.size(), kNone);
  for (int i = 0; i < static_cast<int>(x.size()); ++i) {
    if (i - by >= 0 && i - by < static_cast<int>(x.size())) out[i] = x[i - by];
  }
  return out;
}

Series scaled(Series x, double by) {
  for (double& v : x) v *= by;
  return x;
}

// Candle prices are written exactly; reference values to 13 digits, far below the tests' 1e-9.
std::string number(double v, int digits = 17) {
  if (std::isnan(v)) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, v);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s candles.csv values.csv\n", argv[0]);
    return 2;
  }
  Random random;
  std::vector<std::int64_t> time(kCandles);
  Series open(kCandles), high(kCandles), low(kCandles), close(kCandles), volume(kCandles);
  std::int64_t t = 1'700'000'000'000;
  double price = 100;
  for (int i = 0; i < kCandles; ++i) {
    const bool gap = i == 450;
    t += gap ? 6 * 60'000 : 60'000;
    time[i] = t;
    const bool flat = i >= 300 && i < 310;
    open[i] = onGrid(gap ? price + 5 : price);
    close[i] = flat ? open[i] : onGrid(open[i] + (random.next() - 0.5) * 2.4);
    high[i] = flat ? open[i] : onGrid(std::max(open[i], close[i]) + random.next() * 0.8);
    low[i] = flat ? open[i] : onGrid(std::min(open[i], close[i]) - random.next() * 0.8);
    volume[i] = std::round(100 + random.next() * 9900);
    price = close[i];
  }
  for (int i = 1; i < kCandles; ++i) {
    while (high[i] - high[i - 1] == low[i - 1] - low[i] && high[i] > high[i - 1]) high[i] += kTick;
  }

  std::vector<std::pair<const char*, Series>> columns;
  auto add = [&](const char* name, Series s) { columns.emplace_back(name, std::move(s)); };
  add("sma7", one("sma", {&close}, {7}));
  add("sma25", one("sma", {&close}, {25}));
  add("sma99", one("sma", {&close}, {99}));
  add("ema7", seededEma(close, 7));
  add("ema25", seededEma(close, 25));
  add("ema99", seededEma(close, 99));
  const auto bands = run("bbands", {&close}, {20, 2});
  add("boll_upper", bands[2]);
  add("boll_middle", bands[1]);
  add("boll_lower", bands[0]);
  const Series dcUpper = one("max", {&high}, {20});
  const Series dcLower = one("min", {&low}, {20});
  add("dc_upper", dcUpper);
  add("dc_middle", combine(dcUpper, dcLower, [](double a, double b) { return (a + b) / 2; }));
  add("dc_lower", dcLower);
  const Series atr10 = one("atr", {&high, &low, &close}, {10});
  const Series ema20 = seededEma(close, 20);
  add("atr14", one("atr", {&high, &low, &close}, {14}));
  add("kc_upper", combine(ema20, atr10, [](double m, double r) { return m + 2 * r; }));
  add("kc_middle", ema20);
  add("kc_lower", combine(ema20, atr10, [](double m, double r) { return m - 2 * r; }));
  const Series tenkan = midpoint(high, low, 9);
  const Series kijun = midpoint(high, low, 26);
  add("tenkan", tenkan);
  add("kijun", kijun);
  add("span_a",
      shifted(combine(tenkan, kijun, [](double a, double b) { return (a + b) / 2; }), 25));
  add("span_b", shifted(midpoint(high, low, 52), 25));
  add("chikou", shifted(close, -25));
  add("ao", one("ao", {&high, &low}, {}));
  const Series dif =
      combine(seededEma(close, 10), seededEma(close, 22), [](double a, double b) { return a - b; });
  const Series dea = seededEma(dif, 8);
  add("macd_dif", dif);
  add("macd_dea", dea);
  add("macd_histogram", combine(dif, dea, [](double a, double b) { return a - b; }));
  add("rsi6", one("rsi", {&close}, {6}));
  add("rsi12", one("rsi", {&close}, {12}));
  add("rsi24", one("rsi", {&close}, {24}));
  const Series raw = scaled(one("stochrsi", {&close}, {14}), 100);
  const Series k = denseSma(raw, 3);
  add("stochrsi_k", k);
  add("stochrsi_d", denseSma(k, 3));
  const auto di = run("di", {&high, &low, &close}, {14});
  add("plus_di", di[0]);
  add("minus_di", di[1]);
  add("adx", one("adx", {&high, &low, &close}, {14}));
  add("obv", one("obv", {&close, &volume}, {}));

  FILE* candles = std::fopen(argv[1], "w");
  FILE* values = std::fopen(argv[2], "w");
  if (!candles || !values) return 1;
  std::fprintf(candles, "open_time_ms,open,high,low,close,volume\n");
  for (int i = 0; i < kCandles; ++i) {
    std::fprintf(candles, "%lld,%s,%s,%s,%s,%s\n", static_cast<long long>(time[i]),
                 number(open[i]).c_str(), number(high[i]).c_str(), number(low[i]).c_str(),
                 number(close[i]).c_str(), number(volume[i]).c_str());
  }
  for (std::size_t c = 0; c < columns.size(); ++c)
    std::fprintf(values, "%s%s", c ? "," : "", columns[c].first);
  std::fprintf(values, "\n");
  for (int i = 0; i < kCandles; ++i) {
    for (std::size_t c = 0; c < columns.size(); ++c)
      std::fprintf(values, "%s%s", c ? "," : "", number(columns[c].second[i], 13).c_str());
    std::fprintf(values, "\n");
  }
  return std::fclose(candles) == 0 && std::fclose(values) == 0 ? 0 : 1;
}
