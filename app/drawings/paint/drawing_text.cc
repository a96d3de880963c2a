#include "drawings/paint/drawing_text.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/paint/pinned_text.h"
#include "drawings/paint/pixel_layer.h"

namespace drawings::paint {

DrawingText::DrawingText(std::string family) : family_(std::move(family)) {
  context_ = common::paint::newPinnedTextContext();
}

DrawingText::~DrawingText() {
  for (auto& [_, l] : cache_) g_object_unref(l.layout);
  g_object_unref(context_);
}

PangoLayout* DrawingText::newLayout(std::string_view text, const TextLook& look) {
  PangoLayout* layout = common::paint::newTabularLayout(context_);
  common::paint::setLayoutFont(layout, family_, look.fontSize, look.weight);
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

DrawingText::Laid& DrawingText::laid(std::string_view text, const TextLook& look) {
  if (auto at = cache_.find(std::pair{text, look}); at != cache_.end()) return at->second;
  // Prices and labels move on; keep the set bounded.
  if (cache_.size() >= 1024) {
    keptBytes_ = 0;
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

void DrawingText::draw(cairo_t* cr, std::string_view text, const TextLook& look, double x, double y,
                       PixelLayer* pixels) {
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
  Laid& l = laid(text, look);
  if (pixels && drawKept(cr, l, x, y, *pixels)) return;
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, l.layout);
}

std::size_t DrawingText::keptPlacements() const {
  std::size_t n = 0;
  for (const auto& [_, l] : cache_) n += l.kept.size();
  return n;
}

namespace {

// The glyphs' coverage (`alone(i)`, each `size` bytes) in layers of consecutive glyphs no two of
// which cover one pixel, one after another; none where a glyph has none.
std::vector<std::uint8_t> glyphLayers(
    std::size_t count, std::size_t size,
    const std::function<std::vector<std::uint8_t>(std::size_t)>& alone) {
  std::vector<std::uint8_t> layers, layer(size, 0);
  bool open = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<std::uint8_t> glyph = alone(i);
    if (glyph.size() != size) return {};
    bool meets = false;
    for (std::size_t k = 0; k < size && !meets; ++k) meets = glyph[k] && layer[k];
    if (meets) {
      layers.insert(layers.end(), layer.begin(), layer.end());
      std::fill(layer.begin(), layer.end(), 0);
    }
    for (std::size_t k = 0; k < size; ++k) layer[k] |= glyph[k];
    open = true;
  }
  if (open) layers.insert(layers.end(), layer.begin(), layer.end());
  return layers;
}

}  // namespace

// The alpha the layers blended in turn in white leave on nothing, as the layer blends them.
std::vector<std::uint8_t> DrawingText::blendedInWhite(const Coverage& c) {
  std::vector<std::uint8_t> alpha;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  auto pixels = PixelLayer::onTarget(cr);
  const std::size_t layer = static_cast<std::size_t>(c.stride) * c.height;
  bool blended = pixels.has_value();
  for (int k = 0; blended && k < c.layers; ++k)
    blended =
        pixels->blendCoverage(cr, 0, 0, c.width, c.height, c.values.data() + k * layer, c.stride);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (blended && data)
    for (int r = 0; r < c.height; ++r)
      for (int k = 0; k < c.width; ++k)
        alpha.push_back(reinterpret_cast<const std::uint32_t*>(data + r * stride)[k] >> 24);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return alpha;
}

bool DrawingText::drawKept(cairo_t* cr, Laid& l, double x, double y, PixelLayer& pixels) {
  const Offset start = pixels.toPixels({x, y});
  if (!(std::fabs(start.x) < 1e6) || !(std::fabs(start.y) < 1e6)) return false;
  // Cairo puts each glyph on the pixel nearest its place, so a text moved by whole pixels
  // covers the same pixels moved.
  const double sx = std::floor(start.x), sy = std::floor(start.y);
  const Placement at{start.x - sx, start.y - sy, pixels.scale()};
  auto kept =
      std::find_if(l.kept.begin(), l.kept.end(), [&](const Coverage& c) { return c.at == at; });
  if (kept == l.kept.end()) {
    // A text drawn once at a place (one moving with the chart) is not worth keeping.
    if (l.overlapping) return false;
    // A label shown at a few places at once (the same range on several drawings) keeps each.
    constexpr std::size_t kPlaces = 8;
    if (std::find(l.seen.begin(), l.seen.end(), at) == l.seen.end()) {
      if (l.seen.size() >= kPlaces) l.seen.erase(l.seen.begin());
      l.seen.push_back(at);
      return false;
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(l.layout, &ink, &logical);
    const auto pixelsOf = [&](int units) { return units * at.scale / PANGO_SCALE; };
    Coverage c;
    c.at = at;
    c.left = static_cast<int>(std::floor(pixelsOf(std::min(ink.x, logical.x)))) - 2;
    c.top = static_cast<int>(std::floor(pixelsOf(std::min(ink.y, logical.y)))) - 2;
    const int right = static_cast<int>(std::ceil(
                          pixelsOf(std::max(ink.x + ink.width, logical.x + logical.width)))) +
                      3;
    const int bottom = static_cast<int>(std::ceil(
                           pixelsOf(std::max(ink.y + ink.height, logical.y + logical.height)))) +
                       3;
    c.width = right - c.left, c.height = bottom - c.top;
    // The glyphs in the order Cairo is given them.
    std::vector<PangoGlyphInfo*> glyphs;
    PangoLayoutIter* iter = pango_layout_get_iter(l.layout);
    do {
      if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter))
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) glyphs.push_back(&run->glyphs->glyphs[i]);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    // The glyphs' coverage as Cairo draws them in white on nothing: alone in a mask (added where
    // they overlap), or on pixels, where Cairo may blend overlapping glyphs one after another;
    // with `alone`, that glyph only (the others hidden as empty glyphs, in their places).
    const auto rendered = [&](cairo_format_t format, cairo_operator_t op, int alone = -1) {
      std::vector<std::uint8_t> values;
      cairo_surface_t* surface = cairo_image_surface_create(format, c.width, c.height);
      cairo_t* m = cairo_create(surface);
      const cairo_matrix_t matrix{at.scale, 0, 0, at.scale, at.fx - c.left, at.fy - c.top};
      cairo_set_matrix(m, &matrix);
      cairo_set_operator(m, op);
      cairo_set_source_rgb(m, 1, 1, 1);
      cairo_move_to(m, 0, 0);
      std::vector<PangoGlyph> shown;
      if (alone >= 0) {
        for (auto* g : glyphs) shown.push_back(g->glyph), g->glyph = PANGO_GLYPH_EMPTY;
        glyphs[alone]->glyph = shown[alone];
      }
      pango_cairo_show_layout(m, l.layout);
      for (std::size_t i = 0; i < shown.size(); ++i) glyphs[i]->glyph = shown[i];
      cairo_destroy(m);
      cairo_surface_flush(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      const unsigned char* data = cairo_image_surface_get_data(surface);
      if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && data) {
        values.resize(static_cast<std::size_t>(c.width) * c.height);
        for (int r = 0; r < c.height; ++r)
          for (int k = 0; k < c.width; ++k)
            values[static_cast<std::size_t>(r) * c.width + k] =
                format == CAIRO_FORMAT_A8
                    ? data[r * stride + k]
                    : reinterpret_cast<const std::uint32_t*>(data + r * stride)[k] >> 24;
      }
      cairo_surface_destroy(surface);
      return values;
    };
    c.stride = c.width;
    c.values = rendered(CAIRO_FORMAT_A8, CAIRO_OPERATOR_ADD);
    const std::vector<std::uint8_t> drawn = rendered(CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_OVER);
    // Where those differ, glyphs whose pixels meet were blended one after another: kept as
    // layers of glyphs that do not meet, blended in turn, where that gives Cairo's pixels (else
    // such a text is Cairo's).
    if (!c.values.empty() && c.values != drawn) {
      c.values = glyphLayers(glyphs.size(), c.values.size(), [&](std::size_t i) {
        return rendered(CAIRO_FORMAT_A8, CAIRO_OPERATOR_ADD, static_cast<int>(i));
      });
      c.layers = static_cast<int>(c.values.size() / drawn.size());
      if (c.values.empty() || blendedInWhite(c) != drawn) c.values.clear();
    }
    if (c.values.empty()) {
      l.overlapping = true;
      return false;
    }
    // A few megabytes of coverage at the most: past that, all is made again as it is drawn.
    constexpr std::size_t kMostBytes = 8 << 20;
    if (keptBytes_ + c.values.size() > kMostBytes) {
      for (auto& [_, other] : cache_) other.kept.clear();
      keptBytes_ = 0;
    }
    if (l.kept.size() >= kPlaces) {
      keptBytes_ -= l.kept.front().values.size();
      l.kept.erase(l.kept.begin());
    }
    keptBytes_ += c.values.size();
    l.kept.push_back(std::move(c));
    kept = l.kept.end() - 1;
  }
  const std::size_t layer = static_cast<std::size_t>(kept->stride) * kept->height;
  for (int k = 0; k < kept->layers; ++k)
    if (!pixels.blendCoverage(cr, static_cast<int>(sx) + kept->left,
                              static_cast<int>(sy) + kept->top, kept->width, kept->height,
                              kept->values.data() + k * layer, kept->stride))
      return false;
  // Where Cairo's drawing of it leaves the path.
  cairo_move_to(cr, x, y);
  return true;
}

}  // namespace drawings::paint
