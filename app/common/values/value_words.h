/*
 * Keeps one table of four-language labels and turns a key into a table position while compiling.
 * Writing WordId("long") sends the literal through indexOfWord, which walks kValueWords and leaves
 * only an index in the object; row() and form() then read the table without any search. Since
 * positions are worked out anew in each build, rows may be moved or added freely, while renaming a
 * key stops the build at each literal that still uses the old one.
 */
#pragma once
// The words that the value labels share or join (direction words, sentence words, fixed cell
// labels), each in its four forms, and WordId: a key checked while compiling.

#include <cstddef>
#include <iterator>
#include <string_view>

#include "common/texts/text_row.h"

namespace values {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kValueWords[] = {
  // Direction and signal words.
  {"bullish", "Bullish", "Menaik", "看涨", "看漲"},
  {"bearish", "Bearish", "Menurun", "看跌", "看跌"},
  {"divergence", "Divergence", "Pencapahan", "背离", "背離"},
  {"reversal", "Reversal", "Pembalikan", "反转", "反轉"},
  {"buy", "Buy", "Beli", "买入", "買入"},
  {"sell", "Sell", "Jual", "卖出", "賣出"},
  {"strongBuy", "Strong Buy", "Beli Kukuh", "强力买入", "強力買入"},
  {"strongSell", "Strong Sell", "Jual Kukuh", "强力卖出", "強力賣出"},
  {"long", "Long", "Beli", "做多", "做多"},
  {"short", "Short", "Jual", "做空", "做空"},
  {"neutral", "Neutral", "Neutral", "中性", "中性"},
  {"none", "None", "Tiada", "无", "無"},
  {"up", "Up", "Naik", "上升", "上升"},
  {"down", "Down", "Turun", "下降", "下降"},
  {"yes", "Yes", "Ya", "是", "是"},
  {"no", "No", "Tidak", "否", "否"},
  // Fixed cell labels.
  {"notSet", "Not set", "Belum ditetapkan", "未设置", "未設定"},
  {"isolatedMargin", "Isolated", "Terasing", "逐仓", "逐倉"},
  {"crossMargin", "Cross", "Silang", "全仓", "全倉"},
  {"wait", "Wait", "Tunggu", "等待", "等待"},
  {"collapseAction", "Block LONG, protect open LONG, allow guarded SHORT only", "Sekat posisi beli, lindungi posisi beli terbuka, benarkan posisi jual terkawal sahaja", "阻止做多、保护现有多仓，仅允许受控做空", "阻止做多、保護現有多倉，僅允許受控做空"},
  // Around a captured count or number.
  {"timeframeCountSuffix", " timeframe(s)", " rangka masa", " 个周期", " 個週期"},
  {"macdProfilePrefix", "MACD Profile ", "Profil MACD ", "MACD 配置 ", "MACD 設定 "},
  {"higherTimeframePrefix", "Higher Timeframe ", "Rangka Masa Lebih Tinggi ", "较高时间周期 ", "較高時間週期 "},
  {"buyCountdownPrefix", "Buy Countdown ", "Kiraan Detik Beli ", "买入倒数 ", "買入倒數 "},
  {"sellCountdownPrefix", "Sell Countdown ", "Kiraan Detik Jual ", "卖出倒数 ", "賣出倒數 "},
  {"buySetupPrefix", "Buy Setup ", "Persediaan Beli ", "买入设置 ", "買入設置 "},
  {"sellSetupPrefix", "Sell Setup ", "Persediaan Jual ", "卖出设置 ", "賣出設置 "},
  // Words of the reason sentences.
  {"confirmations", "Confirmations", "Pengesahan", "确认项", "確認項"},
  {"presetMacd", "Preset MACD", "MACD Pratetap", "预设 MACD", "預設 MACD"},
  {"noPresetMacdAlignment", "No preset MACD alignment", "Tiada penjajaran MACD pratetap", "没有预设 MACD 对齐", "沒有預設 MACD 對齊"},
  {"noFastMacdAlignment", "No fast MACD alignment", "Tiada penjajaran MACD pantas", "没有快速 MACD 对齐", "沒有快速 MACD 對齊"},
  {"trendHistoryPrefix", "Insufficient pro-grade trend history: ", "Sejarah trend gred profesional tidak mencukupi: ", "专业级趋势历史不足：", "專業級趨勢歷史不足："},
  {"candlesJoiner", " candles ", " lilin ", " K线 ", " K線 "},
  {"drop", "drop", "Penurunan", "跌幅", "跌幅"},
  {"breadth", "breadth", "Keluasan", "广度", "廣度"},
  {"fastBreadth", "fast breadth", "Keluasan pantas", "快速广度", "快速廣度"},
  {"monitoringRecovery", "monitoring recovery", "memantau pemulihan", "监测恢复中", "監測恢復中"},
  {"alertOnlyFastWatch", "alert-only fast watch", "amaran sahaja, pemantauan pantas", "仅提醒快速观察", "僅提醒快速觀察"},
  {"belowActivationThreshold", "below activation threshold", "di bawah ambang pengaktifan", "低于启动阈值", "低於啟動閾值"},
  texts::sharedChinese("holdingUntil", "holding until {symbol} is back above {level}", "ditahan sehingga {symbol} kembali melebihi {level}", "保持至 {symbol} 回到 {level} 上方"),
  {"htfAlignment", "HTF Alignment", "Penjajaran HTF", "HTF 对齐", "HTF 對齊"},
};
// clang-format on

consteval std::size_t indexOfWord(std::string_view key) {
  // The walk stops at the first row with this key, so a second row under the same key could never
  // be reached. The comparison is exact, case included: "strongBuy" is found, "strongbuy" is not.
  for (std::size_t i = 0; i < std::size(kValueWords); ++i) {
    if (kValueWords[i].key == key) return i;
  }
  throw "unknown value word";  // only ever evaluated while compiling: the build fails
}

// A key of kValueWords, written as a string literal; a misspelt key fails the build.
class WordId {
 public:
  // N counts the literal's closing NUL, so N - 1 is the length of the key: "long" arrives with N =
  // 5 and is looked up as four characters. The constructor is not explicit on purpose of use:
  // tables such as SearchFragment rows can give a plain literal where a WordId is expected.
  template <std::size_t N>
  consteval WordId(const char (&key)[N]) : index_(indexOfWord({key, N - 1})) {}
  constexpr const TextRow& row() const { return kValueWords[index_]; }
  // A label does not lead back to a single key: "buy" and "long" both read "Beli" in Malay, and
  // "sell" and "short" both read "Jual".
  constexpr std::string_view form(texts::Language language) const { return row().form(language); }

 private:
  // Within the table by construction, because the only constructor that takes a key either finds a
  // row or fails to compile.
  std::size_t index_;
};

}  // namespace values
