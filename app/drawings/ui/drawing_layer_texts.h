/*
 * Holds the drawing layer's fixed texts as constexpr rows, a key followed by the English, Malay,
 * simplified Chinese and traditional Chinese forms, of which form(language) gives one.
 */
#pragma once
// The drawing layer's messages and the text prompt, in the four languages.

#include "common/texts/text_row.h"

namespace drawings::layer_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kInvalidAnchors{"drawing_invalid_anchors",
    "Invalid anchors. Long positions require target above entry and stop below it; short positions require target below entry and stop above it. Prices must remain above zero.",
    "Titik tidak sah. Posisi beli memerlukan sasaran di atas kemasukan dan henti di bawahnya; posisi jual adalah sebaliknya. Harga mesti melebihi sifar.",
    "定位点无效。多头仓位的目标须高于入场、止损须低于入场；空头仓位则相反。价格必须高于零。",
    "定位點無效。多頭倉位的目標須高於進場、停損須低於進場；空頭倉位則相反。價格必須高於零。"};
// The 250 is plain text and not taken from a constant, so a new limit has to be written into all
// four forms.
inline constexpr TextRow kTooManyDrawings{"drawing_too_many",
    "Maximum 250 drawings per symbol/timeframe. Delete some drawings first.",
    "Maksimum 250 lukisan bagi setiap simbol/rangka masa. Padam beberapa lukisan dahulu.",
    "每个交易对及周期最多保存250个绘图，请先删除部分绘图。",
    "每個交易對及週期最多儲存250個繪圖，請先刪除部分繪圖。"};
inline constexpr TextRow kPriceChart{"drawing_price_chart", "Price chart", "Carta harga", "价格图表", "價格圖表"};
// Serves the prompt three times: as heading, as field label and as the field's accessible name.
inline constexpr TextRow kText{"drawing_text", "Text", "Teks", "文字", "文字"};
inline constexpr TextRow kSave{"drawing_save", "Save", "Simpan", "保存", "儲存"};
// clang-format on

}  // namespace drawings::layer_texts
