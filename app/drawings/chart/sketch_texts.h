/*
 * Holds the wordings of sketch mode as compile-time rows, one per message. A row starts with its
 * key, then gives the English, Malay, Simplified Chinese and Traditional Chinese wordings in that
 * order, so two wordings swapped within a row would show under the wrong language. A placeholder
 * is spelled the same in the four wordings, though its place in the sentence can differ: {coin}
 * opens the Chinese kListEmpty but stands mid-sentence in English.
 */
#pragma once
// The words of sketch mode, in the four languages; {label}, {coin}, {timeframe}, {date} and
// {count} stand for what is put in (texts::fillPlaceholders).

#include "common/texts/text_row.h"

namespace drawings::sketch_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kEnter{"sketch_enter", "Sketch: hide indicators and draw freely (not saved unless you Keep)", "Lakar: sembunyikan penunjuk dan lukis bebas (tidak disimpan kecuali anda Simpan)", "草图：隐藏指标，自由绘制（不保存，除非点“保留”）", "草圖：隱藏指標，自由繪製（不儲存，除非點「保留」）"};
// Carries no {label}, because a sketch that was never kept has no label to show; the two rows
// below are for a sketch that has one.
inline constexpr TextRow kStatusNew{"sketch_status_new", "Sketch mode: new sketch (not kept)", "Mod lakar: lakaran baharu (belum disimpan)", "草图模式：新草图（未保留）", "草圖模式：新草圖（未保留）"};
// With the label "Range" this reads "Sketch mode: Range (changed, not kept)", and kStatusKept
// reads the same without the bracket.
inline constexpr TextRow kStatusChanged{"sketch_status_changed", "Sketch mode: {label} (changed, not kept)", "Mod lakar: {label} (diubah, belum disimpan)", "草图模式：{label}（已改动，未保留）", "草圖模式：{label}（已改動，未保留）"};
inline constexpr TextRow kStatusKept{"sketch_status_kept", "Sketch mode: {label}", "Mod lakar: {label}", "草图模式：{label}", "草圖模式：{label}"};
inline constexpr TextRow kSavedSketches{"sketch_saved", "Saved sketches", "Lakaran disimpan", "已保存草图", "已儲存草圖"};
// The word is quoted inside kEnter, kDiscardText and kListEmpty, in each language, so a new
// wording here has to be carried into those rows too.
inline constexpr TextRow kKeep{"sketch_keep", "Keep", "Simpan", "保留", "保留"};
inline constexpr TextRow kShow{"sketch_show", "Show", "Tunjuk", "显示", "顯示"};
inline constexpr TextRow kDiscardTitle{"sketch_discard_title", "Discard sketch lines?", "Buang garisan lakaran?", "丢弃草图线条？", "捨棄草圖線條？"};
inline constexpr TextRow kDiscardText{"sketch_discard_text", "Lines drawn since the last Keep will be thrown away.", "Garisan yang dilukis sejak Simpan terakhir akan dibuang.", "上次“保留”之后画的线条将被丢弃。", "上次「保留」之後畫的線條將被捨棄。"};
inline constexpr TextRow kCancel{"sketch_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kDiscard{"sketch_discard", "Discard", "Buang", "丢弃", "捨棄"};
inline constexpr TextRow kKeepTitle{"sketch_keep_title", "Keep this sketch", "Simpan lakaran ini", "保留此草图", "保留此草圖"};
inline constexpr TextRow kLabel{"sketch_label", "Label", "Label", "标签", "標籤"};
inline constexpr TextRow kSaveAsNew{"sketch_save_as_new", "Save as new", "Simpan sebagai baharu", "另存为新草图", "另存為新草圖"};
inline constexpr TextRow kDrawFirst{"sketch_draw_first", "Draw something first.", "Lukis sesuatu dahulu.", "请先绘制。", "請先繪製。"};
inline constexpr TextRow kEnterLabel{"sketch_enter_label", "Please enter a label.", "Sila masukkan label.", "请输入标签。", "請輸入標籤。"};
// The 20 is written out in the four wordings and is not a placeholder, so a different limit means
// editing all of them.
inline constexpr TextRow kLimit{"sketch_limit", "At most 20 sketches per coin. Delete one first.", "Maksimum 20 lakaran bagi setiap syiling. Padam satu dahulu.", "每个币最多 20 个草图，请先删除一个。", "每個幣最多 20 個草圖，請先刪除一個。"};
// The quotation marks belong to the wording and differ by script, so the label is put in bare.
inline constexpr TextRow kKept{"sketch_kept", "Sketch \"{label}\" kept.", "Lakaran \"{label}\" disimpan.", "草图“{label}”已保留。", "草圖「{label}」已保留。"};
inline constexpr TextRow kNotKept{"sketch_not_kept", "Sketch \"{label}\" could not be kept on this device.", "Lakaran \"{label}\" tidak dapat disimpan pada peranti ini.", "草图“{label}”无法保留在此设备上。", "草圖「{label}」無法保留在此裝置上。"};
inline constexpr TextRow kListTitle{"sketch_list_title", "Saved sketches: {coin}", "Lakaran disimpan: {coin}", "已保存草图：{coin}", "已儲存草圖：{coin}"};
inline constexpr TextRow kListEmpty{"sketch_list_empty", "No saved sketches for {coin} yet. Draw in Sketch mode and press Keep.", "Belum ada lakaran disimpan untuk {coin}. Lukis dalam mod lakar dan tekan Simpan.", "{coin} 还没有已保存的草图。在草图模式中绘制后点“保留”。", "{coin} 還沒有已儲存的草圖。在草圖模式中繪製後點「保留」。"};
// With "1d" and 12 lines the English reads "1d · kept {date} · 12 lines", where the date arrives
// as finished text.
inline constexpr TextRow kListLine{"sketch_list_line", "{timeframe} · kept {date} · {count} lines", "{timeframe} · disimpan {date} · {count} garisan", "{timeframe} · 保留于 {date} · {count} 条线", "{timeframe} · 保留於 {date} · {count} 條線"};
inline constexpr TextRow kDelete{"sketch_delete", "Delete", "Padam", "删除", "刪除"};
inline constexpr TextRow kClose{"sketch_close", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kDeleteTitle{"sketch_delete_title", "Delete this sketch?", "Padam lakaran ini?", "删除此草图？", "刪除此草圖？"};
inline constexpr TextRow kDeleteText{"sketch_delete_text", "\"{label}\" will be deleted on all your devices.", "\"{label}\" akan dipadam pada semua peranti anda.", "“{label}”将在你的所有设备上删除。", "「{label}」將在你的所有裝置上刪除。"};
// Speaks of this device alone, unlike kDeleteText, because it reports a failed write here.
inline constexpr TextRow kNotDeleted{"sketch_not_deleted", "\"{label}\" could not be deleted on this device.", "\"{label}\" tidak dapat dipadam pada peranti ini.", "“{label}”无法在此设备上删除。", "「{label}」無法在此裝置上刪除。"};
// clang-format on

}  // namespace drawings::sketch_texts
