/*
 * Turns the values at one candle index into coloured text spans, grouped into legend lines, and
 * works out how much room they take. buildLegendLines puts the candle line first and then a line
 * or more for whatever else is switched on; legendLayout relies on that order when it keeps the
 * first line and joins the rest. Its result, not the raw lines, is what legendHeight and
 * legendControlSlot expect, since both count lines as shown. The gap set on a liquidity title
 * travels with its span through the layout, which is how the slot search finds it again. Nothing
 * is kept between calls.
 */
#include "chart/paint/price_legend.h"

#include <cmath>

#include <fmt/format.h>

#include "chart/model/change_format.h"
#include "chart/model/chart_paint_texts.h"
#include "common/values/number_formats.h"

namespace chart::paint {
namespace {

namespace ct = chart::chart_texts;
using indicators::DerivedSeries;
using indicators::hasValue;

// A value that is not finite takes formatPrice's null form, so a line keeps its label even where
// there is no number.
std::string price(double value) {
  return std::isfinite(value) ? values::formatPrice(value) : values::formatPrice(nullptr);
}

// Reads one cell, giving kNoValue for a null series, a missing column or an index outside the
// rows. The callers can therefore pass the focused index unchecked, including its default of -1.
double at(const DerivedSeries* s, std::size_t column, int index) {
  if (!s || index < 0 || column >= s->columnCount() || static_cast<std::size_t>(index) >= s->rows())
    return indicators::kNoValue;
  return s->at(column, static_cast<std::size_t>(index));
}

// Holds the style by reference, so it must not outlive the buildLegendLines call that makes it.
struct LineBuilder {
  const ChartStyle& style;
  texts::Language language;
  // A secondary colour of 0 counts as unset and falls back to the text colour.
  Argb muted() const { return style.secondaryText ? style.secondaryText : style.text; }
  std::string_view t(const texts::TextRow& row) const { return row.form(language); }
  // The two trailing blanks are what separates neighbouring spans, and they are measured with the
  // text.
  LegendSpan span(std::string text, Argb colour, int weight = 400) const {
    return {std::move(text) + "  ", colour, weight};
  }
  LegendSpan title(std::string_view text) const { return {std::string(text) + "  ", muted()}; }
};

}  // namespace

std::string LegendLine::text() const {
  std::string out;
  for (const auto& s : spans) out += s.text;
  return out;
}

// Both percents are relative to the candle's own open, not to the previous close. Open 100, high
// 110, low 95, close 105 gives a change of 5, 5% and an amplitude of 15%.
CandleChange candleChange(double open, double high, double low, double close) {
  CandleChange c;
  c.change = close - open;
  if (open != 0) {
    c.changePercent = c.change / open * 100;
    c.amplitudePercent = (high - low) / open * 100;
  }
  return c;
}

std::vector<LegendLine> buildLegendLines(const LegendInputs& in, const ChartStyle& style,
                                         texts::Language language) {
  std::vector<LegendLine> lines;
  if (!in.candle) return lines;
  const LineBuilder b{style, language};
  const int d = in.index;
  const auto& c = *in.candle;
  {
    // The colour follows the sign of the raw change; an unchanged candle is muted.
    const auto change = candleChange(c.open, c.high, c.low, c.close);
    const Argb changeColour = change.change > 0   ? style.rising
                              : change.change < 0 ? style.falling
                                                  : b.muted();
    lines.push_back(
        {{b.span(c.time, b.muted()),
          b.span(fmt::format("{} {}", b.t(ct::kOpen), price(c.open)), style.text),
          b.span(fmt::format("{} {}", b.t(ct::kHigh), price(c.high)), style.text),
          b.span(fmt::format("{} {}", b.t(ct::kLow), price(c.low)), style.text),
          b.span(fmt::format("{} {}", b.t(ct::kClose), price(c.close)), style.text),
          b.span(fmt::format("{} {}({})", b.t(ct::kChange),
                             formatPercentChangeArrow(change.changePercent),
                             values::formatQuantity(change.change)),
                 changeColour, 600),
          b.span(fmt::format("{} {:.2f}%", b.t(ct::kAmplitude), change.amplitudePercent),
                 b.muted())}});
  }
  // Columns 0, 1 and 2 are labelled 7, 25 and 99, so column 1 of the MA series reads "MA25: ". The
  // periods are only label text here and must match the ones the series was computed with.
  const auto triple = [&](const DerivedSeries* s, std::string_view name, const Argb(&colours)[3]) {
    LegendLine line{{b.title(name)}};
    constexpr int kPeriods[] = {7, 25, 99};
    for (std::size_t k = 0; k < 3; ++k)
      line.spans.push_back(
          b.span(fmt::format("{}{}: {}", name, kPeriods[k], price(at(s, k, d))), colours[k]));
    lines.push_back(std::move(line));
  };
  const auto& s = in.series;
  if (s.ma) triple(s.ma, "MA", {style.movingAverage1, style.movingAverage2, style.movingAverage3});
  if (s.ema) triple(s.ema, "EMA", {style.rising, style.ema2, style.ema3});
  if (s.bbi) lines.push_back({{b.span("BBI(3,6,12,24): " + price(at(s.bbi, 0, d)), style.bbi)}});
  // Columns 0 to 2 are read in the order of the names: upper, middle, lower. The names bring their
  // own colon and blank.
  const auto bands = [&](const DerivedSeries* series, std::string_view title,
                         const std::string_view(&names)[3], Argb colour) {
    LegendLine line{{b.title(title)}};
    for (std::size_t k = 0; k < 3; ++k)
      line.spans.push_back(b.span(std::string(names[k]) + price(at(series, k, d)), colour));
    lines.push_back(std::move(line));
  };
  if (s.boll) bands(s.boll, "BOLL(20,2)", {"UB: ", "MB: ", "LB: "}, style.bollinger);
  // Column 1 is the direction flag in both SAR and Supertrend: exactly 1 is rising, any other
  // value falling, and a missing one takes the fallback colour.
  const auto directionColour = [&](const DerivedSeries* series, Argb none) {
    const double rising = at(series, 1, d);
    return !hasValue(rising) ? none : rising == 1 ? style.rising : style.falling;
  };
  if (s.sar) {
    lines.push_back(
        {{b.span("SAR(0.02,0.2): " + price(at(s.sar, 0, d)), directionColour(s.sar, style.sar))}});
  }
  if (s.supertrend) {
    LegendLine line{{b.span("Supertrend(10,3): " + price(at(s.supertrend, 0, d)),
                            directionColour(s.supertrend, style.sar))}};
    const double rising = at(s.supertrend, 1, d);
    // Without a direction the trend word is left out rather than shown as falling.
    if (hasValue(rising))
      line.spans.push_back(
          b.span(std::string(b.t(rising == 1 ? ct::kTrendUp : ct::kTrendDown)), b.muted()));
    lines.push_back(std::move(line));
  }
  if (s.dc) bands(s.dc, "DC(20)", {"UP: ", "MID: ", "LOW: "}, style.donchian);
  if (s.kc) bands(s.kc, "KC(20,10,2)", {"UP: ", "MID: ", "LOW: "}, style.keltner);
  if (s.ichimoku) {
    lines.push_back({{b.title("ICHIMOKU(9,26,52)"),
                      b.span("Tenkan: " + price(at(s.ichimoku, 0, d)), style.tenkan),
                      b.span("Kijun: " + price(at(s.ichimoku, 1, d)), style.falling),
                      b.span("SpanA: " + price(at(s.ichimoku, 2, d)), style.rising),
                      b.span("SpanB: " + price(at(s.ichimoku, 3, d)), style.falling)}});
  }
  if (in.td) {
    const double down = at(in.td, 0, d);
    const double up = at(in.td, 1, d);
    LegendLine line{{b.title("TD")}};
    // A down count wins when both are present. Counts below 1 are treated as none, and the dash
    // appears when neither side has one.
    if (hasValue(down) && down >= 1) {
      line.spans.push_back(b.span(fmt::format("{} {}", b.t(ct::kTdDown), static_cast<int>(down)),
                                  style.falling, 600));
    } else if (hasValue(up) && up >= 1) {
      line.spans.push_back(
          b.span(fmt::format("{} {}", b.t(ct::kTdUp), static_cast<int>(up)), style.rising, 600));
    } else {
      line.spans.push_back(b.span("—", b.muted()));
    }
    lines.push_back(std::move(line));
  }
  if (in.zones) {
    LegendLine line{{b.title("S/R")}};
    if (in.zones->empty()) line.spans.push_back(b.span(std::string(b.t(ct::kNoZones)), b.muted()));
    // Two passes put resistance ahead of support while keeping the given order within each: S1,
    // R1, R2 is shown as R1, R2, S1.
    for (bool resistance : {true, false}) {
      for (const auto& zone : *in.zones) {
        if (zone.resistance != resistance) continue;
        line.spans.push_back(b.span(
            fmt::format("{}{} {}–{} ({} {})", resistance ? "R" : "S", zone.rank, price(zone.lower),
                        price(zone.upper), zone.touches, b.t(ct::kTouches)),
            resistance ? style.falling : style.rising));
      }
    }
    lines.push_back(std::move(line));
  }
  if (in.swing) {
    LegendLine line{{b.title(b.t(ct::kSwing))}};
    if (in.swing->high)
      line.spans.push_back(b.span(
          fmt::format("{} {}", b.t(ct::kSwingHigh), price(in.swing->high->price)), style.falling));
    if (in.swing->low)
      line.spans.push_back(b.span(
          fmt::format("{} {}", b.t(ct::kSwingLow), price(in.swing->low->price)), style.rising));
    // One missing swing point is simply omitted; the dash stands for both missing.
    if (!in.swing->high && !in.swing->low) line.spans.push_back(b.span("—", b.muted()));
    lines.push_back(std::move(line));
  }
  for (std::size_t i = 0; i < in.liquidityStatus.size(); ++i) {
    const auto& status = in.liquidityStatus[i];
    // The connection lines name the overlay themselves; the title would say it twice.
    const auto name = b.t(ct::kLiquidity);
    auto title = b.title(i == 0 && !status.starts_with(name) ? name : "");
    // Only the first status line reserves room for the control, even when its title is blank, so
    // there is one slot at most.
    if (i == 0) title.gap = legendControlGap(style);
    lines.push_back({{std::move(title), {status, style.text, 400}}});
  }
  return lines;
}

// Below 540 px, or with fewer than two lines, the lines come back unchanged. At 600 px five lines
// become two.
std::vector<LegendLine> legendLayout(const std::vector<LegendLine>& lines, double width) {
  if (width < 540 || lines.size() < 2) return lines;
  LegendLine joined;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    for (const auto& span : lines[i].spans) joined.spans.push_back(span);
    // Two more blanks set the joined groups further apart than the spans within them. The check
    // guards back() when no span has been added yet.
    if (!joined.spans.empty()) joined.spans.back().text += "  ";
  }
  return {lines.front(), std::move(joined)};
}

// The height of a single "0" plus 1 px stands for every line. A measured 14 with three lines gives
// 8 + 3 × 15 = 53.
double legendHeight(const std::vector<LegendLine>& shown, const ChartStyle& style,
                    TextPainter& text) {
  if (shown.empty()) return 0;
  const double lineHeight = text.measure("0", style.tagFontSize()).height + 1;
  return 2 * kLegendPaddingY + lineHeight * static_cast<double>(shown.size());
}

// A tag font size of 11 gives 17.
double legendControlGap(const ChartStyle& style) { return style.tagFontSize() + 2 + 4; }

std::optional<LegendControlSlot> legendControlSlot(const std::vector<LegendLine>& shown,
                                                   const ChartStyle& style, TextPainter& text) {
  if (shown.empty()) return std::nullopt;
  const double fontSize = style.tagFontSize();
  // Undoes legendHeight's sum so the two cannot disagree: (53 - 8) / 3 = 15, which puts the second
  // line at y = 19. The empty case has already returned, so the division is by at least 1.
  const double lineHeight =
      (legendHeight(shown, style, text) - 2 * kLegendPaddingY) / static_cast<double>(shown.size());
  double y = kLegendPaddingY;
  for (const auto& line : shown) {
    double x = kLegendPaddingX;
    for (const auto& span : line.spans) {
      // Tested before the span's own width is added, so x is where the reserved room begins, ahead
      // of the text.
      if (span.gap > 0) return LegendControlSlot{x, y, span.gap, lineHeight};
      x += text.measure(span.text, fontSize, span.weight).width;
    }
    y += lineHeight;
  }
  return std::nullopt;
}

void paintLegendBackdrop(cairo_t* cr, double width, double height, const ChartStyle& style) {
  cairo_rectangle(cr, 0, 0, width, height);
  setColour(cr, style.background);
  // Keeps the rectangle as the current path; a plain fill would clear it and leave the surface
  // colour below nothing to fill.
  cairo_fill_preserve(cr);
  setColour(cr, style.surface, 0.55);
  cairo_fill(cr);
}

}  // namespace chart::paint
