#pragma once
// The settings of a chart's order-book liquidity overlay: one immutable value per chart, shared
// by pointer and replaced whole on every change, so consumers see a change by identity. Stored
// as JSON text under a per-chart preference key and read back tolerantly: each bad field takes
// its default, the others are read normally.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"

namespace market_data {
class OrderBookDepthStream;
}

namespace chart {

class MyChartState;

using common::Argb;

struct LiquiditySettings {
  bool heatmap = true;
  bool ladder = true;
  double range = 2.0;  // percent around the price of the status line's depth totals
  int band = 1;        // price buckets joined into one heat row and one ladder bar
  double minLevel = 0.0;
  double clip = 2.0;  // percent of the largest cells that reach full colour
  std::string scale = "glow";
  std::vector<Argb> custom;
  Argb bid = 0xFF4C8DFF;
  Argb ask = 0xFFF0883E;
  bool bids = true;
  bool asks = true;
  bool pulled = true;
  double pulledMultiple = 5.0;
  double opacity = 0.6;

  friend bool operator==(const LiquiditySettings&, const LiquiditySettings&) = default;
};

using LiquiditySettingsPtr = std::shared_ptr<const LiquiditySettings>;

inline constexpr int kLiquiditySettingsVersion = 2;
inline constexpr std::string_view kLiquiditySettingsKey = "price_liquidity_settings";

// Never fails: a field of the wrong type or outside its accepted values takes its default.
LiquiditySettings decodeLiquiditySettings(const nlohmann::json& object);
// The keys in their stored order, with "v".
nlohmann::ordered_json liquiditySettingsToJson(const LiquiditySettings& settings);
// A new value: `from` with the fields `edit` changes.
LiquiditySettingsPtr copyLiquiditySettings(const LiquiditySettings& from,
                                           const std::function<void(LiquiditySettings&)>& edit);
const LiquiditySettingsPtr& defaultLiquiditySettings();

// The colour stops in use: the custom list for "custom" with at least two, else the named
// scale's, else those of "heat".
std::vector<Argb> liquidityPalette(const LiquiditySettings& settings);
// Linear per channel between the neighbouring stops; transparent black without stops.
Argb paletteColorAt(const std::vector<Argb>& stops, double t);
// The names of the colour scales, in the sheet's order.
const std::vector<std::string>& liquidityScaleNames();

// The preference key of one chart: the base key and the chart's key scope.
std::string liquiditySettingsKey(const MyChartState& state);
// Installs the value and hands its pulled-wall multiple to the attached depth stream.
void applyLiquiditySettings(MyChartState& state, LiquiditySettingsPtr settings);
// The stored value, when there is one that reads as a JSON object; else nothing changes.
void loadLiquiditySettings(MyChartState& state);
// Attaches the overlay's depth stream (none detaches): it takes the current pulled-wall
// multiple, and the first attachment reads the stored settings.
void attachLiquidityStream(MyChartState& state,
                           std::shared_ptr<market_data::OrderBookDepthStream> stream);
// Keeps the overlay's depth stream in line with the chart: the applied answer's coin while the
// overlay is on, taken from the depth-stream manager, released when the overlay goes off, the
// coin changes or the chart goes. Returns at once when nothing changed.
void syncLiquidityDepthStream(MyChartState& state);
// Installs the value and writes it under the chart's key.
void storeLiquiditySettings(MyChartState& state, LiquiditySettingsPtr settings);

}  // namespace chart
