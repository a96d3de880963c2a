/*
 * Holds the card's words as compile-time rows, each a lookup key followed by its English, Malay,
 * Simplified Chinese and Traditional Chinese forms. source_agreement_words.cc picks a row by the
 * reading, source or sort key, takes the form for the language, and fills the named placeholders
 * of the last three rows with numbers. kAllTexts holds the address of each row for code that needs
 * the whole set; a new row has to be added there as well, or a walk over the list misses it.
 */
#pragma once
// The Source Agreement card's words in the four languages: the readings, the sources, the sort
// orders, the card's titles and controls, the legend, the body and a coin's agreement line.

#include "common/texts/text_row.h"

namespace confirmation::source_texts {

using ::texts::TextRow;

// clang-format off
// Readings of a source and the consensus.
inline constexpr TextRow kLong{"source_reading_long", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kShort{"source_reading_short", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kNeutral{"source_reading_neutral", "Neutral", "Neutral", "中性", "中性"};
// Also the words for any reading sourceReadingLabel does not know, so an unfamiliar word from the
// server reads as no data on the card.
inline constexpr TextRow kNoData{"source_reading_no_data", "No data", "Tiada data", "无数据", "無資料"};
// A consensus, not a reading: sourceReadingLabel has no case for it, so sourceCoinCardPlan picks
// this row itself before it asks for a reading's words.
inline constexpr TextRow kSplit{"source_consensus_split", "Split", "Berbelah", "对立", "對立"};
// The evidence sources.
inline constexpr TextRow kTrendStates{"source_trend_states", "Trend engine", "Enjin aliran", "趋势引擎", "趨勢引擎"};
inline constexpr TextRow kScannerSignals{"source_scanner_signals", "Scanner", "Pengimbas", "扫描器", "掃描器"};
inline constexpr TextRow kMacdStates{"source_macd_states", "MACD confirmed", "MACD disahkan", "MACD 已确认", "MACD 已確認"};
inline constexpr TextRow kReversalStates{"source_reversal_states", "Reversal", "Pembalikan", "反转", "反轉"};
// Sort orders.
inline constexpr TextRow kSortAgreement{"source_sort_agreement", "Best agreement", "Persetujuan terbaik", "一致性最佳", "一致性最佳"};
inline constexpr TextRow kSortSymbol{"source_sort_symbol", "Symbol", "Simbol", "币种", "幣種"};
// sourceSortLabel falls back to this row, so it also names a sort key that is neither agreement
// nor symbol.
inline constexpr TextRow kSortConflicts{"source_sort_conflicts", "Conflicts first", "Percanggahan dahulu", "分歧优先", "分歧優先"};
// The card.
inline constexpr TextRow kTitle{"source_title", "Source Agreement", "Persetujuan Sumber", "来源一致性", "來源一致性"};
inline constexpr TextRow kSubtitle{"source_subtitle", "What each evidence source says about a coin, side by side", "Apa kata setiap sumber bukti tentang sesuatu syiling, sebelah-menyebelah", "并排查看每个证据来源对币种的判断", "並排檢視每個證據來源對幣種的判斷"};
inline constexpr TextRow kFilterTitle{"source_filter_title", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
// Kept apart from kSortSymbol: the English and Malay words are the same, but the Chinese forms
// differ, so one row could not serve both places.
inline constexpr TextRow kSymbol{"source_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
// sourceFilterSummary shows this in place of a coin's name when the symbol is ALL.
inline constexpr TextRow kAll{"source_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kSortSummary{"source_sort_summary", "Sort Summary", "Susun Ringkasan", "汇总排序", "摘要排序"};
inline constexpr TextRow kTimeWindow{"source_time_window", "Time window", "Tempoh masa", "时间窗口", "時間窗口"};
inline constexpr TextRow kConflicts{"source_legend_conflicts", "Conflicts", "Percanggahan", "分歧", "分歧"};
inline constexpr TextRow kAligned{"source_legend_aligned", "Aligned", "Sejajar", "一致", "一致"};
inline constexpr TextRow kQuiet{"source_legend_quiet", "Quiet", "Senyap", "无信号", "無訊號"};
inline constexpr TextRow kEmpty{"source_empty", "No source evidence in this window", "Tiada bukti sumber dalam tetingkap ini", "此时间窗口内没有来源证据", "此時間視窗內沒有來源證據"};
inline constexpr TextRow kRetry{"source_retry", "Retry", "Cuba lagi", "重试", "重試"};
inline constexpr TextRow kTrendLanes{"source_trend_lanes", "Trend lanes", "Lorong trend", "趋势分轨", "趨勢分軌"};
// A coin's agreement line: {long}, {short}, {agree}, {count} and {against} are numbers.
inline constexpr TextRow kSplitLine{"source_split_line", "{long} bullish · {short} bearish", "{long} menaik · {short} menurun", "{long} 看涨 · {short} 看跌", "{long} 看漲 · {short} 看跌"};
// The Chinese forms put {count} before {agree}, so the numbers must be matched by name and not by
// position. With agree 3 and count 4 the English reads "3 of 4 agree" and the Simplified Chinese
// "4 项中 3 项一致".
inline constexpr TextRow kAgreeLine{"source_agree_line", "{agree} of {count} agree", "{agree} daripada {count} bersetuju", "{count} 项中 {agree} 项一致", "{count} 項中 {agree} 項一致"};
// Filled for a number above zero on a coin that is not split; otherwise the plan carries no note.
inline constexpr TextRow kAgainstNote{"source_against_note", "{against} against", "{against} bertentangan", "{against} 项相反", "{against} 項相反"};
// clang-format on

inline constexpr const TextRow* kAllTexts[] = {&kLong,           &kShort,      &kNeutral,
                                               &kNoData,         &kSplit,      &kTrendStates,
                                               &kScannerSignals, &kMacdStates, &kReversalStates,
                                               &kSortAgreement,  &kSortSymbol, &kSortConflicts,
                                               &kTitle,          &kSubtitle,   &kFilterTitle,
                                               &kSymbol,         &kAll,        &kSortSummary,
                                               &kTimeWindow,     &kConflicts,  &kAligned,
                                               &kQuiet,          &kEmpty,      &kRetry,
                                               &kTrendLanes,     &kSplitLine,  &kAgreeLine,
                                               &kAgainstNote};

}  // namespace confirmation::source_texts
