/*
 * Constant text rows, each holding a lookup key and then the wording in English, Malay, Simplified
 * Chinese and Traditional Chinese. The languages are told apart by position alone, so a new row
 * must keep that order. Each key starts with announcements_admin_, which keeps these rows apart
 * from others with words such as Refresh or Save.
 */
#pragma once
// The words of the Announcements page, in the four languages.

#include "common/texts/text_row.h"

namespace alerts::announcements_admin_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"announcements_admin_title", "Announcements", "Pengumuman", "公告", "公告"};
inline constexpr TextRow kRefresh{"announcements_admin_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kSpeedHeading{"announcements_admin_speed_heading", "Scroll speed", "Kelajuan tatal", "滚动速度", "捲動速度"};
inline constexpr TextRow kSpeedNote{"announcements_admin_speed_note", "Controls how fast the scrolling message bar on the Dashboard moves for every user.", "Mengawal kelajuan bar mesej bergerak di Papan Pemuka untuk setiap pengguna.", "控制仪表板上滚动消息栏对所有用户的移动速度。", "控制儀表板上捲動訊息列對所有使用者的移動速度。"};
// The leading space belongs to the text in each language: the unit is written straight after a
// number, so 40 reads as "40 px/sec".
inline constexpr TextRow kPxPerSecond{"announcements_admin_px_per_second", " px/sec", " px/saat", " 像素/秒", " 像素/秒"};
inline constexpr TextRow kSave{"announcements_admin_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kMessage{"announcements_admin_message", "Announcement message", "Mesej pengumuman", "公告内容", "公告內容"};
inline constexpr TextRow kShare{"announcements_admin_share", "Share", "Kongsi", "发布", "發佈"};
// The answer to a blank message, which is refused before anything is published.
inline constexpr TextRow kRequired{"announcements_admin_required", "Announcement message is required", "Mesej pengumuman diperlukan", "请输入公告内容", "請輸入公告內容"};
inline constexpr TextRow kShared{"announcements_admin_shared", "Announcement shared", "Pengumuman dikongsi", "公告已发布", "公告已發佈"};
// Unlike the other rows, the English and Malay sentences here end with a full stop, as the Chinese
// ones do.
inline constexpr TextRow kSpeedSaved{"announcements_admin_speed_saved", "Announcement ticker speed saved successfully.", "Kelajuan penatal pengumuman berjaya disimpan.", "公告滚动速度已保存。", "公告捲動速度已儲存。"};
inline constexpr TextRow kError{"announcements_admin_error", "Error", "Ralat", "错误", "錯誤"};
// This row and the two after it name the action that failed; the reason is a separate value.
inline constexpr TextRow kFetchError{"announcements_admin_fetch_error", "Error fetching announcements", "Ralat semasa mendapatkan pengumuman", "获取公告出错", "取得公告出錯"};
inline constexpr TextRow kShareError{"announcements_admin_share_error", "Error sharing announcement", "Ralat semasa berkongsi pengumuman", "发布公告出错", "發佈公告出錯"};
inline constexpr TextRow kUpdateError{"announcements_admin_update_error", "Error updating announcement", "Ralat semasa mengemas kini pengumuman", "更新公告出错", "更新公告出錯"};
// clang-format on

}  // namespace alerts::announcements_admin_texts
