/*
 * Maps candle indexes and values to pixels and back, and paints a sub-panel through those
 * mappings. paintSubPanelChart works from back to front: background and grid, then, clipped to the
 * plot, the time bands, series, extra paths and labels, and once the clip is lifted the levels and
 * axis texts. paintSubPanelPointer and paintSubPanelValueTag draw only what follows the pointer,
 * while subPanelBandKey tells a caller whether the chart itself must be painted again. The cairo
 * context carries its state from one step to the next, so each step that sets a dash clears it
 * again.
 */
#include "chart/paint/sub_panel_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "chart/viewport/price_axis_labels.h"
#include "common/values/number_formats.h"

namespace chart::paint {

// xMin lands on translationX and xMax on translationX + scale * plotWidth(). The negated test also
// catches a NaN span, so an empty axis gives 0 instead of a division by zero.
double SubPanelFrame::xOf(double index) const {
  const double span = xMax - xMin;
  if (!(span > 0)) return 0;
  return scale * ((index - xMin) / span * plotWidth()) + translationX;
}

// Inverse of xOf: it undoes the shift, then the scale, then the axis mapping. The result is
// fractional, and it is not limited to the axis, so a caller needing a candle must round and check
// it.
double SubPanelFrame::indexAt(double x) const {
  const double w = plotWidth();
  if (!(w > 0) || !(scale > 0)) return 0;
  return (x - translationX) / scale / w * (xMax - xMin) + xMin;
}

// Pixel y grows downwards, so `top` maps to 0 and `bottom` to plotHeight(): with a scale of 0 to
// 100 over 200 px, the value 75 lands at y 50. A flat scale puts every value at mid-height.
double SubPanelFrame::yOf(double value, double top, double bottom) const {
  const double span = top - bottom;
  if (!(span > 0)) return plotHeight() / 2;
  return (top - value) / span * plotHeight();
}

double SubPanelFrame::valueAt(double y, double top, double bottom) const {
  if (!(plotHeight() > 0)) return bottom;
  return top - y / plotHeight() * (top - bottom);
}

namespace {

// Strokes the finite values from first to last, both inclusive, in the colour and width already
// set on the context. A value that is not finite ends the run, so gaps stay open. A run of one
// value is only a move and strokes nothing; the caller draws those as dots.
void strokeLine(cairo_t* cr, std::span<const double> values, const SubPanel& panel,
                const SubPanelFrame& f, int first, int last) {
  bool open = false;
  double previousY = 0;
  for (int i = first; i <= last; ++i) {
    const double v = values[static_cast<std::size_t>(i)];
    if (!std::isfinite(v)) {
      open = false;
      continue;
    }
    const double x = f.xOf(i), y = f.yOf(v, panel.top, panel.bottom);
    if (!open) {
      cairo_move_to(cr, x, y);
      open = true;
    } else {
      // A step runs level at the previous height up to the new x, then the line below adds the
      // vertical part.
      if (panel.options.step) cairo_line_to(cr, x, previousY);
      cairo_line_to(cr, x, y);
    }
    previousY = y;
  }
  cairo_stroke(cr);
}

// Fills between the values and zero on one side only. Each run of finite values becomes a closed
// shape standing on the zero line, and the clip keeps just the half above or below it, so
// crossings need no computing.
void fillToZero(cairo_t* cr, std::span<const double> values, const SubPanel& panel,
                const SubPanelFrame& f, int first, int last, bool above, Argb colour) {
  const double zeroY = f.yOf(0, panel.top, panel.bottom);
  setColour(cr, colour);
  cairo_save(cr);
  cairo_rectangle(cr, 0, above ? 0 : zeroY, f.width, above ? zeroY : f.plotHeight() - zeroY);
  cairo_clip(cr);
  int runStart = -1;
  // The loop goes one past last, where `has` is false, so a run reaching the last candle is closed
  // like the others.
  for (int i = first; i <= last + 1; ++i) {
    const bool has = i <= last && std::isfinite(values[static_cast<std::size_t>(i)]);
    if (has && runStart < 0) {
      runStart = i;
      cairo_move_to(cr, f.xOf(i), zeroY);
    }
    if (has)
      cairo_line_to(cr, f.xOf(i),
                    f.yOf(values[static_cast<std::size_t>(i)], panel.top, panel.bottom));
    if (!has && runStart >= 0) {
      cairo_line_to(cr, f.xOf(i - 1), zeroY);
      cairo_close_path(cr);
      runStart = -1;
    }
  }
  cairo_fill(cr);
  // Drops the half-plane clip; without this the fill of the other side and the line would be cut
  // by it.
  cairo_restore(cr);
}

}  // namespace

void paintSubPanelChart(cairo_t* cr, const SubPanel& panel, const SubPanelFrame& f,
                        const ChartStyle& style, TextPainter& text) {
  const auto& o = panel.options;
  setColour(cr, style.background);
  cairo_paint(cr);
  const double plot = f.plotWidth();
  // The background is already painted here, so a panel too small for a plot still covers its area.
  if (!(plot > 0) || !(f.plotHeight() > 0)) return;
  const auto labels = labelValues(panel.bottom, panel.top, o.labelStep);

  if (o.grid) {
    setColour(cr, style.faintOutline, 0.2);
    cairo_set_line_width(cr, 0.7);
    for (double v : labels) {
      const double y = f.yOf(v, panel.top, panel.bottom);
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, plot, y);
    }
    cairo_stroke(cr);
  }

  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, plot, f.plotHeight());
  cairo_clip(cr);
  for (const auto& band : o.timeBands) {
    const double x0 = f.xOf(band.from), x1 = f.xOf(band.to);
    setColour(cr, band.colour, 0.12);
    cairo_rectangle(cr, std::min(x0, x1), 0, std::fabs(x1 - x0), f.plotHeight());
    cairo_fill(cr);
    setColour(cr, band.colour, 0.85);
    cairo_set_line_width(cr, 1);
    const double dash[] = {2, 3};
    cairo_set_dash(cr, dash, 2, 0);
    for (double x : {x0, x1}) {
      // The half pixel centres a 1 px line on a pixel column, so it is not smeared over two.
      cairo_move_to(cr, std::round(x) + 0.5, 0);
      cairo_line_to(cr, std::round(x) + 0.5, f.plotHeight());
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }

  // The first series sets the number of candles. Without series n is 0 and last is at most -1, so
  // the loops over visible candles do not run.
  const int n = panel.series.empty() ? 0 : static_cast<int>(panel.series.front().size());
  const int first = std::max(0, f.firstVisible);
  const int last = std::min(n - 1, f.lastVisible);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (std::size_t m = 0; m < panel.series.size(); ++m) {
    const auto values = panel.series[m];
    // A series too short to reach the last visible candle is skipped whole, as the loops below
    // index it up to last unchecked.
    if (static_cast<int>(values.size()) < last + 1) continue;
    const Argb colour = m < panel.colours.size() ? panel.colours[m] : style.text;
    // The first histogramCount series are bars, the rest are lines.
    if (static_cast<int>(m) < o.histogramCount) {
      setColour(cr, colour);
      cairo_set_line_width(cr, f.barWidth);
      // Butt caps end a bar exactly at its value and at the baseline; other caps would lengthen
      // it.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      const double baseY = f.yOf(o.baseline, panel.top, panel.bottom);
      if (!o.barColour) {
        for (int i = first; i <= last; ++i) {
          const double v = values[static_cast<std::size_t>(i)];
          if (!std::isfinite(v)) continue;
          const double x = f.xOf(i);
          cairo_move_to(cr, x, baseY);
          cairo_line_to(cr, x, f.yOf(v, panel.top, panel.bottom));
        }
        cairo_stroke(cr);
        continue;
      }
      // One path per colour: a pass over the visible bars for each colour they use.
      std::vector<Argb> done;
      // Each start whose colour is new strokes the bars of that colour from there on. For colours
      // A, B, A the first start strokes bars 0 and 2, the second bar 1, and the third finds A in
      // `done`. This relies on barColour giving the same answer for the same bar throughout the
      // paint.
      for (int start = first; start <= last; ++start) {
        const double v0 = values[static_cast<std::size_t>(start)];
        if (!std::isfinite(v0)) continue;
        const Argb c = o.barColour(start, v0);
        if (std::ranges::find(done, c) != done.end()) continue;
        done.push_back(c);
        setColour(cr, c);
        for (int i = start; i <= last; ++i) {
          const double v = values[static_cast<std::size_t>(i)];
          if (!std::isfinite(v) || o.barColour(i, v) != c) continue;
          const double x = f.xOf(i);
          cairo_move_to(cr, x, baseY);
          cairo_line_to(cr, x, f.yOf(v, panel.top, panel.bottom));
        }
        cairo_stroke(cr);
      }
      continue;
    }
    // The fills go first, so the line stays visible on top of them.
    if (o.zeroFills) {
      fillToZero(cr, values, panel, f, first, last, true, o.zeroFills->first);
      fillToZero(cr, values, panel, f, first, last, false, o.zeroFills->second);
    }
    setColour(cr, colour);
    cairo_set_line_width(cr, f.lineWidth);
    strokeLine(cr, values, panel, f, first, last);
    // A value with no finite neighbour leaves no stroke, so it gets a dot sized from the line
    // width.
    const double r = dotRadius(f.lineWidth);
    for (int i = first; i <= last; ++i) {
      if (!isIsolatedValue(values, static_cast<std::size_t>(i))) continue;
      cairo_arc(cr, f.xOf(i), f.yOf(values[static_cast<std::size_t>(i)], panel.top, panel.bottom),
                r, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  for (const auto& path : o.extraSeries) {
    setColour(cr, path.colour);
    cairo_set_line_width(cr, path.width);
    if (!path.dash.empty())
      cairo_set_dash(cr, path.dash.data(), static_cast<int>(path.dash.size()), 0);
    bool open = false;
    for (const auto& p : path.points) {
      // A NaN x is the separator between the pieces of one path; the next point starts a new
      // piece.
      if (std::isnan(p.x)) {
        open = false;
        continue;
      }
      const double x = f.xOf(p.x), y = f.yOf(p.y, panel.top, panel.bottom);
      if (open) {
        cairo_line_to(cr, x, y);
      } else {
        cairo_move_to(cr, x, y);
      }
      open = true;
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    if (path.endDotRadius > 0 && !path.points.empty()) {
      for (const auto* p : {&path.points.front(), &path.points.back()}) {
        if (std::isnan(p->x)) continue;
        // Starts the arc afresh; otherwise cairo would join the two end dots with an edge.
        cairo_new_sub_path(cr);
        cairo_arc(cr, f.xOf(p->x), f.yOf(p->y, panel.top, panel.bottom), path.endDotRadius, 0,
                  2 * M_PI);
      }
      cairo_fill(cr);
    }
  }
  for (const auto& label : o.labels) {
    const auto size = text.measure(label.text, label.fontSize);
    setColour(cr, label.colour);
    text.draw(cr, label.text, label.fontSize, 400, f.xOf(label.x) - size.width / 2,
              f.yOf(label.y, panel.top, panel.bottom) - size.height / 2);
  }
  // Ends the plot clip. The axis texts that follow lie to the right of the plot or under it and
  // would be cut away.
  cairo_restore(cr);

  const double levelFont = style.narrow ? 10 : 12;
  for (double level : o.levels) {
    const double y = std::round(f.yOf(level, panel.top, panel.bottom)) + 0.5;
    setColour(cr, style.secondaryText, 0.5);
    cairo_set_line_width(cr, 1);
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, plot, y);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const auto label = levelLabelText(o, level);
    const auto size = text.measure(label, levelFont);
    // The level's text stands 6 px under or over its line, on the side levelLabelBelow picks from
    // the level's place in the scale.
    const bool below = levelLabelBelow(level, panel.top, panel.bottom);
    setColour(cr, style.secondaryText);
    text.draw(cr, label, levelFont, 400, 6, below ? y + 6 : y - 6 - size.height);
  }

  const AxisDescription axis{panel.bottom, panel.top, o.labelStep.value_or(1)};
  const double font = style.tagFontSize();
  setColour(cr, style.secondaryText);
  for (double v : labels) {
    // Only the text is left out for a crowded value; its grid line has been drawn from the same
    // list.
    if (isCrowdedPriceLabel(axis, v)) continue;
    const auto label = o.valueFormatter ? o.valueFormatter(v) : values::formatQuantity(v);
    // Inside the plot: the labels at the scale's ends are not cut by its edges.
    const double top = axisLabelTop(f.yOf(v, panel.top, panel.bottom), 16, f.plotHeight());
    text.drawIn(cr, label, font, 400, plot + f.rightPadding, top, f.labelWidth, 16,
                TextAlign::Start);
  }

  // The time axis of a panel shown alone, as the price panel draws it.
  for (const auto& label : f.timeLabels) {
    const auto size = text.measure(label.text, label.fontSize);
    text.draw(cr, label.text, label.fontSize, 400, label.centreX - size.width / 2,
              f.plotHeight() + (f.timeAxisHeight - size.height) / 2);
  }
}

void paintSubPanelPointer(cairo_t* cr, const SubPanelFrame& f, const ChartStyle& style) {
  if (!f.pointedIndex || !(f.plotWidth() > 0)) return;
  const double x = std::round(f.xOf(*f.pointedIndex)) + 0.5;
  // Hides the line when zoom or scrolling has moved the pointed candle out of the plot, so it does
  // not run over the value labels.
  if (x < 0 || x > f.plotWidth()) return;
  setColour(cr, style.secondaryText, 0.7);
  cairo_set_line_width(cr, 1);
  const double dash[] = {2, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, f.plotHeight());
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The mixing depends on order, so two fields swapping values normally give another key.
// pointedIndex is left out on purpose of the cache: moving the pointer must not change the key.
std::size_t subPanelBandKey(const SubPanel& p, const SubPanelFrame& f, std::size_t dataVersion) {
  std::size_t key = dataVersion;
  const auto mix = [&key](auto v) {
    key ^= std::hash<decltype(v)>{}(v) + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
  };
  for (double v : {f.width, f.height, f.timeAxisHeight, f.labelWidth, f.rightPadding, f.xMin,
                   f.xMax, f.scale, f.translationX, f.lineWidth, f.barWidth, p.top, p.bottom})
    mix(v);
  for (const auto& label : f.timeLabels) {
    mix(label.text);
    mix(label.centreX);
  }
  mix(f.firstVisible);
  mix(f.lastVisible);
  for (const auto s : p.series) {
    // The address and size stand for a series, not its values. Values rewritten in place change
    // the key only through dataVersion, so the caller must change that with them.
    mix(reinterpret_cast<std::uintptr_t>(s.data()));
    mix(s.size());
  }
  for (Argb c : p.colours) mix(c);
  const auto& o = p.options;
  for (double level : o.levels) mix(level);
  // Bands and labels count only by number here; moving or recolouring one has to show in
  // dataVersion.
  mix(o.timeBands.size());
  mix(o.labels.size());
  for (const auto& path : o.extraSeries) {
    mix(path.points.size());
    if (!path.points.empty()) mix(path.points.front().y), mix(path.points.back().y);
  }
  mix(o.labelStep.value_or(0));
  return key;
}

void paintSubPanelValueTag(cairo_t* cr, const std::string& label, double y, const SubPanelFrame& f,
                           const ChartStyle& style, TextPainter& text) {
  if (label.empty()) return;
  const double font = style.tagFontSize();
  const double w = f.reservedRight();
  setColour(cr, style.secondaryText, 0.7);
  cairo_set_line_width(cr, 1);
  const double dash[] = {2, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 0, std::round(y) + 0.5);
  // The guide stops where the right reserve starts, and the max keeps it from running left of 0 in
  // a frame narrower than the reserve.
  cairo_line_to(cr, std::max(0.0, f.width - w), std::round(y) + 0.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  const auto box = pointerTagBox(y, f.plotHeight(), font);
  setColour(cr, style.tag);
  const double x = f.width - w, r = 2;
  // Four quarter arcs, clockwise from the top right corner, make the rounded box; cairo adds the
  // straight sides between them.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, box.top + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, box.top + box.height - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, box.top + box.height - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, box.top + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColour(cr, style.text);
  text.drawIn(cr, label, font, 600, x, box.top, w, box.height);
}

}  // namespace chart::paint
