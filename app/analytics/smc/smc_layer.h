#pragma once
// The geometry of the smart-money layer in chart units (x a bar index of the loaded candles, y a
// price): each setup placed on the bars, its boxes and lines, its labels, and the screen areas
// the labels take (footprints) for the chart's own labels to avoid. No drawing here: the painter
// (paint/) turns these into pixels.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/smc/smc_overlay.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace smc {

using common::Argb;

inline constexpr Argb kSmcNeutral = 0xFFBDBDBD;

struct SmcLayerColors {
  Argb longColor = 0xFF4CAF50;   // the rising colour
  Argb shortColor = 0xFFEF5350;  // the falling colour
  Argb gap = 0xFFFFA726;
  Argb entry = 0xFF42A5F5;
  Argb neutral = kSmcNeutral;
  Argb labelBackground = 0xFF1E1E1E;  // the theme's surface
};

struct SmcLabelTexts {
  std::string sweep, breakOfStructure, entry, stop, target, timeLimit, expired;
};
SmcLabelTexts smcLabelTexts(::texts::Language language);

enum class SmcLabelPlacement { Center, Above, Below };

struct SmcMarker {
  bool isEndLabel = false;
  Argb color = 0;
  SmcLabelPlacement placement = SmcLabelPlacement::Center;
  std::string text;
  double x = 0;
  double y = 0;
};

// The area a label takes: a box `width` x `height` centred at (x of the bar + offsetX, y of the
// price + offsetY), in pixels.
struct LabelFootprint {
  double height = 0;
  double offsetX = 0;
  int barIndex = 0;
  double price = 0;
  double offsetY = 0;
  double width = 0;
  bool operator==(const LabelFootprint&) const = default;
};

// A setup on the bars: s its signal, e its end (the exit, the expiry of an expired one, else the
// last bar), and the bars of its other times where they fall on the loaded candles.
struct PlacedSmcSetup {
  const SmcOverlaySetup* setup = nullptr;
  int s = 0, e = 0;
  std::optional<int> orderBlock, gap, breakSwing, sweep;
};
// None when the signal time or a price is absent, or the signal lies before the first candle.
std::optional<PlacedSmcSetup> placeSmcSetup(std::span<const std::int64_t> times,
                                            const SmcOverlaySetup& setup);

struct SmcLine {
  double x0 = 0, x1 = 0, y = 0;
  Argb color = 0;
  double opacity = 1;
  double width = 1;
  double dashOn = 0, dashOff = 0;  // 0: solid
};
// A box's fill between its two edge lines.
struct SmcZone {
  double x0 = 0, x1 = 0, low = 0, high = 0;
  Argb color = 0;
  double opacity = 0.12;
};
struct SmcLevels {
  std::vector<SmcLine> lines;
  std::vector<SmcZone> zones;
};

// chartLabelScale x 0.75: 0.9 on screens at least 600 px wide, else 0.675.
double smcLineWidth(bool wideScreen);
// Two edge lines (0.6 wide, half opaque) and a fill (12 %) from x0 to x1 between low and high.
void addSmcZone(SmcLevels& levels, double x0, double x1, double low, double high, Argb color);
// Per placed setup: order-block box, gap box, break of structure, entry, stop, target.
SmcLevels smcLevelLines(const SmcLayerColors& colors, std::span<const PlacedSmcSetup> placed,
                        double lineWidth);
// Per placed setup: break of structure, sweep, end label.
std::vector<SmcMarker> smcSetupMarkers(const SmcLayerColors& colors, const SmcLabelTexts& texts,
                                       std::span<const PlacedSmcSetup> placed);

struct SmcLabelBox {
  double width = 0, height = 0;
  double offsetX = 0, offsetY = 0;
};
// The box around a text measured W x H (bold, at the font size): padding 0.4 f across,
// 0.24 f up and down; an end label ends at its bar; above and below keep 0.3 f from the point.
SmcLabelBox measureSmcLabel(const SmcMarker& marker, double fontSize, double textWidth,
                            double textHeight);

using SmcTextMeasure =
    std::function<std::pair<double, double>(std::string_view text, double fontSize)>;
std::vector<LabelFootprint> smcMarkerFootprints(std::span<const SmcMarker> markers, double fontSize,
                                                const SmcTextMeasure& measure);

// The badge's verdict on the stored answer for the chart's symbol and timeframe.
enum class SmcBadgeTone { Secondary, Long, Down, Warning };
struct SmcBadgeLook {
  std::string text;
  SmcBadgeTone tone = SmcBadgeTone::Secondary;
};
// An answer for another symbol or timeframe counts as none: the badge never tells the last
// coin's verdict.
SmcBadgeLook smcBadgeLook(const std::optional<nlohmann::json>& stored, std::string_view symbol,
                          std::string_view timeframe, ::texts::Language language);

}  // namespace smc
