/*
 * Holds each text of the dialog as a constant row: a lookup key, then English, Malay, Simplified
 * Chinese and Traditional Chinese, in that order. Callers pick a form by language, so a swapped
 * column would show the wrong language without any compile error. The table at the end lists the
 * rows by address and is kept by hand, so a new row has to be added there too.
 */
#pragma once
// The forward validation dialog's words in the four languages: its labels, verdicts, notes and
// messages.

#include "common/texts/text_row.h"

namespace trend::validation_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"trend_validation_title", "Forward validation", "Pengesahan prestasi hadapan", "前向表现验证", "前向表現驗證"};
inline constexpr TextRow kClose{"trend_validation_close", "Close", "Tutup", "关闭", "關閉"};
// Serves both as a tile label and as the first word of each lifecycle row's subtitle, where the
// count follows after a space.
inline constexpr TextRow kSamples{"trend_validation_samples", "Samples", "Sampel", "样本", "樣本"};
// Labels the hit rate, a percentage, and is not the verdict. The English and Malay words match
// kVerdictFavorable, but the Chinese forms here speak of a proportion, so the two rows can't be
// merged.
inline constexpr TextRow kFavorable{"trend_validation_favorable", "Favorable", "Memihak", "有利比例", "有利比例"};
inline constexpr TextRow kAverage{"trend_validation_average", "Average", "Purata", "平均值", "平均值"};
// The Malay word is the same as the English one.
inline constexpr TextRow kMedian{"trend_validation_median", "Median", "Median", "中位数", "中位數"};
// The two Chinese forms use different words here, so one can't be made from the other by
// converting characters.
inline constexpr TextRow kRefresh{"trend_validation_refresh", "Refresh", "Segar Semula", "刷新", "重新整理"};
// Shown in place of the whole result when the summary counts zero samples.
inline constexpr TextRow kEmpty{"trend_validation_empty", "No mature forward outcomes in this window yet.", "Belum ada hasil hadapan matang dalam tempoh ini.", "此时间范围内尚无已成熟的前向结果。", "此時間範圍內尚無已成熟的前向結果。"};
inline constexpr TextRow kFailure{"trend_validation_failure", "Could not load forward validation. Please try again.", "Pengesahan prestasi hadapan tidak dapat dimuatkan. Sila cuba lagi.", "无法加载前向表现验证，请重试。", "無法載入前向表現驗證，請重試。"};
inline constexpr TextRow kExplanation{"trend_validation_explanation", "Observed direction-adjusted returns after genuine lifecycle changes. This is validation evidence, not a forecast or trading result.", "Pulangan terlaras arah yang diperhatikan selepas perubahan kitar hayat yang tulen. Ini bukti pengesahan, bukan ramalan atau hasil dagangan.", "真实生命周期变化之后观察到的方向调整收益。这是验证证据，并非预测或交易结果。", "真實生命週期變化之後觀察到的方向調整報酬。這是驗證證據，並非預測或交易結果。"};
// Goes with each result that has samples, whatever its verdict.
inline constexpr TextRow kMeasuringNote{"trend_validation_measuring_note", "Measured from the next 5-minute futures candle open to the selected horizon close.", "Diukur dari pembukaan lilin niaga hadapan 5 minit berikutnya hingga penutupan tempoh yang dipilih.", "自下一根5分钟期货K线开盘起，测量至所选周期结束时的收盘。", "自下一根5分鐘期貨K線開盤起，測量至所選週期結束時的收盤。"};
// The 20 exists only in these words: the client compares no count with it and goes by the verdict
// "collecting". If the threshold changes, all four forms need the new number.
inline constexpr TextRow kCollectingNote{"trend_validation_collecting_note", "At least 20 samples are required before a result is classified.", "Sekurang-kurangnya 20 sampel diperlukan sebelum sesuatu hasil diklasifikasikan.", "至少需要20个样本才能对结果进行分类。", "至少需要20個樣本才能對結果進行分類。"};
// Verdicts.
inline constexpr TextRow kVerdictFavorable{"trend_validation_verdict_favorable", "Favorable", "Memihak", "有利", "有利"};
inline constexpr TextRow kVerdictMixed{"trend_validation_verdict_mixed", "Mixed", "Bercampur", "混合", "混合"};
inline constexpr TextRow kVerdictUnfavorable{"trend_validation_verdict_unfavorable", "Unfavorable", "Tidak memihak", "不利", "不利"};
// Also the label for an absent or unknown verdict word.
inline constexpr TextRow kVerdictCollecting{"trend_validation_verdict_collecting", "Collecting", "Mengumpul", "收集中", "收集中"};
// clang-format on

inline constexpr const TextRow* kAllTexts[] = {&kTitle,
                                               &kClose,
                                               &kSamples,
                                               &kFavorable,
                                               &kAverage,
                                               &kMedian,
                                               &kRefresh,
                                               &kEmpty,
                                               &kFailure,
                                               &kExplanation,
                                               &kMeasuringNote,
                                               &kCollectingNote,
                                               &kVerdictFavorable,
                                               &kVerdictMixed,
                                               &kVerdictUnfavorable,
                                               &kVerdictCollecting};

}  // namespace trend::validation_texts
