#pragma once
// Company membership texts: reaching a company and its workspace, joining by an e-mailed
// code, invitations and join requests, members and ownership, company profile and ID.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kMembershipTexts[] = {
  // Access to a company and its workspace.
  {"notCompanyMemberYet", "This account is not a member of {companyName} yet. Ask {companyName} for an invitation to join, or sign up with a different email address.", "Akaun ini belum menjadi ahli {companyName}. Minta jemputan daripada {companyName} untuk menyertai, atau daftar dengan alamat e-mel lain.", "此账户尚未成为 {companyName} 的成员。请向 {companyName} 索取加入邀请,或使用其他电子邮箱注册。", "此帳戶尚未成為 {companyName} 的成員。請向 {companyName} 索取加入邀請,或使用其他電子郵件註冊。"},
  {"invitationRequired", "This company requires an invitation.", "Syarikat ini memerlukan jemputan.", "此公司需要邀请才能加入。", "此公司需要邀請才能加入。"},
  {"companyNotActive", "This company is not active.", "Syarikat ini tidak aktif.", "此公司未启用。", "此公司未啟用。"},
  {"companyUnavailable", "This company is not available.", "Syarikat ini tidak tersedia.", "此公司不可用。", "此公司無法使用。"},
  {"companyAccessSuspended", "Your company access is suspended. Contact a company administrator.", "Akses syarikat anda digantung. Hubungi pentadbir syarikat.", "您的公司访问权限已被暂停。请联系公司管理员。", "您的公司存取權限已被暫停。請聯絡公司管理員。"},
  {"companyMembershipInactive", "Company membership is not active.", "Keahlian syarikat tidak aktif.", "公司成员资格未生效。", "公司成員資格未生效。"},
  {"noCompanyLeft", "This account no longer belongs to any company. Ask a company to invite you again.", "Akaun ini tidak lagi menjadi milik mana-mana syarikat. Minta syarikat menjemput anda semula.", "此账户已不属于任何公司。请让公司重新邀请您。", "此帳戶已不屬於任何公司。請讓公司重新邀請您。"},
  {"companyWorkspaceRequired", "Switch to a company workspace to manage members.", "Tukar ke ruang kerja syarikat untuk mengurus ahli.", "请切换到公司工作区以管理成员。", "請切換至公司工作區以管理成員。"},
  {"personalWorkspaceUnavailable", "Your personal workspace is unavailable. Contact support before leaving the company.", "Ruang kerja peribadi anda tidak tersedia. Hubungi sokongan sebelum meninggalkan syarikat.", "您的个人工作区不可用。离开公司前请联系支持团队。", "您的個人工作區無法使用。離開公司前請聯絡支援團隊。"},
  // Joining with an e-mailed code.
  {"joinCodeNotSent", "The code could not be sent. Please try again later.", "Kod tidak dapat dihantar. Sila cuba lagi kemudian.", "验证码无法发送,请稍后再试。", "驗證碼無法傳送,請稍後再試。"},
  {"joinTooManyCodes", "Too many codes were requested. Please try again later.", "Terlalu banyak kod diminta. Sila cuba lagi kemudian.", "请求的验证码过多,请稍后再试。", "要求的驗證碼過多,請稍後再試。"},
  {"joinCodeIncorrect", "The code is not correct.", "Kod tidak betul.", "验证码不正确。", "驗證碼不正確。"},
  {"joinCodeExpired", "This code has expired. Ask for a new one.", "Kod ini telah tamat tempoh. Minta kod baharu.", "此验证码已过期,请重新获取。", "此驗證碼已過期,請重新索取。"},
  {"joinStepExpired", "This step has expired. Please start again.", "Langkah ini telah tamat tempoh. Sila mulakan semula.", "此步骤已过期,请重新开始。", "此步驟已過期,請重新開始。"},
  // Invitations, join requests and sign-up approval.
  {"invitationInvalid", "This company invitation is invalid or has expired.", "Jemputan syarikat ini tidak sah atau telah tamat tempoh.", "此公司邀请无效或已过期。", "此公司邀請無效或已過期。"},
  {"invitationEmailMismatch", "Sign in with the email address that received this invitation.", "Log masuk dengan alamat e-mel yang menerima jemputan ini.", "请使用收到此邀请的电子邮件地址登录。", "請使用收到此邀請的電子郵件地址登入。"},
  {"alreadyCompanyMember", "This person is already a company member.", "Orang ini sudah menjadi ahli syarikat.", "此人已是公司成员。", "此人已是公司成員。"},
  {"invitationNotFound", "Company invitation not found.", "Jemputan syarikat tidak ditemui.", "找不到公司邀请。", "找不到公司邀請。"},
  {"invitationNotRevocable", "This invitation can no longer be revoked.", "Jemputan ini tidak lagi boleh dibatalkan.", "此邀请已无法撤销。", "此邀請已無法撤銷。"},
  {"joinRequestNotFound", "Join request not found.", "Permintaan menyertai tidak ditemui.", "找不到加入申请。", "找不到加入申請。"},
  {"joinRequestAlreadyDecided", "This join request was already decided.", "Permintaan menyertai ini telah pun diputuskan.", "此加入申请已处理。", "此加入申請已處理。"},
  {"applicantInactive", "The applicant account is not active.", "Akaun pemohon tidak aktif.", "申请人账户未启用。", "申請人帳戶未啟用。"},
  {"signUpNotPending", "This sign-up is no longer waiting for approval.", "Pendaftaran ini tidak lagi menunggu kelulusan.", "此注册已不再等待审批。", "此註冊已不再等待審核。"},
  // Members and ownership.
  {"companyMemberNotFound", "Company member not found.", "Ahli syarikat tidak ditemui.", "找不到公司成员。", "找不到公司成員。"},
  {"ownershipNotChangedHere", "Company ownership cannot be changed here.", "Pemilikan syarikat tidak boleh diubah di sini.", "无法在此更改公司所有权。", "無法在此變更公司擁有權。"},
  {"ownMembershipByOtherOwner", "Another company owner must change your membership.", "Pemilik syarikat yang lain mesti mengubah keahlian anda.", "您的成员资格必须由另一位公司所有者更改。", "您的成員資格必須由另一位公司擁有者變更。"},
  {"ownerManagesAdministrators", "Only a company owner can manage administrator membership.", "Hanya pemilik syarikat boleh mengurus keahlian pentadbir.", "只有公司所有者可以管理管理员成员资格。", "只有公司擁有者可以管理管理員成員資格。"},
  {"transferOwnershipFirst", "Transfer company ownership before leaving.", "Pindahkan pemilikan syarikat sebelum keluar.", "离开前请先转让公司所有权。", "離開前請先轉讓公司擁有權。"},
  {"ownershipTargetInvalid", "Select another active company member.", "Pilih ahli syarikat aktif yang lain.", "请选择另一位活跃的公司成员。", "請選擇另一位活躍的公司成員。"},
  {"ownershipNeedsReview", "Company ownership requires administrator review.", "Pemilikan syarikat memerlukan semakan pentadbir.", "公司所有权需要管理员审核。", "公司擁有權需要管理員審核。"},
  {"ownerAccountUnavailable", "The owner must already have an active approved account.", "Pemilik mesti sudah mempunyai akaun aktif yang diluluskan.", "所有者必须已有已批准的活跃账户。", "擁有者必須已有已核准的活躍帳戶。"},
  {"ownerOnlyTransfer", "Only the active company owner can transfer ownership.", "Hanya pemilik syarikat yang aktif boleh memindahkan pemilikan.", "只有当前的公司所有者可以转让所有权。", "只有目前的公司擁有者可以轉讓擁有權。"},
  // Company profile and company ID.
  {"companyNameLength", "Company name must contain 2 to 120 characters.", "Nama syarikat mesti mengandungi 2 hingga 120 aksara.", "公司名称必须包含 2 至 120 个字符。", "公司名稱必須包含 2 至 120 個字元。"},
  {"companyDetailsIncomplete", "Complete all required company details.", "Lengkapkan semua butiran syarikat yang diperlukan.", "请填写所有必填的公司资料。", "請填寫所有必填的公司資料。"},
  {"websiteInvalid", "Enter a valid HTTP or HTTPS company website.", "Masukkan laman web syarikat HTTP atau HTTPS yang sah.", "请输入有效的 HTTP 或 HTTPS 公司网站。", "請輸入有效的 HTTP 或 HTTPS 公司網站。"},
  {"telephoneInvalid", "Enter a valid company telephone number.", "Masukkan nombor telefon syarikat yang sah.", "请输入有效的公司电话号码。", "請輸入有效的公司電話號碼。"},
  {"registrationIdTaken", "This company registration ID is already in use.", "ID pendaftaran syarikat ini telah digunakan.", "此公司注册编号已被使用。", "此公司登記編號已被使用。"},
  {"countryInvalid", "Choose a country from the list.", "Pilih negara daripada senarai.", "请从列表中选择国家。", "請從清單中選擇國家。"},
  {"companyIdInvalid", "Company ID must contain 1 to 20 digits and cannot start with zero.", "ID syarikat mesti mengandungi 1 hingga 20 digit dan tidak boleh bermula dengan sifar.", "公司 ID 必须包含 1 至 20 位数字，且不能以零开头。", "公司 ID 必須包含 1 至 20 位數字，且不能以零開頭。"},
  sharedChinese("companyIdTaken", "This company ID is already in use.", "ID syarikat ini telah digunakan.", "此公司 ID 已被使用。"),
};
// clang-format on

}  // namespace texts
