/*
 * Holds the feed's words as compile-time rows: a lookup key first, then the English, Malay,
 * Simplified Chinese and Traditional Chinese forms, in that order. Other code refers to a row by
 * its address or by reference and asks it for the form of a language, so one row stands for the
 * same word in every language. kAllTexts gathers the addresses of all the rows; nothing ties it to
 * the definitions, so a new row has to be added there by hand. The lifecycle rows and the guide
 * use the same state words and have to be reworded together.
 */
#pragma once
// The breakout lifecycle feed's words in the four languages: the lifecycle states, the filter
// block, the legend, the body and the measurements of an episode card.

#include "common/texts/text_row.h"

namespace scanner::feed_texts {

using ::texts::TextRow;

// clang-format off
// Lifecycle states, as the server names them.
inline constexpr TextRow kFresh{"breakout_feed_state_fresh", "Fresh", "Baharu", "刚发生", "剛發生"};
// The guide quotes this word in all four languages, as it does those of Fresh, Retesting,
// Extended, Failed and Reversed. Rewording a state here without rewording kGuide leaves the legend
// explaining a word the cards no longer show.
inline constexpr TextRow kHolding{"breakout_feed_state_holding", "Holding", "Bertahan", "维持", "維持"};
// The Chinese forms mean price coming back to the breakout level, as they do in the guide, not a
// backtest of a strategy.
inline constexpr TextRow kRetesting{"breakout_feed_state_retesting", "Retesting", "Uji semula", "回测", "回測"};
// In the guide's terms, price is at least 1 ATR beyond the level: with a bullish level of 100 and
// an ATR of 2, that is 102.
inline constexpr TextRow kExtended{"breakout_feed_state_extended", "Extended", "Melanjut", "已延伸", "已延伸"};
inline constexpr TextRow kFailed{"breakout_feed_state_failed", "Failed", "Gagal", "失败", "失敗"};
inline constexpr TextRow kReversed{"breakout_feed_state_reversed", "Reversed", "Berbalik", "已反转", "已反轉"};
// Expired and Pending are the two states the guide does not explain.
inline constexpr TextRow kExpired{"breakout_feed_state_expired", "Expired", "Tamat", "已过期", "已過期"};
inline constexpr TextRow kPending{"breakout_feed_state_pending", "Pending", "Menunggu", "待评估", "待評估"};
// Doubles as the fallback: lifecycleLabelRow returns it for "ALL" and also for any state text it
// does not know.
inline constexpr TextRow kAllStates{"breakout_feed_state_all", "All states", "Semua keadaan", "全部状态", "全部狀態"};
// The filter block, legend and body.
inline constexpr TextRow kFilterTitle{"breakout_feed_filter_title", "Filter and sort", "Tapis dan susun", "筛选和排序", "篩選和排序"};
inline constexpr TextRow kSymbol{"breakout_feed_symbol", "Symbol", "Simbol", "交易对", "交易對"};
// The filter summary uses this row for the coin and the direction; the status has its own wording
// in kAllStates.
inline constexpr TextRow kAll{"breakout_feed_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kFrom{"breakout_feed_from", "From", "Dari", "起始", "起始"};
inline constexpr TextRow kDirection{"breakout_feed_direction", "Direction", "Arah", "方向", "方向"};
inline constexpr TextRow kStatus{"breakout_feed_status", "Status", "Status", "状态", "狀態"};
inline constexpr TextRow kTimeWindow{"breakout_feed_time_window", "Time window", "Tempoh masa", "时间窗口", "時間窗口"};
// The filter summary takes its direction from macd::localizeDirection and does not name this row
// or the next.
inline constexpr TextRow kBullish{"breakout_feed_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"breakout_feed_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kRetry{"breakout_feed_retry", "Retry", "Cuba lagi", "重试", "重試"};
inline constexpr TextRow kNoEpisodes{"breakout_feed_no_episodes", "No breakout episodes in this window.", "Tiada episod penembusan dalam tetingkap ini.", "此时间范围内没有突破事件。", "此時間範圍內沒有突破事件。"};
// The closing remark about 15m matches the default minTimeframe of BreakoutFeedState; a change of
// that default needs a change here in all four languages.
inline constexpr TextRow kGuide{"breakout_feed_guide", "Follows each recent breakout: Fresh, then Holding, Extended (1 ATR beyond the level) or Retesting, and how far price moved. Failed means it closed back through the level without reaching 1 ATR; Reversed means it reached 1 ATR first and closed back later. Short timeframes fail most often, so the list starts at 15m. It is a live tracker, not evidence of an edge.", "Menjejak setiap penembusan terkini: Baharu, kemudian Bertahan, Melanjut (1 ATR melepasi aras) atau Uji semula, dan sejauh mana harga bergerak. Gagal bermaksud harga ditutup kembali merentasi aras tanpa mencapai 1 ATR; Berbalik bermaksud ia mencapai 1 ATR dahulu dan kemudian ditutup kembali. Tempoh masa pendek paling kerap gagal, jadi senarai bermula pada 15m. Ini penjejak langsung, bukan bukti kelebihan.", "跟踪每一次近期突破：刚发生，然后维持、已延伸（超出突破位 1 个 ATR）或回测，以及价格移动了多远。失败表示价格在未达到 1 个 ATR 前收回突破位；已反转表示价格先达到 1 个 ATR，之后又收回。短周期最常失败，因此列表从 15m 开始。这是实时跟踪，并非优势的证据。", "追蹤每一次近期突破：剛發生，然後維持、已延伸（超出突破位 1 個 ATR）或回測，以及價格移動了多遠。失敗表示價格在未達到 1 個 ATR 前收回突破位；已反轉表示價格先達到 1 個 ATR，之後又收回。短週期最常失敗，因此列表從 15m 開始。這是即時追蹤，並非優勢的證據。"};
// An episode card's measurements.
inline constexpr TextRow kPrice{"breakout_feed_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kBreakoutLevel{"breakout_feed_level", "Breakout level", "Paras penembusan", "突破价位", "突破價位"};
inline constexpr TextRow kCurrent{"breakout_feed_current", "Current", "Semasa", "当前价", "目前價"};
inline constexpr TextRow kFromLevel{"breakout_feed_from_level", "From level", "Dari aras", "距突破位", "距突破位"};
inline constexpr TextRow kAge{"breakout_feed_age", "Age", "Usia", "时长", "時長"};
// English and Malay keep the abbreviation, while the Chinese forms spell it out as the largest
// favourable move; kMae is its adverse counterpart and follows the same pattern.
inline constexpr TextRow kMfe{"breakout_feed_mfe", "MFE", "MFE", "最大有利变动", "最大有利變動"};
inline constexpr TextRow kMae{"breakout_feed_mae", "MAE", "MAE", "最大不利变动", "最大不利變動"};
inline constexpr TextRow kEvents{"breakout_feed_events", "Events", "Peristiwa", "事件", "事件"};
inline constexpr TextRow kVolume{"breakout_feed_volume", "Volume", "Volum", "成交量", "成交量"};
inline constexpr TextRow kAtr{"breakout_feed_atr", "ATR", "ATR", "ATR", "ATR"};
inline constexpr TextRow kAligned{"breakout_feed_aligned", "Aligned", "Sejajar", "一致", "一致"};
inline constexpr TextRow kDetectedAt{"breakout_feed_detected_at", "Detected at", "Dikesan pada", "检测时间", "偵測時間"};
inline constexpr TextRow kTrendLanes{"breakout_feed_trend_lanes", "Trend lanes", "Lorong trend", "趋势分轨", "趨勢分軌"};
inline constexpr TextRow kConfidence{"breakout_feed_confidence", "Confidence", "Keyakinan", "置信度", "信心度"};
// clang-format on

inline constexpr const TextRow* kAllTexts[] = {
    &kFresh,     &kHolding,    &kRetesting,  &kExtended,    &kFailed,        &kReversed,
    &kExpired,   &kPending,    &kAllStates,  &kFilterTitle, &kSymbol,        &kAll,
    &kFrom,      &kDirection,  &kStatus,     &kTimeWindow,  &kBullish,       &kBearish,
    &kRetry,     &kNoEpisodes, &kGuide,      &kPrice,       &kBreakoutLevel, &kCurrent,
    &kFromLevel, &kAge,        &kMfe,        &kMae,         &kEvents,        &kVolume,
    &kAtr,       &kAligned,    &kDetectedAt, &kTrendLanes,  &kConfidence};

}  // namespace scanner::feed_texts
