#pragma once
// The tag codes of the indicator snapshot (EMA, OBV, RSI, MACD, KDJ and BBI) and their labels.
// The KDJ and BBI labels keep their Latin prefix in every language.

#include "common/texts/text_row.h"

namespace values {

// clang-format off
inline constexpr texts::TextRow kIndicatorTagLabels[] = {
  {"EMA_TRIPLE_UPTREND", "EMA Triple Uptrend", "EMA Aliran Menaik Tiga Serangkai", "EMA 三重上升趋势", "EMA 三重上升趨勢"},
  {"EMA_TRIPLE_DOWNTREND", "EMA Triple Downtrend", "EMA Aliran Menurun Tiga Serangkai", "EMA 三重下降趋势", "EMA 三重下降趨勢"},
  {"EMA_BULL_CROSS", "EMA Bullish Cross", "EMA Persilangan Menaik", "EMA 看涨交叉", "EMA 看漲交叉"},
  {"EMA_BULLISH_CROSS", "EMA Bullish Cross", "EMA Persilangan Menaik", "EMA 看涨交叉", "EMA 看漲交叉"},
  {"EMA_BEAR_CROSS", "EMA Bearish Cross", "EMA Persilangan Menurun", "EMA 看跌交叉", "EMA 看跌交叉"},
  {"EMA_BEARISH_CROSS", "EMA Bearish Cross", "EMA Persilangan Menurun", "EMA 看跌交叉", "EMA 看跌交叉"},
  {"OBV_STRONG_ACCUM", "OBV Strong Accumulation", "OBV Pengumpulan Kukuh", "OBV 强势吸筹", "OBV 強勢吸籌"},
  {"OBV_STRONG_ACCUMULATION", "OBV Strong Accumulation", "OBV Pengumpulan Kukuh", "OBV 强势吸筹", "OBV 強勢吸籌"},
  {"OBV_STRONG_DIST", "OBV Strong Distribution", "OBV Pengagihan Kukuh", "OBV 强势派发", "OBV 強勢派發"},
  {"OBV_STRONG_DISTRIBUTION", "OBV Strong Distribution", "OBV Pengagihan Kukuh", "OBV 强势派发", "OBV 強勢派發"},
  {"OBV_WEAK_ACCUM", "OBV Weak Accumulation", "OBV Pengumpulan Lemah", "OBV 弱势吸筹", "OBV 弱勢吸籌"},
  {"OBV_WEAK_ACCUMULATION", "OBV Weak Accumulation", "OBV Pengumpulan Lemah", "OBV 弱势吸筹", "OBV 弱勢吸籌"},
  {"OBV_WEAK_DIST", "OBV Weak Distribution", "OBV Pengagihan Lemah", "OBV 弱势派发", "OBV 弱勢派發"},
  {"OBV_WEAK_DISTRIBUTION", "OBV Weak Distribution", "OBV Pengagihan Lemah", "OBV 弱势派发", "OBV 弱勢派發"},
  {"RSI_EXTREME_BULL", "RSI Extreme Bullish", "RSI Menaik Ekstrem", "RSI 极度看涨", "RSI 極度看漲"},
  {"RSI_EXTREME_BULLISH", "RSI Extreme Bullish", "RSI Menaik Ekstrem", "RSI 极度看涨", "RSI 極度看漲"},
  {"RSI_OVERBOUGHT", "RSI Overbought", "RSI Terlebih Beli", "RSI 超买", "RSI 超買"},
  {"RSI_STRONG_BULL", "RSI Strong Bullish", "RSI Menaik Kukuh", "RSI 强势看涨", "RSI 強勢看漲"},
  {"RSI_STRONG_BULLISH", "RSI Strong Bullish", "RSI Menaik Kukuh", "RSI 强势看涨", "RSI 強勢看漲"},
  {"RSI_NEUTRAL", "RSI Neutral", "RSI Neutral", "RSI 中性", "RSI 中性"},
  {"RSI_WEAK_BULL", "RSI Weak Bullish", "RSI Menaik Lemah", "RSI 弱势看涨", "RSI 弱勢看漲"},
  {"RSI_WEAK_BULLISH", "RSI Weak Bullish", "RSI Menaik Lemah", "RSI 弱势看涨", "RSI 弱勢看漲"},
  {"RSI_WEAK_BEAR", "RSI Weak Bearish", "RSI Menurun Lemah", "RSI 弱势看跌", "RSI 弱勢看跌"},
  {"RSI_WEAK_BEARISH", "RSI Weak Bearish", "RSI Menurun Lemah", "RSI 弱势看跌", "RSI 弱勢看跌"},
  {"RSI_EXTREME_BEAR", "RSI Extreme Bearish", "RSI Menurun Ekstrem", "RSI 极度看跌", "RSI 極度看跌"},
  {"RSI_EXTREME_BEARISH", "RSI Extreme Bearish", "RSI Menurun Ekstrem", "RSI 极度看跌", "RSI 極度看跌"},
  {"RSI_OVERSOLD", "RSI Oversold", "RSI Terlebih Jual", "RSI 超卖", "RSI 超賣"},
  {"RSI_NEUTRAL_BULL", "RSI Neutral Bullish", "RSI Neutral Menaik", "RSI 中性偏多", "RSI 中性偏多"},
  {"RSI_NEUTRAL_BULLISH", "RSI Neutral Bullish", "RSI Neutral Menaik", "RSI 中性偏多", "RSI 中性偏多"},
  {"RSI_NEUTRAL_BEAR", "RSI Neutral Bearish", "RSI Neutral Menurun", "RSI 中性偏空", "RSI 中性偏空"},
  {"RSI_NEUTRAL_BEARISH", "RSI Neutral Bearish", "RSI Neutral Menurun", "RSI 中性偏空", "RSI 中性偏空"},
  {"MACD_STRONG_BULL", "MACD Strong Bullish", "MACD Menaik Kukuh", "MACD 强势看涨", "MACD 強勢看漲"},
  {"MACD_STRONG_BULLISH", "MACD Strong Bullish", "MACD Menaik Kukuh", "MACD 强势看涨", "MACD 強勢看漲"},
  {"MACD_WEAK_BULL", "MACD Weak Bullish", "MACD Menaik Lemah", "MACD 弱势看涨", "MACD 弱勢看漲"},
  {"MACD_WEAK_BULLISH", "MACD Weak Bullish", "MACD Menaik Lemah", "MACD 弱势看涨", "MACD 弱勢看漲"},
  {"MACD_STRONG_BEAR", "MACD Strong Bearish", "MACD Menurun Kukuh", "MACD 强势看跌", "MACD 強勢看跌"},
  {"MACD_STRONG_BEARISH", "MACD Strong Bearish", "MACD Menurun Kukuh", "MACD 强势看跌", "MACD 強勢看跌"},
  {"MACD_WEAK_BEAR", "MACD Weak Bearish", "MACD Menurun Lemah", "MACD 弱势看跌", "MACD 弱勢看跌"},
  {"MACD_WEAK_BEARISH", "MACD Weak Bearish", "MACD Menurun Lemah", "MACD 弱势看跌", "MACD 弱勢看跌"},
  {"MACD_BULL_CROSS", "MACD Bullish Cross", "MACD Persilangan Menaik", "MACD 看涨交叉", "MACD 看漲交叉"},
  {"MACD_BULLISH_CROSS", "MACD Bullish Cross", "MACD Persilangan Menaik", "MACD 看涨交叉", "MACD 看漲交叉"},
  {"MACD_BEAR_CROSS", "MACD Bearish Cross", "MACD Persilangan Menurun", "MACD 看跌交叉", "MACD 看跌交叉"},
  {"MACD_BEARISH_CROSS", "MACD Bearish Cross", "MACD Persilangan Menurun", "MACD 看跌交叉", "MACD 看跌交叉"},
  {"KDJ_BULLISH_CROSS_OVERSOLD", "KDJ Bullish", "KDJ Menaik", "KDJ 看涨", "KDJ 看漲"},
  {"KDJ_J_OVERSOLD_RECOVERY", "KDJ Bullish", "KDJ Menaik", "KDJ 看涨", "KDJ 看漲"},
  {"KDJ_BULLISH_ALIGNMENT", "KDJ Bullish", "KDJ Menaik", "KDJ 看涨", "KDJ 看漲"},
  {"KDJ_BEARISH_CROSS_OVERBOUGHT", "KDJ Bearish", "KDJ Menurun", "KDJ 看跌", "KDJ 看跌"},
  {"KDJ_J_OVERBOUGHT_REVERSAL", "KDJ Bearish", "KDJ Menurun", "KDJ 看跌", "KDJ 看跌"},
  {"KDJ_BEARISH_ALIGNMENT", "KDJ Bearish", "KDJ Menurun", "KDJ 看跌", "KDJ 看跌"},
  {"KDJ_OVERSOLD", "KDJ Neutral", "KDJ Neutral", "KDJ 中性", "KDJ 中性"},
  {"KDJ_OVERBOUGHT", "KDJ Neutral", "KDJ Neutral", "KDJ 中性", "KDJ 中性"},
  {"KDJ_NEUTRAL", "KDJ Neutral", "KDJ Neutral", "KDJ 中性", "KDJ 中性"},
  {"BBI_BULLISH_CROSS", "BBI Bullish", "BBI Menaik", "BBI 看涨", "BBI 看漲"},
  {"BBI_BULLISH_ALIGNMENT", "BBI Bullish", "BBI Menaik", "BBI 看涨", "BBI 看漲"},
  {"BBI_BEARISH_CROSS", "BBI Bearish", "BBI Menurun", "BBI 看跌", "BBI 看跌"},
  {"BBI_BEARISH_ALIGNMENT", "BBI Bearish", "BBI Menurun", "BBI 看跌", "BBI 看跌"},
  {"BBI_NEUTRAL", "BBI Neutral", "BBI Neutral", "BBI 中性", "BBI 中性"},
  {"NEUTRAL", "Neutral", "Neutral", "中性", "中性"},
};
// clang-format on

}  // namespace values
