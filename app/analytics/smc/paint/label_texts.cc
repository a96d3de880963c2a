#include "analytics/smc/paint/label_texts.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/paint/pinned_text.h"

namespace smc::paint {
namespace {

// The family the chart's text painter draws in; a painter of another lays its texts out
// otherwise, which the measure check below finds.
constexpr const char* kFamily = "DejaVu Sans";

struct Metrics {
  double width = 0, height = 0, baseline = 0;
};

struct Mask {
  int width = 0, height = 0, margin = 0;
  std::vector<std::uint8_t> values;
};

// Bounded: the labels' words in a language or two, at a size or two.
constexpr std::size_t kMostKept = 256;

struct Kept {
  PangoContext* context = common::paint::newPinnedTextContext();
  std::map<std::tuple<std::string, double, int>, Metrics, std::less<>> metrics;
  std::map<std::tuple<std::string, double, int, double, int>, Mask, std::less<>> masks;
  Kept() = default;
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;
  ~Kept() { g_object_unref(context); }
};

// The text's box and baseline as a layout set up as the painter's has them.
const Metrics& metricsOf(Kept& kept, cairo_t* cr, std::string_view text, double size, int weight) {
  const auto key = std::tuple{std::string(text), size, weight};
  if (auto at = kept.metrics.find(key); at != kept.metrics.end()) return at->second;
  if (kept.metrics.size() >= kMostKept) kept.metrics.clear();
  pango_cairo_update_context(cr, kept.context);
  PangoLayout* layout = common::paint::newTabularLayout(kept.context);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  common::paint::setLayoutFont(layout, kFamily, size, weight);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const Metrics m{static_cast<double>(logical.width) / PANGO_SCALE,
                  static_cast<double>(logical.height) / PANGO_SCALE,
                  static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE};
  g_object_unref(layout);
  return kept.metrics.emplace(key, m).first->second;
}

}  // namespace

bool blendLabelText(LayerPixels& pixels, cairo_t* cr, chart::paint::TextPainter& painter,
                    std::string_view text, double fontSize, int weight, double x, double y,
                    std::uint32_t colour) {
  // Pango lays glyphs out on whole units of an unscaled user space, which are whole pixels only
  // at a whole device scale.
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  const double scale = pixels.scale();
  if (matrix.xx != 1 || matrix.yy != 1 || scale != std::round(scale) || text.empty()) return false;
  thread_local Kept kept;
  const Metrics& metrics = metricsOf(kept, cr, text, fontSize, weight);
  const auto measured = painter.measure(text, fontSize, weight);
  if (measured.width != metrics.width || measured.height != metrics.height) return false;
  // A glyph lands on the pixel its place rounds to: across, the text's place rounded and the
  // glyph's whole offset; down, the box's top pixel and where the baseline falls from the
  // fraction of the top.
  const double left = pixels.toX(x), top = pixels.toY(y);
  const double base = metrics.baseline * scale;
  const double fraction = top - std::floor(top);
  const int row = static_cast<int>(std::floor(fraction + (base - std::floor(base)) + 0.5));
  const auto key = std::tuple{std::string(text), fontSize, weight, scale, row};
  auto at = kept.masks.find(key);
  if (at == kept.masks.end()) {
    if (kept.masks.size() >= kMostKept) kept.masks.clear();
    Mask mask;
    mask.margin = static_cast<int>(std::ceil(fontSize * scale / 2)) + 2;
    mask.width = static_cast<int>(std::ceil(metrics.width * scale)) + 2 * mask.margin;
    mask.height = static_cast<int>(std::ceil(metrics.height * scale)) + 2 * mask.margin;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height);
    cairo_surface_set_device_scale(image, scale, scale);
    cairo_t* m = cairo_create(image);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    // At this fraction of a pixel down, as the text it stands for.
    painter.draw(m, text, fontSize, weight, mask.margin / scale, (mask.margin + fraction) / scale);
    cairo_destroy(m);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && data) {
      mask.values.resize(static_cast<std::size_t>(mask.width) * mask.height);
      for (int r = 0; r < mask.height; ++r)
        std::memcpy(mask.values.data() + static_cast<std::size_t>(r) * mask.width,
                    data + static_cast<std::ptrdiff_t>(r) * stride, mask.width);
    }
    cairo_surface_destroy(image);
    if (mask.values.empty()) return false;
    at = kept.masks.emplace(key, std::move(mask)).first;
  }
  const Mask& mask = at->second;
  pixels.blendMask(static_cast<int>(std::floor(left + 0.5)) - mask.margin,
                   static_cast<int>(std::floor(top)) - mask.margin, mask.width, mask.height,
                   mask.values.data(), mask.width, colour);
  return true;
}

}  // namespace smc::paint
