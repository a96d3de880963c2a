/*
 * Holds the app store information screen's wording as compile-time rows, each a text key followed
 * by the English, Malay, Simplified Chinese and Traditional Chinese forms. Some rows are fragments
 * to be joined with a value or a label, so their spaces and punctuation are part of the text.
 * AppStoreInfoState itself shows only the message for a finished save.
 */
#pragma once
// The words of the app store information screen in the four languages.

#include "common/texts/text_row.h"

namespace company::store_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"company_app_store_title", "App store info", "Maklumat gedung aplikasi", "应用商店信息", "應用程式商店資訊"};
inline constexpr TextRow kIntro{"company_app_store_intro", "Every build of your company's app uses this: the name under the app icon, the web page description and the Google Play store text. Fill in each language your company offers.", "Setiap binaan aplikasi syarikat anda menggunakan ini: nama di bawah ikon aplikasi, penerangan halaman web dan teks gedung Google Play. Isi setiap bahasa yang ditawarkan syarikat anda.", "贵公司应用的每次构建都会使用这些内容：应用图标下的名称、网页描述和 Google Play 商店文本。请填写贵公司提供的每种语言。", "貴公司應用程式的每次建置都會使用這些內容：應用程式圖示下的名稱、網頁描述和 Google Play 商店文字。請填寫貴公司提供的每種語言。"};
// The ID follows directly. English and Malay end in a space, while the Chinese forms use a
// full-width colon, which brings its own spacing.
inline constexpr TextRow kAppIdPrefix{"company_app_store_app_id", "App ID: ", "ID aplikasi: ", "应用 ID：", "應用程式 ID："};
inline constexpr TextRow kReady{"company_app_store_ready", "Ready for the store: the name and both descriptions in the default language are filled in.", "Sedia untuk gedung: nama dan kedua-dua penerangan dalam bahasa lalai telah diisi.", "可以上架：默认语言的名称和两项描述均已填写。", "可以上架：預設語言的名稱和兩項描述均已填寫。"};
// Asks for the two descriptions but not the name, since an empty name is replaced by the company
// name, as kAppNameHelp tells the user.
inline constexpr TextRow kNotReady{"company_app_store_not_ready", "Not ready for the store yet: fill in the short and full description in the default language.", "Belum sedia untuk gedung: isi penerangan ringkas dan penuh dalam bahasa lalai.", "尚不能上架：请填写默认语言的简短描述和完整描述。", "尚不能上架：請填寫預設語言的簡短描述和完整描述。"};
inline constexpr TextRow kAppName{"company_app_store_name", "App name", "Nama aplikasi", "应用名称", "應用程式名稱"};
inline constexpr TextRow kAppNameHelp{"company_app_store_name_help", "Shown under the app icon and as the store title in every language without a name of its own, at most 30 characters. Leave empty to use the company name.", "Ditunjukkan di bawah ikon aplikasi dan sebagai tajuk gedung dalam setiap bahasa tanpa nama sendiri, paling banyak 30 aksara. Biarkan kosong untuk menggunakan nama syarikat.", "显示在应用图标下方，并作为每种没有单独名称的语言的商店标题，最多 30 个字符。留空则使用公司名称。", "顯示在應用程式圖示下方，並作為每種沒有單獨名稱的語言的商店標題，最多 30 個字元。留空則使用公司名稱。"};
// A suffix for a label: the leading space in English and Malay keeps it apart from the word
// before, and the full-width brackets need none.
inline constexpr TextRow kDefault{"company_app_store_default", " (default)", " (lalai)", "（默认）", "（預設）"};
// The part before a quoted name, ending in the opening curly quote U+201C written as its UTF-8
// bytes. With kOptionalB behind the name, English reads: Optional. Leave empty to use “Acme”.
inline constexpr TextRow kOptionalA{"company_app_store_optional_a", "Optional. Leave empty to use \xe2\x80\x9c", "Pilihan. Biarkan kosong untuk menggunakan \xe2\x80\x9c", "可选。留空则使用\xe2\x80\x9c", "可選。留空則使用\xe2\x80\x9c"};
// Closes the quote with U+201D and the full stop. A hex escape runs on through following hex
// digits, so a digit or a letter from a to f placed right after \x9d would become part of it.
inline constexpr TextRow kOptionalB{"company_app_store_optional_b", "\xe2\x80\x9d.", "\xe2\x80\x9d.", "\xe2\x80\x9d。", "\xe2\x80\x9d。"};
inline constexpr TextRow kShort{"company_app_store_short", "Short description", "Penerangan ringkas", "简短描述", "簡短描述"};
inline constexpr TextRow kFull{"company_app_store_full", "Full description", "Penerangan penuh", "完整描述", "完整描述"};
inline constexpr TextRow kSave{"company_app_store_save", "Save", "Simpan", "保存", "儲存"};
// Shown by AppStoreInfoState::save once the server has accepted the texts and info_ holds its
// answer.
inline constexpr TextRow kSaved{"company_app_store_saved", "App store info saved.", "Maklumat gedung aplikasi disimpan.", "应用商店信息已保存。", "應用程式商店資訊已儲存。"};
// clang-format on

}  // namespace company::store_texts
