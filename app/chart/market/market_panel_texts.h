/*
 * Stores each text as a constant row: a lookup key, then the English, Malay, Simplified Chinese
 * and Traditional Chinese forms. Many rows are fragments that the reading functions join with
 * amounts, times and percentages, so a space, a dot or a colon at either end is part of the
 * layout. The help rows contain named placeholders in braces, which must keep the same spelling in
 * each language. There is no list of the rows here, so adding one takes a single line.
 */
#pragma once
// The texts of the market-data sub-panels and of the exchange help dialog, in the four
// languages. The legend abbreviations LSUR, TTSI and TTMU stay in every language.

#include "common/texts/text_row.h"

namespace chart::market::market_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kNoData{"market_no_data", "No data", "Tiada data", "暂无数据", "暫無資料"};
// The date of the first candle with a value is added at the end. The 30 days are written out in
// the text, while the test for showing it uses binanceRetentionCutoff, so the two have to agree.
inline constexpr TextRow kRetentionNote{"market_retention_note", "Binance keeps 30 days · data from ", "Binance menyimpan 30 hari · data dari ", "Binance 仅保留 30 天 · 数据始于 ", "Binance 僅保留 30 天 · 資料始於 "};
inline constexpr TextRow kLsRetail{"market_ls_retail", "LSUR Retail", "LSUR Runcit", "LSUR 散户", "LSUR 散戶"};
inline constexpr TextRow kLsTopAccounts{"market_ls_top_accounts", "TTSI Top accounts", "TTSI Akaun teratas", "TTSI 大户账户", "TTSI 大戶帳戶"};
inline constexpr TextRow kLsTopPositions{"market_ls_top_positions", "TTMU Top positions", "TTMU Posisi teratas", "TTMU 大户持仓", "TTMU 大戶持倉"};
// Labels the level 1.0 of the long/short panel, where the ratio has as much on one side as on the
// other. The number is part of the text, so moving the level means editing this row.
inline constexpr TextRow kNeutralLevel{"market_ls_neutral", "Neutral 1.00", "Neutral 1.00", "中性 1.00", "中性 1.00"};
// Chosen by the sign of the focused candle's rate: above zero this row, below zero
// kFundingNegative, and exactly zero kFundingNeutral.
inline constexpr TextRow kFundingPositive{"market_fr_positive", "Positive · Longs pay shorts", "Positif · Long membayar short", "正费率 · 多头付给空头", "正費率 · 多頭付給空頭"};
inline constexpr TextRow kFundingNeutral{"market_fr_neutral", "Neutral funding", "Pembiayaan neutral", "中性资金费率", "中性資金費率"};
inline constexpr TextRow kFundingNegative{"market_fr_negative", "Negative · Shorts pay longs", "Negatif · Short membayar long", "负费率 · 空头付给多头", "負費率 · 空頭付給多頭"};
// Added when the rate, converted to an 8-hour interval, is at least 0.1% in either direction. From
// 0.05% up to that point kFundingHigh is used instead.
inline constexpr TextRow kFundingExtreme{"market_fr_extreme", "Extreme", "Ekstrem", "极端", "極端"};
inline constexpr TextRow kFundingHigh{"market_fr_high", "High", "Tinggi", "偏高", "偏高"};
// Followed by the coming rate in percent, then kFundingIn and the countdown, as in "Next +0.0100%
// in …".
inline constexpr TextRow kFundingNext{"market_fr_next", "Next ", "Seterusnya ", "下次 ", "下次 "};
// The Chinese forms say "remaining" rather than "in", which still fits because the countdown comes
// after the word.
inline constexpr TextRow kFundingIn{"market_fr_in", " in ", " dalam ", " 剩余 ", " 剩餘 "};
inline constexpr TextRow kPerYear{"market_fr_per_year", "/yr", "/thn", "/年", "/年"};
// Labels the level 0.01 of the funding panel. The panel draws the line from its own number, so the
// figure in this text has to be changed with it.
inline constexpr TextRow kFundingBase{"market_fr_base", "Base 0.01%", "Asas 0.01%", "基准 0.01%", "基準 0.01%"};
// Replaces the usual reading when the newest candle has no open interest yet. kOiLast, the older
// value, kOiAt and its time follow.
inline constexpr TextRow kOiLatestPending{"market_oi_latest_pending", "Latest pending", "Terkini belum tiba", "最新值待更新", "最新值待更新"};
inline constexpr TextRow kOiLast{"market_oi_last", "Last ", "Terakhir ", "上次 ", "上次 "};
inline constexpr TextRow kOiAt{"market_oi_at", " at ", " pada ", " 于 ", " 於 "};
// The four rows from here pair the direction of the price with that of the open interest, price
// first, and oiConditionReading picks one. They are interpretations worded with care, such as
// "possible", since the two directions alone do not prove the cause.
inline constexpr TextRow kOiUpUp{"market_oi_up_up", "Price ↑ · OI ↑ — New participation supports the move", "Harga ↑ · OI ↑ — Penyertaan baharu menyokong pergerakan", "价格 ↑ · 持仓 ↑ — 新资金入场支撑走势", "價格 ↑ · 持倉 ↑ — 新資金入場支撐走勢"};
inline constexpr TextRow kOiDownUp{"market_oi_down_up", "Price ↓ · OI ↑ — New positions support downward pressure", "Harga ↓ · OI ↑ — Posisi baharu menyokong tekanan menurun", "价格 ↓ · 持仓 ↑ — 新仓位加剧下行压力", "價格 ↓ · 持倉 ↑ — 新倉位加劇下行壓力"};
inline constexpr TextRow kOiUpDown{"market_oi_up_down", "Price ↑ · OI ↓ — Possible short covering", "Harga ↑ · OI ↓ — Mungkin penutupan short", "价格 ↑ · 持仓 ↓ — 可能是空头回补", "價格 ↑ · 持倉 ↓ — 可能是空頭回補"};
inline constexpr TextRow kOiDownDown{"market_oi_down_down", "Price ↓ · OI ↓ — Possible long liquidation", "Harga ↓ · OI ↓ — Mungkin pencairan long", "价格 ↓ · 持仓 ↓ — 可能是多头平仓", "價格 ↓ · 持倉 ↓ — 可能是多頭平倉"};
inline constexpr TextRow kFixConnection{"market_fix_connection", "Fix connection", "Baiki sambungan", "修复连接", "修復連線"};
inline constexpr TextRow kHelpTitle{"market_help_title", "Binance data unavailable", "Data Binance tidak tersedia", "Binance 数据不可用", "Binance 資料無法使用"};
// {app} has to be replaced before the text is shown. A translation may move it within the sentence
// but not rename it.
inline constexpr TextRow kHelpIntro{"market_help_intro", "Your network may be blocking Binance market data. {app} cannot change this device setting for you.", "Rangkaian anda mungkin menyekat data pasaran Binance. {app} tidak boleh menukar tetapan peranti ini untuk anda.", "您的网络可能屏蔽了 Binance 行情数据。{app} 无法替您更改此设备设置。", "您的網路可能封鎖了 Binance 行情資料。{app} 無法替您變更此裝置設定。"};
// The two placeholders stand for resolver addresses and are filled separately from {firstHost} and
// {secondHost} in the next row, which take host names.
inline constexpr TextRow kHelpSystemDns{"market_help_system_dns", "System DNS: open Settings → Network, choose your connection, open its IPv4 (or IPv6) page, turn automatic DNS off and enter {first} and {second}.", "DNS sistem: buka Tetapan → Rangkaian, pilih sambungan anda, buka halaman IPv4 (atau IPv6), matikan DNS automatik dan masukkan {first} dan {second}.", "系统 DNS：打开 设置 → 网络，选择您的连接，打开其 IPv4（或 IPv6）页面，关闭自动 DNS，然后输入 {first} 和 {second}。", "系統 DNS：開啟 設定 → 網路，選擇您的連線，開啟其 IPv4（或 IPv6）頁面，關閉自動 DNS，然後輸入 {first} 和 {second}。"};
inline constexpr TextRow kHelpEncryptedDns{"market_help_encrypted_dns", "Encrypted DNS: where your system offers DNS over TLS, use the resolver {firstHost} or {secondHost}.", "DNS tersulit: jika sistem anda menyokong DNS melalui TLS, gunakan pelerai {firstHost} atau {secondHost}.", "加密 DNS：如果系统支持 DNS over TLS，请使用解析服务器 {firstHost} 或 {secondHost}。", "加密 DNS：如果系統支援 DNS over TLS，請使用解析伺服器 {firstHost} 或 {secondHost}。"};
inline constexpr TextRow kHelpReturn{"market_help_return", "Return to My Chart and refresh after changing DNS. A trusted VPN or another network is also an option.", "Kembali ke My Chart dan muat semula selepas menukar DNS. VPN yang dipercayai atau rangkaian lain juga satu pilihan.", "更改 DNS 后返回 My Chart 并刷新。也可以使用可信的 VPN 或其他网络。", "變更 DNS 後返回 My Chart 並重新整理。也可以使用可信的 VPN 或其他網路。"};
inline constexpr TextRow kClose{"market_help_close", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kTradeCount{"market_trade_count", "Trade Count", "Bilangan Dagangan", "成交笔数", "成交筆數"};
inline constexpr TextRow kTrades{"market_trades", "Trades ", "Dagangan ", "成交 ", "成交 "};
// Comes between the number of trades and the taker buy share, or "-" when the share is unknown.
inline constexpr TextRow kTakerBuy{"market_taker_buy", " · Taker buy ", " · Belian taker ", " · 主动买入 ", " · 主動買入 "};
inline constexpr TextRow kLargeTrades{"market_large_trades", "Large Trades", "Dagangan Besar", "大额成交", "大額成交"};
inline constexpr TextRow kStreamUnavailable{"market_stream_unavailable", "Binance stream unavailable", "Strim Binance tidak tersedia", "Binance 数据流不可用", "Binance 資料流無法使用"};
inline constexpr TextRow kLoadingTrades{"market_loading_trades", "Loading recent trades…", "Memuatkan dagangan terkini…", "正在加载最近成交…", "正在載入最近成交…"};
inline constexpr TextRow kNotRecorded{"market_not_recorded", "Not recorded for this candle", "Tidak direkodkan untuk lilin ini", "此K线未记录", "此K線未記錄"};
// Starts a reading built as buy, sell, net and count. The dollar sign is added by
// largeTradesReading, not by these rows.
inline constexpr TextRow kBuy{"market_buy", "Buy ", "Beli ", "买入 ", "買入 "};
inline constexpr TextRow kSell{"market_sell", " · Sell ", " · Jual ", " · 卖出 ", " · 賣出 "};
inline constexpr TextRow kNet{"market_net", " · Net ", " · Bersih ", " · 净额 ", " · 淨額 "};
inline constexpr TextRow kTradesSuffix{"market_trades_suffix", " trades", " dagangan", " 笔", " 筆"};
// The lower limit for a large trade follows, with its dollar sign.
inline constexpr TextRow kLargeAtLeast{"market_large_at_least", "Large ≥ ", "Besar ≥ ", "大额 ≥ ", "大額 ≥ "};
// Has no separator of its own; both order-flow panels write " · " before it.
inline constexpr TextRow kSince{"market_since", "since ", "sejak ", "始于 ", "始於 "};
inline constexpr TextRow kLiquidations{"market_liquidations", "Liquidations", "Pencairan", "爆仓", "爆倉"};
// Brings its own colon, so the panel's title must be passed without one. With "4h" and kAndShorter
// it gives "Liquidations: available on 4h and shorter".
inline constexpr TextRow kAvailableOn{"market_available_on", ": available on ", ": tersedia pada ", "：仅适用于 ", "：僅適用於 "};
inline constexpr TextRow kAndShorter{"market_and_shorter", " and shorter", " dan lebih pendek", " 及更短周期", " 及更短週期"};
inline constexpr TextRow kLongLiquidations{"market_long_liquidations", "Long liquidations ", "Pencairan long ", "多头爆仓 ", "多頭爆倉 "};
inline constexpr TextRow kShortLiquidations{"market_short_liquidations", " · Short liquidations ", " · Pencairan short ", " · 空头爆仓 ", " · 空頭爆倉 "};
// The Chinese forms are the same counting word as in kTradesSuffix, but the rows stay separate
// because English and Malay tell trades from events.
inline constexpr TextRow kEvents{"market_events", " events", " peristiwa", " 笔", " 筆"};
// The name of the backup source goes between this row and kBackupTail, which closes the sentence
// and starts the next one.
inline constexpr TextRow kBackupLead{"market_backup_lead", "Binance is unavailable: prices and charts are from ", "Binance tidak tersedia: harga dan carta daripada ", "Binance 不可用：价格和图表来自 ", "Binance 無法使用：價格和圖表來自 "};
inline constexpr TextRow kBackupTail{"market_backup_tail", " (backup). Volumes may differ; order book and trades are paused.", " (sandaran). Volum mungkin berbeza; buku pesanan dan dagangan dijeda.", "（备用）。成交量可能不同；订单簿和成交已暂停。", "（備用）。成交量可能不同；訂單簿和成交已暫停。"};
// Starts with a space because the coin's name is written before it.
inline constexpr TextRow kCoinUnavailable{"market_coin_unavailable", " is unavailable until Binance is back (no backup exchange lists it).", " tidak tersedia sehingga Binance kembali (tiada bursa sandaran menyenaraikannya).", " 在 Binance 恢复前不可用（备用交易所均未上架）。", " 在 Binance 恢復前無法使用（備用交易所均未上架）。"};
inline constexpr TextRow kBothBackups{"market_both_backups", "OKX / Bybit", "OKX / Bybit", "OKX / Bybit", "OKX / Bybit"};
inline constexpr TextRow kNoSourceReachable{"market_no_source_reachable", "Binance and the backup exchanges cannot be reached: the prices shown are from before the outage and are not live.", "Binance dan bursa sandaran tidak dapat dihubungi: harga yang dipaparkan adalah dari sebelum gangguan dan bukan harga langsung.", "无法连接 Binance 和备用交易所：所显示的价格来自中断之前，并非实时价格。", "無法連線 Binance 和備用交易所：所顯示的價格來自中斷之前，並非即時價格。"};
inline constexpr TextRow kNotLive{"market_not_live", "Not live: this price is from before the connection was lost.", "Bukan harga langsung: harga ini dari sebelum sambungan terputus.", "非实时：此价格来自连接中断之前。", "非即時：此價格來自連線中斷之前。"};
inline constexpr TextRow kSourcesSeparator{"market_sources_separator", " / ", " / ", " / ", " / "};
// clang-format on

}  // namespace chart::market::market_texts
