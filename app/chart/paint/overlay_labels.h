#pragma once
// The small labels over the plot that belong to single candles: RSI-divergence labels, the
// swing chips and the marks of the highest and lowest candle in view. Each label tries a short
// list of places around its candle and takes the first free one, else the least covered (the
// earlier on a tie); every label placed is an obstacle for the next, after the TD and
// smart-money labels other layers drew.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "chart/paint/candle_layer.h"
#include "common/texts/language.h"

namespace chart::paint {

struct OverlayObstacle {
  double index = 0;
  double price = 0;
  double offsetX = 0, offsetY = 0;
  double width = 0, height = 0;
};

struct SwingChip {
  Argb colour = 0;
  bool high = false;
  std::string text;
  double index = 0;
  double price = 0;
};

struct RsiDivergenceLabel {
  bool upType = false;
  Argb colour = 0;
  double index = 0;
  std::string text;
  double price = 0;
  std::string tooltip;  // empty: none
  double opacity = 1;   // half while forming
};

struct CandlePrice {
  double index = 0;
  double price = 0;
};

struct OverlayLabelInputs {
  std::optional<CandlePrice> highest, lowest;
  std::vector<OverlayObstacle> obstacles;
  std::vector<SwingChip> swingChips;
  std::vector<RsiDivergenceLabel> divergences;
  double chipFontSize = 11;  // the axis font size
  double markFontSize = 12;  // the scaled size of 10
  texts::Language language = texts::Language::English;
};

using TextMeasure = std::function<TextSize(std::string_view text, double fontSize, int weight)>;

// The rectangle moved inside the bounds: right (bottom) edge first, then left (top).
Rect clampRectInto(const Rect& rect, const Rect& bounds);
// The first candidate that overlaps nothing placed (grown by 3 px), else the least covered,
// each moved into the bounds first.
Rect placeOverlayLabel(std::span<const Rect> candidates, std::span<const Rect> placed,
                       const Rect& bounds);

struct PlacedLabel {
  enum class Kind { Divergence, Chip, Mark } kind = Kind::Chip;
  std::string key;
  Rect rect;
  std::string text;
  Argb colour = 0;
  double opacity = 1;
  double fontSize = 11;
  std::string tooltip;  // divergences only
  std::optional<Rect> tooltipArea;
  std::string accessibleLabel;  // marks only
};

// Empty unless the plot has a size and the geometry is usable.
std::vector<PlacedLabel> placeOverlayLabels(const OverlayLabelInputs& in,
                                            const PanelGeometry& geometry,
                                            const TextMeasure& measure);
void paintOverlayLabels(cairo_t* cr, std::span<const PlacedLabel> labels, const ChartStyle& style,
                        TextPainter& text);

}  // namespace chart::paint
