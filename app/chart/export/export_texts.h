#pragma once
// The texts of the chart image export and of the My Chart card, in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace chart::export_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kShareFailed{"chart_share_failed", "Could not share the chart.", "Tidak dapat berkongsi carta.", "无法分享图表。", "無法分享圖表。"};
inline constexpr TextRow kSavedTo{"chart_share_saved_to", "Chart image saved to {path}", "Imej carta disimpan ke {path}", "图表图片已保存到 {path}", "圖表圖片已儲存到 {path}"};
inline constexpr TextRow kSaveImageTitle{"chart_share_save_title", "Save chart image", "Simpan imej carta", "保存图表图片", "儲存圖表圖片"};
inline constexpr TextRow kPngImage{"chart_share_png_filter", "PNG image", "Imej PNG", "PNG 图片", "PNG 圖片"};
// Joins the chart's coin and timeframe to the site in the caption; its spaces are part of it.
inline constexpr TextRow kCaptionOn{"chart_share_caption_on", " on ", " di ", "，来自 ", "，來自 "};
inline constexpr TextRow kMyChart{"my_chart_card_title", "My Chart", "Carta Saya", "我的图表", "我的圖表"};
inline constexpr TextRow kOpenFullScreen{"my_chart_card_full_screen", "Open full screen", "Buka skrin penuh", "全屏打开", "以全螢幕開啟"};
inline constexpr TextRow kRefresh{"my_chart_card_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kLoading{"my_chart_card_loading", "Loading", "Memuatkan", "加载中", "載入中"};
// clang-format on

inline constexpr std::array<const TextRow*, 9> kAll = {
    &kShareFailed, &kSavedTo,        &kSaveImageTitle, &kPngImage, &kCaptionOn,
    &kMyChart,     &kOpenFullScreen, &kRefresh,        &kLoading};

}  // namespace chart::export_texts
