#pragma once
// The words of Scanner Intelligence's exports in the four languages.

#include "common/texts/text_row.h"

namespace scanner::export_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kExportCsv{"scanner_export_csv", "Export CSV", "Eksport CSV", "导出 CSV", "匯出 CSV"};
inline constexpr TextRow kSaveImage{"scanner_export_image", "Save chart image", "Simpan imej carta", "保存图表图片", "儲存圖表圖片"};
inline constexpr TextRow kExportFailed{"scanner_export_failed", "Could not export the file. Please try again.", "Fail tidak dapat dieksport. Sila cuba lagi.", "无法导出文件，请重试。", "無法匯出檔案，請再試一次。"};
// clang-format on

}  // namespace scanner::export_texts
