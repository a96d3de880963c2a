// The price panel painted on image surfaces at scale 1 and 2 against stored pictures (a small
// fixture, a per-channel tolerance, a diff picture on failure), and the colour rules: a flat
// candle falls while the current-price line of a flat last candle rises.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "chart/paint/golden_image.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/viewport/chart_pointer.h"

namespace {

using chart::paint::ChartStyle;
using chart::paint::testing::expectMatchesGolden;
using chart::paint::testing::Image;
using indicators::ChartIndicatorId;

constexpr std::int64_t kStart = 1'709'251'200'000;  // 2024-03-01 00:00 UTC

std::vector<market_data::Candle> waveCandles(int n, double period = 4) {
  std::vector<market_data::Candle> out;
  double close = 100;
  for (int i = 0; i < n; ++i) {
    const double open = close;
    close = 100 + 6 * std::sin(i / period) + (i % 3 == 0 ? 1.5 : -0.5);
    out.push_back({kStart + i * 3'600'000LL, open, std::max(open, close) + 1.2,
                   std::min(open, close) - 1.1, close, 10.0 + i});
  }
  return out;
}

std::shared_ptr<chart::MyChartState> stateOf(std::vector<market_data::Candle> candles, double width,
                                             std::optional<double> shown = std::nullopt) {
  auto state = chart::MyChartState::create({});
  state->setScreen({1280, 800, 1.0});
  state->setChartWidth(width);
  state->candles().chartTimeframe = "1h";
  state->model().setCandles(candles);
  // The first viewport of freshly loaded candles, as the chart applies it after layout.
  const auto viewport =
      chart::initialViewport(state->viewportInputs(), static_cast<int>(candles.size()), shown);
  state->setChartTransform(viewport.matrix, false);
  return state;
}

// The legend's backdrop over the layer stack, as the panel paints them (the legend's lines are
// the legend view's labels), `scale` device pixels a unit.
// How candles and solid lines reach the pixels: as the panel chooses; below a pixel a candle
// through a scratch image composited once, not straight into the image; or every candle filled
// and every overlay line stroked with Cairo.
enum class Path { Chosen, Scratch, Cairo };

Image renderPanel(chart::MyChartState& state, const chart::ChartPointer& pointer, double width,
                  double height, int scale, Path path = Path::Chosen, bool darkTheme = true) {
  ChartStyle style = chart::paint::chartStyleOf({}, state.screen(), darkTheme);
  chart::paint::TextPainter text("DejaVu Sans");
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width) * scale,
                                             static_cast<int>(height) * scale);
  cairo_surface_set_device_scale(surface, scale, scale);
  cairo_t* cr = cairo_create(surface);
  const auto lines = chart::paint::legendLayout(
      chart::paint::pricePanelLegend(chart::paint::pricePanelInput(state), style,
                                     texts::Language::English),
      width);
  const double linesHeight = chart::paint::legendHeight(lines, style, text);
  const double legendHeight = std::ceil(linesHeight);
  const double stackHeight = height - legendHeight - 4;
  auto frame =
      chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(state),
                                         {width, stackHeight, height, static_cast<double>(scale)},
                                         style, text, texts::Language::English);
  if (path == Path::Cairo) frame.overlays.perColumn = frame.candles.perColumn = false;
  if (path != Path::Chosen) frame.overlays.directPixels = frame.candles.directPixels = false;
  chart::paint::setColour(cr, style.background);
  cairo_paint(cr);
  chart::paint::paintLegendBackdrop(cr, width, linesHeight, style);
  cairo_translate(cr, 0, legendHeight + 4);
  chart::paint::paintPricePanelMain(cr, frame, style, text);
  chart::paint::paintPriceTags(cr, chart::paint::pricePanelTags(frame, state, pointer, style),
                               style, text);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return Image(surface);
}

class PricePanelPaint : public testing::TestWithParam<int> {};

// The stored pictures' panel: four overlays and the pointer on candle 20, in a theme.
Image pointedPanel(int scale, bool darkTheme) {
  auto state = stateOf(waveCandles(40), 360);
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Boll,
                                           ChartIndicatorId::Td, ChartIndicatorId::Sar};
  chart::ChartPointer pointer;
  const auto& scaleX = state->model().timeScale();
  pointer.track(*state, {chart::PointerEventKind::Move, 20.0, 101.0, scaleX.xOf(20), 90}, true);
  return renderPanel(*state, pointer, 360, 260, scale, Path::Chosen, darkTheme);
}

TEST_P(PricePanelPaint, MatchesTheStoredPicture) {
  const int scale = GetParam();
  expectMatchesGolden(pointedPanel(scale, true), "price_panel@" + std::to_string(scale) + "x.png");
}

// The light theme: the chart stands on the light backdrop, the legend strip on the light
// surface, and the candles keep the member's colours.
TEST_P(PricePanelPaint, TheLightThemeMatchesItsStoredPicture) {
  const int scale = GetParam();
  const auto image = pointedPanel(scale, false);
  expectMatchesGolden(image, "price_panel_light@" + std::to_string(scale) + "x.png");
  const auto& light = chart::paint::chartThemeColours(false);
  EXPECT_EQ(light.background, chart::panelBackdropColour(false));
  // A corner of the plot with nothing on it, below the legend: the backdrop itself.
  EXPECT_EQ(image.at(4 * scale, image.height() - 30 * scale), light.background);
  const auto strip = image.at(image.width() - 2, 1);
  EXPECT_GT(strip & 0xFF, 0xE0u) << std::hex << strip << ": the legend strip is light";
  const auto style = chart::paint::chartStyleOf({}, {1280, 800, 1.0}, false);
  EXPECT_EQ(style.rising, common::kStandardGreen);
  EXPECT_EQ(style.falling, common::kStandardRed);
}

// Below a pixel a candle the solid lines and fills are drawn as column spans; they must land on
// the pixels a stroke would.
TEST_P(PricePanelPaint, ThinCandleLinesLandWhereStrokesWould) {
  const int scale = GetParam();
  auto state = stateOf(waveCandles(3000, 90), 360, 1500);
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                           ChartIndicatorId::Boll};
  chart::ChartPointer none;
  const auto spans = renderPanel(*state, none, 360, 260, scale);
  const auto strokes = renderPanel(*state, none, 360, 260, scale, Path::Cairo);
  const auto name = "thin-candles@" + std::to_string(scale) + "x.png";
  cairo_surface_write_to_png(spans.surface, support::screenshotPath("spans-" + name).c_str());
  cairo_surface_write_to_png(strokes.surface, support::screenshotPath("strokes-" + name).c_str());
  int differing = 0, painted = 0;
  const auto background = spans.at(0, spans.height() / 2);
  for (int y = 0; y < spans.height(); ++y) {
    for (int x = 0; x < spans.width(); ++x) {
      const auto a = spans.at(x, y), b = strokes.at(x, y);
      if (b != background) ++painted;
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
      if (worst > 48) ++differing;
    }
  }
  ASSERT_GT(painted, 0);
  EXPECT_LT(differing, painted / 25) << name << ": " << differing << " of " << painted;
}

// Below a pixel a candle, candles, lines and the band written straight into the image are the
// pixels the scratch image's composite leaves, but at the plot's part-covered last column and
// row, which the scratch image's composite blends and the straight path keeps or leaves whole.
TEST_P(PricePanelPaint, ThinCandlesWrittenStraightAreTheScratchImages) {
  const int scale = GetParam();
  auto state = stateOf(waveCandles(3000, 90), 360, 1500);
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                           ChartIndicatorId::Boll, ChartIndicatorId::Dc};
  chart::ChartPointer none;
  const auto straight = renderPanel(*state, none, 360, 260, scale);
  const auto scratch = renderPanel(*state, none, 360, 260, scale, Path::Scratch);
  std::vector<int> byColumn(straight.width()), byRow(straight.height());
  for (int y = 0; y < straight.height(); ++y)
    for (int x = 0; x < straight.width(); ++x)
      if (straight.at(x, y) != scratch.at(x, y)) ++byColumn[x], ++byRow[y];
  // The one column and the one row where most differ.
  const int column = int(std::max_element(byColumn.begin(), byColumn.end()) - byColumn.begin());
  const int row = int(std::max_element(byRow.begin(), byRow.end()) - byRow.begin());
  int elsewhere = 0;
  for (int y = 0; y < straight.height(); ++y)
    for (int x = 0; x < straight.width(); ++x)
      elsewhere += x != column && y != row && straight.at(x, y) != scratch.at(x, y);
  EXPECT_EQ(elsewhere, 0) << "@" << scale << "x, besides column " << column << " and row " << row;
}

// Candles and solid lines written straight into the image: the pixels Cairo would paint.
TEST_P(PricePanelPaint, PixelsWrittenStraightAreCairos) {
  const int scale = GetParam();
  auto state = stateOf(waveCandles(120, 6), 360, 90);
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                           ChartIndicatorId::Boll, ChartIndicatorId::Dc,
                                           ChartIndicatorId::Supertrend};
  chart::ChartPointer none;
  const auto written = renderPanel(*state, none, 360, 260, scale);
  const auto painted = renderPanel(*state, none, 360, 260, scale, Path::Cairo);
  int differing = 0;
  for (int y = 0; y < written.height(); ++y)
    for (int x = 0; x < written.width(); ++x) differing += written.at(x, y) != painted.at(x, y);
  // A pixel centre on an edge to within rounding, and the plot's last part-covered column.
  EXPECT_LT(differing, written.width() * written.height() / 1000)
      << differing << " pixels differ @" << scale << "x";
}

INSTANTIATE_TEST_SUITE_P(Scales, PricePanelPaint, testing::Values(1, 2));

// The zones, swing boxes and divergence lines are placed as the candles are.
TEST(PricePanelStructure, PlacedAsTheCandles) {
  auto state = stateOf(waveCandles(50), 360);
  state->indicators().enabledIndicators = {ChartIndicatorId::Sr, ChartIndicatorId::Swing,
                                           ChartIndicatorId::RsiDiv};
  ChartStyle style = chart::paint::chartStyleOf({}, state->screen());
  chart::paint::TextPainter text("DejaVu Sans");
  const auto frame =
      chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state), {360, 240, 260, 1},
                                         style, text, texts::Language::English);
  const auto& so = frame.structure;
  ASSERT_TRUE(so.window.usable());
  for (double i : {0.0, 17.0, 49.0}) EXPECT_NEAR(so.window.xOf(i), frame.geometry.xOf(i), 1e-9);
  EXPECT_NEAR(so.window.yOf(101), frame.geometry.yOf(101), 1e-9);
  ASSERT_EQ(so.swings.size(), 2u) << "the latest swing high and low";
  EXPECT_TRUE(so.swings[0].high);
  EXPECT_EQ(so.swings[0].colour, style.falling);
  EXPECT_EQ(so.up, style.rising);
  // Each swing has its chip, beside the box the swing layer paints and inside the plot.
  for (const auto& swing : so.swings) {
    const auto box = chart::paint::swingMarkerBox(swing, so.window);
    if (!box) continue;
    const auto chip = std::ranges::find(
        frame.labels, swing.high ? "price-swing-chip-high" : "price-swing-chip-low",
        &chart::paint::PlacedLabel::key);
    ASSERT_NE(chip, frame.labels.end()) << swing.high;
    const auto& r = chip->rect;
    EXPECT_FALSE(r.left < box->right && r.right > box->left && r.top < box->bottom &&
                 r.bottom > box->top)
        << swing.high;
    EXPECT_TRUE(r.left >= 0 && r.right <= frame.geometry.plotWidth() && r.top >= 0 &&
                r.bottom <= frame.geometry.plotHeight());
  }

  state->indicators().enabledIndicators = {ChartIndicatorId::Ma};
  const auto off =
      chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state), {360, 240, 260, 1},
                                         style, text, texts::Language::English);
  EXPECT_TRUE(off.structure.zones.empty() && off.structure.swings.empty() &&
              off.structure.divergences.empty())
      << "computed only while enabled";
}

TEST(PricePanelColours, AFlatCandleFallsWhileItsCurrentPriceLineRises) {
  auto candles = waveCandles(30);
  auto& last = candles.back();
  last.close = last.open;  // flat
  auto state = stateOf(candles, 360);
  const ChartStyle style = chart::paint::chartStyleOf({}, state->screen());
  chart::paint::TextPainter text;
  const auto frame =
      chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state), {360, 240, 300, 1},
                                         style, text, texts::Language::English);
  ASSERT_FALSE(frame.candles.fallingBodies.empty());
  const auto& body = frame.candles.fallingBodies.back();
  EXPECT_NEAR((body.left + body.right) / 2, state->model().timeScale().xOf(29), 1.0)
      << "the last candle is drawn falling";
  const auto tags = chart::paint::pricePanelTags(frame, *state, chart::ChartPointer{}, style);
  ASSERT_TRUE(tags.currentLine);
  EXPECT_EQ(tags.currentLine->colour, style.rising);
  ASSERT_TRUE(tags.priceTag);
  EXPECT_EQ(tags.priceTag->key, "price-current-tag");
  EXPECT_EQ(tags.priceTag->background, style.rising);

  // On the pixels: the wick in the falling colour, the line in the rising one at 80 %.
  chart::ChartPointer none;
  const auto image = renderPanel(*state, none, 360, 300, 1);
  const auto legend = chart::paint::legendLayout(
      chart::paint::pricePanelLegend(chart::paint::pricePanelInput(*state), style,
                                     texts::Language::English),
      360);
  const double top = std::ceil(chart::paint::legendHeight(legend, style, text)) + 4;
  const auto redraw = chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state),
                                                         {360, 300 - top, 300, 1}, style, text,
                                                         texts::Language::English);
  const auto& wick = redraw.candles.fallingWicks.back();
  const auto pixel = image.at(static_cast<int>((wick.left + wick.right) / 2),
                              static_cast<int>(top + wick.top + 1));
  EXPECT_EQ(pixel | 0xFF000000, style.falling);
  const auto lineTags = chart::paint::pricePanelTags(redraw, *state, none, style);
  const auto linePixel = image.at(20, static_cast<int>(std::floor(top + lineTags.currentLine->y)));
  const int green = (linePixel >> 8) & 0xFF;
  const int red = (linePixel >> 16) & 0xFF;
  EXPECT_GT(green, red) << "the current-price line is drawn rising";
}

TEST(PricePanelColours, AMemberWhoChoseRedForRisingGetsRedRisingCandles) {
  const auto style =
      chart::paint::chartStyleOf({common::RisingColor::Red, nullptr}, {1280, 800, 1.0});
  EXPECT_EQ(style.rising, common::kStandardRed);
  EXPECT_EQ(style.falling, common::kStandardGreen);
  EXPECT_EQ(style.seriesStrokeWidth(), 1.2);
  EXPECT_EQ(chart::paint::chartStyleOf({}, {500, 800, 1.0}).seriesStrokeWidth(), 0.9);
}

}  // namespace
