/*
 * Turns replay readings and trades from JSON into a plain numeric series, then paints that series
 * as a chart in layers. buildReplayChartSeries does the JSON reading and gives each series a fresh
 * revision; paint compares that revision, with the size, scale, label size and colours, to the key
 * of the picture it kept, and redraws the picture when they differ. It then copies the picture,
 * draws the cursor and lays trades and labels on top. The picture, the cursor ring and the trades
 * each compute heights from the same low, span and plot share, so a change to that mapping must be
 * made in all three. A painter reuses its picture, layout and scratch vectors, so two paints must
 * not run on it at once.
 */
#include "analytics/scanner/paint/replay_chart_painter.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "analytics/scanner/replay/replay_geometry.h"
#include "analytics/scanner/replay/replay_observations.h"
#include "common/json_fields.h"
#include "common/paint/pinned_text.h"
#include "common/values/number_formats.h"

namespace scanner::paint {
namespace {

// Floor for the value range: when all values are equal, the span that heights are divided by still
// stays above zero.
constexpr double kMinimumRange = 0.0000001;
constexpr double kMarginShare = 0.06;
constexpr Argb kPriceLine = 0xFF38BDF8;
constexpr Argb kConfidenceDot = 0xFFA78BFA;
constexpr Argb kCursorRing = 0xFFFFFFFF;

std::optional<double> memberNumber(const nlohmann::json& object, const char* member) {
  return replay::readReplayNumber(common::memberOrNull(object, member));
}

// Missing, zero and negative values fail here, and so does NaN, because the comparison is false.
// They neither stretch the range nor count as prices.
bool usableForRange(const std::optional<double>& value) { return value && *value > 0; }

// Null and unknown text get different states, but both end without a name in stateName and so
// share the plain dot.
BreakoutState stateOf(const nlohmann::json& value) {
  if (value.is_null()) return BreakoutState::none;
  std::string text = common::textOrJson(value);
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (text == "WATCH") return BreakoutState::watch;
  if (text == "BREAKOUT") return BreakoutState::breakout;
  if (text == "CONFIRMED") return BreakoutState::confirmed;
  if (text == "FAILED") return BreakoutState::failed;
  return BreakoutState::other;
}

std::string_view stateName(BreakoutState state) {
  switch (state) {
    case BreakoutState::watch:
      return "WATCH";
    case BreakoutState::breakout:
      return "BREAKOUT";
    case BreakoutState::confirmed:
      return "CONFIRMED";
    case BreakoutState::failed:
      return "FAILED";
    case BreakoutState::none:
    case BreakoutState::other:
      break;
  }
  // An empty name matches no status, so breakoutStatusMarker gives none and the caller falls back
  // to the early warning dot.
  return {};
}

std::optional<common::Instant> instantOf(const nlohmann::json& object, const char* member) {
  const auto text = common::textOrNone(object, member);
  return common::tryParseDateTime(text.value_or(std::string()));
}

constexpr double kDotRadius = 1.5;
constexpr double kThinTolerance = 0.2;    // device pixels a dropped point may stray
constexpr std::size_t kLongestDrop = 64;  // points dropped in a row at most
constexpr std::size_t kStrokeChunk = 32;  // Cairo strokes short paths much faster

// Squared distance of p from the segment a–b.
double squaredDistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length = dx * dx + dy * dy;
  // When both ends coincide there is no direction to project on; t = 0 then measures the distance
  // to a and avoids dividing by zero.
  double t = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
  // Keeps the nearest point on the segment, not on the endless line. With a = (0, 0), b = (10, 0)
  // and p = (13, 4), t is 1.3 and becomes 1, so the result is 9 + 16 = 25 where the endless line
  // would give 16.
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - (ax + t * dx);
  const double ey = py - (ay + t * dy);
  return ex * ex + ey * ey;
}

}  // namespace

ReplayChartSeries buildReplayChartSeries(std::span<const nlohmann::json* const> observations,
                                         std::span<const nlohmann::json* const> trades) {
  // Shared by all calls and atomic, so series built on different threads still get distinct
  // numbers. The first is 1, which keeps a built series apart from the 0 of a default key.
  static std::atomic<std::uint64_t> lastRevision = 0;
  ReplayChartSeries series;
  series.revision = ++lastRevision;
  series.positions = replay::replayXPositions(observations);
  series.points.reserve(observations.size());
  std::string previousKey;
  std::size_t positivePrices = 0;
  double lowest = 0;
  double highest = 0;
  bool anyValue = false;
  // The first usable value sets both ends, so the initial zeros of lowest and highest do not enter
  // the range.
  const auto widen = [&](const std::optional<double>& value) {
    if (!usableForRange(value)) return;
    lowest = anyValue ? std::min(lowest, *value) : *value;
    highest = anyValue ? std::max(highest, *value) : *value;
    anyValue = true;
  };
  for (std::size_t i = 0; i < observations.size(); ++i) {
    const auto& observation = *observations[i];
    ReplayChartPoint point;
    point.price = memberNumber(observation, "price");
    point.support = memberNumber(observation, "support_level");
    point.resistance = memberNumber(observation, "resistance_level");
    const double confidence = memberNumber(observation, "confidence_score").value_or(0.0);
    // A score of 85 becomes 0.85 and one of 140 becomes 1; a missing score counts as 0, at the
    // foot of the strip.
    point.confidence = std::clamp(confidence, 0.0, 100.0) / 100.0;
    const auto& status = common::memberOrNull(observation, "breakout_status");
    point.state = stateOf(status);
    point.shortDirection = replay::replayDirectionIsShort(observation);
    std::string key = replay::replayStateKey(observation);
    const bool flagged = !status.is_null() ||
                         !common::memberOrNull(observation, "early_warning_direction").is_null();
    // A marker needs a price for its height. The key is remembered for unpriced readings too, so
    // if the state changes on a reading without a price, the next priced reading in that same
    // state gets no marker.
    point.hasMarker = point.price && flagged && (i == 0 || key != previousKey);
    previousKey = std::move(key);
    if (usableForRange(point.price)) ++positivePrices;
    widen(point.price);
    widen(point.support);
    widen(point.resistance);
    series.points.push_back(point);
  }
  // Values from 90 to 110 give a range of 20 and a margin of 1.2, so low is 88.8, top 111.2 and
  // span 22.4. With fewer than two positive prices low stays empty, which paint takes as nothing
  // to draw.
  if (positivePrices >= 2) {
    const double range = std::max(highest - lowest, kMinimumRange);
    const double margin = range * kMarginShare;
    series.low = lowest - margin;
    series.top = highest + margin;
    series.span = std::max(series.top - *series.low, kMinimumRange);
  }
  // front() and back() below need at least one reading.
  if (observations.empty()) return series;
  const auto start = instantOf(*observations.front(), "timestamp");
  const auto end = instantOf(*observations.back(), "timestamp");
  // Without a valid period the series is still returned with its points and range; only the trades
  // are left out, since they have no time axis to sit on.
  if (!start || !end || !(*end > *start)) return series;
  series.start = start;
  series.end = end;
  for (const auto* trade : trades) {
    const auto entry = instantOf(*trade, "entry_time");
    const auto price = memberNumber(*trade, "entry_price");
    // Both ends of the period are inclusive, so an entry at the very first or last timestamp is
    // kept.
    if (!entry || !price || *entry < *start || *entry > *end) continue;
    // Only the exact string LONG counts as long; a missing direction or other spelling is drawn as
    // a short.
    series.trades.push_back(
        {*entry, *price, common::memberOrNull(*trade, "direction") == nlohmann::json("LONG")});
  }
  return series;
}

// The layout is built from context_, so context_ must stay declared before layout_ in the class.
ReplayChartPainter::ReplayChartPainter()
    : context_(common::paint::newPinnedTextContext()),
      layout_(common::paint::newTabularLayout(context_)) {}

ReplayChartPainter::~ReplayChartPainter() {
  g_object_unref(layout_);
  g_object_unref(context_);
}

void ReplayChartPainter::paint(cairo_t* cr, double width, double height,
                               const ReplayChartSeries& series, std::size_t selected,
                               const ReplayChartStyle& style) {
  const auto& points = series.points;
  // The negated comparisons also turn away NaN sizes. The size check makes positions[selected]
  // below as valid as points[selected].
  if (!series.low || !(width > 0) || !(height > 0) || series.positions.size() != points.size() ||
      selected >= points.size())
    return;
  double scale = 1;
  double unused = 0;
  cairo_user_to_device_distance(cr, &scale, &unused);
  // The absolute value covers a mirrored context, and the floor keeps the picture from shrinking
  // to nothing under a tiny scale.
  scale = std::max(std::abs(scale), 0.25);
  const auto& colors = style.colors;
  // Only the outline of the FAILED marker is wanted, so its direction colour is passed as 0. The
  // name is one that has a marker, which is why the result is dereferenced unchecked.
  const Palette palette{
      common::resolveTokenColour(colors, common::ChartColor::PriceLine, kPriceLine),
      // Support and resistance take the pair of the breakout directions.
      breakoutLongColour(colors), breakoutShortColour(colors),
      common::resolveTokenColour(colors, common::ChartColor::ConfidenceLine, kConfidenceDot),
      breakoutLongColour(colors), breakoutShortColour(colors),
      breakoutStatusMarker("FAILED", 0, colors, style.markers)->outline, style.markers, style.grid,
      style.muted};
  const LayerKey key{series.revision, width, height, scale, style.labelFontSize, palette};
  if (!under_ || !(layerKey_ == key)) {
    drawUnderLayer(cr, series, style, key);
    layerKey_ = key;
  }
  const double plot = kReplayPlotShare * height;
  const double x = series.positions[selected] * width;

  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  // The picture carries its own device scale, so at the origin it covers width × height in the
  // context's units.
  cairo_set_source_surface(cr, under_.get(), 0, 0);
  cairo_paint(cr);
  // Cursor, between the readings and the trades.
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, height);
  setSourceArgb(cr, style.muted, 0.75);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (const auto& price = points[selected].price) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, plot - (*price - *series.low) / series.span * plot, 5, 0,
              2 * std::numbers::pi);
    setSourceArgb(cr, kCursorRing);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  paintOver(cr, series, key);
  cairo_restore(cr);
}

// The readings under the cursor, in a picture at the device's scale.
void ReplayChartPainter::drawUnderLayer(cairo_t* target, const ReplayChartSeries& series,
                                        const ReplayChartStyle& style, const LayerKey& key) {
  const double width = key.width;
  const double height = key.height;
  const double scale = key.scale;
  const auto& palette = key.palette;
  // Rounded up so that a fractional size keeps its last partial pixel: 300.3 at scale 2 needs 601
  // pixels. reset also frees the previous picture.
  under_.reset(cairo_surface_create_similar_image(cairo_get_target(target), CAIRO_FORMAT_ARGB32,
                                                  static_cast<int>(std::ceil(width * scale)),
                                                  static_cast<int>(std::ceil(height * scale))));
  // From here on everything is drawn in logical units, as in the target context.
  cairo_surface_set_device_scale(under_.get(), scale, scale);
  const auto& points = series.points;
  const auto& positions = series.positions;
  const double low = *series.low;
  const double plot = kReplayPlotShare * height;
  // Larger values lie higher. With low 88.8, span 22.4 and height 200, plot is 144 and a value of
  // 100 lands at 144 - 11.2 / 22.4 * 144 = 72.
  const auto yOf = [&](double value) { return plot - (value - low) / series.span * plot; };

  cairo_t* cr = cairo_create(under_.get());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Grid.
  for (int line = 0; line <= 4; ++line) {
    const double y = plot * line / 4;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  setSourceArgb(cr, palette.grid);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // Lines: each starts at its first reading with a value and skips readings without one.
  const auto collect = [&](std::optional<double> ReplayChartPoint::*value) {
    line_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (const auto& v = points[i].*value) line_.push_back({positions[i] * width, yOf(*v)});
    }
  };
  collect(&ReplayChartPoint::price);
  strokeLine(cr, palette.priceLine, 2.2);
  collect(&ReplayChartPoint::support);
  strokeLine(cr, palette.support, 1.2);
  collect(&ReplayChartPoint::resistance);
  strokeLine(cr, palette.resistance, 1.2);

  // Markers where the state changes, then a confidence dot for every priced reading.
  const double strip = height - plot - 8;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& point = points[i];
    if (!point.hasMarker) continue;
    const Argb direction = point.shortDirection ? palette.shortColour : palette.longColour;
    // States without a name but with an early warning end in the fallback dot.
    const auto marker =
        breakoutStatusMarker(stateName(point.state), direction, style.colors, style.markers)
            .value_or(earlyWarningMarker(direction));
    stamps_.paint(cr, marker, positions[i] * width, yOf(*point.price));
  }
  const BreakoutMarker dot{MarkerShape::circle, kDotRadius, palette.confidence, 0, 0};
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].price)
      stamps_.paint(cr, dot, positions[i] * width, height - points[i].confidence * strip);
  }

  // Ends the drawing on the picture; the surface itself lives on in under_.
  cairo_destroy(cr);
}

// The trades and labels over the cursor: few shapes, drawn on every paint.
void ReplayChartPainter::paintOver(cairo_t* cr, const ReplayChartSeries& series,
                                   const LayerKey& key) {
  const double width = key.width;
  const auto& palette = key.palette;
  const double low = *series.low;
  const double plot = kReplayPlotShare * key.height;
  const auto yOf = [&](double value) { return plot - (value - low) / series.span * plot; };
  // Trade entries, placed by whole milliseconds: a period shorter than one has no room.
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  const double whole =
      series.start && series.end
          ? static_cast<double>(duration_cast<milliseconds>(*series.end - *series.start).count())
          : 0;
  if (whole > 0) {
    for (const auto& trade : series.trades) {
      // In a period of 10000 ms an entry 2500 ms after the start lies at a quarter of the width,
      // so at 100 of 400.
      const double x =
          static_cast<double>(duration_cast<milliseconds>(trade.entry - *series.start).count()) /
          whole * width;
      const double y = yOf(trade.price);
      // y grows downwards, so a long's triangle has its tip 7 above the price and its base 3
      // below, pointing up; a short's is the mirror image.
      const double tip = trade.isLong ? -7 : 7;
      const double base = trade.isLong ? 3 : -3;
      cairo_move_to(cr, x, y + tip);
      cairo_line_to(cr, x - 5, y + base);
      cairo_line_to(cr, x + 5, y + base);
      cairo_close_path(cr);
      setSourceArgb(cr, trade.isLong ? palette.support : palette.resistance);
      cairo_fill(cr);
    }
  }

  // Labels.
  paintLabel(cr, series.top, 2, 2, false, palette.muted, key.labelFontSize);
  // The low label is placed by its bottom edge, so it ends just above the plot's foot whatever its
  // text height.
  paintLabel(cr, low, 2, plot - 2, true, palette.muted, key.labelFontSize);
}

// The line through line_, thinned to what shows at the device's scale: a point is dropped
// while the thinned line passes within a fifth of a device pixel of it.
void ReplayChartPainter::strokeLine(cairo_t* cr, Argb colour, double lineWidth) {
  // front() below needs a point; a value absent from every reading leaves line_ empty.
  if (line_.empty()) return;
  // Turns the device tolerance into user units and squares it, to match the squared distances. At
  // scale 2 it is 0.1, so 0.01 squared.
  double toleranceX = kThinTolerance;
  double toleranceY = 0;
  cairo_device_to_user_distance(cr, &toleranceX, &toleranceY);
  const double tolerance = toleranceX * toleranceX + toleranceY * toleranceY;
  thinned_.clear();
  thinned_.push_back(line_.front());
  // anchor is the last kept point and end a trial end. When a point between them strays too far,
  // end - 1, the last end that fitted, is kept and becomes the anchor. From (0, 0), (1, 0), (2,
  // 0), (3, 5) at scale 1 the second point is dropped and the other three remain.
  std::size_t anchor = 0;
  for (std::size_t end = 2; end < line_.size(); ++end) {
    const auto& a = line_[anchor];
    const auto& b = line_[end];
    // Each new end rechecks all points since the anchor, so this limit keeps long flat stretches
    // from costing quadratic time.
    bool fits = end - anchor <= kLongestDrop;
    for (std::size_t k = anchor + 1; fits && k < end; ++k)
      fits = squaredDistanceToSegment(line_[k].x, line_[k].y, a.x, a.y, b.x, b.y) <= tolerance;
    if (!fits) {
      anchor = end - 1;
      thinned_.push_back(line_[anchor]);
    }
  }
  // The last point is outside the loop's decisions and is added here, so the line reaches the
  // final reading.
  if (line_.size() > 1) thinned_.push_back(line_.back());
  setSourceArgb(cr, colour);
  cairo_set_line_width(cr, lineWidth);
  cairo_move_to(cr, thinned_.front().x, thinned_.front().y);
  for (std::size_t i = 1; i < thinned_.size(); ++i) {
    cairo_line_to(cr, thinned_[i].x, thinned_[i].y);
    // The next chunk starts at the point where this one ended, so the line has no gap. No cut is
    // made at the last point, which would leave a chunk without a segment.
    if (i % kStrokeChunk == 0 && i + 1 < thinned_.size()) {
      cairo_stroke(cr);
      cairo_move_to(cr, thinned_[i].x, thinned_[i].y);
    }
  }
  cairo_stroke(cr);
}

void ReplayChartPainter::paintLabel(cairo_t* cr, double value, double x, double y, bool bottomEdge,
                                    Argb colour, double fontSize) {
  const std::string text = values::formatQuantity(nlohmann::json(value));
  // The context takes on the target's transform and font options, and the layout must then be
  // told, because it caches its measurements.
  pango_cairo_update_context(cr, context_);
  pango_layout_context_changed(layout_);
  common::paint::setLayoutFont(layout_, "DejaVu Sans", fontSize, 400);
  pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
  int textWidth = 0;
  int textHeight = 0;
  pango_layout_get_pixel_size(layout_, &textWidth, &textHeight);
  // The text height is known only after layout, so a bottom-edge label is moved up by it here.
  cairo_move_to(cr, x, bottomEdge ? y - textHeight : y);
  setSourceArgb(cr, colour);
  pango_cairo_show_layout(cr, layout_);
}

}  // namespace scanner::paint
