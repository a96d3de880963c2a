/*
 * Holds each wording as a compile-time constant that code passes around by address, so a misspelt
 * row name fails to build instead of showing a blank. A row is a stable key followed by English,
 * Malay, Simplified Chinese and Traditional Chinese, and that order matters because the fields are
 * set by position. Names in braces are filled in by name, as removedCoinLine does through
 * fillPlaceholders, so they stay untranslated and have to be spelt alike in the four wordings. A
 * new row also needs an entry in kAllRows, since nothing adds it there by itself.
 */
#pragma once
// The texts of My Coins in the four languages: the list, its delete dialog and removal lines,
// the catalogue picker, the custom-coin dialog and the pages they lead to. Refusals of the
// server are worded by the error localiser.

#include "common/texts/text_row.h"

namespace dashboard::my_coins::texts_of {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kMyCoins{"my_coins_title", "My Coins", "Syiling Saya", "我的代币", "我的代幣"};
inline constexpr TextRow kPrivateWatchlist{"my_coins_private_title", "My private watchlist", "Senarai pantauan peribadi saya", "我的私人关注列表", "我的私人關注清單"};
inline constexpr TextRow kRemovedTitle{"my_coins_removed_title", "Removed from your coins", "Dikeluarkan daripada syiling anda", "已从您的币种中移除", "已從您的幣種中移除"};
inline constexpr TextRow kDeleteCoin{"my_coins_delete_coin", "Delete Coin", "Padam Syiling", "删除代币", "刪除代幣"};
inline constexpr TextRow kDeleteSelected{"my_coins_delete_selected", "Delete Selected", "Padam Yang Dipilih", "删除所选", "刪除所選"};
inline constexpr TextRow kAddCoin{"my_coins_add_coin", "Add Coin", "Tambah Syiling", "添加代币", "新增代幣"};
inline constexpr TextRow kRequestCoin{"my_coins_request_coin", "Request a coin", "Minta syiling", "申请币种", "申請幣種"};
inline constexpr TextRow kSearchHint{"my_coins_search_hint", "Search criteria...", "Kriteria carian...", "搜索条件...", "搜尋條件..."};
inline constexpr TextRow kClearSearch{"my_coins_clear_search", "Clear", "Kosongkan", "清除", "清除"};
// Tells the member as a fact who can see and change the list and where its coins come from, so a
// change to either rule has to reach this wording in the four languages.
inline constexpr TextRow kPrivateNote{"my_coins_private_note", "Only you can see and change this watchlist. Available coins come from the shared company catalog.", "Hanya anda boleh melihat dan mengubah senarai pantauan ini. Syiling yang tersedia datang daripada katalog syarikat yang dikongsi.", "只有您可以查看和更改此关注列表。可用币种来自公司共享目录。", "只有您可以查看和變更此關注清單。可用幣種來自公司共享目錄。"};
inline constexpr TextRow kSelectAll{"my_coins_select_all", "Select All", "Pilih Semua", "全选", "全選"};
inline constexpr TextRow kNoCoins{"my_coins_none", "No coins added yet.", "Belum ada syiling ditambah.", "尚未添加任何代币。", "尚未新增任何代幣。"};
// The example is a bare symbol because pairOf appends the quote itself: BTC is shown as BTC/USDT,
// and a symbol that already carried the quote would show it twice.
inline constexpr TextRow kColumnSymbol{"my_coins_column_symbol", "Coin Symbol (e.g. BTC)", "Simbol Syiling (cth. BTC)", "代币符号（例如 BTC）", "代幣符號（例如 BTC）"};
inline constexpr TextRow kColumnAssetClass{"my_coins_column_asset_class", "Asset class", "Kelas aset", "资产类别", "資產類別"};
inline constexpr TextRow kTick{"my_coins_tick", "Select {coin}", "Pilih {coin}", "选择 {coin}", "選擇 {coin}"};
inline constexpr TextRow kHistoryFilling{"my_coins_history_filling", "Filling history…", "Mengisi sejarah…", "正在补充历史…", "正在補充歷史…"};
// The 8 and 30 days are written into the sentence and not filled in, so a change in how much
// history is fetched means editing the four wordings by hand.
inline constexpr TextRow kHistoryFillingTip{"my_coins_history_filling_tip", "Recent history is being filled for this new coin: 8 days of Scanner and Trend Tracker readings and 30 days of Price / OI. It takes a few minutes.", "Sejarah terkini sedang diisi untuk syiling baharu ini: 8 hari bacaan Pengimbas dan Penjejak Aliran serta 30 hari Harga / OI. Ia mengambil masa beberapa minit.", "正在为此新币种补充近期历史：8 天的扫描与趋势追踪读数，以及 30 天的价格 / 持仓量。需要几分钟。", "正在為此新幣種補充近期歷史：8 天的掃描與趨勢追蹤讀數，以及 30 天的價格 / 持倉量。需要幾分鐘。"};
// The number sits inside the sentence because Chinese puts words on both sides of it: page 3 reads
// "Page 3" in English but "第 3 页" in Simplified Chinese. Appending the number to a translated word
// would not work.
inline constexpr TextRow kPage{"my_coins_page", "Page {page}", "Halaman {page}", "第 {page} 页", "第 {page} 頁"};
// Takes two values: a total of 12 with a limit of 50 reads "Total: 12 / 50".
inline constexpr TextRow kTotal{"my_coins_total", "Total: {total} / {limit}", "Jumlah: {total} / {limit}", "总计：{total} / {limit}", "總計：{total} / {limit}"};
inline constexpr TextRow kPreviousPage{"my_coins_previous_page", "Previous page", "Halaman sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNextPage{"my_coins_next_page", "Next page", "Halaman seterusnya", "下一页", "下一頁"};
// One wording serves one coin and many, hence "coin(s)": a count of 1 reads "Delete 1 selected
// coin(s)?".
inline constexpr TextRow kDeleteQuestion{"my_coins_delete_question", "Delete {count} selected coin(s)?", "Padam {count} syiling yang dipilih?", "删除所选的 {count} 个代币？", "刪除所選的 {count} 個代幣？"};
// First of three pieces that read as one sentence: this row, kMemberCoinsLink, then kOwnListAfter.
// English and Malay end in a space that separates the link from the word before it, so trimming
// the text would give "useCompanies". The Chinese wordings need no space there.
inline constexpr TextRow kOwnListBefore{"my_coins_own_list_before", "This removes it from your list only. To remove it for everyone, use ", "Ini hanya mengeluarkannya daripada senarai anda. Untuk mengeluarkannya bagi semua orang, gunakan ", "这只会从您的列表中移除。若要为所有人移除，请使用", "這只會從您的清單中移除。若要為所有人移除，請使用"};
// The part after ">" repeats kMemberCoins word for word in each language, so that the member finds
// a screen with the name given here. Rename the two together.
inline constexpr TextRow kMemberCoinsLink{"my_coins_member_coins_link", "Companies > Member coins", "Syarikat > Syiling ahli", "公司 > 成员币种", "公司 > 成員幣種"};
// Closes the sentence after the link. It is a row of its own because the full stop differs: "." in
// English and Malay, "。" in Chinese.
inline constexpr TextRow kOwnListAfter{"my_coins_own_list_after", ".", ".", "。", "。"};
inline constexpr TextRow kCancel{"my_coins_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kDelete{"my_coins_delete", "Delete", "Padam", "删除", "刪除"};
// Ends without punctuation, as kErrorDeleting does, so a cause put behind it needs kErrorSeparator
// in between: "Error fetching coins: " and then the cause.
inline constexpr TextRow kErrorFetching{"my_coins_error_fetching", "Error fetching coins", "Ralat mendapatkan syiling", "获取代币出错", "取得代幣出錯"};
inline constexpr TextRow kErrorDeleting{"my_coins_error_deleting", "Error deleting coin", "Ralat memadam syiling", "删除代币出错", "刪除代幣出錯"};
// The space after the colon is part of the text in the four languages, Chinese included, where
// other rows use the full-width "：" with no space.
inline constexpr TextRow kErrorSeparator{"my_coins_error_separator", ": ", ": ", ": ", ": "};

// The removal lines, one per coin the service took out.
inline constexpr TextRow kRemovedBinance{"my_coins_removed_binance", "{symbol}: no longer traded on Binance", "{symbol}: tidak lagi didagangkan di Binance", "{symbol}：已不再在 Binance 交易", "{symbol}：已不再在 Binance 交易"};
// Chosen by removedCoinLine on the source alone, like kRemovedBinance. A reason sent along with
// such a source is not shown, as neither row has a place for it.
inline constexpr TextRow kRemovedCompany{"my_coins_removed_company", "{symbol}: removed by your company", "{symbol}: dikeluarkan oleh syarikat anda", "{symbol}：已被您的公司移除", "{symbol}：已被您的公司移除"};
// Used when the source is neither of the two above and a reason came with the notice: symbol ABC
// with reason "low volume" reads "ABC: no longer offered (low volume)".
inline constexpr TextRow kRemovedReason{"my_coins_removed_reason", "{symbol}: no longer offered ({reason})", "{symbol}: tidak lagi ditawarkan ({reason})", "{symbol}：已不再提供（{reason}）", "{symbol}：已不再提供（{reason}）"};
// The last resort, for a notice with no known source and no reason. Without it the line would end
// in empty brackets.
inline constexpr TextRow kRemovedPlain{"my_coins_removed_plain", "{symbol}: no longer offered", "{symbol}: tidak lagi ditawarkan", "{symbol}：已不再提供", "{symbol}：已不再提供"};

// Asset classes.
inline constexpr TextRow kAssetCrypto{"my_coins_asset_crypto", "Crypto", "Kripto", "加密货币", "加密貨幣"};
inline constexpr TextRow kAssetStock{"my_coins_asset_stock", "Stock", "Saham", "股票", "股票"};
inline constexpr TextRow kAssetCommodity{"my_coins_asset_commodity", "Commodity", "Komoditi", "商品", "商品"};
inline constexpr TextRow kAssetIndex{"my_coins_asset_index", "Index", "Indeks", "指数", "指數"};
inline constexpr TextRow kAssetPreIpo{"my_coins_asset_pre_ipo", "Pre-IPO", "Pra-IPO", "上市前", "上市前"};
inline constexpr TextRow kAssetFx{"my_coins_asset_fx", "FX", "FX", "外汇", "外匯"};
// Only for the class code OTHER. A code that assetClassLabel does not know gets kAssetNone
// instead, so a new class needs its own row here and an entry in that function's table.
inline constexpr TextRow kAssetOther{"my_coins_asset_other", "Other", "Lain-lain", "其他", "其他"};
// A dash in each language, shown for an empty or unknown class so that the cell is not left blank.
inline constexpr TextRow kAssetNone{"my_coins_asset_none", "—", "—", "—", "—"};

// The catalogue picker.
inline constexpr TextRow kAllAdded{"my_coins_all_added", "All available coins have already been added.", "Semua syiling yang tersedia telah ditambah.", "所有可用代币均已添加。", "所有可用代幣均已新增。"};
inline constexpr TextRow kNoToken{"my_coins_no_token", "No token found", "Tiada token ditemui", "未找到令牌", "找不到權杖"};
// Both numbers come from the caller: 2 picked with 5 places left reads "2 selected · 5 remaining".
inline constexpr TextRow kCounter{"my_coins_counter", "{selected} selected · {left} remaining", "{selected} dipilih · {left} berbaki", "已选 {selected} · 剩余 {left}", "已選 {selected} · 剩餘 {left}"};
// Also tells the member the way out, unticking a coin, so the wording depends on ticked coins
// staying clickable once the limit is reached.
inline constexpr TextRow kLimitNotice{"my_coins_limit_notice", "Coin limit reached. You can add up to {limit} coins. Untick a selected coin to choose another.", "Had syiling dicapai. Anda boleh menambah sehingga {limit} syiling. Nyahtanda syiling yang dipilih untuk memilih yang lain.", "已达到币种上限。最多可添加 {limit} 个币种。取消勾选一个已选币种即可选择其他币种。", "已達到幣種上限。最多可新增 {limit} 個幣種。取消勾選一個已選幣種即可選擇其他幣種。"};
inline constexpr TextRow kNoData{"my_coins_no_data", "No data found", "Tiada data ditemui", "未找到数据", "找不到資料"};
inline constexpr TextRow kAddSelected{"my_coins_add_selected", "Add selected ({count})", "Tambah yang dipilih ({count})", "添加所选（{count}）", "新增所選（{count}）"};
// Promises the same "few minutes" as kHistoryFillingTip, so keep the two in step.
inline constexpr TextRow kAddedFilling{"my_coins_added_filling", "{coin} added. Its recent history is being filled; Scanner, Trend Tracker and Price / OI views complete in a few minutes.", "{coin} ditambah. Sejarah terkininya sedang diisi; paparan Pengimbas, Penjejak Aliran dan Harga / OI lengkap dalam beberapa minit.", "已添加 {coin}。正在补充其近期历史；扫描、趋势追踪和价格 / 持仓量视图将在几分钟内完成。", "已新增 {coin}。正在補充其近期歷史；掃描、趨勢追蹤和價格 / 持倉量視圖將在幾分鐘內完成。"};

// The custom-coin dialog.
inline constexpr TextRow kFieldHint{"my_coins_field_hint", "e.g. BTC", "cth. BTC", "例如 BTC", "例如 BTC"};
inline constexpr TextRow kSave{"my_coins_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kSaving{"my_coins_saving", "Saving…", "Menyimpan…", "正在保存…", "正在儲存…"};

// The pages the list leads to.
inline constexpr TextRow kMemberCoins{"my_coins_member_coins", "Member coins", "Syiling ahli", "成员币种", "成員幣種"};
inline constexpr TextRow kMemberCoinsNote{"my_coins_member_coins_note", "The coins your members and Telegram get, and the coins new members start with, are managed here.", "Syiling yang diterima ahli dan Telegram anda, serta syiling permulaan ahli baharu, diurus di sini.", "此处管理成员和 Telegram 获得的币种，以及新成员的初始币种。", "此處管理成員和 Telegram 取得的幣種，以及新成員的初始幣種。"};
// clang-format on

// Every row above, for the completeness test.
inline constexpr const TextRow* kAllRows[] = {
    &kMyCoins,
    &kPrivateWatchlist,
    &kRemovedTitle,
    &kDeleteCoin,
    &kDeleteSelected,
    &kAddCoin,
    &kRequestCoin,
    &kSearchHint,
    &kClearSearch,
    &kPrivateNote,
    &kSelectAll,
    &kNoCoins,
    &kColumnSymbol,
    &kColumnAssetClass,
    &kTick,
    &kHistoryFilling,
    &kHistoryFillingTip,
    &kPage,
    &kTotal,
    &kPreviousPage,
    &kNextPage,
    &kDeleteQuestion,
    &kOwnListBefore,
    &kMemberCoinsLink,
    &kOwnListAfter,
    &kCancel,
    &kDelete,
    &kErrorFetching,
    &kErrorDeleting,
    &kErrorSeparator,
    &kRemovedBinance,
    &kRemovedCompany,
    &kRemovedReason,
    &kRemovedPlain,
    &kAssetCrypto,
    &kAssetStock,
    &kAssetCommodity,
    &kAssetIndex,
    &kAssetPreIpo,
    &kAssetFx,
    &kAssetOther,
    &kAssetNone,
    &kAllAdded,
    &kNoToken,
    &kCounter,
    &kLimitNotice,
    &kNoData,
    &kAddSelected,
    &kAddedFilling,
    &kFieldHint,
    &kSave,
    &kSaving,
    &kMemberCoins,
    &kMemberCoinsNote,
};

}  // namespace dashboard::my_coins::texts_of
