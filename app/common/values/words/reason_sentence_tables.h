/*
 * Supplies the sentences that translateTrendReason and translateMacdReason look up whole. Both
 * trim the incoming text and lower-case it before the lookup, so a key containing a capital letter
 * could never be found. For example, " Low 4h ADX or ATR " becomes "low 4h adx or atr", which
 * selects the last trend row. Blanks and punctuation inside the sentence are left alone by the
 * callers and must agree with the key. Sentences with changing numbers do not belong here;
 * patterns take those apart instead.
 */
#pragma once
// The fixed English reason sentences the server writes into the trend and MACD tables, keyed
// by the sentence in lower case (compared so), with their four forms.

#include "common/texts/text_row.h"

namespace values {

// clang-format off
inline constexpr texts::TextRow kTrendReasonSentences[] = {
  {"daily uptrend with positive 4h adx/di", "Daily uptrend with positive 4h ADX/DI", "Trend harian menaik dengan ADX/DI 4h positif", "日线上涨趋势，4h ADX/DI 为正", "日線上漲趨勢，4h ADX/DI 為正"},
  {"daily downtrend with positive 4h adx/di", "Daily downtrend with positive 4h ADX/DI", "Trend harian menurun dengan ADX/DI 4h positif", "日线下跌趋势，4h ADX/DI 为正", "日線下跌趨勢，4h ADX/DI 為正"},
  {"daily trend is down while 4h di is bullish", "Daily trend is down while 4h DI is bullish", "Trend harian menurun sementara DI 4h menaik", "日线趋势下跌，但 4h DI 看涨", "日線趨勢下跌，但 4h DI 看漲"},
  {"daily trend is up while 4h di is bearish", "Daily trend is up while 4h DI is bearish", "Trend harian menaik sementara DI 4h menurun", "日线趋势上涨，但 4h DI 看跌", "日線趨勢上漲，但 4h DI 看跌"},
  {"daily uptrend with strong 4h direction and 15m confirmation", "Daily uptrend with strong 4h direction and 15m confirmation", "Trend harian menaik dengan arah 4h yang kukuh dan pengesahan 15m", "日线上涨趋势，4h 方向强劲并获 15m 确认", "日線上漲趨勢，4h 方向強勁並獲 15m 確認"},
  {"daily uptrend with confirmed 4h recovery", "Daily uptrend with confirmed 4h recovery", "Trend harian menaik dengan pemulihan 4h yang disahkan", "日线上涨趋势，4h 反弹已确认", "日線上漲趨勢，4h 反彈已確認"},
  {"no directional pattern matched", "No directional pattern matched", "Tiada corak berarah yang sepadan", "未匹配到方向性形态", "未匹配到方向性型態"},
  {"low 4h adx or atr", "Low 4h ADX or ATR", "ADX atau ATR 4j rendah", "4小时 ADX 或 ATR 偏低", "4小時 ADX 或 ATR 偏低"},
};

// The English form is not always the stored text: the server's "no short-term MACD setup" starts
// with a small letter, and its label with a capital, so even an English user sees a changed
// sentence. Keys keep the semicolon and the slash, as in "zero; wait for zero/ma confirmation",
// since the whole sentence is the key. When the server's wording changes, the key has to follow it
// and the raw entry in kMacdReasons with it; otherwise the lookup finds no row.
inline constexpr texts::TextRow kMacdReasonSentences[] = {
  {"no short-term macd setup", "No short-term MACD setup", "Tiada persediaan MACD jangka pendek", "暂无短期 MACD 布局", "暫無短期 MACD 佈局"},
  {"bullish crossover remains below zero; wait for zero/ma confirmation", "Bullish crossover remains below zero; wait for zero/MA confirmation", "Persilangan menaik kekal di bawah sifar; tunggu pengesahan sifar/MA", "看涨交叉仍在零轴下方；等待零轴或均线确认", "看漲交叉仍在零軸下方；等待零軸或均線確認"},
  {"bullish crossover near zero while price holds the short ma", "Bullish crossover near zero while price holds the short MA", "Persilangan menaik berhampiran sifar sementara harga bertahan pada MA pendek", "看涨交叉接近零轴，价格守住短期均线", "看漲交叉接近零軸，價格守住短期均線"},
  {"bearish crossover remains above zero; wait for zero/ma confirmation", "Bearish crossover remains above zero; wait for zero/MA confirmation", "Persilangan menurun kekal di atas sifar; tunggu pengesahan sifar/MA", "看跌交叉仍在零轴上方；等待零轴或均线确认", "看跌交叉仍在零軸上方；等待零軸或均線確認"},
  {"dif and dea moved above zero with expanding bullish momentum", "DIF and DEA moved above zero with expanding bullish momentum", "DIF dan DEA bergerak melepasi sifar dengan momentum menaik yang berkembang", "DIF 和 DEA 上穿零轴，看涨动量持续扩大", "DIF 和 DEA 上穿零軸，看漲動量持續擴大"},
  {"price closed above the short ma while macd strengthened", "Price closed above the short MA while MACD strengthened", "Harga ditutup di atas MA pendek sementara MACD mengukuh", "价格收于短期均线上方，同时 MACD 走强", "價格收於短期均線上方，同時 MACD 走強"},
  {"dif and dea moved below zero with expanding bearish momentum", "DIF and DEA moved below zero with expanding bearish momentum", "DIF dan DEA bergerak ke bawah sifar dengan momentum menurun yang berkembang", "DIF 和 DEA 下穿零轴，看跌动量持续扩大", "DIF 和 DEA 下穿零軸，看跌動量持續擴大"},
  {"bearish crossover near zero while price stays below the short ma", "Bearish crossover near zero while price stays below the short MA", "Persilangan menurun berhampiran sifar sementara harga kekal di bawah MA pendek", "看跌交叉接近零轴，价格保持在短期均线下方", "看跌交叉接近零軸，價格保持在短期均線下方"},
  {"price closed below the short ma while macd weakened", "Price closed below the short MA while MACD weakened", "Harga ditutup di bawah MA pendek sementara MACD melemah", "价格收于短期均线下方，同时 MACD 走弱", "價格收於短期均線下方，同時 MACD 走弱"},
};
// clang-format on

}  // namespace values
