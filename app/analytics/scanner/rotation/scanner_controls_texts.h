/*
 * Holds the words as compile-time rows, each made of a lookup key and then the English, Malay,
 * Simplified Chinese and Traditional Chinese text, in that order. The rows are single named
 * constants, so a view can take the one it needs directly, and kControlsTexts at the end copies
 * them into one array for code that walks the whole set. Nothing ties the two together: a row that
 * is declared but not listed there still compiles and is simply absent from the walk. The array
 * takes its size from its entries, so adding a row needs no count to be changed.
 */
#pragma once
// Scanner Intelligence's words of the controls, the filters sheet, the rotation map, the legends,
// the data-freshness line and the export title, in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace scanner::texts {

using ::texts::TextRow;

// clang-format off
// View titles, in the tabs and the export title.
inline constexpr TextRow kViewLeaders{"scanner_intelligence_view_leaders", "Summary", "Ringkasan", "汇总", "摘要"};
// The Traditional text here differs from the Simplified one only in the form of its characters,
// which is not so for other rows; each column is therefore kept as its own wording and not
// converted from its neighbour.
inline constexpr TextRow kViewRotation{"scanner_intelligence_view_rotation", "Rotation Map", "Peta Putaran", "轮动地图", "輪動地圖"};
inline constexpr TextRow kViewFunnel{"scanner_intelligence_view_funnel", "Opportunity Funnel", "Corong Peluang", "机会漏斗", "機會漏斗"};
// Chinese regional usage differs in the word itself: "signal" is 信号 in the Simplified column and
// 訊號 in the Traditional one. kBreakouts makes the same choice, so a new row about signals should
// follow it.
inline constexpr TextRow kViewReplay{"scanner_intelligence_view_replay", "Signal Replay", "Ulangan Isyarat", "信号回放", "訊號回放"};
inline constexpr TextRow kViewConfluence{"scanner_intelligence_view_confluence", "Scanner Confluence", "Keselarasan Pengimbas", "扫描器汇合确认", "掃描器匯合確認"};
inline constexpr TextRow kViewOutcomes{"scanner_intelligence_view_outcomes", "Outcomes", "Hasil", "结果分析", "結果分析"};
// The key and the constant speak of recent breakouts while the text shown is about a breakout's
// lifecycle. Search by key or constant to find the row, and leave the key alone when only the
// wording changes.
inline constexpr TextRow kViewRecentBreakouts{"scanner_intelligence_view_recent_breakouts", "Breakout Lifecycle", "Kitar Hayat Penembusan", "突破生命周期", "突破生命週期"};

// Controls.
inline constexpr TextRow kFilterAndSort{"scanner_intelligence_filter_and_sort", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
inline constexpr TextRow kSymbol{"scanner_intelligence_symbol", "Symbol", "Simbol", "交易标的", "交易標的"};
// Both Chinese columns hold the same two characters. Equal texts are valid in a row, as with
// kDirection and kCancel, so a repeated column is no sign of a forgotten translation.
inline constexpr TextRow kAll{"scanner_intelligence_all", "All", "Semua", "全部", "全部"};
// The period the data is grouped by, as opposed to the span looked back over in kTimeWindow. All
// four languages use different words for the two, and they must stay distinguishable because both
// belong to the controls.
inline constexpr TextRow kTimeframe{"scanner_intelligence_timeframe", "Timeframe", "Rangka masa", "时间周期", "時間週期"};
inline constexpr TextRow kTimeWindow{"scanner_intelligence_time_window", "Time window", "Tempoh masa", "时间窗口", "時間窗口"};

// The filters sheet.
inline constexpr TextRow kScannerFilters{"scanner_intelligence_scanner_filters", "Scanner filters", "Penapis pengimbas", "扫描筛选器", "掃描篩選器"};
inline constexpr TextRow kDirection{"scanner_intelligence_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kEvent{"scanner_intelligence_event", "Event", "Peristiwa", "事件", "事件"};
// A full phrase of its own, not put together from a "minimum" and kConfidence: word order differs
// between the languages (Malay puts "minimum" last, Chinese puts it first), so joining two rows
// could not give all four texts.
inline constexpr TextRow kMinimumConfidence{"scanner_intelligence_minimum_confidence", "Minimum confidence", "Keyakinan minimum", "最低置信度", "最低置信度"};
// Names the view that kViewLeaders titles, with the same noun in each language (Summary,
// Ringkasan, 汇总, 摘要). Rewording that title means rewording this row too, or the sheet would speak
// of a view the tabs do not show.
inline constexpr TextRow kSortSummary{"scanner_intelligence_sort_summary", "Sort Summary", "Susun Ringkasan", "汇总排序", "摘要排序"};
inline constexpr TextRow kOpportunity{"scanner_intelligence_opportunity", "Opportunity", "Peluang", "机会", "機會"};
inline constexpr TextRow kStability{"scanner_intelligence_stability", "Stability", "Kestabilan", "稳定度", "穩定度"};
inline constexpr TextRow kBreakouts{"scanner_intelligence_breakouts", "Breakouts", "Penembusan", "突破信号", "突破訊號"};
inline constexpr TextRow kLeaderboardSize{"scanner_intelligence_leaderboard_size", "Leaderboard size", "Saiz papan kedudukan", "排行榜数量", "排行榜數量"};
// The number is part of the key and of every text, not filled in at run time. Offering another
// size, say 50, takes a new row with its own key; editing the digits here would leave the key and
// the constant's name saying 12.
inline constexpr TextRow kTop12{"scanner_intelligence_top_12", "Top 12", "12 teratas", "前 12", "前 12"};
inline constexpr TextRow kTop25{"scanner_intelligence_top_25", "Top 25", "25 teratas", "前 25", "前 25"};
inline constexpr TextRow kClearFilters{"scanner_intelligence_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};
inline constexpr TextRow kCancel{"scanner_intelligence_cancel", "Cancel", "Batal", "取消", "取消"};
// Traditional Chinese uses 套用 for applying a setting, where Simplified uses 应用. A mechanical
// change of script would give a different word.
inline constexpr TextRow kApply{"scanner_intelligence_apply", "Apply", "Guna", "应用", "套用"};

// The rotation map.
inline constexpr TextRow kNoRecentData{"scanner_intelligence_no_recent_data", "No recent data", "Tiada data terkini", "暂无近期数据", "暫無近期資料"};
inline constexpr TextRow kPrice{"scanner_intelligence_price", "Price", "Harga", "价格", "價格"};

// Legends.
inline constexpr TextRow kBullish{"scanner_intelligence_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"scanner_intelligence_bearish", "Bearish", "Menurun", "看跌", "看跌"};
// English and Malay share the spelling, so the repeated text is a real translation.
inline constexpr TextRow kNeutral{"scanner_intelligence_neutral", "Neutral", "Neutral", "中性", "中性"};
inline constexpr TextRow kSupport{"scanner_intelligence_support", "Support", "Sokongan", "支撑", "支撐"};
inline constexpr TextRow kResistance{"scanner_intelligence_resistance", "Resistance", "Rintangan", "阻力", "阻力"};
inline constexpr TextRow kEarlyWarning{"scanner_intelligence_early_warning", "Early warning", "Amaran awal", "早期预警", "早期預警"};
inline constexpr TextRow kBreakoutWatch{"scanner_intelligence_breakout_watch", "Breakout watch", "Pemerhatian penembusan", "突破观察", "突破觀察"};
// Malay uses one noun for both moves and tells them apart by direction, "menaik" for up and
// "menurun" for down; English and Chinese have a separate word for each side of the slash.
inline constexpr TextRow kBreakoutOrBreakdown{"scanner_intelligence_breakout_breakdown", "Breakout / breakdown", "Penembusan menaik / menurun", "突破 / 跌破", "突破 / 跌破"};
inline constexpr TextRow kConfirmedBreakout{"scanner_intelligence_confirmed_breakout", "Confirmed breakout", "Penembusan disahkan", "突破已确认", "突破已確認"};
inline constexpr TextRow kFailedBreakout{"scanner_intelligence_failed_breakout", "Failed breakout", "Penembusan gagal", "突破失败", "突破失敗"};
inline constexpr TextRow kConfidence{"scanner_intelligence_confidence", "Confidence", "Keyakinan", "置信度", "信心分數"};
inline constexpr TextRow kTradeEntry{"scanner_intelligence_trade_entry", "Trade entry", "Kemasukan dagangan", "交易入场", "交易進場"};

// The data-freshness line.
inline constexpr TextRow kDataAge{"scanner_intelligence_data_age", "Data age", "Usia data", "数据时效", "資料時效"};
// Begins with the words of kStatusFailed in each language and then adds what is still on display.
// The two are separate literals, so a change to the shared opening has to be made in both.
inline constexpr TextRow kUpdateFailed{"scanner_intelligence_update_failed", "Update failed — showing last successful data", "Kemas kini gagal — memaparkan data terakhir yang berjaya", "更新失败 — 正在显示上次成功数据", "更新失敗 — 正在顯示上次成功資料"};
// The short form, for a place that only names the state; it makes no promise that older data is
// shown, which kUpdateFailed does.
inline constexpr TextRow kStatusFailed{"scanner_intelligence_status_failed", "Update failed", "Kemas kini gagal", "更新失败", "更新失敗"};
inline constexpr TextRow kStatusStale{"scanner_intelligence_status_stale", "Data is out of date", "Data sudah lapuk", "数据已过时", "資料已過時"};
inline constexpr TextRow kStatusFresh{"scanner_intelligence_status_fresh", "Data is up to date", "Data terkini", "数据为最新", "資料為最新"};
inline constexpr TextRow kRetry{"scanner_intelligence_retry", "Retry", "Cuba lagi", "重试", "重試"};

// The export title.
inline constexpr TextRow kScannerIntelligence{"scanner_intelligence_title", "Scanner Intelligence", "Kecerdasan Pengimbas", "扫描智能分析", "掃描智能分析"};
// The Chinese texts say "partly in agreement", which is narrower than the English word. Reusing
// this row for something merely incomplete would read wrongly in those two columns.
inline constexpr TextRow kPartial{"scanner_intelligence_partial", "Partial", "Separa", "部分一致", "部分一致"};
// The history coverage line: the prefix, x, the middle, y, the end.
inline constexpr TextRow kCoveragePrefix{"scanner_intelligence_coverage_prefix", "History coverage: ", "Liputan sejarah: ", "历史覆盖范围：", "歷史涵蓋範圍："};
// Opens with the unit of x, so it must directly follow the first number. Its closing space in
// English and Malay is what separates "of" from y.
inline constexpr TextRow kCoverageOf{"scanner_intelligence_coverage_of", "h of ", "j daripada ", "小时，共", "小時，共"};
// The unit of y alone. It repeats the unit that opens kCoverageOf, so both have to change
// together.
inline constexpr TextRow kCoverageHours{"scanner_intelligence_coverage_hours", "h", "j", "小时", "小時"};
// clang-format on

inline constexpr std::array kControlsTexts = {kViewLeaders,
                                              kViewRotation,
                                              kViewFunnel,
                                              kViewReplay,
                                              kViewConfluence,
                                              kViewOutcomes,
                                              kViewRecentBreakouts,
                                              kFilterAndSort,
                                              kSymbol,
                                              kAll,
                                              kTimeframe,
                                              kTimeWindow,
                                              kScannerFilters,
                                              kDirection,
                                              kEvent,
                                              kMinimumConfidence,
                                              kSortSummary,
                                              kOpportunity,
                                              kStability,
                                              kBreakouts,
                                              kLeaderboardSize,
                                              kTop12,
                                              kTop25,
                                              kClearFilters,
                                              kCancel,
                                              kApply,
                                              kNoRecentData,
                                              kPrice,
                                              kBullish,
                                              kBearish,
                                              kNeutral,
                                              kSupport,
                                              kResistance,
                                              kEarlyWarning,
                                              kBreakoutWatch,
                                              kBreakoutOrBreakdown,
                                              kConfirmedBreakout,
                                              kFailedBreakout,
                                              kConfidence,
                                              kTradeEntry,
                                              kDataAge,
                                              kUpdateFailed,
                                              kStatusFailed,
                                              kStatusStale,
                                              kStatusFresh,
                                              kRetry,
                                              kScannerIntelligence,
                                              kPartial,
                                              kCoveragePrefix,
                                              kCoverageOf,
                                              kCoverageHours};

}  // namespace scanner::texts
