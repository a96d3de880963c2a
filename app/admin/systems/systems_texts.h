/*
 * Holds the labels, messages and hints of the administration's Systems screens as compile-time
 * rows: a key first, then the English, Malay, Simplified Chinese and Traditional Chinese words,
 * always in that order. Keys begin with the group they serve: systems_, api_servers_,
 * app_releases_ or dashboard_display_. The rows are inline, so each is one object in the whole
 * program and its address is the same in all source files. kAllRows collects those addresses by
 * hand, so a new row takes two edits: the row itself and its entry there.
 */
#pragma once
// The words of the Systems menu and its screens (API servers, application releases, the
// dashboard display setting), in the four languages.

#include "common/texts/text_row.h"

namespace admin::systems_texts {

using texts::sharedChinese;
using texts::TextRow;

// clang-format off
inline constexpr TextRow kApiServers{"systems_api_servers", "API Servers", "Pelayan API", "API 服务器", "API 伺服器"};
// The two Chinese texts differ in words and not only in characters (应用 against 應用程式), so one can't
// be made from the other by converting the script.
inline constexpr TextRow kAppReleases{"systems_app_releases", "Application Releases", "Keluaran Aplikasi", "应用版本", "應用程式版本"};
// The audit page takes its own heading from audit_log_texts, so renaming the trail here changes no
// title there.
inline constexpr TextRow kAuditTrail{"systems_audit_trail", "Audit Trail", "Jejak Audit", "审计追踪", "稽核軌跡"};
inline constexpr TextRow kDashboardDisplay{"systems_dashboard_display", "Dashboard display", "Paparan papan pemuka", "仪表板显示", "儀表板顯示"};
inline constexpr TextRow kSummaryRankings{"systems_summary_rankings", "Summary rankings", "Kedudukan Ringkasan", "汇总排名", "摘要排名"};
inline constexpr TextRow kReporting{"systems_reporting", "Reporting", "Pelaporan", "报表", "報表"};

// From here to kNo the words name no screen, so several can share them; a change made for one
// screen shows wherever the row is used.
inline constexpr TextRow kError{"systems_error", "Error", "Ralat", "错误", "錯誤"};
inline constexpr TextRow kRefresh{"systems_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
// Both scripts write this word alike, and the row still gives it twice, since the braces take one
// text for each language.
inline constexpr TextRow kActions{"systems_actions", "Actions", "Tindakan", "操作", "操作"};
inline constexpr TextRow kCancel{"systems_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kSave{"systems_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kRequired{"systems_required", "This field is required", "Medan ini diperlukan", "此字段为必填项", "此欄位為必填"};
inline constexpr TextRow kYes{"systems_yes", "Yes", "Ya", "是", "是"};
inline constexpr TextRow kNo{"systems_no", "No", "Tidak", "否", "否"};

inline constexpr TextRow kAddApiServer{"api_servers_add", "Add API Server", "Tambah Pelayan API", "添加 API 服务器", "新增 API 伺服器"};
inline constexpr TextRow kEditApiServer{"api_servers_edit", "Edit API Server", "Sunting Pelayan API", "编辑 API 服务器", "編輯 API 伺服器"};
// This row and the next name the act of switching a server. kEnabled and kDisabled below name the
// state it is in, which the Chinese marks with a leading 已.
inline constexpr TextRow kEnableApiServer{"api_servers_enable", "Enable API Server", "Dayakan Pelayan API", "启用 API 服务器", "啟用 API 伺服器"};
inline constexpr TextRow kDisableApiServer{"api_servers_disable", "Disable API Server", "Nyahdayakan Pelayan API", "停用 API 服务器", "停用 API 伺服器"};
inline constexpr TextRow kNoApiServers{"api_servers_empty", "No API servers configured.", "Tiada pelayan API dikonfigurasikan.", "尚未配置 API 服务器。", "尚未設定 API 伺服器。"};
// The messages about servers are sentences closed by a full stop in each language, 。 in Chinese.
// Those about releases further down, such as kReleaseSaved, carry none.
inline constexpr TextRow kApiServerSaved{"api_servers_saved", "API server saved successfully.", "Pelayan API berjaya disimpan.", "API 服务器已成功保存。", "API 伺服器已成功儲存。"};
inline constexpr TextRow kApiServerStatusUpdated{"api_servers_status_updated", "API server status updated.", "Status pelayan API dikemas kini.", "API 服务器状态已更新。", "API 伺服器狀態已更新。"};
inline constexpr TextRow kEnabled{"api_servers_enabled", "Enabled", "Didayakan", "已启用", "已啟用"};
inline constexpr TextRow kDisabled{"api_servers_disabled", "Disabled", "Dinyahdayakan", "已停用", "已停用"};
inline constexpr TextRow kDefaultServer{"api_servers_default", "Default Server", "Pelayan Lalai", "默认服务器", "預設伺服器"};
// The range accepted for this field is told to the user by kBadSortOrder.
inline constexpr TextRow kSortOrder{"api_servers_sort_order", "Sort Order", "Susunan Isihan", "排序", "排序"};
inline constexpr TextRow kRegionCode{"api_servers_region_code", "Region Code", "Kod Wilayah", "区域代码", "區域代碼"};
// The language after the dash is that of the name being typed, not of the reader, so a reader of
// any language meets all four of these rows. They follow the same order as the texts inside a row.
inline constexpr TextRow kNameEnglish{"api_servers_name_en", "Display Name — English", "Nama Paparan — Inggeris", "显示名称 — 英文", "顯示名稱 — 英文"};
inline constexpr TextRow kNameMalay{"api_servers_name_ms", "Display Name — Malay", "Nama Paparan — Melayu", "显示名称 — 马来文", "顯示名稱 — 馬來文"};
// In the keys a bare zh stands for Simplified Chinese, and zh_hant marks Traditional.
inline constexpr TextRow kNameSimplified{"api_servers_name_zh", "Display Name — Simplified Chinese", "Nama Paparan — Cina Ringkas", "显示名称 — 简体中文", "顯示名稱 — 簡體中文"};
inline constexpr TextRow kNameTraditional{"api_servers_name_zh_hant", "Display Name — Traditional Chinese", "Nama Paparan — Cina Tradisional", "显示名称 — 繁体中文", "顯示名稱 — 繁體中文"};
inline constexpr TextRow kBaseUrl{"api_servers_base_url", "API Base URL", "URL Asas API", "API 基础网址", "API 基礎網址"};
// The words spell out the whole rule for a code: my_2 meets it, while 2my, My and my-2 don't. A
// change to the rule has to be made in all four texts.
inline constexpr TextRow kBadRegionCode{"api_servers_bad_code", "Use lowercase letters, numbers, and underscores, starting with a letter.", "Gunakan huruf kecil, nombor dan garis bawah, bermula dengan huruf.", "请使用小写字母、数字和下划线，并以字母开头。", "請使用小寫字母、數字和底線，並以字母開頭。"};
// Two demands in one message, HTTPS and a root address, so the same words fit a wrong scheme and a
// URL with a path after its host.
inline constexpr TextRow kBadBaseUrl{"api_servers_bad_url", "Enter a valid HTTPS root URL.", "Masukkan URL akar HTTPS yang sah.", "请输入有效的 HTTPS 根网址。", "請輸入有效的 HTTPS 根網址。"};
// The bounds are written out as digits in each language, so a changed range means four edits here.
inline constexpr TextRow kBadSortOrder{"api_servers_bad_sort", "Enter a number from 0 to 10000.", "Masukkan nombor dari 0 hingga 10000.", "请输入 0 到 10000 之间的数字。", "請輸入 0 到 10000 之間的數字。"};

inline constexpr TextRow kAddRelease{"app_releases_add", "Add release", "Tambah keluaran", "添加版本", "新增版本"};
inline constexpr TextRow kEditRelease{"app_releases_edit", "Edit release", "Sunting keluaran", "编辑版本", "編輯版本"};
// Another pair whose wording parts between the scripts: 克隆 in Simplified, 複製 in Traditional.
inline constexpr TextRow kCloneRelease{"app_releases_clone", "Clone release", "Klon keluaran", "克隆版本", "複製版本"};
inline constexpr TextRow kEnableRelease{"app_releases_enable", "Enable release", "Dayakan keluaran", "启用版本", "啟用版本"};
inline constexpr TextRow kDisableRelease{"app_releases_disable", "Disable release", "Nyahdayakan keluaran", "停用版本", "停用版本"};
// The Malay and Chinese words say "replace", which sets this act apart from merely disabling a
// release.
inline constexpr TextRow kSupersedeRelease{"app_releases_supersede", "Supersede release", "Gantikan keluaran", "取代版本", "取代版本"};
inline constexpr TextRow kNoReleases{"app_releases_empty", "No application releases found", "Tiada keluaran aplikasi ditemui", "未找到应用版本", "找不到應用程式版本"};
inline constexpr TextRow kReleaseSaved{"app_releases_saved", "Application release saved", "Keluaran aplikasi disimpan", "应用版本已保存", "應用程式版本已儲存"};
inline constexpr TextRow kReleaseStatusUpdated{"app_releases_status_updated", "Application release status updated", "Status keluaran aplikasi dikemas kini", "应用版本状态已更新", "應用程式版本狀態已更新"};
inline constexpr TextRow kStatus{"app_releases_status", "Status", "Status", "状态", "狀態"};
// The demand is put on website releases alone, so the words suit no other channel. A SHA-256
// checksum written in hexadecimal has 64 digits.
inline constexpr TextRow kChecksumNeeded{"app_releases_checksum_needed", "Website releases require a valid SHA-256 checksum.", "Keluaran laman web memerlukan checksum SHA-256 yang sah.", "网站版本需要有效的 SHA-256 校验值。", "網站版本需要有效的 SHA-256 校驗值。"};
inline constexpr TextRow kBadBuildNumber{"app_releases_bad_build", "Enter a valid amount", "Masukkan jumlah yang sah", "请输入有效的数值", "請輸入有效的數值"};
inline constexpr TextRow kApp{"app_releases_app", "App", "Aplikasi", "应用", "應用"};
inline constexpr TextRow kOwnApps{"app_releases_own_apps", "Our own apps", "Aplikasi kami sendiri", "我们自己的应用", "我們自己的應用"};
// sharedChinese takes a single Chinese text, for words that both scripts write the same way. If
// either script ever needs its own wording, the row has to go back to the braces with five
// strings.
inline constexpr TextRow kPlatform = sharedChinese("app_releases_platform", "Platform", "Platform", "平台");
inline constexpr TextRow kChannel{"app_releases_channel", "Distribution channel", "Saluran pengedaran", "分发渠道", "發佈管道"};
inline constexpr TextRow kVersion = sharedChinese("app_releases_version", "Version", "Versi", "版本");
inline constexpr TextRow kBuildNumber{"app_releases_build_number", "Build number", "Nombor binaan", "构建编号", "建置編號"};
// A build, not a version: the number meant is of the kind kBuildNumber labels, not the text under
// kVersion.
inline constexpr TextRow kMinimumBuild{"app_releases_minimum_build", "Minimum supported build", "Binaan minimum yang disokong", "最低支持构建", "最低支援建置"};
inline constexpr TextRow kMandatory{"app_releases_mandatory", "Mandatory update", "Kemas kini wajib", "强制更新", "強制更新"};
inline constexpr TextRow kDownloadUrl{"app_releases_download_url", "Download URL", "URL muat turun", "下载网址", "下載網址"};
inline constexpr TextRow kChecksum{"app_releases_checksum", "SHA-256 checksum", "Checksum SHA-256", "SHA-256 校验值", "SHA-256 校驗值"};
inline constexpr TextRow kReleaseNotes{"app_releases_notes", "Release notes", "Nota keluaran", "版本说明", "版本說明"};

// The Malay text keeps the names of the summaries and sides in English, while both Chinese texts
// translate them. No bounds are quoted, so changing kMinSummaryTopLimit or kMaxSummaryTopLimit
// needs no edit here.
inline constexpr TextRow kDisplayIntro{"dashboard_display_intro", "How many symbols each side (Top Bullish / Top Bearish) the summaries of Price / OI Insights and Market Confirmation Insights list, for every user.", "Berapa banyak simbol bagi setiap sisi (Top Bullish / Top Bearish) yang disenaraikan oleh ringkasan Price / OI Insights dan Market Confirmation Insights, untuk setiap pengguna.", "价格 / 未平仓量洞察与市场确认洞察的汇总每一侧（最看涨 / 最看跌）为所有用户列出多少个品种。", "價格 / 未平倉量洞察與市場確認洞察的摘要每一側（最看漲 / 最看跌）為所有使用者列出多少個商品。"};
// Counted for each side on its own: the default of 10 allows up to 10 bullish and 10 bearish
// symbols, 20 in one summary.
inline constexpr TextRow kSymbolsPerSide{"dashboard_display_per_side", "Symbols per side", "Simbol setiap sisi", "每侧品种数", "每側商品數"};
// Repeats the screen's name from kDashboardDisplay in each language, so a new name has to be put
// in both rows.
inline constexpr TextRow kDisplaySaved{"dashboard_display_saved", "Dashboard display saved", "Paparan papan pemuka disimpan", "仪表板显示已保存", "儀表板顯示已儲存"};
// clang-format on

// Every row above, for the completeness test.
inline constexpr const TextRow* kAllRows[] = {
    &kApiServers,
    &kAppReleases,
    &kAuditTrail,
    &kDashboardDisplay,
    &kSummaryRankings,
    &kReporting,
    &kError,
    &kRefresh,
    &kActions,
    &kCancel,
    &kSave,
    &kRequired,
    &kYes,
    &kNo,
    &kAddApiServer,
    &kEditApiServer,
    &kEnableApiServer,
    &kDisableApiServer,
    &kNoApiServers,
    &kApiServerSaved,
    &kApiServerStatusUpdated,
    &kEnabled,
    &kDisabled,
    &kDefaultServer,
    &kSortOrder,
    &kRegionCode,
    &kNameEnglish,
    &kNameMalay,
    &kNameSimplified,
    &kNameTraditional,
    &kBaseUrl,
    &kBadRegionCode,
    &kBadBaseUrl,
    &kBadSortOrder,
    &kAddRelease,
    &kEditRelease,
    &kCloneRelease,
    &kEnableRelease,
    &kDisableRelease,
    &kSupersedeRelease,
    &kNoReleases,
    &kReleaseSaved,
    &kReleaseStatusUpdated,
    &kStatus,
    &kChecksumNeeded,
    &kBadBuildNumber,
    &kApp,
    &kOwnApps,
    &kPlatform,
    &kChannel,
    &kVersion,
    &kBuildNumber,
    &kMinimumBuild,
    &kMandatory,
    &kDownloadUrl,
    &kChecksum,
    &kReleaseNotes,
    &kDisplayIntro,
    &kSymbolsPerSide,
    &kDisplaySaved,
};

}  // namespace admin::systems_texts
