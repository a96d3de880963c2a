/*
 * Fixes which indicators belong to the price panel and which get a panel of their own, and in what
 * order. The two lists share no id, and the second one doubles as the membership test with which
 * the presets build a panel order.
 */
#pragma once
// The chart's two fixed indicator orders: the overlays of the price panel and the sub-panels
// below it. Stored shortcut lists and default panel orders follow them.

#include <algorithm>
#include <array>

#include "indicators/indicator_catalogue.h"

namespace chart {

using indicators::ChartIndicatorId;

inline constexpr std::array<ChartIndicatorId, 15> overlayIndicatorIds = {
    ChartIndicatorId::Ma,     ChartIndicatorId::Ema, ChartIndicatorId::Bbi,
    ChartIndicatorId::Boll,   ChartIndicatorId::Sar, ChartIndicatorId::Supertrend,
    ChartIndicatorId::Dc,     ChartIndicatorId::Kc,  ChartIndicatorId::Ichimoku,
    ChartIndicatorId::Td,     ChartIndicatorId::Sr,  ChartIndicatorId::Swing,
    ChartIndicatorId::RsiDiv, ChartIndicatorId::Smc, ChartIndicatorId::Liquidity};

inline constexpr std::array<ChartIndicatorId, 18> subPanelIndicatorIds = {
    ChartIndicatorId::Volume,   ChartIndicatorId::TakerFlow,  ChartIndicatorId::Macd,
    ChartIndicatorId::Rsi,      ChartIndicatorId::Kdj,        ChartIndicatorId::Fr,
    ChartIndicatorId::Lsr,      ChartIndicatorId::Basis,      ChartIndicatorId::LargeTrades,
    ChartIndicatorId::Oi,       ChartIndicatorId::Obv,        ChartIndicatorId::Dmi,
    ChartIndicatorId::StochRsi, ChartIndicatorId::Ao,         ChartIndicatorId::Brar,
    ChartIndicatorId::Wvf,      ChartIndicatorId::TradeCount, ChartIndicatorId::Liquidations};

// A linear search over 18 ids, usable at compile time. An id in neither list counts as not a
// sub-panel, so a new sub-panel indicator must be entered above or no preset gives it a panel.
constexpr bool isSubPanelIndicator(ChartIndicatorId id) {
  return std::find(subPanelIndicatorIds.begin(), subPanelIndicatorIds.end(), id) !=
         subPanelIndicatorIds.end();
}

}  // namespace chart
