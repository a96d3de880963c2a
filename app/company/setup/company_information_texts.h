/*
 * Holds the company information page's wording as compile-time rows, each a text key followed by
 * the English, Malay, Simplified Chinese and Traditional Chinese forms. CompanyInformationState
 * shows the messages for a missing country and a finished save.
 */
#pragma once
// The words of the company information page in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace company::profile_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"company_profile_title", "Edit company information", "Sunting maklumat syarikat", "编辑公司信息", "編輯公司資訊"};
inline constexpr TextRow kCompanyId{"company_profile_id", "Company ID", "ID syarikat", "公司 ID", "公司 ID"};
// Same order as kCompanyProfileKeys, so one index serves key, value and label. Index 6,
// kAddressLine2, is the one marked optional, matching the field that save lets through empty.
// Moving a row here without moving its key would label the wrong value.
inline constexpr std::array<TextRow, 10> kFieldLabels{{
    {"company_profile_name", "Company name", "Nama syarikat", "公司名称", "公司名稱"},
    {"company_profile_registration", "Company registration ID", "ID pendaftaran syarikat", "公司注册号", "公司註冊號"},
    {"company_profile_email", "Company email", "E-mel syarikat", "公司邮箱", "公司郵箱"},
    {"company_profile_website", "Company website", "Laman web syarikat", "公司网站", "公司網站"},
    {"company_profile_telephone", "Telephone", "Telefon", "电话", "電話"},
    {"company_profile_address1", "Address line 1", "Alamat baris 1", "地址第 1 行", "地址第 1 行"},
    {"company_profile_address2", "Address line 2 (optional)", "Alamat baris 2 (pilihan)", "地址第 2 行（可选）", "地址第 2 行（選填）"},
    {"company_profile_city", "City", "Bandar", "城市", "城市"},
    {"company_profile_state", "State / region", "Negeri / wilayah", "州 / 地区", "州 / 地區"},
    {"company_profile_postal", "Postal code", "Poskod", "邮政编码", "郵遞區號"},
}};
inline constexpr TextRow kCountry{"company_profile_country", "Country", "Negara", "国家", "國家"};
inline constexpr TextRow kCountryHint{"company_profile_country_hint", "Search or choose a country", "Cari atau pilih negara", "搜索或选择国家", "搜尋或選擇國家"};
inline constexpr TextRow kSave{"company_profile_save", "Save", "Simpan", "保存", "儲存"};
// CompanyInformationState::save shows no message for a refused text field; it only returns false,
// which leaves telling the user to its caller.
inline constexpr TextRow kInvalid{"company_profile_invalid", "Validation failed", "Pengesahan gagal", "验证失败", "驗證失敗"};
// Shown by save when the ten texts passed but the profile's country code is not a known one;
// nothing is sent then.
inline constexpr TextRow kChooseCountry{"company_profile_choose_country", "Choose a country from the list.", "Pilih negara daripada senarai.", "请从列表中选择国家。", "請從清單中選擇國家。"};
inline constexpr TextRow kUpdated{"company_profile_updated", "Company information updated.", "Maklumat syarikat dikemas kini.", "公司信息已更新。", "公司資訊已更新。"};
// clang-format on

}  // namespace company::profile_texts
