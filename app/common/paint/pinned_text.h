#pragma once
// The painters' text set-up: a Pango context with fixed font options, so the pictures do not
// follow the desktop's settings, and layouts with tabular digits in the pinned family.

#include <string>

#include <pango/pangocairo.h>

namespace common::paint {

// A new context on the default Cairo font map; the caller unrefs it.
PangoContext* newPinnedTextContext();
// A new layout on `context` with tabular digits; the caller unrefs it.
PangoLayout* newTabularLayout(PangoContext* context);
// The font of `family` at `size` pixels and `weight` on `layout`.
void setLayoutFont(PangoLayout* layout, const std::string& family, double size, int weight);

}  // namespace common::paint
