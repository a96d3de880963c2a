/*
 * Holds the wording as compile-time rows: a key, then the same text in English, Malay, Simplified
 * Chinese and Traditional Chinese. The languages are told apart by position alone, so two strings
 * swapped within a row still compile and show the wrong language. Within a row the four texts use
 * the same placeholder names, but their order follows each language's grammar, so values must be
 * filled by name and not by position. Some names occur twice in one text, so a fill has to replace
 * each occurrence. The rows do no arithmetic and no date work: amounts, totals and dates must
 * arrive ready to show.
 */
#pragma once
// The words of the offer's groups, its tax line, the group change and the invoice cards in the
// four languages. Placeholders are named ({name}, {present}, {date}, {until}, {amount}, ...).

#include "common/texts/text_row.h"

namespace billing::premium_card_texts {

using ::texts::TextRow;

// clang-format off
// The offer's groups and tax.
inline constexpr TextRow kYourGroup{"billing_your_group", "Your group: {name}", "Kumpulan anda: {name}", "您的组别：{name}", "您的組別：{name}"};
// Filled with the name Gold, 50 coins and the timeframe 1h, this reads "Gold · 50 coins · from
// 1h". The Chinese forms put the word for "from" after the timeframe, so a caller can't build this
// line by gluing translated pieces together.
inline constexpr TextRow kGroupLimits{"billing_group_limits", "{name} · {coins} coins · from {timeframe}", "{name} · {coins} syiling · dari {timeframe}", "{name} · {coins} 个币种 · {timeframe} 起", "{name} · {coins} 個幣種 · {timeframe} 起"};
inline constexpr TextRow kTaxIncluded{"billing_tax_included", "Includes {label}: {currency} {amount}", "Termasuk {label}: {currency} {amount}", "已含 {label}：{currency} {amount}", "已含 {label}：{currency} {amount}"};
// For tax on top of the price: 100.00 with 8.00 of tax gives "SST: MYR 8.00 · Total MYR 108.00".
// {amount} is the tax and {total} the price with tax. {currency} stands twice in each language.
inline constexpr TextRow kTaxAdded{"billing_tax_added", "{label}: {currency} {amount} · Total {currency} {total}", "{label}: {currency} {amount} · Jumlah {currency} {total}", "{label}：{currency} {amount} · 总计 {currency} {total}", "{label}：{currency} {amount} · 總計 {currency} {total}"};
// Carries no figure because the tax is worked out at checkout; a total shown next to this sentence
// would not yet be the final one.
inline constexpr TextRow kTaxByStripe{"billing_tax_by_stripe", "Tax for your country is added by Stripe at checkout.", "Cukai untuk negara anda ditambah oleh Stripe semasa pembayaran.", "您所在国家/地区的税费由 Stripe 在结账时添加。", "您所在國家/地區的稅費由 Stripe 在結帳時加上。"};
// The group change.
inline constexpr TextRow kScheduledGroup{"billing_scheduled_group", "Switching to {name} on {date}.", "Bertukar ke {name} pada {date}.", "将于 {date} 切换到 {name}。", "將於 {date} 切換到 {name}。"};
// Names the switch, because a bare "Cancel" (kCancel) and "Cancel subscription"
// (kCancelSubscription) also exist here and mean different things.
inline constexpr TextRow kCancelSwitch{"billing_cancel_switch", "Cancel switch", "Batalkan pertukaran", "取消切换", "取消切換"};
// Two dates with different roles: {date} is when the present time runs out, {until} when the
// company's membership ends. With 31 March and 30 June it promises the return from 31 March to 30
// June. Swapping them would promise a return that ends before it starts, so {until} has to be the
// later one.
inline constexpr TextRow kReturnsTo{"billing_returns_to", "After {date}, your {name} membership from your company returns until {until}.", "Selepas {date}, keahlian {name} anda daripada syarikat kembali sehingga {until}.", "{date} 之后，公司提供的 {name} 会员资格将恢复，有效期至 {until}。", "{date} 之後，公司提供的 {name} 會員資格將恢復，有效期至 {until}。"};
// States an order of steps: renewal off first, then the group change. It names no group or date,
// so it fits whichever group was picked.
inline constexpr TextRow kChangeBlocked{"billing_change_blocked", "Turn off automatic renewal first, then change your group.", "Matikan pembaharuan automatik dahulu, kemudian tukar kumpulan anda.", "请先关闭自动续期，然后再更改组别。", "請先關閉自動續期，然後再變更組別。"};
// For an upgrade that leaves the end of the membership where it is: if the present time ends on 31
// December, {date} is 31 December too. Only the price and the group change, and the later renewal
// is at the new group's price. {name} is the new group and occurs twice in each language.
inline constexpr TextRow kUpgradeDifference{"billing_upgrade_difference", "You pay only the difference for the time left. {name} starts as soon as your payment is confirmed and ends on {date}, the same date as now. Your next renewal is at the {name} price.", "Anda hanya membayar perbezaan untuk baki masa. {name} bermula sebaik sahaja pembayaran anda disahkan dan berakhir pada {date}, tarikh yang sama seperti sekarang. Pembaharuan anda yang seterusnya pada harga {name}.", "您只需支付剩余时间的差价。{name} 在付款确认后立即开始，并于 {date} 结束，与当前日期相同。下次续期按 {name} 的价格计算。", "您只需支付剩餘時間的差價。{name} 在付款確認後立即開始，並於 {date} 結束，與目前日期相同。下次續期按 {name} 的價格計算。"};
// Here {present} is the group held now and {name} the one being bought. The full price applies
// because the present time was a gift from the company, so the member has no paid time to set
// against it. This form is silent about what follows {date}; when the gift outlasts the purchase,
// kUpgradeFullReturns says so.
inline constexpr TextRow kUpgradeFull{"billing_upgrade_full", "Your {present} membership was given by your company, so {name} is charged at the full price. {name} runs until {date}.", "Keahlian {present} anda diberikan oleh syarikat anda, jadi {name} dikenakan harga penuh. {name} berjalan sehingga {date}.", "您的 {present} 会员资格由公司提供，因此 {name} 按全价收费。{name} 有效期至 {date}。", "您的 {present} 會員資格由公司提供，因此 {name} 按全價收費。{name} 有效期至 {date}。"};
// The same as kUpgradeFull plus the return. With Basic given until 30 June and Pro bought until 31
// March, the member has Pro to 31 March, then Basic again to 30 June. It makes sense only if
// {until} is later than {date}. {present} and {name} both occur twice.
inline constexpr TextRow kUpgradeFullReturns{"billing_upgrade_full_returns", "Your {present} membership was given by your company, so {name} is charged at the full price. {name} runs until {date}; after that your {present} membership returns until {until}.", "Keahlian {present} anda diberikan oleh syarikat anda, jadi {name} dikenakan harga penuh. {name} berjalan sehingga {date}; selepas itu keahlian {present} anda kembali sehingga {until}.", "您的 {present} 会员资格由公司提供，因此 {name} 按全价收费。{name} 有效期至 {date}；之后您的 {present} 会员资格将恢复，有效期至 {until}。", "您的 {present} 會員資格由公司提供，因此 {name} 按全價收費。{name} 有效期至 {date}；之後您的 {present} 會員資格將恢復，有效期至 {until}。"};
// Tells the member whom to ask, as the group can't be changed by the member in this case.
inline constexpr TextRow kCompanyManaged{"billing_company_managed", "Your company manages this membership. Ask your company to change your group.", "Syarikat anda menguruskan keahlian ini. Minta syarikat anda menukar kumpulan anda.", "此会员资格由公司管理。请联系公司更改您的组别。", "此會員資格由公司管理。請聯絡公司變更您的組別。"};
inline constexpr TextRow kSwitchTo{"billing_switch_to", "Switch to {name}", "Tukar ke {name}", "切换到 {name}", "切換到 {name}"};
// The word "now" matters: this question is about the immediate switch, while kSwitchAtRenewal
// names the later one.
inline constexpr TextRow kSwitchTitle{"billing_switch_title", "Switch to {name} now?", "Tukar ke {name} sekarang?", "现在切换到 {name}？", "現在切換到 {name}？"};
// Each language quotes the label of kSwitchAtRenewal word for word, in Chinese inside quotation
// marks. Rewording that label means rewording this text too, or it points to a choice the member
// can't find. {date} is one and the same day in both places: the end of the paid time, whether the
// member keeps {present} or moves to {name} now. {present} occurs three times.
inline constexpr TextRow kSwitchText{"billing_switch_text", "Your {present} features stop now and you'll keep {name} until {date}. The {present} time you've already paid for isn't refunded or credited. To keep {present} until {date}, choose Switch at renewal instead.", "Ciri {present} anda berhenti sekarang dan anda akan mengekalkan {name} sehingga {date}. Masa {present} yang telah anda bayar tidak dipulangkan atau dikreditkan. Untuk mengekalkan {present} sehingga {date}, pilih Tukar semasa pembaharuan.", "您的 {present} 功能将立即停止，您将保留 {name} 至 {date}。已支付的 {present} 时间不予退款或抵扣。如需保留 {present} 至 {date}，请改选“续期时切换”。", "您的 {present} 功能將立即停止，您將保留 {name} 至 {date}。已支付的 {present} 時間不予退款或抵扣。如需保留 {present} 至 {date}，請改選「續期時切換」。"};
inline constexpr TextRow kCancel{"billing_cancel", "Cancel", "Batal", "取消", "取消"};
// Quoted inside kSwitchText in all four languages; change both together.
inline constexpr TextRow kSwitchAtRenewal{"billing_switch_at_renewal", "Switch at renewal", "Tukar semasa pembaharuan", "续期时切换", "續期時切換"};
inline constexpr TextRow kSwitchNow{"billing_switch_now", "Switch now", "Tukar sekarang", "立即切换", "立即切換"};
// For a change already in force, hence no date. kStartsOn is its counterpart for a change that
// still lies ahead.
inline constexpr TextRow kNowOn{"billing_now_on", "You're now on {name}.", "Anda kini dalam {name}.", "您现在使用 {name}。", "您現在使用 {name}。"};
inline constexpr TextRow kStartsOn{"billing_starts_on", "{name} starts on {date}.", "{name} bermula pada {date}.", "{name} 将于 {date} 开始。", "{name} 將於 {date} 開始。"};

// The invoice card.
inline constexpr TextRow kInvoicePdf{"billing_invoice_pdf", "Invoice (PDF)", "Invois (PDF)", "发票（PDF）", "發票（PDF）"};
inline constexpr TextRow kReceipt{"billing_receipt", "Receipt", "Resit", "收据", "收據"};
// A whole line with the hash in it; kTransactionHash is the bare label without a value.
inline constexpr TextRow kTransactionHashLine{"billing_transaction_hash_line", "Transaction hash: {hash}", "Hash transaksi: {hash}", "交易哈希：{hash}", "交易雜湊：{hash}"};
// Takes the same placeholders as kPaidLine, so a caller can choose between "Contributed" and
// "Paid" without changing the values it fills in.
inline constexpr TextRow kContributedLine{"billing_contributed_line", "Contributed: {amount} {asset}", "Disumbangkan: {amount} {asset}", "已贡献：{amount} {asset}", "已貢獻：{amount} {asset}"};
inline constexpr TextRow kPaidLine{"billing_paid_line", "Paid: {amount} {asset}", "Dibayar: {amount} {asset}", "已付：{amount} {asset}", "已付：{amount} {asset}"};
// {amount} is the excess, not the sum received: 52.5 USDT received for 50 due gives "Overpaid by
// 2.5 USDT". The text says the excess is recorded and promises no refund.
inline constexpr TextRow kOverpaidLine{"billing_overpaid_line", "Overpaid by {amount} {asset}; recorded on this invoice.", "Terlebih bayar sebanyak {amount} {asset}; direkodkan pada invois ini.", "多付了 {amount} {asset}；已记录在此发票上。", "多付了 {amount} {asset}；已記錄在此發票上。"};
inline constexpr TextRow kSendExactly{"billing_send_exactly", "Send exactly: {amount} {asset}", "Hantar tepat: {amount} {asset}", "请准确发送：{amount} {asset}", "請準確傳送：{amount} {asset}"};
// Same placeholders as kSendExactly, with "Pay" in place of "Send"; the figure has to be just as
// precise.
inline constexpr TextRow kPayExactly{"billing_pay_exactly", "Pay exactly: {amount} {asset}", "Bayar tepat: {amount} {asset}", "请准确支付：{amount} {asset}", "請準確支付：{amount} {asset}"};
// Explains why the USDT figure and the total may disagree slightly, so the member doesn't take the
// gap for a mistake.
inline constexpr TextRow kRateNote{"billing_rate_note", "The USDT amount follows the current exchange rate, so it can differ slightly from the total.", "Jumlah USDT mengikut kadar pertukaran semasa, jadi ia mungkin berbeza sedikit daripada jumlah keseluruhan.", "USDT 金额按当前汇率计算，因此可能与总额略有差异。", "USDT 金額按目前匯率計算，因此可能與總額略有差異。"};
// USDT is written into the text, so {amount} takes the bare number: "25.00" reads well, while
// "25.00 USDT" would show the unit twice.
inline constexpr TextRow kUsdInUsdt{"billing_usd_in_usdt", "Paying the USD total in USDT ({amount} USDT) is also accepted.", "Membayar jumlah USD dalam USDT ({amount} USDT) juga diterima.", "也可用 USDT 支付美元总额（{amount} USDT）。", "也可用 USDT 支付美元總額（{amount} USDT）。"};
inline constexpr TextRow kReceivingAddress{"billing_receiving_address", "Receiving address", "Alamat penerima", "收款地址", "收款地址"};
// Networks call this extra routing value by different names, so the label lists three of them and
// needs no choice by network.
inline constexpr TextRow kMemo{"billing_memo", "Memo / tag / payment ID", "Memo / tag / ID pembayaran", "备注 / 标签 / 付款 ID", "備註 / 標籤 / 付款 ID"};
inline constexpr TextRow kCopy{"billing_copy", "Copy", "Salin", "复制", "複製"};
// The end of the quoted amount, worded apart from kExpires so that the two dates aren't confused
// when both apply.
inline constexpr TextRow kQuoteExpires{"billing_quote_expires", "Quote expires: {date}", "Sebut harga tamat: {date}", "报价到期：{date}", "報價到期：{date}"};
inline constexpr TextRow kPayByCard{"billing_pay_by_card", "Pay by card / FPX", "Bayar dengan kad / FPX", "银行卡 / FPX 支付", "信用卡 / FPX 付款"};
inline constexpr TextRow kPayWithPaypal{"billing_pay_with_paypal", "Pay with PayPal", "Bayar dengan PayPal", "使用 PayPal 支付", "使用 PayPal 付款"};
inline constexpr TextRow kCheckPayment{"billing_check_payment", "Check payment", "Semak pembayaran", "检查付款", "檢查付款"};
inline constexpr TextRow kExpires{"billing_expires", "Expires: {date}", "Tamat tempoh: {date}", "到期：{date}", "到期：{date}"};
// The 30 days are written into all four texts and aren't a placeholder. If the period changes,
// each language has to be edited here along with the rule itself.
inline constexpr TextRow kLateClaim{"billing_late_claim", "Already paid? You can still submit the transaction hash within 30 days. The company Owner reviews a payment on a cancelled invoice.", "Sudah membayar? Anda masih boleh menghantar hash transaksi dalam tempoh 30 hari. Pemilik syarikat menyemak pembayaran pada invois yang dibatalkan.", "已付款？您仍可在 30 天内提交交易哈希。公司所有者会审核已取消发票上的付款。", "已付款？您仍可在 30 天內提交交易雜湊。公司擁有者會審核已取消發票上的付款。"};
inline constexpr TextRow kSubmitHash{"billing_submit_hash", "Submit transaction hash", "Hantar hash transaksi", "提交交易哈希", "提交交易雜湊"};
// Says "Replace" so the member knows that a hash was already given; kSubmitHash is the wording for
// the first one.
inline constexpr TextRow kReplaceHash{"billing_replace_hash", "Replace transaction hash", "Ganti hash transaksi", "替换交易哈希", "替換交易雜湊"};
inline constexpr TextRow kRetryQuote{"billing_retry_quote", "Retry quote", "Cuba semula sebut harga", "重新报价", "重新報價"};
// After an invoice's action.
inline constexpr TextRow kQuoteReady{"billing_quote_ready", "Trusted quote is ready.", "Sebut harga dipercayai sudah sedia.", "可信报价已就绪。", "可信報價已就緒。"};
// "Premium" stays untranslated in all four languages, as it does in kHashDialogText and
// kReceiptPeriod; a new text should follow this.
inline constexpr TextRow kInvoiceCancelled{"billing_invoice_cancelled", "Premium invoice cancelled.", "Invois Premium dibatalkan.", "Premium 发票已取消。", "Premium 發票已取消。"};
// Announces a check still to come and not a success: at this point the payment is submitted, not
// verified.
inline constexpr TextRow kTransactionSubmitted{"billing_transaction_submitted", "Transaction submitted. It will be checked on the blockchain.", "Transaksi dihantar. Ia akan disemak di blockchain.", "交易已提交，将在区块链上核验。", "交易已提交，將在區塊鏈上核驗。"};
// The "yet" leaves the outcome open: the payment may still be confirmed later, so this isn't
// worded as a refusal.
inline constexpr TextRow kPaypalNotConfirmed{"billing_paypal_not_confirmed", "PayPal has not confirmed the payment yet.", "PayPal belum mengesahkan pembayaran.", "PayPal 尚未确认付款。", "PayPal 尚未確認付款。"};
inline constexpr TextRow kStripeNotConfirmed{"billing_stripe_not_confirmed", "Stripe has not confirmed the payment yet.", "Stripe belum mengesahkan pembayaran.", "Stripe 尚未确认付款。", "Stripe 尚未確認付款。"};
// Our own failures beside the service's: shown in the member's language like the others.
inline constexpr TextRow kPaymentPageNotOpened{"billing_payment_page_not_opened", "The payment page could not be opened.", "Halaman pembayaran tidak dapat dibuka.", "无法打开付款页面。", "無法開啟付款頁面。"};
// Gives no size, so the limit can change without touching the texts.
inline constexpr TextRow kPdfTooLarge{"billing_pdf_too_large", "The invoice PDF is too large to save.", "PDF invois terlalu besar untuk disimpan.", "发票 PDF 过大，无法保存。", "發票 PDF 過大，無法儲存。"};
// The transaction-hash dialog and copying.
inline constexpr TextRow kHashDialogText{"billing_hash_dialog_text", "After paying, paste the transaction hash (TxID) from your wallet or the blockchain explorer. Premium is activated only after the payment is verified on the blockchain.", "Selepas membayar, tampal hash transaksi (TxID) daripada dompet anda atau penjelajah blockchain. Premium diaktifkan hanya selepas pembayaran disahkan di blockchain.", "付款后，请粘贴钱包或区块链浏览器中的交易哈希（TxID）。付款在区块链上验证后才会开通 Premium。", "付款後，請貼上錢包或區塊鏈瀏覽器中的交易雜湊（TxID）。付款在區塊鏈上驗證後才會開通 Premium。"};
inline constexpr TextRow kTransactionHash{"billing_transaction_hash", "Transaction hash", "Hash transaksi", "交易哈希", "交易雜湊"};
inline constexpr TextRow kSubmit{"billing_submit", "Submit", "Hantar", "提交", "提交"};
// Names no item, so one message suits a copied address, memo or amount alike.
inline constexpr TextRow kCopied{"billing_copied", "Copied to clipboard", "Disalin ke papan keratan", "已复制到剪贴板", "已複製到剪貼簿"};
// The subscription.
inline constexpr TextRow kSubscriptionStopped{"billing_subscription_stopped", "Subscription cancelled: your access stays until {date}.", "Langganan dibatalkan: akses anda kekal sehingga {date}.", "订阅已取消：您的权限保留至 {date}。", "訂閱已取消：您的權限保留至 {date}。"};
// {date} is the day of the next renewal here, but the last day of access in kSubscriptionStopped.
// The same day can fill either row, with opposite meaning for the member.
inline constexpr TextRow kSubscriptionRenews{"billing_subscription_renews", "Subscription active: renews automatically on {date}.", "Langganan aktif: diperbaharui secara automatik pada {date}.", "订阅有效：将于 {date} 自动续期。", "訂閱有效：將於 {date} 自動續期。"};
// PayPal doesn't reactivate a cancelled subscription, so the text points to subscribing again once
// the access has ended.
inline constexpr TextRow kPaypalNoRestart{"billing_paypal_no_restart", "PayPal cannot restart a cancelled subscription: you can subscribe again when your access ends.", "PayPal tidak boleh memulakan semula langganan yang dibatalkan: anda boleh melanggan semula apabila akses anda tamat.", "PayPal 无法恢复已取消的订阅：您的权限结束后可以重新订阅。", "PayPal 無法恢復已取消的訂閱：您的權限結束後可以重新訂閱。"};
inline constexpr TextRow kCancelSubscription{"billing_cancel_subscription", "Cancel subscription", "Batalkan langganan", "取消订阅", "取消訂閱"};
inline constexpr TextRow kKeepSubscription{"billing_keep_subscription", "Keep my subscription", "Kekalkan langganan saya", "保留我的订阅", "保留我的訂閱"};
// Asks before renewal is stopped and makes clear that access isn't cut off at once. It names no
// date; kSubscriptionStopped gives it afterwards.
inline constexpr TextRow kStopRenewal{"billing_stop_renewal", "Stop the automatic renewal? You keep your access until the end of the period you have paid for.", "Hentikan pembaharuan automatik? Anda mengekalkan akses sehingga akhir tempoh yang telah anda bayar.", "停止自动续期？您的权限将保留至已付费周期结束。", "停止自動續期？您的權限將保留至已付費週期結束。"};
// The receipt.
inline constexpr TextRow kReceiptNumber{"billing_receipt_number", "Receipt number", "Nombor resit", "收据编号", "收據編號"};
// The receipt's rows are bare labels without placeholders, so the value is placed beside them by
// whoever shows the receipt.
inline constexpr TextRow kReceiptMember{"billing_receipt_member", "Member", "Ahli", "会员", "會員"};
inline constexpr TextRow kReceiptPeriod{"billing_receipt_period", "Premium period", "Tempoh Premium", "Premium 期间", "Premium 期間"};
// The three sums differ: with 50 billed and 52.5 paid, the overpaid sum is 2.5.
inline constexpr TextRow kReceiptBilled{"billing_receipt_billed", "Amount billed", "Jumlah dibilkan", "账单金额", "帳單金額"};
inline constexpr TextRow kReceiptPaid{"billing_receipt_paid", "Paid", "Dibayar", "已付", "已付"};
inline constexpr TextRow kReceiptOverpaid{"billing_receipt_overpaid", "Overpaid", "Terlebih bayar", "多付", "多付"};
inline constexpr TextRow kReceiptRate{"billing_receipt_rate", "Exchange rate", "Kadar pertukaran", "汇率", "匯率"};
inline constexpr TextRow kReceiptNetwork{"billing_receipt_network", "Network", "Rangkaian", "网络", "網路"};
inline constexpr TextRow kReceiptTransaction{"billing_receipt_transaction", "Transaction", "Transaksi", "交易", "交易"};
inline constexpr TextRow kReceiptExplorer{"billing_receipt_explorer", "View in explorer", "Lihat dalam penjelajah", "在浏览器中查看", "在瀏覽器中查看"};
// The Chinese forms say "time of verification", so the value beside this label has to be a time; a
// plain yes would read wrongly there.
inline constexpr TextRow kReceiptVerified{"billing_receipt_verified", "Verified", "Disahkan", "验证时间", "驗證時間"};
inline constexpr TextRow kReceiptCreditNotes{"billing_receipt_credit_notes", "Credit notes", "Nota kredit", "贷项通知单", "貸項通知單"};
// Stands in for an empty list of credit notes, so its label isn't left without a value.
inline constexpr TextRow kReceiptNoCreditNotes{"billing_receipt_no_credit_notes", "None", "Tiada", "无", "無"};
// clang-format on

}  // namespace billing::premium_card_texts
