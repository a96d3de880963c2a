/*
 * Builds what the painters need to lay out text, in the order it is used: a context with every
 * relevant font option set explicitly, a layout on it carrying the digit feature, then a font.
 * Pango keeps its own copy or reference of what each setter receives, so the temporaries are freed
 * here and only the returned objects are left to the caller.
 */
#include "common/paint/pinned_text.h"

namespace common::paint {

PangoContext* newPinnedTextContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  return context;
}

PangoLayout* newTabularLayout(PangoContext* context) {
  PangoLayout* layout = pango_layout_new(context);
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum=1"));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

void setLayoutFont(PangoLayout* layout, const std::string& family, double size, int weight) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family.c_str());
  // Pango counts in 1/PANGO_SCALE units, so a size of 10 passes 10240; being absolute, it ignores
  // the context's resolution.
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

}  // namespace common::paint
