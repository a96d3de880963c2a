/*
 * Supplies fixed wording as compile-time rows; nothing here computes. A row holds its key and then
 * the English, Malay, Simplified Chinese and Traditional Chinese text, and a caller picks one with
 * form(), as the lifecycle history does. The order inside a row therefore carries meaning: swapped
 * strings still compile and show the wrong language. Rows that take a value have the same number
 * of "{}" in all four languages, and the joining pieces of the history card carry their own
 * spaces.
 */
#pragma once
// The Coins view's words in the four languages: the coin cards and their hover texts, the
// plain-words hints ("{}" stands where a label goes), the filter bar and chips, the sort
// orders and the lifecycle history dialog.

#include "common/texts/text_row.h"

namespace trend::coins_texts {

using ::texts::TextRow;

// clang-format off
// The coin cards.
inline constexpr TextRow kEmptyList{"trend_coins_empty", "No trend history in this window", "Tiada sejarah aliran dalam tetingkap ini", "此时间窗口内没有趋势记录", "此時間視窗內沒有趨勢紀錄"};
// Also stands before the score in a history tile, where lifecycleEventTile() adds the space and
// the rounded number: "Intraday 63" for 62.5.
inline constexpr TextRow kIntraday{"trend_coins_intraday", "Intraday", "Intrahari", "日内", "日內"};
inline constexpr TextRow kMacro{"trend_coins_macro", "Macro", "Makro", "大趋势", "大趨勢"};
// The history tile adds the sign and "/h" itself, so the row must stay free of a unit: 12.4 reads
// "Velocity +12/h".
inline constexpr TextRow kVelocity{"trend_coins_velocity", "Velocity", "Kelajuan", "速度", "速度"};
// The 15 minutes are plain text here and in kLiveHover; a different span has to be changed in both
// rows and in all languages.
inline constexpr TextRow kLiveVelocity{"trend_coins_live", "Live 15m", "Langsung 15m", "实时 15m", "即時 15m"};
inline constexpr TextRow kConfidence{"trend_coins_confidence", "Confidence", "Keyakinan", "置信度", "置信度"};
inline constexpr TextRow kConfirmations{"trend_coins_confirmations", "Confirmations", "Pengesahan", "确认数", "確認數"};
inline constexpr TextRow kTrendAge{"trend_coins_trend_age", "Trend age", "Usia trend", "趋势时长", "趨勢時長"};
inline constexpr TextRow kConfirmingTimeframe{"trend_coins_confirming_tf", "Confirming timeframe", "Rangka masa pengesahan", "确认周期", "確認週期"};
inline constexpr TextRow kFirstSeen{"trend_coins_first_seen", "First seen", "Mula dikesan", "最早出现", "最早出現"};
// Malay shortens the hour to "j", here and in kHigherHover, so the two rows have to keep the same
// form.
inline constexpr TextRow kHigherTimeframes{"trend_coins_higher", "1h/4h", "1j/4j", "1h/4h", "1h/4h"};
inline constexpr TextRow kAgree{"trend_coins_agree", "With", "Sejajar", "同向", "同向"};
// kHigherHover explains this very word in each language, so a new wording here needs the same
// change there.
inline constexpr TextRow kOppose{"trend_coins_oppose", "Against", "Bertentangan", "逆向", "逆向"};
inline constexpr TextRow kMixed{"trend_coins_mixed", "Mixed", "Bercampur", "混合", "混合"};
inline constexpr TextRow kChanged{"trend_coins_changed", "Changed", "Berubah", "已变化", "已變化"};
inline constexpr TextRow kPrice{"trend_coins_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kTooltipTime{"trend_coins_tip_time", "Time", "Masa", "时间", "時間"};
// Same words as kBullishCount, and likewise for neutral and bearish, but under separate keys, so a
// change to the hover text leaves the legend count as it was.
inline constexpr TextRow kTooltipBullish{"trend_coins_tip_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kTooltipNeutral{"trend_coins_tip_neutral", "Neutral", "Neutral", "中性", "中性"};
inline constexpr TextRow kTooltipBearish{"trend_coins_tip_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kTooltipPeak{"trend_coins_tip_peak", "Peak", "Puncak", "峰值", "峰值"};
inline constexpr TextRow kTooltipTrough{"trend_coins_tip_trough", "Trough", "Palung", "谷值", "谷值"};
inline constexpr TextRow kTooltipChanges{"trend_coins_tip_changes", "Trend changes", "Perubahan aliran", "趋势变化", "趨勢變化"};

// Both sides peak at 100, so the score alone does not tell Long from Short; 0 is no direction, not
// a weak Short.
inline constexpr TextRow kScoreHover{"trend_coins_score_hover",
    "Intraday score: 100 is the strongest Long or Short reading, 0 means no direction.",
    "Skor intrahari: 100 ialah bacaan Beli atau Jual paling kuat, 0 bermakna tiada arah.",
    "日内分数：100 表示最强的做多或做空读数，0 表示没有方向。",
    "日內分數：100 表示最強的做多或做空讀數，0 表示沒有方向。"};
inline constexpr TextRow kMacroHover{"trend_coins_macro_hover",
    "The slower macro trend and how long it has held. A plus sign means longer than the window.",
    "Aliran makro yang lebih perlahan dan berapa lama ia bertahan. Tanda tambah bermakna lebih lama daripada tetingkap.",
    "较慢的大趋势及其维持时长。加号表示超过时间窗口。",
    "較慢的大趨勢及其維持時長。加號表示超過時間視窗。"};
// Names the 15-minute span and the one-minute update as fixed words and explains ▲ and ▼; the text
// does not follow a change of those values in code.
inline constexpr TextRow kLiveHover{"trend_coins_live_hover",
    "Velocity over the last 15 minutes from the forming candles, updated every minute. ▲ speeding up, ▼ slowing down.",
    "Kelajuan dalam 15 minit terakhir daripada lilin yang sedang terbentuk, dikemas kini setiap minit. ▲ semakin laju, ▼ semakin perlahan.",
    "根据正在形成的K线计算的最近 15 分钟速度，每分钟更新。▲ 加快，▼ 放缓。",
    "根據正在形成的K線計算的最近 15 分鐘速度，每分鐘更新。▲ 加快，▼ 放緩。"};
inline constexpr TextRow kHigherHover{"trend_coins_higher_hover",
    "Whether the 1h and 4h widgets agree with this side. Against means it cannot become Confirmed.",
    "Sama ada widget 1j dan 4j sejajar dengan pihak ini. Bertentangan bermakna ia tidak boleh menjadi Disahkan.",
    "1h 和 4h 组件是否与此方向一致。逆向表示它无法成为已确认。",
    "1h 和 4h 元件是否與此方向一致。逆向表示它無法成為已確認。"};

// The hints, first match wins.
inline constexpr TextRow kHintLiveReversal{"trend_hint_live_reversal",
    "The live reading turned {} in the last few minutes; the 30-minute reading has not caught up yet. Provisional until it does.",
    "Bacaan langsung bertukar ke {} dalam beberapa minit lalu; bacaan 30 minit belum menyusul. Sementara sehingga ia menyusul.",
    "实时读数在最近几分钟转为{}；30 分钟读数尚未跟上。在其跟上之前仅供参考。",
    "即時讀數在最近幾分鐘轉為{}；30 分鐘讀數尚未跟上。在其跟上之前僅供參考。"};
inline constexpr TextRow kHintFlipped{"trend_hint_flipped",
    "Switched to {} in the last hour. Let it hold for a few updates before trusting it.",
    "Bertukar ke {} dalam sejam yang lalu. Biarkan ia bertahan beberapa kemas kini sebelum mempercayainya.",
    "过去一小时内转为{}。先让它维持几次更新再相信它。",
    "過去一小時內轉為{}。先讓它維持幾次更新再相信它。"};
// Has no "{}", since no side is left to name; code that fills the hints must not expect a slot in
// every row.
inline constexpr TextRow kHintLostDirection{"trend_hint_lost_direction",
    "Lost its intraday direction in the last hour. Treat earlier readings as weaker.",
    "Kehilangan arah intraharinya dalam sejam yang lalu. Anggap bacaan terdahulu lebih lemah.",
    "过去一小时内失去了日内方向。应把先前的读数视为较弱。",
    "過去一小時內失去了日內方向。應把先前的讀數視為較弱。"};
// The slot opens the Chinese sentences but stands inside the English and Malay ones, so a label
// has to read well in both places and bring no spaces of its own.
inline constexpr TextRow kHintFading{"trend_hint_fading",
    "The {} side lost strength in the last hour. If you follow it, watch for a turn.",
    "Pihak {} kehilangan kekuatan dalam sejam yang lalu. Jika anda mengikutinya, awasi pusingan.",
    "{}方向在过去一小时内减弱。如果你在跟随它，请留意转向。",
    "{}方向在過去一小時內減弱。如果你在跟隨它，請留意轉向。"};
// Two slots, the intraday side first and the macro side second: Short and Long give "Intraday
// Short runs against the Long macro trend". The slots carry no numbers, so all four languages keep
// this order; a translation that turned it round would name the wrong sides.
inline constexpr TextRow kHintCounterTrend{"trend_hint_counter_trend",
    "Intraday {} runs against the {} macro trend, often a pullback. Wait until it rejoins or breaks the macro trend.",
    "Intrahari {} bergerak melawan aliran makro {}, selalunya anjakan balik. Tunggu sehingga ia kembali seiring atau menembusi aliran makro.",
    "日内{}与{}大趋势相反，往往只是回调。请等它重新顺应或突破大趋势。",
    "日內{}與{}大趨勢相反，往往只是回調。請等它重新順應或突破大趨勢。"};
// A narrower case of kHintBuilding, with agreement with the macro trend added. As the first match
// wins, it has to be tried before that one or it would not show.
inline constexpr TextRow kHintBuildingAligned{"trend_hint_building_aligned",
    "The {} side gained strength in the last hour and agrees with the macro trend: the clearest case to study.",
    "Pihak {} bertambah kuat dalam sejam yang lalu dan seiring dengan aliran makro: kes paling jelas untuk dikaji.",
    "{}方向在过去一小时内增强，并与大趋势一致：最值得研究的情形。",
    "{}方向在過去一小時內增強，並與大趨勢一致：最值得研究的情形。"};
inline constexpr TextRow kHintBuilding{"trend_hint_building",
    "The {} side gained strength in the last hour.",
    "Pihak {} bertambah kuat dalam sejam yang lalu.",
    "{}方向在过去一小时内增强。",
    "{}方向在過去一小時內增強。"};
// Here "{}" takes a count instead of a side: 5 gives "Switched side 5 times in this window." The
// English is worded for two or more.
inline constexpr TextRow kHintChoppy{"trend_hint_choppy",
    "Switched side {} times in this window. No clear direction, usually best to wait.",
    "Bertukar pihak {} kali dalam tetingkap ini. Tiada arah yang jelas, biasanya lebih baik menunggu.",
    "在此时间窗口内切换方向 {} 次。没有明确方向，通常最好等待。",
    "在此時間視窗內切換方向 {} 次。沒有明確方向，通常最好等待。"};
inline constexpr TextRow kHintStrong{"trend_hint_strong",
    "Strong and stable on the {} side.", "Kukuh dan stabil di pihak {}.", "在{}方向上强势且稳定。", "在{}方向上強勢且穩定。"};
inline constexpr TextRow kHintSteady{"trend_hint_steady",
    "Holding the {} side with little change.", "Mengekalkan pihak {} dengan sedikit perubahan.", "维持{}方向，变化不大。", "維持{}方向，變化不大。"};
inline constexpr TextRow kHintQuiet{"trend_hint_quiet",
    "No clear intraday direction. Nothing to act on yet.",
    "Tiada arah intrahari yang jelas. Belum ada apa-apa untuk diambil tindakan.",
    "没有明确的日内方向。暂时无需行动。",
    "沒有明確的日內方向。暫時無需行動。"};

// The filter bar, the chips and the legend counts.
inline constexpr TextRow kFilterTitle{"trend_filter_title", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
// Not interchangeable with kSortSymbol: English and Malay agree, but the Chinese wordings differ.
inline constexpr TextRow kSymbol{"trend_filter_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
inline constexpr TextRow kAll{"trend_filter_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kWindow{"trend_filter_window", "Window", "Tetingkap", "时间窗口", "時間視窗"};
inline constexpr TextRow kDirection{"trend_filter_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kAllDirections{"trend_filter_all_directions", "All directions", "Semua arah", "所有方向", "所有方向"};
// The two Chinese forms differ in words, not just in script, so one cannot be made from the other
// by converting characters; kHistoryRefresh and kNow are further cases.
inline constexpr TextRow kSortSummary{"trend_filter_sort", "Sort Summary", "Susun Ringkasan", "汇总排序", "摘要排序"};
inline constexpr TextRow kRecentChanges{"trend_filter_recent", "Recent changes", "Perubahan terkini", "近期变化", "近期變化"};
inline constexpr TextRow kBullishCount{"trend_count_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearishCount{"trend_count_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kNeutralCount{"trend_count_neutral", "Neutral", "Neutral", "中性", "中性"};

// The sort orders; an unknown key reads as attention.
inline constexpr TextRow kSortTimeToMarket{"trend_sort_time_to_market", "Time-to-market", "Masa-ke-pasaran", "最快发现", "最快發現"};
inline constexpr TextRow kSortHighestConfidence{"trend_sort_highest_confidence", "Highest confidence", "Keyakinan tertinggi", "最高置信度", "最高置信度"};
inline constexpr TextRow kSortStrongestConfirmed{"trend_sort_strongest_confirmed", "Strongest confirmed", "Disahkan terkuat", "最强已确认", "最強已確認"};
inline constexpr TextRow kSortFastestWeakening{"trend_sort_fastest_weakening", "Fastest weakening", "Paling cepat melemah", "最快转弱", "最快轉弱"};
inline constexpr TextRow kSortNewestChange{"trend_sort_newest_change", "Newest change", "Perubahan terbaru", "最新变化", "最新變化"};
// Serves as the wording for an unknown sort key as well, so it must remain even if the choice is
// no longer offered.
inline constexpr TextRow kSortAttention{"trend_sort_attention", "Needs attention first", "Perlu perhatian dahulu", "需关注优先", "需關注優先"};
inline constexpr TextRow kSortDecaying{"trend_sort_decaying", "Decaying first", "Melemah dahulu", "衰减优先", "衰減優先"};
inline constexpr TextRow kSortImproving{"trend_sort_improving", "Improving first", "Menguat dahulu", "增强优先", "增強優先"};
inline constexpr TextRow kSortStrongestUp{"trend_sort_strongest_up", "Strongest up", "Paling menaik", "最强上升", "最強上升"};
inline constexpr TextRow kSortStrongestDown{"trend_sort_strongest_down", "Strongest down", "Paling menurun", "最强下降", "最強下降"};
inline constexpr TextRow kSortSymbol{"trend_sort_symbol", "Symbol", "Simbol", "币种", "幣種"};

// The symbol link and the lifecycle history.
inline constexpr TextRow kTrendLanes{"trend_coins_trend_lanes", "Trend lanes", "Lorong trend", "趋势分轨", "趨勢分軌"};
inline constexpr TextRow kHistoryTitle{"trend_history_title", "Lifecycle history", "Sejarah kitar hayat", "生命周期历史", "生命週期歷史"};
inline constexpr TextRow kHistoryClose{"trend_history_close", "Close", "Tutup", "关闭", "關閉"};
// LifecycleHistory reports a failure only for a window without an earlier answer, so a failed
// refresh over data already on show is no case for this text.
inline constexpr TextRow kHistoryFailed{"trend_history_failed", "Could not load lifecycle history. Please try again.", "Sejarah kitar hayat tidak dapat dimuatkan. Sila cuba lagi.", "无法加载生命周期历史，请重试。", "無法載入生命週期歷史，請重試。"};
inline constexpr TextRow kHistoryRefresh{"trend_history_refresh", "Refresh", "Segar Semula", "刷新", "重新整理"};
inline constexpr TextRow kHistoryEmpty{"trend_history_empty", "No lifecycle changes in this window.", "Tiada perubahan kitar hayat dalam tetingkap ini.", "此时间范围内没有生命周期变化。", "此時間範圍內沒有生命週期變化。"};
// The 30 days are written out in each language and do not follow the service's setting.
inline constexpr TextRow kHistoryNote{"trend_history_note",
    "Genuine lifecycle changes recorded after this feature was deployed. History is retained for 30 days.",
    "Perubahan kitar hayat sebenar yang direkodkan selepas ciri ini digunakan. Sejarah disimpan selama 30 hari.",
    "记录此功能部署后的真实生命周期变化，历史保留30天。",
    "記錄此功能部署後的真實生命週期變化，歷史保留30天。"};
// lifecycleNowCard() puts the stage label directly behind this, so the trailing space belongs to
// the row; the Chinese forms need none after their full-width colon.
inline constexpr TextRow kNow{"trend_history_now", "Now: ", "Kini: ", "当前：", "目前："};
// This piece and the next two bring the dot and the spaces on both sides, as the card adds none:
// the direction is followed by " · for " and "2h 5m". Trimming them would run the parts together.
inline constexpr TextRow kFor{"trend_history_for", " · for ", " · selama ", " · 已持续 ", " · 已持續 "};
inline constexpr TextRow kSince{"trend_history_since", " · since ", " · sejak ", " · 自 ", " · 自 "};
inline constexpr TextRow kChecked{"trend_history_checked", " · checked ", " · disemak ", " · 检查于 ", " · 檢查於 "};
// clang-format on

}  // namespace trend::coins_texts
