#include "analytics/scanner/paint/replay_chart_painter.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "analytics/scanner/replay/replay_observations.h"
#include "common/json_fields.h"
#include "common/paint/pinned_text.h"
#include "common/values/number_formats.h"

namespace scanner::paint {
namespace {

constexpr double kMinimumRange = 0.0000001;
constexpr double kMarginShare = 0.06;
constexpr Argb kPriceLine = 0xFF38BDF8;
constexpr Argb kConfidenceDot = 0xFFA78BFA;
constexpr Argb kLevelGreen = 0xFF22C55E;
constexpr Argb kLevelRed = 0xFFEF4444;
constexpr Argb kCursorRing = 0xFFFFFFFF;

std::optional<double> memberNumber(const nlohmann::json& object, const char* member) {
  return replay::readReplayNumber(common::memberOrNull(object, member));
}

bool usableForRange(const std::optional<double>& value) { return value && *value > 0; }

BreakoutState stateOf(const nlohmann::json& value) {
  if (value.is_null()) return BreakoutState::none;
  std::string text = common::textOrJson(value);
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
  return {};
}

std::optional<common::Instant> instantOf(const nlohmann::json& object, const char* member) {
  const auto text = common::textOrNone(object, member);
  return common::tryParseDateTime(text.value_or(std::string()));
}

void strokeLevel(cairo_t* cr, std::span<const ReplayChartPoint> points,
                 std::span<const double> positions, double width,
                 std::optional<double> ReplayChartPoint::*level, auto&& yOf) {
  bool started = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& value = points[i].*level;
    if (!value) continue;
    const double x = positions[i] * width;
    if (started) {
      cairo_line_to(cr, x, yOf(*value));
    } else {
      cairo_move_to(cr, x, yOf(*value));
      started = true;
    }
  }
}

}  // namespace

ReplayChartSeries buildReplayChartSeries(std::span<const nlohmann::json* const> observations,
                                         std::span<const nlohmann::json* const> trades) {
  ReplayChartSeries series;
  series.points.reserve(observations.size());
  std::string previousKey;
  std::size_t positivePrices = 0;
  double lowest = 0;
  double highest = 0;
  bool anyValue = false;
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
    point.confidence = std::clamp(confidence, 0.0, 100.0) / 100.0;
    const auto& status = common::memberOrNull(observation, "breakout_status");
    point.state = stateOf(status);
    point.shortDirection = replay::replayDirectionIsShort(observation);
    std::string key = replay::replayStateKey(observation);
    const bool flagged = !status.is_null() ||
                         !common::memberOrNull(observation, "early_warning_direction").is_null();
    point.hasMarker = point.price && flagged && (i == 0 || key != previousKey);
    previousKey = std::move(key);
    if (usableForRange(point.price)) ++positivePrices;
    widen(point.price);
    widen(point.support);
    widen(point.resistance);
    series.points.push_back(point);
  }
  if (positivePrices >= 2) {
    const double range = std::max(highest - lowest, kMinimumRange);
    const double margin = range * kMarginShare;
    series.low = lowest - margin;
    series.top = highest + margin;
    series.span = std::max(series.top - *series.low, kMinimumRange);
  }
  if (observations.empty()) return series;
  const auto start = instantOf(*observations.front(), "timestamp");
  const auto end = instantOf(*observations.back(), "timestamp");
  if (!start || !end || !(*end > *start)) return series;
  series.start = start;
  series.end = end;
  for (const auto* trade : trades) {
    const auto entry = instantOf(*trade, "entry_time");
    const auto price = memberNumber(*trade, "entry_price");
    if (!entry || !price || *entry < *start || *entry > *end) continue;
    series.trades.push_back(
        {*entry, *price, common::memberOrNull(*trade, "direction") == nlohmann::json("LONG")});
  }
  return series;
}

ReplayChartPainter::ReplayChartPainter()
    : context_(common::paint::newPinnedTextContext()),
      layout_(common::paint::newTabularLayout(context_)) {}

ReplayChartPainter::~ReplayChartPainter() {
  g_object_unref(layout_);
  g_object_unref(context_);
}

void ReplayChartPainter::paint(cairo_t* cr, double width, double height,
                               const ReplayChartSeries& series, std::span<const double> positions,
                               std::size_t selected, const ReplayChartStyle& style) {
  const auto& points = series.points;
  if (!series.low || !(width > 0) || !(height > 0) || positions.size() != points.size() ||
      selected >= points.size())
    return;
  const double low = *series.low;
  const double plot = kReplayPlotShare * height;
  const auto yOf = [&](double value) { return plot - (value - low) / series.span * plot; };

  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Grid.
  for (int line = 0; line <= 4; ++line) {
    const double y = plot * line / 4;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  setSourceArgb(cr, style.grid);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // Lines.
  strokeLevel(cr, points, positions, width, &ReplayChartPoint::price, yOf);
  setSourceArgb(
      cr, common::resolveTokenColour(style.colors, common::ChartColor::PriceLine, kPriceLine));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  strokeLevel(cr, points, positions, width, &ReplayChartPoint::support, yOf);
  setSourceArgb(cr, common::upColor(style.colors, kLevelGreen, kLevelRed));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  strokeLevel(cr, points, positions, width, &ReplayChartPoint::resistance, yOf);
  setSourceArgb(cr, common::downColor(style.colors, kLevelGreen, kLevelRed));
  cairo_stroke(cr);

  // Markers where the state changes; the confidence dots of every priced reading in one path.
  const Argb longColour = breakoutLongColour(style.colors);
  const Argb shortColour = breakoutShortColour(style.colors);
  const double strip = height - plot - 8;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& point = points[i];
    if (!point.hasMarker) continue;
    const Argb direction = point.shortDirection ? shortColour : longColour;
    const auto marker =
        breakoutStatusMarker(stateName(point.state), direction, style.colors, style.markers)
            .value_or(earlyWarningMarker(direction));
    paintMarker(cr, marker, positions[i] * width, yOf(*point.price));
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].price) continue;
    const double x = positions[i] * width;
    const double y = height - points[i].confidence * strip;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 1.5, 0, 2 * std::numbers::pi);
  }
  setSourceArgb(cr, common::resolveTokenColour(style.colors, common::ChartColor::ConfidenceLine,
                                               kConfidenceDot));
  cairo_fill(cr);

  // Cursor.
  const double cursorX = positions[selected] * width;
  cairo_move_to(cr, cursorX, 0);
  cairo_line_to(cr, cursorX, height);
  setSourceArgb(cr, style.muted, 0.75);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (points[selected].price) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cursorX, yOf(*points[selected].price), 5, 0, 2 * std::numbers::pi);
    setSourceArgb(cr, kCursorRing);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }

  // Trade entries.
  if (series.start && series.end) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const double whole =
        static_cast<double>(duration_cast<milliseconds>(*series.end - *series.start).count());
    for (const auto& trade : series.trades) {
      const double x =
          static_cast<double>(duration_cast<milliseconds>(trade.entry - *series.start).count()) /
          whole * width;
      const double y = yOf(trade.price);
      const double tip = trade.isLong ? -7 : 7;
      const double base = trade.isLong ? 3 : -3;
      cairo_move_to(cr, x, y + tip);
      cairo_line_to(cr, x - 5, y + base);
      cairo_line_to(cr, x + 5, y + base);
      cairo_close_path(cr);
      setSourceArgb(cr, trade.isLong ? common::upColor(style.colors, kLevelGreen, kLevelRed)
                                     : common::downColor(style.colors, kLevelGreen, kLevelRed));
      cairo_fill(cr);
    }
  }

  // Labels.
  paintLabel(cr, series.top, 2, 2, false, style);
  paintLabel(cr, low, 2, plot - 2, true, style);
  cairo_restore(cr);
}

void ReplayChartPainter::paintLabel(cairo_t* cr, double value, double x, double y, bool bottomEdge,
                                    const ReplayChartStyle& style) {
  const std::string text = values::formatQuantity(nlohmann::json(value));
  pango_cairo_update_context(cr, context_);
  pango_layout_context_changed(layout_);
  common::paint::setLayoutFont(layout_, "DejaVu Sans", style.labelFontSize, 400);
  pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
  int textWidth = 0;
  int textHeight = 0;
  pango_layout_get_pixel_size(layout_, &textWidth, &textHeight);
  cairo_move_to(cr, x, bottomEdge ? y - textHeight : y);
  setSourceArgb(cr, style.muted);
  pango_cairo_show_layout(cr, layout_);
}

}  // namespace scanner::paint
