/*
 * Defines the card's interface texts as compile-time rows and, for words that already exist
 * elsewhere, references to those rows. Users pick a language with form(language), as
 * confirmation_controls.cc does through its text helper. kAllRows at the end gathers the rows
 * defined here and leaves out the referenced ones.
 */
#pragma once
// The Market Confirmation card's own words in the four languages: its header, views, the
// counting chips' hints, the filter bar and sheet, the load states and the disclaimer. The
// status and direction words are the vocabularies' (confirmation_texts.h).

#include "analytics/confirmation/market_confirmation/confirmation_texts.h"
#include "cards/card_frame_texts.h"
#include "cards/card_titles.h"
#include "common/texts/text_row.h"

namespace confirmation::ui::card_texts {

using ::texts::TextRow;
// The chips and the legend read the vocabularies' words; every "All" is the status one's.
inline constexpr const TextRow& kAll = confirmation::texts::kStatusAll;
// A reference names the other header's row itself, key included, so a new wording there shows here
// without an edit and no second copy can drift.
inline constexpr const TextRow& kBullish = confirmation::texts::kDirectionBullish;
inline constexpr const TextRow& kBearish = confirmation::texts::kDirectionBearish;
// The direction's word: the status strip and the legend both show it for the direction code MIXED.
inline constexpr const TextRow& kMixed = confirmation::texts::kDirectionMixed;
inline constexpr const TextRow& kConfirmed = confirmation::texts::kStatusConfirmed;
// The card's title is its section's; Refresh and Retry are the dashboard cards' words.
inline constexpr const TextRow& kTitle = cards::card_titles::kMarketConfirmation;
inline constexpr const TextRow& kRefresh = cards::card_frame_texts::kRefresh;
inline constexpr const TextRow& kRetry = cards::card_frame_texts::kRetry;

// clang-format off
inline constexpr TextRow kSubtitle{"market_confirmation_subtitle", "Monitor symbols where independent momentum, trend, participation and structure evidence agree.", "Pantau simbol apabila bukti momentum, trend, penyertaan dan struktur yang bebas adalah selaras.", "监测动量、趋势、参与度与市场结构等独立证据一致的交易标的。", "監測動能、趨勢、參與度與市場結構等獨立證據一致的交易標的。"};
// The five strings are positional: key, English, Malay, Simplified Chinese, Traditional Chinese.
// Two swapped strings still compile and put a text in the wrong language.
inline constexpr TextRow kNoMatch{"market_confirmation_no_match", "No market confirmations match these filters yet.", "Belum ada pengesahan pasaran yang sepadan dengan penapis ini.", "暂时没有符合筛选条件的市场确认。", "暫時沒有符合篩選條件的市場確認。"};
inline constexpr TextRow kDisclaimer{"market_confirmation_disclaimer", "Decision-support evidence only. Confirm structure, invalidation and risk independently.", "Bukti sokongan keputusan sahaja. Sahkan struktur, pembatalan dan risiko secara bebas.", "仅供决策参考。请独立确认市场结构、失效条件及风险。", "僅供決策參考。請獨立確認市場結構、失效條件及風險。"};

inline constexpr TextRow kViewSummary{"market_confirmation_view_summary", "Summary", "Ringkasan", "汇总", "摘要"};
inline constexpr TextRow kViewCandidates{"market_confirmation_view_candidates", "Candidates", "Calon", "候选", "候選"};

// A prefix with no colon of its own: confirmationStatusChips joins it as prefix, colon, space and
// chip label.
inline constexpr TextRow kTooltipDirection{"market_confirmation_tooltip_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kTooltipStatus{"market_confirmation_tooltip_status", "Status", "Status", "状态", "狀態"};

inline constexpr TextRow kFilterTitle{"market_confirmation_filter_title", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
// Reads the same as kSortSymbol but has its own key, so the field's label and the sort choice can
// be reworded apart.
inline constexpr TextRow kSymbol{"market_confirmation_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kMinimum{"market_confirmation_minimum", "Minimum confirmations", "Pengesahan minimum", "最低确认数", "最低確認數"};
inline constexpr TextRow kSortSummary{"market_confirmation_sort_summary", "Sort Summary", "Susun Ringkasan", "汇总排序", "摘要排序"};
// confirmationSortLabel picks among this row and the next two, and its choice ends the filter
// summary line.
inline constexpr TextRow kSortStrongest{"market_confirmation_sort_strongest", "Strongest", "Terkuat", "最强", "最強"};
inline constexpr TextRow kSortNewest{"market_confirmation_sort_newest", "Newest", "Terbaharu", "最新", "最新"};
inline constexpr TextRow kSortSymbol{"market_confirmation_sort_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kClearFilters{"market_confirmation_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};
inline constexpr TextRow kCancel{"market_confirmation_cancel", "Cancel", "Batal", "取消", "取消"};
// A row added here also needs its entry in kAllRows below, which is written by hand; nothing here
// checks that the two agree.
inline constexpr TextRow kApply{"market_confirmation_apply", "Apply", "Guna", "应用", "套用"};
// clang-format on

inline constexpr const TextRow* kAllRows[] = {
    &kSubtitle,         &kNoMatch,       &kDisclaimer,  &kViewSummary, &kViewCandidates,
    &kTooltipDirection, &kTooltipStatus, &kFilterTitle, &kSymbol,      &kMinimum,
    &kSortSummary,      &kSortStrongest, &kSortNewest,  &kSortSymbol,  &kClearFilters,
    &kCancel,           &kApply};

}  // namespace confirmation::ui::card_texts
