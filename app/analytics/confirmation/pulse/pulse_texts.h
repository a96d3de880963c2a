/*
 * Each row holds an identifier and then the wording in English, Malay, Simplified Chinese and
 * Traditional Chinese; callers pick one with form(language). The order of the columns matters,
 * since swapped texts still compile. Rows are inline constants, so every file that includes them
 * shares one object, and the addresses gathered in kPulseTexts are the same everywhere. The size
 * of that array is written out: a new row needs its address there and a count of 24, as too many
 * entries fail to compile while a count raised alone leaves a null pointer at the end.
 */
#pragma once
// Market Pulse's words in the four languages: the reading vocabulary, the summary's chips and
// the heat map's tooltip lines.

#include <array>

#include "common/texts/text_row.h"

namespace confirmation::texts {

using ::texts::TextRow;

// clang-format off
// Readings.
inline constexpr TextRow kPulseBullish{"pulse_bullish", "Bullish", "Menaik", "看涨", "看漲"};
// Like the bullish row, this serves both as the label of a classified reading and as the word of a
// direction value, so a new wording shows in both places.
inline constexpr TextRow kPulseBearish{"pulse_bearish", "Bearish", "Menurun", "看跌", "看跌"};
// The fallback of classifyPulseCodes, pulseDirectionWordOf and pulseTechnicalWord, so it also
// stands for empty and unknown values.
inline constexpr TextRow kPulseNeutral{"pulse_neutral", "Neutral", "Neutral", "中性", "中性"};
// The label may get an arrow added, as in "Mixed ▲", so the wording has to read well with one
// behind it.
inline constexpr TextRow kPulseMixed{"pulse_mixed", "Mixed", "Bercampur", "混合", "混合"};
// Shared by two vocabularies: readings whose alignment holds CONFLICT or DIVERGENCE, and the
// technical status CONFLICT.
inline constexpr TextRow kPulseConflict{"pulse_conflict", "Conflict", "Konflik", "冲突", "衝突"};
inline constexpr TextRow kPulseStale{"pulse_stale", "Stale", "Lapuk", "已过期", "已過期"};
// Covers two statuses, SCANNER_ONLY and INCOMPLETE, so the wording must not name a single cause.
inline constexpr TextRow kPulseIncomplete{"pulse_incomplete", "Incomplete", "Tidak lengkap", "不完整", "不完整"};
// Used when there is no reading at all and when the status is MISSING_SCANNER.
inline constexpr TextRow kPulseMissing{"pulse_missing", "Missing", "Tiada data", "数据缺失", "資料缺失"};
inline constexpr TextRow kPulseTechnicalAligned{"pulse_technical_aligned", "Aligned", "Selaras", "一致", "一致"};
// Together with the aligned row, used by pulseTechnicalWord only; the other technical statuses
// borrow the conflict and neutral words.
inline constexpr TextRow kPulseTechnicalWatch{"pulse_technical_watch", "Watch Only", "Pantauan Sahaja", "仅供观察", "僅供觀察"};

// Summary.
inline constexpr TextRow kPulseScannerAgrees{"pulse_scanner_agrees", "Scanner agrees", "Pengimbas setuju", "扫描器一致", "掃描器一致"};
// Labels a share such as "2/3", unlike the opposing row, whose value is a bare count.
inline constexpr TextRow kPulseStrengthening{"pulse_strengthening", "Strengthening", "Mengukuh", "增强", "增強"};
inline constexpr TextRow kPulseOpposing{"pulse_opposing", "Opposing", "Bertentangan", "反向", "反向"};
inline constexpr TextRow kPulseTimeframes{"pulse_timeframes", "Timeframes", "Rangka masa", "周期", "週期"};
inline constexpr TextRow kPulseEmptySide{"pulse_empty_side", "No symbol has every MACD profile on this side right now.", "Tiada simbol yang semua profil MACDnya di pihak ini sekarang.", "目前没有币种的所有 MACD 配置都在此方向。", "目前沒有幣種的所有 MACD 設定都在此方向。"};
// Puts into words the rules coded in summaryOf and comparePulseSummaries, including the tie that
// lists a symbol on both sides, so a change to either function needs all four texts changed. It
// also quotes other labels, such as Strengthening, Opposing and Timeframes, and the ✓ that
// pulseSummaryRow adds; renaming one of those rows means renaming it here in the same language.
inline constexpr TextRow kPulseSummaryAbout{"pulse_summary_about",
    "One row per symbol, on its dominant side only (more timeframes, then more scanner-confirmed ones; a tie lists it on both), from fresh readings where every MACD profile points the same way on a timeframe. Symbols where the scanner also agrees on more timeframes come first, then more MACD timeframes, then more Strengthening (histogram growing in that direction). In Timeframes, ✓ marks scanner agreement; Opposing counts timeframes where every profile points the other way. Tap a row to open it in the Heat map.",
    "Satu baris bagi setiap simbol, hanya di pihak dominannya (lebih banyak rangka masa, kemudian lebih banyak yang disahkan pengimbas; jika seri ia disenaraikan di kedua-dua pihak), daripada bacaan terkini di mana setiap profil MACD menghala ke arah yang sama pada satu rangka masa. Simbol yang turut dipersetujui pengimbas pada lebih banyak rangka masa didahulukan, kemudian lebih banyak rangka masa MACD, kemudian lebih banyak Mengukuh (histogram berkembang ke arah itu). Dalam Rangka masa, ✓ menandakan persetujuan pengimbas; Bertentangan mengira rangka masa di mana setiap profil menghala ke arah bertentangan. Ketik satu baris untuk membukanya dalam Peta haba.",
    "每个币种一行，只列在其占优的一方（周期更多者优先，其次是扫描器确认更多者；持平则两方都列出），依据在某一周期上所有 MACD 配置方向一致的最新读数。扫描器也在更多周期上一致的币种排在前面，其次是 MACD 周期更多者，再次是增强更多者（柱状图朝该方向增长）。在“周期”中，✓ 表示扫描器一致；“反向”统计所有配置都指向另一方向的周期数。点按一行即可在热力图中打开。",
    "每個幣種一行，只列在其佔優的一方（週期更多者優先，其次是掃描器確認更多者；持平則兩方都列出），依據在某一週期上所有 MACD 設定方向一致的最新讀數。掃描器也在更多週期上一致的幣種排在前面，其次是 MACD 週期更多者，再次是增強更多者（柱狀圖朝該方向增長）。在「週期」中，✓ 表示掃描器一致；「反向」統計所有設定都指向另一方向的週期數。點按一行即可在熱力圖中開啟。"};

// Heat map.
inline constexpr TextRow kPulseNoRecentData{"pulse_no_recent_data", "No recent data", "Tiada data terkini", "暂无近期数据", "暫無近期資料"};
inline constexpr TextRow kPulseSourceStatus{"pulse_source_status", "Source status", "Status sumber", "数据源状态", "資料來源狀態"};
inline constexpr TextRow kPulseAlignmentScore{"pulse_alignment_score", "Alignment score", "Skor penjajaran", "对齐分数", "對齊分數"};
inline constexpr TextRow kPulseScannerScore{"pulse_scanner_score", "Scanner score", "Skor pengimbas", "扫描器分数", "掃描器分數"};
inline constexpr TextRow kPulseScanner{"pulse_scanner", "Scanner", "Pengimbas", "扫描器", "掃描器"};
// The coin selector's and the alignment chips' first choice.
inline constexpr TextRow kPulseAll{"pulse_all", "All", "Semua", "全部", "全部"};
// The English unit has no space and the others begin with one, so a number can be put straight in
// front: 120 reads "120m", "120 min" or "120 分钟". Trimming the texts would glue the unit to the
// number.
inline constexpr TextRow kPulseMinutesUnit{"pulse_minutes_unit", "m", " min", " 分钟", " 分鐘"};
// clang-format on

inline constexpr std::array<const TextRow*, 23> kPulseTexts = {&kPulseBullish,
                                                               &kPulseBearish,
                                                               &kPulseNeutral,
                                                               &kPulseMixed,
                                                               &kPulseConflict,
                                                               &kPulseStale,
                                                               &kPulseIncomplete,
                                                               &kPulseMissing,
                                                               &kPulseTechnicalAligned,
                                                               &kPulseTechnicalWatch,
                                                               &kPulseScannerAgrees,
                                                               &kPulseStrengthening,
                                                               &kPulseOpposing,
                                                               &kPulseTimeframes,
                                                               &kPulseEmptySide,
                                                               &kPulseSummaryAbout,
                                                               &kPulseNoRecentData,
                                                               &kPulseSourceStatus,
                                                               &kPulseAlignmentScore,
                                                               &kPulseScannerScore,
                                                               &kPulseScanner,
                                                               &kPulseMinutesUnit,
                                                               &kPulseAll};

}  // namespace confirmation::texts
