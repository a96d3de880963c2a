/*
 * Keeps the process-wide table from sub-panel id to builder and holds the StochRSI builder. The
 * table is filled with its starting entries on first use; registering writes over an entry in
 * place, and a lookup hands back a pointer into the table for the caller to run with its own
 * context.
 */
#include "chart/panels/sub_panel_builders.h"

#include <map>

#include "chart/market/market_panels.h"
#include "chart/model/my_chart_state.h"
#include "chart/panels/study_panels.h"
#include "chart/panels/taker_flow.h"

namespace chart {
namespace {

std::map<indicators::ChartIndicatorId, SubPanelBuilder>& builders() {
  // Allocated once and never deleted, so the builders can still be looked up while other static
  // objects are destroyed at exit.
  static auto* table = new std::map<indicators::ChartIndicatorId, SubPanelBuilder>{
      {indicators::ChartIndicatorId::StochRsi, buildStochRsiPanel},
      {indicators::ChartIndicatorId::Lsr, market::longShortRatioPanel},
      {indicators::ChartIndicatorId::Fr, market::fundingRatePanel},
      {indicators::ChartIndicatorId::Oi, market::openInterestPanel},
      {indicators::ChartIndicatorId::TradeCount, market::tradeCountPanel},
      {indicators::ChartIndicatorId::LargeTrades, market::largeTradesPanel},
      {indicators::ChartIndicatorId::Liquidations, market::liquidationsPanel},
      {indicators::ChartIndicatorId::Macd, buildMacdPanel},
      {indicators::ChartIndicatorId::Volume, buildVolumePanel},
      {indicators::ChartIndicatorId::Rsi, buildRsiPanel},
      {indicators::ChartIndicatorId::Kdj, buildKdjPanel},
      {indicators::ChartIndicatorId::Dmi, buildDmiPanel},
      {indicators::ChartIndicatorId::Obv, buildObvPanel},
      {indicators::ChartIndicatorId::Wvf, buildWvfPanel},
      {indicators::ChartIndicatorId::Brar, buildBrarPanel},
      {indicators::ChartIndicatorId::Ao, buildAoPanel},
      {indicators::ChartIndicatorId::Basis, buildBasisPanel},
      {indicators::ChartIndicatorId::TakerFlow, buildTakerFlowPanel}};
  return *table;
}

}  // namespace

void registerSubPanelBuilder(indicators::ChartIndicatorId id, SubPanelBuilder builder) {
  builders()[id] = std::move(builder);
}

const SubPanelBuilder* subPanelBuilderFor(indicators::ChartIndicatorId id) {
  const auto& table = builders();
  const auto at = table.find(id);
  // An empty function counts as no builder, so a non-null result can be called directly. Map nodes
  // do not move, so the pointer survives registrations for other ids; a new registration for the
  // same id changes the builder behind it.
  return at == table.end() || !at->second ? nullptr : &at->second;
}

std::optional<SubPanel> buildStochRsiPanel(SubPanelContext& context) {
  auto& model = context.state.model();
  const auto* series = model.memo().series(indicators::memo_keys::kStochRsi, model.store());
  if (!series || series->columnCount() < 2) return std::nullopt;
  SubPanel panel;
  panel.id = indicators::ChartIndicatorId::StochRsi;
  panel.colours = {common::resolveTokenColour(context.colors, common::ChartColor::MacdLine),
                   common::resolveTokenColour(context.colors, common::ChartColor::MacdSignal)};
  panel.top = 100;
  panel.bottom = 0;
  panel.title = "StochRSI(14,14,3,3)";
  // Names, colours and columns match by index, K first and D second. These are views of the memo's
  // columns and ownedSeries stays empty, so the panel itself does not keep the data alive.
  panel.series = {series->column(0), series->column(1)};
  panel.options.seriesNames = {"K", "D"};
  panel.options.levels = {20, 80};
  panel.options.labelStep = 50;
  return panel;
}

}  // namespace chart
