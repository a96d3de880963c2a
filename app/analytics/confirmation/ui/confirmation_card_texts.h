/*
 * Holds fixed wording as compile-time rows, each with a text key followed by its English, Malay,
 * Simplified Chinese and Traditional Chinese forms. Code that needs one text uses its constant,
 * while kAllRows gives the whole set to code that walks the table. The compiler does not check
 * that list against the constants, so a new row has to be added in both places. The constants are
 * inline, so a row has the same address in every source file that includes this header, and the
 * pointers in kAllRows match it.
 */
#pragma once
// The Market Confirmation card's own words in the four languages: its header, views, the
// counting chips, the filter bar and sheet, the load states and the disclaimer.

#include "common/texts/text_row.h"

namespace confirmation::ui::card_texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"market_confirmation_title", "Market Confirmation Insights", "Wawasan Pengesahan Pasaran", "市场确认洞察", "市場確認洞察"};
// The fields are all string literals, so two languages put in the wrong order still compile. Keep
// to the order key, English, Malay, Simplified, Traditional.
inline constexpr TextRow kSubtitle{"market_confirmation_subtitle", "Monitor symbols where independent momentum, trend, participation and structure evidence agree.", "Pantau simbol apabila bukti momentum, trend, penyertaan dan struktur yang bebas adalah selaras.", "监测动量、趋势、参与度与市场结构等独立证据一致的交易标的。", "監測動能、趨勢、參與度與市場結構等獨立證據一致的交易標的。"};
inline constexpr TextRow kOpenFullScreen{"market_confirmation_open_full_screen", "Open full screen", "Buka skrin penuh", "全屏打开", "以全螢幕開啟"};
inline constexpr TextRow kRefresh{"market_confirmation_refresh", "Refresh", "Segar Semula", "刷新", "重新整理"};
inline constexpr TextRow kRetry{"market_confirmation_retry", "Retry", "Cuba lagi", "重试", "重試"};
inline constexpr TextRow kNoMatch{"market_confirmation_no_match", "No market confirmations match these filters yet.", "Belum ada pengesahan pasaran yang sepadan dengan penapis ini.", "暂时没有符合筛选条件的市场确认。", "暫時沒有符合篩選條件的市場確認。"};
// Makes two statements, that the evidence only supports a decision and that the reader must
// confirm structure, invalidation and risk. A change to one language needs the same change in the
// other three.
inline constexpr TextRow kDisclaimer{"market_confirmation_disclaimer", "Decision-support evidence only. Confirm structure, invalidation and risk independently.", "Bukti sokongan keputusan sahaja. Sahkan struktur, pembatalan dan risiko secara bebas.", "仅供决策参考。请独立确认市场结构、失效条件及风险。", "僅供決策參考。請獨立確認市場結構、失效條件及風險。"};

// The two Chinese forms use different words here, and kSortSummary repeats them. Reword both rows
// together, or the sort label no longer names the view as its tab does.
inline constexpr TextRow kViewSummary{"market_confirmation_view_summary", "Summary", "Ringkasan", "汇总", "摘要"};
inline constexpr TextRow kViewCandidates{"market_confirmation_view_candidates", "Candidates", "Calon", "候选", "候選"};

// kAllSymbols and kMinimumAll carry the same words under keys of their own, so one "All" can be
// reworded without touching the others.
inline constexpr TextRow kChipAll{"market_confirmation_chip_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kChipBullish{"market_confirmation_chip_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kChipBearish{"market_confirmation_chip_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kChipMixed{"market_confirmation_chip_mixed", "Mixed", "Bercampur", "混合", "混合"};
inline constexpr TextRow kChipConfirmed{"market_confirmation_chip_confirmed", "Confirmed", "Disahkan", "已确认", "已確認"};
inline constexpr TextRow kTooltipDirection{"market_confirmation_tooltip_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kTooltipStatus{"market_confirmation_tooltip_status", "Status", "Status", "状态", "狀態"};
// A bare label with no placeholder: the time has to be joined to it by the code that shows it.
inline constexpr TextRow kLastRefreshed{"market_confirmation_last_refreshed", "Last refreshed", "Kemas kini terakhir", "最后更新", "最後更新"};

inline constexpr TextRow kFilterTitle{"market_confirmation_filter_title", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
// Same words as kSortSymbol, which names a sort order, while this row stands beside the filter
// texts.
inline constexpr TextRow kSymbol{"market_confirmation_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kAllSymbols{"market_confirmation_all_symbols", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kMinimum{"market_confirmation_minimum", "Minimum confirmations", "Pengesahan minimum", "最低确认数", "最低確認數"};
inline constexpr TextRow kSortSummary{"market_confirmation_sort_summary", "Sort Summary", "Susun Ringkasan", "汇总排序", "摘要排序"};
inline constexpr TextRow kSortStrongest{"market_confirmation_sort_strongest", "Strongest", "Terkuat", "最强", "最強"};
inline constexpr TextRow kSortNewest{"market_confirmation_sort_newest", "Newest", "Terbaharu", "最新", "最新"};
inline constexpr TextRow kSortSymbol{"market_confirmation_sort_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kMinimumAll{"market_confirmation_minimum_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kClearFilters{"market_confirmation_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};
inline constexpr TextRow kCancel{"market_confirmation_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kApply{"market_confirmation_apply", "Apply", "Guna", "应用", "套用"};
// Repeats the words of kTooltipStatus under a separate key; changing one leaves the other as it
// was.
inline constexpr TextRow kStatus{"market_confirmation_status", "Status", "Status", "状态", "狀態"};
// clang-format on

inline constexpr const TextRow* kAllRows[] = {
    &kTitle,         &kSubtitle,      &kOpenFullScreen, &kRefresh,        &kRetry,
    &kNoMatch,       &kDisclaimer,    &kViewSummary,    &kViewCandidates, &kChipAll,
    &kChipBullish,   &kChipBearish,   &kChipMixed,      &kChipConfirmed,  &kTooltipDirection,
    &kTooltipStatus, &kLastRefreshed, &kFilterTitle,    &kSymbol,         &kAllSymbols,
    &kMinimum,       &kSortSummary,   &kSortStrongest,  &kSortNewest,     &kSortSymbol,
    &kMinimumAll,    &kClearFilters,  &kCancel,         &kApply,          &kStatus,
};

}  // namespace confirmation::ui::card_texts
