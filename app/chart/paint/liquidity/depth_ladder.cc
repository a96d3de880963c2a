/*
 * Sums order-book quantities into price bands, lays them out as bars and labels, and draws that
 * layout with Cairo. buildDepthLadderView does the geometry and paintDepthLadder only reads its
 * result, so label sizes are measured before anything is drawn. Higher prices sit nearer the top,
 * `high` at y 0 and `low` at y `h`. Labels pass through placeLadderLabel one at a time, and each
 * box it returns becomes an obstacle for the later ones.
 */
#include "chart/paint/liquidity/depth_ladder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "chart/liquidity/liquidity_status.h"
#include "chart/liquidity/liquidity_texts.h"

namespace chart::paint {
namespace {

bool overlaps(const Rect& a, const Rect& b) {
  // Against b grown by 1 px; edges that only touch do not count.
  return a.left < b.right + 1 && a.right > b.left - 1 && a.top < b.bottom + 1 &&
         a.bottom > b.top - 1;
}

// The pointer is into `placed`, so it holds only until that vector changes.
const Rect* firstOverlap(const Rect& r, const std::vector<Rect>& placed) {
  for (const auto& p : placed)
    if (overlaps(r, p)) return &p;
  return nullptr;
}

void moveTo(Rect& r, double top) {
  const double h = r.height();
  r.top = top, r.bottom = top + h;
}

struct Entry {
  long band = 0;
  double size = 0;
  bool ask = false;
};

}  // namespace

std::optional<Rect> placeLadderLabel(Rect r, const std::vector<Rect>& placed, bool biggest,
                                     bool ask, double height) {
  if (!firstOverlap(r, placed)) return r;
  if (!biggest) return std::nullopt;
  for (int step = 0; step < 20; ++step) {
    const Rect* hit = firstOverlap(r, placed);
    if (!hit) break;
    // The 2 px gap clears the 1 px margin of overlaps: an ask label 12 high against a box with top
    // 50 moves to 36..48, short of the 49 where an overlap starts. The new place may hit another
    // box, hence the loop.
    moveTo(r, ask ? hit->top - 2 - r.height() : hit->bottom + 2);
  }
  // Comes last, so staying within the height wins over keeping clear. The max keeps clamp's bounds
  // in order when the label is taller than `height`.
  moveTo(r, std::clamp(r.top, 0.0, std::max(height - r.height(), 0.0)));
  return r;
}

DepthLadderView buildDepthLadderView(const market_data::LiquidityGrid* grid,
                                     const LiquiditySettings& s, double low, double high, double w,
                                     double h, const LadderMeasure& measure) {
  DepthLadderView view;
  view.width = w, view.height = h;
  // The negated comparisons turn away NaN as well as zero and negative values; the early view has
  // no bars, labels or mid line.
  if (!grid || !(high > low) || !(w > 0) || !(h > 0) || !(grid->bucketSize > 0)) return view;
  const auto y = [&](double v) { return (high - v) / (high - low) * h; };
  const long c = std::max(1, s.band);
  const double v = grid->bucketSize * double(c);
  std::map<long, double> bidBands, askBands;
  for (std::size_t i = 0; i < grid->bucketCount(); ++i) {
    // With base 200 and c 10, bucket 7 gives 207 / 10, so band 20, covering prices 20 * v to 21 *
    // v.
    const long band = static_cast<long>((grid->base + static_cast<long>(i)) / c);
    // Only positive, finite quantities count: the widest bar is the scale of every other.
    if (grid->bids[i] > 0 && std::isfinite(grid->bids[i])) bidBands[band] += grid->bids[i];
    if (i < grid->asks.size() && grid->asks[i] > 0 && std::isfinite(grid->asks[i]))
      askBands[band] += grid->asks[i];
  }
  std::vector<Entry> entries;
  const auto take = [&](const std::map<long, double>& bands, bool ask) {
    for (const auto& [band, size] : bands)
      if ((band + 1) * v >= low && band * v <= high) entries.push_back({band, size, ask});
  };
  if (s.bids) take(bidBands, false);
  if (s.asks) take(askBands, true);
  if (entries.empty()) return view;
  double maxSize = 0;
  for (const auto& e : entries) maxSize = std::max(maxSize, e.size);
  // Finite quantities can still add up to infinity, which would spoil the bar widths' ratios.
  if (!(maxSize > 0) || !std::isfinite(maxSize)) return view;
  // Per side by size: the first is the biggest wall, the first three the top three.
  std::vector<const Entry*> bySize[2];
  // Ranks and candidates point into `entries`, which must not change from here on.
  for (const auto& e : entries) bySize[e.ask].push_back(&e);
  for (auto& side : bySize)
    std::stable_sort(side.begin(), side.end(),
                     [](const Entry* a, const Entry* b) { return a->size > b->size; });
  const auto rankOf = [&](const Entry& e) {
    const auto& side = bySize[e.ask];
    return static_cast<int>(std::find(side.begin(), side.end(), &e) - side.begin());
  };

  struct Candidate {
    const Entry* entry;
    Rect bar;
    bool biggest;
  };
  std::vector<Candidate> candidates;
  const double room = std::max(w - 34, 0.0);
  for (const auto& e : entries) {
    const double top = y(double(e.band + 1) * v);
    const double height = std::max(y(double(e.band) * v) - top - 1, 1.0);
    // With w 100, room is 66: the largest bar spans 2 to 68, one of half its size 2 to 35.
    const Rect bar{2, top, 2 + e.size / maxSize * room, top + height};
    view.bars.push_back({bar, e.ask ? s.ask : s.bid});
    const int rank = rankOf(e);
    if (rank == 0 || (rank < 3 && height >= 6)) candidates.push_back({&e, bar, rank == 0});
  }
  // The biggest walls are placed first; smaller ones must then fit around them or go unlabelled.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    if (a.biggest != b.biggest) return a.biggest;
    return a.entry->size > b.entry->size;
  });
  std::vector<Rect> placed;
  for (const auto& cand : candidates) {
    const std::string text = formatCompactVolume(cand.entry->size);
    const int weight = cand.biggest ? 700 : 400;
    const auto size = measure(text, kLadderLabelSize, weight);
    const double tw = std::min(size.width, kLadderLabelMaxWidth);
    // Bars start at 2, so width + 4 puts the text 2 px past the bar's end; near the right edge it
    // is pulled back over the bar.
    const double x = std::min(cand.bar.width() + 4, std::max(w - tw, 2.0));
    const double ty = std::clamp(cand.bar.top + (cand.bar.height() - size.height) / 2, 0.0,
                                 std::max(h - size.height, 0.0));
    const auto box = placeLadderLabel({x - 1, ty, x + tw + 1, ty + size.height}, placed,
                                      cand.biggest, cand.entry->ask, h);
    if (!box) continue;
    placed.push_back(*box);
    view.labels.push_back({text, cand.biggest, *box});
  }
  view.midY = y(grid->mid);
  return view;
}

void paintDepthLadder(cairo_t* cr, const DepthLadderView& view, Argb textColour,
                      TextPainter& text) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, view.width, view.height);
  cairo_clip(cr);
  for (const auto& bar : view.bars) {
    setColour(cr, bar.colour, 0.85);
    cairo_rectangle(cr, bar.rect.left, bar.rect.top, bar.rect.width(), bar.rect.height());
    cairo_fill(cr);
  }
  for (const auto& label : view.labels) {
    cairo_set_source_rgba(cr, 0, 0, 0, 179 / 255.0);
    cairo_rectangle(cr, label.box.left, label.box.top, label.box.width(), label.box.height());
    cairo_fill(cr);
    setColour(cr, textColour);
    text.draw(cr, label.text, kLadderLabelSize, label.biggest ? 700 : 400, label.box.left + 1,
              label.box.top, kLadderLabelMaxWidth);
  }
  if (view.midY) {
    setColour(cr, textColour, 0.5);
    cairo_set_line_width(cr, 1);
    // Dashes of 3 px every 6 px, gathered into one path and stroked once.
    for (double x = 0; x < view.width; x += 6) {
      cairo_move_to(cr, x, *view.midY);
      cairo_line_to(cr, std::min(x + 3, view.width), *view.midY);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

std::string_view ladderStatusText(market_data::OrderBookStatus status, texts::Language language) {
  // Every status but error reads as connecting.
  return (status == market_data::OrderBookStatus::error ? liquidity_texts::kUnavailable
                                                        : liquidity_texts::kConnecting)
      .form(language);
}

}  // namespace chart::paint
