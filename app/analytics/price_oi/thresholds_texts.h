/*
 * Holds compile-time text rows, each an id followed by the English, Malay, Simplified Chinese and
 * Traditional Chinese wording in that fixed order. Three rows carry named placeholders in braces
 * that must be filled before the text is shown; a placeholder has to be spelt alike in the four
 * wordings, or one language would show the raw braces.
 */
#pragma once
// The words of the Price / OI label thresholds page in the four languages.

#include "common/texts/text_row.h"

namespace price_oi::thresholds_texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"price_oi_thresholds_title", "Price / OI", "Harga / OI", "价格 / 持仓量", "價格 / 持倉量"};
inline constexpr TextRow kEntrySubtitle{"price_oi_thresholds_entry", "Thresholds", "Ambang", "阈值", "閾值"};
inline constexpr TextRow kHeading{"price_oi_thresholds_heading", "Thresholds", "Ambang", "阈值", "閾值"};
// Both conditions must hold in the same candle. With thresholds of 0.5 for price and 1 for OI, a
// candle that moves 0.6% in price and 0.8% in OI earns no label.
inline constexpr TextRow kExplanation{"price_oi_thresholds_explanation", "A Price/OI label needs both moves in one candle: price by at least the price threshold and open interest (contracts) by at least the OI threshold. It applies to every user and takes effect within a minute; earlier readings keep their labels until the history is rebuilt.", "Label Harga/OI memerlukan kedua-dua pergerakan dalam satu lilin: harga sekurang-kurangnya sebanyak ambang harga dan kontrak terbuka (kontrak) sekurang-kurangnya sebanyak ambang OI. Ia terpakai kepada setiap pengguna dan berkuat kuasa dalam masa seminit; bacaan terdahulu mengekalkan label sehingga sejarah dibina semula.", "价格/持仓量标签需要同一根K线内两项变动同时满足：价格变动至少达到价格阈值，持仓量（合约）变动至少达到持仓量阈值。该设置适用于所有用户，一分钟内生效；较早的读数在历史重建前保留原有标签。", "價格/持倉量標籤需要同一根K線內兩項變動同時滿足：價格變動至少達到價格閾值，持倉量（合約）變動至少達到持倉量閾值。該設定適用於所有使用者，一分鐘內生效；較早的讀數在歷史重建前保留原有標籤。"};
inline constexpr TextRow kReadOnly{"price_oi_thresholds_read_only", "Only an Administrator can change these thresholds.", "Hanya Pentadbir boleh menukar ambang ini.", "只有管理员可以更改这些阈值。", "只有管理員可以變更這些閾值。"};
inline constexpr TextRow kChanged{"price_oi_thresholds_changed", "Changed", "Diubah", "已更改", "已變更"};
inline constexpr TextRow kPriceField{"price_oi_thresholds_price_field", "Price %", "Harga %", "价格 %", "價格 %"};
inline constexpr TextRow kOiField{"price_oi_thresholds_oi_field", "OI (contracts) %", "OI (kontrak) %", "持仓量（合约）%", "持倉量（合約）%"};
// The percent signs stand in the text, so {price} and {oi} take bare numbers such as 0.5.
inline constexpr TextRow kDefaults{"price_oi_thresholds_defaults", "Default: price {price}% · OI {oi}%", "Lalai: harga {price}% · OI {oi}%", "默认：价格 {price}% · 持仓量 {oi}%", "預設：價格 {price}% · 持倉量 {oi}%"};
// {pm} and {om} are the medians, {pp} and {op} the 80th percentiles: a {pp} of 0.4 says that about
// one candle in five moved the price by 0.4% or more.
inline constexpr TextRow kGuidance{"price_oi_thresholds_guidance", "Last 2 days - price: median {pm}%, top 20% from {pp}% · OI: median {om}%, top 20% from {op}%", "2 hari lepas - harga: median {pm}%, 20% teratas dari {pp}% · OI: median {om}%, 20% teratas dari {op}%", "最近 2 天 - 价格：中位数 {pm}%，前 20% 自 {pp}% · 持仓量：中位数 {om}%，前 20% 自 {op}%", "最近 2 天 - 價格：中位數 {pm}%，前 20% 自 {pp}% · 持倉量：中位數 {om}%，前 20% 自 {op}%"};
// With the bounds 0.01 and 5 the English form reads "Enter a value between 0.01% and 5%".
inline constexpr TextRow kRange{"price_oi_thresholds_range", "Enter a value between {min}% and {max}%", "Masukkan nilai antara {min}% dan {max}%", "请输入 {min}% 至 {max}% 之间的数值", "請輸入 {min}% 至 {max}% 之間的數值"};
inline constexpr TextRow kSave{"price_oi_thresholds_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kReset{"price_oi_thresholds_reset", "Reset to defaults", "Tetapkan semula kepada lalai", "恢复默认值", "恢復預設值"};
inline constexpr TextRow kSaved{"price_oi_thresholds_saved", "Thresholds saved", "Ambang disimpan", "阈值已保存", "閾值已儲存"};
inline constexpr TextRow kError{"price_oi_thresholds_error", "Error", "Ralat", "错误", "錯誤"};
// clang-format on

}  // namespace price_oi::thresholds_texts
