/*
 * Holds the search's wording as compile-time rows: a text key, then English, Malay, Simplified
 * Chinese and Traditional Chinese. The screen reads the labels and headings, while
 * app_search_entries.cc turns the title and keyword rows into entries. Sentences around a typed
 * query or a coin are stored as two halves, which the screen joins without adding spaces or
 * quotes. Keyword rows are never shown by this code; they only widen what a query can match, and
 * their English form is used in every language.
 */
#pragma once
// The in-app search's texts in the four languages, and the titles and keyword lists of its
// settings entries and of the dashboard's cards. Keyword lists are one text per language,
// split by splitKeywordList.

#include <string_view>

#include "common/texts/text_row.h"

namespace common::search::search_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kSearch{"search_button", "Search", "Cari", "搜索", "搜尋"};
// Serves both as the field's placeholder and as its accessible name, so it has to make sense when
// read aloud on its own.
inline constexpr TextRow kHint{"search_hint", "Search coins, widgets and settings", "Cari syiling, widget dan tetapan", "搜索币种、小组件和设置", "搜尋幣種、小工具和設定"};
// One Chinese text is enough here, because both scripts write it the same way.
inline constexpr TextRow kClear = texts::sharedChinese("search_clear", "Clear", "Kosongkan", "清除");
inline constexpr TextRow kOpenInMyChart{"search_open_in_my_chart", "Open in My Chart", "Buka dalam Carta Saya", "在我的图表中打开", "在我的圖表中開啟"};
// The tooltip of a coin's bell. Its accessible name adds the coin, as in "Price alerts: BTC".
inline constexpr TextRow kPriceAlerts{"search_price_alerts", "Price alerts", "Makluman harga", "价格提醒", "價格提醒"};
inline constexpr TextRow kCoins{"search_heading_coins", "Coins", "Syiling", "币种", "幣種"};
inline constexpr TextRow kWidgets{"search_heading_widgets", "Widgets", "Widget", "小组件", "小工具"};
// The heading over the settings group. kSettingsTitle below has the same words but names a single
// entry, so the two can change separately.
inline constexpr TextRow kSettings{"search_heading_settings", "Settings", "Tetapan", "设置", "設定"};
// Ends with the opening quotation mark, and kNothingAfter begins with the closing one. The pair
// must match within each language: curly quotes in three of them, corner brackets in Traditional
// Chinese.
inline constexpr TextRow kNothingBefore{"search_nothing_before", "Nothing found for \u201c", "Tiada hasil untuk \u201c", "未找到\u201c", "找不到\u300c"};
// Chinese finishes the sentence after the query, so the query "abc" gives 未找到“abc”的结果, where
// English stops at the closing mark.
inline constexpr TextRow kNothingAfter{"search_nothing_after", "\u201d", "\u201d", "\u201d的结果", "\u300d的結果"};
// The space at the end is part of the text: "Add " + "SOL" + " in My Coins" reads "Add SOL in My
// Coins". Chinese names the list before the coin, English and Malay after it, in kAddAfter.
inline constexpr TextRow kAddBefore{"search_add_before", "Add ", "Tambah ", "在我的代币中添加 ", "在我的代幣中新增 "};
inline constexpr TextRow kAddAfter{"search_add_after", " in My Coins", " dalam Syiling Saya", "", ""};

// The six settings entries: title, then keyword list.
inline constexpr TextRow kSettingsTitle{"search_settings", "Settings", "Tetapan", "设置", "設定"};
// Only commas separate keywords, so "text size" stays one phrase. A new phrase must not contain a
// comma of its own, in any of the three forms splitKeywordList knows.
inline constexpr TextRow kSettingsKeywords{"search_settings_keywords", "language, theme, dark, light, text size, font, share, update, privacy", "bahasa, tema, gelap, cerah, saiz teks, kongsi, kemas kini, privasi", "语言, 主题, 深色, 浅色, 文字大小, 字体, 分享, 更新, 隐私", "語言, 主題, 深色, 淺色, 文字大小, 字體, 分享, 更新, 隱私"};
inline constexpr TextRow kColourTitle{"search_color_preferences", "Colour preferences", "Pilihan warna", "颜色偏好", "顏色偏好"};
// Both spellings are needed, since "color" is not a part of "colour" and matching looks only for a
// start or a contained piece.
inline constexpr TextRow kColourKeywords{"search_color_preferences_keywords", "colour, color, red, green, up, down, rising", "warna, merah, hijau, naik, turun", "颜色, 红, 绿, 涨, 跌", "顏色, 紅, 綠, 漲, 跌"};
inline constexpr TextRow kWidgetSettingsTitle{"search_widget_settings", "Dashboard widgets", "Widget papan pemuka", "仪表板小组件", "儀表板小工具"};
// "widgets" is not redundant beside the title. For a user reading Chinese the English title is
// only a keyword, "Dashboard widgets", which contains the word; this keyword starts with it and so
// ranks higher.
inline constexpr TextRow kWidgetSettingsKeywords{"search_widget_settings_keywords", "widgets, show, hide, panels", "widget, tunjuk, sembunyi, panel", "小组件, 显示, 隐藏, 面板", "小工具, 顯示, 隱藏, 面板"};
inline constexpr TextRow kMyCoinsTitle{"search_my_coins", "My Coins", "Syiling Saya", "我的代币", "我的代幣"};
// Phrases for what a user wants to do, not only for what the page is called: "watchlist" is in no
// title, yet it leads here.
inline constexpr TextRow kMyCoinsKeywords{"search_my_coins_keywords", "coins, symbols, add coin, remove coin, watchlist", "syiling, simbol, tambah syiling, buang syiling, senarai pantau", "币种, 交易对, 添加币种, 删除币种, 自选", "幣種, 交易對, 新增幣種, 刪除幣種, 自選"};
inline constexpr TextRow kPriceAlertsTitle = texts::sharedChinese("search_price_alerts_page", "All alerts", "Semua makluman", "全部提醒");
// The English title says "All alerts", so a search for "price alert" reaches this entry through
// the keyword of that name.
inline constexpr TextRow kPriceAlertsKeywords{"search_price_alerts_keywords", "alerts, alert, price alert, notification", "amaran, makluman, amaran harga, pemberitahuan", "提醒, 价格提醒, 通知", "提醒, 價格提醒, 通知"};
inline constexpr TextRow kProfilesTitle{"search_profiles", "Profiles", "Profil", "个人资料", "個人資料"};
// "sound" stands beside "alert sounds" for its rank: a keyword that starts with the query comes
// before one that merely contains it. "MACD" is kept in Latin letters in each language, so it
// finds this entry as well as the cards that list it.
inline constexpr TextRow kProfilesKeywords{"search_profiles_keywords", "profile, password, timezone, alert sounds, sound, mute, MACD profile, authenticator, delete account", "profil, kata laluan, zon masa, bunyi amaran, senyap, profil MACD, pengesah, padam akaun", "个人资料, 密码, 时区, 提醒声音, 静音, MACD 配置, 验证器, 删除账户", "個人資料, 密碼, 時區, 提醒聲音, 靜音, MACD 設定, 驗證器, 刪除帳戶"};

// Ties a dashboard card to its extra search words. Keywords may be written as users know them,
// since normalizeSearchText drops marks such as "/" and "-": "L/S" becomes "ls" and
// "follow-through" becomes "followthrough".
struct CardKeywords {
  // Compared exactly, case included, with the id the dashboard passes to cardSearchKeywords. If
  // the two differ, the card is still listed but is found only by its titles.
  std::string_view cardId;
  // The row's first text is its own key and plays no part in finding the card.
  TextRow keywords;
};

// The keyword lists of the dashboard's cards; a card without a row has none.
inline constexpr CardKeywords kCardKeywords[] = {
  {"overview", {"search_card_overview", "overview, summary, home, brief, bias, evidence", "gambaran, ringkasan, utama, kecenderungan, bukti", "概览, 总结, 首页, 倾向, 证据", "概覽, 總結, 首頁, 傾向, 證據"}},
  {"market_pulse", {"search_card_market_pulse", "pulse, MACD, signal insights, momentum, breadth, signal timeline", "nadi, MACD, isyarat, momentum, keluasan, garis masa isyarat", "脉搏, MACD, 信号洞察, 动能, 市场广度, 信号时间线", "脈搏, MACD, 訊號洞察, 動能, 市場廣度, 訊號時間線"}},
  {"trend_tracker", {"search_card_trend_tracker", "trend, strength, sparkline, macro, hold", "trend, kekuatan, makro, tahan", "趋势, 强度, 宏观, 持有", "趨勢, 強度, 宏觀, 持有"}},
  {"strategy_signals", {"search_card_strategy_signals", "strategy, mega signal, super signal, trade ready, setup", "strategi, isyarat mega, isyarat super, sedia dagangan, persediaan", "策略, 超级信号, 可交易, 形态", "策略, 超級訊號, 可交易, 形態"}},
  {"scanner_intelligence", {"search_card_scanner_intelligence", "scanner, breakout, replay, rotation, follow-through, signal analysis", "pengimbas, penembusan, ulang tayang, putaran, susulan, analisis isyarat", "扫描, 突破, 回放, 轮动, 后续走势, 信号分析", "掃描, 突破, 回放, 輪動, 後續走勢, 訊號分析"}},
  {"price_candlestick", {"search_card_price_candlestick", "chart, candles, candlestick, price, MA, EMA, BOLL, MACD, RSI, KDJ, TD, volume, taker flow, funding, FR, open interest, OI, long short, L/S, basis, liquidations, large trades, drawing, share, price alerts", "carta, lilin, harga, MA, EMA, BOLL, MACD, RSI, KDJ, TD, volum, aliran taker, pembiayaan, kepentingan terbuka, panjang pendek, asas, pembubaran, dagangan besar, lukisan, kongsi, amaran harga", "图表, K线, 蜡烛图, 价格, MA, EMA, BOLL, MACD, RSI, KDJ, TD, 成交量, 主动买卖, 资金费率, 持仓量, 多空比, 基差, 爆仓, 大额成交, 画线, 分享, 价格提醒", "圖表, K線, 蠟燭圖, 價格, MA, EMA, BOLL, MACD, RSI, KDJ, TD, 成交量, 主動買賣, 資金費率, 持倉量, 多空比, 基差, 爆倉, 大額成交, 畫線, 分享, 價格提醒"}},
  {"price_oi_analysis", {"search_card_price_oi_analysis", "open interest, OI, new longs, short covering, long liquidation, new shorts, funding, CVD, anomaly, outcomes", "kepentingan terbuka, OI, posisi panjang baharu, tutup jual, pembubaran, pembiayaan, CVD, anomali, hasil", "持仓量, OI, 新多, 空头回补, 多头爆仓, 新空, 资金费率, CVD, 异常, 历史结果", "持倉量, OI, 新多, 空頭回補, 多頭爆倉, 新空, 資金費率, CVD, 異常, 歷史結果"}},
  {"market_forecast", {"search_card_market_forecast", "forecast, prediction, probability, target, horizon", "ramalan, kebarangkalian, sasaran, tempoh", "预测, 概率, 目标, 周期", "預測, 機率, 目標, 週期"}},
  {"market_confirmation", {"search_card_market_confirmation", "confirmation, confirmed, conflict, multi-timeframe, agreement", "pengesahan, disahkan, konflik, pelbagai rangka masa, persetujuan", "确认, 冲突, 多周期, 一致", "確認, 衝突, 多週期, 一致"}},
  {"trends_info", {"search_card_trends_info", "table, trends, records, history, market regime", "jadual, trend, rekod, sejarah, rejim pasaran", "表格, 趋势, 记录, 历史, 市场状态", "表格, 趨勢, 紀錄, 歷史, 市場狀態"}},
  {"daily_report", {"search_card_daily_report", "daily report, performance, pnl, profit", "laporan harian, prestasi, untung rugi", "日报, 表现, 盈亏", "日報, 表現, 盈虧"}},
  {"macd_shadow_books", {"search_card_macd_shadow_books", "shadow books, paper book, backtest, live book", "buku bayangan, buku kertas, ujian balik", "影子账本, 模拟账本, 回测", "影子帳本, 模擬帳本, 回測"}},
};
// clang-format on

inline constexpr const TextRow* kAllRows[] = {
    &kSearch,
    &kHint,
    &kClear,
    &kOpenInMyChart,
    &kPriceAlerts,
    &kCoins,
    &kWidgets,
    &kSettings,
    &kNothingBefore,
    &kNothingAfter,
    &kAddBefore,
    &kSettingsTitle,
    &kSettingsKeywords,
    &kColourTitle,
    &kColourKeywords,
    &kWidgetSettingsTitle,
    &kWidgetSettingsKeywords,
    &kMyCoinsTitle,
    &kMyCoinsKeywords,
    &kPriceAlertsTitle,
    &kPriceAlertsKeywords,
    &kProfilesTitle,
    &kProfilesKeywords,
};

}  // namespace common::search::search_texts
