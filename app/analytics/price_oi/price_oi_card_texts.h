/*
 * Holds the card's wording as compile-time rows, each with a text key followed by the English,
 * Malay, Simplified Chinese and Traditional Chinese forms. Code picks a form by language, as the
 * chart's info box does with form(language), and kAll gathers the address of each row so the whole
 * set can be walked. A new row therefore needs its own entry in kAll as well. Names in braces are
 * placeholders and must be spelled alike in the four forms of a row, though their order may differ
 * between languages.
 */
#pragma once
// The Price / OI Insights card's words in the four languages: its frame, views and filters, the
// collection strips, the chart's legend, the server's classes, the overview's tiles and the
// summary rankings.

#include "common/texts/text_row.h"

namespace price_oi::texts {

using ::texts::TextRow;

// clang-format off
// The frame, the views and the filters.
inline constexpr TextRow kSummaryView{"price_oi_view_summary", "Summary", "Ringkasan", "汇总", "摘要"};
// This row shares its name with price_oi::kOverviewView, which is the stored value "OVERVIEW".
// Inside the texts namespace the row hides that constant, so qualify the name wherever both are in
// reach.
inline constexpr TextRow kOverviewView{"price_oi_view_overview", "Overview", "Gambaran", "概览", "概覽"};
// The stored value for this view is "CHART"; the words here can change without touching anyone's
// saved choice.
inline constexpr TextRow kChartView{"price_oi_view_chart", "Line chart", "Carta garis", "折线图", "折線圖"};
// The stored value is "OUTCOMES", shorter than the label, so the label cannot be turned into the
// value by upper-casing it.
inline constexpr TextRow kOutcomesView{"price_oi_view_outcomes", "Historical Outcomes", "Hasil Sejarah", "历史结果", "歷史結果"};
// One title covers both filtering and sorting in each language.
inline constexpr TextRow kFilterTitle{"price_oi_filter_title", "Filter and sort", "Tapis dan susun", "筛选与排序", "篩選與排序"};
// The example coin stays BTC in all four forms, because a symbol is typed the same way whatever
// the language.
inline constexpr TextRow kCoinLabel{"price_oi_coin_label", "Coin Symbol (e.g. BTC)", "Simbol Syiling (cth. BTC)", "币种代码（如 BTC）", "幣種代碼（如 BTC）"};
// The timeframe is the length of one candle, such as the default "5m"; it is a separate choice
// from the time window below.
inline constexpr TextRow kTimeframeLabel{"price_oi_timeframe_label", "Select timeframe", "Pilih jangka masa", "选择周期", "選擇週期"};
// The window is the span of hours looked at, stored as a whole number, and its three labels
// follow.
inline constexpr TextRow kWindowLabel{"price_oi_window_label", "Time window", "Tetingkap masa", "时间窗口", "時間窗口"};
// Malay abbreviates hours with j, for jam, so "6j" matches "6h". It belongs to the stored window
// 6.
inline constexpr TextRow kWindow6h{"price_oi_window_6h", "6h", "6j", "6小时", "6小時"};
// Belongs to the stored window 24, again with the Malay j for hours.
inline constexpr TextRow kWindow24h{"price_oi_window_24h", "24h", "24j", "24小时", "24小時"};
// Here the Malay "7h" means seven days, h standing for hari, and not seven hours. The stored
// window is 168, since 7 × 24 = 168. A new window needs a label here and its hours in kWindows, or
// isPriceOiWindow rejects it.
inline constexpr TextRow kWindow7d{"price_oi_window_7d", "7d", "7h", "7天", "7天"};
// A bare status word with no time or age in it, so the reader learns how old the data is from
// elsewhere.
inline constexpr TextRow kStale{"price_oi_stale", "Stale", "Lapuk", "数据滞后", "資料滯後"};
// Windows not yet checked and gaps still to retry are two separate counts and should not be added
// together. The last sentence tells the reader that unfinished recovery does not hold back new
// readings.
inline constexpr TextRow kRecoveryProgress{"price_oi_recovery_progress", "Historical recovery: {unexamined} windows to check, {pending} gaps to retry. Latest readings are collected separately.", "Pemulihan sejarah: {unexamined} tetingkap untuk disemak, {pending} jurang untuk dicuba semula. Bacaan terkini dikumpul secara berasingan.", "历史补齐：{unexamined} 个窗口待检查，{pending} 个缺口待重试。最新读数单独采集。", "歷史補齊：{unexamined} 個窗口待檢查，{pending} 個缺口待重試。最新讀數單獨採集。"};
// The Chinese forms put {first} and {last} ahead of {count}, while English and Malay start with
// the count, so the values must be matched by name and not by position. The 30 days are part of
// the words and not a placeholder; a different retention means editing all four forms.
inline constexpr TextRow kRecoveryExpired{"price_oi_recovery_expired", "No OI for {count} candles from {first} to {last}: Binance keeps 30 days, so they cannot be recovered.", "Tiada OI bagi {count} lilin dari {first} hingga {last}: Binance menyimpan 30 hari, jadi ia tidak dapat dipulihkan.", "{first} 至 {last} 共 {count} 根K线没有持仓量：币安仅保留30天，无法补齐。", "{first} 至 {last} 共 {count} 根K線沒有持倉量：幣安僅保留30天，無法補齊。"};
// Extends the progress text with {expired}, the gaps the exchange no longer keeps. Those are
// counted apart from {pending}, because retrying cannot fill them. Using this row without a value
// for {expired} would leave one placeholder unfilled.
inline constexpr TextRow kRecoveryStatus{"price_oi_recovery_status", "Historical recovery: {unexamined} windows to check, {pending} gaps to retry, {expired} gaps beyond exchange retention. Latest readings are collected separately.", "Pemulihan sejarah: {unexamined} tetingkap untuk disemak, {pending} jurang untuk dicuba semula, {expired} jurang melebihi tempoh simpanan bursa. Bacaan terkini dikumpul secara berasingan.", "历史补齐：{unexamined} 个窗口待检查，{pending} 个缺口待重试，{expired} 个缺口超出交易所保留期。最新读数单独采集。", "歷史補齊：{unexamined} 個窗口待檢查，{pending} 個缺口待重試，{expired} 個缺口超出交易所保留期。最新讀數單獨採集。"};

// The chart's legend.
inline constexpr TextRow kLegendPrice{"price_oi_legend_price", "Price Change", "Perubahan Harga", "价格变化", "價格變化"};
// chartPointInfoLines puts this and the price legend before the two percentages in the info box,
// adding ": " itself, so the row must not end with a colon.
inline constexpr TextRow kLegendOi{"price_oi_legend_oi", "OI Change", "Perubahan OI", "持仓量变化", "持倉量變化"};
// Names the dots on the chart, which buildPriceOiChartData places on rows whose regime_changed is
// true.
inline constexpr TextRow kRegimeChange{"price_oi_regime_change", "Regime change", "Perubahan rejim", "状态切换", "狀態切換"};
// The four legend rows spell out the pairing of price and open interest directions. Rising open
// interest means positions are being opened, so with a rising price it is read as support for the
// move.
inline constexpr TextRow kLegendNewLongs{"price_oi_legend_new_longs", "Price ↑ · OI ↑ — New participation supports the move", "Harga ↑ · OI ↑ — Penyertaan baharu menyokong pergerakan", "价格 ↑ · 持仓量 ↑ — 新资金支持当前走势", "價格 ↑ · 持倉量 ↑ — 新資金支持當前走勢"};
// Open interest rises here too, but the price falls, so the new positions are read as pressure
// downwards.
inline constexpr TextRow kLegendNewShorts{"price_oi_legend_new_shorts", "Price ↓ · OI ↑ — New positions support downward pressure", "Harga ↓ · OI ↑ — Posisi baharu menyokong tekanan menurun", "价格 ↓ · 持仓量 ↑ — 新仓位支持下行压力", "價格 ↓ · 持倉量 ↑ — 新倉位支持下行壓力"};
// Falling open interest means positions are being closed. That alone does not show who closed
// them, so the wording says "Possible" in each language.
inline constexpr TextRow kLegendShortCovering{"price_oi_legend_short_covering", "Price ↑ · OI ↓ — Possible short covering", "Harga ↑ · OI ↓ — Kemungkinan tutup jual", "价格 ↑ · 持仓量 ↓ — 可能是空头回补", "價格 ↑ · 持倉量 ↓ — 可能是空頭回補"};
// The same caution applies when both fall. Keep the arrows identical across the languages, since
// they carry the rule and the words after the dash only interpret it.
inline constexpr TextRow kLegendLongLiquidation{"price_oi_legend_long_liquidation", "Price ↓ · OI ↓ — Possible long liquidation", "Harga ↓ · OI ↓ — Kemungkinan pembubaran posisi panjang", "价格 ↓ · 持仓量 ↓ — 可能是多头爆仓", "價格 ↓ · 持倉量 ↓ — 可能是多頭爆倉"};

// Market actions, regimes and crowding.
inline constexpr TextRow kNewLongs{"price_oi_action_new_longs", "New Longs", "Posisi Panjang Baharu", "新多", "新多"};
// The action names are the short forms of the four legend rows: New Longs is price ↑ with OI ↑,
// and New Shorts is price ↓ with OI ↑.
inline constexpr TextRow kNewShorts{"price_oi_action_new_shorts", "New Shorts", "Posisi Pendek Baharu", "新空", "新空"};
// Price ↑ with OI ↓. Unlike its legend row, the short name drops the "Possible".
inline constexpr TextRow kShortCovering{"price_oi_action_short_covering", "Short Covering", "Tutup Jual", "空头回补", "空頭回補"};
// Price ↓ with OI ↓, completing the four combinations of the two directions.
inline constexpr TextRow kLongLiquidation{"price_oi_action_long_liquidation", "Long Liquidation", "Pembubaran Posisi Panjang", "多头爆仓", "多頭爆倉"};
// Its key carries neither the action nor the regime prefix, so the word is not tied to one kind of
// class. English and Malay spell it alike, which is not an untranslated form.
inline constexpr TextRow kNeutral{"price_oi_neutral", "Neutral", "Neutral", "中性", "中性"};
// Regimes have their own prefix, price_oi_regime_, which keeps them apart from the actions
// although both describe direction.
inline constexpr TextRow kHealthyBullish{"price_oi_regime_healthy_bullish", "Healthy Bullish Trend", "Aliran Menaik Sihat", "健康多头趋势", "健康多頭趨勢"};
// "Watch" marks something to look out for and not a signal that has happened; the translations
// keep that sense.
inline constexpr TextRow kReboundWatch{"price_oi_regime_rebound_watch", "Liquidation Rebound Watch", "Pantau Lantunan Pembubaran", "爆仓反弹观察", "爆倉反彈觀察"};
inline constexpr TextRow kBearishContinuation{"price_oi_regime_bearish_continuation", "Bearish Continuation", "Kesinambungan Menurun", "空头延续", "空頭延續"};
// Also worded as a watch, so it should not be shortened to a plain "Short Squeeze" in one language
// alone.
inline constexpr TextRow kSqueezeWatch{"price_oi_regime_squeeze_watch", "Short Squeeze Watch", "Pantau Picitan Jual", "轧空观察", "軋空觀察"};
// Crowding says which side is overfull, not where the price is heading, so it can appear beside a
// bullish or a bearish regime.
inline constexpr TextRow kCrowdedLong{"price_oi_crowded_long", "Crowded Long", "Panjang Sesak", "多头拥挤", "多頭擁擠"};
inline constexpr TextRow kCrowdedShort{"price_oi_crowded_short", "Crowded Short", "Pendek Sesak", "空头拥挤", "空頭擁擠"};
// The same spelling in English and Malay is intended, as with Neutral.
inline constexpr TextRow kNormal{"price_oi_normal", "Normal", "Normal", "正常", "正常"};

// The overview's badges and tiles.
inline constexpr TextRow kMarketAction{"price_oi_market_action", "Market Action", "Tindakan Pasaran", "市场行为", "市場行為"};
// The rankings text relies on this score being signed: positive for the bullish list and negative
// for the bearish one.
inline constexpr TextRow kCompositeScore{"price_oi_composite_score", "Composite Score", "Skor Komposit", "综合评分", "綜合評分"};
inline constexpr TextRow kLivePrice{"price_oi_live_price", "Live price", "Harga langsung", "实时价格", "即時價格"};
// Has the same words as kLegendPrice under another key, so the tile and the legend can be reworded
// apart. Changing one leaves the other as it was.
inline constexpr TextRow kPriceChange{"price_oi_price_change", "Price Change", "Perubahan Harga", "价格变化", "價格變化"};
// The tile writes the term out in full, while the legend and the English insight title use the
// short form OI.
inline constexpr TextRow kOpenInterest{"price_oi_open_interest", "Open Interest", "Kepentingan Terbuka", "持仓量", "持倉量"};
// Also used by the chart's info box, which appends ": " and the direction, so a change here shows
// in both places.
inline constexpr TextRow kCvdConfirmation{"price_oi_cvd_confirmation", "CVD Confirmation", "Pengesahan CVD", "CVD 确认", "CVD 確認"};
inline constexpr TextRow kFundingRate{"price_oi_funding_rate", "Funding Rate", "Kadar Pembiayaan", "资金费率", "資金費率"};
// {change} stands for the change in value, and the label before it separates that from the change
// in open interest itself.
inline constexpr TextRow kUsdtValue{"price_oi_usdt_value", "USDT value: {change}", "Nilai USDT: {change}", "USDT 价值：{change}", "USDT 價值：{change}"};
// The 24 hours are fixed in the words, so only a 24-hour change belongs in {change}, whichever
// window the member has chosen. Malay uses j for hours again.
inline constexpr TextRow kLiveChange{"price_oi_live_change", "24h {change}", "24j {change}", "24小时 {change}", "24小時 {change}"};

// The insight tiles.
inline constexpr TextRow kOiAnomaly{"price_oi_tile_anomaly", "OI Anomaly", "Anomali OI", "持仓量异常", "持倉量異常"};
// This title and the other insight titles share the price_oi_tile_ prefix, while the words shown
// inside tiles use level, status or names of their own.
inline constexpr TextRow kPersistence{"price_oi_tile_persistence", "Signal Persistence", "Ketahanan Isyarat", "信号持续性", "訊號持續性"};
inline constexpr TextRow kAlignment{"price_oi_tile_alignment", "Multi-timeframe Alignment", "Penjajaran Pelbagai Jangka Masa", "多周期一致性", "多週期一致性"};
inline constexpr TextRow kMacdConfluence{"price_oi_tile_macd", "MACD Confluence", "Pertemuan MACD", "MACD 共振", "MACD 共振"};
inline constexpr TextRow kScannerConfluence{"price_oi_tile_scanner", "Scanner Confluence", "Pertemuan Pengimbas", "扫描器共振", "掃描器共振"};
inline constexpr TextRow kBreakdown{"price_oi_tile_breakdown", "Confidence Breakdown", "Pecahan Keyakinan", "置信度拆解", "置信度拆解"};
// The level words run from Extreme through High to Elevated, strongest first.
inline constexpr TextRow kExtreme{"price_oi_level_extreme", "Extreme", "Ekstrem", "极端", "極端"};
inline constexpr TextRow kHigh{"price_oi_level_high", "High", "Tinggi", "最高", "最高"};
inline constexpr TextRow kElevated{"price_oi_level_elevated", "Elevated", "Meningkat", "偏高", "偏高"};
// Stands in for a level when there is too little history to judge one, which differs from a level
// that is ordinary.
inline constexpr TextRow kInsufficientHistory{"price_oi_level_insufficient", "Insufficient history", "Sejarah tidak mencukupi", "历史数据不足", "歷史資料不足"};
inline constexpr TextRow kAligned{"price_oi_status_aligned", "Aligned", "Sejajar", "一致", "一致"};
inline constexpr TextRow kMixed{"price_oi_status_mixed", "Mixed", "Bercampur", "分歧", "分歧"};
// Partial lies between Aligned and Mixed: some of the parts agree, without the open disagreement
// that Mixed reports.
inline constexpr TextRow kPartial{"price_oi_status_partial", "Partial", "Separa", "部分一致", "部分一致"};
// Says that nothing is there to judge, so it should not be swapped for Mixed or Neutral, which are
// results.
inline constexpr TextRow kNoData{"price_oi_status_no_data", "No data available", "Tiada data", "暂无数据", "暫無資料"};
inline constexpr TextRow kConfirmed{"price_oi_status_confirmed", "Confirmed", "Disahkan", "已确认", "已確認"};
// The opposite of Confirmed; Watch Only is the milder outcome that claims neither.
inline constexpr TextRow kConflict{"price_oi_status_conflict", "Conflict", "Bercanggah", "冲突", "衝突"};
inline constexpr TextRow kWatchOnly{"price_oi_status_watch", "Watch Only", "Pantau Sahaja", "仅观察", "僅觀察"};
// The × sign is in the text, so {multiple} takes a bare number: 2.5 and 3.1 read "2.5× baseline; Z
// 3.1".
inline constexpr TextRow kAnomalyDetail{"price_oi_anomaly_detail", "{multiple}× baseline; Z {z}", "{multiple}× garis dasar; Z {z}", "{multiple}× 基线；Z {z}", "{multiple}× 基線；Z {z}"};
inline constexpr TextRow kSamples{"price_oi_samples", "Samples: {count}", "Sampel: {count}", "样本：{count}", "樣本：{count}"};
// English keeps the plural for any count, so a count of 1 reads "1 candles".
inline constexpr TextRow kCandles{"price_oi_candles", "{count} candles", "{count} lilin", "{count} 根K线", "{count} 根K線"};
inline constexpr TextRow kNoisy{"price_oi_noisy", "Noisy", "Bising", "噪声大", "雜訊大"};
inline constexpr TextRow kStable{"price_oi_stable", "Stable", "Stabil", "稳定", "穩定"};
inline constexpr TextRow kRecentChanges{"price_oi_recent_changes", "Recent changes: {count}", "Perubahan terkini: {count}", "近期变化：{count}", "近期變化：{count}"};
// {matching} comes first and {required} second, so 2 of 3 reads "2/3 Confirmations". The slash
// separates two counts and is not a percentage.
inline constexpr TextRow kConfirmations{"price_oi_confirmations", "{matching}/{required} Confirmations", "{matching}/{required} Pengesahan", "{matching}/{required} 确认", "{matching}/{required} 確認"};
// Counts the profiles that point the other way, which the matching count above does not reveal.
inline constexpr TextRow kOpposing{"price_oi_opposing", "Opposing profiles: {count}", "Profil bertentangan: {count}", "反向配置：{count}", "反向配置：{count}"};
// {value} has no unit in the words, so a percent sign has to come with the value if one is wanted.
inline constexpr TextRow kConfidence{"price_oi_confidence", "Confidence: {value}", "Keyakinan: {value}", "置信度：{value}", "置信度：{value}"};
inline constexpr TextRow kPriceOiAction{"price_oi_breakdown_action", "Price/OI action", "Tindakan Harga/OI", "价格/持仓量行为", "價格/持倉量行為"};
// Differs from kCvdConfirmation only in English capitals and in its key; this one labels a part of
// the confidence breakdown.
inline constexpr TextRow kCvdScore{"price_oi_breakdown_cvd", "CVD confirmation", "Pengesahan CVD", "CVD 确认", "CVD 確認"};
inline constexpr TextRow kFundingScore{"price_oi_breakdown_funding", "Funding crowding", "Kesesakan pembiayaan", "资金费率拥挤", "資金費率擁擠"};

// The summary rankings.
inline constexpr TextRow kRankingsIntro{"price_oi_rankings_intro", "Latest fresh closed {timeframe} readings across your symbols. Bullish ranks New Longs and Short Covering with positive scores; Bearish ranks New Shorts and Long Liquidation with negative scores. Strongest composite scores appear first.", "Bacaan {timeframe} tertutup terkini merentas simbol anda. Menaik menyenaraikan Posisi Panjang Baharu dan Tutup Jual dengan skor positif; Menurun menyenaraikan Posisi Pendek Baharu dan Pembubaran Posisi Panjang dengan skor negatif. Skor komposit terkuat dipaparkan dahulu.", "您关注币种最新收盘的 {timeframe} 读数。看多榜列出正分的新多与空头回补；看空榜列出负分的新空与多头爆仓。综合评分最强的排在最前。", "您關注幣種最新收盤的 {timeframe} 讀數。看多榜列出正分的新多與空頭回補；看空榜列出負分的新空與多頭爆倉。綜合評分最強的排在最前。"};
// An empty ranking means that no reading met the rules, not that loading failed.
inline constexpr TextRow kRankingsEmpty{"price_oi_rankings_empty", "No fresh directional candidates meet these ranking rules.", "Tiada calon berarah terkini yang memenuhi peraturan kedudukan ini.", "暂无符合排名规则的最新方向候选。", "暫無符合排名規則的最新方向候選。"};
// The historical outcomes.
inline constexpr TextRow kOutcomesIntro{"price_oi_outcomes_intro", "How each Price/OI action played out on this coin and timeframe over the last {days} days. Read the sample size before the rates.", "Bagaimana setiap tindakan Harga/OI berakhir pada syiling dan jangka masa ini sepanjang {days} hari lalu. Baca saiz sampel sebelum kadarnya.", "过去 {days} 天内，每种价格/持仓量行为在该币种和周期上的后续表现。请先看样本量，再看比率。", "過去 {days} 天內，每種價格/持倉量行為在該幣種和週期上的後續表現。請先看樣本量，再看比率。"};
inline constexpr TextRow kCurrentState{"price_oi_current_state", "Current state", "Keadaan semasa", "当前状态", "當前狀態"};
// Contains no placeholder and can be shown exactly as it stands.
inline constexpr TextRow kOutcomesDisclaimer{"price_oi_outcomes_disclaimer", "Historical observations are informational and do not guarantee future results.", "Pemerhatian sejarah adalah untuk makluman dan tidak menjamin keputusan masa hadapan.", "历史观察仅供参考，不保证未来结果。", "歷史觀察僅供參考，不保證未來結果。"};
// A bare heading that needs a length of time beside it to make sense.
inline constexpr TextRow kAfter{"price_oi_outcome_after", "After", "Selepas", "之后", "之後"};
inline constexpr TextRow kSampleCount{"price_oi_outcome_samples", "Samples", "Sampel", "样本", "樣本"};
// A rate means little without the sample count, which is why the introduction asks for that to be
// read first.
inline constexpr TextRow kWinRate{"price_oi_outcome_win_rate", "Win Rate", "Kadar Menang", "胜率", "勝率"};
inline constexpr TextRow kAverageReturn{"price_oi_outcome_average_return", "Average Return", "Pulangan Purata", "平均回报", "平均回報"};
// Movement in favour of the action, so for a bearish action a falling price is favourable; the
// word does not mean "up".
inline constexpr TextRow kFavorable{"price_oi_outcome_favorable", "Favorable Movement", "Pergerakan Memihak", "有利波动", "有利波動"};
inline constexpr TextRow kAdverse{"price_oi_outcome_adverse", "Adverse Movement", "Pergerakan Bertentangan", "不利波动", "不利波動"};
// For a neutral state that still has an earlier directional event to report. It warns that the
// figures belong to that event and not to the present.
inline constexpr TextRow kNoticeRecentEvent{"price_oi_notice_recent_event", "The current Price/OI state is neutral. The statistics below use the most recent directional event.", "Keadaan Harga/OI semasa adalah neutral. Statistik di bawah menggunakan peristiwa berarah yang terkini.", "当前价格/持仓量状态为中性。以下统计使用最近一次方向性事件。", "當前價格/持倉量狀態為中性。以下統計使用最近一次方向性事件。"};
// For a neutral state with no outcome shown at all, so it should not appear above a table of
// statistics.
inline constexpr TextRow kNoticeNeutral{"price_oi_notice_neutral", "The current Price/OI state is neutral, so no directional outcome is calculated.", "Keadaan Harga/OI semasa adalah neutral, jadi tiada hasil berarah dikira.", "当前价格/持仓量状态为中性，因此不计算方向性结果。", "當前價格/持倉量狀態為中性，因此不計算方向性結果。"};
// Here the action is known but none of its samples has completed, which is a lack of history and
// not a neutral state.
inline constexpr TextRow kNoticeInsufficient{"price_oi_notice_insufficient", "No completed historical samples are available for this action and timeframe yet.", "Belum ada sampel sejarah lengkap untuk tindakan dan jangka masa ini.", "该行为和周期暂无已完成的历史样本。", "該行為和週期暫無已完成的歷史樣本。"};
// {time} identifies the event the statistics refer to, which matters most when the current state
// is neutral.
inline constexpr TextRow kDirectionalEvent{"price_oi_directional_event", "Directional event: {time}", "Peristiwa berarah: {time}", "方向性事件：{time}", "方向性事件：{time}"};
// clang-format on

inline constexpr const TextRow* kAll[] = {
    &kSummaryView,
    &kOverviewView,
    &kChartView,
    &kOutcomesView,
    &kFilterTitle,
    &kCoinLabel,
    &kTimeframeLabel,
    &kWindowLabel,
    &kWindow6h,
    &kWindow24h,
    &kWindow7d,
    &kStale,
    &kRecoveryProgress,
    &kRecoveryExpired,
    &kRecoveryStatus,
    &kLegendPrice,
    &kLegendOi,
    &kRegimeChange,
    &kLegendNewLongs,
    &kLegendNewShorts,
    &kLegendShortCovering,
    &kLegendLongLiquidation,
    &kNewLongs,
    &kNewShorts,
    &kShortCovering,
    &kLongLiquidation,
    &kNeutral,
    &kHealthyBullish,
    &kReboundWatch,
    &kBearishContinuation,
    &kSqueezeWatch,
    &kCrowdedLong,
    &kCrowdedShort,
    &kNormal,
    &kMarketAction,
    &kCompositeScore,
    &kLivePrice,
    &kPriceChange,
    &kOpenInterest,
    &kCvdConfirmation,
    &kFundingRate,
    &kUsdtValue,
    &kLiveChange,
    &kOiAnomaly,
    &kPersistence,
    &kAlignment,
    &kMacdConfluence,
    &kScannerConfluence,
    &kBreakdown,
    &kExtreme,
    &kHigh,
    &kElevated,
    &kInsufficientHistory,
    &kAligned,
    &kMixed,
    &kPartial,
    &kNoData,
    &kConfirmed,
    &kConflict,
    &kWatchOnly,
    &kAnomalyDetail,
    &kSamples,
    &kCandles,
    &kNoisy,
    &kStable,
    &kRecentChanges,
    &kConfirmations,
    &kOpposing,
    &kConfidence,
    &kPriceOiAction,
    &kCvdScore,
    &kFundingScore,
    &kRankingsIntro,
    &kRankingsEmpty,
    &kOutcomesIntro,
    &kCurrentState,
    &kOutcomesDisclaimer,
    &kAfter,
    &kSampleCount,
    &kWinRate,
    &kAverageReturn,
    &kFavorable,
    &kAdverse,
    &kNoticeRecentEvent,
    &kNoticeNeutral,
    &kNoticeInsufficient,
    &kDirectionalEvent,
};

}  // namespace price_oi::texts
