#pragma once
// The chart style presets (Simple, Trader, Pro), the catalogue of pinnable indicators and the
// pinned shortcuts (at most 20) of the indicator row and dialog. Main-loop thread only.

#include <optional>
#include <set>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "common/texts/text_row.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

enum class ChartPreset { Simple, Trader, Pro };
inline constexpr ChartPreset kChartPresets[] = {ChartPreset::Simple, ChartPreset::Trader,
                                                ChartPreset::Pro};

// The segment label and the hint of a preset; the hint shown when none matches.
const texts::TextRow& presetLabel(ChartPreset preset);
const texts::TextRow& presetHint(ChartPreset preset);
const texts::TextRow& customPresetHint();

// ma ... td, the sub-panels, sr, swing, rsidiv, supertrend, smc (only with the overlay), liquidity.
std::vector<indicators::ChartIndicatorId> pinnableIndicatorIds(const MyChartState& state);
// The pinned set, or the first 20 of the catalogue while none is pinned.
std::vector<indicators::ChartIndicatorId> indicatorShortcuts(const MyChartState& state);
// The enabled set in use: the sketch's while one is open.
const std::set<indicators::ChartIndicatorId>& indicatorsInUse(const IndicatorState& indicators);

std::vector<indicators::ChartIndicatorId> presetIndicatorSet(const MyChartState& state,
                                                             ChartPreset preset);
std::vector<indicators::ChartIndicatorId> presetShortcutSet(const MyChartState& state,
                                                            ChartPreset preset);
std::optional<ChartPreset> detectChartPreset(const MyChartState& state);
// Outside sketch mode: the preset's indicators, panels and shortcuts, then the save.
void applyChartPreset(MyChartState& state, ChartPreset preset);

// Whether the pin of an id can be pressed: it is pinned, or fewer than 20 are.
bool canPinIndicator(const MyChartState& state, indicators::ChartIndicatorId id);
void toggleIndicatorShortcut(MyChartState& state, indicators::ChartIndicatorId id);
// Counts the local change, stores the choices and, signed in, pushes the shortcuts.
void saveIndicatorShortcuts(MyChartState& state);

}  // namespace chart
