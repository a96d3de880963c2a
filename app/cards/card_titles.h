#pragma once
// The titles of the cards the subsystems add to the catalogue, in the four languages: each
// card's entry carries its row, and the dashboard's section list shows the same row. The last
// three stand for cards still to come, whose stand-ins the dashboard adds meanwhile.

#include "common/texts/text_row.h"

namespace cards::card_titles {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kMacdShadowBooks{"section_macd_shadow_books", "MACD Shadow Books", "Buku Bayangan MACD", "MACD 影子账本", "MACD 影子帳本"};
inline constexpr TextRow kMarketForecast{"section_market_forecast", "Market Forecast", "Ramalan Pasaran", "市场预测", "市場預測"};
inline constexpr TextRow kMarketPulse{"section_market_pulse", "Market Pulse", "Nadi Pasaran", "市场脉搏", "市場脈搏"};
inline constexpr TextRow kTrendTracker{"section_trend_tracker", "Trend Tracker", "Penjejak Aliran", "趋势追踪", "趨勢追蹤"};
inline constexpr TextRow kSourceAgreement{"section_multi_source_confirmation", "Source Agreement", "Persetujuan Sumber", "来源一致性", "來源一致性"};
inline constexpr TextRow kScannerSignalInsights{"section_scanner_signal_analysis", "Scanner Signal Insights", "Wawasan Isyarat Pengimbas", "扫描信号洞察", "掃描信號洞察"};
inline constexpr TextRow kScannerIntelligence{"section_scanner_intelligence", "Scanner Intelligence", "Kecerdasan Pengimbas", "扫描智能分析", "掃描智能分析"};
inline constexpr TextRow kMarketConfirmation{"section_market_confirmation", "Market Confirmation Insights", "Wawasan Pengesahan Pasaran", "市场确认洞察", "市場確認洞察"};
inline constexpr TextRow kScannerSignals{"section_scanner_signals", "Scanner Signals", "Isyarat Pengimbas", "扫描信号", "掃描信號"};
inline constexpr TextRow kMacdSignalInsights{"section_signal_history", "MACD Signal Insights", "Wawasan Isyarat MACD", "MACD 信号洞察", "MACD 訊號洞察"};
inline constexpr TextRow kLeverageFlush{"section_leverage_flush", "BTC Leverage Flush", "Pembersihan Leveraj BTC", "BTC 杠杆出清", "BTC 槓桿出清"};
inline constexpr TextRow kPriceOi{"section_price_oi_analysis", "Price / OI Insights", "Wawasan Harga / OI", "价格 / 持仓量洞察", "價格 / 持倉量洞察"};
inline constexpr TextRow kStrategySignals{"section_strategy_signals", "Strategic Opportunity Insights", "Pandangan Peluang Strategik", "战略机会洞察", "策略機會洞察"};
// clang-format on

inline constexpr const TextRow* kAll[] = {
    &kMacdShadowBooks, &kMarketForecast,        &kMarketPulse,         &kTrendTracker,
    &kSourceAgreement, &kScannerSignalInsights, &kScannerIntelligence, &kMarketConfirmation,
    &kScannerSignals,  &kMacdSignalInsights,    &kLeverageFlush,       &kPriceOi,
    &kStrategySignals};

}  // namespace cards::card_titles
