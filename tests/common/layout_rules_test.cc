// Layout, scaling and text utilities, time-zone names, coin names and the shared enumerations,
// each as a table of cases.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/layout_rules.h"
#include "common/markets/dashboard_symbols.h"
#include "common/markets/recent_coins.h"
#include "common/markets/scanner_timeframes.h"
#include "common/places/time_zone_names.h"
#include "common/preference_scope.h"
#include "common/shared_enums.h"
#include "common/states/text_size_state.h"
#include "common/text_utilities.h"
#include "platform/storage/preference_store.h"
#include "support/temp_preferences.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The limit itself is wide: 599.9 is narrow and 600 is not. NaN must come out as not narrow, which
// a plain width < 600 gives because comparisons with NaN are false.
TEST(LayoutRules, NarrowBelowSixHundred) {
  const std::pair<double, bool> cases[] = {{0, true},    {599, true},   {599.9, true},
                                           {600, false}, {1280, false}, {kNaN, false}};
  for (auto [width, narrow] : cases) EXPECT_EQ(common::isNarrowWidth(width), narrow) << width;
}

// On wide layouts the small sizes go up in steps: 10 and 10.5 give 12, 11 and 12 give 14, 13 and
// 16 give 16. Above 16 the size grows in proportion and is rounded, so 16.4 jumps to 21. Narrow
// layouts keep the size but raise 9 to 10.
TEST(LayoutRules, TextAndLengthScaling) {
  const struct {
    bool narrow;
    double size, expected;
  } fonts[] = {{false, 10, 12},   {false, 10.5, 12}, {false, 11, 14}, {false, 12, 14},
               {false, 13, 16},   {false, 16, 16},   {false, 18, 23}, {false, 20, 25},
               {false, 16.4, 21}, {true, 9, 10},     {true, 14, 14},  {true, 10, 10}};
  for (const auto& c : fonts) {
    EXPECT_EQ(common::scaledFontSize(c.narrow, c.size), c.expected)
        << c.size << (c.narrow ? " narrow" : " wide");
  }
  // The wide factor is about 1.2727 (132.36 / 104). Lengths are not rounded as font sizes are,
  // hence the tolerance.
  EXPECT_NEAR(common::scaledDimension(false, 104), 132.36, 0.01);
  EXPECT_EQ(common::scaledDimension(true, 104), 104);
}

// At scale 2 a 640 wide view shows half the span, so unpanned it ends at 49.5 of 99. The expected
// 52 leaves a margin beyond that bar, as does 47 at the start when panned by -640, which moves the
// view right by 640 / 2 = 320 units. Results are clamped to the series.
TEST(LayoutRules, VisibleBarRange) {
  const struct {
    const char* name;
    int bars;
    double xMax, xMin, scale, translate, width;
    std::pair<int, int> expected;
  } cases[] = {
      {"whole series", 100, 99, 0, 1, 0, 640, {0, 99}},
      {"zoomed twice", 100, 99, 0, 2, 0, 640, {0, 52}},
      {"zoomed and panned", 100, 99, 0, 2, -640, 640, {47, 99}},
      {"no bars", 0, 99, 0, 1, 0, 640, {0, -1}},
      {"zero width", 100, 99, 0, 1, 0, 0, {0, 99}},
      {"zero scale", 100, 99, 0, 0, 0, 640, {0, 99}},
      {"infinite translation", 100, 99, 0, 1, kInf, 640, {0, 99}},
      {"empty span", 100, 5, 5, 1, 0, 640, {0, 99}},
      {"panned past the end", 100, 99, 0, 1, -1e12, 640, {99, 99}},
      {"panned before the start", 100, 99, 0, 1, 1e12, 640, {0, 0}},
  };
  // No bars gives {0, -1}, an inclusive range whose end lies before its start, so a loop over it
  // runs zero times. A zero width, zero scale, infinite translation or empty span falls back to
  // the whole series instead of dividing by zero or converting a non-finite number to an index.
  for (const auto& c : cases) {
    EXPECT_EQ(common::visibleBarRange(c.bars, c.xMax, c.xMin, c.scale, c.translate, c.width),
              c.expected)
        << c.name;
  }
}

TEST(LayoutRules, ZoomMaths) {
  // When bars are added, the zoom grows by (new - 1 + offset) / (old - 1 + offset), which keeps
  // the bar spacing: 100 to 101 bars gives 2 × 100 / 99, and 10 to 20 with offset 1 gives 2 × 20 /
  // 10. Losing a bar leaves the zoom at 2. A single old bar would make the divisor zero, so the
  // zoom stays 3. NaN counts as 1, and results are held between 1 and 256.
  const struct {
    int oldCount, newCount;
    double zoom, offset, expected;
  } cases[] = {
      {100, 101, 2, 0, 2.0 * 100 / 99},
      {101, 100, 2, 0, 2},
      {100, 101, 300, 0, 256},
      {100, 100, 0.5, 0, 1},
      {1, 50, 3, 0, 3},
      {100, 101, kNaN, 0, 100.0 / 99},
      {10, 20, 200, 0, 256},
      {10, 20, 2, 1, 2.0 * 20 / 10},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(common::zoomForBarCount(c.oldCount, c.newCount, c.zoom, c.offset), c.expected)
        << c.oldCount << " -> " << c.newCount << " at " << c.zoom;
  }

  // The point at the focal fraction stays where it was.
  const struct {
    double width, scale, focal;
  } zooms[] = {{800, 2, 1}, {800, 3, 0.25}, {500, 1.5, 0}, {500, 4, 7}};
  for (const auto& z : zooms) {
    const auto m = common::horizontalZoomMatrix(z.width, z.scale, z.focal);
    // The focal fraction is clamped first, so 7 acts as 1, the right edge.
    const double fixed = z.width * std::clamp(z.focal, 0.0, 1.0);
    // The matrix is column-major: m[0] scales x and m[12] shifts it. For width 800, scale 3 and
    // focal 0.25 the fixed point is 200, so with m[0] at 3 the shift must be -400: 3 × 200 - 400 =
    // 200.
    EXPECT_DOUBLE_EQ(m[0] * fixed + m[12], fixed) << z.scale << " at " << z.focal;
    EXPECT_EQ(m[5], z.scale);
    EXPECT_EQ(m[10], z.scale);
    EXPECT_EQ(m[15], 1);
  }
  // A scale of 1, a zero width or a NaN width must give exactly the identity, so these are
  // compared without tolerance.
  EXPECT_EQ(common::horizontalZoomMatrix(800, 1), common::kIdentity4);
  EXPECT_EQ(common::horizontalZoomMatrix(0, 2), common::kIdentity4);
  EXPECT_EQ(common::horizontalZoomMatrix(kNaN, 2), common::kIdentity4);
}

// The card keeps 8 units from the pointer and from the edges. Above the pointer its top is 300 -
// 100 - 8 = 192. At y 50 that would be -58, so it goes below, to 58. In an area 150 high the place
// below, 108, is pulled up to 150 - 100 - 8 = 42. When the card does not fit at all, the left or
// top margin of 8 wins.
TEST(LayoutRules, HoverCardPlacement) {
  const struct {
    const char* name;
    double areaW, areaH, cardW, cardH;
    common::Point pointer, expected;
  } cases[] = {
      {"above and centred", 800, 600, 200, 100, {400, 300}, {300, 192}},
      {"below near the top", 800, 600, 200, 100, {400, 50}, {300, 58}},
      {"clamped at the right", 800, 600, 200, 100, {790, 300}, {592, 192}},
      {"wider than the area", 150, 600, 200, 100, {75, 300}, {8, 192}},
      {"below but kept inside", 800, 150, 200, 100, {400, 100}, {300, 42}},
      {"taller than the area", 800, 80, 200, 100, {400, 40}, {300, 8}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::hoverCardPlacement(c.areaW, c.areaH, c.cardW, c.cardH, c.pointer), c.expected)
        << c.name;
  }
}

TEST(TextUtilities, KeyScopesAndShortLabels) {
  // The scope is trimmed and lower-cased, beyond ASCII too, so spellings of one address share a
  // key. A blank scope gives the same bare key as none, without a trailing underscore.
  const struct {
    std::optional<std::string_view> scope;
    std::string expected;
  } scopes[] = {{"  Ann@Example.COM  ", "layout_ann@example.com"},
                {"   ", "layout"},
                {"", "layout"},
                {std::nullopt, "layout"},
                {"ÄRGER", "layout_ärger"}};
  for (const auto& c : scopes) {
    EXPECT_EQ(common::joinKeyScope("layout", c.scope), c.expected) << c.scope.value_or("none");
  }

  const std::pair<std::optional<std::string_view>, std::string> labels[] = {
      {"2024-05-06T12:34:56Z", "05-06T12:34"},
      {"123456789012345", "123456789012345"},  // 15 characters stay
      {"1234567890123456", "67890123456"},
      {"价格价格价格价格价格价格价格价格", "格价格价格价格价格价格"},  // characters, not bytes
      {std::nullopt, ""}};
  // Text longer than 15 characters is cut to the 11 that follow the first five. For a timestamp
  // this drops the year with its dash, and the seconds. Counting bytes would split the Chinese
  // characters.
  for (const auto& [value, expected] : labels) EXPECT_EQ(common::shortenLabel(value), expected);

  // The selection and composing offsets must pass through unchanged, or the caret would jump while
  // the user types.
  const common::TextFieldValue typed{"btc/usdt", 3, 5, 1, 2};
  const auto upper = common::upperCaseInputFormatter({}, typed);
  EXPECT_EQ(upper.text, "BTC/USDT");
  EXPECT_EQ(upper.selectionStart, 3);
  EXPECT_EQ(upper.composingEnd, 2);
}

// This is text order, not number order, so "10" comes before "2". The result is exactly -1, 0 or
// 1, and swapping the arguments must flip its sign, as sorting requires.
TEST(TextUtilities, CodeUnitOrder) {
  const struct {
    std::string_view a, b;
    int expected;
  } cases[] = {
      {"10", "2", -1},
      {"BTC", "BTC", 0},
      {"BTC", "BTCUSDT", -1},  // a prefix first
      {"b", "B", 1},
      // U+FF21 is one code unit, U+1F600 two surrogates that sort below it (bytes would not).
      {"\uFF21", "\U0001F600", 1},
      {"", "a", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::compareCodeUnits(c.a, c.b), c.expected) << c.a << " / " << c.b;
    EXPECT_EQ(common::compareCodeUnits(c.b, c.a), -c.expected) << c.b << " / " << c.a;
  }
}

TEST(TimeZoneNames, NormalisingBeforeAndAfterTheDatabaseLoads) {
  // The database is state shared by the whole process, so it is unloaded first; otherwise an
  // earlier load would decide what the next lines see.
  common::unloadTimeZoneDatabase();
  EXPECT_EQ(common::timeZoneNames(), std::vector<std::string>{"UTC"});
  EXPECT_EQ(common::normalizeTimeZoneName("Asia/Kuala_Lumpur"), "UTC") << "not loaded yet";
  EXPECT_EQ(common::normalizeTimeZoneName(" UTC "), "UTC");

  // An assertion that stops the test, because without the database the location names below would
  // fall back to UTC.
  ASSERT_TRUE(common::loadTimeZoneDatabase().has_value());
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  Asia/Kuala_Lumpur ", "Asia/Kuala_Lumpur"},
      {"Europe/Berlin", "Europe/Berlin"},
      {"US/Eastern", "US/Eastern"},  // a link is a location name too
      {"Etc/GMT", "UTC"},
      {"Etc/UTC", "UTC"},
      {"GMT", "UTC"},
      {"", "UTC"},
      {"   ", "UTC"},
      {"Mars/Olympus_Mons", "UTC"},
      {"europe/berlin", "UTC"},
  };
  // Names are trimmed but matched with their case, so europe/berlin is unknown. Unknown names
  // become UTC, as do blank ones and the GMT and Etc spellings.
  for (auto [name, expected] : cases) {
    EXPECT_EQ(common::normalizeTimeZoneName(name), expected) << "'" << name << "'";
  }
  EXPECT_GT(common::timeZoneNames().size(), 400u);
  EXPECT_FALSE(common::loadTimeZoneDatabase("/nonexistent/tzdata.zi").has_value());
}

TEST(DashboardSymbols, NormalisingCoinNames) {
  // A trailing USDT is split off as the quote unless nothing would remain, so "USDT" becomes
  // USDT/USDT. "all" is a choice of its own and gets no quote.
  const std::pair<std::optional<std::string_view>, std::optional<std::string>> cases[] = {
      {" btcusdt ", "BTC/USDT"},   {"BTC", "BTC/USDT"}, {"eth/usdt", "ETH/USDT"},
      {"USDT", "USDT/USDT"},       {"all", "ALL"},      {"", std::nullopt},
      {std::nullopt, std::nullopt}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(common::normalizeDashboardSymbol(text), expected) << text.value_or("none");
  }
  // ALL means no restriction, so as a filter it turns into no value.
  EXPECT_EQ(common::symbolFilterOrNull("ALL"), std::nullopt);
  EXPECT_EQ(common::symbolFilterOrNull("solusdt"), "SOL/USDT");

  // The workspace number joins the scope for COMPANY but not for PERSONAL. A blank address gives
  // no scope even with a workspace, and the key is then used bare.
  EXPECT_EQ(common::preferenceScopeOf(" Ann@Example.com ", "COMPANY", 42),
            "ann@example.com.workspace.42");
  EXPECT_EQ(common::preferenceScopeOf("ann@example.com", "PERSONAL", 42), "ann@example.com");
  EXPECT_EQ(common::preferenceScopeOf("  ", "COMPANY", 42), std::nullopt);
  EXPECT_EQ(common::scopedPreferenceKey("k", std::nullopt), "k");
}

TEST(SharedEnumerations, StoredTextsAndTheirDefaults) {
  using namespace common;
  EXPECT_EQ(memberName(PriceAlertFrequency::EveryTime), "everyTime");
  EXPECT_EQ(diagnosticName(PriceAlertFrequency::Once), "PriceAlertFrequency.once");
  EXPECT_EQ(memberFromStored<AppTextSize>("extraLarge", AppTextSize::Medium),
            AppTextSize::ExtraLarge);
  // Stored names are matched with their case: "Large" is not "large", so the given default comes
  // back.
  EXPECT_EQ(memberFromStored<AppTextSize>("Large", AppTextSize::Medium), AppTextSize::Medium);
  EXPECT_EQ(memberFromStored<MarketConfirmationSort>(std::nullopt, MarketConfirmationSort::Symbol),
            MarketConfirmationSort::Symbol);

  const std::pair<std::optional<std::string_view>, CardLayout> layouts[] = {
      {"grid", CardLayout::Grid},
      {"Grid", CardLayout::List},
      {"GRID", CardLayout::List},
      {"list", CardLayout::List},
      {std::nullopt, CardLayout::List}};
  for (auto [text, layout] : layouts) EXPECT_EQ(cardLayoutFromStored(text), layout);

  const std::pair<std::optional<std::string_view>, MacdDirectionBias> directions[] = {
      {"Buy", MacdDirectionBias::Bullish},       {" long ", MacdDirectionBias::Bullish},
      {"SELL", MacdDirectionBias::Bearish},      {"bearish", MacdDirectionBias::Bearish},
      {"", MacdDirectionBias::Neutral},          {"sideways", MacdDirectionBias::Neutral},
      {std::nullopt, MacdDirectionBias::Neutral}};
  for (auto [text, bias] : directions) {
    // Server directions are read more loosely than stored texts: blanks and case are ignored, and
    // unknown words become Neutral.
    EXPECT_EQ(macdDirectionBiasFromServer(text), bias) << text.value_or("none");
  }

  EXPECT_EQ(priceAlertFrequencyWire(PriceAlertFrequency::EveryTime), "EVERY_TIME");
  EXPECT_EQ(priceAlertFrequencyFromWire("DAILY"), PriceAlertFrequency::Daily);
  EXPECT_EQ(priceAlertFrequencyFromWire("daily"), PriceAlertFrequency::Once);
  EXPECT_EQ(rsiDivergenceWire(RsiDivergenceKind::Down), "DOWN");
  EXPECT_EQ(authLayoutStored(AuthLayout::FullImage), "full_image");
  // The stored form is full_image, so the member's own spelling is unknown here and falls back to
  // Centered.
  EXPECT_EQ(authLayoutFromStored("fullImage"), AuthLayout::Centered);
  EXPECT_EQ(authLayoutFromStored(std::nullopt), AuthLayout::Centered);
  EXPECT_EQ(authPositionFromStored("below_button"), AuthPosition::BelowButton);
  EXPECT_EQ(backupExchangeLabel(BackupExchange::Okx), "OKX");
  int positionTools = 0;
  // The cast from index to tool relies on the enumerators running from 0 without gaps, one for
  // each table row. A new position or range tool changes the expected count of 6.
  for (std::size_t i = 0; i < enumTable(DrawingTool{}).members.size(); ++i) {
    positionTools += isPositionOrRangeTool(static_cast<DrawingTool>(i));
  }
  EXPECT_EQ(positionTools, 6);
}

TEST(DashboardSymbols, RecentCoinsAndScannerTimeframes) {
  {
    support::TempPreferences store("recent-coins-test");
    common::RecentCoins recent(*store);
    EXPECT_EQ(recent.pick("ethusdt"), "ETH/USDT");
    EXPECT_EQ(recent.pick(" ETHUSDT "), "ETH/USDT");
    EXPECT_EQ(recent.coins(), std::vector<std::string>{"ETH/USDT"}) << "one entry at the front";
    EXPECT_EQ(recent.pick("ALL"), std::nullopt);
    // With ETH already listed, these make six different coins. The list holds five, newest first,
    // so ETH drops out.
    for (const char* coin : {"btc", "sol", "xrp", "ada", "doge"}) recent.pick(coin);
    const std::vector<std::string> expected = {"DOGE/USDT", "ADA/USDT", "XRP/USDT", "SOL/USDT",
                                               "BTC/USDT"};
    EXPECT_EQ(recent.coins(), expected) << "the oldest goes";
    // Picking a listed coin moves it to the front and does not add a second entry, so the list
    // still has five.
    recent.pick("sol/usdt");
    EXPECT_EQ(recent.coins().front(), "SOL/USDT");
    // A second object over the same store starts with the coins, so picks are written to the store
    // and not just held in memory.
    EXPECT_EQ(common::RecentCoins(*store).coins().size(), 5u) << "kept for the next start";
  }

  // Known timeframes are sorted by length and the repeated 15m is merged, so eight entries give
  // seven. A missing one becomes an empty text, and the unknown ones follow the known in text
  // order: "", abc, weekly.
  const std::optional<std::string> timeframes[] = {"1d", "weekly", "15m", std::nullopt,
                                                   "4h", "15m",    "1h",  "abc"};
  const std::vector<std::string> ordered = {"15m", "1h", "4h", "1d", "", "abc", "weekly"};
  EXPECT_EQ(common::scannerTimeframeOrder(timeframes), ordered);
}

}  // namespace
