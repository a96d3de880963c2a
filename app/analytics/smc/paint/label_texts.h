#pragma once
// The labels' texts blended from kept glyph masks: a frame draws the same few words in each
// label (the setups' endings and marks), and Pango's and Cairo's work per text drawn was a third
// of the layer's frame. A mask is the text drawn once by the chart's text painter onto an 8-bit
// image; the glyphs land on whole pixels across, and on one of a few rows down by where the
// text's baseline falls within its pixel, so each such place keeps its own mask and a text
// blended from it lights the pixels drawing it would.

#include <cstdint>
#include <string_view>

#include "analytics/smc/paint/layer_pixels.h"
#include "chart/paint/text_painter.h"

namespace smc::paint {

// `text` (of `weight`, at `fontSize`) with the top-left of its box at (x, y) in user units, in
// `colour` (premultiplied); false where no mask stands for it (the painter lays the text out
// otherwise than the layer's own layout, or the user space is scaled), and the caller draws it.
bool blendLabelText(LayerPixels& pixels, cairo_t* cr, chart::paint::TextPainter& painter,
                    std::string_view text, double fontSize, int weight, double x, double y,
                    std::uint32_t colour);

}  // namespace smc::paint
