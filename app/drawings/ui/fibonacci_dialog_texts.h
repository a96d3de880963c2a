/*
 * Holds the words shown in the dialog as compile-time rows, each a text key followed by English,
 * Malay, Simplified Chinese and Traditional Chinese. The dialog code passes a row to its form
 * helper, which picks the text for the language given when the dialog was opened. The columns are
 * told apart by position alone, so two swapped Chinese texts would still compile and show up only
 * on screen. The constants are inline, so source files that include them share one object per row
 * and can pass it by reference or address.
 */
#pragma once
// The Fibonacci settings dialog's and anchor editor's texts, in the four languages.

#include "common/texts/text_row.h"

namespace drawings::fib_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kFibonacciSettings{"fib_fibonacci_settings", "Fibonacci settings", "Tetapan Fibonacci", "斐波那契设置", "斐波那契設定"};
inline constexpr TextRow kStyleLevels{"fib_style_levels", "Style & Levels", "Gaya & Aras", "样式与水平", "樣式與水平"};
inline constexpr TextRow kAnchors{"fib_anchors", "Anchors", "Titik", "定位点", "定位點"};
inline constexpr TextRow kVisibility{"fib_visibility", "Visibility", "Keterlihatan", "可见周期", "可見週期"};
inline constexpr TextRow kExtendLeft{"fib_extend_left", "Extend left", "Lanjut ke kiri", "向左延伸", "向左延伸"};
inline constexpr TextRow kExtendRight{"fib_extend_right", "Extend right", "Lanjut ke kanan", "向右延伸", "向右延伸"};
inline constexpr TextRow kDrawingColour{"fib_drawing_colour", "Drawing colour", "Warna lukisan", "绘图颜色", "繪圖顏色"};
// The slider rows build their caption from this text, a colon and the value with two decimals,
// such as "Line thickness: 1.25". A colon at the end of a translation would therefore show twice.
inline constexpr TextRow kLineThickness{"fib_line_thickness", "Line thickness", "Ketebalan garis", "线条粗细", "線條粗細"};
inline constexpr TextRow kLineStyle{"fib_line_style", "Line style", "Gaya garis", "线条样式", "線條樣式"};
// Only these words are translated. The combo box files them under the fixed ids solid, dashed and
// dotted, so the wording can change without touching how a chosen style is matched.
inline constexpr TextRow kSolid{"fib_solid", "Solid", "Padu", "实线", "實線"};
inline constexpr TextRow kDashed{"fib_dashed", "Dashed", "Putus-putus", "虚线", "虛線"};
inline constexpr TextRow kDotted{"fib_dotted", "Dotted", "Bertitik", "点线", "點線"};
inline constexpr TextRow kLineOpacity{"fib_line_opacity", "Line opacity", "Kelegapan garis", "线条不透明度", "線條不透明度"};
inline constexpr TextRow kPrice{"fib_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kPercentageLabels{"fib_percentage_labels", "Percentage labels", "Label peratus", "百分比标签", "百分比標籤"};
inline constexpr TextRow kDecimalRatioLabels{"fib_decimal_ratio_labels", "Decimal ratio labels", "Label nisbah perpuluhan", "小数比例标签", "小數比例標籤"};
inline constexpr TextRow kLabelsOnTheRight{"fib_labels_on_the_right", "Labels on the right", "Label di sebelah kanan", "标签置于右侧", "標籤置於右側"};
inline constexpr TextRow kAnchorTrendLine{"fib_anchor_trend_line", "Anchor trend line", "Garis arah antara titik", "定位点趋势线", "定位點趨勢線"};
inline constexpr TextRow kShadeBetweenLevels{"fib_shade_between_levels", "Shade between levels", "Lorek antara aras", "水平之间填色", "水平之間填色"};
inline constexpr TextRow kBackgroundColour{"fib_background_colour", "Background colour", "Warna latar", "背景颜色", "背景顏色"};
inline constexpr TextRow kBackgroundOpacity{"fib_background_opacity", "Background opacity", "Kelegapan latar", "背景不透明度", "背景不透明度"};
// The level colour tip quotes the start of this text in English and Malay, so a rewording here has
// to be carried over there.
inline constexpr TextRow kOneColour{"fib_use_one_colour_for_all", "Use one colour for all levels", "Gunakan satu warna untuk semua aras", "所有水平使用同一颜色", "所有水平使用同一顏色"};
// Serves twice: as the heading above the level rows and, with a number added, as the accessible
// name of a row's controls. The third row is read out as "Levels 3".
inline constexpr TextRow kLevels{"fib_levels", "Levels", "Aras", "水平", "水平"};
// The dialog keeps this promise in its level colour handler, which clears oneColor and sets the
// one level's colour in the same change. Wording and handler have to change together.
inline constexpr TextRow kLevelColourTip{"fib_level_colour_tip", "Choose this level’s colour. Saving switches off Use one colour and keeps the other levels unchanged.", "Pilih warna aras ini. Menyimpan mematikan Gunakan satu warna dan mengekalkan aras lain.", "选择此水平的颜色。保存后会关闭统一颜色，其他水平颜色保持不变。", "選擇此水平的顏色。儲存後會關閉統一顏色，其他水平顏色保持不變。"};
// Labels the delete button on each level row, which removes the row it sits on; there is no
// separate selection.
inline constexpr TextRow kDeleteSelected{"fib_delete_selected", "Delete selected", "Padam pilihan", "删除所选", "刪除所選"};
inline constexpr TextRow kAddLevel{"fib_add_level", "Add level", "Tambah aras", "添加水平", "新增水平"};
inline constexpr TextRow kShareAcross{"fib_share_across_timeframes_for_this", "Share across timeframes for this symbol", "Kongsi merentas rangka masa bagi simbol ini", "在此交易对的不同周期共享", "在此交易對的不同週期共用"};
// The groups named here are shown only while the sharing switch is on, so the text has to make
// sense in both positions.
inline constexpr TextRow kVisibilityNote{"fib_visibility_note", "Off: visible only on its original timeframe. On: choose timeframe groups below. Visibility is saved with the drawing and syncs to your account.", "Mati: hanya pada rangka masa asal. Hidup: pilih kumpulan rangka masa di bawah. Keterlihatan disimpan bersama lukisan dan disegerakkan ke akaun anda.", "关闭：仅在原始周期显示。开启：选择下方周期组。可见性设置会随绘图保存并同步到您的账户。", "關閉：僅在原始週期顯示。開啟：選擇下方週期群組。可見性設定會隨繪圖儲存並同步至您的帳戶。"};
inline constexpr TextRow kSelectAll{"fib_select_all", "Select all", "Pilih semua", "全选", "全選"};
// The six units from here to kMonths are matched by position with kTimeframeUnits, through an
// array in the visibility tab. A new unit needs a row here and an entry in that array.
inline constexpr TextRow kSeconds{"fib_seconds", "Seconds", "Saat", "秒", "秒"};
inline constexpr TextRow kMinutes{"fib_minutes", "Minutes", "Minit", "分钟", "分鐘"};
inline constexpr TextRow kHours{"fib_hours", "Hours", "Jam", "小时", "小時"};
inline constexpr TextRow kDays{"fib_days", "Days", "Hari", "日", "日"};
inline constexpr TextRow kWeeks{"fib_weeks", "Weeks", "Minggu", "周", "週"};
inline constexpr TextRow kMonths{"fib_months", "Months", "Bulan", "月", "月"};
inline constexpr TextRow kLockPosition{"fib_lock_position", "Lock position", "Kunci kedudukan", "锁定位置", "鎖定位置"};
inline constexpr TextRow kSaveAsDefault{"fib_save_style_and_visibility_as", "Save style and visibility as my default", "Simpan gaya dan keterlihatan sebagai lalai saya", "将样式及可见周期保存为我的默认值", "將樣式及可見週期儲存為我的預設值"};
inline constexpr TextRow kReset{"fib_reset", "Reset", "Set semula", "重置", "重設"};
inline constexpr TextRow kSave{"fib_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kTimezone{"fib_timezone", "Timezone", "Zon masa", "时区", "時區"};
inline constexpr TextRow kAnchorsNote{"fib_anchors_note", "Point 1 defines 100%; point 2 defines 0%. Dates use the timezone shown. Snapping uses loaded candles only.", "Titik 1 menentukan 100%; titik 2 menentukan 0%. Tarikh mengikut zon masa yang ditunjukkan. Padanan hanya menggunakan lilin yang dimuatkan.", "第1点定义100%，第2点定义0%。日期使用所示时区。吸附仅使用已加载K线。", "第1點定義100%，第2點定義0%。日期使用所示時區。吸附僅使用已載入K線。"};
inline constexpr TextRow kPoint{"fib_point", "Point", "Titik", "定位点", "定位點"};
inline constexpr TextRow kDateAndTime{"fib_date_and_time", "Date and time", "Tarikh dan masa", "日期与时间", "日期與時間"};
inline constexpr TextRow kSnapToCandleHigh{"fib_snap_to_candle_high", "Snap to candle high", "Padan harga tinggi lilin", "吸附至K线高点", "吸附至K線高點"};
inline constexpr TextRow kSnapToCandleLow{"fib_snap_to_candle_low", "Snap to candle low", "Padan harga rendah lilin", "吸附至K线低点", "吸附至K線低點"};
inline constexpr TextRow kSwapAnchors{"fib_swap_anchors", "Swap anchors", "Tukar titik", "交换定位点", "交換定位點"};
inline constexpr TextRow kCancel{"fib_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kClose{"fib_close", "Close", "Tutup", "关闭", "關閉"};
// clang-format on

}  // namespace drawings::fib_texts
