/*
 * Constant text rows, each a key followed by the English, Malay, Simplified Chinese and
 * Traditional Chinese wording; code picks one with form(). Names in braces are filled in by the
 * code that shows the row, so they must be spelled alike in all four languages and in that code.
 * The status and direction words do more than label: the trade book also searches and sorts by
 * them, so a new wording changes what a search finds and how rows are ordered.
 */
#pragma once
// The words of the company's SMC setup page and of the company SMC trade book in the four
// languages. The rule and event labels, the banner titles and the mixed backtest text are the
// member's SMC settings' own.

#include "common/texts/text_row.h"

namespace smc::company_texts {

using ::texts::TextRow;

// clang-format off
// The setup page.
inline constexpr TextRow kTitle{"company_smc_title", "SMC setup", "Persediaan SMC", "SMC 设置", "SMC 設定"};
inline constexpr TextRow kHubSubtitle{"company_smc_hub_subtitle", "Share SMC alerts with your member groups", "Kongsi amaran SMC dengan kumpulan ahli anda", "与您的会员群组分享 SMC 提醒", "與您的會員群組分享 SMC 提醒"};
inline constexpr TextRow kAlertsSwitch{"company_smc_alerts_switch", "Share SMC alerts with members", "Kongsi amaran SMC dengan ahli", "向会员分享 SMC 提醒", "向會員分享 SMC 提醒"};
inline constexpr TextRow kUseStandard{"company_smc_use_standard", "Use standard settings", "Guna tetapan standard", "使用标准设置", "使用標準設定"};
inline constexpr TextRow kAudienceHeading{"company_smc_audience", "Who receives the alerts", "Siapa menerima amaran", "谁会收到提醒", "誰會收到提醒"};
inline constexpr TextRow kAllMembers{"company_smc_all_members", "All members", "Semua ahli", "所有会员", "所有會員"};
inline constexpr TextRow kTelegramSwitch{"company_smc_telegram", "Also post to the SMC Setups Telegram group", "Juga hantar ke kumpulan Telegram SMC Setups", "同时发到 SMC 形态电报群组", "同時發到 SMC 形態電報群組"};
inline constexpr TextRow kTelegramNotReady{"company_smc_telegram_not_ready", "Set up the SMC Setups group under Telegram groups first.", "Sediakan kumpulan SMC Setups di bawah kumpulan Telegram dahulu.", "请先在电报群组中设置 SMC 形态群组。", "請先在電報群組中設定 SMC 形態群組。"};
inline constexpr TextRow kUnavailable{"company_smc_unavailable", "SMC isn't switched on for your company yet. Please contact the platform team.", "SMC belum dihidupkan untuk syarikat anda. Sila hubungi pasukan platform.", "您的公司尚未开启 SMC。请联系平台团队。", "您的公司尚未開啟 SMC。請聯絡平台團隊。"};
// Handed to the page's notice after a successful save; a failed save shows its localized error
// instead.
inline constexpr TextRow kSaved{"company_smc_saved", "SMC setup saved", "Persediaan SMC disimpan", "SMC 设置已保存", "SMC 設定已儲存"};
inline constexpr TextRow kBannerStandardBody{"company_smc_banner_standard", "Setup information for your members. Not yet proven in live trading.", "Maklumat persediaan untuk ahli anda. Belum terbukti dalam dagangan sebenar.", "供会员参考的设置信息。尚未在实盘交易中得到验证。", "供會員參考的設定資訊。尚未在實盤交易中得到驗證。"};
// The last sentence quotes the words members read, so a change to those words has to be repeated
// here in all four languages. {tf} stands twice in none of them but must stay in each.
inline constexpr TextRow kBannerLostBody{"company_smc_banner_lost", "On {tf}, every setting we backtested lost money or did not hold up. Your members see this as Lost in backtest.", "Pada {tf}, setiap tetapan yang kami uji balik rugi atau tidak bertahan. Ahli anda melihat ini sebagai Rugi dalam ujian balik.", "在 {tf} 上，我们回测过的每组设置都亏损或未能站稳。您的会员会看到“回测亏损”。", "在 {tf} 上，我們回測過的每組設定都虧損或未能站穩。您的會員會看到「回測虧損」。"};
inline constexpr TextRow kBannerNotTestedBody{"company_smc_banner_not_tested", "These settings have no backtest result. Your members see them as Not tested.", "Tetapan ini tiada keputusan ujian balik. Ahli anda melihatnya sebagai Belum diuji.", "这些设置没有回测结果。您的会员会看到“未测试”。", "這些設定沒有回測結果。您的會員會看到「未測試」。"};
// The blank at the end belongs to the text: with the length 200 put behind it the label reads "EMA
// 200".
inline constexpr TextRow kEmaLabelPrefix{"company_smc_ema_choice", "EMA ", "EMA ", "EMA ", "EMA "};

// The trade book.
inline constexpr TextRow kBookLoadError{"company_smc_book_error", "Could not load the SMC setup trades.", "Tidak dapat memuatkan dagangan persediaan SMC.", "无法加载 SMC 设置交易。", "無法載入 SMC 設定交易。"};
inline constexpr TextRow kBookOff{"company_smc_book_off", "The company SMC setup is not switched on.", "Persediaan SMC syarikat belum dihidupkan.", "公司 SMC 设置尚未开启。", "公司 SMC 設定尚未開啟。"};
// Takes the place of the whole summary line when the closed count is missing or zero, so no rates
// are shown for an empty book.
inline constexpr TextRow kNoClosed{"company_smc_book_no_closed", "No closed trades yet.", "Belum ada dagangan ditutup.", "尚无已平仓交易。", "尚無已平倉交易。"};
inline constexpr TextRow kNoRows{"company_smc_book_no_rows", "No setups in this window.", "Tiada persediaan dalam tetingkap ini.", "此时间段内没有设置。", "此時間段內沒有設定。"};
// Also the label for a segment name that is none of open, waiting or closed. With 2 open, 1
// waiting and 5 closed trades, {n} is 8 and the English label reads "All (8)".
inline constexpr TextRow kSegmentAll{"company_smc_segment_all", "All ({n})", "Semua ({n})", "全部 ({n})", "全部 ({n})"};
// The Chinese forms use full-width brackets as punctuation, but the braces around n stay ASCII,
// since they mark the placeholder.
inline constexpr TextRow kSegmentOpen{"company_smc_segment_open", "Open ({n})", "Dibuka ({n})", "持仓中（{n}）", "持倉中（{n}）"};
inline constexpr TextRow kSegmentWaiting{"company_smc_segment_waiting", "Waiting orders ({n})", "Pesanan menunggu ({n})", "等待中的订单（{n}）", "等待中的訂單（{n}）"};
inline constexpr TextRow kSegmentClosed{"company_smc_segment_closed", "Closed ({n})", "Ditutup ({n})", "已平仓（{n}）", "已平倉（{n}）"};
inline constexpr TextRow kNoFilter{"company_smc_no_filter", "All", "Semua", "全部", "全部"};
inline constexpr TextRow kSearchHint{"company_smc_search_hint", "Search criteria...", "Kriteria carian...", "搜索标准...", "搜尋條件..."};
inline constexpr TextRow kClearFilters{"company_smc_clear_filters", "Clear filters", "Kosongkan penapis", "清除筛选", "清除篩選"};
inline constexpr TextRow kPagingTotal{"company_smc_paging_total", "Total", "Jumlah", "总计", "總計"};
inline constexpr TextRow kPagingPage{"company_smc_paging_page", "Page", "Halaman", "页", "頁"};
inline constexpr TextRow kPreviousPage{"company_smc_previous_page", "Previous page", "Halaman sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNextPage{"company_smc_next_page", "Next page", "Halaman seterusnya", "下一页", "下一頁"};
inline constexpr TextRow kNotice{"company_smc_book_notice", "Recorded from the company SMC setup, one trade per coin at a time. No orders are placed.", "Direkodkan daripada persediaan SMC syarikat, satu dagangan bagi setiap syiling pada satu masa. Tiada pesanan dibuat.", "根据公司 SMC 设置记录，每个币种同一时间只有一笔交易。不会下任何订单。", "根據公司 SMC 設定記錄，每個幣種同一時間只有一筆交易。不會下任何訂單。"};
inline constexpr TextRow kSummary{"company_smc_book_summary", "{closed} closed · {win} won · {total} total · {avg} per trade, before trading costs", "{closed} ditutup · {win} menang · {total} jumlah · {avg} setiap dagangan, sebelum kos dagangan", "已平仓 {closed} 笔 · 胜率 {win} · 合计 {total} · 每笔 {avg}，未计交易成本", "已平倉 {closed} 筆 · 勝率 {win} · 合計 {total} · 每筆 {avg}，未計交易成本"};
inline constexpr TextRow kResultColumn{"company_smc_col_result", "Result (R)", "Hasil (R)", "结果 (R)", "結果 (R)"};
inline constexpr TextRow kLatenessColumn{"company_smc_col_lateness", "Lateness", "Kelewatan", "滞后", "滯後"};

// Status labels and direction words.
inline constexpr TextRow kStatusTp{"company_smc_status_tp", "Take profit", "Ambil untung", "止盈", "止盈"};
inline constexpr TextRow kStatusSl{"company_smc_status_sl", "Stop loss", "Henti rugi", "止损", "止損"};
// Shown for the code TIME_LIMIT. Sorting by status goes by these words: in English "Take profit"
// comes before "Time", while in Malay "Masa" comes after "Ambil untung" and "Henti rugi".
inline constexpr TextRow kStatusTime{"company_smc_status_time", "Time", "Masa", "时限", "時限"};
inline constexpr TextRow kStatusOpen{"company_smc_status_open", "Open", "Terbuka", "持仓中", "持倉中"};
// Also shown for a status code that is missing or unknown, as the choice of word ends here when no
// other code matches.
inline constexpr TextRow kStatusWaiting{"company_smc_status_waiting", "Waiting", "Menunggu", "等待中", "等待中"};
inline constexpr TextRow kLong{"company_smc_long", "Long", "Beli", "做多", "做多"};
// Shown for every direction other than LONG, a missing one included.
inline constexpr TextRow kShort{"company_smc_short", "Short", "Jual", "做空", "做空"};
// clang-format on

}  // namespace smc::company_texts
