/*
 * Supplies the wording for placing, listing, editing and closing simulated trades, as compile-time
 * rows of a text key and the English, Malay, Simplified Chinese and Traditional Chinese texts, in
 * that order. Rows with braces are templates whose placeholders are spelled alike in every
 * language, so one set of values fills any of them. The table at the end points at each row once,
 * in declaration order. Its size is written out: a new row needs both its pointer and a larger
 * count, because too many entries don't compile and a count set too high leaves null pointers at
 * the end.
 */
#pragma once
// The simulated trades' own words in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace strategy::strategy_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kFieldRequired{"strategy_field_required", "This field is required", "Medan ini diperlukan", "此栏为必填项", "此欄為必填項"};
// Covers an entry that can't be used as an amount and names no limit; kFieldRequired is the
// wording for a field left out.
inline constexpr TextRow kValidAmount{"strategy_valid_amount", "Enter a valid amount", "Masukkan jumlah yang sah", "请输入有效的数值", "請輸入有效的數值"};
// Both ends are included: 1 and 200 are fine by this wording, 0 and 201 aren't. The limits are
// written into each language, so they have to change together with the check that shows this row.
inline constexpr TextRow kLeverageRange{"strategy_leverage_range", "Enter a leverage from 1 to 200", "Masukkan leveraj dari 1 hingga 200", "请输入 1 至 200 的杠杆", "請輸入 1 至 200 的槓桿"};
// Below is strict: with a LONG entry at 100, a stop at 99 fits the wording and one at 100 doesn't.
inline constexpr TextRow kLongStopBelow{"strategy_long_stop_below", "Stop loss must be below the entry price for a LONG trade", "Henti rugi mesti di bawah harga masuk untuk dagangan LONG", "做多交易的止损价必须低于入场价", "做多交易的停損價必須低於進場價"};
// The mirror of the LONG row: with a SHORT entry at 100, a stop at 101 fits and one at 100
// doesn't.
inline constexpr TextRow kShortStopAbove{"strategy_short_stop_above", "Stop loss must be above the entry price for a SHORT trade", "Henti rugi mesti di atas harga masuk untuk dagangan SHORT", "做空交易的止损价必须高于入场价", "做空交易的停損價必須高於進場價"};
// A target is on the opposite side of the entry from the stop: for a LONG entry at 100, the stop
// might be 95 and the target 110.
inline constexpr TextRow kLongTargetAbove{"strategy_long_target_above", "Take profit must be above the entry price for a LONG trade", "Ambil untung mesti di atas harga masuk untuk dagangan LONG", "做多交易的止盈价必须高于入场价", "做多交易的停利價必須高於進場價"};
// For a SHORT entry at 100, the stop might be 105 and the target 90. The four side rows name the
// trade's direction, so picking the wrong one would contradict the form.
inline constexpr TextRow kShortTargetBelow{"strategy_short_target_below", "Take profit must be below the entry price for a SHORT trade", "Ambil untung mesti di bawah harga masuk untuk dagangan SHORT", "做空交易的止盈价必须低于入场价", "做空交易的停利價必須低於進場價"};
// The percent sign is in the row, so the value goes in without one: an entry of 110 against a
// current price of 100 gives 10. The text asks the member to check and lets them continue, unlike
// the side rows above, which say "must".
inline constexpr TextRow kLongDeviation{"strategy_long_deviation", "The LONG entry price is {percent}% above the current Binance price. Verify the symbol and price before continuing.", "Harga masuk LONG adalah {percent}% di atas harga Binance semasa. Sahkan simbol dan harga sebelum meneruskan.", "做多入场价比当前 Binance 价格高 {percent}%。继续之前请核对交易对和价格。", "做多進場價比目前 Binance 價格高 {percent}%。繼續之前請核對交易對和價格。"};
// The word "below" already carries the direction, so the value is the size of the gap without a
// minus: an entry of 90 against a current price of 100 gives 10, not -10.
inline constexpr TextRow kShortDeviation{"strategy_short_deviation", "The SHORT entry price is {percent}% below the current Binance price. Verify the symbol and price before continuing.", "Harga masuk SHORT adalah {percent}% di bawah harga Binance semasa. Sahkan simbol dan harga sebelum meneruskan.", "做空入场价比当前 Binance 价格低 {percent}%。继续之前请核对交易对和价格。", "做空進場價比目前 Binance 價格低 {percent}%。繼續之前請核對交易對和價格。"};
// A percentage or a side of the trade has no meaning without an entry to measure from, hence a
// text of its own beside kFieldRequired.
inline constexpr TextRow kEntryFirst{"strategy_entry_first", "Enter the entry price first", "Masukkan harga masuk dahulu", "请先输入入场价", "請先輸入進場價"};
// Neither placeholder has a percent sign behind it, so both values have to bring their own sign
// and unit. At 10x, a price move of 2% is an ROI of 20%: "ROI +20% (price +2%)" when filled with
// "+20%" and "+2%".
inline constexpr TextRow kRoiLabel{"strategy_roi_label", "ROI {roi} (price {move})", "ROI {roi} (harga {move})", "ROI {roi}（价格 {move}）", "ROI {roi}（價格 {move}）"};
// Like kRoiLabel, it takes the ROI with its unit included. It speaks of isolated margin only, so
// it doesn't fit a trade on cross margin.
inline constexpr TextRow kBeyondLiquidation{"strategy_beyond_liquidation", "Beyond isolated liquidation ({roi}): will be refused", "Melepasi pembubaran terasing ({roi}): akan ditolak", "超出逐仓强平线（{roi}）：将被拒绝", "超出逐倉強平線（{roi}）：將被拒絕"};
// Here the "x" and the percent signs are in the row, so both values are bare numbers. The move is
// 100 divided by the leverage: 20x gives 5, and 200x gives 0.5, so rounding to whole numbers would
// make the sentence wrong.
inline constexpr TextRow kRoiExplain{"strategy_roi_explain", "Percentages are ROI on the margin: at {leverage}x, 100% is a {move}% price move.", "Peratusan ialah ROI atas margin: pada {leverage}x, 100% ialah pergerakan harga {move}%.", "百分比为保证金回报率：在 {leverage}x 下，100% 相当于 {move}% 的价格变动。", "百分比為保證金報酬率：在 {leverage}x 下，100% 相當於 {move}% 的價格變動。"};
inline constexpr TextRow kTradingTitle{"strategy_trading_title", "Trading (Simulated)", "Dagangan (Simulasi)", "交易（模拟）", "交易（模擬）"};
// A promise to the member about what placing a trade does, so it has to stay true of the whole
// flow and keep the same meaning in all four languages.
inline constexpr TextRow kSimulatedNotice{"strategy_simulated_notice", "Simulated trades only - no orders are sent to any exchange and no real money is used.", "Dagangan simulasi sahaja - tiada pesanan dihantar ke mana-mana bursa dan tiada wang sebenar digunakan.", "仅为模拟交易 - 不会向任何交易所发送订单，也不使用真实资金。", "僅為模擬交易 - 不會向任何交易所發送訂單，也不使用真實資金。"};
inline constexpr TextRow kSymbol{"strategy_symbol", "Symbol", "Simbol", "交易对", "交易對"};
// For a list that couldn't be fetched. An empty list that did arrive is a different case, worded
// by kNoCoins; mixing them would tell a member with coins that they have none.
inline constexpr TextRow kSymbolsFailed{"strategy_symbols_failed", "Configured symbols could not be loaded. Tap refresh to retry.", "Simbol yang dikonfigurasi tidak dapat dimuatkan. Ketik muat semula untuk mencuba lagi.", "无法加载已设置的交易对。点击刷新重试。", "無法載入已設定的交易對。點擊重新整理重試。"};
inline constexpr TextRow kNoCoins{"strategy_no_coins", "No coins added yet.", "Belum ada syiling ditambah.", "尚未添加币种。", "尚未新增幣種。"};
inline constexpr TextRow kRetry{"strategy_retry", "Retry", "Cuba lagi", "重试", "重試"};
inline constexpr TextRow kDirection{"strategy_direction", "Direction", "Arah", "方向", "方向"};
// Malay keeps the English LONG and SHORT while both Chinese texts translate them. These are words
// to show, so a direction shouldn't be compared against or read back from them.
inline constexpr TextRow kLong{"strategy_long", "LONG", "LONG", "做多", "做多"};
inline constexpr TextRow kShort{"strategy_short", "SHORT", "SHORT", "做空", "做空"};
inline constexpr TextRow kMarginMode{"strategy_margin_mode", "Margin mode", "Mod margin", "保证金模式", "保證金模式"};
inline constexpr TextRow kCross{"strategy_cross", "Cross", "Silang", "全仓", "全倉"};
// The Malay and Chinese terms match those in kBeyondLiquidation; change them together so the
// refusal still names the mode the member picked.
inline constexpr TextRow kIsolated{"strategy_isolated", "Isolated", "Terasing", "逐仓", "逐倉"};
inline constexpr TextRow kLeverage{"strategy_leverage", "Leverage", "Leveraj", "杠杆", "槓桿"};
// States three rules of the form at once: the leverage is prefilled per coin, it can't change
// after placing, and a stop past the estimated liquidation price is refused. If one of them
// changes, this text has to follow.
inline constexpr TextRow kLeverageHint{"strategy_leverage_hint", "Filled in with the last leverage used for this coin; fixed once the trade is placed. A stop loss beyond the estimated liquidation price is refused.", "Diisi dengan leveraj terakhir untuk syiling ini; tetap setelah dagangan dibuat. Henti rugi melepasi anggaran harga pembubaran ditolak.", "自动填入该币种上次使用的杠杆；下单后不可更改。超出预估强平价的止损会被拒绝。", "自動填入該幣種上次使用的槓桿；下單後不可更改。超出預估強平價的停損會被拒絕。"};
inline constexpr TextRow kCurrentPrice{"strategy_current_price", "Current Price", "Harga Semasa", "当前价格", "目前價格"};
// Names the price source, as kPriceFailed and the two deviation rows also do; a different source
// means changing all four rows.
inline constexpr TextRow kPriceLive{"strategy_price_live", "Live reference from Binance USD-M Futures", "Rujukan langsung dari Binance USD-M Futures", "来自 Binance U 本位合约的实时参考", "來自 Binance U 本位合約的即時參考"};
inline constexpr TextRow kPriceFailed{"strategy_price_failed", "Current Binance price is unavailable. Tap refresh to retry.", "Harga Binance semasa tidak tersedia. Ketik muat semula untuk mencuba lagi.", "当前 Binance 价格不可用。点击刷新重试。", "目前 Binance 價格無法取得。點擊重新整理重試。"};
inline constexpr TextRow kEntryPrice{"strategy_entry_price", "Entry Price", "Harga Masuk", "入场价", "進場價"};
inline constexpr TextRow kEntryTime{"strategy_entry_time", "Entry Time", "Masa Masuk", "入场时间", "進場時間"};
inline constexpr TextRow kStopLoss{"strategy_stop_loss", "Stop Loss (SL)", "Henti Rugi (SL)", "止损 (SL)", "停損 (SL)"};
// The first target carries no "optional" mark, unlike targets 2 and 3, so the labels themselves
// tell the member which fields may stay empty.
inline constexpr TextRow kTakeProfit{"strategy_take_profit", "Take Profit (TP)", "Ambil Untung (TP)", "止盈 (TP)", "停利 (TP)"};
inline constexpr TextRow kTakeProfit2{"strategy_take_profit_2", "Take Profit 2 (optional)", "Ambil Untung 2 (pilihan)", "止盈 2（可选）", "停利 2（選填）"};
inline constexpr TextRow kTakeProfit3{"strategy_take_profit_3", "Take Profit 3 (optional)", "Ambil Untung 3 (pilihan)", "止盈 3（可选）", "停利 3（選填）"};
inline constexpr TextRow kDescription{"strategy_description", "Description (optional)", "Keterangan (pilihan)", "说明（可选）", "說明（選填）"};
inline constexpr TextRow kStatus{"strategy_status", "Status", "Status", "状态", "狀態"};
// The name differs from its key "strategy_all" because kAll is taken by the table below; renaming
// the constant to match would clash with it.
inline constexpr TextRow kAllStatus{"strategy_all", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kOpen{"strategy_open", "Open", "Terbuka", "持仓中", "持倉中"};
inline constexpr TextRow kClosed{"strategy_closed", "Closed", "Ditutup", "已平仓", "已平倉"};
// The score goes in exactly as given, since the row adds neither a percent sign nor a maximum.
inline constexpr TextRow kConfidence{"strategy_confidence", "Confidence Score: {score}", "Skor Keyakinan: {score}", "信心分数：{score}", "信心分數：{score}"};
inline constexpr TextRow kPlaceTrade{"strategy_place_trade", "Place Trade", "Buat Dagangan", "下单", "下單"};
// The "#" is in the row, so the id is passed bare: id 12 and symbol BTC give "Trade #12 for BTC
// placed successfully."
inline constexpr TextRow kPlaced{"strategy_placed", "Trade #{id} for {symbol} placed successfully.", "Dagangan #{id} untuk {symbol} berjaya diletakkan.", "交易 #{id}（{symbol}）已成功建立。", "交易 #{id}（{symbol}）已成功建立。"};
// The wording says estimated in every language; keep that, as kLeverageHint calls the same price
// an estimate.
inline constexpr TextRow kLiquidationLine{"strategy_liquidation_line", "Est. liquidation price: {price}", "Anggaran harga pembubaran: {price}", "预估强平价：{price}", "預估強平價：{price}"};
// Placing, loading and updating each have their own failure row, so the member can tell which
// action didn't go through. None has a placeholder, so a reason can't be filled into them.
inline constexpr TextRow kPlaceFailed{"strategy_place_failed", "Error placing trade", "Ralat membuat dagangan", "下单出错", "下單出錯"};
inline constexpr TextRow kTradeListing{"strategy_trade_listing", "Trade Listing", "Senarai Dagangan", "交易列表", "交易列表"};
inline constexpr TextRow kRefresh{"strategy_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
// Describes a list that loaded with nothing in it, as opposed to kLoadFailed.
inline constexpr TextRow kNoTrades{"strategy_no_trades", "No trades found", "Tiada dagangan ditemui", "未找到交易", "未找到交易"};
inline constexpr TextRow kLoadFailed{"strategy_load_failed", "Error loading trades", "Ralat memuatkan dagangan", "加载交易出错", "載入交易出錯"};
inline constexpr TextRow kEditTrade{"strategy_edit_trade", "Edit Trade: {symbol}", "Sunting Dagangan: {symbol}", "编辑交易：{symbol}", "編輯交易：{symbol}"};
inline constexpr TextRow kSaveChanges{"strategy_save_changes", "Save Changes", "Simpan Perubahan", "保存更改", "儲存變更"};
inline constexpr TextRow kCloseTrade{"strategy_close_trade", "Close Trade", "Tutup Dagangan", "平仓", "平倉"};
inline constexpr TextRow kExitPrice{"strategy_exit_price", "Exit Price", "Harga Keluar", "出场价", "出場價"};
inline constexpr TextRow kExitReason{"strategy_exit_reason", "Exit Reason (optional)", "Sebab Keluar (pilihan)", "出场原因（可选）", "出場原因（選填）"};
// Success of an edit; closing has its own row, kClosedDone, since a closed trade is more than a
// changed one.
inline constexpr TextRow kUpdated{"strategy_updated", "Trade updated successfully", "Dagangan berjaya dikemas kini", "交易已成功更新", "交易已成功更新"};
inline constexpr TextRow kClosedDone{"strategy_closed_done", "Trade closed successfully", "Dagangan berjaya ditutup", "交易已成功平仓", "交易已成功平倉"};
inline constexpr TextRow kUpdateFailed{"strategy_update_failed", "Error updating trade", "Ralat mengemas kini dagangan", "更新交易出错", "更新交易出錯"};
// For a symbol whose trade was open earlier and no longer is, as "any more" says; it isn't a
// general empty-list text like kNoTrades.
inline constexpr TextRow kNoOpenTrade{"strategy_no_open_trade", "{symbol} has no open trade any more.", "{symbol} tiada lagi dagangan terbuka.", "{symbol} 已没有未平仓交易。", "{symbol} 已沒有未平倉交易。"};
// Repeats the simulated mark of kTradingTitle, so that this list isn't taken for real positions.
inline constexpr TextRow kOpenTradesTitle{"strategy_open_trades_title", "Open Trades (Simulated)", "Dagangan Terbuka (Simulasi)", "未平仓交易（模拟）", "未平倉交易（模擬）"};
// clang-format on

inline constexpr std::array<const TextRow*, 60> kAll = {&kFieldRequired,
                                                        &kValidAmount,
                                                        &kLeverageRange,
                                                        &kLongStopBelow,
                                                        &kShortStopAbove,
                                                        &kLongTargetAbove,
                                                        &kShortTargetBelow,
                                                        &kLongDeviation,
                                                        &kShortDeviation,
                                                        &kEntryFirst,
                                                        &kRoiLabel,
                                                        &kBeyondLiquidation,
                                                        &kRoiExplain,
                                                        &kTradingTitle,
                                                        &kSimulatedNotice,
                                                        &kSymbol,
                                                        &kSymbolsFailed,
                                                        &kNoCoins,
                                                        &kRetry,
                                                        &kDirection,
                                                        &kLong,
                                                        &kShort,
                                                        &kMarginMode,
                                                        &kCross,
                                                        &kIsolated,
                                                        &kLeverage,
                                                        &kLeverageHint,
                                                        &kCurrentPrice,
                                                        &kPriceLive,
                                                        &kPriceFailed,
                                                        &kEntryPrice,
                                                        &kEntryTime,
                                                        &kStopLoss,
                                                        &kTakeProfit,
                                                        &kTakeProfit2,
                                                        &kTakeProfit3,
                                                        &kDescription,
                                                        &kStatus,
                                                        &kAllStatus,
                                                        &kOpen,
                                                        &kClosed,
                                                        &kConfidence,
                                                        &kPlaceTrade,
                                                        &kPlaced,
                                                        &kLiquidationLine,
                                                        &kPlaceFailed,
                                                        &kTradeListing,
                                                        &kRefresh,
                                                        &kNoTrades,
                                                        &kLoadFailed,
                                                        &kEditTrade,
                                                        &kSaveChanges,
                                                        &kCloseTrade,
                                                        &kExitPrice,
                                                        &kExitReason,
                                                        &kUpdated,
                                                        &kClosedDone,
                                                        &kUpdateFailed,
                                                        &kNoOpenTrade,
                                                        &kOpenTradesTitle};

}  // namespace strategy::strategy_texts
