/*
 * Holds constant wording for the agreement screen and its messages. Each row is an identifier
 * followed by the English, Malay, Simplified Chinese and Traditional Chinese wording, and
 * form(language) picks one, so the order inside a row must not change.
 */
#pragma once
// The words of the user agreement settings in the four languages.

#include "common/texts/text_row.h"

namespace company::agreement_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"company_agreement_title", "User agreement", "Perjanjian pengguna", "用户协议", "用戶協議"};
// States the rule that save() relies on: an empty text asks for the standard agreement. It also
// tells the company that every change makes members accept again.
inline constexpr TextRow kIntro{"company_agreement_intro", "Members accept this agreement once, and again whenever you change it. Leave your own text empty to use the standard agreement, which has your company name filled in.", "Ahli menerima perjanjian ini sekali, dan sekali lagi setiap kali anda mengubahnya. Biarkan teks anda sendiri kosong untuk menggunakan perjanjian standard, yang diisi dengan nama syarikat anda.", "会员接受此协议一次，每次您更改后需再次接受。将自定义文本留空即可使用已填入贵公司名称的标准协议。", "會員接受此協議一次，每次您更改後需再次接受。將自訂文字留空即可使用已填入貴公司名稱的標準協議。"};
inline constexpr TextRow kField{"company_agreement_field", "Your own agreement (optional)", "Perjanjian anda sendiri (pilihan)", "您自己的协议（可选）", "您自己的協議（可選）"};
inline constexpr TextRow kSave{"company_agreement_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kUseStandard{"company_agreement_use_standard", "Use the standard agreement", "Gunakan perjanjian standard", "使用标准协议", "使用標準協議"};
inline constexpr TextRow kStandard{"company_agreement_standard", "Standard agreement", "Perjanjian standard", "标准协议", "標準協議"};
inline constexpr TextRow kInUse{"company_agreement_in_use", "In use", "Sedang digunakan", "使用中", "使用中"};
// UserAgreementState::save shows this when the answer carries no custom text, and kOwnSaved when
// it does. Exactly one of the two follows a successful save.
inline constexpr TextRow kStandardSaved{"company_agreement_standard_saved", "Members now see the standard agreement.", "Ahli kini melihat perjanjian standard.", "会员现在看到的是标准协议。", "會員現在看到的是標準協議。"};
inline constexpr TextRow kOwnSaved{"company_agreement_own_saved", "Saved. Members will be asked to agree to the new text.", "Disimpan. Ahli akan diminta bersetuju dengan teks baharu.", "已保存。会员将被要求同意新文本。", "已儲存。會員將被要求同意新文字。"};
// clang-format on

}  // namespace company::agreement_texts
