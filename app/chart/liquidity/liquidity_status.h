#pragma once
// The liquidity overlay's read-outs in words: the legend's one or two status lines (connection,
// depth totals with their imbalance, spread, biggest walls, pulled walls) and the short forms
// of sizes and wall levels the ladder shares.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chart/liquidity/liquidity_settings.h"
#include "common/texts/language.h"
#include "market_data/book/liquidity_grid.h"
#include "market_data/book/order_book_depth_stream.h"

namespace chart {

// 1.5M, 12.3K, 950, 9.5, 0.42.
std::string formatCompactVolume(double size);
// "—" for none; else price, the signed distance in percent and the size.
std::string formatWallLevel(const std::optional<market_data::LiquidityLevel>& level,
                            texts::Language language);
// "+50% bids", "+50% asks", or "—" when both sides are empty.
std::string imbalanceText(double bid, double ask, texts::Language language);

struct LiquidityStatusInputs {
  market_data::OrderBookStatus status = market_data::OrderBookStatus::idle;
  const market_data::LiquiditySummary* summary = nullptr;  // none before the first sample
  std::size_t pulledWalls = 0;
};

std::vector<std::string> liquidityStatusLines(texts::Language language,
                                              const LiquidityStatusInputs& inputs,
                                              const LiquiditySettings& settings);
// The same read from the stream (none: connecting).
std::vector<std::string> liquidityStatusLines(texts::Language language,
                                              const market_data::OrderBookDepthStream* stream,
                                              const LiquiditySettings& settings);

}  // namespace chart
