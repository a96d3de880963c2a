#pragma once
// The simulated trades' own words in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace strategy::strategy_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kFieldRequired{"strategy_field_required", "This field is required", "Medan ini diperlukan", "此栏为必填项", "此欄為必填項"};
inline constexpr TextRow kValidAmount{"strategy_valid_amount", "Enter a valid amount", "Masukkan jumlah yang sah", "请输入有效的数值", "請輸入有效的數值"};
inline constexpr TextRow kLeverageRange{"strategy_leverage_range", "Enter a leverage from 1 to 200", "Masukkan leveraj dari 1 hingga 200", "请输入 1 至 200 的杠杆", "請輸入 1 至 200 的槓桿"};
inline constexpr TextRow kLongStopBelow{"strategy_long_stop_below", "Stop loss must be below the entry price for a LONG trade", "Henti rugi mesti di bawah harga masuk untuk dagangan LONG", "做多交易的止损价必须低于入场价", "做多交易的停損價必須低於進場價"};
inline constexpr TextRow kShortStopAbove{"strategy_short_stop_above", "Stop loss must be above the entry price for a SHORT trade", "Henti rugi mesti di atas harga masuk untuk dagangan SHORT", "做空交易的止损价必须高于入场价", "做空交易的停損價必須高於進場價"};
inline constexpr TextRow kLongTargetAbove{"strategy_long_target_above", "Take profit must be above the entry price for a LONG trade", "Ambil untung mesti di atas harga masuk untuk dagangan LONG", "做多交易的止盈价必须高于入场价", "做多交易的停利價必須高於進場價"};
inline constexpr TextRow kShortTargetBelow{"strategy_short_target_below", "Take profit must be below the entry price for a SHORT trade", "Ambil untung mesti di bawah harga masuk untuk dagangan SHORT", "做空交易的止盈价必须低于入场价", "做空交易的停利價必須低於進場價"};
inline constexpr TextRow kLongDeviation{"strategy_long_deviation", "The LONG entry price is {percent}% above the current Binance price. Verify the symbol and price before continuing.", "Harga masuk LONG adalah {percent}% di atas harga Binance semasa. Sahkan simbol dan harga sebelum meneruskan.", "做多入场价比当前 Binance 价格高 {percent}%。继续之前请核对交易对和价格。", "做多進場價比目前 Binance 價格高 {percent}%。繼續之前請核對交易對和價格。"};
inline constexpr TextRow kShortDeviation{"strategy_short_deviation", "The SHORT entry price is {percent}% below the current Binance price. Verify the symbol and price before continuing.", "Harga masuk SHORT adalah {percent}% di bawah harga Binance semasa. Sahkan simbol dan harga sebelum meneruskan.", "做空入场价比当前 Binance 价格低 {percent}%。继续之前请核对交易对和价格。", "做空進場價比目前 Binance 價格低 {percent}%。繼續之前請核對交易對和價格。"};
inline constexpr TextRow kEntryFirst{"strategy_entry_first", "Enter the entry price first", "Masukkan harga masuk dahulu", "请先输入入场价", "請先輸入進場價"};
inline constexpr TextRow kRoiLabel{"strategy_roi_label", "ROI {roi} (price {move})", "ROI {roi} (harga {move})", "ROI {roi}（价格 {move}）", "ROI {roi}（價格 {move}）"};
inline constexpr TextRow kBeyondLiquidation{"strategy_beyond_liquidation", "Beyond isolated liquidation ({roi}): will be refused", "Melepasi pembubaran terasing ({roi}): akan ditolak", "超出逐仓强平线（{roi}）：将被拒绝", "超出逐倉強平線（{roi}）：將被拒絕"};
inline constexpr TextRow kRoiExplain{"strategy_roi_explain", "Percentages are ROI on the margin: at {leverage}x, 100% is a {move}% price move.", "Peratusan ialah ROI atas margin: pada {leverage}x, 100% ialah pergerakan harga {move}%.", "百分比为保证金回报率：在 {leverage}x 下，100% 相当于 {move}% 的价格变动。", "百分比為保證金報酬率：在 {leverage}x 下，100% 相當於 {move}% 的價格變動。"};
// clang-format on

inline constexpr std::array<const TextRow*, 13> kAll = {
    &kFieldRequired,   &kValidAmount,       &kLeverageRange, &kLongStopBelow,  &kShortStopAbove,
    &kLongTargetAbove, &kShortTargetBelow,  &kLongDeviation, &kShortDeviation, &kEntryFirst,
    &kRoiLabel,        &kBeyondLiquidation, &kRoiExplain};

}  // namespace strategy::strategy_texts
