/*
 * Holds the dialog's wording as compile-time rows, each an identifying key followed by the
 * English, Malay, Simplified Chinese and Traditional Chinese text, in that order. Code names a row
 * by its constant and takes one language from it, so a mistake in one text shows only to readers
 * of that language. Rows with names in braces are templates: the same names must stand in all four
 * texts, though their order may differ, and they need filling before they are shown. Nothing here
 * runs or keeps state, and inline constexpr lets several source files include the rows without
 * duplicate definitions.
 */
#pragma once
// The SMC settings dialog's words in the four languages: its frame, the alerts and their check
// line, the backtest banner, the alert history's lines and the reading guide. Texts with
// {placeholders} are filled with fillPlaceholders.

#include <array>

#include "common/texts/text_row.h"

namespace smc::texts {

using ::texts::TextRow;

// clang-format off
// The frame.
inline constexpr TextRow kDialogTitle{"smc_dialog_title", "SMC settings", "Tetapan SMC", "SMC 设置", "SMC 設定"};
inline constexpr TextRow kViewSettings{"smc_view_settings", "Settings", "Tetapan", "设置", "設定"};
inline constexpr TextRow kViewAll{"smc_view_all", "All coins", "Semua syiling", "所有币种", "所有幣種"};
inline constexpr TextRow kSave{"smc_save", "Save", "Simpan", "保存", "儲存"};
// Neither this row nor the save error has a placeholder, so the cause of a failure cannot be put
// into the sentence; the two differ only in which step failed.
inline constexpr TextRow kLoadError{"smc_load_error", "Could not load the SMC settings.", "Tidak dapat memuatkan tetapan SMC.", "无法加载 SMC 设置。", "無法載入 SMC 設定。"};
inline constexpr TextRow kSaveError{"smc_save_error", "Could not save the SMC settings.", "Tidak dapat menyimpan tetapan SMC.", "无法保存 SMC 设置。", "無法儲存 SMC 設定。"};

// Alerts.
inline constexpr TextRow kAlerts{"smc_alerts", "Alerts", "Amaran", "提醒", "提醒"};
// The one-minute interval is written out in words, not filled in. If the server's schedule
// changes, all four texts have to change with it.
inline constexpr TextRow kAlertsSubtitle{"smc_alerts_subtitle", "Checked on the server every minute on your coins, also while the app is closed.", "Disemak di pelayan setiap minit pada syiling anda, walaupun semasa aplikasi ditutup.", "服务器每分钟检查您的币种，即使应用已关闭。", "伺服器每分鐘檢查您的幣種，即使應用程式已關閉。"};
// Worded for a company's workspace: it sends members to the Personal workspace for their own
// alerts. Shown in the Personal workspace itself, the sentence would be false.
inline constexpr TextRow kAlertsInPersonal{"smc_alerts_in_personal", "Your own SMC alerts are set up in your Personal workspace. Here you get this company's SMC alerts only.", "Amaran SMC anda sendiri disediakan dalam ruang kerja Peribadi anda. Di sini anda hanya menerima amaran SMC syarikat ini.", "您自己的 SMC 提醒在个人工作区中设置。在这里您只会收到本公司的 SMC 提醒。", "您自己的 SMC 提醒在個人工作區中設定。在這裡您只會收到本公司的 SMC 提醒。"};
// Half a sentence that the event names after it complete, so the wording of an event has to read
// on from it in each language.
inline constexpr TextRow kEventsHeading{"smc_events_heading", "Alert me when", "Maklumkan saya apabila", "以下情况提醒我", "以下情況提醒我"};
inline constexpr TextRow kHistoryHeading{"smc_history_heading", "Recent SMC alerts", "Amaran SMC terkini", "最近的 SMC 提醒", "最近的 SMC 提醒"};
// The 7 days are part of the text. They have to match the span the history really covers, or an
// empty list would claim too much or too little.
inline constexpr TextRow kHistoryEmpty{"smc_history_empty", "No SMC alerts in the last 7 days.", "Tiada amaran SMC dalam 7 hari lalu.", "最近 7 天没有 SMC 提醒。", "最近 7 天沒有 SMC 提醒。"};

// The check line under the alerts switch.
inline constexpr TextRow kCheckWaiting{"smc_check_waiting", "Waiting for the server's first check.", "Menunggu semakan pertama pelayan.", "正在等待服务器的首次检查。", "正在等待伺服器的首次檢查。"};
// For a last check that is too long ago. It needs {time}, so it cannot stand in for the waiting
// row, which covers the case with no check time yet. It says "may be stopped" because an old time
// alone does not prove that the service is down.
inline constexpr TextRow kCheckOverdue{"smc_check_overdue", "Not checked since {time}: the alert service may be stopped.", "Tidak disemak sejak {time}: perkhidmatan amaran mungkin terhenti.", "自 {time} 起未检查：提醒服务可能已停止。", "自 {time} 起未檢查：提醒服務可能已停止。"};
// The normal case, with the same {time} placeholder as the overdue row, so one formatted time
// serves whichever of the two is chosen.
inline constexpr TextRow kCheckLast{"smc_check_last", "Server last checked: {time}", "Semakan terakhir pelayan: {time}", "服务器上次检查：{time}", "伺服器上次檢查：{time}"};

// The backtest banner.
inline constexpr TextRow kBannerTested{"smc_banner_tested", "Experimental", "Percubaan", "实验性", "實驗性"};
// Short verdicts, each with a longer body row below. The chart's badge takes its verdict words
// from other rows (kLostInBacktest and its neighbours, used in smc_layer.cc), so a verdict
// reworded here has to be reworded there too if the two are to agree.
inline constexpr TextRow kBannerLost{"smc_banner_lost", "Lost in backtest", "Rugi dalam ujian balik", "回测亏损", "回測虧損"};
inline constexpr TextRow kBannerMixed{"smc_banner_mixed", "Mixed backtest", "Ujian balik bercampur", "回测结果不一", "回測結果不一"};
inline constexpr TextRow kBannerNotTested{"smc_banner_not_tested", "Not tested", "Belum diuji", "未测试", "未測試"};
// The body for the standard settings. Despite the constant's name, neither the label nor this text
// presents them as proven: the label reads "Experimental" and the body denies a reliable profit.
// It has no placeholders, so no backtest figures appear with it.
inline constexpr TextRow kBannerTestedBody{"smc_banner_tested_body", "Standard settings. They have not shown a reliable profit, so use the setups as chart information, not as trade signals.", "Tetapan standard. Tetapan ini belum menunjukkan keuntungan yang boleh dipercayai, jadi gunakan persediaan sebagai maklumat carta, bukan isyarat dagangan.", "标准设置。它们尚未显示出可靠的盈利，因此请把这些设置当作图表信息，而不是交易信号。", "標準設定。它們尚未顯示出可靠的獲利，因此請把這些設定當作圖表資訊，而不是交易訊號。"};
// For settings the member has changed away from the tested ones. There are no results to quote for
// them, hence no placeholders.
inline constexpr TextRow kBannerNotTestedBody{"smc_banner_not_tested_body", "Not tested — your settings. Check them on the chart before relying on them.", "Belum diuji — tetapan anda. Semak pada carta sebelum bergantung padanya.", "未测试——这是您的设置。依赖它们之前请先在图表上检查。", "未測試——這是您的設定。依賴它們之前請先在圖表上檢查。"};
// The percent sign and the R belong to the text, so {win} and {avg} take bare numbers: with 310,
// 38 and -0.12 the English reads "310 trades, 38% won, -0.12R a trade after costs". {tf} stands
// twice in each language, and both places need the timeframe.
inline constexpr TextRow kBannerLostBody{"smc_banner_lost_body",
    "Backtest on {tf}, {coins} coins, {from} to {to}: {trades} trades, {win}% won, {avg}R a trade after costs. None of the {tf} settings we backtested held up on new data.",
    "Ujian balik pada {tf}, {coins} syiling, {from} hingga {to}: {trades} dagangan, {win}% menang, {avg}R setiap dagangan selepas kos. Tiada satu pun tetapan {tf} yang kami uji balik bertahan pada data baharu.",
    "{tf} 回测，{coins} 个币种，{from} 至 {to}：{trades} 笔交易，胜率 {win}%，扣除成本后每笔 {avg}R。我们回测过的 {tf} 设置在新数据上都没有站稳。",
    "{tf} 回測，{coins} 個幣種，{from} 至 {to}：{trades} 筆交易，勝率 {win}%，扣除成本後每筆 {avg}R。我們回測過的 {tf} 設定在新資料上都沒有站穩。"};
// Takes the seven values of the lost body plus a second period with its own average. The sentence
// calls that period earlier and says it made no money, so it is true only when {unseenFrom} to
// {unseenTo} lies before the main period and {unseenAvg} is not above zero. As with {avg}, the R
// is already in the text.
inline constexpr TextRow kBannerMixedBody{"smc_banner_mixed_body",
    "Backtest on {tf}, {coins} coins, {from} to {to}: {trades} trades, {win}% won, {avg}R a trade after costs. On the earlier data, {unseenFrom} to {unseenTo}, it did not make money ({unseenAvg}R a trade), so this is not a proven edge.",
    "Ujian balik pada {tf}, {coins} syiling, {from} hingga {to}: {trades} dagangan, {win}% menang, {avg}R setiap dagangan selepas kos. Pada data terdahulu, {unseenFrom} hingga {unseenTo}, ia tidak membuat untung ({unseenAvg}R setiap dagangan), jadi ini bukan kelebihan yang terbukti.",
    "{tf} 回测，{coins} 个币种，{from} 至 {to}：{trades} 笔交易，胜率 {win}%，扣除成本后每笔 {avg}R。在更早的数据上（{unseenFrom} 至 {unseenTo}）它没有盈利（每笔 {unseenAvg}R），所以这不是已被证明的优势。",
    "{tf} 回測，{coins} 個幣種，{from} 至 {to}：{trades} 筆交易，勝率 {win}%，扣除成本後每筆 {avg}R。在更早的資料上（{unseenFrom} 至 {unseenTo}）它沒有獲利（每筆 {unseenAvg}R），所以這不是已被證明的優勢。"};
// Names no timeframe, so it stays true whichever timeframe the standard settings belong to.
inline constexpr TextRow kUseStandard{"smc_use_standard", "Use standard settings", "Guna tetapan standard", "使用标准设置", "使用標準設定"};
// Names the timeframe because applying the standard settings can also switch the working copy to
// theirs. The 15m is fixed text, so this row fits only while the tested settings are 15m ones.
inline constexpr TextRow kUseStandard15m{"smc_use_standard_15m", "Use standard 15m settings", "Guna tetapan standard 15m", "使用标准 15m 设置", "使用標準 15m 設定"};

// A line of the alert history: the member's own SMC alerts, by event.
inline constexpr TextRow kAlertSourceMine{"smc_alert_source_mine", "My SMC", "SMC Saya", "我的 SMC", "我的 SMC"};
// The source without an owner, for a line that should say neither "my" nor a company's name. It is
// the same in all four languages.
inline constexpr TextRow kAlertSourcePlain{"smc_alert_source_plain", "SMC", "SMC", "SMC", "SMC"};
// A template itself: it needs the company's name before it can serve as a line's {source}. Malay
// puts the name after "SMC" and the others before it, which is why placeholders have to be filled
// by name and not by position.
inline constexpr TextRow kAlertSourceCompany{"smc_alert_source_company", "{company} SMC", "SMC {company}", "{company} SMC", "{company} SMC"};
// The colon after {source} is part of the line, full-width in Chinese, so a source text must not
// end in one. With the source "My SMC", BTCUSDT, 15m, LONG and 64000, the English reads "My SMC:
// BTCUSDT 15m LONG setup, limit 64000".
inline constexpr TextRow kAlertSetup{"smc_alert_setup", "{source}: {symbol} {timeframe} {direction} setup, limit {price}", "{source}: {symbol} {timeframe} {direction} persediaan, had {price}", "{source}：{symbol} {timeframe} {direction} 设置，限价 {price}", "{source}：{symbol} {timeframe} {direction} 設定，限價 {price}"};
// Uses the same five placeholders as the setup line, as do the target, stop and time-limit lines,
// so one set of values can fill any of them. What differs is which price belongs in {price}: here
// it is the fill.
inline constexpr TextRow kAlertFilled{"smc_alert_filled", "{source}: {symbol} {timeframe} {direction} filled at {price}", "{source}: {symbol} {timeframe} {direction} dipenuhi pada {price}", "{source}：{symbol} {timeframe} {direction} 成交于 {price}", "{source}：{symbol} {timeframe} {direction} 成交於 {price}"};
inline constexpr TextRow kAlertTp{"smc_alert_tp", "{source}: {symbol} {timeframe} {direction} target reached at {price}", "{source}: {symbol} {timeframe} {direction} sasaran dicapai pada {price}", "{source}：{symbol} {timeframe} {direction} 达到目标，价格 {price}", "{source}：{symbol} {timeframe} {direction} 達到目標，價格 {price}"};
inline constexpr TextRow kAlertSl{"smc_alert_sl", "{source}: {symbol} {timeframe} {direction} stopped at {price}", "{source}: {symbol} {timeframe} {direction} dihentikan pada {price}", "{source}：{symbol} {timeframe} {direction} 止损于 {price}", "{source}：{symbol} {timeframe} {direction} 止損於 {price}"};
// The price is where the trade was closed when its time ran out, which need not be the target or
// the stop; so the line says neither "reached" nor "stopped".
inline constexpr TextRow kAlertTimeLimit{"smc_alert_time_limit", "{source}: {symbol} {timeframe} {direction} closed at the time limit, {price}", "{source}: {symbol} {timeframe} {direction} ditutup pada had masa, {price}", "{source}：{symbol} {timeframe} {direction} 到达时间限制平仓，{price}", "{source}：{symbol} {timeframe} {direction} 到達時間限制平倉，{price}"};
// The only event line without {price}: the order was never filled, so there is no trade price to
// report.
inline constexpr TextRow kAlertExpired{"smc_alert_expired", "{source}: {symbol} {timeframe} {direction} expired unfilled", "{source}: {symbol} {timeframe} {direction} tamat tanpa dipenuhi", "{source}：{symbol} {timeframe} {direction} 未成交已过期", "{source}：{symbol} {timeframe} {direction} 未成交已過期"};

// The reading guide.
inline constexpr TextRow kGuideHeading{"smc_guide_heading", "How to read", "Cara membaca", "如何解读", "如何解讀"};

// One entry of the reading guide. Both members have the same type, so swapping them still compiles
// and would show the explanation as the heading; the braces in the table below rely on title
// coming first.
struct GuideItem {
  TextRow title;
  TextRow text;
};

// The size is written out, so a new entry also means raising the 12. In each entry the text's key
// is the title's key plus "_text". Several texts describe the drawing in smc_layer.cc: blue entry,
// red dashed stop, green dashed target, orange gap box and the end labels. A changed colour or
// dash there makes the guide wrong until it is edited in four languages. The figures, such as 48
// and 24 candles, 44 coins and the EMA lengths, are plain text too and follow no setting.
inline constexpr std::array<GuideItem, 12> kGuideItems = {{
    {{"smc_guide_sweep", "Sweep", "Sapuan", "扫荡", "掃蕩"},
     {"smc_guide_sweep_text", "The candle that dipped past the previous swing and closed back inside it.", "Lilin yang menembusi ayunan sebelumnya dan ditutup semula di dalamnya.", "越过前一个摆动点后又收回其内的那根 K 线。", "越過前一個擺動點後又收回其內的那根 K 線。"}},
    {{"smc_guide_bos", "BOS", "BOS", "BOS", "BOS"},
     {"smc_guide_bos_text", "Dashed line: the swing that price closed beyond (break of structure).", "Garisan putus-putus: ayunan yang ditutup melepasi oleh harga (pecahan struktur).", "虚线：价格收盘突破的摆动点（结构突破）。", "虛線：價格收盤突破的擺動點（結構突破）。"}},
    {{"smc_guide_orange_box", "Orange box", "Kotak oren", "橙色框", "橙色框"},
     {"smc_guide_orange_box_text", "The fair value gap that formed after the order block.", "Jurang nilai saksama yang terbentuk selepas blok pesanan.", "订单块之后形成的公允价值缺口。", "訂單塊之後形成的公允價值缺口。"}},
    {{"smc_guide_block_box", "Green or red box", "Kotak hijau atau merah", "绿色或红色框", "綠色或紅色框"},
     {"smc_guide_block_box_text", "The order block: its near edge is the entry, its far edge the stop.", "Blok pesanan: tepi dekatnya ialah kemasukan, tepi jauhnya ialah henti.", "订单块：近边是入场位，远边是止损位。", "訂單塊：近邊是入場位，遠邊是止損位。"}},
    {{"smc_guide_lines", "Lines", "Garisan", "线条", "線條"},
     {"smc_guide_lines_text", "Blue: entry (limit). Red dashed: stop. Green dashed: target.", "Biru: kemasukan (had). Merah putus-putus: henti. Hijau putus-putus: sasaran.", "蓝色：入场（限价）。红色虚线：止损。绿色虚线：目标。", "藍色：入場（限價）。紅色虛線：止損。綠色虛線：目標。"}},
    {{"smc_guide_end_label", "End label", "Label hujung", "末端标签", "末端標籤"},
     {"smc_guide_end_label_text", "TP, SL, Time (48-candle limit), Expired (not filled within 24 candles) or Entry (still waiting or open).", "TP, SL, Masa (had 48 lilin), Tamat (tidak dipenuhi dalam 24 lilin) atau Masuk (masih menunggu atau terbuka).", "TP、SL、时限（48 根 K 线上限）、过期（24 根 K 线内未成交）或入场（仍在等待或持仓中）。", "TP、SL、時限（48 根 K 線上限）、過期（24 根 K 線內未成交）或入場（仍在等待或持倉中）。"}},
    {{"smc_guide_timeframe", "Timeframe", "Jangka masa", "时间周期", "時間週期"},
     {"smc_guide_timeframe_text", "Chooses the timeframe your alerts use. The chart always reads the timeframe you are viewing (15m, 30m or 1h).", "Memilih jangka masa yang digunakan oleh amaran anda. Carta sentiasa membaca jangka masa yang anda lihat (15m, 30m atau 1h).", "选择您的提醒所用的时间周期。图表始终读取您正在查看的时间周期（15m、30m 或 1h）。", "選擇您的提醒所用的時間週期。圖表始終讀取您正在檢視的時間週期（15m、30m 或 1h）。"}},
    {{"smc_guide_ema", "EMA", "EMA", "EMA", "EMA"},
     {"smc_guide_ema_text", "With the trend filter on, LONG setups appear only above the chosen EMA and SHORT only below it. Pick its timeframe and length (EMA 20, 50, 100 or 200).", "Dengan penapis arah aliran dihidupkan, persediaan LONG hanya muncul di atas EMA yang dipilih dan SHORT hanya di bawahnya. Pilih jangka masa dan panjangnya (EMA 20, 50, 100 atau 200).", "开启趋势过滤后，LONG 设置只出现在所选 EMA 之上，SHORT 只出现在其之下。请选择它的周期和长度（EMA 20、50、100 或 200）。", "開啟趨勢過濾後，LONG 設定只出現在所選 EMA 之上，SHORT 只出現在其之下。請選擇它的週期和長度（EMA 20、50、100 或 200）。"}},
    {{"smc_guide_other", "Other settings", "Tetapan lain", "其他设置", "其他設定"},
     {"smc_guide_other_text", "A smaller swing size, a longer sweep window, a lower minimum stop or a rule switched off shows more setups. The target moves the green line.", "Saiz ayunan yang lebih kecil, tetingkap sapuan yang lebih panjang, henti minimum yang lebih rendah atau peraturan yang dimatikan menunjukkan lebih banyak persediaan. Sasaran menggerakkan garisan hijau.", "更小的摆动大小、更长的扫荡窗口、更低的最小止损或关闭某条规则，都会显示更多设置。目标决定绿色线的位置。", "更小的擺動大小、更長的掃蕩窗口、更低的最小止損或關閉某條規則，都會顯示更多設定。目標決定綠色線的位置。"}},
    {{"smc_guide_badge", "Badge", "Lencana", "标记", "標記"},
     {"smc_guide_badge_text", "Experimental: the standard settings on a 15m chart, not proven to make money. Lost in backtest: any settings on 30m or 1h, where the backtest lost. Not tested: other 15m settings.", "Percubaan: tetapan standard pada carta 15m, belum terbukti menguntungkan. Rugi dalam ujian balik: sebarang tetapan pada 30m atau 1h, di mana ujian balik rugi. Belum diuji: tetapan 15m yang lain.", "实验性：15m 图表上的标准设置，尚未证明能赚钱。回测亏损：30m 或 1h 上的任何设置，回测结果为亏损。未测试：其他 15m 设置。", "實驗性：15m 圖表上的標準設定，尚未證明能賺錢。回測虧損：30m 或 1h 上的任何設定，回測結果為虧損。未測試：其他 15m 設定。"}},
    {{"smc_guide_no_setups", "No setups?", "Tiada persediaan?", "没有设置？", "沒有設定？"},
     {"smc_guide_no_setups_text", "The standard rule is strict: about one setup a day across all 44 coins on 15m. Zoom out to see more of the past.", "Peraturan standard adalah ketat: kira-kira satu persediaan sehari merentas kesemua 44 syiling pada 15m. Zum keluar untuk melihat lebih banyak masa lalu.", "标准规则很严格：在 15m 上全部 44 个币种每天大约只有一个设置。缩小图表可以看到更多历史。", "標準規則很嚴格：在 15m 上全部 44 個幣種每天大約只有一個設定。縮小圖表可以看到更多歷史。"}},
    {{"smc_guide_chart_alerts", "Chart and alerts", "Carta dan amaran", "图表与提醒", "圖表與提醒"},
     {"smc_guide_chart_alerts_text", "The chart judges results on its own candles; alerts use 5m candles, so a fill or exit inside one candle can read differently.", "Carta menilai keputusan pada lilinnya sendiri; amaran menggunakan lilin 5m, jadi pengisian atau keluar dalam satu lilin boleh dibaca secara berbeza.", "图表按自身的 K 线判断结果；提醒使用 5m K 线，因此同一根 K 线内的成交或离场可能显示不同。", "圖表按自身的 K 線判斷結果；提醒使用 5m K 線，因此同一根 K 線內的成交或離場可能顯示不同。"}},
}};
// clang-format on

}  // namespace smc::texts
