/*
 * Supplies the labels, notes and messages of the Alert Controls page as constant rows: a key, then
 * English, Malay, Simplified Chinese and Traditional Chinese. The eleven switch labels are
 * referenced by address from kTenantNotificationKeys, which ties each to its server key. Renaming
 * a constant therefore affects that table, while rewording it does not touch what is sent.
 */
#pragma once
// The words of the Alert Controls page, in the four languages.

#include "common/texts/text_row.h"

namespace alerts::alert_controls_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"alert_controls_title", "Alert Controls", "Kawalan Amaran", "提醒控制", "提醒控制"};
inline constexpr TextRow kPlaySound{"alert_controls_play_sound", "Play sound", "Mainkan bunyi", "播放声音", "播放聲音"};
// Explains that the sound switch silences alerts without hiding them, so it must not be read as a
// master switch for the events below it.
inline constexpr TextRow kSoundNote{"alert_controls_sound_note", "Apply to the following settings only. When off, alerts still appear as scrolling text on the Dashboard, but without a sound or vibration.", "Hanya terpakai pada tetapan berikut. Apabila dimatikan, amaran masih dipaparkan sebagai teks bergerak di Papan Pemuka, tetapi tanpa bunyi atau getaran.", "仅适用于以下设置。关闭后，提醒仍会以滚动文字显示在仪表板上，但没有声音或振动。", "僅適用於以下設定。關閉後，提醒仍會以捲動文字顯示在儀表板上，但沒有聲音或震動。"};
inline constexpr TextRow kMacdNote{"alert_controls_macd_note", "Choose which MACD Signal Insights events may notify this workspace.", "Pilih peristiwa MACD Signal Insights yang boleh memaklumkan ruang kerja ini.", "选择哪些 MACD 信号洞察事件可以通知此工作区。", "選擇哪些 MACD 訊號洞察事件可以通知此工作區。"};
inline constexpr TextRow kMacdCrossover{"alert_controls_macd_crossover", "Any bullish or bearish crossover", "Sebarang silang menaik atau menurun", "任何看涨或看跌交叉", "任何看漲或看跌交叉"};
// The profile names Confirm/Trend stay in English in every column.
inline constexpr TextRow kMacdConfirmTrend{"alert_controls_macd_confirm_trend", "Crossover alerts from Confirm/Trend profiles only", "Amaran silang daripada profil Confirm/Trend sahaja", "仅来自 Confirm/Trend 配置的交叉提醒", "僅來自 Confirm/Trend 設定檔的交叉提醒"};
inline constexpr TextRow kMacdAlignment{"alert_controls_macd_alignment", "MACD profiles aligned", "Profil MACD sejajar", "MACD 配置一致", "MACD 設定檔一致"};
inline constexpr TextRow kMacdDirection{"alert_controls_macd_direction", "Profile direction changes", "Perubahan arah profil", "配置方向变化", "設定檔方向變化"};
inline constexpr TextRow kMacdDivergence{"alert_controls_macd_divergence", "Bullish or bearish divergence", "Divergens menaik atau menurun", "看涨或看跌背离", "看漲或看跌背離"};
// Malay keeps the English signal names, while both Chinese columns translate them.
inline constexpr TextRow kMacdExit{"alert_controls_macd_exit", "Exit Long or Exit Short signals", "Isyarat Exit Long atau Exit Short", "平多或平空信号", "平多或平空訊號"};
// Heads the second group, whose first switch is at kFirstPriceOiKey. Like the title and the notes,
// it is no switch and has no entry in the key table.
inline constexpr TextRow kPriceOiHeading{"alert_controls_price_oi_heading", "Price / OI Alert Controls", "Kawalan Amaran Harga / OI", "价格 / 持仓量提醒控制", "價格 / 持倉量提醒控制"};
inline constexpr TextRow kPriceOiNote{"alert_controls_price_oi_note", "Choose which Price / OI insight events may notify this workspace.", "Pilih peristiwa wawasan Harga / OI yang boleh memaklumkan ruang kerja ini.", "选择哪些价格 / 持仓量洞察事件可以通知此工作区。", "選擇哪些價格 / 持倉量洞察事件可以通知此工作區。"};
inline constexpr TextRow kPriceOiExtreme{"alert_controls_price_oi_extreme", "High or extreme OI anomaly", "Anomali OI tinggi atau melampau", "高或极端持仓量异常", "高或極端持倉量異常"};
inline constexpr TextRow kPriceOiMtf{"alert_controls_price_oi_mtf", "Multi-timeframe bullish or bearish alignment", "Penjajaran menaik atau menurun berbilang jangka masa", "多周期看涨或看跌一致", "多週期看漲或看跌一致"};
inline constexpr TextRow kPriceOiBuild{"alert_controls_price_oi_build", "New-long or new-short participation", "Penyertaan long baharu atau short baharu", "新多或新空参与", "新多或新空參與"};
inline constexpr TextRow kPriceOiSqueeze{"alert_controls_price_oi_squeeze", "Short-covering or long-liquidation risk", "Risiko tutup short atau pembubaran long", "空头回补或多头爆仓风险", "空頭回補或多頭爆倉風險"};
inline constexpr TextRow kSave{"alert_controls_save", "Save", "Simpan", "保存", "儲存"};
// Wording for a completed save; AlertControlsState reports that moment through Hooks::saved, which
// passes no text itself.
inline constexpr TextRow kSaved{"alert_controls_saved", "Notification settings saved", "Tetapan pemberitahuan disimpan", "通知设置已保存", "通知設定已儲存"};
// clang-format on

}  // namespace alerts::alert_controls_texts
