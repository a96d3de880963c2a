/*
 * Turns the setups read from the server's answer into shapes and labels on the chart's bars.
 * placeSmcSetup comes first: it finds the bars and drops a setup that lacks a signal bar or one of
 * its three prices. The line and marker builders then read those prices without checking, so they
 * must be given only its results. Markers are measured into footprints. The badge stands apart and
 * reads the stored answer directly.
 */
#include "analytics/smc/smc_layer.h"

#include <algorithm>
#include <cmath>

#include "analytics/smc/smc_texts.h"

namespace smc {

namespace st = smc::texts;

SmcLabelTexts smcLabelTexts(::texts::Language language) {
  const auto f = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  // Filled by position, and every member is a string: a changed order here or in SmcLabelTexts
  // compiles but swaps labels.
  return {f(st::kSweep),      f(st::kBreakOfStructure), f(st::kEntry),  f(st::kStopLoss),
          f(st::kTakeProfit), f(st::kTimeLimit),        f(st::kExpired)};
}

std::optional<PlacedSmcSetup> placeSmcSetup(std::span<const std::int64_t> times,
                                            const SmcOverlaySetup& setup) {
  const auto s = barIndexAtTime(times, setup.signalTimeMs);
  if (!s || !setup.limit || !setup.stop || !setup.target) return std::nullopt;
  PlacedSmcSetup p;
  // Only the address is kept, so the setup must outlive the placed one.
  p.setup = &setup;
  p.s = *s;
  auto end = setup.exitTimeMs;
  if (!end && setup.status == "EXPIRED") end = setup.expiresTimeMs;
  // An open setup has no end time and runs to the last bar; an exit later than the last candle
  // lands there too.
  p.e = barIndexAtTime(times, end).value_or(static_cast<int>(times.size()) - 1);
  p.orderBlock = barIndexAtTime(times, setup.orderBlockTimeMs);
  p.gap = barIndexAtTime(times, setup.gapTimeMs);
  p.breakSwing = barIndexAtTime(times, setup.breakSwingTimeMs);
  p.sweep = barIndexAtTime(times, setup.sweepTimeMs);
  return p;
}

double smcLineWidth(bool wideScreen) { return (wideScreen ? 1.2 : 0.9) * 0.75; }

void addSmcZone(SmcLevels& levels, double x0, double x1, double low, double high, Argb color) {
  levels.lines.push_back({x0, x1, low, color, 0.5, 0.6});
  levels.lines.push_back({x0, x1, high, color, 0.5, 0.6});
  levels.zones.push_back({x0, x1, low, high, color, 0.12});
}

SmcLevels smcLevelLines(const SmcLayerColors& colors, std::span<const PlacedSmcSetup> placed,
                        double w) {
  SmcLevels out;
  // At most eight lines a setup: two edges for each of two boxes, the structure break, entry, stop
  // and target.
  out.lines.reserve(placed.size() * 8);
  out.zones.reserve(placed.size() * 2);
  for (const auto& p : placed) {
    const auto& st = *p.setup;
    const Argb direction = st.isLong ? colors.longColor : colors.shortColor;
    const double limit = *st.limit, stop = *st.stop, target = *st.target;
    // The stop is below the limit for a long and above it for a short, so the two are sorted:
    // limit 100 and stop 98 give a box from 98 to 100. Half a bar on each side makes the box cover
    // whole candles: bars 10 to 14 span 9.5 to 14.5.
    if (p.orderBlock)
      addSmcZone(out, *p.orderBlock - 0.5, p.e + 0.5, std::min(limit, stop), std::max(limit, stop),
                 direction);
    // This box ends at the signal bar, not at the setup's end.
    if (p.gap && st.gapLow && st.gapHigh)
      addSmcZone(out, *p.gap - 0.5, p.s + 0.5, *st.gapLow, *st.gapHigh, colors.gap);
    if (p.breakSwing && st.breakLevel)
      out.lines.push_back(
          {double(*p.breakSwing), double(p.s), *st.breakLevel, direction, 1, w, 4, 3});
    out.lines.push_back({double(p.s), double(p.e), limit, colors.entry, 1, w});
    out.lines.push_back({double(p.s), double(p.e), stop, colors.shortColor, 1, w, 3, 3});
    out.lines.push_back({double(p.s), double(p.e), target, colors.longColor, 1, w, 3, 3});
  }
  return out;
}

std::vector<SmcMarker> smcSetupMarkers(const SmcLayerColors& colors, const SmcLabelTexts& texts,
                                       std::span<const PlacedSmcSetup> placed) {
  using P = SmcLabelPlacement;
  std::vector<SmcMarker> out;
  out.reserve(placed.size() * 3);
  for (const auto& p : placed) {
    const auto& st = *p.setup;
    const Argb direction = st.isLong ? colors.longColor : colors.shortColor;
    if (p.breakSwing && st.breakLevel)
      out.push_back({false, direction, st.isLong ? P::Above : P::Below, texts.breakOfStructure,
                     double(*p.breakSwing), *st.breakLevel});
    if (p.sweep && st.sweepPrice)
      out.push_back({false, direction, st.isLong ? P::Below : P::Above, texts.sweep,
                     double(*p.sweep), *st.sweepPrice});
    // Starts as the entry label at the limit price. Waiting, open and unknown statuses keep it;
    // the branches below replace only what differs, so an expired setup stays at the limit.
    SmcMarker end{true, colors.entry, P::Center, texts.entry, double(p.e), *st.limit};
    if (st.status == "TP") {
      end.text = texts.target, end.y = *st.target, end.color = colors.longColor;
    } else if (st.status == "SL") {
      end.text = texts.stop, end.y = *st.stop, end.color = colors.shortColor;
    } else if (st.status == "TIME_LIMIT") {
      // Without an exit price the label falls back to the limit.
      end.text = texts.timeLimit, end.y = st.exitPrice.value_or(*st.limit),
      end.color = colors.neutral;
    } else if (st.status == "EXPIRED") {
      end.text = texts.expired, end.color = colors.neutral;
    }
    out.push_back(std::move(end));
  }
  return out;
}

// At font size 10 a 30 x 12 text gets padding 4 and a 38 x 14.4 box. An end label shifts left by
// 19; one placed above shifts by -10.2, since pixel y grows downwards.
SmcLabelBox measureSmcLabel(const SmcMarker& marker, double f, double textWidth,
                            double textHeight) {
  const double pad = 0.4 * f;
  SmcLabelBox box;
  box.width = textWidth + 2 * pad;
  box.height = textHeight + 0.6 * pad;
  box.offsetX = marker.isEndLabel ? -box.width / 2 : 0;
  const double away = box.height / 2 + 0.3 * f;
  box.offsetY = marker.placement == SmcLabelPlacement::Above   ? -away
                : marker.placement == SmcLabelPlacement::Below ? away
                                                               : 0;
  return box;
}

std::vector<LabelFootprint> smcMarkerFootprints(std::span<const SmcMarker> markers, double f,
                                                const SmcTextMeasure& measure) {
  std::vector<LabelFootprint> out;
  out.reserve(markers.size());
  for (const auto& m : markers) {
    const auto [w, h] = measure(m.text, f);
    const auto box = measureSmcLabel(m, f, w, h);
    out.push_back(
        {box.height, box.offsetX, static_cast<int>(std::lround(m.x)), m.y, box.offsetY, box.width});
  }
  return out;
}

SmcBadgeLook smcBadgeLook(const std::optional<nlohmann::json>& stored, std::string_view symbol,
                          std::string_view timeframe, ::texts::Language language) {
  const nlohmann::json* answer = nullptr;
  if (stored && stored->is_object()) {
    // storeSmcOverlay writes this mark; an answer without it counts as none.
    const auto at = stored->find("_for");
    if (at != stored->end() && at->is_string() &&
        at->get<std::string>() == smcOverlayFor(symbol, timeframe))
      answer = &*stored;
  }
  const auto form = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  if (!answer) return {form(st::kBadgeSmc), SmcBadgeTone::Secondary};
  const auto value = [answer](const char* key) {
    const auto at = answer->find(key);
    return at == answer->end() ? nlohmann::json() : *at;
  };
  // The order decides: unsupported wins over tested, and tested over the backtest status. A
  // missing key reads as null, which equals neither true nor false, so an answer with none of them
  // ends as not tested.
  if (value("supported") == false) return {form(st::kBadgeUnsupported), SmcBadgeTone::Secondary};
  const std::string prefix = form(st::kBadgeSmc) + " \u00B7 ";
  if (value("tested") == true) return {prefix + form(st::kExperimental), SmcBadgeTone::Long};
  const auto status = value("backtest_status");
  if (status == "lost") return {prefix + form(st::kLostInBacktest), SmcBadgeTone::Down};
  if (status == "mixed") return {prefix + form(st::kMixedBacktest), SmcBadgeTone::Warning};
  return {prefix + form(st::kNotTested), SmcBadgeTone::Warning};
}

}  // namespace smc
