#include "drawings/paint/drawing_text.h"

#include <cmath>

namespace drawings::paint {

DrawingText::DrawingText(std::string family) : family_(std::move(family)) {
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  // Fixed font options, so the pictures do not follow the desktop's settings.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
}

DrawingText::~DrawingText() {
  for (auto& [_, l] : cache_) g_object_unref(l.layout);
  g_object_unref(context_);
}

PangoLayout* DrawingText::newLayout(std::string_view text, const TextLook& look) {
  PangoLayout* layout = pango_layout_new(context_);
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum=1"));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family_.c_str());
  pango_font_description_set_absolute_size(font, look.fontSize * PANGO_SCALE);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(look.weight));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  if (look.lineHeight > 0)
    pango_layout_set_line_spacing(layout, static_cast<float>(look.lineHeight));
  if (!look.wrap) pango_layout_set_single_paragraph_mode(layout, TRUE);
  if (look.maxWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(look.maxWidth * PANGO_SCALE));
    if (look.wrap)
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    else
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  // At most maxLines: the text up to the first line left out, laid out again.
  if (look.wrap && look.maxLines > 0 && pango_layout_get_line_count(layout) > look.maxLines) {
    PangoLayoutLine* first = pango_layout_get_line_readonly(layout, look.maxLines);
    const int cut = first ? first->start_index : static_cast<int>(text.size());
    std::string kept(text.substr(0, static_cast<std::size_t>(cut)));
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == ' ')) kept.pop_back();
    pango_layout_set_text(layout, kept.data(), static_cast<int>(kept.size()));
  }
  return layout;
}

const DrawingText::Laid& DrawingText::laid(std::string_view text, const TextLook& look) {
  if (auto at = cache_.find(std::pair{text, look}); at != cache_.end()) return at->second;
  // Prices and labels move on; keep the set bounded.
  if (cache_.size() >= 1024) {
    for (auto& [_, l] : cache_) g_object_unref(l.layout);
    cache_.clear();
  }
  Laid l;
  l.layout = newLayout(text, look);
  PangoRectangle logical;
  pango_layout_get_extents(l.layout, nullptr, &logical);
  l.box = {static_cast<double>(logical.width) / PANGO_SCALE,
           static_cast<double>(logical.height) / PANGO_SCALE};
  return cache_.emplace(std::pair{std::string(text), look}, l).first->second;
}

TextBox DrawingText::measure(std::string_view text, const TextLook& look) {
  return laid(text, look).box;
}

void DrawingText::draw(cairo_t* cr, std::string_view text, const TextLook& look, double x,
                       double y) {
  // Updating the context marks it changed whatever it finds, and every kept layout is laid out
  // and shaped again at its next use; so only when the target or its scaling is another.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_surface_get_font_options(cairo_get_target(cr), options);
  const Target target{
      cairo_get_target(cr), cairo_font_options_hash(options), m.xx, m.xy, m.yx, m.yy};
  cairo_font_options_destroy(options);
  if (!(target == target_)) {
    pango_cairo_update_context(cr, context_);
    target_ = target;
  }
  const Laid& l = laid(text, look);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, l.layout);
}

}  // namespace drawings::paint
