#pragma once
// The chart's market-data sub-panels built on the generic sub-panel: "lsr" (long/short ratios
// of all accounts and the top traders), "fr" (funding rate with its next settlement) and "oi"
// (open interest with its change and the price/open-interest condition). The readings are pure
// functions of their inputs, so the texts are tested without a chart.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "chart/market/market_series.h"
#include "chart/panels/sub_panel_builders.h"
#include "common/texts/language.h"

namespace chart::market {

// The panel column's built-in table holds these builders.
std::optional<SubPanel> longShortRatioPanel(SubPanelContext& context);
std::optional<SubPanel> fundingRatePanel(SubPanelContext& context);
std::optional<SubPanel> openInterestPanel(SubPanelContext& context);
std::optional<SubPanel> tradeCountPanel(SubPanelContext& context);
std::optional<SubPanel> largeTradesPanel(SubPanelContext& context);
std::optional<SubPanel> liquidationsPanel(SubPanelContext& context);

// "Buy $2.50M · Sell $3.00M · Net -$500.00K · 12 trades".
std::string largeTradesReading(double buy, double sellAmount, long long count,
                               texts::Language language);
// "Long liquidations $60.00K · Short liquidations $0 · 1 events".
std::string liquidationsReading(double longAmount, double shortAmount, long long count,
                                texts::Language language);

// "Trades 12.50K · Taker buy 55%", "Trades 5 · Taker buy -", or "Trade Count: No data".
std::string tradeCountReading(std::optional<double> count, std::optional<double> buyShare,
                              texts::Language language);

// "Binance keeps 30 days · data from <first value's label>" when the focused candle lies
// before the series' first value and closed before the retention cutoff.
std::optional<std::string> binanceRetentionNote(MyChartState& state, std::span<const double> series,
                                                texts::Language language);

// "FR: +0.0100% · ≈ +10.95%/yr", or "FR: No data".
std::string fundingReading(std::optional<double> ratePercent, int intervalHours,
                           texts::Language language);
struct NextFunding {
  double rate = 0;  // a fraction
  std::chrono::milliseconds in{0};
};
// "━ " + the sign, the intensity at an 8-hour rate, the next rate with its countdown; none
// without a rate.
std::optional<std::string> fundingCondition(std::optional<double> ratePercent, int intervalHours,
                                            std::optional<NextFunding> next,
                                            texts::Language language);

// The open-interest reading at focused candle f (closes and timestamps of the candles; the
// step for the close-time label).
std::string openInterestReading(std::span<const double> oi, std::span<const double> closes,
                                int focused, const std::function<std::string(int)>& timeLabel,
                                texts::Language language);
std::string oiConditionReading(OiCondition condition, texts::Language language);
// HH:mm of the candle's close, else its axis label.
std::string oiPointTimeLabel(MyChartState& state, int index);

}  // namespace chart::market
