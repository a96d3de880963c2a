#pragma once
// The depth ladder beside the price axis: one bar per price band of the newest order-book
// sample (bids and asks in their colours, scaled to the largest), size labels for the biggest
// walls that keep clear of each other, and a dashed line at the mid price.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "chart/liquidity/liquidity_settings.h"
#include "chart/paint/candle_layer.h"
#include "chart/paint/text_painter.h"
#include "common/texts/language.h"
#include "market_data/book/liquidity_grid.h"
#include "market_data/book/order_book_depth_stream.h"

namespace chart::paint {

inline constexpr double kLadderLabelSize = 10;
inline constexpr double kLadderLabelMaxWidth = 44;

struct LadderBar {
  Rect rect;
  Argb colour = 0;  // drawn at alpha 0.85
};

struct LadderLabel {
  std::string text;
  bool biggest = false;  // bold
  Rect box;              // the dark box; the text 1 px right of its left edge, at its top
};

struct DepthLadderView {
  std::vector<LadderBar> bars;
  std::vector<LadderLabel> labels;
  std::optional<double> midY;
  double width = 0, height = 0;
};

using LadderMeasure = std::function<TextSize(std::string_view, double fontSize, int weight)>;

// Where a label goes: where it is when it overlaps nothing placed (grown by 1 px); a smaller
// wall's label that overlaps is dropped; a biggest wall's is pushed up (ask) or down (bid) past
// what it overlaps, at most 20 times, then kept within the band's height.
std::optional<Rect> placeLadderLabel(Rect candidate, const std::vector<Rect>& placed, bool biggest,
                                     bool ask, double height);

DepthLadderView buildDepthLadderView(const market_data::LiquidityGrid* grid,
                                     const LiquiditySettings& settings, double priceLow,
                                     double priceHigh, double width, double height,
                                     const LadderMeasure& measure);
void paintDepthLadder(cairo_t* cr, const DepthLadderView& view, Argb textColour, TextPainter& text);
// The band's text while there is no sample: connecting, or retrying after an error.
std::string_view ladderStatusText(market_data::OrderBookStatus status, texts::Language language);

}  // namespace chart::paint
