#pragma once
// The small labels over the plot that belong to single candles: RSI-divergence labels, the
// swing chips beside their swing boxes and the marks of the highest and lowest candle in view.
// Each label tries a short list of places around its candle (a chip around its box) and takes
// the first free one, else the least covered (the earlier on a tie); every label placed is an
// obstacle for the next, after the TD and smart-money labels other layers drew, and the swing
// boxes are obstacles from the chips on.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "chart/paint/candle_layer.h"
#include "chart/paint/overlay_lines.h"
#include "chart/paint/structure_overlays.h"
#include "common/texts/language.h"
#include "indicators/rsi_divergence.h"

namespace chart::paint {

struct OverlayObstacle {
  double index = 0;
  double price = 0;
  double offsetX = 0, offsetY = 0;
  double width = 0, height = 0;
};

// The areas the TD count labels take for the other labels to avoid: a box as high as the
// label's, as wide for one digit and 1.55 times as wide for two.
std::vector<OverlayObstacle> tdCountFootprints(std::span<const TdCountLabel> labels);

struct SwingChip {
  SwingMarker marker;
  std::string text;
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

// The type chips of the divergences, in the detector's order: "Up-type" in the rising colour or
// "Down-type" in the falling one at the second pivot, with "(forming)" and half opacity while the
// divergence still forms.
std::vector<RsiDivergenceLabel> rsiDivergenceTypeMarkers(
    std::span<const indicators::RsiDivergenceSignal> divergences, Argb rising, Argb falling,
    texts::Language language,
    const std::function<std::string(const indicators::RsiDivergenceSignal&)>& describe);

struct CandlePrice {
  double index = 0;
  double price = 0;
};

struct OverlayLabelInputs {
  std::optional<CandlePrice> highest, lowest;
  std::vector<OverlayObstacle> obstacles;
  std::vector<SwingChip> swingChips;
  OverlayWindow swingWindow;  // where the swing boxes stand (`swingMarkerBox`)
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
