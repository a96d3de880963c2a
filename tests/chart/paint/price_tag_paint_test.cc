// The price tags on image surfaces over a table of coins, from a price below 1 to six integer
// digits: the current-price tag and the pointer's tag hold their whole price text, as a tag as
// wide as the text would draw it, and each matches its stored picture.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "chart/paint/golden_image.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/viewport/chart_pointer.h"
#include "common/values/number_formats.h"

namespace {

using chart::paint::ChartStyle;
using chart::paint::testing::blankImage;
using chart::paint::testing::expectMatchesGolden;
using chart::paint::testing::Image;

constexpr double kWidth = 360, kHeight = 200;

// Forty hourly candles a few tenths of a percent around `price`, the last one closing on it.
std::vector<market_data::Candle> candlesAround(double price) {
  std::vector<market_data::Candle> out;
  for (int i = 0; i < 40; ++i) {
    const double close = i == 39 ? price : price * (1 + 0.004 * std::sin(i / 3.0));
    const double open = close * (1 - 0.001);
    out.push_back(
        {1'709'251'200'000LL + i * 3'600'000LL, open, close * 1.002, open * 0.998, close, 1});
  }
  return out;
}

struct Painted {
  Image image;
  chart::paint::Tag tag;
};

// The price panel's layers and its tags, with the axis measured in the axis font as the panel
// on screen measures it.
Painted paintTags(double price, bool withPointer, chart::paint::TextPainter& text) {
  auto state = chart::MyChartState::create({});
  state->setScreen({1280, 800, 1.0});
  state->setChartWidth(kWidth);
  state->candles().chartTimeframe = "1h";
  state->model().setTextMeasure(text.widthFunction());
  const auto candles = candlesAround(price);
  state->model().setCandles(candles);
  const auto viewport = chart::initialViewport(state->viewportInputs(), 40, std::nullopt);
  state->setChartTransform(viewport.matrix, false);
  const ChartStyle style = chart::paint::chartStyleOf({}, state->screen());
  auto frame = chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state),
                                                  {kWidth, kHeight, kHeight, 1}, style, text,
                                                  texts::Language::English);
  chart::ChartPointer pointer;
  if (withPointer) {
    // At the top edge, where the panel's highest price stands.
    const auto& time = state->model().timeScale();
    pointer.track(*state,
                  {chart::PointerEventKind::Move, 20.0, frame.geometry.range.max, time.xOf(20), 0},
                  true);
  }
  const auto tags = chart::paint::pricePanelTags(frame, *state, pointer, style);
  EXPECT_TRUE(tags.priceTag) << price;
  Image image = blankImage(static_cast<int>(kWidth), static_cast<int>(kHeight), 1);
  cairo_t* cr = cairo_create(image.surface);
  chart::paint::paintPricePanelMain(cr, frame, style, text);
  chart::paint::paintPriceTags(cr, tags, style, text);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  return {std::move(image), tags.priceTag.value_or(chart::paint::Tag{})};
}

// The tag's box as it would be with its text drawn whole, centred, without any cut.
Image wholeTag(const Image& painted, const chart::paint::Tag& tag, double fontSize,
               chart::paint::TextPainter& text) {
  Image image = blankImage(static_cast<int>(kWidth), static_cast<int>(kHeight), 1);
  cairo_t* cr = cairo_create(image.surface);
  cairo_set_source_surface(cr, painted.surface, 0, 0);
  cairo_paint(cr);
  chart::paint::setColour(cr, tag.background);
  chart::paint::roundedRectPath(cr, tag.box, 2);
  cairo_fill(cr);
  chart::paint::setColour(cr, tag.textColour);
  const auto size = text.measure(tag.text, fontSize, 600);
  text.draw(cr, tag.text, fontSize, 600, tag.box.left + (tag.box.width() - size.width) / 2,
            tag.box.top + (tag.box.height() - size.height) / 2);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  return image;
}

TEST(PriceTags, TheWholePriceStandsInTheTag) {
  const struct {
    double price;
    const char* text;
    const char* golden;
  } coins[] = {{0.5401, "0.5401", "price_tag_0.5401"},
               {1863.17, "1863.17", "price_tag_1863.17"},
               {54330.70, "54330.70", "price_tag_54330.70"},
               {119709.30, "119709.30", "price_tag_119709.30"}};
  chart::paint::TextPainter text("DejaVu Sans");
  const double fontSize = chart::paint::chartStyleOf({}, {1280, 800, 1.0}).tagFontSize();
  for (const auto& coin : coins) {
    for (const bool pointer : {false, true}) {
      SCOPED_TRACE(std::string(coin.text) + (pointer ? ", pointer tag" : ", current tag"));
      const auto painted = paintTags(coin.price, pointer, text);
      const auto& tag = painted.tag;
      if (!pointer) {
        EXPECT_EQ(tag.text, coin.text);
      }
      // The text is drawn inside the box less 2 px on each side.
      EXPECT_LE(text.measure(tag.text, fontSize, 600).width, tag.box.width() - 4) << tag.text;
      EXPECT_LE(tag.box.right, kWidth);
      // On the pixels: the tag as painted is the tag with its text drawn whole (inside its
      // edges, whose partly covered pixels the copy would blend twice).
      const auto whole = wholeTag(painted.image, tag, fontSize, text);
      int differing = 0;
      const int top = static_cast<int>(std::ceil(tag.box.top)) + 1;
      const int left = static_cast<int>(std::ceil(tag.box.left)) + 1;
      for (int y = top; y < static_cast<int>(tag.box.bottom) - 1; ++y) {
        for (int x = left; x < static_cast<int>(tag.box.right) - 1; ++x) {
          const auto a = painted.image.at(x, y), b = whole.at(x, y);
          for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 48) {
              ++differing;
              break;
            }
        }
      }
      EXPECT_LE(differing, 2) << tag.text << " is not drawn whole";

      expectMatchesGolden(painted.image,
                          std::string(coin.golden) + (pointer ? "-pointer" : "") + "@1x.png");
    }
  }
}

// Coins of one magnitude share one axis width, so a pan or a tick does not move the plot edge;
// ETH and a price below 1 keep the base width and the eight-character width they had.
TEST(PriceTags, AxisWidthByCoin) {
  chart::paint::TextPainter text("DejaVu Sans");
  const auto widthFor = [&](double price) {
    auto state = chart::MyChartState::create({});
    state->setScreen({1280, 800, 1.0});
    state->setChartWidth(kWidth);
    state->model().setTextMeasure(text.widthFunction());
    const auto candles = candlesAround(price);
    state->model().setCandles(candles);
    return state->viewportInputs().priceAxisLabelWidth;
  };
  const double base = 46.0 * 14 / 11;
  EXPECT_DOUBLE_EQ(widthFor(1863.17), base);
  EXPECT_DOUBLE_EQ(widthFor(0.5401), std::max(base, text.measure("0.540100", 12, 600).width + 6));
  EXPECT_GT(widthFor(54330.70), base);
  EXPECT_DOUBLE_EQ(widthFor(54330.70), widthFor(61234.50)) << "one width for five digits";
  EXPECT_GT(widthFor(119709.30), widthFor(54330.70));

  // A live tick that brings a sixth integer digit widens the axis at once.
  auto state = chart::MyChartState::create({});
  state->setScreen({1280, 800, 1.0});
  state->setChartWidth(kWidth);
  state->model().setTextMeasure(text.widthFunction());
  auto candles = candlesAround(54330.70);
  state->model().setCandles(candles);
  EXPECT_DOUBLE_EQ(state->viewportInputs().priceAxisLabelWidth, widthFor(54330.70));
  auto tick = candles.back();
  tick.openTimeMs += 3'600'000;
  tick.high = tick.close = 119709.30;
  const market_data::Candle rows[] = {tick};
  ASSERT_EQ(state->model().mergeTail(rows), chart::CandleStore::MergeOutcome::Merged);
  EXPECT_DOUBLE_EQ(state->viewportInputs().priceAxisLabelWidth, widthFor(119709.30));
}

}  // namespace
