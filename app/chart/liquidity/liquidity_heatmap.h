#pragma once
// The liquidity heat image: the depth stream's sample history (and the service's recorded
// history put in front of it) turned into premultiplied RGBA cells, one column per sample or
// group of samples, one row per price band, brighter where more size rested. Pure and bounded:
// at most 2,048 columns and 600 rows whatever the history and the bucket range.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "chart/liquidity/liquidity_settings.h"
#include "market_data/book/liquidity_grid.h"

namespace market_data {
class OrderBookDepthStream;
}

namespace chart {

class MyChartState;
using market_data::LiquidityGrid;
using market_data::StoredLiquidityGrid;

inline constexpr int kHeatMaxColumns = 2048;
inline constexpr int kHeatMaxRows = 600;
inline constexpr std::size_t kHeatMaxSamples = 2160;
inline constexpr std::int64_t kHeatSamplePeriodMs = 5000;
// Buckets a sample may carry: the live grid spans ±5 % in buckets of about 0.05 %.
inline constexpr std::size_t kMaxSampleBuckets = 8192;
inline constexpr std::size_t kMaxLiquidityHistoryBody = 32u << 20;

struct LiquidityHeatmap {
  std::vector<std::uint8_t> pixels;  // RGBA, premultiplied, row-major, row pixelTop first
  int pixelTop = 0;                  // rows above it and below the pixels are transparent
  int columns = 0;
  int rows = 0;
  std::int64_t topBand = 0;  // row r holds band topBand - r
  double bandHeight = 0;     // bucket x effective band
  std::vector<std::int64_t> columnTimes;
  std::int64_t endTime = 0;  // newest sample + 5 s
};

// Mid and bucket finite and above zero, the base at least zero and near mid / bucket, equal
// bounded arrays of finite sizes not below zero. Anything else is skipped, never divided by.
bool isUsableLiquiditySample(const LiquidityGrid& grid);
bool isUsableLiquiditySample(const StoredLiquidityGrid& grid);

// Pixels for every row, or only for the rows that carry depth (from pixelTop on): the image a
// layer keeps is then as small as the depth it shows.
enum class HeatPixels { Whole, DepthRows };

std::optional<LiquidityHeatmap> buildLiquidityHeatmap(
    const std::vector<const LiquidityGrid*>& grids, const LiquiditySettings& settings,
    HeatPixels pixels = HeatPixels::Whole);
std::optional<LiquidityHeatmap> buildLiquidityHeatmap(const std::deque<StoredLiquidityGrid>& grids,
                                                      const LiquiditySettings& settings,
                                                      HeatPixels pixels = HeatPixels::Whole);
std::optional<LiquidityHeatmap> buildLiquidityHeatmap(const std::deque<LiquidityGrid>& grids,
                                                      const LiquiditySettings& settings);
std::optional<LiquidityHeatmap> buildLiquidityHeatmap(const std::vector<LiquidityGrid>& grids,
                                                      const LiquiditySettings& settings);

// The service's grids of the stream's bucket (a close one taken as it), older than what the
// stream holds, put in front in time order; the oldest dropped past 2,160. Bumps the version.
void mergeLiquidityHistory(market_data::OrderBookDepthStream& stream,
                           const std::vector<LiquidityGrid>& grids);

// Little-endian IEEE floats; none (the format error "bands") unless whole floats.
std::optional<std::vector<float>> decodeLiquidityBands(std::string_view base64);
inline constexpr std::string_view kBandsFormatError = "bands";

// The samples of a recorded-history answer, at most the newest 2,160; a body above the size
// limit is not parsed. Samples that break a rule are skipped.
std::vector<LiquidityGrid> parseLiquidityHistory(std::string_view body);
std::vector<LiquidityGrid> readLiquidityHistory(const nlohmann::json& answer);

// Asks the service once per attached stream for its recorded three hours and merges what
// reads well; failures are ignored. Needs a signed-in session.
void fetchLiquidityHistory(MyChartState& state);

}  // namespace chart
