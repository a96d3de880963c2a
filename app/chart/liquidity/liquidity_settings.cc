/*
 * Turns stored JSON into checked settings and back, picks the colours of the heat scale, and
 * connects the settings and the depth stream to a chart's state. Loading runs from the preference
 * store through the decoder to applyLiquiditySettings, and storing applies the value first and
 * then writes it out. The settings pointer and the stream both sit in state.liquidity(), and
 * whichever of the two arrives later, the pulled multiple is handed to the stream. Syncing decides
 * which coin's stream the chart should hold and goes through attachLiquidityStream, whose first
 * real stream also triggers loading.
 */
#include "chart/liquidity/liquidity_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "chart/liquidity/liquidity_heatmap.h"
#include "chart/model/my_chart_state.h"
#include "common/text_utilities.h"
#include "market_data/streams/stream_endpoints.h"
#include "platform/json_worker.h"

namespace chart {
namespace {

// Built once, on first use. The "heat" entry has to stay: liquidityPalette falls back to it with
// at(), which throws when the key is absent.
const std::map<std::string, std::vector<Argb>, std::less<>>& namedScales() {
  static const std::map<std::string, std::vector<Argb>, std::less<>> scales{
      {"glow", {0xFF0A2A33, 0xFF1FA7C4, 0xFFBFF3FF}},
      {"heat", {0xFF06080D, 0xFF16204A, 0xFF1B6F86, 0xFFD6A73A, 0xFFFFF2B3}},
      {"ocean", {0xFF050A12, 0xFF0B2F5B, 0xFF1F78B4, 0xFF7FD1E8, 0xFFF2FBFF}},
      {"mono", {0xFF050608, 0xFF6B7280, 0xFFF3F4F6}}};
  return scales;
}

bool boolOr(const nlohmann::json& o, const char* key, bool fallback) {
  const auto at = o.find(key);
  return at != o.end() && at->is_boolean() ? at->get<bool>() : fallback;
}

// A number equal to one of the accepted values, else the default.
double choiceOr(const nlohmann::json& o, const char* key, std::initializer_list<double> accepted,
                double fallback) {
  const auto at = o.find(key);
  if (at == o.end() || !at->is_number()) return fallback;
  // Compared exactly, with no tolerance: a stored integer 2 reads as 2.0 and matches, while 2.5
  // for "range" gives the fallback.
  const double v = at->get<double>();
  return std::find(accepted.begin(), accepted.end(), v) != accepted.end() ? v : fallback;
}

Argb colourOr(const nlohmann::json& o, const char* key, Argb fallback) {
  const auto at = o.find(key);
  if (at == o.end() || !at->is_number_integer()) return fallback;
  // Opaque colours lie above the signed 32-bit range (0xFF4C8DFF is 4283207167), so the number is
  // read as 64 bits before it is narrowed.
  return static_cast<Argb>(at->get<std::int64_t>());
}

}  // namespace

LiquiditySettings decodeLiquiditySettings(const nlohmann::json& o) {
  LiquiditySettings s;
  if (!o.is_object()) return s;
  if (const auto at = o.find("custom"); at != o.end() && at->is_array()) {
    std::vector<Argb> colours;
    // Entries that are not integers are dropped before the count is checked, so five colours and
    // one string still make a valid list of five. With fewer than two or more than five left,
    // custom stays empty.
    for (const auto& entry : *at)
      if (entry.is_number_integer())
        colours.push_back(static_cast<Argb>(entry.get<std::int64_t>()));
    if (colours.size() >= 2 && colours.size() <= 5) s.custom = std::move(colours);
  }
  const auto version = o.find("v");
  // A missing or non-numeric "v" counts as an old format. The rename below has to come before the
  // check for unknown scales, because "heat" is a valid name in both formats and would pass that
  // check unchanged.
  const bool current = version != o.end() && version->is_number() &&
                       version->get<double>() == kLiquiditySettingsVersion;
  if (const auto at = o.find("scale"); at != o.end() && at->is_string())
    s.scale = at->get<std::string>();
  // Before the current format "heat" named what is now "glow".
  if (!current && s.scale == "heat") s.scale = "glow";
  s.heatmap = boolOr(o, "heatmap", true);
  s.ladder = boolOr(o, "ladder", true);
  s.bids = boolOr(o, "bids", true);
  s.asks = boolOr(o, "asks", true);
  s.pulled = boolOr(o, "pulled", true);
  s.range = choiceOr(o, "range", {1.0, 2.0, 5.0}, 2.0);
  s.band = static_cast<int>(choiceOr(o, "band", {1, 2, 5}, 1));
  s.minLevel = choiceOr(o, "min_level", {0.0, 1.0, 2.0, 3.0}, 0.0);
  s.clip = choiceOr(o, "clip", {1.0, 2.0, 3.0, 4.0, 5.0}, 2.0);
  s.pulledMultiple = choiceOr(o, "pulled_multiple", {3.0, 5.0, 10.0}, 5.0);
  s.opacity = choiceOr(o, "opacity", {0.4, 0.6, 0.8, 1.0}, 0.6);
  // "custom" is let through even when its list was rejected above; liquidityPalette then finds too
  // few stops and uses those of "heat".
  if (s.scale != "custom" && !namedScales().contains(s.scale)) s.scale = "glow";
  const LiquiditySettings defaults;
  s.bid = colourOr(o, "bid", defaults.bid);
  s.ask = colourOr(o, "ask", defaults.ask);
  return s;
}

nlohmann::ordered_json liquiditySettingsToJson(const LiquiditySettings& s) {
  nlohmann::ordered_json o;
  o["heatmap"] = s.heatmap;
  o["ladder"] = s.ladder;
  o["range"] = s.range;
  o["band"] = s.band;
  o["min_level"] = s.minLevel;
  o["clip"] = s.clip;
  o["scale"] = s.scale;
  o["custom"] = nlohmann::ordered_json::array();
  for (Argb c : s.custom) o["custom"].push_back(static_cast<std::int64_t>(c));
  o["bid"] = static_cast<std::int64_t>(s.bid);
  o["ask"] = static_cast<std::int64_t>(s.ask);
  o["bids"] = s.bids;
  o["asks"] = s.asks;
  o["pulled"] = s.pulled;
  o["pulled_multiple"] = s.pulledMultiple;
  o["opacity"] = s.opacity;
  // Needed for a round trip: without it the decoder would take a stored "heat" for the old name
  // and turn it into "glow".
  o["v"] = kLiquiditySettingsVersion;
  return o;
}

LiquiditySettingsPtr copyLiquiditySettings(const LiquiditySettings& from,
                                           const std::function<void(LiquiditySettings&)>& edit) {
  // The edit works on a fresh object, so holders of the earlier pointer keep seeing the earlier
  // values. An empty function gives a plain copy.
  auto copy = std::make_shared<LiquiditySettings>(from);
  if (edit) edit(*copy);
  return copy;
}

const LiquiditySettingsPtr& defaultLiquiditySettings() {
  static const LiquiditySettingsPtr defaults = std::make_shared<const LiquiditySettings>();
  return defaults;
}

// A "custom" scale with a short list also ends in the fallback, since the named scales have no
// entry called "custom".
std::vector<Argb> liquidityPalette(const LiquiditySettings& s) {
  if (s.scale == "custom" && s.custom.size() >= 2) return s.custom;
  const auto at = namedScales().find(s.scale);
  return at != namedScales().end() ? at->second : namedScales().at("heat");
}

Argb paletteColorAt(const std::vector<Argb>& stops, double t) {
  if (stops.empty()) return 0;
  if (stops.size() == 1) return stops[0];
  const std::size_t n = stops.size();
  // The position is measured in stops: with three stops, t = 0.75 gives e = 1.5, halfway between
  // stops 1 and 2. NaN and infinities count as 0, which also keeps the conversion to an index
  // defined.
  const double e = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, 1.0) * double(n - 1);
  // Capped at n - 2 so that stop i + 1 exists. At t = 1 with three stops, i is 1 and w is 1, which
  // yields exactly the last stop.
  const std::size_t i = std::min(static_cast<std::size_t>(e), n - 2);
  const double w = e - double(i);
  Argb out = 0;
  for (int shift : {24, 16, 8, 0}) {
    const double a = (stops[i] >> shift) & 0xFF;
    const double b = (stops[i + 1] >> shift) & 0xFF;
    // Adding 0.5 rounds to nearest. The largest sum, 255.5, is cut to 255, so a channel cannot
    // spill into the one above it.
    out |= static_cast<Argb>(a + (b - a) * w + 0.5) << shift;  // never negative
  }
  return out;
}

// Each name except "custom" needs an entry in namedScales, or the decoder would replace it with
// "glow" on the next load.
const std::vector<std::string>& liquidityScaleNames() {
  static const std::vector<std::string> names{"glow", "heat", "ocean", "mono", "custom"};
  return names;
}

std::string liquiditySettingsKey(const MyChartState& state) {
  return std::string(kLiquiditySettingsKey) + state.keyScope;
}

// A null value is refused, which keeps the stored pointer safe to dereference here and in
// attachLiquidityStream. Listeners are notified last, once the settings, the ladder flag, the
// model and the stream agree.
void applyLiquiditySettings(MyChartState& state, LiquiditySettingsPtr settings) {
  if (!settings) return;
  state.liquidity().liquiditySettings = std::move(settings);
  state.liquidity().liquidityLadderShown = state.liquidity().liquiditySettings->ladder;
  state.model().setLiquidityBandShown(state.liquidityBandShown());
  if (state.liquidity().depthStream)
    state.liquidity().depthStream->liquidity().setPulledMultiple(
        state.liquidity().liquiditySettings->pulledMultiple);
  state.notifyChanged();
}

void loadLiquiditySettings(MyChartState& state) {
  auto* store = state.services().preferences;
  if (!store || !state.mounted()) return;
  const auto stored = store->get(liquiditySettingsKey(state));
  if (!stored || !stored->is_string()) return;
  // The preference is a string that itself holds JSON. Text that does not parse becomes a null
  // value and stops at the object check, leaving the current settings in place.
  const auto object =
      platform::parseJson(stored->get_ref<const std::string&>()).value_or(nlohmann::json());
  if (!object.is_object()) return;
  applyLiquiditySettings(
      state, std::make_shared<const LiquiditySettings>(decodeLiquiditySettings(object)));
}

void attachLiquidityStream(MyChartState& state,
                           std::shared_ptr<market_data::OrderBookDepthStream> stream) {
  // Worked out before the stream is moved from. Attaching null does not use up the first read, so
  // the settings are still loaded when a real stream comes.
  const bool first = !state.liquidity().liquiditySettingsRead && stream;
  state.liquidity().depthStream = std::move(stream);
  state.liquidity().orderBookFeedAttached = state.liquidity().depthStream != nullptr;
  state.model().setLiquidityBandShown(state.liquidityBandShown());
  if (state.liquidity().depthStream)
    state.liquidity().depthStream->liquidity().setPulledMultiple(
        state.liquidity().liquiditySettings->pulledMultiple);
  if (first) {
    // Set before loading, because applying the loaded settings notifies listeners, and an
    // attachment made from there must not start a second read.
    state.liquidity().liquiditySettingsRead = true;
    loadLiquiditySettings(state);
  }
  fetchLiquidityHistory(state);
  state.notifyChanged();
}

void syncLiquidityDepthStream(MyChartState& state) {
  auto& manager = state.depthStreamManager();
  std::optional<std::string> symbol;
  // A symbol is wanted only while the chart is mounted, its loaded answer has a non-blank symbol
  // and the overlay is on. If one condition fails, symbol stays empty and the code below only
  // releases.
  if (state.mounted() && state.candles().loadedAnswer && state.candles().loadedAnswer->symbol &&
      !common::trimAscii(*state.candles().loadedAnswer->symbol).empty() &&
      state.liquidityOverlayEnabled())
    symbol = market_data::streamSymbol(*state.candles().loadedAnswer->symbol);
  // Both sides go through streamSymbol, so two spellings that it maps to the same name keep the
  // stream already held.
  if (symbol && state.liquidity().depthStream &&
      market_data::streamSymbol(state.liquidity().depthStream->symbol()) == *symbol)
    return;
  // Detached without a notification: a listener that syncs again must not see a half-way state.
  if (auto held = std::exchange(state.liquidity().depthStream, nullptr)) {
    state.liquidity().orderBookFeedAttached = false;
    state.model().setLiquidityBandShown(false);
    manager.releaseDepthStream(held);
    // Notified here only when no stream follows; otherwise attachLiquidityStream sends the
    // notification once the new one is in place.
    if (!symbol) state.notifyChanged();
  }
  if (!symbol) return;
  const bool wide = state.screen().width >= 600;
  attachLiquidityStream(state,
                        manager.acquireDepthStream(*state.candles().loadedAnswer->symbol, wide));
}

void storeLiquiditySettings(MyChartState& state, LiquiditySettingsPtr settings) {
  if (!settings || !state.mounted()) return;
  // Passed as a copy of the pointer, not moved, because the same value is serialised below.
  // Without a preference store the change still applies to this chart.
  applyLiquiditySettings(state, settings);
  if (auto* store = state.services().preferences)
    store->set(liquiditySettingsKey(state), liquiditySettingsToJson(*settings).dump());
}

}  // namespace chart
