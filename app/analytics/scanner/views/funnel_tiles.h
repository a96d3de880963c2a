#pragma once
// The Opportunity Funnel as plain values: the five stages with their keys, words, icons and
// colours, a funnel object's counts per stage, the number of coins that reached a stage, the
// post-breakout chips and the grid's columns and tile height for a width.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/text_row.h"

namespace scanner {

struct FunnelStageInfo {
  std::string_view code;  // the same codes as the card's event filter
  std::string_view longKey;
  std::string_view shortKey;
  const texts::TextRow* label;
  std::string_view icon;  // a symbolic icon name
  common::ChartColor token;
  common::Argb colour;  // the explicit colour given to the token
};

std::span<const FunnelStageInfo> funnelStages();

struct FunnelCounts {
  long long bullish = 0;
  long long bearish = 0;
  // Saturates: two huge counts from outside must not overflow.
  long long events() const;
};

FunnelCounts funnelCounts(const nlohmann::json& funnel, const FunnelStageInfo& stage);

// The coins of `funnel_by_symbol` that pass the coin filter and reached the stage (bullish plus
// bearish above 0); a code outside the five counts nothing.
int countFunnelSymbols(const nlohmann::json& answer, std::string_view coinFilter,
                       std::string_view code);

inline constexpr int kPostBreakoutHorizons[] = {15, 30, 60};
// "30m  62%  1.23%": the success rate without decimals ("—" when missing), the average return
// with two (nothing when missing).
std::string postBreakoutChipText(const nlohmann::json& funnel, int horizon);

// 3 columns from 1100 px, 2 from 700 px, else 1.
int funnelColumns(double width);
// The unscaled tile height: 184 from 600 px, else 168.
double funnelTileHeight(double width);

}  // namespace scanner
