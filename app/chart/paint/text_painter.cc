#include "chart/paint/text_painter.h"

#include <algorithm>

#include "common/paint/pinned_text.h"

namespace chart::paint {

TextPainter::TextPainter(std::string family) : family_(std::move(family)) {
  context_ = common::paint::newPinnedTextContext();
  layout_ = newLayout();
}

TextPainter::~TextPainter() {
  drawn_.clear();
  g_object_unref(layout_);
  g_object_unref(context_);
}

PangoLayout* TextPainter::newLayout() {
  PangoLayout* layout = common::paint::newTabularLayout(context_);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  return layout;
}

void TextPainter::prepare(PangoLayout* layout, std::string_view text, double fontSize, int weight,
                          double maxWidth) {
  common::paint::setLayoutFont(layout, family_, fontSize, weight);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  pango_layout_set_width(layout, maxWidth > 0 ? static_cast<int>(maxWidth * PANGO_SCALE) : -1);
  pango_layout_set_ellipsize(layout, maxWidth > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
}

PangoLayout* TextPainter::drawnLayout(std::string_view text, double fontSize, int weight,
                                      double maxWidth) {
  LayoutKey key{std::string(text), fontSize, weight, maxWidth};
  if (auto at = drawn_.find(key); at != drawn_.end()) return at->second.get();
  // A frame draws a few dozen texts; the prices move on, so the set stays bounded.
  if (drawn_.size() >= 512) drawn_.clear();
  PangoLayout* layout = newLayout();
  prepare(layout, text, fontSize, weight, maxWidth);
  drawn_.emplace(std::move(key), std::unique_ptr<PangoLayout, LayoutUnref>(layout));
  return layout;
}

TextSize TextPainter::measure(std::string_view text, double fontSize, int weight) {
  const auto key = std::tuple{std::string(text), fontSize, weight};
  if (auto at = sizes_.find(key); at != sizes_.end()) return at->second;
  prepare(layout_, text, fontSize, weight, 0);
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  const TextSize size{static_cast<double>(logical.width) / PANGO_SCALE,
                      static_cast<double>(logical.height) / PANGO_SCALE};
  if (sizes_.size() > 4096) sizes_.clear();  // labels change with the prices; keep it bounded
  sizes_.emplace(key, size);
  return size;
}

void TextPainter::draw(cairo_t* cr, std::string_view text, double fontSize, int weight, double x,
                       double y, double maxWidth) {
  // A text wholly outside the clip draws nothing (a band painted again in strips clips most);
  // its measured box, with room for ink beyond it, says so before any layout.
  const TextSize size = measure(text, fontSize, weight);
  const double room = 4 + fontSize / 2;
  const double right = x + (maxWidth > 0 ? std::min(size.width, maxWidth) : size.width);
  double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
  cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
  if (right + room < clipLeft || x - room > clipRight || y + size.height + room < clipTop ||
      y - room > clipBottom)
    return;
  // The context follows the target's transform and options; a layout laid out for another
  // state of the context lays itself out again (its serial changed).
  pango_cairo_update_context(cr, context_);
  PangoLayout* layout = drawnLayout(text, fontSize, weight, maxWidth);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
}

void TextPainter::drawIn(cairo_t* cr, std::string_view text, double fontSize, int weight,
                         double left, double top, double width, double height, TextAlign align) {
  const auto size = measure(text, fontSize, weight);
  const double w = std::min(size.width, width);
  double x = left;
  if (align == TextAlign::Centre) x = left + (width - w) / 2;
  if (align == TextAlign::End) x = left + width - w;
  draw(cr, text, fontSize, weight, x, top + (height - size.height) / 2,
       size.width > width ? width : 0);
}

TextWidth TextPainter::widthFunction() {
  return [this](std::string_view text, double fontSize, int weight) {
    return measure(text, fontSize, weight).width;
  };
}

}  // namespace chart::paint
