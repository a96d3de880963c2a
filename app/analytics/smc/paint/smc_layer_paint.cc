#include "analytics/smc/paint/smc_layer_paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/smc/paint/label_texts.h"
#include "analytics/smc/paint/layer_pixels.h"
#include "chart/model/candle_store.h"
#include "chart/model/my_chart_state.h"

namespace smc::paint {
namespace {

using chart::paint::PanelGeometry;
using chart::paint::setColour;

// The plot's x range in bar units, with a bar's room on each side.
struct XWindow {
  double from = 0, to = 0;
  bool crosses(double a, double b) const { return std::max(a, b) >= from && std::min(a, b) <= to; }
};

XWindow xWindow(const PanelGeometry& g) {
  const double a = g.time->indexAt(0);
  const double b = g.time->indexAt(g.plotWidth());
  return {std::min(a, b) - 1, std::max(a, b) + 1};
}

}  // namespace

SmcLayerColors smcLayerColors(const chart::paint::ChartStyle& style) {
  return {style.rising, style.falling, style.smcGap, style.smcEntry, kSmcNeutral, style.surface};
}

SmcPriceLayer::SmcPriceLayer(SmcLevels levels, std::vector<Label> labels, double fontSize,
                             Argb labelBackground)
    : levels_(std::move(levels)),
      labels_(std::move(labels)),
      fontSize_(fontSize),
      labelBackground_(labelBackground) {
  footprints_.reserve(labels_.size());
  for (const auto& l : labels_)
    footprints_.push_back({static_cast<double>(l.box.barIndex), l.box.price, l.box.offsetX,
                           l.box.offsetY, l.box.width, l.box.height});
}

void SmcPriceLayer::paint(cairo_t* cr, const PanelGeometry& g,
                          chart::paint::TextPainter& text) const {
  if (!g.usable()) return;
  const XWindow window = xWindow(g);
  const double top = g.range.max, bottom = g.range.min;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, g.plotWidth(), g.plotHeight());
  cairo_clip(cr);
  // Fills of one colour are one path on whole device pixels: boxes that overlap (open setups
  // on the same levels) are tinted once, and the fill stays a plain span fill.
  std::vector<const SmcZone*> zones;
  zones.reserve(levels_.zones.size());
  for (const auto& z : levels_.zones)
    if (window.crosses(z.x0, z.x1) && z.low <= top && z.high >= bottom) zones.push_back(&z);
  const auto zoneEdges = [&g](const SmcZone& z) {
    const double x0 = g.snap(std::max(g.xOf(std::min(z.x0, z.x1)), -2.0));
    const double x1 = g.snap(std::min(g.xOf(std::max(z.x0, z.x1)), g.plotWidth() + 2));
    return chart::paint::Rect{x0, g.snap(g.yOf(z.high)), x1, g.snap(g.yOf(z.low))};
  };
  // On an image in memory the layer writes its pixels itself: Cairo's scan conversion cost
  // several times the pixels the shapes touch. Elsewhere Cairo draws the same paths.
  auto pixels = LayerPixels::onTarget(cr);
  if (pixels && pixels->scale() != g.deviceScale) pixels.reset();
  if (pixels) {
    // The colours in the order they first show, each the union of its boxes.
    std::vector<LayerPixels::Box> boxes;
    std::vector<std::uint32_t> colours;
    std::vector<const SmcZone*> looks;
    boxes.reserve(zones.size());
    for (const SmcZone* z : zones) {
      const auto look = std::find_if(looks.begin(), looks.end(), [z](const SmcZone* l) {
        return l->color == z->color && l->opacity == z->opacity;
      });
      const int group = static_cast<int>(look - looks.begin());
      if (look == looks.end()) {
        looks.push_back(z);
        colours.push_back(sourcePixel(z->color, z->opacity));
      }
      const auto r = zoneEdges(*z);
      // As an aliased fill takes them: the pixels whose centres lie inside.
      const auto px = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };
      const double ax = pixels->toX(std::min(r.left, r.right)),
                   bx = pixels->toX(std::max(r.left, r.right));
      const double ay = pixels->toY(std::min(r.top, r.bottom)),
                   by = pixels->toY(std::max(r.top, r.bottom));
      boxes.push_back({px(ax), px(ay), px(bx), px(by), group});
    }
    pixels->fillGroups(boxes, colours);
  } else {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (std::size_t i = 0; i < zones.size(); ++i) {
      if (!zones[i]) continue;
      const SmcZone look = *zones[i];
      for (std::size_t j = i; j < zones.size(); ++j) {
        if (!zones[j] || zones[j]->color != look.color || zones[j]->opacity != look.opacity)
          continue;
        const auto r = zoneEdges(*std::exchange(zones[j], nullptr));
        // Clockwise every time, so the winding rule takes the union.
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
      }
      setColour(cr, look.color, look.opacity);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // Lines are filled as thin bars, one fill per look; a dashed look's source is its dash
  // pattern repeated along x, stepped to each line's own start so the dashes do not crawl while
  // panning (stroking dashes cost a path segment each, thousands when open setups run across
  // the whole plot).
  std::vector<const SmcLine*> pending;
  pending.reserve(levels_.lines.size());
  for (const auto& l : levels_.lines)
    if (window.crosses(l.x0, l.x1) && l.y <= top && l.y >= bottom) pending.push_back(&l);
  const auto sameLook = [](const SmcLine& a, const SmcLine& b) {
    return a.color == b.color && a.opacity == b.opacity && a.width == b.width &&
           a.dashOn == b.dashOn && a.dashOff == b.dashOff;
  };
  std::vector<LayerPixels::Rectangle> bars;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (!pending[i]) continue;
    const SmcLine look = *pending[i];
    const double period = look.dashOn + look.dashOff;
    const int px = static_cast<int>(std::lround(period * g.deviceScale));
    const int on = static_cast<int>(std::lround(look.dashOn * g.deviceScale));
    cairo_pattern_t* dashes = nullptr;
    if (look.dashOn > 0 && !pixels) {
      cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, 1);
      cairo_t* t = cairo_create(tile);
      setColour(t, look.color, look.opacity);
      cairo_rectangle(t, 0, 0, on, 1);
      cairo_fill(t);
      cairo_destroy(t);
      dashes = cairo_pattern_create_for_surface(tile);
      cairo_surface_destroy(tile);
      cairo_pattern_set_extend(dashes, CAIRO_EXTEND_REPEAT);
      cairo_pattern_set_filter(dashes, CAIRO_FILTER_NEAREST);
    } else if (!pixels) {
      setColour(cr, look.color, look.opacity);
    }
    const std::uint32_t colour = sourcePixel(look.color, look.opacity);
    bars.clear();
    for (std::size_t j = i; j < pending.size(); ++j) {
      if (!pending[j] || !sameLook(*pending[j], look)) continue;
      const SmcLine& l = *std::exchange(pending[j], nullptr);
      const double y = g.snap(g.yOf(l.y)) + 0.5 / g.deviceScale;
      // Cut to the plot: a setup still open runs back through the whole history.
      const double from = g.xOf(std::min(l.x0, l.x1)), to = g.xOf(std::max(l.x0, l.x1));
      const double a = std::max(from, -2.0), b = std::min(to, g.plotWidth() + 2);
      const LayerPixels::Rectangle bar{a, y - look.width / 2, b - a, look.width};
      if (pixels && look.dashOn > 0) {
        // The pattern's pixel under each target pixel: the pattern sampled at pixel centres
        // moves by whole pixels, as Cairo moves a nearest-sampled pattern that is only shifted.
        const double offset = -pixels->toX(0) - g.deviceScale * from;
        pixels->fillDashed(bar, colour, px, on, static_cast<int>(std::ceil(offset - 0.5)));
        continue;
      }
      if (pixels) {
        bars.push_back(bar);
        continue;
      }
      if (dashes) {
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, g.deviceScale, g.deviceScale);
        cairo_matrix_translate(&m, -from, 0);
        cairo_pattern_set_matrix(dashes, &m);
        cairo_set_source(cr, dashes);
      }
      cairo_rectangle(cr, bar.x, bar.y, bar.width, bar.height);
      if (dashes) cairo_fill(cr);
    }
    if (pixels) {
      pixels->fillRectangles(bars, colour);
    } else if (dashes) {
      cairo_pattern_destroy(dashes);
    } else {
      cairo_fill(cr);
    }
  }
  // The labels in view: their boxes in two fills (end labels a little more opaque), the end
  // labels' outlines one stroke per colour, then the texts.
  std::vector<std::pair<const Label*, chart::paint::Rect>> shown;
  shown.reserve(labels_.size());
  for (const auto& l : labels_) {
    const double cx = g.xOf(l.marker.x) + l.box.offsetX;
    const double cy = g.yOf(l.marker.y) + l.box.offsetY;
    const chart::paint::Rect r{cx - l.box.width / 2, cy - l.box.height / 2, cx + l.box.width / 2,
                               cy + l.box.height / 2};
    if (r.right < 0 || r.left > g.plotWidth() || r.bottom < 0 || r.top > g.plotHeight()) continue;
    shown.emplace_back(&l, r);
  }
  std::vector<LayerPixels::Rounded> rounded;
  for (const bool end : {false, true}) {
    const double radius = end ? 3 : 2, opacity = end ? 0.92 : 0.8;
    rounded.clear();
    for (const auto& [l, r] : shown) {
      if (l->marker.isEndLabel != end) continue;
      if (pixels)
        rounded.push_back({r.left, r.top, r.right, r.bottom, radius});
      else
        chart::paint::roundedRectPath(cr, r, radius);
    }
    if (pixels) {
      pixels->fillRounded(rounded, sourcePixel(labelBackground_, opacity));
    } else {
      setColour(cr, labelBackground_, opacity);
      cairo_fill(cr);
    }
  }
  // An end label is outlined in its colour: it tells how the setup ended.
  cairo_set_line_width(cr, 1);
  std::vector<Argb> outlined;
  for (const auto& [l, r] : shown) {
    if (!l->marker.isEndLabel ||
        std::find(outlined.begin(), outlined.end(), l->marker.color) != outlined.end())
      continue;
    outlined.push_back(l->marker.color);
    rounded.clear();
    for (const auto& [m, box] : shown) {
      if (!m->marker.isEndLabel || m->marker.color != l->marker.color) continue;
      if (pixels)
        rounded.push_back({box.left, box.top, box.right, box.bottom, 3});
      else
        chart::paint::roundedRectPath(cr, box, 3);
    }
    if (pixels) {
      pixels->strokeRounded(rounded, 1, sourcePixel(l->marker.color, 0.8));
    } else {
      setColour(cr, l->marker.color, 0.8);
      cairo_stroke(cr);
    }
  }
  for (const auto& [l, r] : shown) {
    if (pixels) {
      // Centred in the box, as drawIn places it.
      const auto size = text.measure(l->marker.text, fontSize_, 700);
      if (size.width <= r.width() &&
          blendLabelText(*pixels, cr, text, l->marker.text, fontSize_, 700,
                         r.left + (r.width() - size.width) / 2,
                         r.top + (r.height() - size.height) / 2, sourcePixel(l->marker.color)))
        continue;
    }
    // Cairo's own drawing comes after the pixels written so far, and before those after it.
    if (pixels) pixels->done();
    setColour(cr, l->marker.color);
    text.drawIn(cr, l->marker.text, fontSize_, 700, r.left, r.top, r.width(), r.height());
    if (pixels) cairo_surface_flush(cairo_get_group_target(cr));
  }
  if (pixels) pixels->done();
  cairo_restore(cr);
}

std::shared_ptr<const SmcPriceLayer> buildSmcLayer(std::span<const SmcOverlaySetup> setups,
                                                   const chart::paint::PricePanelLayerInput& in) {
  if (setups.empty() || !in.store || !in.style || !in.text || !in.geometry) return nullptr;
  const auto times = in.store->openTimes();
  const auto& g = *in.geometry;
  if (!g.usable()) return nullptr;
  // Only setups that reach the plot, with room for a label beyond their ends: what the frame
  // paints and what the chart's labels in view can meet.
  const double room = 12 * in.fontSize;
  std::vector<PlacedSmcSetup> placed;
  placed.reserve(setups.size());
  for (const auto& s : setups) {
    auto p = placeSmcSetup(times, s);
    if (!p) continue;
    const int from = std::min({p->s, p->orderBlock.value_or(p->s), p->gap.value_or(p->s),
                               p->breakSwing.value_or(p->s), p->sweep.value_or(p->s)});
    const double x0 = g.xOf(from - 0.5) - room, x1 = g.xOf(p->e + 0.5) + room;
    if (x1 < 0 || x0 > g.plotWidth()) continue;
    placed.push_back(*p);
  }
  if (placed.empty()) return nullptr;
  const auto colors = smcLayerColors(*in.style);
  auto levels = smcLevelLines(colors, placed, smcLineWidth(in.style->wide));
  auto markers = smcSetupMarkers(colors, smcLabelTexts(in.language), placed);
  const auto boxes =
      smcMarkerFootprints(markers, in.fontSize, [text = in.text](std::string_view t, double size) {
        const auto measured = text->measure(t, size, 700);
        return std::pair(measured.width, measured.height);
      });
  std::vector<SmcPriceLayer::Label> labels;
  labels.reserve(markers.size());
  for (std::size_t i = 0; i < markers.size(); ++i)
    labels.push_back({std::move(markers[i]), boxes[i]});
  return std::make_shared<SmcPriceLayer>(std::move(levels), std::move(labels), in.fontSize,
                                         colors.labelBackground);
}

chart::paint::PricePanelLayerBuild smcLayerOf(chart::MyChartState& chart) {
  const auto& loaded = chart.candles().loadedAnswer;
  if (!loaded || !loaded->symbol || !loaded->timeframe) return nullptr;
  const auto setups = smcSetupsForChart(chart, *loaded->symbol, *loaded->timeframe);
  if (setups.empty()) return nullptr;
  // The reading stays alive with the build, whatever answer arrives meanwhile.
  return [setups, keep = chart.smcOverlaySetups](const chart::paint::PricePanelLayerInput& in)
             -> std::shared_ptr<const chart::paint::PricePanelLayer> {
    return buildSmcLayer(setups, in);
  };
}

}  // namespace smc::paint
