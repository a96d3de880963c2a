/*
 * Holds the fixed wording as constant rows, each a key followed by the same text in English,
 * Malay, Simplified Chinese and Traditional Chinese. Code picks one with form(language), as the
 * payment dialog does for its closing notice. A placeholder has the same name in all four forms
 * but not always the same position, so a renamed one must change in every form and in the code
 * that fills it. Currency words belong to the sentences, so the values filled in are bare figures.
 */
#pragma once
// The words of the owner's seat and platform fee page and of its payment dialog in the four
// languages. Placeholders are named ({seats}, {month}, {amount}, ...).

#include "common/texts/text_row.h"

namespace billing::seat_plan_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"seat_plan_title", "Seats", "Tempat duduk", "席位", "席位"};
inline constexpr TextRow kRefresh{"seat_plan_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
// The Chinese forms put the name of the Members page in their own quotation marks; a plain double
// quote there would end the string literal.
inline constexpr TextRow kIntro{"seat_plan_intro", "Your company has free Premium seats that renew automatically every year. Give them to members in Members (monthly or yearly). Members who pay you for Premium are not limited by these seats.", "Syarikat anda mempunyai tempat Premium percuma yang diperbaharui secara automatik setiap tahun. Berikan kepada ahli di Ahli (bulanan atau tahunan). Ahli yang membayar anda untuk Premium tidak dihadkan oleh tempat ini.", "您的公司拥有每年自动续期的免费 Premium 席位。可在“成员”中分配给成员（按月或按年）。向您付费购买 Premium 的成员不受这些席位限制。", "您的公司擁有每年自動續期的免費 Premium 席位。可在「成員」中分配給成員（按月或按年）。向您付費購買 Premium 的成員不受這些席位限制。"};
// The seat card.
inline constexpr TextRow kFreeSeatsTitle{"seat_plan_free_seats", "Free seats", "Tempat percuma", "免费席位", "免費席位"};
inline constexpr TextRow kPlatformSeatsTitle{"seat_plan_platform_seats", "{seats} free seats from the platform", "{seats} tempat percuma daripada platform", "平台提供的 {seats} 个免费席位", "平台提供的 {seats} 個免費席位"};
inline constexpr TextRow kNoSeats{"seat_plan_no_seats", "No seats yet", "Belum ada tempat", "尚无席位", "尚無席位"};
// With {assigned} 3 and {seats} 10 this reads "3 of 10 free seats given"; the Chinese forms show
// the pair as "3 / 10". Swapping the two values would still read as a sentence, so take care when
// filling them.
inline constexpr TextRow kPoolGiven{"seat_plan_pool_given", "{assigned} of {seats} free seats given", "{assigned} daripada {seats} tempat percuma diberikan", "已分配 {assigned} / {seats} 个免费席位", "已分配 {assigned} / {seats} 個免費席位"};
// Of the three pool rows only this one needs a date; the grace and ended rows have no placeholder.
inline constexpr TextRow kPoolActive{"seat_plan_pool_active", "Renews automatically for free on {period_end}", "Diperbaharui secara automatik dan percuma pada {period_end}", "将于 {period_end} 自动免费续期", "將於 {period_end} 自動免費續期"};
// Differs from kPoolEnded in what renewing does: here it keeps the seats, there it lets the owner
// give seats again.
inline constexpr TextRow kPoolGrace{"seat_plan_pool_grace", "Period ended: grace days running, renew to keep seats", "Tempoh tamat: hari tangguh sedang berjalan, perbaharui untuk mengekalkan tempat", "周期已结束:宽限期中,续订以保留席位", "週期已結束:寬限期中,續訂以保留席位"};
inline constexpr TextRow kPoolEnded{"seat_plan_pool_ended", "Seats ended: renew to give seats again", "Tempat tamat: perbaharui untuk memberi tempat semula", "席位已结束:续订后可再次分配", "席位已結束:續訂後可再次分配"};
inline constexpr TextRow kSeatsInUse{"seat_plan_seats_in_use", "{assigned} of {seats} seats in use", "{assigned} daripada {seats} tempat digunakan", "已使用 {assigned} / {seats} 个席位", "已使用 {assigned} / {seats} 個席位"};
inline constexpr TextRow kNoEndDate{"seat_plan_no_end_date", "No end date", "Tiada tarikh tamat", "无结束日期", "無結束日期"};
// {count} is separate from {assigned} in the rows above: members who pay the owner do not use up
// free seats, so it may exceed {seats}.
inline constexpr TextRow kPaidMembers{"seat_plan_paid_members", "{count} members pay you for Premium (not limited by the free seats)", "{count} ahli membayar anda untuk Premium (tidak dihadkan oleh tempat percuma)", "{count} 名成员向您付费购买 Premium（不受免费席位限制）", "{count} 名成員向您付費購買 Premium（不受免費席位限制）"};
// The order history.
inline constexpr TextRow kHistory{"seat_plan_history", "History", "Sejarah", "历史记录", "歷史記錄"};
inline constexpr TextRow kNoOrders{"seat_plan_no_orders", "No seat orders yet.", "Belum ada pesanan tempat.", "暂无席位订单。", "暫無席位訂單。"};
// {interval} takes words, not a number: with 10 seats and the text of kYear the title is "10 seats
// · 365 days".
inline constexpr TextRow kOrderTitle{"seat_plan_order_title", "{seats} seats · {interval}", "{seats} tempat · {interval}", "{seats} 个席位 · {interval}", "{seats} 個席位 · {interval}"};
// Despite the names kYear and kMonth, both periods are worded as day counts, 365 and 30, and not
// as calendar units.
inline constexpr TextRow kYear{"seat_plan_365_days", "365 days", "365 hari", "365 天", "365 天"};
inline constexpr TextRow kMonth{"seat_plan_30_days", "30 days", "30 hari", "30 天", "30 天"};
inline constexpr TextRow kFree{"seat_plan_order_free", "Free", "Percuma", "免费", "免費"};
// The platform fee.
inline constexpr TextRow kFeeHeading{"platform_fee_heading", "Platform fee", "Yuran platform", "平台费用", "平台費用"};
// The counterpart of kFeeExplained for a bill where chargesFee() is false, for example one without
// a unit price, which counts as "0.00".
inline constexpr TextRow kNoFee{"platform_fee_none", "No platform fee is charged for now.", "Tiada yuran platform dikenakan buat masa ini.", "目前不收取平台费用。", "目前不收取平台費用。"};
// "USD" is already in the text, so {unit_price} must come without it: "2.50" gives "USD 2.50 a
// month".
inline constexpr TextRow kFeeExplained{"platform_fee_explained", "The platform charges USD {unit_price} a month for each member who pays you for Premium in that month. Seats you give for free are never charged. You get an invoice after each month ends.", "Platform mengenakan USD {unit_price} sebulan bagi setiap ahli yang membayar anda untuk Premium pada bulan itu. Tempat yang anda berikan secara percuma tidak pernah dikenakan bayaran. Anda menerima invois selepas setiap bulan berakhir.", "平台按每位在当月向您付费购买 Premium 的成员每月收取 USD {unit_price}。您免费分配的席位从不收费。每月结束后您会收到一张发票。", "平台按每位在當月向您付費購買 Premium 的成員每月收取 USD {unit_price}。您免費分配的席位從不收費。每月結束後您會收到一張發票。"};
inline constexpr TextRow kOverdue{"platform_fee_overdue", "A platform invoice is past its due date. Please pay it.", "Invois platform telah melepasi tarikh akhir. Sila bayar.", "有一张平台发票已逾期，请尽快付款。", "有一張平台發票已逾期，請盡快付款。"};
// {members} and {estimate} are both filled as the server sent them; the client does not multiply
// members by the unit price.
inline constexpr TextRow kThisMonth{"platform_fee_this_month", "{month} so far: {members} paying members, about USD {estimate}", "{month} setakat ini: {members} ahli berbayar, kira-kira USD {estimate}", "{month} 截至目前：{members} 名付费成员，约 USD {estimate}", "{month} 截至目前：{members} 名付費成員，約 USD {estimate}"};
// Needs a month to ask for, so it suits the current month and monthly invoices; an ANNUAL invoice
// card has no membersMonth.
inline constexpr TextRow kSeeMembers{"platform_fee_see_members", "See members", "Lihat ahli", "查看成员", "查看成員"};
inline constexpr TextRow kNoInvoices{"platform_fee_no_invoices", "No platform invoices yet.", "Belum ada invois platform.", "暂无平台发票。", "暫無平台發票。"};
// The annual fee.
inline constexpr TextRow kAnnualTitle{"platform_annual_title", "Annual platform fee", "Yuran platform tahunan", "年度平台费用", "年度平台費用"};
// Either condition alone waives the fee. With {min_members} 20 and {min_fees} 500, an average of
// 25 is enough even if the fees reach only 300. {fee} is the annual charge and {min_fees} the
// threshold, so the two must not be mixed up.
inline constexpr TextRow kAnnualTerms{"platform_annual_terms", "USD {fee} a licence year, waived when you average {min_members} or more paying members a month, or your platform fees reach USD {min_fees} in the licence year.", "USD {fee} setahun lesen, diketepikan apabila purata anda {min_members} atau lebih ahli berbayar sebulan, atau yuran platform anda mencapai USD {min_fees} dalam tahun lesen.", "每个许可年 USD {fee}；若您平均每月有 {min_members} 名或以上付费成员，或许可年内平台费用达到 USD {min_fees}，则免收。", "每個授權年 USD {fee}；若您平均每月有 {min_members} 名或以上付費成員，或授權年內平台費用達到 USD {min_fees}，則免收。"};
// The 12 is part of the wording, so {months} is a plain count: 5 gives "5 of 12 months so far".
inline constexpr TextRow kAnnualYear{"platform_annual_year", "Licence year {start} to {end}: {months} of 12 months so far", "Tahun lesen {start} hingga {end}: {months} daripada 12 bulan setakat ini", "许可年 {start} 至 {end}：目前已过 {months} / 12 个月", "授權年 {start} 至 {end}：目前已過 {months} / 12 個月"};
// {average} is the figure to hold against {min_members} in kAnnualTerms, and {fees} the one
// against {min_fees}.
inline constexpr TextRow kAnnualAverage{"platform_annual_average", "Average {average} paying members a month · platform fees paid USD {fees}", "Purata {average} ahli berbayar sebulan · yuran platform dibayar USD {fees}", "平均每月 {average} 名付费成员 · 已付平台费用 USD {fees}", "平均每月 {average} 名付費成員 · 已付平台費用 USD {fees}"};
inline constexpr TextRow kOnTrack{"platform_annual_on_track", "On track: the annual fee will be waived.", "Di landasan: yuran tahunan akan diketepikan.", "进展良好：年度费用将被免除。", "進展良好：年度費用將被免除。"};
// Explains why a good start can still fall short: 24 paying members in each of the first 3 months
// make 72 / 12 = 6 over the year, not 24.
inline constexpr TextRow kNotReached{"platform_annual_not_reached", "Not reached yet: the average counts all 12 months of the licence year.", "Belum dicapai: purata mengira kesemua 12 bulan tahun lesen.", "尚未达到：平均值按许可年的全部 12 个月计算。", "尚未達到：平均值按授權年的全部 12 個月計算。"};
inline constexpr TextRow kFirstYear{"platform_annual_first_year", "Your first licence year starts in {start}.", "Tahun lesen pertama anda bermula pada {start}.", "您的第一个许可年从 {start} 开始。", "您的第一個授權年從 {start} 開始。"};
// This row and kReviewInvoiced are the two outcomes of a licence year and take the same {start}
// and {end}.
inline constexpr TextRow kReviewWaived{"platform_annual_review_waived", "{start} to {end}: waived", "{start} hingga {end}: diketepikan", "{start} 至 {end}：已免除", "{start} 至 {end}：已免除"};
inline constexpr TextRow kReviewInvoiced{"platform_annual_review_invoiced", "{start} to {end}: annual fee invoiced", "{start} hingga {end}: yuran tahunan diinvoiskan", "{start} 至 {end}：已开具年度费用发票", "{start} 至 {end}：已開立年度費用發票"};
// The invoices.
inline constexpr TextRow kAnnualInvoice{"platform_invoice_annual", "Annual platform fee · licence year from {month} · USD {amount}", "Yuran platform tahunan · tahun lesen dari {month} · USD {amount}", "年度平台费用 · 许可年自 {month} 起 · USD {amount}", "年度平台費用 · 授權年自 {month} 起 · USD {amount}"};
// Unlike the annual row this one has {members}, because the monthly fee is charged for each paying
// member.
inline constexpr TextRow kMonthlyInvoice{"platform_invoice_monthly", "{month} · {members} paying members · USD {amount}", "{month} · {members} ahli berbayar · USD {amount}", "{month} · {members} 名付费成员 · USD {amount}", "{month} · {members} 名付費成員 · USD {amount}"};
inline constexpr TextRow kPaid{"platform_invoice_paid", "Paid", "Dibayar", "已付款", "已付款"};
// Neither this row nor kReview says that the invoice is paid, only that the payment is still being
// checked.
inline constexpr TextRow kSubmitted{"platform_invoice_submitted", "Checking your payment", "Menyemak bayaran anda", "正在核对您的付款", "正在核對您的付款"};
inline constexpr TextRow kReview{"platform_invoice_review", "Waiting for the platform to check", "Menunggu semakan platform", "等待平台核对", "等待平台核對"};
inline constexpr TextRow kNotPaid{"platform_invoice_not_paid", "Not paid", "Belum dibayar", "未付款", "未付款"};
// Has no separator of its own: in InvoiceCard::status it follows the label after " · ", and only
// when there is a due date to show.
inline constexpr TextRow kDue{"platform_invoice_due", "Due {date}", "Tarikh akhir {date}", "到期 {date}", "到期 {date}"};
// Only the label is translated. {note} is the platform's own text, cut to kMaxNoteChars (400) for
// display.
inline constexpr TextRow kNote{"platform_invoice_note", "Platform note: {note}", "Nota platform: {note}", "平台备注：{note}", "平台備註：{note}"};
inline constexpr TextRow kPay{"platform_invoice_pay", "Pay", "Bayar", "付款", "付款"};
// The paying members.
inline constexpr TextRow kMembersTitle{"platform_members_title", "Paying members, {month}", "Ahli berbayar, {month}", "付费成员，{month}", "付費成員，{month}"};
// An empty list is not a failure: showMembers() still hands it on, so it needs words of its own.
inline constexpr TextRow kNoMembers{"platform_members_none", "No paying members.", "Tiada ahli berbayar.", "没有付费成员。", "沒有付費成員。"};
// The payment dialog.
inline constexpr TextRow kNoNetworks{"platform_pay_no_networks", "Payment networks are not set up yet. Please try again later.", "Rangkaian pembayaran belum disediakan. Sila cuba lagi kemudian.", "付款网络尚未设置，请稍后再试。", "付款網路尚未設定，請稍後再試。"};
inline constexpr TextRow kNetwork{"platform_pay_network", "Network", "Rangkaian", "网络", "網路"};
inline constexpr TextRow kShowAmount{"platform_pay_amount", "Show the amount", "Tunjukkan jumlah", "显示金额", "顯示金額"};
// The Chinese forms name {network} before {amount}, so filling by position would swap them. The
// address is not a placeholder: it follows the colon as a separate field of PaymentView.
inline constexpr TextRow kSendExactly{"platform_pay_send_exactly", "Send exactly {amount} USDT on {network} to:", "Hantar tepat {amount} USDT di {network} ke:", "请在 {network} 上准确发送 {amount} USDT 至：", "請在 {network} 上準確傳送 {amount} USDT 至："};
inline constexpr TextRow kAddressCopied{"platform_pay_address_copied", "Address copied", "Alamat disalin", "地址已复制", "地址已複製"};
// This date limits the quoted amount; the invoice's own due date is worded by kDue.
inline constexpr TextRow kValidUntil{"platform_pay_valid_until", "This amount is valid until {date}.", "Jumlah ini sah sehingga {date}.", "此金额的有效期至 {date}。", "此金額的有效期至 {date}。"};
inline constexpr TextRow kHash{"platform_pay_hash", "Transaction hash", "Hash transaksi", "交易哈希", "交易雜湊"};
inline constexpr TextRow kSubmit{"platform_pay_submit", "Submit payment", "Hantar bayaran", "提交付款", "提交付款"};
// Shown after the dialog has closed on a successful submit. It promises checking, not payment,
// since the call only hands in the hash.
inline constexpr TextRow kPaymentSent{"platform_pay_sent", "Payment sent for checking.", "Bayaran dihantar untuk disemak.", "付款已提交核对。", "付款已提交核對。"};
// clang-format on

}  // namespace billing::seat_plan_texts
