// The painters' rules on plain views: where overlay labels go (first free place, least covered,
// ties, the edge, the distance cut, the mark's side, a swing chip beside its box), the legend's
// lines and their layout by width, the Supertrend and Ichimoku breaks, the thin lines' reduction
// to pixel columns, the dot sizes, the TD labels, the candle widths and the tags' placement.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "chart/liquidity/liquidity_settings.h"
#include "chart/liquidity/liquidity_status.h"
#include "chart/model/candle_store.h"
#include "chart/model/series_memo.h"
#include "chart/paint/candle_layer.h"
#include "chart/paint/overlay_labels.h"
#include "chart/paint/overlay_lines.h"
#include "chart/paint/price_legend.h"
#include "chart/paint/price_tags.h"
#include "indicators/indicator_catalogue.h"

namespace {

using namespace chart::paint;
using indicators::kNoValue;

// A plot 400 x 200 showing candles 0..99 at scale 1, 4 px a candle, prices 0..200.
struct Plot {
  chart::TimeScale time;
  PanelGeometry g;
  Plot() {
    // One hundred candles over 400 px give the 4 px a candle that the tests rely on: candle 50
    // lies at x 200 and candle 97.5 at x 390.
    time.setAxis(100, 0, 100, 400);
    // The panel's width and height include the price axis and the time axis, so the plot itself is
    // 450 - 50 = 400 px by 228 - 28 = 200 px. With prices 0..200 a price unit is one pixel, and
    // price p lies at y 200 - p.
    g.width = 400 + 50;
    g.height = 200 + 28;
    g.reservedRight = 50;
    g.labelWidth = 46;
    g.timeAxisHeight = 28;
    g.range = {0, 200};
    // The geometry holds a pointer to this object's own time scale. A copied Plot would still
    // point at the scale of the one it was copied from, so each test builds its own.
    g.time = &time;
  }
  // The same placement as the structure layers see it.
  OverlayWindow window() const { return {0, 100, 0, 200, 1, 0, 400, 200}; }
};

// Every character 6 px wide, 10 px high.
TextSize fixedMeasure(std::string_view text, double, int) {
  // The size of a string_view is in bytes, so a character outside ASCII counts more than once: the
  // arrow in "150.00 →" takes three bytes and the text measures 60 px.
  return {6.0 * static_cast<double>(text.size()), 10};
}

TEST(OverlayLabelPlacement, ClampAndChoose) {
  const Rect bounds{0, 0, 100, 100};
  // A rectangle keeps its size and is only moved: this one is 30 px wide and slides left until its
  // right edge is at 100.
  EXPECT_EQ(clampRectInto({90, 10, 120, 20}, bounds), (Rect{70, 10, 100, 20}));
  EXPECT_EQ(clampRectInto({-5, 95, 10, 110}, bounds), (Rect{0, 85, 15, 100}));
  EXPECT_EQ(clampRectInto({10, 10, 210, 20}, bounds), (Rect{0, 10, 200, 20}))
      << "wider than the bounds: at the left edge";

  const Rect placed[] = {{0, 0, 20, 20}};
  // The obstacle grown by 3 px spans -3..23 both ways. The first candidate reaches into it; the
  // second and third are both free, so the result also shows that the search stops at the first
  // free one.
  const Rect free[] = {{10, 10, 30, 30}, {50, 50, 60, 60}, {70, 70, 80, 80}};
  EXPECT_EQ(placeOverlayLabel(free, placed, bounds), (Rect{50, 50, 60, 60}))
      << "the first candidate clear of the grown obstacles";
  // None of these is free. With the obstacle grown to 23, they are covered by 13 x 13 = 169, 8 x 8
  // = 64 and 2 x 20 = 40 square px, so the last one wins although it comes last.
  const Rect covered[] = {{10, 10, 30, 30}, {15, 15, 35, 35}, {21, 0, 41, 20}};
  EXPECT_EQ(placeOverlayLabel(covered, placed, bounds), (Rect{21, 0, 41, 20}))
      << "the least covered (the grown obstacle reaches 23)";
  const Rect tied[] = {{10, 0, 30, 20}, {-10, 0, 10, 20}};
  EXPECT_EQ(placeOverlayLabel(tied, placed, bounds), (Rect{10, 0, 30, 20}))
      << "an equal cover keeps the earlier candidate";
  const Rect pastEdge[] = {{95, 40, 115, 50}};
  EXPECT_EQ(placeOverlayLabel(pastEdge, {}, bounds), (Rect{80, 40, 100, 50}))
      << "moved inside before it is measured";
}

TEST(OverlayLabelPlacement, DivergencesChipsAndMarks) {
  Plot plot;
  OverlayLabelInputs in;
  // Candle -7.5 lies 30 px left of the view, candle -12.5 50 px left.
  in.divergences = {{true, 0xFF00FF00, -7.5, "Up-type", 100, "why", 1},
                    {false, 0xFFFF0000, -12.5, "Down-type", 100, "", 1},
                    {false, 0xFFFF0000, 50, "Down-type", 100, "", 1}};
  // The chip's marker has the same candle and price as the third divergence, which makes the two
  // labels compete for one place.
  in.swingChips = {{{50, 100, 0xFFFF0000, true}, "Swing H"}};
  in.swingWindow = plot.window();
  in.highest = chart::paint::CandlePrice{97.5, 150};  // 10 px from the right edge
  in.lowest = chart::paint::CandlePrice{50, 250};     // above the range: no mark
  const auto labels = placeOverlayLabels(in, plot.g, fixedMeasure);
  std::vector<std::string> keys;
  for (const auto& l : labels) keys.push_back(l.key);
  // The order is part of the expectation: divergences, then chips, then price marks. The
  // divergence at -12.5 is missing, so the distance cut lies between 30 and 50 px outside the
  // view, and the lowest price leaves no key at all.
  EXPECT_EQ(keys, (std::vector<std::string>{"price-rsi-divergence-label:-7:true",
                                            "price-rsi-divergence-label:50:false",
                                            "price-swing-chip-high", "price-visible-high"}));
  EXPECT_EQ(labels[0].rect.left, 0) << "moved to the left edge";
  EXPECT_TRUE(labels[0].tooltipArea) << "a tooltip grown by 4 px";
  EXPECT_EQ(labels[0].tooltipArea->left, labels[0].rect.left - 4);
  EXPECT_FALSE(labels[1].tooltipArea) << "no tooltip text, no tooltip area";
  // The chip's first place (above the swing) is the divergence label's: it takes another.
  const Rect& divergence = labels[1].rect;
  const Rect& chip = labels[2].rect;
  // The 3 px here is the margin by which placement grows its obstacles, so the check asks for that
  // clearance and not merely for rectangles that do not touch.
  const bool overlaps = chip.left < divergence.right + 3 && chip.right > divergence.left - 3 &&
                        chip.top < divergence.bottom + 3 && chip.bottom > divergence.top - 3;
  EXPECT_FALSE(overlaps);
  // The arrow follows the text because the label stands left of its candle and points right to it,
  // at x 390.
  EXPECT_EQ(labels[3].text, "150.00 →") << "only left-side places near the right edge";
  // The spoken text carries the price without the arrow.
  EXPECT_EQ(labels[3].accessibleLabel, "Highest visible candle price: 150.00");

  Plot flat;
  // The two ends are equal, so prices have no height to map onto. The same inputs that gave four
  // labels above must now give none.
  flat.g.range = {100, 100};
  EXPECT_TRUE(placeOverlayLabels(in, flat.g, fixedMeasure).empty()) << "an empty price range";
}

bool overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}

TEST(OverlayLabelPlacement, SwingChipsStandBesideTheirBoxes) {
  Plot plot;
  const Rect bounds{0, 0, 400, 200};
  // "Swing H": 7 characters, 42 + 8.8 px wide and 12.64 high at the chip font size of 11.
  const struct {
    const char* name;
    SwingMarker marker;
    // An empty value stands for two expectations at once, no marker box and no label; the loop
    // below checks both and skips the geometry.
    std::optional<Rect> chip;  // none: no box, so no chip
  } cases[] = {
      {"a high: over its box, at its left edge",
       {50, 100, 0xFFFF0000, true},
       Rect{194, 100 - 4 - 12.64, 194 + 50.8, 100 - 4}},
      {"a low: under its box", {50, 100, 0xFF00FF00, false}, Rect{194, 104, 194 + 50.8, 116.64}},
      {"a high at the top edge: no room over it, so under the box",
       {50, 200, 0xFFFF0000, true},
       Rect{194, 16, 194 + 50.8, 28.64}},
      {"a low at the bottom edge: over the box",
       {50, 0, 0xFF00FF00, false},
       Rect{194, 188 - 4 - 12.64, 194 + 50.8, 188 - 4}},
      {"near the right edge: the box is moved left, the chip pushed in by 0.8 px",
       {99, 100, 0xFFFF0000, true},
       Rect{349.2, 100 - 4 - 12.64, 400, 100 - 4}},
      {"a price above the range: no box, no chip", {50, 201, 0xFFFF0000, true}, std::nullopt},
      {"right of the plot: no box, no chip", {101, 100, 0xFFFF0000, true}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh inputs for each case keep one case's chip from taking up room in the next.
    OverlayLabelInputs in;
    in.swingChips = {{c.marker, "Swing H"}};
    in.swingWindow = plot.window();
    const auto labels = placeOverlayLabels(in, plot.g, fixedMeasure);
    // The box is worked out from the same marker and window as the placement got, so the checks
    // below compare the chip with its real neighbour and not only with the numbers in the table.
    const auto box = swingMarkerBox(c.marker, in.swingWindow);
    if (!c.chip) {
      EXPECT_FALSE(box);
      EXPECT_TRUE(labels.empty());
      continue;
    }
    ASSERT_TRUE(box);
    ASSERT_EQ(labels.size(), 1u);
    const Rect& chip = labels[0].rect;
    // The widths and heights are sums such as 194 + 50.8 and 100 - 4 - 12.64, which floating point
    // does not hold exactly, hence the tolerance.
    EXPECT_NEAR(chip.left, c.chip->left, 1e-9);
    EXPECT_NEAR(chip.top, c.chip->top, 1e-9);
    EXPECT_NEAR(chip.right, c.chip->right, 1e-9);
    EXPECT_NEAR(chip.bottom, c.chip->bottom, 1e-9);
    EXPECT_FALSE(overlap(chip, *box)) << "beside its box, not on it";
    EXPECT_TRUE(chip.left >= bounds.left && chip.right <= bounds.right && chip.top >= bounds.top &&
                chip.bottom <= bounds.bottom)
        << "inside the plot";
    // On each axis the gap is the distance between the facing edges, or 0 where the spans overlap.
    // For the first case the chip ends at y 96 and the box starts at 100: gapX is 0 and gapY is 4.
    const double gapX = std::max({0.0, box->left - chip.right, chip.left - box->right});
    const double gapY = std::max({0.0, box->top - chip.bottom, chip.top - box->bottom});
    EXPECT_LE(std::max(gapX, gapY), 4 + 1e-9) << "next to the box";
    EXPECT_EQ(labels[0].colour, c.marker.colour);
  }

  // Both chips at once: neither covers the other's box either.
  OverlayLabelInputs both;
  // The markers lie at x 200 and 208 and at y 80 and 90, far closer together than a chip is wide,
  // so each chip has to keep clear of the other marker's box.
  both.swingChips = {{{50, 120, 0xFFFF0000, true}, "Swing H"},
                     {{52, 110, 0xFF00FF00, false}, "Swing L"}};
  both.swingWindow = plot.window();
  const auto labels = placeOverlayLabels(both, plot.g, fixedMeasure);
  ASSERT_EQ(labels.size(), 2u);
  // Each label is checked against both boxes, its own included.
  for (const auto& chip : both.swingChips) {
    const auto box = swingMarkerBox(chip.marker, both.swingWindow);
    ASSERT_TRUE(box);
    for (const auto& label : labels) EXPECT_FALSE(overlap(label.rect, *box)) << label.key;
  }
  EXPECT_FALSE(overlap(labels[0].rect, labels[1].rect));
}

// A GCC 12 false positive inside <vector> when a fresh series' columns grow.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
TEST(PriceLegend, LinesOfOneCandle) {
  const ChartStyle style;
  LegendInputs in;
  // The open is 0, so a change relative to it has no value. The legend must show 0.00% for the
  // change and the amplitude and still give the absolute change of 1.50.
  in.candle = LegendCandle{"2024-03-01 00:00", 0, 2, 1, 1.5};
  in.index = 0;
  auto lines = buildLegendLines(in, style, texts::Language::English);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text(),
            "2024-03-01 00:00  O 0  H 2.00  L 1.00  C 1.50  Chg 0.00%(1.50)  Ampl 0.00%  ");

  // From 100 to 96 is a fall of 4.00, or 4% of the open, which gives the down arrow and the
  // falling colour expected below.
  in.candle = LegendCandle{"t", 100, 101, 95, 96};
  indicators::DerivedSeries ma(3);
  ma.resizeRows(1);
  // The arguments are column, row and value. The third column is left unset, and its legend entry
  // must be a dash and not a zero.
  ma.set(0, 0, 99.5), ma.set(1, 0, 98.25);
  in.series.ma = &ma;
  indicators::DerivedSeries td(2);
  td.resizeRows(1);
  // Column 0 is the down count and column 1 the up count. Both are set here to show which one is
  // named.
  td.set(0, 0, 9), td.set(1, 0, 3);
  in.td = &td;
  // An empty list is not the same as no list: it gives a line saying that there are no zones,
  // while the first call above, with the field unset, gave no such line.
  in.zones = std::vector<indicators::SupportResistanceZone>{};
  lines = buildLegendLines(in, style, texts::Language::English);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].text().find("Chg ▼4.00%(-4.00)"), std::string::npos) << lines[0].text();
  // Span 5 is the change: the time and the four prices come before it.
  EXPECT_EQ(lines[0].spans[5].colour, style.falling);
  EXPECT_EQ(lines[1].text(), "MA  MA7: 99.50  MA25: 98.25  MA99: —  ");
  EXPECT_EQ(lines[2].text(), "TD  Down 9  ") << "a down count wins over an up count";
  EXPECT_EQ(lines[3].text(), "S/R  No zones with 2+ touches  ");

  // The inputs hold a pointer to this series, so the new counts are seen without setting the field
  // again. Two zero counts keep the line and show a dash.
  td.set(0, 0, 0), td.set(1, 0, 0);
  EXPECT_EQ(buildLegendLines(in, style, texts::Language::English)[2].text(), "TD  —  ");
  EXPECT_EQ(buildLegendLines(in, style, texts::Language::SimplifiedChinese)[3].text(),
            "S/R  没有触及 2 次以上的区域  ");

  // The averages, counts and zones are still set, yet without a candle the legend has no lines at
  // all.
  in.candle.reset();
  EXPECT_TRUE(buildLegendLines(in, style, texts::Language::English).empty());
}
#pragma GCC diagnostic pop

TEST(PriceLegend, LiquidityLinesNameTheOverlayOnceAndKeepRoomForTheButton) {
  const ChartStyle style;
  LegendInputs in;
  in.candle = LegendCandle{"t", 100, 101, 95, 96};
  in.index = 0;
  const std::pair<texts::Language, const char*> cases[] = {
      {texts::Language::English, "Liquidity"},
      {texts::Language::Malay, "Kecairan"},
      {texts::Language::SimplifiedChinese, "流动性"},
      {texts::Language::TraditionalChinese, "流動性"}};
  for (const auto& [language, name] : cases) {
    // There is no sample here, only a connecting status. Its text has to carry the overlay's name
    // itself or get it from the title, but not both.
    in.liquidityStatus = chart::liquidityStatusLines(
        language, {market_data::OrderBookStatus::connecting, nullptr, 0},
        chart::LiquiditySettings{});
    const auto lines = buildLegendLines(in, style, language);
    ASSERT_EQ(lines.size(), 2u);
    const auto text = lines[1].text();
    // The first and last positions differ as soon as the name occurs twice.
    EXPECT_EQ(text.find(name), text.rfind(name)) << text;
    EXPECT_GT(lines[1].spans[0].gap, 0) << "room for the settings button";
  }
  // These two lines do not name the overlay, so the legend puts the title before the first of
  // them. The second gets neither the title nor a gap.
  in.liquidityStatus = {"±0.5% Bids 1 · Asks 1 (+0% bids)", "Biggest walls: bid — · ask —"};
  const auto lines = buildLegendLines(in, style, texts::Language::English);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text(), "Liquidity  ±0.5% Bids 1 · Asks 1 (+0% bids)") << "the title stays";
  EXPECT_EQ(lines[2].spans[0].gap, 0) << "one button, on the first line";

  TextPainter text;
  // At 800 px the layout joins both liquidity lines into one row below the candle's line. The slot
  // must be found in that joined row, at its left edge, because the gap belongs to its first span.
  const auto slot = legendControlSlot(legendLayout(lines, 800), style, text);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->x, kLegendPaddingX);
  EXPECT_GT(slot->y, kLegendPaddingY) << "on the joined second line";
  EXPECT_EQ(slot->width, legendControlGap(style));
  // The candle's line alone has no gap, so there is no place for a button.
  EXPECT_FALSE(legendControlSlot(legendLayout({lines[0]}, 800), style, text));
}

TEST(PriceLegend, LayoutByWidth) {
  const std::vector<LegendLine> lines = {{{{"candle  ", 0}}},
                                         {{{"MA  ", 0}, {"MA7: 1  ", 0}}},
                                         {{{"BOLL(20,2)  ", 0}, {"UB: 2  ", 0}}}};
  // The candle's line stays on its own and the others are joined into one. Each joined line is
  // followed by two more spaces, which explains the four after "MA7: 1" and at the end.
  const auto wide = legendLayout(lines, 600);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[1].text(), "MA  MA7: 1    BOLL(20,2)  UB: 2    ");
  EXPECT_EQ(legendLayout(lines, 400).size(), 3u);
  EXPECT_EQ(legendLayout(lines, 540).size(), 2u) << "540 px is wide enough";
  // With nothing to join, no empty second line is added.
  EXPECT_EQ(legendLayout({lines[0]}, 600).size(), 1u);
}

TEST(OverlayLines, SupertrendIchimokuDotsAndTdLabels) {
  // Falling to 49, a flip at 50, a gap at 53.
  std::vector<double> values(56, 10.0), flipped(56, 0.0);
  // The flag marks only the row of the flip and is 0 again afterwards; the new segment must carry
  // on all the same.
  flipped[50] = 1;
  values[53] = kNoValue;
  // Both ends of a pair are inclusive. The flip row opens the new segment, and the empty row 53
  // belongs to none.
  EXPECT_EQ(supertrendSegments(values, flipped),
            (std::vector<std::pair<int, int>>{{0, 49}, {50, 52}, {54, 55}}));

  std::vector<double> spanA(200, kNoValue), spanB(200, kNoValue);
  for (int i = 30; i < 200; ++i) spanA[i] = 1;
  for (int i = 180; i < 200; ++i) spanB[i] = 1;
  // Span A alone has values from row 30. The start is the first row where both spans have one, and
  // -1 when there is no such row.
  EXPECT_EQ(ichimokuStart(spanA, spanB), 180);
  EXPECT_EQ(ichimokuStart(spanA, std::vector<double>(200, kNoValue)), -1);

  // The radii fit a factor with a floor: 1.2 x 0.9 = 1.08 is raised to 1.2, while 1.2 x 1.2 = 1.44
  // stands. For the Supertrend 1.4 x 0.9 = 1.26 is raised to 1.6, while 1.4 x 1.2 = 1.68 stands.
  EXPECT_NEAR(sarDotRadius(0.9), 1.2, 1e-12);
  EXPECT_NEAR(sarDotRadius(1.2), 1.44, 1e-12);
  EXPECT_NEAR(supertrendDotRadius(0.9), 1.6, 1e-12);
  EXPECT_NEAR(supertrendDotRadius(1.2), 1.68, 1e-12);

  const ChartStyle style;
  const std::vector<double> down = {8, 9, 0}, up = {0, 0, 13}, highs = {10, 10, 10},
                            lows = {5, 5, 5};
  auto labels = tdCountLabels(down, up, highs, lows, 0, 2, false, 10, {0, 100}, style);
  ASSERT_EQ(labels.size(), 2u) << "without all counts only 9 and 13";
  EXPECT_EQ(labels[0].text, "9");
  EXPECT_TRUE(labels[0].emphasised);
  EXPECT_TRUE(labels[0].below);
  // A down count hangs below its candle's low, 3.5% of the price range of 100 further down. Its
  // pixel offset is positive, as y grows downwards; the up count's is negative and lifts it above
  // the candle.
  EXPECT_NEAR(labels[0].price, 5 - 3.5, 1e-12);
  EXPECT_EQ(labels[0].colour, style.falling);
  EXPECT_NEAR(labels[0].offset, 0.6 * 13.5, 1e-12);
  EXPECT_EQ(labels[1].text, "13");
  EXPECT_EQ(labels[1].colour, style.rising);
  EXPECT_LT(labels[1].offset, 0);
  // With all counts on, the 8 is labelled too; the zeros still are not.
  EXPECT_EQ(tdCountLabels(down, up, highs, lows, 0, 2, true, 10, {0, 100}, style).size(), 3u);
}

TEST(OverlayLines, AMiddleGapIsJoined) {
  Plot plot;
  indicators::DerivedSeries ma(3);
  ma.resizeRows(100);
  // Only the first average gets values. The other two columns stay empty and must add no item to
  // the view.
  for (int i = 0; i < 100; ++i) ma.set(0, i, i == 50 ? kNoValue : 100.0);
  OverlaySeries series;
  series.ma = &ma;
  const auto view = buildOverlayLinesView(series, 40, 60, plot.g, ChartStyle{});
  // One item means that the empty row 50 does not cut the line in two, unlike a gap in the
  // Supertrend.
  ASSERT_EQ(view.items.size(), 1u);
  EXPECT_EQ(view.items[0].points.size(), 22u) << "41 to 61 less the gap, plus 39 at the edge";
}

// With many candles a pixel column, lines reduce each column through the memo's chunk extents
// and the fill skips to each column's end: the points must be those a visit of every row gives.
TEST(OverlayLines, ManyCandlesAPixelGiveThePointsOfEveryRow) {
  chart::CandleStore store;
  std::vector<market_data::Candle> candles;
  for (int i = 0; i < 30000; ++i) {
    // The slow wave moves the price over thousands of rows, and the fast one turns about every two
    // rows, so each pixel column has highs and lows inside it that a careless reduction would
    // miss. Both are fixed functions, so each run sees the same data.
    const double close = 100 + 20 * std::sin(i / 700.0) + 3 * std::sin(i * 1.7);
    candles.push_back({i * 60'000LL, close, close + 1, close - 1, close, 1});
  }
  store.setCandles(candles);
  chart::SeriesMemo memo;
  memo.follow(store);
  namespace keys = indicators::memo_keys;
  OverlaySeries series{memo.series(keys::kMa, store), memo.series(keys::kEma, store), nullptr,
                       memo.series(keys::kBoll, store)};
  // A missing series would be left out of both views alike, and the comparison would pass without
  // testing it.
  ASSERT_TRUE(series.ma && series.ema && series.boll);
  const struct {
    const char* name;
    // At 400 px for 30000 candles these come to 75, about 23 and about 22 candles per device
    // pixel, so each view is dense enough for reduction by column.
    double scale, shift, deviceScale;
    int first, last;
  } views[] = {
      {"the whole history", 1, 0, 1, 0, 29999},
      {"zoomed at a fraction of a pixel", 3.3, -417.37, 1, 9000, 18000},
      {"at 2x, from the warm-up on", 1.7, 0.25, 2, 0, 17000},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.name);
    chart::TimeScale time;
    time.setAxis(30000, -0.5, 29999.5, 400);
    time.setTransform(v.scale, v.shift);
    Plot plot;
    // The plot's own scale knows only 100 candles; this one replaces it and is declared first, so
    // it outlives the plot.
    plot.g.time = &time;
    plot.g.deviceScale = v.deviceScale;
    plot.g.range = {60, 140};
    // Without a memo the view is built from the rows themselves, which makes it the reference.
    const auto everyRow = buildOverlayLinesView(series, v.first, v.last, plot.g, ChartStyle{});
    OverlaySeries chunked = series;
    // The copy shares the same series data and differs only in having the memo, so a difference in
    // the points can come only from the path taken.
    chunked.memo = &memo;
    const auto byChunks = buildOverlayLinesView(chunked, v.first, v.last, plot.g, ChartStyle{});
    // This makes sure that the reduced path really ran; otherwise the test could compare the
    // reference with itself.
    ASSERT_TRUE(byChunks.perColumn);
    ASSERT_EQ(byChunks.items.size(), everyRow.items.size());
    for (std::size_t k = 0; k < everyRow.items.size(); ++k) {
      const auto& a = byChunks.items[k];
      const auto& b = everyRow.items[k];
      ASSERT_EQ(a.points.size(), b.points.size()) << "item " << k;
      ASSERT_EQ(a.lower.size(), b.lower.size()) << "item " << k;
      for (std::size_t i = 0; i < a.points.size(); ++i) {
        // The comparison is exact: the reduction has to pick the very same values, not close ones.
        EXPECT_EQ(a.points[i].x, b.points[i].x) << "item " << k << " point " << i;
        EXPECT_EQ(a.points[i].y, b.points[i].y) << "item " << k << " point " << i;
      }
      for (std::size_t i = 0; i < a.lower.size(); ++i)
        EXPECT_EQ(a.lower[i].y, b.lower[i].y) << "item " << k << " lower " << i;
    }
  }
}

TEST(CandleGeometry, WidthsAndTags) {
  // The spacing is 1000 / 100 = 10 px, times the scale of 3, and the body takes 0.7 of that: 21.
  EXPECT_NEAR(candleBodyWidth(1000, 100, 3, true, false), 21, 1e-12);
  EXPECT_NEAR(candleWickWidth(21, true), 1.4, 1e-12);
  // Here 0.7 of half a pixel would be 0.35, so the minimum of 2 px applies.
  EXPECT_EQ(candleBodyWidth(1000, 2000, 1, true, false), 2);
  // Without a known width the body has a fixed width of 6 px, and the candle count of 0 must not
  // be divided by.
  EXPECT_EQ(candleBodyWidth(std::nullopt, 0, 1, true, false), 6);
  // The other pair of flags gives 0.72 of the 10 px spacing instead of 0.7.
  EXPECT_NEAR(candleBodyWidth(1000, 100, 1, false, true), 7.2, 1e-12);
  EXPECT_NEAR(candleWickWidth(10, false), 1.15, 1e-12);
  EXPECT_TRUE(candleRises(1, 2));
  EXPECT_FALSE(candleRises(2, 2)) << "a flat candle is drawn falling";

  Plot plot;
  ChartStyle style;
  const double tag = style.tagFontSize() + 8;
  // A last close above the range: no current line or tag; the pointer still has its tag.
  auto view = buildPriceTagsView(LastCandleTag{true, 250}, chart::PointerPrice{150, 50},
                                 std::nullopt, std::nullopt, plot.g, style);
  // A price of 250 lies outside 0..200, so there is no height at which to draw the line.
  EXPECT_FALSE(view.currentLine);
  ASSERT_TRUE(view.priceTag);
  EXPECT_EQ(view.priceTag->key, "price-pointer-tag");
  // A current price at the top: the tag's top is 0; a pointer at the bottom ends at the edge.
  view = buildPriceTagsView(LastCandleTag{true, 200}, std::nullopt, std::nullopt, std::nullopt,
                            plot.g, style);
  ASSERT_TRUE(view.priceTag);
  // Price 200 lies at y 0, where a centred tag would stick out by half its height; it is moved
  // down to fit.
  EXPECT_EQ(view.priceTag->box.top, 0);
  // The pointer is at y 228, the bottom of the whole panel with its time axis, not of the plot.
  // The pointer's tag takes the place of the last close's, while the line at 100 stays.
  view = buildPriceTagsView(LastCandleTag{false, 100}, chart::PointerPrice{0, plot.g.height},
                            std::nullopt, std::nullopt, plot.g, style);
  EXPECT_EQ(view.priceTag->box.bottom, plot.g.height);
  EXPECT_EQ(view.priceTag->box.height(), tag);
  EXPECT_EQ(view.currentLine->colour, style.falling);
  // The time tag keeps inside the plot.
  view = buildPriceTagsView(std::nullopt, std::nullopt, chart::PointerTime{"03-01 00:00", 395},
                            std::nullopt, plot.g, style);
  ASSERT_TRUE(view.timeTag);
  // Centred on x 395, a tag 132 px wide would reach 461. It is moved left to 268..400 so that it
  // does not cover the price axis.
  EXPECT_EQ(view.timeTag->box.right, 400);
  EXPECT_EQ(view.timeTag->box.width(), 132);
  EXPECT_FALSE(view.priceTag) << "no record, no tag";
}

}  // namespace
