/*
 * Keeps the wording as compile-time rows, each a lookup key followed by the English, Malay,
 * Simplified Chinese and Traditional Chinese forms in that order. Some rows are whole labels;
 * others are pieces to be joined with a number or a level, so their leading and trailing spaces
 * are part of the text. kAll gathers the address of each row for code that walks the table. A new
 * row needs an entry there and a larger array size: a size above the number of entries leaves null
 * pointers at the end, and one below it does not compile.
 */
#pragma once
// The liquidity overlay's texts in the four languages: the ladder's and the legend's status,
// the words of the depth totals and walls, and the settings sheet.

#include <array>

#include "common/texts/text_row.h"

namespace chart::liquidity_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kUnavailable{"liquidity_unavailable", "Liquidity: the Binance order book is unavailable, retrying…", "Kecairan: buku pesanan Binance tidak tersedia, mencuba semula…", "流动性：Binance 订单簿不可用，正在重试…", "流動性：Binance 訂單簿無法使用，正在重試…"};
inline constexpr TextRow kConnecting{"liquidity_connecting", "Liquidity: connecting to the Binance order book…", "Kecairan: menyambung ke buku pesanan Binance…", "流动性：正在连接 Binance 订单簿…", "流動性：正在連接 Binance 訂單簿…"};
inline constexpr TextRow kBids{"liquidity_bids", "Bids", "Bida", "买单", "買單"};
inline constexpr TextRow kAsks{"liquidity_asks", "Asks", "Tawaran", "卖单", "賣單"};
inline constexpr TextRow kSpread{"liquidity_spread", "Spread", "Sebaran", "价差", "價差"};
// Opens a line that continues with the bid wall, then kAskWall, then the ask wall. The word for
// the bid side is already inside it, so kBids is not needed in front of the level.
inline constexpr TextRow kBiggestWalls{"liquidity_biggest_walls", "Biggest walls: bid ", "Dinding terbesar: bida ", "最大挂单墙：买 ", "最大掛單牆：買 "};
// Carries its own separator and spaces on both sides, so the two wall levels can be joined to it
// directly. A trimmed form would run the words into the numbers.
inline constexpr TextRow kAskWall{"liquidity_ask_wall", " · ask ", " · tawaran ", " · 卖 ", " · 賣 "};
// The count of pulled walls follows directly. The Chinese forms end in a full-width colon, which
// brings its own spacing, so they have no trailing space.
inline constexpr TextRow kPulledWalls{"liquidity_pulled_walls", "Pulled walls: ", "Dinding ditarik: ", "撤单墙：", "撤單牆："};
// Starts with the percent sign because a number comes straight before it: "+50" and this row make
// "+50% asks". Putting a percent sign after the number as well would show it twice.
inline constexpr TextRow kImbalanceAsks{"liquidity_imbalance_asks", "% asks", "% tawaran", "% 卖单", "% 賣單"};
inline constexpr TextRow kImbalanceBids{"liquidity_imbalance_bids", "% bids", "% bida", "% 买单", "% 買單"};
inline constexpr TextRow kSheetTitle{"liquidity_sheet_title", "Liquidity heatmap", "Peta haba kecairan", "流动性热图", "流動性熱圖"};
inline constexpr TextRow kSettingsButton{"liquidity_settings_button", "Liquidity settings", "Tetapan kecairan", "流动性设置", "流動性設定"};
inline constexpr TextRow kHeatmapSwitch{"liquidity_heatmap_switch", "Heatmap behind the candles", "Peta haba di belakang lilin", "K线后方的热图", "K線後方的熱圖"};
inline constexpr TextRow kLadderSwitch{"liquidity_ladder_switch", "Depth ladder beside the price axis", "Tangga kedalaman di sebelah paksi harga", "价格轴旁的深度阶梯", "價格軸旁的深度階梯"};
inline constexpr TextRow kRange{"liquidity_range", "Price range around the price", "Julat harga di sekitar harga", "价格周围的价格范围", "價格周圍的價格範圍"};
inline constexpr TextRow kBand{"liquidity_band", "Price band", "Jalur harga", "价格区间", "價格區間"};
inline constexpr TextRow kBandAuto{"liquidity_band_auto", "Auto", "Auto", "自动", "自動"};
inline constexpr TextRow kHideThin{"liquidity_hide_thin", "Hide thin levels", "Sembunyikan paras nipis", "隐藏薄弱价位", "隱藏薄弱價位"};
inline constexpr TextRow kShowAll{"liquidity_show_all", "Show all", "Tunjuk semua", "全部显示", "全部顯示"};
// A prefix for a value, hence the trailing space in each language.
inline constexpr TextRow kBelow{"liquidity_below", "Below ", "Di bawah ", "低于 ", "低於 "};
// Follows a multiple of the typical size with no space between, so 2 reads as "2× typical".
inline constexpr TextRow kTypical{"liquidity_typical", "× typical", "× biasa", "× 典型值", "× 典型值"};
inline constexpr TextRow kOpacity{"liquidity_opacity", "Heatmap opacity", "Kelegapan peta haba", "热图不透明度", "熱圖不透明度"};
inline constexpr TextRow kClip{"liquidity_clip", "Brightness clipping", "Keratan kecerahan", "亮度裁剪", "亮度裁剪"};
// First half of a sentence whose middle is a number and whose end is kClipAfter. With 5 in between
// it reads "The largest 5% of sizes show at full colour…". Change the two rows together, in each
// language, or the sentence stops being grammatical.
inline constexpr TextRow kClipBefore{"liquidity_clip_before", "The largest ", "Saiz terbesar ", "最大的 ", "最大的 "};
// Begins with the percent sign, so the number placed before it must be bare.
inline constexpr TextRow kClipAfter{"liquidity_clip_after", "% of sizes show at full colour, so one huge wall does not wash out the rest.", "% dipaparkan dengan warna penuh, supaya satu dinding besar tidak memudarkan yang lain.", "% 数量以全色显示，避免一堵巨墙冲淡其余部分。", "% 數量以全色顯示，避免一堵巨牆沖淡其餘部分。"};
inline constexpr TextRow kColours{"liquidity_colours", "Colours", "Warna", "颜色", "顏色"};
inline constexpr TextRow kScaleGlow{"liquidity_scale_glow", "Glow (default)", "Cahaya (lalai)", "辉光（默认）", "輝光（預設）"};
inline constexpr TextRow kScaleHeat{"liquidity_scale_heat", "Heat", "Haba", "热力", "熱力"};
inline constexpr TextRow kScaleOcean{"liquidity_scale_ocean", "Ocean", "Lautan", "海洋", "海洋"};
inline constexpr TextRow kScaleMono{"liquidity_scale_mono", "Mono", "Mono", "单色", "單色"};
inline constexpr TextRow kScaleCustom{"liquidity_scale_custom", "Custom", "Tersuai", "自定义", "自訂"};
inline constexpr TextRow kThin{"liquidity_thin", "thin", "nipis", "薄", "薄"};
inline constexpr TextRow kHeavy{"liquidity_heavy", "heavy", "tebal", "厚", "厚"};
// Ends with a space because whatever identifies the colour is written after it.
inline constexpr TextRow kEditColour{"liquidity_edit_colour", "Edit colour ", "Sunting warna ", "编辑颜色 ", "編輯顏色 "};
inline constexpr TextRow kAddColour{"liquidity_add_colour", "Add a colour", "Tambah warna", "添加颜色", "新增顏色"};
inline constexpr TextRow kRemoveColour{"liquidity_remove_colour", "Remove the last colour", "Buang warna terakhir", "移除最后一个颜色", "移除最後一個顏色"};
inline constexpr TextRow kBidColour{"liquidity_bid_colour", "Bid colour", "Warna bida", "买单颜色", "買單顏色"};
inline constexpr TextRow kAskColour{"liquidity_ask_colour", "Ask colour", "Warna tawaran", "卖单颜色", "賣單顏色"};
inline constexpr TextRow kBidsCheck{"liquidity_bids_check", "Bids (below the price)", "Bida (di bawah harga)", "买单（价格下方）", "買單（價格下方）"};
inline constexpr TextRow kAsksCheck{"liquidity_asks_check", "Asks (above the price)", "Tawaran (di atas harga)", "卖单（价格上方）", "賣單（價格上方）"};
inline constexpr TextRow kPulledCheck{"liquidity_pulled_check", "Mark pulled walls", "Tandakan dinding ditarik", "标记撤单墙", "標記撤單牆"};
// Unlike kClipBefore this has no trailing space, so it stands as a label of its own rather than as
// the start of a joined sentence.
inline constexpr TextRow kPulledHeld{"liquidity_pulled_held", "A pulled wall held at least", "Dinding ditarik bertahan sekurang-kurangnya", "撤单墙至少曾达", "撤單牆至少曾達"};
// The intervals of 0.5 s and 0.1 s are plain words here and do not follow any constant. If the
// reading rate changes, the four forms have to be edited by hand.
inline constexpr TextRow kInformation{"liquidity_information", "Read live from Binance on this device: every 0.5 s on phones and 0.1 s on desktop, paused while the app is hidden. Recorded history is shown for supported coins. Resting orders can be cancelled at any time; this is not a forecast.", "Dibaca secara langsung daripada Binance pada peranti ini: setiap 0.5 s pada telefon dan 0.1 s pada desktop, dijeda semasa aplikasi tersembunyi. Sejarah yang direkodkan dipaparkan untuk syiling yang disokong. Pesanan menunggu boleh dibatalkan pada bila-bila masa; ini bukan ramalan.", "在本设备上从 Binance 实时读取：手机每 0.5 秒、桌面每 0.1 秒一次，应用隐藏时暂停。受支持的币种会显示历史记录。挂单随时可能撤销；这不是预测。", "在本裝置上從 Binance 即時讀取：手機每 0.5 秒、桌面每 0.1 秒一次，應用程式隱藏時暫停。受支援的幣種會顯示歷史記錄。掛單隨時可能撤銷；這不是預測。"};
inline constexpr TextRow kReset{"liquidity_reset", "Reset", "Set semula", "重置", "重設"};
inline constexpr TextRow kDone{"liquidity_done", "Done", "Selesai", "完成", "完成"};
// clang-format on

inline constexpr std::array<const TextRow*, 45> kAll = {
    &kUnavailable,  &kConnecting,     &kBids,          &kAsks,          &kSpread,
    &kBiggestWalls, &kAskWall,        &kPulledWalls,   &kImbalanceAsks, &kImbalanceBids,
    &kSheetTitle,   &kSettingsButton, &kHeatmapSwitch, &kLadderSwitch,  &kRange,
    &kBand,         &kBandAuto,       &kHideThin,      &kShowAll,       &kBelow,
    &kTypical,      &kOpacity,        &kClip,          &kClipBefore,    &kClipAfter,
    &kColours,      &kScaleGlow,      &kScaleHeat,     &kScaleOcean,    &kScaleMono,
    &kScaleCustom,  &kThin,           &kHeavy,         &kEditColour,    &kAddColour,
    &kRemoveColour, &kBidColour,      &kAskColour,     &kBidsCheck,     &kAsksCheck,
    &kPulledCheck,  &kPulledHeld,     &kInformation,   &kReset,         &kDone};

}  // namespace chart::liquidity_texts
