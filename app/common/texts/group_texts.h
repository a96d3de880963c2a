#pragma once
// Membership group texts: groups, a member's change of group, contributions, donations.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kGroupTexts[] = {
  // Membership groups.
  {"groupNameInvalid", "Enter a group name of at most 40 characters.", "Masukkan nama kumpulan tidak melebihi 40 aksara.", "请输入不超过 40 个字符的会员组名称。", "請輸入不超過 40 個字元的會員組名稱。"},
  {"groupNameTaken", "Another group has this name.", "Kumpulan lain sudah menggunakan nama ini.", "已有其他会员组使用此名称。", "已有其他會員組使用此名稱。"},
  {"groupPriceDecimals", "Enter a price with at most 2 decimals.", "Masukkan harga dengan paling banyak 2 tempat perpuluhan.", "请输入最多 2 位小数的价格。", "請輸入最多 2 位小數的價格。"},
  {"groupCoinLimitOutOfRange", "The coin limit is outside the allowed range.", "Had syiling berada di luar julat yang dibenarkan.", "币种上限超出允许范围。", "幣種上限超出允許範圍。"},
  {"groupTimeframeTooShort", "This timeframe is shorter than allowed.", "Jangka masa ini lebih pendek daripada yang dibenarkan.", "此时间周期短于允许值。", "此時間週期短於允許值。"},
  {"standardGroupFixed", "The Standard group uses the standard limits and cannot be changed or removed.", "Kumpulan Standard menggunakan had standard dan tidak boleh diubah atau dibuang.", "Standard 会员组使用标准限制,不能修改或删除。", "Standard 會員組使用標準限制,不能修改或刪除。"},
  {"groupInUse", "Members hold this group or have an open invoice for it. Switch it off instead.", "Ahli memegang kumpulan ini atau mempunyai invois terbuka untuknya. Matikannya sahaja.", "有成员拥有此会员组或有未完成的账单。请改为停售。", "有成員擁有此會員組或有未完成的帳單。請改為停售。"},
  {"groupUnavailable", "This group is not available.", "Kumpulan ini tidak tersedia.", "此会员组不可用。", "此會員組無法使用。"},
  {"groupNotFound", "Group not found.", "Kumpulan tidak ditemui.", "找不到会员组。", "找不到會員組。"},
  // Changing a member's group.
  {"groupChangeAtPeriodEnd", "You can move to another group when your current one ends.", "Anda boleh berpindah ke kumpulan lain apabila kumpulan semasa anda tamat.", "当前会员组到期后，您才可以更换到其他会员组。", "目前會員組到期後，您才可以更換到其他會員組。"},
  {"noActiveMembershipToChange", "You have no active membership to change.", "Anda tiada keahlian aktif untuk diubah.", "您没有可更改的有效会员资格。", "您沒有可變更的有效會員資格。"},
  {"dearerGroupIsUpgrade", "Moving to a dearer group is an upgrade: pay for it on this page.", "Berpindah ke kumpulan yang lebih mahal ialah naik taraf: bayar untuknya di halaman ini.", "更换到价格更高的会员组属于升级：请在此页面付款。", "更換到價格更高的會員組屬於升級：請在此頁面付款。"},
  {"upgradePaidOnce", "An upgrade is paid once; automatic renewal can start at your next renewal.", "Naik taraf dibayar sekali; pembaharuan automatik boleh bermula pada pembaharuan anda yang seterusnya.", "升级只需支付一次；自动续订可在下次续订时开始。", "升級只需支付一次；自動續訂可在下次續訂時開始。"},
  {"turnOffRenewalFirst", "Turn off automatic renewal first, then change your group.", "Matikan pembaharuan automatik dahulu, kemudian tukar kumpulan anda.", "请先关闭自动续订，然后再更换会员组。", "請先關閉自動續訂，然後再更換會員組。"},
  {"membershipManagedByCompany", "Your company manages this membership. Ask your company to change your group.", "Syarikat anda mengurus keahlian ini. Minta syarikat anda menukar kumpulan anda.", "此会员资格由您的公司管理。请让公司为您更换会员组。", "此會員資格由您的公司管理。請讓公司為您更換會員組。"},
  // Contributions.
  {"contributionTermsRequired", "Please confirm the contribution is voluntary and non-refundable.", "Sila sahkan bahawa sumbangan ini adalah sukarela dan tidak boleh dikembalikan.", "请确认此贡献为自愿且不可退款。", "請確認此貢獻為自願且不可退款。"},
  {"contributionBelowSuggested", "The contribution must be at least the suggested amount.", "Sumbangan mesti sekurang-kurangnya jumlah yang dicadangkan.", "贡献金额不能低于建议金额。", "貢獻金額不能低於建議金額。"},
  {"contributionNoDocuments", "Contributions are voluntary and non-refundable; they have no invoice or receipt.", "Sumbangan adalah sukarela dan tidak boleh dikembalikan; tiada invois atau resit untuknya.", "贡献为自愿且不可退款；不提供账单或收据。", "貢獻為自願且不可退款；不提供帳單或收據。"},
  {"contributionsCryptoOnly", "This company accepts contributions in USDT (crypto) only. Card, PayPal and app-store billing are not offered.", "Syarikat ini menerima sumbangan dalam USDT (kripto) sahaja. Kad, PayPal dan pengebilan kedai aplikasi tidak ditawarkan.", "本公司仅接受 USDT（加密货币）贡献，不提供银行卡、PayPal 及应用商店付款。", "本公司僅接受 USDT（加密貨幣）貢獻，不提供銀行卡、PayPal 及應用商店付款。"},
  {"contributionsOnWebsite", "Contributions are made on the company website. Your membership then works in this app too.", "Sumbangan dibuat di laman web syarikat. Keahlian anda kemudian turut berfungsi dalam aplikasi ini.", "贡献需在公司网站上进行。之后您的会员资格在本应用中同样有效。", "貢獻需在公司網站上進行。之後您的會員資格在本應用程式中同樣有效。"},
  // Donations.
  {"donationInvoiceActive", "Complete or wait for review of the active donation invoice before creating another.", "Lengkapkan atau tunggu semakan invois derma yang aktif sebelum mencipta yang lain.", "请先完成当前的捐款账单或等待其审核，然后再创建新的账单。", "請先完成目前的捐款帳單或等待其審核，然後再建立新的帳單。"},
  {"donationInvoiceNotFound", "Donation invoice not found", "Invois derma tidak ditemui", "找不到捐款账单", "找不到捐款帳單"},
  {"donationInvoiceNotSubmittable", "This invoice can no longer be submitted. Create a new invoice if it has expired.", "Invois ini tidak lagi boleh dihantar. Cipta invois baharu jika ia telah tamat tempoh.", "此账单已无法提交。如已过期，请创建新账单。", "此帳單已無法提交。如已過期，請建立新帳單。"},
  {"donationInvoiceNotCancellable", "Only a pending invoice can be cancelled. Refresh to view its current status.", "Hanya invois yang belum selesai boleh dibatalkan. Muat semula untuk melihat status semasanya.", "只能取消待处理的账单。请刷新以查看其当前状态。", "只能取消待處理的帳單。請重新整理以查看其目前狀態。"},
  {"donationTransactionUsed", "This transaction has already been submitted.", "Transaksi ini telah pun dihantar.", "此交易已提交过。", "此交易已提交過。"},
  {"donationStatusInvalid", "Invalid donation status", "Status derma tidak sah", "捐款状态无效", "捐款狀態無效"},
  {"donationNotReviewable", "This donation can no longer be reviewed or its evidence is incomplete.", "Derma ini tidak lagi boleh disemak atau buktinya tidak lengkap.", "此捐款已无法审核，或其证明不完整。", "此捐款已無法審核，或其證明不完整。"},
  {"donationSelfReview", "The donation initiator cannot approve or reject the same donation.", "Pemula derma tidak boleh meluluskan atau menolak derma yang sama.", "捐款发起人不能批准或拒绝同一笔捐款。", "捐款發起人不能核准或拒絕同一筆捐款。"},
  {"donationRejectNeedsComment", "Enter an administrator comment before rejecting this donation.", "Masukkan ulasan pentadbir sebelum menolak derma ini.", "拒绝此捐款前，请输入管理员备注。", "拒絕此捐款前，請輸入管理員備註。"},
  sharedChinese("manualDonationUnavailable", "Manual donation is currently unavailable", "Derma manual tidak tersedia buat masa ini", "人工捐款目前不可用"),
};
// clang-format on

}  // namespace texts
