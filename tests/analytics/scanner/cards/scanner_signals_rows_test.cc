// The Scanner Signals rows as the views read them: lenient counts, the five orders, the table's
// order, the trend words, the symbol texts, the tooltip, the bar chart's measures, and the
// shared painter on image surfaces.

#include "analytics/scanner/signals/scanner_signals_rows.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <limits>
#include <string>
#include <vector>

#include "analytics/scanner/signals/scanner_signals_chart.h"
#include "common/colors/chart_color_preferences.h"
#include "common/paint/bar_chart.h"

namespace {

using nlohmann::json;
using namespace scanner;
using texts::Language;

// Makes a row from its counts; trend, price and the early signals keep their defaults unless a
// test sets them.
ScannerSignalRow row(std::string symbol, std::int64_t b, std::int64_t r, std::int64_t n = 0,
                     std::int64_t s = 0, double confidence = 0) {
  ScannerSignalRow made;
  made.symbol = std::move(symbol);
  made.bullish = b;
  made.bearish = r;
  made.neutral = n;
  made.samples = s;
  made.confidence = confidence;
  return made;
}

// Reduces rows to their coins, so an expected order can be written as a list of names.
std::vector<std::string> symbols(const std::vector<ScannerSignalRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.symbol);
  return out;
}

TEST(ScannerSignalRows, CountsAreNeverNegativeNorPastThirtyTwoBits) {
  struct Case {
    json value;
    std::int64_t expected;
  };
  // Fractions are cut, so 3.9 gives 3, and text is read as a number. Negatives and anything
  // unreadable give 0, true included. Larger values stop at 2147483647, the top of a signed 32-bit
  // integer.
  const Case cases[] = {{3, 3},
                        {3.9, 3},
                        {"12", 12},
                        {-5, 0},
                        {"-2", 0},
                        {"x", 0},
                        {json(), 0},
                        {true, 0},
                        {1e12, 2147483647},
                        {"99999999999", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(signalCount(c.value), c.expected) << c.value;
}

TEST(ScannerSignalRows, AnswersOfTheWrongKindGiveNoRowsAndItemsThatAreNoObjectsAreSkipped) {
  // A null pointer stands for no answer yet and is allowed.
  EXPECT_TRUE(scannerSignalRows(nullptr).empty());
  const json notList = {{"data", "rows"}, {"available_symbols", 3}};
  EXPECT_TRUE(scannerSignalRows(&notList).empty());
  EXPECT_TRUE(availableSignalSymbols(&notList).empty());
  // Two items that are no objects, then one with mixed fields: a price sent as text is read, an
  // unreadable confidence becomes 0, and so does a negative count.
  const json answer = {{"data",
                        {1,
                         "x",
                         {{"symbol", "<b>BTC</b>"},
                          {"trend", "bullish"},
                          {"price", "12.5"},
                          {"confidence_score", "bad"},
                          {"bearish_count", -4}}}},
                       {"available_symbols", {"BTCUSDT", "", 7}}};
  const auto rows = scannerSignalRows(&answer);
  ASSERT_EQ(rows.size(), 1u);
  // Server words stay as they are: the views show them as plain text.
  EXPECT_EQ(rows[0].symbol, "<b>BTC</b>");
  EXPECT_EQ(rows[0].trend, "bullish");
  EXPECT_EQ(rows[0].price, 12.5);
  EXPECT_EQ(rows[0].confidence, 0);
  EXPECT_EQ(rows[0].bearish, 0);
  // The empty name is dropped and the number 7 is turned into text.
  EXPECT_EQ(availableSignalSymbols(&answer), (std::vector<std::string>{"BTCUSDT", "7"}));
}

TEST(ScannerSignalRows, OrderOfEachSortKey) {
  struct Case {
    const char* sort;
    std::vector<ScannerSignalRow> rows;
    std::vector<std::string> chart, table;
  };
  // MIXED puts the closest counts first: the differences 8, 2 and 0 give C, B, A. In BULLISH, D
  // leads with confidence 0, because its bearish count is lower than the others' at the same 3
  // bullish; confidence decides only after that. BEARISH works the same way round: B and A both
  // have 2, and B has no bullish count against it.
  const Case cases[] = {
      {"MIXED", {row("A", 9, 1), row("B", 6, 4), row("C", 5, 5)}, {"C", "B", "A"}, {"C", "B", "A"}},
      // Equal counts: the higher confidence, then the answer's order.
      {"BULLISH",
       {row("A", 3, 1, 0, 0, 40), row("B", 3, 1, 0, 0, 70), row("C", 3, 1, 0, 0, 40),
        row("D", 3, 0)},
       {"D", "B", "A", "C"},
       {"D", "B", "A", "C"}},
      {"BEARISH",
       {row("A", 1, 2), row("B", 0, 2), row("C", 0, 5)},
       {"C", "B", "A"},
       {"C", "B", "A"}},
      {"NEUTRAL", {row("A", 0, 0, 1), row("B", 0, 0, 4)}, {"B", "A"}, {"B", "A"}},
      // ALL: the chart keeps the answer's order, the table the largest net count first, equal
      // nets in the order received.
      {"ALL",
       {row("A", 1, 3), row("B", 5, 1), row("C", 2, 0), row("D", 4, 0)},
       {"A", "B", "C", "D"},
       {"B", "D", "C", "A"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(symbols(sortScannerSignalRows(c.rows, c.sort)), c.chart) << c.sort;
    // The table's order is applied to rows already in the chart's order, so its ties depend on
    // that first sort. For ALL the nets are -2, 4, 2 and 4, which puts B before D.
    EXPECT_EQ(symbols(sortScannerSignalRowsForTable(sortScannerSignalRows(c.rows, c.sort), c.sort)),
              c.table)
        << c.sort;
  }
}

TEST(ScannerSignalRows, TrendWordsInEveryLanguage) {
  struct Case {
    std::optional<std::string> trend;
    Language language;
    const char* expected;
  };
  // Words match in any letter case; an unknown or missing trend reads as neutral.
  const Case cases[] = {{"bullish", Language::English, "Bullish"},
                        {"BEARISH", Language::Malay, "Menurun"},
                        {"Mixed", Language::SimplifiedChinese, "混合"},
                        {"sideways", Language::TraditionalChinese, "中性"},
                        {std::nullopt, Language::English, "Neutral"},
                        {"all", Language::Malay, "Semua"}};
  for (const auto& c : cases)
    EXPECT_EQ(trendLabel(c.trend, c.language), c.expected) << c.trend.value_or("none");
  // A caller may supply its own words for ALL.
  EXPECT_EQ(trendLabel("ALL", Language::English, "Every coin"), "Every coin");
}

TEST(ScannerSignalRows, RisingColourFollowsTheMembersChoice) {
  // The choice swaps the two colours between up and down. Mixed has its own colour, and an unknown
  // trend takes the neutral one.
  const auto green = signalTrendColours({common::RisingColor::Green, nullptr});
  const auto red = signalTrendColours({common::RisingColor::Red, nullptr});
  EXPECT_EQ(green.up, 0xFF4CAF50u);
  EXPECT_EQ(green.down, 0xFFF44336u);
  EXPECT_EQ(red.up, 0xFFF44336u);
  EXPECT_EQ(red.down, 0xFF4CAF50u);
  EXPECT_EQ(green.of(signalTrendOf("mixed")), green.mixed);
  EXPECT_EQ(green.of(signalTrendOf("other")), green.neutral);
}

TEST(ScannerSignalRows, SymbolTexts) {
  // A missing slash is put before the USDT ending, and a bare coin gets USDT added.
  EXPECT_EQ(displaySymbol("btcusdt"), "BTC/USDT");
  EXPECT_EQ(displaySymbol("ETH"), "ETH/USDT");
  EXPECT_EQ(displaySymbol("SOL/USDT"), "SOL/USDT");
  // The short form is the part before the slash; without a slash the text stays whole.
  EXPECT_EQ(shortSymbolLabel("sol/usdt"), "SOL");
  EXPECT_EQ(shortSymbolLabel("BTCUSDT"), "BTCUSDT");
  // ALL comes first and the offered coins keep their order. The current coin is added at the end
  // when it is not offered, so a choice always exists for it, and no entry is doubled.
  EXPECT_EQ(symbolChoices({}, "BTCUSDT"), (std::vector<std::string>{"ALL", "BTCUSDT"}));
  EXPECT_EQ(symbolChoices({"ETHUSDT", "BTCUSDT"}, "XRPUSDT"),
            (std::vector<std::string>{"ALL", "ETHUSDT", "BTCUSDT", "XRPUSDT"}));
  EXPECT_EQ(symbolChoices({"ALL", "BTCUSDT"}, "BTCUSDT"),
            (std::vector<std::string>{"ALL", "BTCUSDT"}));
  // When both filters are ALL the summary says so once.
  EXPECT_EQ(filterSummary("ALL", "ALL", Language::English), "All");
  EXPECT_EQ(filterSummary("BTCUSDT", "BULLISH", Language::English), "BTC/USDT · Bullish");
}

TEST(ScannerSignalRows, LegendTotalsRunOverEveryRowAndMixedCountsCoins) {
  auto a = row("A", 3, 1, 2), b = row("B", 1, 4, 0), c = row("C", 2, 2, 1);
  a.trend = "MIXED";
  b.trend = "mixed";
  c.trend = "BULLISH";
  const auto totals = trendTotals({a, b, c});
  // The counts are summed over the rows: bullish 3 + 1 + 2 = 6, bearish 1 + 4 + 2 = 7, neutral 2 +
  // 0 + 1 = 3. The last number is the rows whose trend is mixed in any letter case, here two.
  EXPECT_EQ(totals, (SignalTrendTotals{6, 7, 3, 2}));
  EXPECT_EQ(signalLegendLabels(totals, Language::English),
            (std::array<std::string, 4>{"Bullish 6", "Bearish 7", "Neutral 3", "Mixed 2"}));
}

TEST(ScannerSignalRows, PriceText) {
  struct Case {
    double value;
    const char* expected;
  };
  // Zero, negative and not-a-number prices read as a dash. Small prices keep more decimals:
  // 1.23456789 shows four and 0.0123456789 six. Trailing zeros are not shown.
  const Case cases[] = {{65432.1, "65432.1"},
                        {1200, "1200"},
                        {0.25, "0.25"},
                        {0.000123, "0.000123"},
                        {0, "-"},
                        {-1, "-"},
                        {1.23456789, "1.2346"},
                        {0.0123456789, "0.012346"},
                        {std::numeric_limits<double>::quiet_NaN(), "-"}};
  for (const auto& c : cases) EXPECT_EQ(formatSignalPrice(c.value), c.expected) << c.value;
}

TEST(ScannerSignalRows, TooltipLinesAndBarLabels) {
  auto r = row("BTCUSDT", 3, 2, 1, 10, 71.25);
  r.trend = "bullish";
  r.price = 65432.1;
  r.earlyLong = 4;
  r.earlyShort = 1;
  r.timeframes = 6;
  // 71.25 is exact in binary and lies halfway between 71.2 and 71.3; it goes to the even digit, so
  // 71.2 is right here.
  EXPECT_EQ(scannerSignalTooltip(r, Language::English),
            "BTCUSDT\nTrend: Bullish\nPrice: 65432.1\nConfidence Score: 71.2\n"
            "Bullish: 3  Bearish: 2\nNeutral: 1  Samples: 10\nEarly Signal: ↑4  ↓1\n"
            "Timeframe: 6");
  const auto malay = scannerSignalTooltip(r, Language::Malay);
  EXPECT_NE(malay.find("Bilangan Isyarat: 10"), std::string::npos);
  EXPECT_NE(malay.find("Harga: 65432.1"), std::string::npos);
  struct Case {
    const char* sort;
    std::vector<std::string> expected;
  };
  // The label of the side sorted by comes first, and MIXED uses the bullish order. NEUTRAL has one
  // label, and ALL shows the confidence without decimals.
  const Case cases[] = {{"BULLISH", {"▲3", "▼2"}},
                        {"MIXED", {"▲3", "▼2"}},
                        {"BEARISH", {"▼2", "▲3"}},
                        {"NEUTRAL", {"●1"}},
                        {"ALL", {"71"}}};
  for (const auto& c : cases) EXPECT_EQ(signalBarLabels(r, c.sort), c.expected) << c.sort;
}

TEST(ScannerSignalViews, TotalsNetAndTheTableBar) {
  // Samples above the three kinds: the rest joins the neutral part.
  const auto r = row("A", 3, 2, 1, 10);
  EXPECT_EQ(rowTotal(r), 10);
  // The three counts make 6 of 10 samples, so the other 4 join the neutral 1 to give 5. On a scale
  // of 20 the last part, 10, stays empty; on a scale of 10 nothing does.
  EXPECT_EQ(stackedCountParts(r, 20), (StackedCountParts{3, 2, 5, 10}));
  EXPECT_EQ(stackedCountParts(r, 10), (StackedCountParts{3, 2, 5, 0}));
  const auto zero = row("Z", 0, 0);
  // The largest total is never below 1, so a list of zeros still has a scale to draw against.
  EXPECT_EQ(largestRowTotal({zero}), 1);
  EXPECT_EQ(stackedCountParts(zero, 1), (StackedCountParts{0, 0, 0, 1}));
  EXPECT_EQ(netCount(row("N", 2, 2)), 0);
  EXPECT_EQ(netCount(row("P", 5, 1)), 4);
  EXPECT_EQ(netCount(row("M", 1, 4)), -3);
  // Totals of counts at the 32-bit limit do not overflow.
  const auto big = row("B", 2147483647, 2147483647, 2147483647);
  // The sum is 6442450941, past 32 bits; the LL suffix keeps the expected value itself from
  // overflowing.
  EXPECT_EQ(rowTotal(big), 3 * 2147483647LL);
}

TEST(ScannerSignalViews, ChartAxisWidthAndLabelHeight) {
  struct Case {
    std::int64_t top;
    SignalChartAxis expected;
  };
  // The interval is a fifth of the top, rounded up: 23 / 5 = 4.6 gives 5, and 6 / 5 = 1.2 gives 2.
  // With no counts, top and interval are both 1.
  const Case cases[] = {{0, {1, 1}}, {4, {4, 1}},   {5, {5, 1}},
                        {6, {6, 2}}, {23, {23, 5}}, {100, {100, 20}}};
  for (const auto& c : cases) EXPECT_EQ(signalChartAxis({row("A", c.top, 0)}), c.expected) << c.top;
  // 20 bars at 72 pixels make 1440, wider than the view. Five would need 360, so the plot fills
  // the 600 available.
  EXPECT_EQ(signalChartPlotWidth(20, 600), 1440);
  EXPECT_EQ(signalChartPlotWidth(5, 600), 600);
  EXPECT_EQ(signalChartLabelHeight("ALL", true), 42);
  EXPECT_EQ(signalChartLabelHeight("NEUTRAL", true), 56);
  // About 71.27, which is no whole number, hence the comparison for doubles.
  EXPECT_DOUBLE_EQ(signalChartLabelHeight("BULLISH", false), 56 * 14.0 / 11);
}

TEST(ScannerSignalViews, ChartBarsStackTheirCountsAndShowTheBaseAboveThem) {
  SignalChartLook look;
  look.trends = signalTrendColours({});
  const auto model =
      scannerSignalsChartModel({row("BTC/USDT", 3, 2, 1, 10), row("E", 0, 0)}, "NEUTRAL", look);
  ASSERT_EQ(model.bars.size(), 2u);
  const auto& bar = model.bars[0];
  // The bar is as high as its 10 samples, while its parts run 0 to 3, 3 to 5 and 5 to 6. The base
  // colour shows from 6 to 10.
  EXPECT_EQ(bar.top, 10);
  ASSERT_EQ(bar.parts.size(), 3u);
  EXPECT_EQ(bar.parts[0].to, 3);
  EXPECT_EQ(bar.parts[1].from, 3);
  EXPECT_EQ(bar.parts[1].to, 5);
  EXPECT_EQ(bar.parts[2].to, 6);
  EXPECT_EQ(bar.base, look.base);
  EXPECT_EQ(bar.caption, "BTC");
  EXPECT_EQ(bar.labels, (std::vector<std::string>{"●1"}));
  // All zeros: no parts, no base, nothing to draw.
  EXPECT_TRUE(model.bars[1].parts.empty());
  EXPECT_FALSE(model.bars[1].base);
  EXPECT_EQ(model.axisTop, 10);
  // The axis ends at the tallest bar, 10, and a fifth of that is 2.
  EXPECT_EQ(model.interval, 2);
}

// Painting on image surfaces.
struct Image {
  explicit Image(int width, int height)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        cr(cairo_create(surface)) {}
  // The context and the surface were both created here, so both need their own release.
  ~Image() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // The flush finishes pending drawing before the memory is read. Rows are stride bytes apart,
  // which may be more than width times 4. An opaque ARGB32 pixel read as one 32-bit value has the
  // same layout as the colour constants, so the two compare directly.
  std::uint32_t at(int x, int y) {
    cairo_surface_flush(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  }
  // The surface must stay declared before the context: members are initialised in this order, and
  // the context is made from the surface.
  cairo_surface_t* surface;
  cairo_t* cr;
};

TEST(ScannerSignalPainters, TheTableBarIsProportionalAndFollowsTheRisingColour) {
  for (auto rising : {common::RisingColor::Green, common::RisingColor::Red}) {
    const auto colours = signalTrendColours({rising, nullptr});
    const auto parts = stackedCountParts(row("A", 3, 2, 1, 10), 20);
    Image image(200, 10);
    common::paint::paintProportionalBar(
        image.cr, 200, 10,
        {{static_cast<double>(parts.bullish), colours.up},
         {static_cast<double>(parts.bearish), colours.down},
         {static_cast<double>(parts.neutralAndRest), colours.neutral}},
        20);
    // 3, 2 and 5 of 20: 30, 20 and 50 pixels, then the empty half.
    EXPECT_EQ(image.at(15, 5), colours.up);
    EXPECT_EQ(image.at(40, 5), colours.down);
    EXPECT_EQ(image.at(75, 5), colours.neutral);
    // A new image is fully transparent, so 0 means that nothing was painted here.
    EXPECT_EQ(image.at(150, 5), 0u);
  }
}

TEST(ScannerSignalPainters, TheChartPaintsItsBarsAndOnlyTheVisiblePartOfAWidePlot) {
  const auto colours = signalTrendColours({common::RisingColor::Red, nullptr});
  SignalChartLook look;
  look.trends = colours;
  std::vector<ScannerSignalRow> rows;
  // Each bar stacks bullish 0 to 4 and bearish 4 to 8, with the base from 8 to its 10 samples.
  for (int i = 0; i < 20; ++i) rows.push_back(row("C" + std::to_string(i), 4, 4, 0, 10));
  const auto model = scannerSignalsChartModel(rows, "ALL", look);
  const double width = signalChartPlotWidth(rows.size(), 600);
  ASSERT_EQ(width, 1440);
  const auto geometry = common::paint::barChartGeometry(model, width, 300);
  // Bars 0 to 7 meet the first 600 pixels: the view paints only those.
  const auto [first, last] = common::paint::barsBetween(model, geometry, 0, 600);
  EXPECT_EQ(first, 0u);
  EXPECT_LE(last, 9u);
  Image image(600, 300);
  // The view starts at 720, which is 10 bars of 72 pixels, so bar 10 comes at its left side.
  common::paint::paintBarChart(image.cr, model, geometry, 720, 600);
  // The view from 720: bar 10's bullish part (red rising) low, its bearish part above, its base
  // colour above both.
  const auto box = common::paint::barRect(model, geometry, 10);
  // The bar's box is in plot coordinates; taking off the view's start gives the column in the
  // image.
  const int x = static_cast<int>(box.x + box.width / 2 - 720);
  const auto yOf = [&](double value) { return static_cast<int>(geometry.yOf(value, 10)); };
  // The values 2, 6 and 9 fall inside the three bands and clear of their borders.
  EXPECT_EQ(image.at(x, yOf(2)), colours.up);
  EXPECT_EQ(image.at(x, yOf(6)), colours.down);
  EXPECT_EQ(image.at(x, yOf(9)), look.base);
  // Between bars nothing but grid and labels.
  EXPECT_NE(image.at(static_cast<int>(box.x - 10 - 720), yOf(2)), colours.up);
  // The hit test takes plot coordinates, not image ones, so the view's start is not taken off
  // here. Two pixels into the plot lies before the first bar and hits nothing.
  EXPECT_EQ(common::paint::barAt(model, geometry, box.x + 2, yOf(2)), 10u);
  EXPECT_FALSE(common::paint::barAt(model, geometry, 2, yOf(2)));
}

}  // namespace
