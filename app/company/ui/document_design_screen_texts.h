/*
 * Constant text rows for the page, with a lookup key followed by the English, Malay, Simplified
 * Chinese and Traditional Chinese wording.
 */
#pragma once
// The words of the Document Designer page in the four languages.

#include "common/texts/text_row.h"

namespace company::document_design_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"document_design_title", "Document Designer", "Pereka Dokumen", "文档设计器", "文件設計器"};
inline constexpr TextRow kHolds{"document_design_holds", "The look of your invoices, receipts, credit notes and PnL report: your logo, colours and wording on each document.", "Rupa invois, resit, nota kredit dan laporan PnL anda: logo, warna dan kata-kata anda pada setiap dokumen.", "发票、收据、贷记单和盈亏报告的外观：每份文档上的标志、颜色和文字。", "發票、收據、貸記單和盈虧報告的外觀：每份文件上的標誌、顏色和文字。"};
inline constexpr TextRow kLater{"document_design_later", "Designing them here comes in a later version.", "Mereka bentuknya di sini akan datang dalam versi akan datang.", "在此设计它们的功能将在后续版本中提供。", "在此設計它們的功能將在後續版本中提供。"};
// The language name is appended straight after this text, so the English and Malay forms must keep
// their trailing space; the full-width Chinese colon needs none.
inline constexpr TextRow kLanguage{"document_design_language", "Document language: ", "Bahasa dokumen: ", "文档语言：", "文件語言："};
// clang-format on

}  // namespace company::document_design_texts
