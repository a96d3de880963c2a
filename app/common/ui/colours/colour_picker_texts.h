#pragma once
// The colour picker dialog's texts, in the four languages, and the one check message that the
// picker and the Fibonacci dialogs show under a refused value.

#include "common/texts/text_row.h"

namespace common::ui::colour_picker_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"colour_picker_title", "Drawing colour", "Warna lukisan", "绘图颜色", "繪圖顏色"};
inline constexpr TextRow kSelected{"colour_picker_selected", "Selected colour", "Warna dipilih", "所选颜色", "所選顏色"};
inline constexpr TextRow kOpacity{"colour_picker_opacity", "Opacity", "Kelegapan", "不透明度", "不透明度"};
inline constexpr TextRow kCustomHex{"colour_picker_custom_hex", "Custom hex colour", "Warna heks tersuai", "自定义十六进制颜色", "自訂十六進位顏色"};
inline constexpr TextRow kSave{"colour_picker_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kCancel{"colour_picker_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kValuesCheck{"values_check_message", "Check the values: valid prices and dates, distinct anchor prices, levels between \u221210 and 10, at least one enabled level and one visible timeframe group.", "Semak nilai: harga dan tarikh sah, harga titik berbeza, aras antara \u221210 dan 10, sekurang-kurangnya satu aras dan satu kumpulan rangka masa dipilih.", "请检查：有效价格及日期、两个定位点价格不同、水平值介于\u221210至10、至少启用一个水平及一个可见周期组。", "請檢查：有效價格及日期、兩個定位點價格不同、水平值介於\u221210至10、至少啟用一個水平及一個可見週期群組。"};
// clang-format on

}  // namespace common::ui::colour_picker_texts
