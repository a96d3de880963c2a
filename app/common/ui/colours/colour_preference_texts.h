/*
 * Holds the screen's texts as compile-time tables, each row a key followed by English, Malay,
 * Simplified Chinese and Traditional Chinese. The screen reads single rows by name, group titles
 * by the group's number and token labels by searching for the token. Order therefore matters for
 * the group titles but not for the token labels. Two compile-time checks at the end hold the sizes
 * of both tables.
 */
#pragma once
// The colour preferences screen's own texts and the labels of the colour tokens, in the four
// languages. A label's prefix (an arrow, a mark) is the same in every language.

#include <string_view>

#include "common/colors/chart_colors.h"
#include "common/texts/text_row.h"

namespace common::ui::colour_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"colour_title", "Colour preferences", "Pilihan warna", "颜色偏好", "顏色偏好"};
// Shown dimmed above the first group in a label that wraps, so the text needs no line breaks of
// its own in any language.
inline constexpr TextRow kIntroduction{"colour_introduction", "Choose the colours for up and down, and for any chart mark below. Every widget uses them, and they follow your account to each device.", "Pilih warna untuk naik dan turun, dan untuk mana-mana tanda carta di bawah. Semua widget menggunakannya, dan ia mengikut akaun anda ke setiap peranti.", "选择上涨和下跌的颜色，以及下方任何图表标记的颜色。所有组件都会使用，并随您的账户同步到每台设备。", "選擇上漲和下跌的顏色，以及下方任何圖表標記的顏色。所有元件都會使用，並隨您的帳戶同步到每台裝置。"};
// The wording of a preset must agree with the colours paired with it in addPresetRows. This row
// stands beside kStandardGreen for up and kStandardRed for down, and the next one beside the same
// two exchanged.
inline constexpr TextRow kPresetGreenUp{"colour_preset_green_up", "Green up, red down", "Hijau naik, merah turun", "绿涨红跌", "綠漲紅跌"};
inline constexpr TextRow kPresetRedUp{"colour_preset_red_up", "Red up, green down", "Merah naik, hijau turun", "红涨绿跌", "紅漲綠跌"};
// Goes with kBlueOrangeUp and kBlueOrangeDown.
inline constexpr TextRow kPresetBlueOrange{"colour_preset_blue_orange", "Blue up, orange down (easier to tell apart)", "Biru naik, jingga turun (lebih mudah dibezakan)", "蓝涨橙跌（更易区分）", "藍漲橙跌（更易區分）"};
// Appears only while the detected preset is Custom. Its row is not a button: it describes the
// present state and offers nothing to choose.
inline constexpr TextRow kCustomRow{"colour_custom", "Your own colours", "Warna anda sendiri", "自定义颜色", "自訂顏色"};
// Serves twice: as the visible text of a group's reset button, and as the name of the undo button
// on a single token, which shows just an icon. The wording has to suit both.
inline constexpr TextRow kReset{"colour_reset", "Reset", "Set semula", "重置", "重設"};
inline constexpr TextRow kResetAll{"colour_reset_all", "Reset all colours", "Set semula semua warna", "重置所有颜色", "重設所有顏色"};
// This row and the next are the two states of a token's status line. The choice follows whether
// the token has an override, not a comparison of colours.
inline constexpr TextRow kChanged{"colour_changed", "Changed", "Diubah", "已更改", "已更改"};
inline constexpr TextRow kDefault{"colour_default", "Default", "Lalai", "默认", "預設"};
// The bare words for the two directions, without the arrows that the token labels carry as
// prefixes.
inline constexpr TextRow kUpWord{"colour_up", "Up", "Naik", "上涨", "上漲"};
inline constexpr TextRow kDownWord{"colour_down", "Down", "Turun", "下跌", "下跌"};

// Indexed by the numeric value of ChartColorGroup, so the rows must stand in the order of that
// enum: a group with the value 2 gets "Chart lines". Two rows exchanged by mistake would still
// compile and put the wrong heading over both groups.
inline constexpr TextRow kGroupTitles[] = {
  {"colour_group_direction", "Up and down", "Naik dan turun", "上涨与下跌", "上漲與下跌"},
  {"colour_group_status", "Status colours (every widget)", "Warna status (semua widget)", "状态颜色（所有组件）", "狀態顏色（所有元件）"},
  {"colour_group_lines", "Chart lines", "Garisan carta", "图表线", "圖表線"},
  {"colour_group_events", "Signal events (MACD Signal Insights)", "Peristiwa isyarat (Wawasan Isyarat MACD)", "信号事件（MACD 信号洞察）", "訊號事件（MACD 訊號洞察）"},
  {"colour_group_trades", "Trades", "Dagangan", "交易", "交易"},
  {"colour_group_profiles", "MACD profile lines", "Garisan profil MACD", "MACD 配置线", "MACD 設定線"},
  {"colour_group_my_chart", "My Chart indicators", "Penunjuk Carta Saya", "我的图表指标", "我的圖表指標"},
};

// Ties a colour token to the words on its row. The prefix is kept apart from the translations, so
// a mark is written once and not repeated in each language.
struct TokenLabel {
  // The key of the search in labelOf, which takes the first match; a second row for the same token
  // would never be shown.
  ChartColor token;
  // Carries its own trailing space, because the screen joins it straight to the words: "× " and
  // "Exit" give "× Exit". An empty prefix leaves the words as they are, without a leading space.
  std::string_view prefix;
  // Joined with the prefix, this is also the title passed to the colour picker when the row is
  // clicked.
  TextRow label;
};

// Each token that the screen shows needs a row here, since labelOf counts on finding one. The
// order of the rows is free: the screen takes the groups from kChartColorGroups and the tokens of
// a group from chartColorTokens, and looks up just the words here.
inline constexpr TokenLabel kTokenLabels[] = {
  {ChartColor::Up, "▲ ", {"colour_token_up", "Up", "Naik", "上涨", "上漲"}},
  {ChartColor::Down, "▼ ", {"colour_token_down", "Down", "Turun", "下跌", "下跌"}},
  {ChartColor::Neutral, "", {"colour_token_neutral", "Neutral, no data, stale", "Neutral, tiada data, lapuk", "中性、无数据、过时", "中性、無資料、過時"}},
  {ChartColor::Caution, "", {"colour_token_caution", "Mixed, caution, watch", "Bercampur, berhati-hati, pantau", "混合、谨慎、观察", "混合、謹慎、觀察"}},
  {ChartColor::Warning, "", {"colour_token_warning", "Conflict, warning, reversing", "Bercanggah, amaran, berbalik", "冲突、警告、反转", "衝突、警告、反轉"}},
  {ChartColor::Special, "", {"colour_token_special", "Special: divergence, mega signal, counter-trend", "Khas: pencapahan, isyarat mega, lawan arah aliran", "特殊：背离、超级信号、逆势", "特殊：背離、超級訊號、逆勢"}},
  {ChartColor::Info, "", {"colour_token_info", "Early, developing, fresh", "Awal, sedang berkembang, baharu", "早期、发展中、新鲜", "早期、發展中、新鮮"}},
  {ChartColor::PriceLine, "", {"colour_token_price_line", "Price line", "Garisan harga", "价格线", "價格線"}},
  {ChartColor::OpenInterestLine, "", {"colour_token_open_interest_line", "Open interest change line", "Garisan perubahan kepentingan terbuka", "持仓量变化线", "未平倉量變化線"}},
  {ChartColor::ConfidenceLine, "", {"colour_token_confidence_line", "Confidence line", "Garisan keyakinan", "置信度线", "信心度線"}},
  {ChartColor::OiNewLongs, "", {"colour_token_oi_new_longs", "Price/OI: new longs", "Harga/OI: posisi beli baharu", "价格/持仓：新增多头", "價格/未平倉：新增多頭"}},
  {ChartColor::OiNewShorts, "", {"colour_token_oi_new_shorts", "Price/OI: new shorts", "Harga/OI: posisi jual baharu", "价格/持仓：新增空头", "價格/未平倉：新增空頭"}},
  {ChartColor::OiShortCovering, "", {"colour_token_oi_short_covering", "Price/OI: short covering", "Harga/OI: penutupan posisi jual", "价格/持仓：空头回补", "價格/未平倉：空頭回補"}},
  {ChartColor::OiLongLiquidation, "", {"colour_token_oi_long_liquidation", "Price/OI: long liquidation", "Harga/OI: pembubaran posisi beli", "价格/持仓：多头平仓", "價格/未平倉：多頭平倉"}},
  {ChartColor::ConfirmLong, "▲ ", {"colour_token_confirm_long", "Confirm Long", "Sahkan Posisi Beli", "确认做多", "確認做多"}},
  {ChartColor::ConfirmShort, "▼ ", {"colour_token_confirm_short", "Confirm Short", "Sahkan Posisi Jual", "确认做空", "確認做空"}},
  {ChartColor::SignalExit, "× ", {"colour_token_signal_exit", "Exit", "Keluar", "退出", "退出"}},
  {ChartColor::Pullback, "↺ ", {"colour_token_pullback", "Pullback", "Anjakan balik", "回调", "回檔"}},
  {ChartColor::EarlyWatch, "○ ", {"colour_token_early_watch", "Early Watch", "Pantauan Awal", "早期观察", "早期觀察"}},
  {ChartColor::BullishDivergence, "◆ ", {"colour_token_bullish_divergence", "Bullish divergence", "Pencapahan menaik", "看涨背离", "看漲背離"}},
  {ChartColor::BearishDivergence, "◇ ", {"colour_token_bearish_divergence", "Bearish divergence", "Pencapahan menurun", "看跌背离", "看跌背離"}},
  {ChartColor::TradeEntry, "E ", {"colour_token_trade_entry", "Entry line", "Garisan masuk", "入场线", "進場線"}},
  {ChartColor::TradeExit, "X ", {"colour_token_trade_exit", "Exit line", "Garisan keluar", "出场线", "出場線"}},
  {ChartColor::TradeProfit, "", {"colour_token_trade_profit", "Closed in profit (shading)", "Ditutup dengan untung (lorekan)", "盈利平仓（阴影）", "獲利平倉（陰影）"}},
  {ChartColor::TradeLoss, "", {"colour_token_trade_loss", "Closed at a loss (shading)", "Ditutup dengan rugi (lorekan)", "亏损平仓（阴影）", "虧損平倉（陰影）"}},
  {ChartColor::TradeOpen, "", {"colour_token_trade_open", "Still open (shading)", "Masih terbuka (lorekan)", "仍持仓（阴影）", "仍持倉（陰影）"}},
  {ChartColor::Profile1, "", {"colour_token_profile1", "Profile 1", "Profil 1", "配置 1", "設定 1"}},
  {ChartColor::Profile2, "", {"colour_token_profile2", "Profile 2", "Profil 2", "配置 2", "設定 2"}},
  {ChartColor::Profile3, "", {"colour_token_profile3", "Profile 3", "Profil 3", "配置 3", "設定 3"}},
  {ChartColor::Profile4, "", {"colour_token_profile4", "Profile 4", "Profil 4", "配置 4", "設定 4"}},
  {ChartColor::MovingAverage1, "", {"colour_token_moving_average1", "Moving average 1", "Purata bergerak 1", "移动平均线 1", "移動平均線 1"}},
  {ChartColor::MovingAverage2, "", {"colour_token_moving_average2", "Moving average 2", "Purata bergerak 2", "移动平均线 2", "移動平均線 2"}},
  {ChartColor::MovingAverage3, "", {"colour_token_moving_average3", "Moving average 3", "Purata bergerak 3", "移动平均线 3", "移動平均線 3"}},
  {ChartColor::Ema2, "", {"colour_token_ema2", "EMA 2", "EMA 2", "EMA 2", "EMA 2"}},
  {ChartColor::Ema3, "", {"colour_token_ema3", "EMA 3", "EMA 3", "EMA 3", "EMA 3"}},
  {ChartColor::Bollinger, "", {"colour_token_bollinger", "Bollinger Bands", "Jalur Bollinger", "布林带", "布林通道"}},
  {ChartColor::MacdLine, "", {"colour_token_macd_line", "MACD line", "Garisan MACD", "MACD 线", "MACD 線"}},
  {ChartColor::MacdSignal, "", {"colour_token_macd_signal", "MACD signal line", "Garisan isyarat MACD", "MACD 信号线", "MACD 訊號線"}},
  {ChartColor::Bbi, "", {"colour_token_bbi", "BBI", "BBI", "BBI", "BBI"}},
  {ChartColor::Rsi, "", {"colour_token_rsi", "RSI", "RSI", "RSI", "RSI"}},
  {ChartColor::Sar, "", {"colour_token_sar", "Parabolic SAR", "Parabolic SAR", "抛物线 SAR", "拋物線 SAR"}},
  {ChartColor::Donchian, "", {"colour_token_donchian", "Donchian channel", "Saluran Donchian", "唐奇安通道", "唐奇安通道"}},
  {ChartColor::OpenInterest, "", {"colour_token_open_interest", "Open interest", "Kepentingan terbuka", "持仓量", "未平倉量"}},
  {ChartColor::Keltner, "", {"colour_token_keltner", "Keltner channel", "Saluran Keltner", "肯特纳通道", "肯特納通道"}},
  {ChartColor::Tenkan, "", {"colour_token_tenkan", "Ichimoku Tenkan", "Ichimoku Tenkan", "一目均衡表转换线", "一目均衡表轉換線"}},
  {ChartColor::Basis, "", {"colour_token_basis", "Basis", "Asas", "基差", "基差"}},
  {ChartColor::WilliamsVixFix, "", {"colour_token_williams_vix_fix", "Williams Vix Fix", "Williams Vix Fix", "威廉恐慌指数", "威廉恐慌指數"}},
  {ChartColor::TopAccounts, "", {"colour_token_top_accounts", "Top traders: accounts", "Pedagang teratas: akaun", "大户：账户", "大戶：帳戶"}},
  {ChartColor::TopPositions, "", {"colour_token_top_positions", "Top traders: positions", "Pedagang teratas: posisi", "大户：持仓", "大戶：持倉"}},
  {ChartColor::SmcGap, "", {"colour_token_smc_gap", "SMC gap", "Jurang SMC", "SMC 缺口", "SMC 缺口"}},
  {ChartColor::SmcEntry, "", {"colour_token_smc_entry", "SMC entry", "Kemasukan SMC", "SMC 入场", "SMC 進場"}},
};
// clang-format on

static_assert(std::size(kTokenLabels) == 51);
// Stops the build when a group is added without a title, which would otherwise be read past the
// end of the table. It compares counts and cannot notice a wrong order. The check above uses a
// fixed number, so that number has to change together with the rows of kTokenLabels.
static_assert(std::size(kGroupTitles) == std::size(kChartColorGroups));

}  // namespace common::ui::colour_texts
