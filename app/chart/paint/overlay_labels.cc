/*
 * Finds places for the small text labels over the plot, then paints them. The helpers turn TD
 * counts into obstacles and divergence signals into labels; placeOverlayLabels combines these with
 * swing chips and the visible extremes. It works in a fixed order of obstacles, divergences,
 * chips, highest mark and lowest mark, and adds each result to one list of taken rectangles, so
 * earlier labels have first choice. paintOverlayLabels draws the finished list without moving
 * anything, which is why measuring and drawing must use the same font size and weight.
 */
#include "chart/paint/overlay_labels.h"

#include <algorithm>
#include <cmath>

#include "chart/model/chart_paint_texts.h"
#include "common/values/number_formats.h"
#include "indicators/rsi_divergence_texts.h"

namespace chart::paint {

// The size is kept. In bounds of 0 to 100, a span of 95 to 115 moves to 80 to 100. The left and
// top edges are settled last and win when the rectangle is too large: 20 to 130 becomes 0 to 110
// and sticks out on the right.
Rect clampRectInto(const Rect& r, const Rect& bounds) {
  double dx = 0;
  if (r.right > bounds.right) dx = bounds.right - r.right;
  if (r.left + dx < bounds.left) dx = bounds.left - r.left;
  double dy = 0;
  if (r.bottom > bounds.bottom) dy = bounds.bottom - r.bottom;
  if (r.top + dy < bounds.top) dy = bounds.top - r.top;
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

namespace {

// Rectangles that merely share an edge have no common area and count as free of each other.
double overlapArea(const Rect& a, const Rect& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

Rect grown(const Rect& r, double by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

Rect sized(double left, double top, double w, double h) { return {left, top, left + w, top + h}; }

}  // namespace

// Candidates are judged after clamping, since moving one into the bounds can push it onto a placed
// label. The covered area is summed per placed rectangle, so a spot under two of them counts
// twice. An empty candidate list gives an empty rectangle.
Rect placeOverlayLabel(std::span<const Rect> candidates, std::span<const Rect> placed,
                       const Rect& bounds) {
  std::optional<Rect> best;
  double bestSum = 0;
  for (const auto& candidate : candidates) {
    const Rect moved = clampRectInto(candidate, bounds);
    double sum = 0;
    for (const auto& p : placed) sum += overlapArea(moved, grown(p, 3));
    if (sum == 0) return moved;
    if (!best || sum < bestSum) {
      best = moved;
      bestSum = sum;
    }
  }
  return best.value_or(Rect{});
}

// The label's offset becomes offsetY, so the obstacle gets the same centre as the drawn count. A
// box size of 16 gives a width of 16 for a count of 9 and 24.8 for 13.
std::vector<OverlayObstacle> tdCountFootprints(std::span<const TdCountLabel> labels) {
  std::vector<OverlayObstacle> out;
  out.reserve(labels.size());
  for (const auto& td : labels) {
    const double width = td.count >= 10 ? 1.55 * td.boxSize : td.boxSize;
    out.push_back({static_cast<double>(td.index), td.price, 0, td.offset, width, td.boxSize});
  }
  return out;
}

// Each label is anchored at the divergence's second pivot. An empty describe function is allowed
// and leaves the tooltip empty, which later means no tooltip area.
std::vector<RsiDivergenceLabel> rsiDivergenceTypeMarkers(
    std::span<const indicators::RsiDivergenceSignal> divergences, Argb rising, Argb falling,
    texts::Language language,
    const std::function<std::string(const indicators::RsiDivergenceSignal&)>& describe) {
  namespace ct = chart::chart_texts;
  namespace rt = indicators::divergence_texts;
  std::vector<RsiDivergenceLabel> out;
  out.reserve(divergences.size());
  for (const auto& d : divergences) {
    const bool up = d.kind == indicators::RsiDivergenceKind::Up;
    const auto& name = up ? (d.forming ? ct::kUpTypeForming : rt::kUpType)
                          : (d.forming ? ct::kDownTypeForming : rt::kDownType);
    out.push_back({up, up ? rising : falling, static_cast<double>(d.secondIndex),
                   std::string(name.form(language)), d.secondPrice,
                   describe ? describe(d) : std::string(), d.forming ? 0.5 : 1.0});
  }
  return out;
}

std::vector<PlacedLabel> placeOverlayLabels(const OverlayLabelInputs& in, const PanelGeometry& g,
                                            const TextMeasure& measure) {
  std::vector<PlacedLabel> out;
  const double W = g.plotWidth();
  const double H = g.plotHeight();
  if (!g.usable() || !(W > 0) || !(H > 0)) return out;
  const Rect bounds{0, 0, W, H};
  std::vector<Rect> placed;
  for (const auto& o : in.obstacles) {
    const double cx = g.xOf(o.index) + o.offsetX;
    const double cy = g.yOf(o.price) + o.offsetY;
    // The 6 px here add to the 3 px placeOverlayLabel grows by, so labels try to stay 9 px away
    // from these obstacles.
    placed.push_back(
        grown({cx - o.width / 2, cy - o.height / 2, cx + o.width / 2, cy + o.height / 2}, 6));
  }
  const double fs = in.chipFontSize;

  for (const auto& d : in.divergences) {
    const double cx = g.xOf(d.index);
    const double cy = g.yOf(d.price);
    // A pivot up to 40 px outside the plot still gets its label, which clamping then pulls to the
    // edge.
    if (!std::isfinite(cx) || !std::isfinite(cy) || cx < -40 || cx > W + 40) continue;
    const auto size = measure(d.text, fs, 700);
    const double w = size.width + 4;
    const double h = size.height + 4;
    // An up type goes below its pivot and a down type above, and c steps further away from the
    // price. With cy = 100 and h = 16, the up tops are 110, 128, 146 and 164, and the down tops
    // 74, 56, 38 and 20.
    const double v = d.upType ? cy + 10 : cy - 10 - h;
    const double c = d.upType ? h + 2 : -(h + 2);
    // Four centred places moving outwards come first, then right and left of the pivot at the two
    // nearest heights.
    const Rect candidates[] = {sized(cx - w / 2, v, w, h),
                               sized(cx - w / 2, v + c, w, h),
                               sized(cx - w / 2, v + 2 * c, w, h),
                               sized(cx - w / 2, v + 3 * c, w, h),
                               sized(cx + 6, v, w, h),
                               sized(cx - w - 6, v, w, h),
                               sized(cx + 6, v + c, w, h),
                               sized(cx - w - 6, v + c, w, h)};
    const Rect r = placeOverlayLabel(candidates, placed, bounds);
    placed.push_back(r);
    const std::string id =
        std::to_string(static_cast<long>(d.index)) + ":" + (d.upType ? "true" : "false");
    PlacedLabel label{PlacedLabel::Kind::Divergence,
                      "price-rsi-divergence-label:" + id,
                      r,
                      d.text,
                      d.colour,
                      d.opacity,
                      fs,
                      d.tooltip,
                      std::nullopt,
                      {}};
    if (!d.tooltip.empty()) label.tooltipArea = grown(r, 4);
    out.push_back(std::move(label));
  }

  // A chip goes beside its box, never on it: the boxes are obstacles first, and the chips keep
  // 4 px from them, clear of the 3 px an obstacle grows by.
  std::vector<std::pair<const SwingChip*, Rect>> boxed;
  // All boxes are registered before the first chip is placed, so a chip avoids the other swings'
  // boxes as well as its own. A marker without a box in the window gets no chip.
  for (const auto& chip : in.swingChips) {
    if (const auto box = swingMarkerBox(chip.marker, in.swingWindow)) {
      boxed.emplace_back(&chip, *box);
      placed.push_back(*box);
    }
  }
  for (const auto& [chip, box] : boxed) {
    const bool high = chip->marker.high;
    const auto size = measure(chip->text, fs, 700);
    const double w = size.width + 0.8 * fs;
    const double h = size.height + 0.24 * fs;
    // Away from the candle first (over a high, under a low), then the other side, then further.
    const double C = high ? box.top - h - 4 : box.bottom + 4;
    // For a high with its box from 50 to 70 and h = 14, C is 32, D is 74, E is 16 and M is 53. At
    // C the chip ends at 46, just clear of the box grown to 47.
    const double D = high ? box.bottom + 4 : box.top - h - 4;
    const double E = high ? C - h - 2 : C + h + 2;
    const double M = (box.top + box.bottom - h) / 2;
    const double L = box.left, R = box.right;
    const Rect candidates[] = {
        sized(L, C, w, h), sized(R - w, C, w, h), sized(L, D, w, h),     sized(R - w, D, w, h),
        sized(L, E, w, h), sized(R - w, E, w, h), sized(R + 4, M, w, h), sized(L - w - 4, M, w, h)};
    const Rect r = placeOverlayLabel(candidates, placed, bounds);
    placed.push_back(r);
    out.push_back({PlacedLabel::Kind::Chip,
                   high ? "price-swing-chip-high" : "price-swing-chip-low",
                   r,
                   chip->text,
                   chip->marker.colour,
                   1,
                   fs,
                   {},
                   std::nullopt,
                   {}});
  }

  // Places the mark of one extreme. An extreme whose price lies above or below the plot gets none,
  // rather than one clamped to an edge where it would point at the wrong price.
  const auto mark = [&](const CandlePrice& extreme, bool high) {
    const double cx = g.xOf(extreme.index);
    if (!std::isfinite(cx)) return;
    const double cy = g.yOf(extreme.price);
    if (!std::isfinite(cy) || cy < 0 || cy > H) return;
    const std::string priceText = values::formatPrice(extreme.price);
    const auto size = measure("← " + priceText, in.markFontSize, 500);
    // Capped at the plot's size so that clamping can always fit the whole rectangle inside.
    const double w = std::min(size.width, W);
    const double h = std::min(size.height, H);
    // u is the place next to the price on the outer side, v the step away from the candle, and
    // inner the first place on the opposite side. For a high at cy = 100 with h = 14, the outer
    // tops run 83, 66, 49, 32, 15 and the inner ones 103, 120, 137, 154.
    const double u = high ? cy - h - 3 : cy + 3;
    const double v = high ? -(h + 3) : h + 3;
    const double inner = high ? cy + 3 : cy - h - 3;
    struct Candidate {
      Rect rect;
      bool right;
    };
    std::vector<Candidate> candidates;
    for (int j = 0; j <= 4; ++j) candidates.push_back({sized(cx + 4, u + j * v, w, h), true});
    for (int j = 0; j <= 4; ++j) candidates.push_back({sized(cx - w - 4, u + j * v, w, h), false});
    for (int k = 0; k <= 3; ++k) candidates.push_back({sized(cx + 4, inner - k * v, w, h), true});
    // When the text does not fit to the right, the right-hand places are removed; clamping would
    // slide them back over the candle. The five places on the left remain, so the list is not
    // empty.
    const bool rightKept = !(cx + 4 + w > W);
    if (!rightKept) std::erase_if(candidates, [](const Candidate& c) { return c.right; });
    std::vector<Rect> rects;
    for (const auto& c : candidates) rects.push_back(c.rect);
    const Rect r = placeOverlayLabel(rects, placed, bounds);
    placed.push_back(r);
    // placeOverlayLabel returns only a rectangle, so the side is found again by clamping the
    // candidates the same way and taking the first equal one. The side decides which end of the
    // text carries the arrow, so that it points at the candle.
    bool right = false;
    if (rightKept) {
      right = candidates.front().right;
      for (const auto& c : candidates) {
        if (clampRectInto(c.rect, bounds) == r) {
          right = c.right;
          break;
        }
      }
    }
    namespace ct = chart::chart_texts;
    const auto& row = high ? ct::kHighestVisible : ct::kLowestVisible;
    out.push_back({PlacedLabel::Kind::Mark,
                   high ? "price-visible-high" : "price-visible-low",
                   r,
                   right ? "← " + priceText : priceText + " →",
                   0,
                   1,
                   in.markFontSize,
                   {},
                   std::nullopt,
                   std::string(row.form(in.language)) + ": " + priceText});
  };
  // The highest mark goes first and becomes an obstacle for the lowest.
  if (in.highest) mark(*in.highest, true);
  if (in.lowest) mark(*in.lowest, false);
  return out;
}

void paintOverlayLabels(cairo_t* cr, std::span<const PlacedLabel> labels, const ChartStyle& style,
                        TextPainter& text) {
  for (const auto& label : labels) {
    const auto& r = label.rect;
    switch (label.kind) {
      case PlacedLabel::Kind::Divergence:
        // The label's opacity also fades its backing: at 0.5 the background is drawn at 0.425.
        setColour(cr, style.background, 0.85 * label.opacity);
        roundedRectPath(cr, r, 0.25 * label.fontSize);
        cairo_fill(cr);
        setColour(cr, label.colour, label.opacity);
        text.drawIn(cr, label.text, label.fontSize, 700, r.left, r.top, r.width(), r.height());
        break;
      case PlacedLabel::Kind::Chip:
        setColour(cr, style.background, 0.92);
        roundedRectPath(cr, r, 0.35 * label.fontSize);
        // The path is kept so that the same outline can be stroked as the border.
        cairo_fill_preserve(cr);
        setColour(cr, label.colour, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        setColour(cr, label.colour);
        text.drawIn(cr, label.text, label.fontSize, 700, r.left, r.top, r.width(), r.height());
        break;
      case PlacedLabel::Kind::Mark:
        setColour(cr, style.background, 0.9);
        cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
        cairo_fill(cr);
        // Marks take the style's text colour; the colour stored in the label is not read.
        setColour(cr, style.text);
        text.drawIn(cr, label.text, label.fontSize, 500, r.left, r.top, r.width(), r.height());
        break;
    }
  }
}

}  // namespace chart::paint
