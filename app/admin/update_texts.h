/*
 * Holds the wordings as compile-time rows, each a key followed by the English, Malay, Simplified
 * Chinese and Traditional Chinese forms in that fixed order. The closing array gathers a pointer
 * to each row, so code can walk them all without knowing their names. Nothing ties the two
 * together: a new row left out of the array still compiles, so add it in both places.
 */
#pragma once
// The texts of the update dialogs, in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace admin::update_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kUpdateAvailable{"update_available", "Update available", "Kemas kini tersedia", "有可用更新", "有可用更新"};
inline constexpr TextRow kUpdateRequired{"update_required", "Update required", "Kemas kini diperlukan", "需要更新", "需要更新"};
// The label carries its own separator, a colon and space or a full-width colon, so a value can
// follow it directly.
inline constexpr TextRow kInstalled{"update_installed", "Installed: ", "Dipasang: ", "已安装：", "已安裝："};
// The leading spaces and bullet let this follow the installed version on one line, as in
// "Installed: 1.2  •  Latest: 1.3".
inline constexpr TextRow kLatest{"update_latest", "  •  Latest: ", "  •  Terkini: ", "  •  最新：", "  •  最新："};
inline constexpr TextRow kWhatsNew{"update_whats_new", "What's new", "Apa yang baharu", "更新内容", "更新內容"};
// The two Chinese forms differ in wording, not just in script, so one can't be converted from the
// other.
inline constexpr TextRow kSkipVersion{"update_skip_version", "Skip this version", "Langkau versi ini", "跳过此版本", "略過此版本"};
inline constexpr TextRow kLater{"update_later", "Later", "Kemudian", "稍后", "稍後"};
inline constexpr TextRow kUpdateNow{"update_now", "Update now", "Kemas kini sekarang", "立即更新", "立即更新"};
inline constexpr TextRow kCannotOpenUpdatePage{"update_cannot_open_page", "Unable to open the update page.", "Halaman kemas kini tidak dapat dibuka.", "无法打开更新页面。", "無法開啟更新頁面。"};
inline constexpr TextRow kQuitBeforeInstalling{"update_quit_title", "Quit before installing", "Keluar sebelum memasang", "安装前请退出", "安裝前請結束"};
// Around the application's display name.
inline constexpr TextRow kQuitTextBefore{"update_quit_text_before", "The download has started. Quit ", "Muat turun telah bermula. Keluar dari ", "下载已开始。请在安装新版本前退出", "下載已開始。請在安裝新版本前結束"};
// Spacing around the name belongs to the two halves: English and Malay have a space on each side,
// Chinese none. Change both halves together.
inline constexpr TextRow kQuitTextAfter{"update_quit_text_after", " before installing the new version, or the update won't take effect until you restart the app.", " sebelum memasang versi baharu, atau kemas kini tidak akan berkuat kuasa sehingga anda memulakan semula aplikasi.", "，否则更新要到重新启动应用后才会生效。", "，否則更新要到重新啟動應用程式後才會生效。"};
inline constexpr TextRow kQuitNow{"update_quit_now", "Quit now", "Keluar sekarang", "立即退出", "立即結束"};
// clang-format on

inline constexpr std::array kAllRows = {&kUpdateAvailable,
                                        &kUpdateRequired,
                                        &kInstalled,
                                        &kLatest,
                                        &kWhatsNew,
                                        &kSkipVersion,
                                        &kLater,
                                        &kUpdateNow,
                                        &kCannotOpenUpdatePage,
                                        &kQuitBeforeInstalling,
                                        &kQuitTextBefore,
                                        &kQuitTextAfter,
                                        &kQuitNow};

}  // namespace admin::update_texts
