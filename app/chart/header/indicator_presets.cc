/*
 * Turns a chosen style into enabled indicators, panel order and pinned shortcuts, and works back
 * from a chart's current choices to the style they match. Both directions build their lists with
 * the same two helpers, so they compare like with like. What may be offered comes from one
 * catalogue, narrowed by the locks of the chart's state. Applying a preset also saves, while
 * toggling a single pin changes only the state and leaves saving to a separate call.
 */
#include "chart/header/indicator_presets.h"

#include <algorithm>
#include <span>

#include "chart/header/indicator_orders.h"
#include "chart/tabs/chart_preferences.h"
#include "common/debug_log.h"

namespace chart {

namespace {

using indicators::ChartIndicatorId;
using I = ChartIndicatorId;

// clang-format off
constexpr texts::TextRow kSimple{"chart_preset_simple", "Simple", "Ringkas", "简洁", "簡潔"};
constexpr texts::TextRow kTrader{"chart_preset_trader", "Trader", "Pedagang", "交易者", "交易者"};
constexpr texts::TextRow kPro{"chart_preset_pro", "Pro", "Pro", "专业", "專業"};
constexpr texts::TextRow kSimpleHint{"chart_preset_simple_hint", "Price, moving average and volume: a clean start.", "Harga, purata bergerak dan volum: permulaan yang kemas.", "价格、均线和成交量：简洁的起点。", "價格、均線和成交量：簡潔的起點。"};
constexpr texts::TextRow kTraderHint{"chart_preset_trader_hint", "Adds MACD, RSI and Bollinger Bands.", "Menambah MACD, RSI dan Jalur Bollinger.", "加入 MACD、RSI 和布林带。", "加入 MACD、RSI 和布林帶。"};
constexpr texts::TextRow kProHint{"chart_preset_pro_hint", "Adds order flow and derivatives: Taker Flow, open interest and funding.", "Menambah aliran pesanan dan derivatif: Taker Flow, kepentingan terbuka dan pembiayaan.", "加入订单流和衍生品数据：主动成交流、持仓量和资金费率。", "加入訂單流和衍生品數據：主動成交流、持倉量和資金費率。"};
constexpr texts::TextRow kCustomHint{"chart_preset_custom_hint", "Custom: your own choice below", "Tersuai: pilihan anda sendiri di bawah", "自定义：在下方自行选择", "自訂：在下方自行選擇"};
// clang-format on

constexpr I kSimpleIndicators[] = {I::Ma, I::Volume};
constexpr I kTraderIndicators[] = {I::Ma, I::Boll, I::Volume, I::Macd, I::Rsi};
// The order of the sub-panel ids here becomes the panel order: Volume, TakerFlow, Macd, Rsi, Oi,
// Fr.
constexpr I kProIndicators[] = {I::Ma,        I::Ema,  I::Boll, I::Td, I::Volume,
                                I::TakerFlow, I::Macd, I::Rsi,  I::Oi, I::Fr};
constexpr I kSimpleShortcuts[] = {I::Ma, I::Ema, I::Boll, I::Volume, I::Macd, I::Rsi};
constexpr I kTraderShortcuts[] = {I::Ma,   I::Ema, I::Bbi, I::Boll, I::Td, I::Volume,
                                  I::Macd, I::Rsi, I::Kdj, I::Oi,   I::Fr};

std::span<const I> presetIndicators(ChartPreset preset) {
  switch (preset) {
    case ChartPreset::Simple:
      return kSimpleIndicators;
    case ChartPreset::Trader:
      return kTraderIndicators;
    case ChartPreset::Pro:
      break;
  }
  return kProIndicators;
}

bool contains(std::span<const I> ids, I id) { return std::ranges::find(ids, id) != ids.end(); }

// Takes copies so that sorting leaves the caller's order alone. A duplicate still counts: two Ma
// and one Ema are not the same as one of each.
bool sameSet(std::vector<I> a, std::vector<I> b) {
  std::ranges::sort(a);
  std::ranges::sort(b);
  return a == b;
}

}  // namespace

const texts::TextRow& presetLabel(ChartPreset preset) {
  return preset == ChartPreset::Simple ? kSimple : preset == ChartPreset::Trader ? kTrader : kPro;
}
const texts::TextRow& presetHint(ChartPreset preset) {
  return preset == ChartPreset::Simple   ? kSimpleHint
         : preset == ChartPreset::Trader ? kTraderHint
                                         : kProHint;
}
const texts::TextRow& customPresetHint() { return kCustomHint; }

std::vector<I> pinnableIndicatorIds(const MyChartState& state) {
  std::vector<I> ids = {I::Ma, I::Ema, I::Bbi, I::Boll, I::Sar, I::Dc, I::Kc, I::Ichimoku, I::Td};
  ids.reserve(ids.size() + subPanelIndicatorIds.size() + 6);
  ids.insert(ids.end(), subPanelIndicatorIds.begin(), subPanelIndicatorIds.end());
  ids.insert(ids.end(), {I::Sr, I::Swing, I::RsiDiv, I::Supertrend});
  if (state.smcOverlayAvailable()) ids.push_back(I::Smc);
  ids.push_back(I::Liquidity);
  return ids;
}

std::vector<I> indicatorShortcuts(const MyChartState& state) {
  // A stored empty list is a choice and is returned empty; only an absent one falls back to the
  // catalogue, whose first 20 run from Ma to Obv.
  if (state.indicators().shortcutSet) return *state.indicators().shortcutSet;
  auto ids = pinnableIndicatorIds(state);
  ids.resize(std::min(ids.size(), kMaxShortcuts));
  return ids;
}

const std::set<I>& indicatorsInUse(const IndicatorState& indicators) {
  return indicators.sketchMode ? indicators.sketchIndicators : indicators.enabledIndicators;
}

// Locked ids are left out here but not in presetShortcutSet, so a locked indicator can stay pinned
// without being switched on.
std::vector<I> presetIndicatorSet(const MyChartState& state, ChartPreset preset) {
  const auto pinnable = pinnableIndicatorIds(state);
  std::vector<I> out;
  for (auto id : presetIndicators(preset))
    if (contains(pinnable, id) && !state.isIndicatorLocked(id)) out.push_back(id);
  return out;
}

std::vector<I> presetShortcutSet(const MyChartState& state, ChartPreset preset) {
  const auto pinnable = pinnableIndicatorIds(state);
  std::vector<I> out;
  if (preset == ChartPreset::Pro) {
    out = pinnable;
  } else {
    // The two arrays differ in length and so in type; the span on one side gives the conditional a
    // common type.
    const std::span<const I> list =
        preset == ChartPreset::Simple ? std::span<const I>(kSimpleShortcuts) : kTraderShortcuts;
    for (auto id : list)
      if (contains(pinnable, id)) out.push_back(id);
  }
  out.resize(std::min(out.size(), kMaxShortcuts));
  return out;
}

std::optional<ChartPreset> detectChartPreset(const MyChartState& state) {
  std::vector<I> enabled;
  // Locked ids are skipped on both sides of the comparison, so one left enabled does not turn a
  // preset into a custom choice. Panel order plays no part.
  for (auto id : indicatorsInUse(state.indicators()))
    if (!state.isIndicatorLocked(id)) enabled.push_back(id);
  const auto shortcuts = indicatorShortcuts(state);
  for (auto preset : kChartPresets)
    if (sameSet(enabled, presetIndicatorSet(state, preset)) &&
        sameSet(shortcuts, presetShortcutSet(state, preset)))
      return preset;
  return std::nullopt;
}

void applyChartPreset(MyChartState& state, ChartPreset preset) {
  if (state.indicators().sketchMode) return;
  const auto ids = presetIndicatorSet(state, preset);
  state.indicators().enabledIndicators = {ids.begin(), ids.end()};
  state.indicators().panelOrder.clear();
  // The set above has lost the preset's order, so the panels are read from the preset's own list,
  // minus what the locks took out.
  for (auto id : presetIndicators(preset))
    if (isSubPanelIndicator(id) && contains(ids, id)) state.indicators().panelOrder.push_back(id);
  // Runs after the set and the panel order are filled, since a later fill could bring dropped ids
  // back.
  state.dropReducedModeIndicators();
  state.indicators().shortcutSet = presetShortcutSet(state, preset);
  // Cleared before the notification, so listeners find no entry from the old indicators.
  state.model().memo().clear();
  state.notifyChanged();
  saveIndicatorShortcuts(state);
}

bool canPinIndicator(const MyChartState& state, I id) {
  const auto pinned = indicatorShortcuts(state);
  return contains(pinned, id) || pinned.size() < kMaxShortcuts;
}

void toggleIndicatorShortcut(MyChartState& state, I id) {
  // Starts from the list on show, so the first unpin on an untouched chart turns the default 20
  // into a stored 19. On a full row a new id is not added.
  auto pinned = indicatorShortcuts(state);
  if (contains(pinned, id)) {
    std::erase(pinned, id);
  } else if (pinned.size() < kMaxShortcuts) {
    pinned.push_back(id);
  }
  state.indicators().shortcutSet = std::move(pinned);
  state.notifyChanged();
}

void saveIndicatorShortcuts(MyChartState& state) {
  ++state.indicators().shortcutRevision;
  saveMyChartPreferences(state);
  if (!state.hasSessionToken() || !state.indicators().shortcutSet) return;
  // The push needs a shared owner: shared_from_this throws when no shared_ptr holds the state. A
  // failed push is only logged and the local choice stands.
  pushIndicatorShortcuts(
      state.shared_from_this(), *state.indicators().shortcutSet, [](platform::Result<void> result) {
        if (!result) common::logDebug("My Charts shortcuts not saved: " + result.error().message);
      });
}

}  // namespace chart
