#pragma once
// Coin, trade and MACD texts: a member's coins, coin requests and the coin list, a company's
// coins, strategy trades, the profit report and MACD profiles.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kCoinTexts[] = {
  // A member's coins.
  {"coinLimitReached", "Coin limit reached. You can add up to {maxCoins} coins.", "Had syiling dicapai. Anda boleh menambah sehingga {maxCoins} syiling.", "已达到币种上限。最多可添加 {maxCoins} 个币种。", "已達到幣種上限。最多可新增 {maxCoins} 個幣種。"},
  {"coinAlreadyExists", "{symbol} coin already exists!", "Syiling {symbol} sudah wujud!", "{symbol} 代币已存在！", "{symbol} 代幣已存在！"},
  {"coinDeleted", "Coin deleted successfully", "Syiling berjaya dipadam", "代币删除成功", "代幣刪除成功"},
  {"coinNotFoundOrNotOwned", "Coin not found or not owned by user", "Syiling tidak ditemui atau bukan milik pengguna", "代币不存在或不属于当前用户", "代幣不存在或不屬於目前使用者"},
  {"coinRemovalLimit", "You may remove up to {removalLimit} coins within any rolling 24-hour period.", "Anda boleh memadam sehingga {removalLimit} syiling dalam mana-mana tempoh 24 jam bergerak.", "在任意滚动 24 小时内，您最多可以删除 {removalLimit} 个币种。", "在任意滾動 24 小時內，您最多可以刪除 {removalLimit} 個幣種。"},
  {"coinChangeLimitExceeded", "You have exceeded the coin change limit for the last 24 hours. Please try again after {nextAllowedAt}. Last coin change: {lastChangeAt}.", "Anda telah melebihi had perubahan syiling bagi 24 jam terakhir. Sila cuba lagi selepas {nextAllowedAt}. Perubahan syiling terakhir: {lastChangeAt}.", "您已超过过去 24 小时的币种变更限额。请在 {nextAllowedAt} 后重试。上次币种变更：{lastChangeAt}。", "您已超過過去 24 小時的幣種變更限額。請在 {nextAllowedAt} 後重試。上次幣種變更：{lastChangeAt}。"},
  {"coinNotInCompanyCatalog", "The {symbol} coin is not available in this company catalog.", "Syiling {symbol} tidak tersedia dalam katalog syarikat ini.", "{symbol} 代币不在此公司目录中。", "{symbol} 代幣不在此公司目錄中。"},
  {"coinNotForStandardUser", "The {symbol} coin is not available for Standard User.", "Syiling {symbol} tidak tersedia untuk Pengguna Standard.", "{symbol} 代币不适用于标准用户。", "{symbol} 代幣不適用於標準使用者。"},
  // Coin requests and the coin list.
  {"coinAlreadyInCatalog", "{symbol} is already available: pick it from the list.", "{symbol} sudah tersedia: pilih daripada senarai.", "{symbol} 已可使用：请从列表中选择。", "{symbol} 已可使用：請從列表中選擇。"},
  {"coinNotListedRequestIt", "{symbol} is not in our coin list yet. Use Request a coin and a Platform Administrator will review it.", "{symbol} belum ada dalam senarai syiling kami. Gunakan Minta syiling dan Pentadbir Platform akan menyemaknya.", "{symbol} 尚未在我们的币种列表中。请使用“申请币种”，平台管理员会审核。", "{symbol} 尚未在我們的幣種列表中。請使用「申請幣種」，平台管理員會審核。"},
  sharedChinese("coinNoLongerOffered", "{symbol} is no longer offered.", "{symbol} tidak lagi ditawarkan.", "{symbol} 已不再提供。"),
  sharedChinese("coinNoLongerOfferedWithReason", "{symbol} is no longer offered: {reason}", "{symbol} tidak lagi ditawarkan: {reason}", "{symbol} 已不再提供：{reason}"),
  {"coinRequestAlreadyDecided", "This coin request has already been decided.", "Permintaan syiling ini telah pun diputuskan.", "此币种申请已处理。", "此幣種申請已處理。"},
  // A company's coins.
  {"coinNotInCompanyCoins", "This coin is not in your company's coins.", "Koin ini tiada dalam koin syarikat anda.", "该币种不在公司币种中。", "該幣種不在公司幣種中。"},
  {"defaultCoinNotInCompanyList", "That coin is not in your company's coin list.", "Syiling itu tiada dalam senarai syiling syarikat anda.", "该币种不在公司的币种列表中。", "該幣種不在公司的幣種列表中。"},
  {"defaultCoinsTooMany", "Choose at most 5 coins.", "Pilih paling banyak 5 syiling.", "最多选择 5 个币种。", "最多選擇 5 個幣種。"},
  // Strategy trades.
  {"tradeSymbolRequired", "Symbol is required.", "Simbol diperlukan.", "交易对为必填项。", "交易對為必填項目。"},
  {"tradeSymbolNotConfigured", "{symbol} is not configured. Please add it under {placeName} first.", "{symbol} belum dikonfigurasi. Sila tambah di bawah {placeName} dahulu.", "{symbol} 尚未设置。请先在{placeName}中新增。", "{symbol} 尚未設定。請先在{placeName}中新增。"},
  {"tradeAlreadyOpen", "{symbol} already has an open trade (#{tradeId}).", "{symbol} sudah mempunyai dagangan terbuka (#{tradeId}).", "{symbol} 已有一笔持仓中的交易（#{tradeId}）。", "{symbol} 已有一筆持倉中的交易（#{tradeId}）。"},
  {"entryTimeInvalid", "Entry time must be a valid date and time.", "Masa masuk mesti tarikh dan masa yang sah.", "入场时间必须是有效的日期和时间。", "進場時間必須是有效的日期和時間。"},
  {"stopLossEqualsEntry", "Stop loss cannot equal the entry price.", "Stop loss tidak boleh sama dengan harga masuk.", "止损价不能等于入场价。", "停損價不能等於進場價。"},
  {"stopLossWrongSide", "Stop loss is on the wrong side of the entry price for this trade's direction", "Stop loss berada di sisi yang salah berbanding harga masuk untuk arah dagangan ini", "止损价相对于该交易方向的入场价格位置有误", "停損價相對於該交易方向的進場價格位置有誤"},
  {"takeProfitWrongSide", "Take profit is on the wrong side of the entry price for this trade's direction", "Take profit berada di sisi yang salah berbanding harga masuk untuk arah dagangan ini", "止盈价相对于该交易方向的入场价格位置有误", "停利價相對於該交易方向的進場價格位置有誤"},
  {"stopLossBeyondLiquidation", "At {leverage}x the position would be liquidated near {liquidationPrice}, before the stop loss. Lower the leverage or move the stop loss closer.", "Pada {leverage}x posisi akan dibubarkan sekitar {liquidationPrice}, sebelum henti rugi. Kurangkan leveraj atau dekatkan henti rugi.", "在{leverage}倍杠杆下，仓位会在约{liquidationPrice}被强平，早于止损。请降低杠杆或把止损设得更近。", "在{leverage}倍槓桿下，倉位會在約{liquidationPrice}被強平，早於止損。請降低槓桿或把止損設得更近。"},
  {"tradeNotFound", "Trade not found.", "Dagangan tidak ditemui.", "找不到交易。", "找不到交易。"},
  {"tradeAlreadyClosed", "This trade is already closed and cannot be edited.", "Dagangan ini telah ditutup dan tidak boleh disunting.", "此交易已平仓，无法编辑。", "此交易已平倉，無法編輯。"},
  {"exitPriceRequired", "Exit price is required to close a trade.", "Harga keluar diperlukan untuk menutup dagangan.", "平仓需要填写出场价格。", "平倉需要填寫出場價格。"},
  // Profit report.
  {"reportRangeTooLong", "Choose a range of 1 to {maxDays} days.", "Pilih tempoh 1 hingga {maxDays} hari.", "请选择1到{maxDays}天的期间。", "請選擇1到{maxDays}天的期間。"},
  {"noClosedTrades", "No closed trades for this date.", "Tiada dagangan tertutup untuk tarikh ini.", "该日期没有已平仓交易。", "此日期沒有已平倉交易。"},
  // MACD profiles.
  {"macdFastNotBelowSlow", "The fast period must be lower than the slow period.", "Tempoh pantas mesti lebih rendah daripada tempoh perlahan.", "快线周期必须小于慢线周期。", "快線週期必須小於慢線週期。"},
  {"macdPresetUnavailable", "The selected MACD profile is unavailable. Please choose an enabled recommendation.", "Profil MACD yang dipilih tidak tersedia. Sila pilih cadangan yang didayakan.", "所选 MACD 配置不可用。请选择已启用的推荐配置。", "所選 MACD 設定檔無法使用。請選擇已啟用的推薦設定。"},
  {"macdHistoryFailed", "MACD history preparation failed. Save again to retry.", "Penyediaan sejarah MACD gagal. Simpan semula untuk mencuba lagi.", "MACD 历史数据准备失败。请重新保存以重试。", "MACD 歷史資料準備失敗。請重新儲存以重試。"},
};
// clang-format on

}  // namespace texts
