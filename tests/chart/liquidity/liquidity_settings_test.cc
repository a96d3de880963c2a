// The liquidity overlay's settings: the tolerant decoding table (missing version, accepted
// values, palette lengths), the stored round trip, the palettes and the key and store steps,
// and the depth stream the chart holds while the overlay is on.

#include "chart/liquidity/liquidity_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/model/my_chart_state.h"
#include "market_data/book/depth_stream_manager.h"
#include "support/exchange_test.h"
#include "support/temp_preferences.h"

namespace {

using chart::LiquiditySettings;
using nlohmann::json;

// A stored text and the change it makes to the defaults. A null change means that the text must
// decode to the plain defaults, so a case spells out just the fields that are accepted.
struct DecodeCase {
  const char* name;
  const char* stored;
  std::function<void(LiquiditySettings&)> expected;  // applied to the defaults
};

class LiquiditySettingsDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(LiquiditySettingsDecode, BadFieldsTakeTheirDefaults) {
  const auto& c = GetParam();
  LiquiditySettings expected;
  // The check is needed because calling an empty std::function throws.
  if (c.expected) c.expected(expected);
  // The stored text has to be valid JSON, since parsing happens outside the decoder. What is
  // tested is the tolerance towards wrong types and values inside the tree.
  EXPECT_EQ(chart::decodeLiquiditySettings(json::parse(c.stored)), expected) << c.stored;
}

// Fields are judged one by one, so a bad one does not cost its neighbours. The scale "heat" counts
// only together with version 2. A custom list of one or six colours is dropped as a whole, while
// the scale "custom" stored next to it is kept.
const DecodeCase kDecodeCases[] = {
    {"Empty", "{}", nullptr},
    {"NotAnObject", "[1, 2]", nullptr},
    {"HeatWithoutVersionIsGlow", R"({"scale": "heat"})", nullptr},
    {"HeatOfAnOldVersionIsGlow", R"({"scale": "heat", "v": 1})", nullptr},
    {"HeatOfTheCurrentVersion", R"({"scale": "heat", "v": 2})",
     [](LiquiditySettings& s) { s.scale = "heat"; }},
    {"UnknownScale", R"({"scale": "sunset", "v": 2})", nullptr},
    {"ScaleNotText", R"({"scale": 3, "v": 2})", nullptr},
    {"BandAsFloat", R"({"band": 2.0})", [](LiquiditySettings& s) { s.band = 2; }},
    {"BandAsText", R"({"band": "2"})", nullptr},
    {"BandOutsideTheChoices", R"({"band": 3})", nullptr},
    {"RangeOutsideTheChoices", R"({"range": 3})", nullptr},
    {"ClipBetweenChoices", R"({"clip": 1.5})", nullptr},
    {"EveryChoiceAtItsEnd",
     R"({"range": 5, "band": 5, "min_level": 3, "clip": 5, "pulled_multiple": 10,
         "opacity": 1, "heatmap": false, "ladder": false, "bids": false, "asks": false,
         "pulled": false})",
     [](LiquiditySettings& s) {
       // Each number here sits at the end of its accepted range, which shows that the limits
       // themselves are allowed.
       s.range = 5, s.band = 5, s.minLevel = 3, s.clip = 5, s.pulledMultiple = 10;
       s.opacity = 1, s.heatmap = s.ladder = s.bids = s.asks = s.pulled = false;
     }},
    {"SwitchesNotBooleans", R"({"heatmap": 0, "ladder": "no", "pulled": null})", nullptr},
    {"OneCustomColour", R"({"custom": [4278190335], "scale": "custom"})",
     [](LiquiditySettings& s) { s.scale = "custom"; }},
    {"SixCustomColours", R"({"custom": [1, 2, 3, 4, 5, 6]})", nullptr},
    {"CustomSkipsWhatIsNoColour", R"({"custom": [4278190335, "red", 4294901760, 1.5]})",
     [](LiquiditySettings& s) {
       // Text and the fraction 1.5 are passed over and the remaining two colours are kept in
       // order. Colours are stored as plain decimals: 4278190335 is 0xFF0000FF, with alpha in the
       // top byte.
       s.custom = {0xFF0000FF, 0xFFFF0000};
     }},
    {"BidAsText", R"({"bid": "blue", "ask": 4278255360})",
     [](LiquiditySettings& s) { s.ask = 0xFF00FF00; }},
};

// The case names become part of the test names, so they have to be unique and may use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LiquiditySettingsDecode, testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LiquiditySettingsCodec, WritesEveryKeyInOrderAndReadsItBack) {
  const auto defaults = chart::liquiditySettingsToJson({});
  std::vector<std::string> keys;
  for (const auto& [key, value] : defaults.items()) keys.push_back(key);
  // The expected order is not alphabetical, so the written object has to keep its keys in the
  // order of insertion. A JSON type that sorts its keys would fail here.
  EXPECT_EQ(keys, (std::vector<std::string>{"heatmap", "ladder", "range", "band", "min_level",
                                            "clip", "scale", "custom", "bid", "ask", "bids", "asks",
                                            "pulled", "pulled_multiple", "opacity", "v"}));
  // The range and the level are written as fractions even when whole, and the band as an integer.
  // Searching the dumped text is what shows this, since 2 and 2.0 compare equal as JSON numbers.
  EXPECT_EQ(defaults.dump().find(R"("range":2.0,"band":1,"min_level":0.0)") != std::string::npos,
            true)
      << defaults.dump();
  // Colours are written as positive numbers. With alpha 0xFF the value does not fit a signed
  // 32-bit integer, where it would turn negative.
  EXPECT_EQ(defaults["bid"], 0xFF4C8DFFLL);
  EXPECT_EQ(chart::decodeLiquiditySettings(json::parse(defaults.dump())), LiquiditySettings{});

  // The changed values have to be ones the decoder accepts. A band of 3, for example, would come
  // back as the default and break the round trip.
  LiquiditySettings changed;
  changed.scale = "custom";
  changed.custom = {0xFF112233, 0xFF445566, 0xFF778899};
  changed.band = 5;
  changed.opacity = 0.4;
  changed.pulled = false;
  EXPECT_EQ(
      chart::decodeLiquiditySettings(json::parse(chart::liquiditySettingsToJson(changed).dump())),
      changed);
}

TEST(LiquiditySettingsCodec, CopiesAreNewValues) {
  const auto& defaults = chart::defaultLiquiditySettings();
  // The edit is applied to a fresh object, so the shared defaults, and anyone holding them, keep
  // their values.
  const auto copy = chart::copyLiquiditySettings(*defaults, [](auto& s) { s.bids = false; });
  EXPECT_NE(copy.get(), defaults.get());
  EXPECT_FALSE(copy->bids);
  EXPECT_TRUE(defaults->bids);
  // Null is allowed as the edit and gives an unchanged copy.
  EXPECT_EQ(chart::copyLiquiditySettings(*copy, nullptr)->bids, false);
}

TEST(LiquidityPalette, StopsAndColours) {
  LiquiditySettings s;
  const auto glow = chart::liquidityPalette(s);
  ASSERT_EQ(glow.size(), 3u);
  EXPECT_EQ(chart::paletteColorAt(glow, 0), 0xFF0A2A33u);
  // Three stops are spread evenly from 0 to 1, so 0.5 hits the middle one exactly without any
  // mixing.
  EXPECT_EQ(chart::paletteColorAt(glow, 0.5), 0xFF1FA7C4u);
  EXPECT_EQ(chart::paletteColorAt(glow, 1), 0xFFBFF3FFu);
  EXPECT_EQ(chart::paletteColorAt(glow, 7), 0xFFBFF3FFu) << "clamped";
  // A quarter of the way from 0x00 to 0xFF is 63.75, which is rounded to 64, or 0x40. Cutting it
  // off would give 0x3F. Alpha is the same at both ends and stays full.
  EXPECT_EQ(chart::paletteColorAt({0xFF000000, 0xFFFFFFFF}, 0.25), 0xFF404040u);
  // No stops give 0, which is fully transparent, and a single stop is returned for each position
  // with its own alpha.
  EXPECT_EQ(chart::paletteColorAt({}, 0.5), 0u);
  EXPECT_EQ(chart::paletteColorAt({0x80FF0000}, 0.9), 0x80FF0000u);

  s.scale = "custom";  // with fewer than two colours: the stops of "heat"
  EXPECT_EQ(chart::liquidityPalette(s).size(), 5u);
  EXPECT_EQ(chart::liquidityPalette(s).front(), 0xFF06080Du);
  // Two colours are the smallest list used as it stands, so from here on the palette no longer
  // falls back.
  s.custom = {0xFF010203, 0xFF040506};
  EXPECT_EQ(chart::liquidityPalette(s), s.custom);
  s.scale = "mono";
  EXPECT_EQ(chart::liquidityPalette(s).back(), 0xFFF3F4F6u);
}

class LiquiditySettingsStore : public testing::Test {
 protected:
  void SetUp() override {
    chart::MyChartState::Services services;
    services.preferences = store_.get();
    state_ = chart::MyChartState::create(std::move(services));
    // The scope is appended to the preference key. It has to be set before anything is loaded or
    // stored, or the plain key would be used.
    state_->keyScope = "_ana@example.com";
  }
  // The chart works with the preferences through a pointer, so it is let go while the store still
  // exists.
  void TearDown() override { state_.reset(); }
  support::TempPreferences store_{"liquidity-settings"};
  std::shared_ptr<chart::MyChartState> state_;
};

TEST_F(LiquiditySettingsStore, StoredTextIsReadAndWrittenUnderTheScopedKey) {
  EXPECT_EQ(chart::liquiditySettingsKey(*state_), "price_liquidity_settings_ana@example.com");
  // This is the shared pointer, not a copy of the values. The later comparisons therefore show
  // that the very same settings object is still in place.
  const auto before = state_->liquidity().liquiditySettings;
  store_->set("price_liquidity_settings_ana@example.com", "not json");
  chart::loadLiquiditySettings(*state_);
  EXPECT_EQ(state_->liquidity().liquiditySettings, before) << "unreadable text changes nothing";
  // Valid JSON that is no object also leaves the current settings alone. The decoder by itself
  // would have turned it into the defaults.
  store_->set("price_liquidity_settings_ana@example.com", "[1]");
  chart::loadLiquiditySettings(*state_);
  EXPECT_EQ(state_->liquidity().liquiditySettings, before);

  // With a stream in place, loading must also hand the stored multiple on to it, not just update
  // the chart's own settings.
  state_->liquidity().depthStream = market_data::OrderBookDepthStream::create("btcusdt");
  store_->set("price_liquidity_settings_ana@example.com",
              R"({"band": 2, "pulled_multiple": 10, "v": 2})");
  chart::loadLiquiditySettings(*state_);
  EXPECT_EQ(state_->liquidity().liquiditySettings->band, 2);
  EXPECT_EQ(state_->liquidity().depthStream->liquidity().pulledMultiple(), 10.0);

  chart::storeLiquiditySettings(*state_,
                                chart::copyLiquiditySettings(*state_->liquidity().liquiditySettings,
                                                             [](auto& s) { s.opacity = 0.8; }));
  const auto stored = store_->get("price_liquidity_settings_ana@example.com");
  // The preference holds a string with JSON text inside, not an object, so the text is parsed a
  // second time to look at its fields.
  ASSERT_TRUE(stored && stored->is_string());
  const auto object = json::parse(stored->get<std::string>());
  EXPECT_EQ(object["opacity"], 0.8);
  // The band read earlier is still there: the edit started from a copy of the current settings,
  // and the whole object is written each time.
  EXPECT_EQ(object["band"], 2);
  EXPECT_EQ(object["v"], 2);
}

// The chart holds the shown coin's book from the depth-stream manager while the overlay is on.
class LiquidityStreamSync : public support::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be checked before the exchange is used.
    if (HasFatalFailure()) return;
    // Both update speeds are offered for both coins, because the settings decide which one a
    // stream asks for.
    for (const char* coin : {"btc", "eth"})
      for (const char* speed : {"100ms", "500ms"})
        exchange_->addStream(std::string("/public/ws/") + coin + "usdt@depth@" + speed);
    exchange_->rest().route(
        "GET", "/fapi/v1/depth",
        support::FakeService::Response::json(
            200, R"({"lastUpdateId":1,"bids":[["1","1"]],"asks":[["2","1"]]})"));
    manager_ =
        std::make_unique<market_data::DepthStreamManager>(market_data::DepthStreamManager::Options{
            .makeStream =
                [this](const std::string& symbol) {
                  market_data::OrderBookDepthStream::Options o;
                  o.client.restBase = exchange_->urlFor("fapi.binance.com");
                  o.client.webSocketBase = exchange_->streamUrl();
                  // A fixed value takes the chance out of the reconnect delays.
                  o.backoff.random = [] { return 0.5; };
                  return market_data::OrderBookDepthStream::create(symbol, std::move(o));
                },
            .lifecycle = &lifecycle_});
    chart::MyChartState::Services services;
    services.preferences = store_.get();
    services.depthStreams = manager_.get();
    state_ = chart::MyChartState::create(std::move(services));
    state_->setScreen({1280, 800, 1});
    state_->indicators().enabledIndicators.insert(indicators::ChartIndicatorId::Liquidity);
    // As the chart's view does on every change: a sync inside a sync must hold one reference.
    resync_ = state_->observe([this] { chart::syncLiquidityDepthStream(*state_); });
  }
  // Undone in the reverse order of SetUp: first the observer that could sync again, then the chart
  // that releases its stream, and last the manager the stream came from.
  void TearDown() override {
    resync_.reset();
    state_.reset();
    manager_.reset();
  }
  // Puts an answer into the chart as if it had been loaded, then syncs by hand, since writing the
  // field is no change the observer hears of by itself. The flag is the right to see the overlay.
  void answer(const char* symbol, bool liquidity = true) {
    chart::LoadedAnswer loaded;
    loaded.symbol = symbol;
    loaded.liquidityHeatmap = liquidity;
    state_->candles().loadedAnswer = loaded;
    chart::syncLiquidityDepthStream(*state_);
  }

  // Declared before the manager, which keeps its address, so it is destroyed after it.
  market_data::AppLifecycleEvents lifecycle_;
  std::unique_ptr<market_data::DepthStreamManager> manager_;
  support::TempPreferences store_{"liquidity-sync"};
  std::shared_ptr<chart::MyChartState> state_;
  common::Subscription resync_;
};

TEST_F(LiquidityStreamSync, HeldWhileTheOverlayIsOnAndReleasedOnEveryWayOut) {
  // This fixture sets no key scope, so the settings are found under the plain key.
  store_->set("price_liquidity_settings", R"({"band": 5, "pulled_multiple": 3, "v": 2})");
  answer("BTC/USDT", false);
  EXPECT_FALSE(state_->liquidity().depthStream)
      << "the overlay is locked without the answer's right";

  answer("BTC/USDT");
  // Keeps the old book alive for the later checks. The count inspected next is the stream's own
  // tally of its users and is not raised by this pointer: it stays at 1.
  auto btc = state_->liquidity().depthStream;
  ASSERT_TRUE(btc);
  EXPECT_EQ(btc->referenceCount, 1);
  EXPECT_TRUE(btc->fastUpdates()) << "a wide window takes the faster updates";
  EXPECT_EQ(state_->liquidity().liquiditySettings->band, 5)
      << "the first attachment reads the stored value";
  EXPECT_EQ(btc->liquidity().pulledMultiple(), 3.0);
  answer("btcusdt");
  EXPECT_EQ(state_->liquidity().depthStream, btc)
      << "the same coin in another form keeps its stream";
  EXPECT_EQ(btc->referenceCount, 1);

  answer("ETH/USDT");
  auto eth = state_->liquidity().depthStream;
  ASSERT_TRUE(eth && eth != btc);
  EXPECT_EQ(btc->referenceCount, 0) << "a new coin lets the old book go";
  EXPECT_EQ(eth->referenceCount, 1);

  // Changing the set by itself releases nothing; the sync that follows compares it with the held
  // stream and lets that go.
  state_->indicators().enabledIndicators.clear();
  chart::syncLiquidityDepthStream(*state_);
  EXPECT_FALSE(state_->liquidity().depthStream);
  EXPECT_FALSE(state_->liquidity().orderBookFeedAttached);
  EXPECT_EQ(eth->referenceCount, 0) << "the overlay off lets it go";

  // The stored band is now 2 while the chart still has 5, so the check below can tell whether the
  // preference was read again.
  store_->set("price_liquidity_settings", R"({"band": 2, "v": 2})");
  state_->indicators().enabledIndicators.insert(indicators::ChartIndicatorId::Liquidity);
  chart::syncLiquidityDepthStream(*state_);
  ASSERT_EQ(state_->liquidity().depthStream, eth) << "on again: the manager's cached book";
  EXPECT_EQ(state_->liquidity().liquiditySettings->band, 5)
      << "the stored value is read once per chart";

  answer("  ");
  EXPECT_FALSE(state_->liquidity().depthStream) << "an answer without a usable coin holds none";
  answer("ETH/USDT");
  ASSERT_TRUE(state_->liquidity().depthStream);
  // Disposing has to release the stream by itself. The test still holds the chart, so its
  // destructor has not run at this point.
  state_->dispose();
  EXPECT_FALSE(state_->liquidity().depthStream);
  EXPECT_EQ(eth->referenceCount, 0) << "the chart's teardown lets it go";
}

}  // namespace
