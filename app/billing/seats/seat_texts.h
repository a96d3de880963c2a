/*
 * Holds constexpr rows of display text, each a key followed by its English, Malay, Simplified
 * Chinese and Traditional Chinese wording in that order. Code asks a row for its form in the
 * current language, as the seats state does for its notices, and values go in where the wording
 * has a name in braces. A row's four wordings carry the same names, so one set of values serves
 * whichever language is chosen. Nothing here decides which row applies; that stays with the code
 * that shows it.
 */
#pragma once
// The words of the company's subscription and seats page, its seat actions and its two seat
// dialogs in the four languages. Placeholders are named ({assigned}, {limit}, {days}, {group},
// {date}, {target}, {remaining}, {currency}, {first}, {last}, {total}).

#include "common/texts/text_row.h"

namespace billing::seat_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"seats_title", "Subscription and seats", "Langganan dan tempat duduk", "订阅和席位", "訂閱和席位"};
// The two Chinese wordings differ in vocabulary as well as in characters, 刷新 against 重新整理 here, so
// neither can be made from the other by converting characters.
inline constexpr TextRow kRefresh{"seats_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kMembersTab{"seats_members_tab", "Member seats", "Tempat duduk ahli", "成员席位", "成員席位"};
inline constexpr TextRow kHistoryTab{"seats_history_tab", "Entitlement history", "Sejarah kelayakan", "权益历史", "權益歷史"};
// The plan card.
inline constexpr TextRow kPlan{"seats_plan", "Plan", "Pelan", "方案", "方案"};
// With 3 assigned and a limit of 10 the English reads "3 of 10 seats assigned", while the Chinese
// puts the verb first and joins the figures with a slash.
inline constexpr TextRow kSeatsAssigned{"seats_assigned", "{assigned} of {limit} seats assigned", "{assigned} daripada {limit} tempat duduk ditetapkan", "已分配 {assigned} / {limit} 个席位", "已分配 {assigned} / {limit} 個席位"};
inline constexpr TextRow kSeatsDisabled{"seats_disabled", "Optional member seats are disabled.", "Tempat duduk ahli pilihan dilumpuhkan.", "可选成员席位已停用。", "可選成員席位已停用。"};
inline constexpr TextRow kSeatExplain{"seats_explain", "An assigned seat unlocks Premium limits and timeframes in this company workspace only. It does not change billing or payment status.", "Tempat duduk yang ditetapkan membuka had dan jangka masa Premium dalam ruang kerja syarikat ini sahaja. Ia tidak mengubah status pengebilan atau pembayaran.", "已分配的席位仅在此公司工作区内解锁 Premium 限额和时间周期，不会改变账单或付款状态。", "已分配的席位僅在此公司工作區內解鎖 Premium 限額和時間週期，不會改變帳單或付款狀態。"};
// The grace card.
inline constexpr TextRow kGracePeriod{"seats_grace_period", "Grace period", "Tempoh tangguh", "宽限期", "寬限期"};
inline constexpr TextRow kGraceExplain{"seats_grace_explain", "The grace period allows renewal handling only. Premium access ends immediately when the subscription expires.", "Tempoh tangguh hanya membenarkan urusan pembaharuan. Akses Premium tamat serta-merta apabila langganan tamat tempoh.", "宽限期仅用于处理续订。订阅到期后 Premium 权限立即结束。", "寬限期僅用於處理續訂。訂閱到期後 Premium 權限立即結束。"};
// A choice of grace days is held to 0 to 7 by chooseGraceDays, so this can be filled with 0 as
// well as with 7.
inline constexpr TextRow kDays{"seats_days", "{days} days", "{days} hari", "{days} 天", "{days} 天"};
inline constexpr TextRow kSave{"seats_save", "Save", "Simpan", "保存", "儲存"};
// saveGracePeriod shows this once the server has accepted the new days; a refused save shows the
// error's own text instead.
inline constexpr TextRow kPolicyUpdated{"seats_policy_updated", "Company billing policy updated.", "Polisi pengebilan syarikat dikemas kini.", "公司计费政策已更新。", "公司計費政策已更新。"};
// A member card.
inline constexpr TextRow kGroupLine{"seats_group_line", "Group: {group}", "Kumpulan: {group}", "组：{group}", "組：{group}"};
inline constexpr TextRow kChangeGroup{"seats_change_group", "Change group", "Tukar kumpulan", "更改组", "更改組"};
inline constexpr TextRow kAdjustEndDate{"seats_adjust_end_date", "Adjust end date", "Laraskan tarikh tamat", "调整结束日期", "調整結束日期"};
// The action behind these words does nothing without a billing policy, and the state keeps one for
// the company's owner alone.
inline constexpr TextRow kGrantComplimentary{"seats_grant_complimentary", "Grant complimentary Premium", "Beri Premium percuma", "授予免费 Premium", "授予免費 Premium"};
// A member's seat label.
inline constexpr TextRow kPremiumUntil{"seats_premium_until", "Premium until {date}", "Premium sehingga {date}", "Premium 有效期至 {date}", "Premium 有效期至 {date}"};
// Takes the place of kPremiumUntil instead of being added to it, so it has no {date} to fill.
inline constexpr TextRow kPremiumNoEnd{"seats_premium_no_end", "Premium, no end date", "Premium, tiada tarikh tamat", "Premium，无结束日期", "Premium，無結束日期"};
// Lower case in English and Malay because it follows a dot inside a longer label, as in "Premium
// until {date} · company seat"; kPaidByMember is written the same way.
inline constexpr TextRow kCompanySeat{"seats_company_seat", "company seat", "tempat duduk syarikat", "公司席位", "公司席位"};
inline constexpr TextRow kPaidByMember{"seats_paid_by_member", "paid by the member", "dibayar oleh ahli", "由成员付费", "由成員付費"};
// The history's events.
inline constexpr TextRow kEventConfigured{"seats_event_configured", "Seat capacity updated", "Kapasiti tempat duduk dikemas kini", "席位容量已更新", "席位容量已更新"};
// {target} comes last in English and Malay but in the middle in Chinese, and kEventReleased even
// opens with it there. The name therefore has to replace the placeholder and cannot be appended to
// a fixed beginning.
inline constexpr TextRow kEventAssigned{"seats_event_assigned", "Premium seat assigned to {target}", "Tempat duduk Premium ditetapkan kepada {target}", "已为 {target} 分配 Premium 席位", "已為 {target} 分配 Premium 席位"};
inline constexpr TextRow kEventRevoked{"seats_event_revoked", "Premium seat revoked from {target}", "Tempat duduk Premium ditarik balik daripada {target}", "已撤销 {target} 的 Premium 席位", "已撤銷 {target} 的 Premium 席位"};
inline constexpr TextRow kEventReleased{"seats_event_released", "Premium seat released when {target} left", "Tempat duduk Premium dilepaskan apabila {target} keluar", "{target} 离开时已释放 Premium 席位", "{target} 離開時已釋放 Premium 席位"};
inline constexpr TextRow kEventComplimentary{"seats_event_complimentary", "Complimentary Premium: {target}", "Premium Percuma: {target}", "免费 Premium: {target}", "免費 Premium: {target}"};
inline constexpr TextRow kEventAdjusted{"seats_event_adjusted", "Seat end date adjusted: {target}", "Tarikh tamat tempat dilaraskan: {target}", "席位结束日期已调整:{target}", "席位結束日期已調整:{target}"};
// The paging bar: the toolkit's usual words.
inline constexpr TextRow kRowsPerPage{"seats_rows_per_page", "Rows per page:", "Baris setiap halaman:", "每页行数：", "每頁列數："};
// First 21, last 25 and total 25 give "21–25 of 25"; the Chinese forms wrap the range and the
// total in their own counting words.
inline constexpr TextRow kPageSummary{"seats_page_summary", "{first}–{last} of {total}", "{first}–{last} daripada {total}", "第 {first}-{last} 行，共 {total} 行", "第 {first}-{last} 列，共 {total} 列"};
inline constexpr TextRow kPreviousPage{"seats_previous_page", "Previous page", "Halaman sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNextPage{"seats_next_page", "Next page", "Halaman seterusnya", "下一页", "下一頁"};
// The seat actions.
inline constexpr TextRow kChooseGroup{"seats_choose_group", "Choose a group", "Pilih kumpulan", "选择组", "選擇組"};
// Words for display. The request carries the untranslated "MONTHLY" or "YEARLY" from
// offeredIntervals, so rewording this row or kYearly changes nothing that is sent.
inline constexpr TextRow kMonthly{"seats_monthly", "Monthly", "Bulanan", "每月", "每月"};
inline constexpr TextRow kYearly{"seats_yearly", "Yearly", "Tahunan", "每年", "每年"};
inline constexpr TextRow kWaiverReason{"seats_waiver_reason", "Waiver reason", "Sebab pengecualian", "豁免原因", "豁免原因"};
inline constexpr TextRow kWaiverReasonHelp{"seats_waiver_reason_help", "Required for billing and entitlement audit", "Diperlukan untuk audit pengebilan dan kelayakan", "计费和权益审计所需", "計費和權益稽核所需"};
inline constexpr TextRow kCancel{"seats_cancel", "Cancel", "Batal", "取消", "取消"};
// Shown as soon as the grant is accepted, before the reload that follows, so the notice can appear
// while the member's card still has its old label.
inline constexpr TextRow kComplimentaryGranted{"seats_complimentary_granted", "Complimentary Premium granted.", "Premium percuma telah diberikan.", "已授予免费 Premium。", "已授予免費 Premium。"};
inline constexpr TextRow kEndDateUpdated{"seats_end_date_updated", "Seat end date updated.", "Tarikh tamat tempat duduk dikemas kini.", "席位结束日期已更新。", "席位結束日期已更新。"};
// The credit note dialog.
inline constexpr TextRow kIssueCreditNote{"seats_issue_credit_note", "Issue credit note", "Keluarkan nota kredit", "开具贷记单", "開立貸記單"};
// The currency follows the amount in all four languages: 40 and USD open the English line with "Up
// to 40 USD can still be credited".
inline constexpr TextRow kCreditRemaining{"seats_credit_remaining", "Up to {remaining} {currency} can still be credited. This records the credit; return the money yourself.", "Sehingga {remaining} {currency} masih boleh dikreditkan. Ini merekodkan kredit; pulangkan wang itu sendiri.", "最多还可贷记 {remaining} {currency}。此操作仅记录贷记；退款需您自行处理。", "最多還可貸記 {remaining} {currency}。此操作僅記錄貸記；退款需您自行處理。"};
inline constexpr TextRow kAmountOf{"seats_amount_of", "Amount ({currency})", "Jumlah ({currency})", "金额（{currency}）", "金額（{currency}）"};
inline constexpr TextRow kReason{"seats_reason", "Reason", "Sebab", "原因", "原因"};
// The key ends in "none" while the constant says keep, so search for both when tracing this
// choice.
inline constexpr TextRow kSeatKeep{"seats_action_none", "Keep the member's seat as it is", "Kekalkan tempat ahli", "保留成员席位不变", "保留成員席位不變"};
inline constexpr TextRow kSeatShorten{"seats_action_shorten", "Shorten the member's seat", "Pendekkan tempat ahli", "缩短成员席位", "縮短成員席位"};
inline constexpr TextRow kSeatEnd{"seats_action_end", "End the member's seat now", "Tamatkan tempat ahli sekarang", "立即结束成员席位", "立即結束成員席位"};
// Worded as an amount to take away, unlike kDaysPlusMinus, where the sign of the number carries
// the direction.
inline constexpr TextRow kDaysToRemove{"seats_days_to_remove", "Days to remove", "Hari untuk dikurangkan", "要扣除的天数", "要扣除的天數"};
inline constexpr TextRow kPassword{"seats_password", "Password", "Kata laluan", "密码", "密碼"};
inline constexpr TextRow kCreditNoteIssued{"seats_credit_note_issued", "Credit note issued.", "Nota kredit telah dikeluarkan.", "贷记单已开具。", "貸記單已開立。"};
// The end-date dialog.
inline constexpr TextRow kEndDateExplain{"seats_end_date_explain", "Move this member's seat end date. Use a negative number to bring it forward.", "Alihkan tarikh tamat tempat duduk ahli ini. Gunakan nombor negatif untuk memajukannya.", "调整此成员席位的结束日期。使用负数可将其提前。", "調整此成員席位的結束日期。使用負數可將其提前。"};
inline constexpr TextRow kDaysPlusMinus{"seats_days_plus_minus", "Days (+ or -)", "Hari (+ atau -)", "天数（+ 或 -）", "天數（+ 或 -）"};
// clang-format on

}  // namespace billing::seat_texts
