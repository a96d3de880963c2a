/*
 * Holds the fixed wording as compile-time rows, each with a key followed by its English, Malay,
 * Simplified Chinese and Traditional Chinese forms, from which callers pick one through
 * form(language). The constants are inline, so all sources that include them share one object per
 * row, and kAllRows can list their addresses. That list is kept by hand: a new row has to be added
 * there as well. Rows with the same words still have keys of their own.
 */
#pragma once
// The Market Confirmation readings' words in the four languages: the status and direction
// vocabularies, the summary's metrics, the candidate row's chips and evidence details.

#include "common/texts/text_row.h"

namespace confirmation::texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
// Statuses.
inline constexpr TextRow kStatusConfirmed{"confirmation_status_confirmed", "Confirmed", "Disahkan", "已确认", "已確認"};
// The summary's about text repeats the words for Confirmed, Developing and Watch inside its
// sentences, in each language, so a change to one of these three has to be made there too.
inline constexpr TextRow kStatusDeveloping{"confirmation_status_developing", "Developing", "Sedang terbentuk", "形成中", "形成中"};
inline constexpr TextRow kStatusWatch{"confirmation_status_watch", "Watch", "Pantau", "观察", "觀察"};
// confirmationStatusRank gives a rank to CONFIRMED, DEVELOPING and WATCH alone. A reading with any
// other status code stays out of the summary but can still appear among the candidates.
inline constexpr TextRow kStatusConflicted{"confirmation_status_conflicted", "Conflicted", "Bercanggah", "有冲突", "有衝突"};
// Same words as kDirectionMixed under another key, so the status and the direction can be reworded
// separately.
inline constexpr TextRow kStatusMixed{"confirmation_status_mixed", "Mixed", "Bercampur", "混合", "混合"};
inline constexpr TextRow kStatusStale{"confirmation_status_stale", "Stale", "Lapuk", "已过时", "已過時"};
inline constexpr TextRow kStatusAll{"confirmation_status_all", "All", "Semua", "全部", "全部"};

// Directions.
inline constexpr TextRow kDirectionBullish{"confirmation_direction_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kDirectionBearish{"confirmation_direction_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kDirectionMixed{"confirmation_direction_mixed", "Mixed", "Bercampur", "混合", "混合"};

// The summary rows.
inline constexpr TextRow kConfluenceScore{"confirmation_confluence_score", "Confluence score", "Skor keselarasan", "共振评分", "共振評分"};
inline constexpr TextRow kConfirmations{"confirmation_confirmations", "Confirmations", "Pengesahan", "确认项", "確認項"};
// Labels the number of the coin's eligible readings on the other side, which is a count of rows.
// kOpposingSignals below is a separate row with wording of its own.
inline constexpr TextRow kOpposing{"confirmation_opposing", "Opposing", "Bertentangan", "反向", "反向"};
// The about text begins a clause with this label and another with kOpposing to explain them, so
// the wording there must follow any change here.
inline constexpr TextRow kTimeframes{"confirmation_timeframes", "Timeframes", "Rangka masa", "周期", "週期"};
// One text serves whatever left the list empty: no eligible reading on the side, each coin
// dominated by the other side, or a top limit that cuts to zero. It has no place for a number, so
// the minimum is mentioned but not given.
inline constexpr TextRow kSummaryEmpty{"confirmation_summary_empty", "No fresh readings on this side at the current minimum confirmations.", "Tiada bacaan segar di pihak ini pada pengesahan minimum semasa.", "在当前最低确认数下，此方向没有最新读数。", "在目前最低確認數下，此方向沒有最新讀數。"};
// The about text around the minimum confirmations.
inline constexpr TextRow kSummaryAboutLead{"confirmation_summary_about_lead", "One row per symbol from fresh Confirmed, Developing and Watch readings at ", "Satu baris bagi setiap simbol daripada bacaan segar Disahkan, Sedang terbentuk dan Pantau pada ", "每个交易标的一行，来自最低确认数为 ", "每個交易標的一列，來自最低確認數為 "};
// Begins with "+" because it directly follows the number. The Chinese forms name the three
// statuses here and not in the lead, since their word order puts them after the number, so lead
// and rest must be edited as a pair. The text also describes the ordering, the dominant side and
// the tie rule that buildConfirmationSummary applies; a change to those rules needs a change in
// all four languages.
inline constexpr TextRow kSummaryAboutRest{"confirmation_summary_about_rest", "+ confirmations. Each row shows the symbol's strongest timeframe; Confirmed rows come first, then the highest confluence score. Timeframes lists every timeframe on this side; Opposing counts fresh timeframes pointing the other way. Tap a row to open its candidates. Each symbol is listed on its dominant side only (more timeframes, then more Confirmed ones; a full tie lists it on both).", "+ pengesahan. Setiap baris menunjukkan rangka masa terkuat simbol itu; baris Disahkan didahulukan, kemudian skor keselarasan tertinggi. Rangka masa menyenaraikan setiap rangka masa di pihak ini; Bertentangan mengira rangka masa segar yang menghala ke arah lain. Ketik satu baris untuk membuka calonnya. Setiap simbol disenaraikan di pihak dominannya sahaja (lebih banyak rangka masa, kemudian lebih banyak yang Disahkan; seri penuh menyenaraikannya di kedua-dua pihak).", "+ 的最新已确认、形成中和观察读数。每行显示该交易标的最强的周期；已确认的行排在前面，其次按共振评分从高到低。周期列出此方向上的每个周期；反向统计指向另一方向的最新周期数。点按一行可打开其候选。每个交易标的只列在其占优的一方（周期更多者优先，其次已确认更多者；完全相同则两边都列出）。", "+ 的最新已確認、形成中和觀察讀數。每列顯示該交易標的最強的週期；已確認的列排在前面，其次按共振評分由高至低。週期列出此方向上的每個週期；反向統計指向另一方向的最新週期數。點按一列可開啟其候選。每個交易標的只列在其佔優的一方（週期較多者優先，其次已確認較多者；完全相同則兩邊都列出）。"};

// The candidate row's chips and the evidence details.
inline constexpr TextRow kPrice{"confirmation_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kOpposingSignals{"confirmation_opposing_signals", "Opposing signals", "Isyarat bertentangan", "反向信号", "反向訊號"};
inline constexpr TextRow kHigherTimeframes{"confirmation_higher_timeframes", "Higher timeframes", "Rangka masa lebih tinggi", "较高时间周期", "較高時間週期"};
inline constexpr TextRow kEvidenceDetails{"confirmation_evidence_details", "Evidence details", "Butiran bukti", "证据详情", "證據詳情"};
inline constexpr TextRow kBullishScore{"confirmation_bullish_score", "Bullish score", "Skor menaik", "看涨评分", "看漲評分"};
inline constexpr TextRow kBearishScore{"confirmation_bearish_score", "Bearish score", "Skor menurun", "看跌评分", "看跌評分"};
// The two Chinese forms are different words here, not one word in two scripts, so one can't be
// produced from the other by converting characters. The same holds for kProfileAgreement and
// kProfileUnavailable.
inline constexpr TextRow kConfidence{"confirmation_confidence", "Confidence", "Keyakinan", "置信度", "信心分數"};
inline constexpr TextRow kBreakouts{"confirmation_breakouts", "Breakouts", "Penembusan", "突破信号", "突破訊號"};
inline constexpr TextRow kProfileAgreement{"confirmation_profile_agreement", "Profile agreement", "Kesepakatan profil", "配置一致性", "設定一致性"};
inline constexpr TextRow kParticipation{"confirmation_participation", "Participation", "Penyertaan", "参与度", "參與度"};
inline constexpr TextRow kMarketStructure{"confirmation_market_structure", "Market structure", "Struktur pasaran", "市场结构", "市場結構"};
inline constexpr TextRow kTdContext{"confirmation_td_context", "TD Sequential context", "Konteks TD Sequential", "TD 序列背景", "TD 序列背景"};
inline constexpr TextRow kRiskContext{"confirmation_risk_context", "Risk context", "Konteks risiko", "风险背景", "風險背景"};
// Carries no detail of the row or the error; ConfirmationRowFallback has a separate title beside
// its message.
inline constexpr TextRow kRowFailed{"confirmation_row_failed", "This row could not be displayed", "Baris ini tidak dapat dipaparkan", "无法显示此行", "無法顯示此列"};

// Profile agreement.
inline constexpr TextRow kAlignedBullish{"confirmation_aligned_bullish", "Aligned Bullish", "Sejajar Bullish", "一致看涨", "一致看漲"};
inline constexpr TextRow kAlignedBearish{"confirmation_aligned_bearish", "Aligned Bearish", "Sejajar Bearish", "一致看跌", "一致看跌"};
// Held as a whole phrase because the word order differs: English puts "Partial" before the
// direction, while Malay puts "Separa" after it. Joining two translated words would get one of
// them wrong.
inline constexpr TextRow kPartialBullish{"confirmation_partial_bullish", "Partial Bullish", "Bullish Separa", "部分看涨", "部分看漲"};
inline constexpr TextRow kPartialBearish{"confirmation_partial_bearish", "Partial Bearish", "Bearish Separa", "部分看跌", "部分看跌"};
inline constexpr TextRow kConfirmWord{"confirmation_word_confirm", "Confirm", "Pengesahan", "确认", "確認"};
inline constexpr TextRow kTrendWord{"confirmation_word_trend", "Trend", "Trend", "趋势", "趨勢"};
// Malay translates the direction here ("Menaik") but keeps "Bullish" in the aligned and partial
// phrases above, so these rows can't be used to build those.
inline constexpr TextRow kProfileBullish{"confirmation_profile_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kProfileBearish{"confirmation_profile_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kProfileNeutral{"confirmation_profile_neutral", "Neutral", "Neutral", "中性", "中性"};
// Kept apart from kProfileNeutral so that having no data does not read as a neutral result.
inline constexpr TextRow kProfileUnavailable{"confirmation_profile_unavailable", "Unavailable", "Tiada data", "暂无数据", "暫無資料"};

// Price and open-interest quadrants.
inline constexpr TextRow kOiNewLongs{"confirmation_oi_new_longs", "New longs", "Posisi beli baharu", "新增多头", "新增多頭"};
// In the usual reading of price against open interest, new longs are both rising and long
// liquidation is both falling; new shorts are price falling while open interest rises, and short
// covering is price rising while open interest falls.
inline constexpr TextRow kOiLongLiquidation{"confirmation_oi_long_liquidation", "Long liquidation", "Pembubaran posisi beli", "多头平仓", "多頭平倉"};
inline constexpr TextRow kOiNewShorts{"confirmation_oi_new_shorts", "New shorts", "Posisi jual baharu", "新增空头", "新增空頭"};
inline constexpr TextRow kOiShortCovering{"confirmation_oi_short_covering", "Short covering", "Tutup posisi jual", "空头回补", "空頭回補"};
// Since unknown codes also get this label, it does not prove that the server sent a neutral code.
inline constexpr TextRow kOiNeutral{"confirmation_oi_neutral", "Neutral", "Neutral", "中性", "中性"};
// clang-format on

inline constexpr const TextRow* kAllRows[] = {
    &kStatusConfirmed,   &kStatusDeveloping,   &kStatusWatch,
    &kStatusConflicted,  &kStatusMixed,        &kStatusStale,
    &kStatusAll,         &kDirectionBullish,   &kDirectionBearish,
    &kDirectionMixed,    &kConfluenceScore,    &kConfirmations,
    &kOpposing,          &kTimeframes,         &kSummaryEmpty,
    &kSummaryAboutLead,  &kSummaryAboutRest,   &kPrice,
    &kOpposingSignals,   &kHigherTimeframes,   &kEvidenceDetails,
    &kBullishScore,      &kBearishScore,       &kConfidence,
    &kBreakouts,         &kProfileAgreement,   &kParticipation,
    &kMarketStructure,   &kTdContext,          &kRiskContext,
    &kRowFailed,         &kAlignedBullish,     &kAlignedBearish,
    &kPartialBullish,    &kPartialBearish,     &kConfirmWord,
    &kTrendWord,         &kProfileBullish,     &kProfileBearish,
    &kProfileNeutral,    &kProfileUnavailable, &kOiNewLongs,
    &kOiLongLiquidation, &kOiNewShorts,        &kOiShortCovering,
    &kOiNeutral,
};

}  // namespace confirmation::texts
