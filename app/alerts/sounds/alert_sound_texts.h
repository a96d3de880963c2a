/*
 * Holds one constant row per phrase, its key first and then the English, Malay, Simplified Chinese
 * and Traditional Chinese wording, so a string's position alone decides which language it serves.
 */
#pragma once
// The words of the Alert Sounds page, in the four languages.

#include "common/texts/text_row.h"

namespace alerts::alert_sound_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"alert_sounds_title", "Alert Sounds", "Bunyi Amaran", "提醒声音", "提醒聲音"};
// The Chinese wording equals that of kTitle, while English and Malay differ from it in capitals;
// the separate key lets the two change apart.
inline constexpr TextRow kSwitch{"alert_sounds_switch", "Alert sound", "Bunyi amaran", "提醒声音", "提醒聲音"};
// Pairs with kOnLine: one describes the switch when off, the other when on, so a change of meaning
// in one usually needs the other changed too.
inline constexpr TextRow kOffLine{"alert_sounds_off_line", "Visual alerts remain visible while sound is off.", "Amaran visual kekal kelihatan semasa bunyi dimatikan.", "关闭声音时，视觉提醒仍会显示。", "關閉聲音時，視覺提醒仍會顯示。"};
inline constexpr TextRow kOnLine{"alert_sounds_on_line", "Sound plays for new alerts.", "Bunyi dimainkan untuk amaran baharu.", "有新提醒时播放声音。", "有新提醒時播放聲音。"};
// A prefix that ends in a space in all four languages, so a time can follow directly: with the
// form formatMuteUntil gives, it reads "Muted until 2025-03-07 09:05". Trimming the space would
// run the two together.
inline constexpr TextRow kMutedUntil{"alert_sounds_muted_until", "Muted until ", "Disenyapkan sehingga ", "静音至 ", "靜音至 "};
inline constexpr TextRow kMute{"alert_sounds_mute", "Temporarily mute alerts", "Senyapkan amaran buat sementara", "暂时静音提醒", "暫時靜音提醒"};
// The duration is written into the words, here and in kMuteEightHours, so another length of mute
// needs all four wordings changed with it.
inline constexpr TextRow kMuteHour{"alert_sounds_mute_1h", "Mute for 1 hour", "Senyap selama 1 jam", "静音 1 小时", "靜音 1 小時"};
inline constexpr TextRow kMuteEightHours{"alert_sounds_mute_8h", "Mute for 8 hours", "Senyap selama 8 jam", "静音 8 小时", "靜音 8 小時"};
// Read with startOfNextLocalDay, tomorrow begins at local midnight: a mute chosen at 23:50 would
// last ten minutes, not a day.
inline constexpr TextRow kMuteTomorrow{"alert_sounds_mute_tomorrow", "Mute until tomorrow", "Senyap hingga esok", "静音至明天", "靜音至明天"};
inline constexpr TextRow kResume{"alert_sounds_resume", "Resume alert sound now", "Sambung bunyi amaran sekarang", "立即恢复提醒声音", "立即恢復提醒聲音"};
// Speaks of the alarm of new alerts, which has its own playback slot; kStop is the plainer wording
// that goes with kPlay.
inline constexpr TextRow kStopAlarm{"alert_sounds_stop_alarm", "Stop active alert sound", "Hentikan bunyi amaran aktif", "停止正在播放的提醒声音", "停止正在播放的提醒聲音"};
inline constexpr TextRow kStopsAlarm{"alert_sounds_stops_alarm", "Stops the alert currently playing.", "Menghentikan amaran yang sedang dimainkan.", "停止当前正在播放的提醒。", "停止目前正在播放的提醒。"};
inline constexpr TextRow kNoAlarm{"alert_sounds_no_alarm", "No alert sound is playing.", "Tiada bunyi amaran sedang dimainkan.", "当前没有播放提醒声音。", "目前沒有播放提醒聲音。"};
inline constexpr TextRow kCurrentSound{"alert_sounds_current", "Current Sound", "Bunyi Semasa", "当前声音", "目前聲音"};
inline constexpr TextRow kRingtone{"alert_sounds_ringtone", "Device ringtone", "Nada dering peranti", "设备铃声", "裝置鈴聲"};
inline constexpr TextRow kCustom{"alert_sounds_custom", "Custom sound", "Bunyi tersuai", "自定义声音", "自訂聲音"};
// A prefix for a number: English and Malay need the space after the colon, whereas the full-width
// Chinese colon brings its own, giving "Default beep count: 3" and "默认提示音次数：3". kBeepCount has the
// same words without the colon, to stand alone.
inline constexpr TextRow kDefaultCountLine{"alert_sounds_default_count_line", "Default beep count: ", "Bilangan bip lalai: ", "默认提示音次数：", "預設提示音次數："};
inline constexpr TextRow kBeepCount{"alert_sounds_beep_count", "Default beep count", "Bilangan bip lalai", "默认提示音次数", "預設提示音次數"};
inline constexpr TextRow kPlay{"alert_sounds_play", "Play sound", "Mainkan bunyi", "播放声音", "播放聲音"};
inline constexpr TextRow kStop{"alert_sounds_stop", "Stop sound", "Hentikan bunyi", "停止声音", "停止聲音"};
inline constexpr TextRow kUseDefault{"alert_sounds_use_default", "Use default sound", "Guna bunyi lalai", "使用默认声音", "使用預設聲音"};
inline constexpr TextRow kSelected{"alert_sounds_selected", "Alert sound selected", "Bunyi amaran dipilih", "已选择提醒声音", "已選擇提醒聲音"};
inline constexpr TextRow kUnusable{"alert_sounds_unusable", "Unable to use this alert sound.", "Tidak dapat menggunakan bunyi amaran ini.", "无法使用此提醒声音。", "無法使用此提醒聲音。"};
inline constexpr TextRow kRestored{"alert_sounds_restored", "Default alert sound restored", "Bunyi amaran lalai dipulihkan", "已恢复默认提醒声音", "已恢復預設提醒聲音"};
inline constexpr TextRow kChooseTitle{"alert_sounds_choose_title", "Choose an alert sound", "Pilih bunyi amaran", "选择提醒声音", "選擇提醒聲音"};
// clang-format on

}  // namespace alerts::alert_sound_texts
